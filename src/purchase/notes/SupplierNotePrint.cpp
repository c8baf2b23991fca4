/*
 * Gathers what the supplier note's print needs: header texts copied from the window as shown, and
 * lines, their total and the company row read from the database. Text typed but not yet saved
 * therefore prints, while the lines are the stored ones.
 */
#include "purchase/notes/SupplierNotePrint.h"

#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "print/ListingDocument.h"

namespace orva::purchase {

print::PrintedDocument supplierNoteDocument(db::Database& data, const documents::DocumentKey& order,
                                            const ShownSupplierNote& shown, const QDateTime& now) {
  print::PrintedDocument doc;
  doc.key = order;
  doc.supplier = true;
  print::StoredRow& h = doc.header;
  for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const QString*>>{
           {"numbol", &shown.number}, {"datbol", &shown.date}, {"dataco", &shown.delivery},
           {"numero", &shown.order}, {"dataor", &shown.orderDate}, {"fornitore", &shown.supplier},
           {"cap", &shown.postcode}, {"indirizzo", &shown.address}, {"citta", &shown.town},
           {"qcow", &shown.delivered}})
    h.set(QString::fromLatin1(name), *value);
  print::setPrintTime(h, now);
  CheckedMoney money;
  Currency amounts;
  for (auto line = documents::DocumentStore(data, documents::kSupplierOrders).lines(order); !line.eof();
       line.moveNext()) {
    print::StoredRow row = print::StoredRow::fromRecordset(line);
    // The rounded cost goes in under a name of its own, beside the values taken from the record.
    row.set(QStringLiteral("costofin"), line.money(QStringLiteral("costof")).round2().toVariant());
    money.add(amounts, line.money(QStringLiteral("totrig")));
    doc.lines << row;
  }
  // Set only after the loop, since the sum of `totrig` is complete only then; an order without
  // lines prints the starting amount.
  h.set(QStringLiteral("imponibile"), amounts.toVariant());
  if (const auto company = print::readCompanyRow(data, order.company)) doc.company = *company;
  return doc;
}

}  // namespace orva::purchase
