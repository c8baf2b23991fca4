#include "stats/AgentStats.h"

#include <QSqlError>
#include <QSqlQuery>

#include "documents/DocumentStates.h"
#include "documents/DocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Currency.h"
#include "stats/AmountEdge.h"
#include "stats/AgentStatsMessages.h"
#include "stats/DocumentLineRules.h"
#include "stats/StatsMessages.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace agent_stats {

QString agentIsoDay(int32_t day) { return dateOfDayNumber(day).toString(Qt::ISODate); }

QString agentText(const char* text) { return QString::fromUtf8(text); }

// The cost a line is valued at, as the user chose it.
QString costColumn(const AgentSelection& s) { return s.averageCost ? QStringLiteral("cosmp") : QStringLiteral("costof"); }

// The headers' conditions: company, year, the agent when one is chosen,
// the period's bounds given; of the notes only those still to invoice and
// not loading a van (an invoiced note counts in its invoice).
QString agentHeaderWhere(const AgentSelection& s, bool invoices, QVariantList& params) {
  QString sql = QStringLiteral(" WHERE h.codutente = ? AND h.anno = ?");
  params << s.company << s.year;
  if (s.agent != kAllAgents) {
    sql += QStringLiteral(" AND ") + countsForAgent(QStringLiteral("h"));
    params << s.agent << s.agent;
  }
  if (s.from != 0) {
    sql += QStringLiteral(" AND h.dataor >= ?");
    params << agentIsoDay(s.from);
  }
  if (s.to != 0) {
    sql += QStringLiteral(" AND h.dataor <= ?");
    params << agentIsoDay(s.to);
  }
  if (!invoices) {
    sql += QStringLiteral(" AND h.flagfa = ? AND h.codtipdoc <> 'B4'");
    params << documents::state::kToInvoice;
  } else {
    sql += countedInvoice(QStringLiteral("h"), params);
  }
  return sql;
}

// A line belongs to its own document only: company, year, number and series.
QString agentLineJoin(bool invoices) {
  // An invoice's text lines carry no sale; every line of a note counts.
  return QStringLiteral(" ON m.codute = h.codutente AND m.bannoc = h.anno AND m.bnumer = h.numero "
                        "AND m.codtipdoc = h.codtipdoc") +
         (invoices ? QStringLiteral(" AND m.tipmov = 'AR'") : QString());
}

// Credit notes are stored with positive amounts: whether a header is one,
// so that its lines are taken off.
QString agentCreditTest() { return QStringLiteral("(%1 < 0)").arg(creditNoteSign(QStringLiteral("h"))); }

// A line's amount as the statistics count sales.
QString agentSale() {
  return QStringLiteral("orva_times(m.totrig, %1, 4)").arg(saleFactor(QStringLiteral("h"), QStringLiteral("m")));
}

bool runQuery(QSqlQuery& q, const QVariantList& params) {
  for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
  return q.exec();
}

// A sum as the database gave it (exact to four decimals).

bool tell(AgentPassState& state, int done, int total, const QString& caption) {
  if (state.progress && *state.progress && !(*state.progress)(done, total, caption)) {
    state.stopped = true;
    return false;
  }
  return true;
}

// One row of the work table from a group's figures; false when a figure
// leaves the range of amounts (the run then stops instead of storing it).
struct AgentRow {
  // Null for a field the kind of row does not set.
  QVariant code, description, customer, agentName;
  int32_t agent = 0;
  int documents = 0;
  Decimal sold, cost, commission;
};

bool writeAgentRow(db::Database& data, const AgentRow& r, AgentPassState& state) {
  const Decimal cost = r.cost.rounded(2);
  if (!r.sold.fitsCurrency() || !cost.fitsCurrency() || !r.commission.fitsCurrency()) {
    state.outOfRange = true;
    return false;
  }
  // Written through the archive, so that a refusal is told as every
  // failed write is.
  return data.exec(QStringLiteral(
      "INSERT INTO stati03 (codart, desart, Clienti, dscagente, Venduto, agente, Numero, Acquistato, Provvigione, "
      "Margine) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), {r.code, r.description, r.customer, r.agentName,
                      r.sold.toCurrency().toDouble(), r.agent, r.documents, cost.toCurrency().toDouble(),
                      r.commission.toCurrency().toDouble(), agentMargin(r.sold, r.cost).toDouble()});
}

// The commission percentage of an agent on a price list, as a whole
// number (halves to even); none found, or empty, is 0.
Decimal listCommission(db::Database& data, int32_t agent, const QString& list) {
  QSqlQuery& q = data.prepared(QStringLiteral("SELECT provvi FROM provvigioni WHERE codage = ? AND codlis = ?"));
  if (!runQuery(q, {agent, list.left(2).leftJustified(2, u' ')}) || !q.next()) return Decimal();
  const Decimal rate = Decimal::fromVariant(q.value(0));
  q.finish();
  return rate.rounded(0);
}

QString agentName(db::Database& data, int32_t agent) {
  // Documents without an agent, whose customer has none either.
  if (agent == 0) return agentText(kAgentNone);
  QSqlQuery& q = data.prepared(QStringLiteral("SELECT dscagente FROM agenti WHERE codage = ?"));
  if (!runQuery(q, {agent}) || !q.next()) return QStringLiteral("..");
  const QString name = q.value(0).toString();
  q.finish();
  return name;
}

enum class GroupBy { Customer, Agent };

// The groups of a pass (a customer's documents, or an agent's), summed by
// the database document by document: the amounts exact (`orva_sum`), a
// credit note's taken off, the documents counted; with them the name on
// the group's first document and the price list of its last (the
// document's year, number and series lead each key, so MIN and MAX find
// them). Each group with a sale is written.
bool documentPass(db::Database& data, const AgentSelection& s, bool invoices, GroupBy by, AgentPassState& state) {
  const QString heads = invoices ? QStringLiteral("fatte") : QStringLiteral("bolte");
  const QString lines = invoices ? QStringLiteral("fatmo") : QStringLiteral("bolmo");
  const bool general = by == GroupBy::Agent;
  const QString wait = agentText(general ? kAgentWaitTotals : invoices ? kStatsWaitInvoices : kStatsWaitNotes);
  if (!tell(state, 0, 1, wait)) return false;
  state.documents = 0;

  QVariantList params;
  // Grouped by agent, a document that carries none counts for its
  // customer's.
  QString sql = QStringLiteral(
                    "SELECT d.grp, orva_sum(CASE WHEN d.nota THEN -d.v ELSE d.v END), "
                    "orva_sum(CASE WHEN d.nota THEN -d.c ELSE d.c END), COUNT(*), substr(MIN(d.primo), 17), "
                    "substr(MAX(d.ultimo), 17) FROM (SELECT %1 AS grp, %2 AS nota, orva_sum(%6) AS v, "
                    "orva_sum(orva_times(m.quantita, m.%3, 4)) AS c, "
                    "printf(?, h.anno, h.numero, h.codtipdoc) || COALESCE(h.dsccliente, '') AS primo, "
                    "printf(?, h.anno, h.numero, h.codtipdoc) || COALESCE(h.codlis, '') AS ultimo "
                    "FROM %4 h LEFT JOIN %5 m")
                    .arg(general ? documentAgent(QStringLiteral("h")) : QStringLiteral("h.cliente"),
                         agentCreditTest(), costColumn(s), heads, lines, agentSale()) +
                agentLineJoin(invoices);
  // The document's place in the order: 4 + 10 + 2 characters.
  const QString documentKey = QStringLiteral("%04d%010d%-2s");
  params << documentKey << documentKey;
  sql += agentHeaderWhere(s, invoices, params);
  sql += QStringLiteral(" GROUP BY h.codutente, h.anno, h.numero, h.codtipdoc) d GROUP BY d.grp ORDER BY d.grp");
  QSqlQuery& q = data.prepared(sql);
  if (!runQuery(q, params)) {
    state.outOfRange = pastAmountEdge(q.lastError().text());
    return false;
  }
  QList<AgentRow> rows;
  QStringList lists;
  while (q.next()) {
    state.documents += q.value(3).toInt();
    AgentRow row;
    row.sold = Decimal::fromVariant(q.value(1));
    // A group that sold nothing leaves no row (and no margin on nothing).
    if (row.sold.isZero()) continue;
    row.cost = Decimal::fromVariant(q.value(2));
    row.documents = q.value(3).toInt();
    if (general) {
      row.agent = int32_t(q.value(0).toLongLong());
    } else {
      row.agent = s.agent;
      row.customer = q.value(4).toString().left(45).leftJustified(45, u' ');
    }
    rows << row;
    lists << q.value(5).toString();
  }
  // A figure out of range fails the statement: the run stops, stores nothing.
  if (q.lastError().isValid()) {
    state.outOfRange = pastAmountEdge(q.lastError().text());
    return false;
  }
  q.finish();
  if (state.documents == 0) return true;
  const QString chosen =
      agentText(general ? kAgentChosenDocuments : invoices ? kAgentChosenInvoices : kAgentChosenNotes)
          .arg(state.documents);
  if (!tell(state, 0, int(rows.size()), chosen)) return false;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    AgentRow& r = rows[i];
    if (general) r.agentName = agentName(data, r.agent);
    else r.commission = listCommission(data, r.agent, lists.at(i));
    if (!writeAgentRow(data, r, state)) return false;
    if ((i + 1) % 256 == 0 && !tell(state, int(i + 1), int(rows.size()), chosen)) return false;
  }
  return tell(state, int(rows.size()), int(rows.size()), chosen);
}

}  // namespace agent_stats

AgentPlan agentPlan(const AgentSelection& s) {
  AgentPlan plan;
  if (s.agent == kAllAgents) {
    plan.pass = AgentPass::General;
    plan.invoices = s.invoices;
    plan.notes = s.notes;
    if (s.invoices && s.notes) plan.kind = u'T';
    else if (s.invoices) plan.kind = u'F';
    else if (s.notes) plan.kind = u'B';
    return plan;
  }
  // One agent without a ticked box counts the notes.
  plan.invoices = s.invoices;
  plan.notes = s.notes || !s.invoices;
  plan.pass = s.byItem ? AgentPass::Items : AgentPass::Customers;
  if (s.byItem) plan.kind = s.invoices ? u'G' : u'D';
  else plan.kind = s.invoices && !s.notes ? u'F' : u'B';
  return plan;
}

Decimal agentMargin(const Decimal& sold, const Decimal& cost) {
  if (sold.isZero()) return Decimal();
  return Decimal::quotient((sold - cost) * Decimal(100), sold, 2);
}

bool agentCustomerPass(db::Database& data, const AgentSelection& s, bool invoices, AgentPassState& state) {
  return agent_stats::documentPass(data, s, invoices, agent_stats::GroupBy::Customer, state);
}

bool agentGeneralPass(db::Database& data, const AgentSelection& s, bool invoices, AgentPassState& state) {
  return agent_stats::documentPass(data, s, invoices, agent_stats::GroupBy::Agent, state);
}

bool agentItemLines(db::Database& data, const AgentSelection& s, bool invoices, AgentPassState& state) {
  using namespace agent_stats;
  if (!tell(state, 0, 1, agentText(invoices ? kStatsWaitInvoices : kStatsWaitNotes))) return false;
  QVariantList params;
  // Copied as the line holds them, but a credit note's quantity and
  // amount with their signs turned, so that it takes its goods off, and
  // the amount as the statistics count sales.
  QString sql = QStringLiteral(
                    "INSERT INTO stati04 (Descrizione, Articoli, Prezzo, Quantita, bnumer, bannoc, codute, codtipdoc, "
                    "tipmov, costof, cosmp, totrig) "
                    "SELECT m.descrizione, m.articoli, m.prezzo, CASE WHEN %1 THEN -m.quantita ELSE m.quantita END, "
                    "m.bnumer, m.bannoc, m.codute, m.codtipdoc, m.tipmov, m.costof, m.cosmp, "
                    "CASE WHEN %1 THEN -%4 ELSE %4 END FROM %2 h JOIN %3 m")
                    .arg(agentCreditTest(), invoices ? QStringLiteral("fatte") : QStringLiteral("bolte"),
                         invoices ? QStringLiteral("fatmo") : QStringLiteral("bolmo"), agentSale()) +
                agentLineJoin(invoices);
  sql += agentHeaderWhere(s, invoices, params);
  sql += QStringLiteral(" ORDER BY h.anno, h.numero, h.codtipdoc, m.bns");
  if (!data.exec(sql, params)) {
    state.outOfRange = pastAmountEdge(data.lastError());
    return false;
  }
  state.documents = data.scalar(QStringLiteral("SELECT changes()")).toInt();
  return true;
}

bool agentItemRows(db::Database& data, const AgentSelection& s, AgentPassState& state) {
  using namespace agent_stats;
  const int total = data.scalar(QStringLiteral("SELECT COUNT(*) FROM stati04")).toInt();
  if (total == 0) return true;
  const QString chosen = agentText(kAgentChosenLines).arg(total);
  if (!tell(state, 0, total, chosen)) return false;
  // Items compared on their trimmed codes exactly; a line without code
  // goes with the empty code. The description is the item's first line's
  // (SQLite takes the bare column from the row of the MIN).
  QSqlQuery& q = data.prepared(QStringLiteral(
      "SELECT COALESCE(trim(Articoli), '') AS codice, MIN(rowid), Descrizione, orva_sum(totrig), "
      "orva_sum(orva_times(Quantita, %1, 4)) FROM stati04 GROUP BY 1 ORDER BY 1")
                                   .arg(costColumn(s)));
  if (!runQuery(q, {})) {
    state.outOfRange = pastAmountEdge(q.lastError().text());
    return false;
  }
  QList<AgentRow> rows;
  while (q.next()) {
    AgentRow r;
    r.code = QString(q.value(0).toString());
    r.description = QString(q.value(2).toString().left(15).leftJustified(15, u' '));
    r.customer = r.description;
    r.agent = s.agent;
    r.sold = Decimal::fromVariant(q.value(3));
    r.cost = Decimal::fromVariant(q.value(4));
    rows << r;
  }
  if (q.lastError().isValid()) {
    state.outOfRange = pastAmountEdge(q.lastError().text());
    return false;
  }
  q.finish();
  int done = 0;
  for (const AgentRow& r : rows) {
    if (!writeAgentRow(data, r, state)) return false;
    if (++done % 256 == 0 && !tell(state, done, int(rows.size()), chosen)) return false;
  }
  return true;
}

AgentRun runAgentStats(db::Database& data, const AgentSelection& s, const RunStepReport& progress) {
  AgentRun run;
  run.plan = agentPlan(s);
  AgentPassState state;
  state.progress = &progress;
  db::Transaction tx(data);
  // Every run starts from empty work tables, whichever passes follow.
  bool ok = data.exec(QStringLiteral("DELETE FROM stati03")) && data.exec(QStringLiteral("DELETE FROM stati04"));
  const AgentPlan& plan = run.plan;
  if (ok && plan.invoices) {
    switch (plan.pass) {
      case AgentPass::Customers: ok = agentCustomerPass(data, s, true, state); break;
      case AgentPass::Items: ok = agentItemLines(data, s, true, state); break;
      case AgentPass::General: ok = agentGeneralPass(data, s, true, state); break;
    }
    run.noInvoices = ok && plan.pass != AgentPass::Items && state.documents == 0;
  }
  if (ok && plan.notes) {
    switch (plan.pass) {
      case AgentPass::Customers: ok = agentCustomerPass(data, s, false, state); break;
      case AgentPass::Items: ok = agentItemLines(data, s, false, state); break;
      case AgentPass::General: ok = agentGeneralPass(data, s, false, state); break;
    }
  }
  if (ok && plan.pass == AgentPass::Items && !plan.kind.isNull()) ok = agentItemRows(data, s, state);
  if (!ok) {
    run.outcome = state.stopped      ? AgentOutcome::Stopped
                  : state.outOfRange ? AgentOutcome::OutOfRange
                                     : AgentOutcome::Failed;
    return run;
  }
  run.outcome = tx.commit() ? AgentOutcome::Done : AgentOutcome::Failed;
  return run;
}

}  // namespace orva::stats
