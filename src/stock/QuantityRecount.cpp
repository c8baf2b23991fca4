#include "stock/QuantityRecount.h"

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
    "WHERE h.codutente = ? AND h.anno = ? AND h.fl1ts = 'E' AND h.fl2ts IN ('B', 'F') "
    "AND h.tipodoc <> 'FATTACQIMM' AND t.maga = 'SI' AND l.tipmov = 'AR' AND (? = '' OR l.articoli = ?) "
    "UNION ALL "
    "SELECT l.articoli, l.eanrig, l.quanci FROM ordinif l "
    "JOIN testaof h ON h.codutente = l.codutente AND h.anno = l.bannoc AND h.numero = l.bnumer "
    "JOIN tipodoc t ON t.coddoc = h.tipodoc "
    "WHERE h.codutente = ? AND h.anno = ? AND t.maga = 'SI' AND l.tipmov = 'AR' "
    "AND COALESCE(l.numbol, 0) = 0 AND (? = '' OR l.articoli = ?)";

const char* const kStock = "ROUND(COALESCE(qinv, 0) + COALESCE(qacq, 0) - COALESCE(qven, 0) - COALESCE(qres, 0), 4)";
const char* const kBarcodeStock =
    "ROUND(COALESCE(einv, 0) + COALESCE(eacq, 0) - COALESCE(even, 0) - COALESCE(eres, 0), 4)";

// The sales lines of a kind in the period, with their type's stock switch.
QString saleLines(const char* lines, const char* headers, bool toInvoiceOnly, const RecountRequest& r,
                  QVariantList& params) {
  QString sql = QStringLiteral(
                    "SELECT t.maga AS maga FROM %1 l "
                    "JOIN %2 h ON h.codutente = l.codute AND h.anno = l.bannoc AND h.numero = l.bnumer "
                    "AND h.codtipdoc = l.codtipdoc LEFT JOIN tipodoc t ON t.coddoc = h.tipodoc "
                    "WHERE l.codute = ? AND l.bannoc = ?")
                    .arg(QString::fromLatin1(lines), QString::fromLatin1(headers));
  params = {r.company, r.year};
  if (!r.item.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND l.articoli = ?");
    params << r.item.trimmed();
  }
  if (toInvoiceOnly) sql += QStringLiteral(" AND h.flagfa = 'B'");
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
  for (const auto& [sql, params] : sales)
    saleTotal += data.scalar(QStringLiteral("SELECT COUNT(*) FROM (") + sql + u')', params).toInt();
  // Four steps of the purchase side, then each sales line.
  const int total = 4 + saleTotal;
  int done = 0;
  const auto step = [&](const QString& what, bool each) {
    ++done;
    return !progress || (each && done % 256 != 0 && done != total) || progress(done, total, what);
  };

  db::Transaction tx(data);
  const QVariantList scope = item.isEmpty() ? QVariantList{} : QVariantList{item};
  const QString itemScope = item.isEmpty() ? QString() : QStringLiteral(" WHERE codart = ?");
  const QString barcodeScope = item.isEmpty() ? QString() : QStringLiteral(" WHERE codare = ?");
  if (!step(QStringLiteral("acquisti"), false)) return {Outcome::Stopped};
  if (!data.exec(QStringLiteral("UPDATE articoli SET qacq = 0") + itemScope, scope) ||
      !data.exec(QStringLiteral("UPDATE codean SET eacq = 0") + barcodeScope, scope))
    return {Outcome::Failed};

  // The statement's values, once for the notes and once for the counter-invoices.
  const QVariantList received{r.company, r.year, item, item, r.company, r.year, item, item};
  if (!step(QStringLiteral("articoli"), false)) return {Outcome::Stopped};
  // Items never stocked ("D") take no receipts, as their documents moved none.
  if (!data.exec(QStringLiteral("UPDATE articoli SET qacq = ROUND(s.q, 4) FROM (SELECT articoli AS code, SUM(q) AS q "
                                "FROM (%1) GROUP BY articoli) AS s WHERE articoli.codart = s.code "
                                "AND COALESCE(articoli.tipges, '') <> 'D'")
                     .arg(QString::fromLatin1(kReceivedLines)),
                 received))
    return {Outcome::Failed};
  if (!data.exec(QStringLiteral("UPDATE codean SET eacq = ROUND(s.q, 4) FROM (SELECT eanrig AS code, SUM(q) AS q "
                                "FROM (%1) WHERE eanrig <> '' GROUP BY eanrig) AS s WHERE codean.eanare = s.code")
                     .arg(QString::fromLatin1(kReceivedLines)),
                 received))
    return {Outcome::Failed};
  result.purchaseLines =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(QString::fromLatin1(kReceivedLines)), received)
          .toInt();

  if (!step(QStringLiteral("giacenze"), false)) return {Outcome::Stopped};
  if (!data.exec(QStringLiteral("UPDATE articoli SET qgia = %1, valgia = CASE WHEN %1 > 0 "
                                "THEN orva_times(%1, cofart, 2) ELSE 0 END")
                     .arg(QString::fromLatin1(kStock))))
    return {Outcome::Failed};
  if (!step(QStringLiteral("codici a barre"), false)) return {Outcome::Stopped};
  if (!data.exec(QStringLiteral("UPDATE codean SET egia = %1").arg(QString::fromLatin1(kBarcodeStock))))
    return {Outcome::Failed};

  for (const auto& [sql, params] : sales) {
    for (auto line = db::Recordset::query(data, sql, params); !line.eof(); line.moveNext()) {
      ++result.saleLines;
      if (line.text(QStringLiteral("maga")).trimmed() == u"SI") ++result.stockMovingSales;
      if (!step(QString(), true)) return {Outcome::Stopped};
    }
  }
  if (!tx.commit()) return {Outcome::Failed};
  return result;
}

}  // namespace orva::stock
