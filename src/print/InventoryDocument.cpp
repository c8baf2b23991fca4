/*
 * Builds the printable copy of one stored inventory. Header and lines come from the document
 * store, the company and type rows from separate lookups, and the VAT rows and totals from amounts
 * already held in the header; just the quantity sum is worked out here. A missing header ends the
 * read with no document, while a missing company or type row leaves that part unset.
 */
#include "print/InventoryDocument.h"

#include <algorithm>

#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "print/DocumentVat.h"

namespace orva::print {

std::optional<PrintedDocument> readPrintedInventory(db::Database& data, const documents::DocumentKey& key) {
  const documents::DocumentStore store(data, documents::kInventories);
  std::optional<db::Recordset> header = store.header(key);
  if (!header) return std::nullopt;
  PrintedDocument doc;
  doc.key = key;
  doc.header = StoredRow::fromRecordset(*header);
  header.reset();
  for (auto lines = store.lines(key); !lines.eof(); lines.moveNext()) doc.lines << StoredRow::fromRecordset(lines);
  // By item code; lines of one code keep the order they were entered in.
  std::stable_sort(doc.lines.begin(), doc.lines.end(), [](const StoredRow& a, const StoredRow& b) {
    // Codes compare as text, so "10" comes before "9".
    return a.str(QStringLiteral("articoli")) < b.str(QStringLiteral("articoli"));
  });
  if (std::optional<StoredRow> company = readCompanyRow(data, key.company)) doc.company = *company;
  // Blanks are trimmed on both sides, so a padded code still finds its type.
  auto type = db::Recordset::query(data, QStringLiteral("SELECT * FROM tipodoc WHERE RTRIM(coddoc) = ?"),
                                   {doc.header.str(QStringLiteral("tipodoc")).trimmed()});
  if (!type.eof()) doc.type = StoredRow::fromRecordset(type);

  doc.vat.rows = storedSaleVatRows(data, doc.header);
  doc.vat.taxable = Currency::fromVariant(doc.header.value(QStringLiteral("totimp")));
  doc.vat.tax = Currency::fromVariant(doc.header.value(QStringLiteral("totiva")));
  doc.vat.total = Currency::fromVariant(doc.header.value(QStringLiteral("totale")));

  Currency quantities;
  // Lines of 2.5 and 4 give 6.5; an inventory without lines still gets the figure, as zero.
  for (const StoredRow& line : doc.lines) quantities += Currency::fromVariant(line.value(QStringLiteral("quantita")));
  doc.totals.set(QLatin1String(kPrintedInventoryFigures[0]), quantities.toVariant());
  return doc;
}

}  // namespace orva::print
