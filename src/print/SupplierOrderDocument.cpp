/*
 * Reads one supplier order from the archive into a PrintedDocument ready for a layout. The header
 * comes first, then the parties it names, then the lines, each adding to an ordered and a
 * delivered sum. The sums are turned into text figures and stored in the header row beside the
 * archive's own fields, so a layout finds both in one place.
 */
#include "print/SupplierOrderDocument.h"

#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Decimal.h"
#include "print/ListingDocument.h"

namespace orva::print {

namespace supplier_order_document {

// The figures of one row of totals: ordered or delivered.
struct Sums {
  // One entry for each order line, with its VAT code and its exact amount: the tax is worked out
  // from the whole list at the end, not line by line.
  Decimal quantity;
  std::vector<documents::ExactVatLine> lines;
};

}  // namespace supplier_order_document

DocumentRead readPrintedSupplierOrder(db::Database& data, const documents::DocumentKey& key, const StoredRow& company,
                                      const SupplierOrderValuing& valuing, const QDateTime& now,
                                      const QString& note) {
  using namespace supplier_order_document;
  // `document` is filled only at the very end, so both early returns leave it empty with `problem`
  // telling why.
  DocumentRead read;
  const documents::DocumentStore store(data, documents::kSupplierOrders);
  std::optional<db::Recordset> header = store.header(key);
  if (!header) {
    read.problem = DocumentProblem::Missing;
    return read;
  }
  PrintedDocument doc;
  doc.key = key;
  doc.supplier = true;
  doc.header = StoredRow::fromRecordset(*header);
  // The values are already in doc.header, so the recordset is let go before the queries that
  // follow.
  header.reset();
  doc.company = company;
  const auto supplier = int32_t(doc.header.number(QStringLiteral("codfor")));
  const std::optional<StoredRow> party = StoredRow::fromFound(master::supplierRow(data, supplier));
  if (!party) {
    read.problem = DocumentProblem::NoSupplier;
    return read;
  }
  doc.party = *party;
  const auto customer = int32_t(doc.header.number(QStringLiteral("cliente")));
  doc.customer = StoredRow::fromFound(master::customerRow(data, customer));
  const int site = int(doc.header.number(QStringLiteral("codsede")));
  // A site is looked up under its customer's code, so it needs a customer that was found; code 0
  // means the order names no site.
  if (doc.customer && site != 0) doc.site = StoredRow::fromFound(siteRow(data, customer, site));
  const QVariant sites =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM sedi WHERE codcliente = ?"), {customer});

  Sums ordered, delivered;
  for (auto lines = store.lines(key); !lines.eof(); lines.moveNext()) {
    StoredRow line = doc.lines.isEmpty() ? StoredRow::fromRecordset(lines)
                                         : StoredRow::nextFromRecordset(lines, doc.lines.first());
    Decimal cost = Decimal::fromVariant(line.value(QStringLiteral("costof")));
    // The cost is rounded before it is multiplied, so the amounts agree with the cost printed on
    // the line: with 2 decimals 1.234 becomes 1.23, and 100 pieces make 123, not 123.4.
    if (valuing.costDecimals >= 0) cost = cost.rounded(valuing.costDecimals);
    line.set(QLatin1String(kPrintedSupplierOrderLineFields[0]), cost.toDouble());
    const QString vatCode = line.str(QStringLiteral("iva"));
    // Both passes use the same cost and VAT code; only the quantity field differs, so an order
    // partly delivered gets two independent amounts.
    for (auto [sums, field] : {std::pair{&ordered, "quantita"}, {&delivered, "quanci"}}) {
      const Decimal quantity = Decimal::fromVariant(line.value(QString::fromLatin1(field)));
      sums->quantity += quantity;
      sums->lines.push_back(
          {vatCode, documents::exactLineTotal(quantity, cost, {}, {}, documents::kSupplierOrderPrintLine)});
    }
    doc.lines << line;
  }

  StoredRow& h = doc.header;
  const QString pattern = QString::fromLatin1(valuing.pattern);
  h.set(QStringLiteral("righe"), int(doc.lines.size()));
  h.set(QStringLiteral("sedi"), sites.toInt());
  const documents::VatRates noTable;  // the rule reads the rate from the code itself
  for (auto [sums, prefix] : {std::pair{&ordered, "ord"}, {&delivered, "con"}}) {
    const QString p = QString::fromLatin1(prefix);
    const documents::ExactVatTotals vat =
        documents::exactVatTotals(sums->lines, noTable, documents::kSupplierOrderPrintVat);
    h.set(p + QStringLiteral("qta"), plainNumberText(sums->quantity.toDouble()));
    h.set(p + QStringLiteral("imp"), formatNumber(vat.taxable, pattern));
    h.set(p + QStringLiteral("iva"), formatNumber(vat.tax, pattern));
    h.set(p + QStringLiteral("tot"), formatNumber(vat.total(), pattern));
  }
  // A note of 100 characters gives 70 and 30; one of 70 or fewer leaves `nota2` empty, and
  // whatever follows the 140th character is not printed.
  h.set(QStringLiteral("nota1"), note.left(70));
  h.set(QStringLiteral("nota2"), note.mid(70, 70));
  setPrintTime(h, now);
  read.document = std::move(doc);
  return read;
}

}  // namespace orva::print
