/*
 * Recomputes the purchase counters of items and barcodes from the year's received lines, then
 * corrects stock and value by the difference. `recountQuantities` runs one shared statement,
 * `kReceivedLines`, inside each update, first for what received nothing and then for what did. If
 * the year has counter-invoices, all stocks are afterwards recomputed from their counters. The
 * sales lines, selected by `saleLines`, are read last and only counted. All writes share one
 * transaction, committed at the very end.
 */
#include "stock/QuantityRecount.h"

#include "documents/DocumentStates.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::stock {

namespace quantity_recount {

// The received item lines of the year that moved stock, as (articoli,
// eanrig, quanci): the notes recorded on supplier orders, then the
// counter-invoices' own lines.
const char* const kReceivedLines =
    "SELECT l.articoli AS articoli, l.eanrig AS eanrig, l.quanci AS q FROM ordini l "
    "JOIN testao h ON h.codutente = l.codutente AND h.anno = l.bannoc AND h.numero = l.bnumer "
    "JOIN tipodoc t ON t.coddoc = h.tipodoc "
    "WHERE h.codutente = ? AND h.anno = ? AND h.fl1ts = ? AND h.fl2ts IN (?, ?) "
    "AND h.tipodoc <> 'FATTACQIMM' AND t.maga = 'SI' AND l.tipmov = 'AR' AND (? = '' OR l.articoli = ?) "
    "UNION ALL "
    "SELECT l.articoli, l.eanrig, l.quanci FROM ordinif l "
    "JOIN testaof h ON h.codutente = l.codutente AND h.anno = l.bannoc AND h.numero = l.bnumer "
    "JOIN tipodoc t ON t.coddoc = h.tipodoc "
    "WHERE h.codutente = ? AND h.anno = ? AND t.maga = 'SI' AND l.tipmov = 'AR' "
    "AND COALESCE(l.numbol, 0) = 0 AND (? = '' OR l.articoli = ?)";

// The items the receipts move (never "D", never stocked) and their barcodes.
const char* const kStockedItem = "COALESCE(tipges, '') <> 'D'";
// Written as NOT EXISTS so that a barcode whose item has no row in `articoli` still passes; only a
// "D" item excludes it.
const char* const kStockedBarcode =
    "NOT EXISTS (SELECT 1 FROM articoli a WHERE a.codart = codean.codare AND a.tipges = 'D')";

// Example: `qinv` 10, `qacq` 5, `qven` 3 and a null `qres` give 12. Without COALESCE one null
// counter would make the whole result null.
const char* const kStock = "ROUND(COALESCE(qinv, 0) + COALESCE(qacq, 0) - COALESCE(qven, 0) - COALESCE(qres, 0), 4)";
const char* const kBarcodeStock =
    "ROUND(COALESCE(einv, 0) + COALESCE(eacq, 0) - COALESCE(even, 0) - COALESCE(eres, 0), 4)";

// The sales lines of a kind in the period, with their type's stock switch.
QString saleLines(const char* lines, const char* headers, bool toInvoiceOnly, const RecountRequest& r,
                  QVariantList& params) {
  // The LEFT JOIN keeps lines whose document type is not in `tipodoc`: they count as sales lines,
  // with a null `maga`. Table names cannot be bound as values, so they are put into the text.
  QString sql = QStringLiteral(
                    "SELECT t.maga AS maga FROM %1 l "
                    "JOIN %2 h ON h.codutente = l.codute AND h.anno = l.bannoc AND h.numero = l.bnumer "
                    "AND h.codtipdoc = l.codtipdoc LEFT JOIN tipodoc t ON t.coddoc = h.tipodoc "
                    "WHERE l.codute = ? AND l.bannoc = ?")
                    .arg(QString::fromLatin1(lines), QString::fromLatin1(headers));
  // The values are bound by position, so each condition added below must append its value in the
  // same order as its placeholder: company, year, item, document state, then the two dates.
  params = {r.company, r.year};
  if (!r.item.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND l.articoli = ?");
    params << r.item.trimmed();
  }
  if (toInvoiceOnly) {
    sql += QStringLiteral(" AND h.flagfa = ?");
    params << documents::state::kToInvoice;
  } else {
    // An annulled invoice gave its goods back.
    sql += QStringLiteral(" AND ") + documents::countedInvoiceCondition(QStringLiteral("h."));
    params << documents::invoice_mark::kAnnulled;
  }
  if (r.from.isValid()) {
    sql += QStringLiteral(" AND h.dataor >= ?");
    params << r.from.toString(Qt::ISODate);
  }
  if (r.to.isValid()) {
    sql += QStringLiteral(" AND h.dataor <= ?");
    params << r.to.toString(Qt::ISODate);
  }
  return sql;
}

}  // namespace quantity_recount

bool yearHasSupplierDocuments(db::Database& data, int company, int year) {
  return data.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM testao WHERE codutente = ? AND anno = ?)"),
                     {company, year})
             .toInt() != 0;
}

RecountResult recountQuantities(db::Database& data, const RecountRequest& r, const RunStepReport& progress) {
  using namespace quantity_recount;
  using Outcome = RecountResult::Outcome;
  RecountResult result;
  // Bound as a text even when empty: a null one would be bound as Null.
  const QString item = r.item.trimmed().isEmpty() ? QStringLiteral("") : r.item.trimmed();

  QList<std::pair<QString, QVariantList>> sales;
  if (r.sales) {
    QVariantList notes, invoices;
    const QString notesSql = saleLines("bolmo", "bolte", true, r, notes);
    const QString invoicesSql = saleLines("fatmo", "fatte", false, r, invoices);
    sales = {{notesSql, notes}, {invoicesSql, invoices}};
  }
  int saleTotal = 0;
  // Counted before the run starts, because the progress reports need the final total from the
  // first step on.
  for (const auto& [sql, params] : sales)
    saleTotal += data.scalar(QStringLiteral("SELECT COUNT(*) FROM (") + sql + u')', params).toInt();
  // Four steps of the purchase side, then each sales line.
  const int total = 4 + saleTotal;
  int done = 0;
  // Returns false when the run has to stop; without a `progress` callback it goes on. With `each`
  // set, only every 256th step and the last one are reported: for 600 sales lines the total is
  // 604, and the line steps report at 256, 512 and 604.
  const auto step = [&](const QString& what, bool each) {
    ++done;
    return !progress || (each && done % 256 != 0 && done != total) || progress(done, total, what);
  };

  // An early return below leaves `tx` uncommitted, so the updates made up to that point do not
  // stay.
  db::Transaction tx(data);
  if (!yearHasSupplierDocuments(data, r.company, r.year)) return {Outcome::NoSupplierDocuments};
  const QString received = QString::fromLatin1(kReceivedLines);
  // The statement's values, once for the notes and once for the counter-invoices.
  namespace order = documents::supplier_order;
  // Eleven values, seven for the notes and four for the counter-invoices. The item goes in twice
  // per half: once for the test against the empty text, which lets every item through, and once
  // for the comparison.
  const QVariantList receivedParams{r.company, r.year, order::kFulfilled, order::kNoteRecorded, order::kNoteInvoiced,
                                    item,      item,   r.company,         r.year,               item,
                                    item};
  // The extra item condition stands at the end of the two statements that use it, so its value
  // goes after `receivedParams`. With no item chosen there is neither placeholder nor value.
  const QVariantList scope = item.isEmpty() ? QVariantList{} : QVariantList{item};
  // In the update below, the right-hand sides read the row as it was: `qgia` 12, `qacq` 5 and
  // `cofart` 2 become `qgia` 7 and `qacq` 0, with `valgia` lower by 10. Null codes are filtered
  // out of the list because a single null would make NOT IN match no row.
  if (!step(QStringLiteral("acquisti"), false)) return {Outcome::Stopped};
  // Items that received nothing in the year give back what their counter held.
  if (!data.exec(QStringLiteral("UPDATE articoli SET qgia = ROUND(COALESCE(qgia, 0) - qacq, 4), "
                                "valgia = COALESCE(valgia, 0) - orva_times(qacq, cofart, 4), qacq = 0 "
                                "WHERE COALESCE(qacq, 0) <> 0 AND %1 AND codart NOT IN "
                                "(SELECT articoli FROM (%2) WHERE articoli IS NOT NULL)%3")
                     .arg(QString::fromLatin1(kStockedItem), received,
                          item.isEmpty() ? QString() : QStringLiteral(" AND codart = ?")),
                 receivedParams + scope))
    return {Outcome::Failed};
  // Example: `qacq` 5, receipts of 8 and `qgia` 12 give `qacq` 8 and `qgia` 15, and `valgia` rises
  // by 3 times `cofart`. Rows with no difference are skipped, which keeps a repeated run from
  // writing them.
  if (!step(QStringLiteral("articoli"), false)) return {Outcome::Stopped};
  // The others take the year's receipts; the stock and the value follow the change.
  if (!data.exec(QStringLiteral("UPDATE articoli SET qgia = ROUND(COALESCE(qgia, 0) + s.q - COALESCE(qacq, 0), 4), "
                                "valgia = COALESCE(valgia, 0) + orva_times(s.q - COALESCE(qacq, 0), cofart, 4), "
                                "qacq = s.q FROM (SELECT rtrim(articoli) AS code, orva_sum(q) AS q FROM (%1) "
                                "GROUP BY rtrim(articoli)) AS s WHERE articoli.codart = s.code AND %2 "
                                "AND ROUND(s.q - COALESCE(articoli.qacq, 0), 4) <> 0")
                     .arg(received, QString::fromLatin1(kStockedItem)),
                 receivedParams))
    return {Outcome::Failed};
  // The same pair of updates for the barcodes, which carry no value here. They belong to the
  // "articoli" step, so a stop cannot fall between items and barcodes.
  if (!data.exec(QStringLiteral("UPDATE codean SET egia = ROUND(COALESCE(egia, 0) - eacq, 4), eacq = 0 "
                                "WHERE COALESCE(eacq, 0) <> 0 AND %1 AND eanare NOT IN "
                                "(SELECT eanrig FROM (%2) WHERE eanrig IS NOT NULL)%3")
                     .arg(QString::fromLatin1(kStockedBarcode), received,
                          item.isEmpty() ? QString() : QStringLiteral(" AND codare = ?")),
                 receivedParams + scope))
    return {Outcome::Failed};
  // Lines with a blank or null barcode are left out: they move their item's counter but no
  // barcode's.
  if (!data.exec(QStringLiteral("UPDATE codean SET egia = ROUND(COALESCE(egia, 0) + s.q - COALESCE(eacq, 0), 4), "
                                "eacq = s.q FROM (SELECT rtrim(eanrig) AS code, orva_sum(q) AS q FROM (%1) "
                                "WHERE rtrim(eanrig) <> '' GROUP BY rtrim(eanrig)) AS s WHERE codean.eanare = s.code "
                                "AND %2 AND ROUND(s.q - COALESCE(codean.eacq, 0), 4) <> 0")
                     .arg(received, QString::fromLatin1(kStockedBarcode)),
                 receivedParams))
    return {Outcome::Failed};
  result.purchaseLines =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(received), receivedParams).toInt();

  // With the year's counter-invoices every stock is brought in line with its counters.
  result.stockRecomputed =
      data.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM testaof WHERE codutente = ? AND anno = ?)"),
                  {r.company, r.year})
          .toInt() != 0;
  // Reported even when no stock is recomputed, since `total` counts four purchase steps in either
  // case.
  if (!step(QStringLiteral("giacenze"), false)) return {Outcome::Stopped};
  // IS NOT treats null as a comparable value, so a null `qgia` is filled in too, where <> would
  // pass it over. There is no item condition: the whole table is recomputed even when the request
  // names one item.
  if (result.stockRecomputed &&
      !data.exec(QStringLiteral("UPDATE articoli SET qgia = %1 WHERE qgia IS NOT %1").arg(QString::fromLatin1(kStock))))
    return {Outcome::Failed};
  if (!step(QStringLiteral("codici a barre"), false)) return {Outcome::Stopped};
  if (result.stockRecomputed &&
      !data.exec(QStringLiteral("UPDATE codean SET egia = %1 WHERE egia IS NOT %1").arg(QString::fromLatin1(kBarcodeStock))))
    return {Outcome::Failed};

  for (const auto& [sql, params] : sales) {
    for (auto line = db::Recordset::query(data, sql, params); !line.eof(); line.moveNext()) {
      ++result.saleLines;
      if (line.text(QStringLiteral("maga")).trimmed() == u"SI") ++result.stockMovingSales;
      // A stop here also undoes the purchase updates, and the result returned is a new one with
      // its counts at 0.
      if (!step(QString(), true)) return {Outcome::Stopped};
    }
  }
  if (!tx.commit()) return {Outcome::Failed};
  return result;
}

}  // namespace orva::stock
