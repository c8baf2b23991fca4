#include "stats/ItemTurnover.h"

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>

#include "documents/DocumentStates.h"
#include "documents/DocumentTypes.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowInserter.h"
#include "platform/format/ItalianDate.h"
#include "stats/AmountEdge.h"
#include "stats/DocumentLineRules.h"
#include "stats/TurnoverMessages.h"
#include "stats/StatsMessages.h"

namespace orva::stats {

namespace item_turnover {

// One item's row as the passes build it.
struct ItemRow {
  QString code, description, unit, supplier, group, listState;
  Currency quantity, sales, cost;
};

// A code as the archive compares it: letter case and trailing blanks aside.
QString itemKey(const QString& code) {
  QString key = code;
  while (key.endsWith(u' ')) key.chop(1);
  return key.toCaseFolded();
}

// The documents a pass selects, as conditions on the header `h`: the
// company, the period, the customer; of the notes only those still to
// invoice (an invoiced note counts through its invoice).
QString passHeaders(bool invoices, const TurnoverSelection& s, QVariantList& params) {
  QString sql = QStringLiteral(" WHERE h.codutente = ?");
  params << s.company;
  // Invoiced notes are counted through their invoices.
  if (!invoices) {
    sql += QStringLiteral(" AND h.flagfa = ?");
    params << documents::state::kToInvoice;
  } else {
    sql += countedInvoice(QStringLiteral("h"), params);
  }
  if (s.from != 0) {
    sql += QStringLiteral(" AND h.dataor >= ?");
    params << dateOfDayNumber(s.from).toString(Qt::ISODate);
  }
  if (s.to != 0) {
    sql += QStringLiteral(" AND h.dataor <= ?");
    params << dateOfDayNumber(s.to).toString(Qt::ISODate);
  }
  if (s.customer != 0) {
    sql += QStringLiteral(" AND h.cliente = ?");
    params << s.customer;
  }
  return sql;
}

QString headerTable(bool invoices) { return invoices ? QStringLiteral("fatte") : QStringLiteral("bolte"); }

// The aggregate of one pass: every line of the chosen documents summed by
// item, amounts rounded to cents line by line and counted as sales by the
// statistics' rule; a credit note's lines turned negative. The first line
// met (the lowest rowid) gives the item's texts; its group and supplier
// are the item card's where the line holds none.
QString passQuery(bool invoices, const TurnoverSelection& s, QVariantList& params) {
  const QString sign = creditNoteSign(QStringLiteral("h"));
  QString sql = QStringLiteral(
                    "SELECT substr(l.articoli, 1, 15) AS codart, min(l.rowid) AS primo, l.descrizione, l.unitam, "
                    "%1 AS desfor, %2 AS desgru, ic.tipart, orva_sum(orva_times(l.quantita, %3, 4)) AS qua, "
                    "orva_sum(orva_times(orva_times(orva_times(l.totrig, 1, 2), %4, 2), %3, 2)) AS valven, "
                    "orva_sum(orva_times(orva_times(l.quantita, l.costof, 2), %3, 2)) AS valcos "
                    "FROM %5 h JOIN %6 l ON l.codute = h.codutente AND l.bannoc = h.anno AND l.bnumer = h.numero "
                    "AND l.codtipdoc = h.codtipdoc")
                    .arg(lineSupplier(QStringLiteral("l")), lineGroup(QStringLiteral("l")), sign,
                         saleFactor(QStringLiteral("h"), QStringLiteral("l")), headerTable(invoices),
                         invoices ? QStringLiteral("fatmo") : QStringLiteral("bolmo")) +
                itemCardJoins(QStringLiteral("l"));
  // A note counts when its type is one the statistics take.
  if (!invoices) sql += QStringLiteral("JOIN tipodoc t ON t.coddoc = h.tipodoc AND t.stati = 'S' ");
  sql += passHeaders(invoices, s, params);
  if (!s.group.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND %1 = ? COLLATE %2").arg(lineGroup(QStringLiteral("l")), QLatin1String(db::kOrvaCollation));
    params << s.group;
  }
  const QString state = s.listState.trimmed();
  if (state == u"1" || state == u"2") {
    sql += QStringLiteral(" AND ic.tipart = ?");
    params << state;
  }
  return sql + QStringLiteral(" GROUP BY l.articoli");
}

// Whether a pass selects any document at all, whatever their lines and
// types (a pass that selects none says so); no value when the archive
// could not be read.
QVariant selectsDocuments(db::Database& data, bool invoices, const TurnoverSelection& s) {
  QVariantList params;
  const QString where = passHeaders(invoices, s, params);
  return data.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 h%2)").arg(headerTable(invoices), where), params);
}

// Adds one pass's sums to `rows`; false when the query failed, with
// `pastEdge` set when it failed on a sum too large for an amount.
bool addPass(db::Database& data, bool invoices, const TurnoverSelection& s, QList<ItemRow>& rows,
             QHash<QString, qsizetype>& byCode, CheckedMoney& money, bool& none, bool& pastEdge) {
  const QVariant any = selectsDocuments(data, invoices, s);
  if (!any.isValid()) return false;
  none = !any.toBool();
  if (none) return true;
  QVariantList params;
  QSqlQuery& q = data.prepared(passQuery(invoices, s, params));
  for (const QVariant& p : params) q.addBindValue(p);
  if (!q.exec()) {
    pastEdge = pastAmountEdge(q.lastError().text());
    return false;
  }
  while (q.next()) {
    const QString code = q.value(0).toString();
    const Currency quantity = Currency::fromVariant(q.value(7));
    const Currency sales = Currency::fromVariant(q.value(8));
    const Currency cost = Currency::fromVariant(q.value(9));
    const QString key = itemKey(code);
    auto found = byCode.constFind(key);
    if (found == byCode.cend()) {
      byCode.insert(key, rows.size());
      rows.append({code, q.value(2).toString(), q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                   q.value(6).toString(), quantity, sales, cost});
      continue;
    }
    ItemRow& row = rows[*found];
    money.add(row.quantity, quantity);
    money.add(row.sales, sales);
    money.add(row.cost, cost);
  }
  const bool ok = !q.lastError().isValid();
  if (!ok) pastEdge = pastAmountEdge(q.lastError().text());
  q.finish();
  return ok;
}

QVariant optionalValue(const std::optional<Decimal>& v) { return v ? QVariant(v->toDouble()) : QVariant(); }

}  // namespace item_turnover

TurnoverFigures closeTurnover(Currency quantity, Currency sales, Currency cost) {
  TurnoverFigures f{quantity, sales, cost, {}, {}, {}};
  if (!sales.isZero()) f.margin = Decimal::quotient((Decimal(sales) - Decimal(cost)) * 100, sales, 2);
  if (!quantity.isZero()) {
    f.averagePrice = Decimal::quotient(sales, quantity, 3);
    f.averageCost = Decimal::quotient(cost, quantity, 3);
  }
  return f;
}

TurnoverRun runItemTurnover(db::Database& data, const TurnoverSelection& s, const RunStepReport& progress) {
  using namespace item_turnover;
  TurnoverRun run;
  const bool invoices = s.documents != TurnoverDocuments::Notes;
  const bool notes = s.documents != TurnoverDocuments::Invoices;
  const int total = 3;
  const auto step = [&](int done, const char* caption) {
    return !progress || progress(done, total, QString::fromUtf8(caption));
  };
  db::Transaction tx(data);
  if (!data.exec(QStringLiteral("DELETE FROM stati01 WHERE ") + QString::fromLatin1(kTurnoverRows))) return run;
  QList<ItemRow> rows;
  QHash<QString, qsizetype> byCode;
  // A sum beyond the amounts the archive holds stops the run unwritten.
  CheckedMoney money;
  bool pastEdge = false;
  const auto refused = [&] {
    if (pastEdge) run.outcome = TurnoverOutcome::OutOfRange;
    return run;
  };
  if (invoices) {
    if (!step(0, kStatsWaitInvoices)) return run.outcome = TurnoverOutcome::Stopped, run;
    if (!addPass(data, true, s, rows, byCode, money, run.noInvoices, pastEdge)) return refused();
  }
  if (notes) {
    if (!step(1, kTurnoverWaitNotes)) return run.outcome = TurnoverOutcome::Stopped, run;
    if (!addPass(data, false, s, rows, byCode, money, run.noNotes, pastEdge)) return refused();
  }
  if (!money.inRange()) return run.outcome = TurnoverOutcome::OutOfRange, run;
  if (!step(2, notes ? kTurnoverTotalsNotes : kStatsTotalsInvoices))
    return run.outcome = TurnoverOutcome::Stopped, run;
  db::RowInserter insert(data, QStringLiteral("stati01"),
                         {QStringLiteral("codutente"), QStringLiteral("codart"), QStringLiteral("desart"),
                          QStringLiteral("umart"), QStringLiteral("desfor"), QStringLiteral("desgru"),
                          QStringLiteral("tipart"), QStringLiteral("qua"), QStringLiteral("valven"),
                          QStringLiteral("valcos"), QStringLiteral("ricarica"), QStringLiteral("przven"),
                          QStringLiteral("cofart")});
  if (!insert.valid()) return run;
  for (const ItemRow& r : rows) {
    const TurnoverFigures f = closeTurnover(r.quantity, r.sales, r.cost);
    if (!insert.insert({s.company, r.code, r.description, r.unit, r.supplier, r.group, r.listState,
                        r.quantity.toVariant(), r.sales.toVariant(), r.cost.toVariant(), optionalValue(f.margin),
                        optionalValue(f.averagePrice), optionalValue(f.averageCost)}))
      return run;
  }
  if (!tx.commit()) return run;
  run.rows = int(rows.size());
  run.outcome = rows.isEmpty() ? TurnoverOutcome::Empty : TurnoverOutcome::Done;
  return run;
}

}  // namespace orva::stats
