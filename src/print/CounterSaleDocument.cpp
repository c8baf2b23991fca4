#include "print/CounterSaleDocument.h"

#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "print/ListingDocument.h"
#include "sales/counter/CounterSale.h"
#include "sales/counter/CounterSaleLists.h"

namespace orva::print {

PrintedDocument readPrintedCounterSale(db::Database& data, const sales::CounterSale& sale, const QDateTime& now) {
  PrintedDocument doc;
  doc.key = sale.key();
  if (const std::optional<StoredRow> company = readCompanyRow(data, sale.company)) doc.company = *company;
  StoredRow& h = doc.header;
  const documents::DocumentStore store(data, sale.tables());
  if (const std::optional<db::Recordset> header = store.header(sale.key())) {
    h = StoredRow::fromRecordset(*header);
    h.set(QStringLiteral("data"), header->date(QStringLiteral("dataor")));
  }
  h.set(QStringLiteral("numero"), qint64(sale.number));
  for (auto rs = store.lines(sale.key()); !rs.eof(); rs.moveNext()) {
    StoredRow line = StoredRow::fromRecordset(rs);
    line.set(QStringLiteral("codice"), line.value(QStringLiteral("articoli")));
    line.set(QStringLiteral("totale"), line.value(QStringLiteral("totrig")));
    doc.lines << line;
  }
  const sales::CounterSaleTotals t = sales::counterSaleTotals(data, sale);
  h.set(QStringLiteral("totqta"), plainNumber(t.quantity.toDouble()));
  h.set(QStringLiteral("totlordo"), formatNumber(t.gross, QStringLiteral("#,###,##0.00")));
  h.set(QStringLiteral("totsconto"), formatNumber(t.discount, QStringLiteral("###,##0.00")));
  h.set(QStringLiteral("totnetto"), formatNumber(t.net, QStringLiteral("#,###,##0.00")));
  setPrintTime(h, now);
  return doc;
}

PrintedDocument counterListingDocument(db::Database& data, const sales::CounterListFilter& filter, bool byLine,
                                       bool byDescription, const QDateTime& now) {
  const sales::CounterListQuery q =
      byLine ? sales::counterLineListQuery(filter, byDescription) : sales::counterSaleListQuery(filter);
  QList<StoredRow> rows;
  Currency gross, discount, net;
  for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext()) {
    StoredRow row = StoredRow::fromRecordset(rs);
    if (!rs.isNull(QStringLiteral("Data"))) row.set(QStringLiteral("data"), rs.date(QStringLiteral("Data")));
    sales::ListedAmounts a;
    if (byLine) {
      a = sales::listedLineAmounts(rs.money(QStringLiteral("Prezzo")), rs.money(QStringLiteral("Przsco")),
                                   rs.money(QStringLiteral("quantita")));
    } else {
      a.net = rs.money(QStringLiteral("Totale"));
      a.gross = a.net + rs.money(QStringLiteral("TotSconto"));
    }
    row.set(QStringLiteral("lordo"), a.gross.toVariant());
    row.set(QStringLiteral("sconto"), (a.gross - a.net).toVariant());
    row.set(QStringLiteral("netto"), a.net.toVariant());
    gross += a.gross;
    net += a.net;
    discount += a.gross - a.net;
    rows << row;
  }
  return listingDocument(data, filter.company, rows, filter.from, filter.to,
                         {{QStringLiteral("totlordo"), formatNumber(gross, QStringLiteral("###,##0.00"))},
                          {QStringLiteral("totsconto"), formatNumber(discount, QStringLiteral("#,###,##0.00"))},
                          {QStringLiteral("totnetto"), formatNumber(net, QStringLiteral("###,##0.00"))}},
                         now);
}

}  // namespace orva::print
