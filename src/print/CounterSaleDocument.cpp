/*
 * Turns counter sales into the PrintedDocument that a layout draws: one sale with its lines, or a
 * list of rows its caller has already read. Both start from stored rows and add to them the names
 * the layouts read. Header totals go in as formatted text, while the amounts of a listed row go in
 * as values.
 */
#include "print/CounterSaleDocument.h"

#include "documents/CounterSales.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "print/ListingDocument.h"

namespace orva::print {

PrintedDocument readPrintedCounterSale(db::Database& data, const documents::CounterSale& sale, const QDateTime& now) {
  PrintedDocument doc;
  doc.key = sale.key();
  if (const std::optional<StoredRow> company = readCompanyRow(data, sale.company)) doc.company = *company;
  StoredRow& h = doc.header;
  const documents::DocumentStore store(data, sale.tables());
  // Without a stored header the row starts empty, and the number, the totals and the print time
  // are still set below.
  if (const std::optional<db::Recordset> header = store.header(sale.key())) {
    h = StoredRow::fromRecordset(*header);
    h.set(QStringLiteral("data"), header->date(QStringLiteral("dataor")));
  }
  // Set after the header is read, because that assignment replaces the whole row and would drop a
  // name set earlier.
  h.set(QStringLiteral("numero"), qint64(sale.number));
  for (auto rs = store.lines(sale.key()); !rs.eof(); rs.moveNext()) {
    StoredRow line = StoredRow::fromRecordset(rs);
    line.set(QStringLiteral("codice"), line.value(QStringLiteral("articoli")));
    line.set(QStringLiteral("totale"), line.value(QStringLiteral("totrig")));
    doc.lines << line;
  }
  // The totals come from the sale itself, not from summing the lines read above.
  const documents::CounterSaleTotals t = documents::counterSaleTotals(data, sale);
  h.set(QStringLiteral("totqta"), plainNumber(t.quantity));
  h.set(QStringLiteral("totlordo"), formatNumber(t.gross, QStringLiteral("#,###,##0.00")));
  h.set(QStringLiteral("totsconto"), formatNumber(t.discount, QStringLiteral("###,##0.00")));
  h.set(QStringLiteral("totnetto"), formatNumber(t.net, QStringLiteral("#,###,##0.00")));
  setPrintTime(h, now);
  return doc;
}

PrintedDocument counterListingDocument(db::Database& data, int company, const QList<ListedCounterRow>& rows,
                                       const QDate& from, const QDate& to, const QDateTime& now) {
  QList<StoredRow> lines;
  Currency gross, discount, net;
  for (const ListedCounterRow& listed : rows) {
    StoredRow row = listed.fields;
    row.set(QStringLiteral("lordo"), listed.gross.toVariant());
    // The discount is derived, not read: gross 100.00 and net 90.00 give 10.00, and a net above
    // the gross gives a negative one.
    row.set(QStringLiteral("sconto"), (listed.gross - listed.net).toVariant());
    row.set(QStringLiteral("netto"), listed.net.toVariant());
    gross += listed.gross;
    net += listed.net;
    // Sums the same difference the row shows, so the total agrees with the rows above it.
    discount += listed.gross - listed.net;
    lines << row;
  }
  return listingDocument(data, company, lines, from, to,
                         {{QStringLiteral("totlordo"), formatNumber(gross, QStringLiteral("###,##0.00"))},
                          {QStringLiteral("totsconto"), formatNumber(discount, QStringLiteral("#,###,##0.00"))},
                          {QStringLiteral("totnetto"), formatNumber(net, QStringLiteral("###,##0.00"))}},
                         now);
}

}  // namespace orva::print
