/*
 * Gathers a customer order with its lines, customer, delivery site, company and totals into one
 * printable document. readPrintedOrder fills in whatever it finds, while readCheckedOrder calls it
 * and refuses an order that lacks a needed part. The order list takes another path and goes
 * through listingDocument.
 */
#include "print/OrderDocument.h"

#include "documents/CustomerOrders.h"
#include "documents/DocumentStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "print/ListingDocument.h"

namespace orva::print {

namespace order_document {

void setMoney(StoredRow& row, const char* field, Currency value) { row.set(QString::fromLatin1(field), value.toVariant()); }

}  // namespace order_document

PrintedDocument readPrintedOrder(db::Database& data, const documents::DocumentKey& key, const QDateTime& now) {
  using order_document::setMoney;
  PrintedDocument doc;
  doc.key = key;
  const documents::DocumentStore orders(data, documents::kCustomerOrders);
  if (const std::optional<db::Recordset> header = orders.header(key)) doc.header = StoredRow::fromRecordset(*header);
  doc.header.set(QStringLiteral("numero"), key.number);
  for (auto lines = orders.lines(key); !lines.eof(); lines.moveNext()) {
    StoredRow line = StoredRow::fromRecordset(lines);
    // The order's discount plays no part here: 3 pieces at 2.50 give 7.50.
    setMoney(line, "importo", lines.money(QStringLiteral("quantita")) * lines.money(QStringLiteral("prezzo")));
    doc.lines << line;
  }
  if (const std::optional<StoredRow> company = readCompanyRow(data, key.company)) doc.company = *company;
  // A missing or non-numeric customer code reads as 0, so the lookup then runs for customer 0.
  const auto customer = int32_t(doc.header.number(QStringLiteral("cliente")));
  if (const std::optional<StoredRow> party = StoredRow::fromFound(master::customerRow(data, customer))) doc.party = *party;
  // The null test is needed because number() turns a null into 0, which would look up site 0. The
  // site is sought under the order's customer.
  if (!doc.header.isNull(QStringLiteral("codsede")))
    doc.site = StoredRow::fromFound(siteRow(data, customer, int(doc.header.number(QStringLiteral("codsede")))));

  const documents::OrderTotals t = documents::orderTotals(data, key);
  Currency saleTaxable;
  // Only the sale slots count towards the taxable amount. Slots of 100 and 50 with a VAT of 33
  // give an `imponibile` of 150 and a `totfattura` of 183.
  for (const documents::VatSlot& slot : t.summary.table.sale) saleTaxable += slot.taxable;
  StoredRow& h = doc.header;
  // The figures are set over the stored header, so they win over a column of `testa` with the same
  // name. They come after the line loop because this one counts the lines.
  h.set(QStringLiteral("righe"), int(doc.lines.size()));
  setMoney(h, "totqta", t.quantity);
  setMoney(h, "totcolli", Currency::fromInt(t.parcels));
  setMoney(h, "totlordo", t.gross);
  setMoney(h, "totsconto", t.discount);
  setMoney(h, "totnetto", t.net);
  setMoney(h, "totiva", t.vat);
  setMoney(h, "totale", t.total);
  setMoney(h, "imponibile", saleTaxable);
  setMoney(h, "totfattura", saleTaxable + t.vat);
  setPrintTime(h, now);
  return doc;
}

DocumentRead readCheckedOrder(db::Database& data, const documents::DocumentKey& key, const QDateTime& now) {
  DocumentRead read;
  // The header's own key: readPrintedOrder sets the number whether the
  // order is there or not.
  if (!documents::DocumentStore(data, documents::kCustomerOrders).header(key)) {
    read.problem = DocumentProblem::Missing;
    return read;
  }
  PrintedDocument doc = readPrintedOrder(data, key, now);
  // The first problem found is the one reported: an order with neither lines nor customer counts
  // as having no lines.
  if (doc.lines.isEmpty()) read.problem = DocumentProblem::NoLines;
  else if (doc.party.isEmpty()) read.problem = DocumentProblem::NoParty;
  else read.document = std::move(doc);
  return read;
}

PrintedDocument orderListingDocument(db::Database& data, int company, const QList<StoredRow>& rows,
                                     const QDate& from, const QDate& to, const QString& packages,
                                     const QString& orders, const QDateTime& now) {
  // Both totals are passed on as the texts the caller already has; nothing is counted from the
  // rows.
  return listingDocument(data, company, rows, from, to,
                         {{QStringLiteral("totcolli"), packages}, {QStringLiteral("totordini"), orders}}, now);
}

}  // namespace orva::print
