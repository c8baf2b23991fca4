#include "stats/AgentTurnover.h"

#include "documents/DocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "stats/DocumentLineRules.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace agent_turnover {

// The tables of one side, never typed by a user.
struct AgentTurnoverTables {
  const char* headers;
  const char* lines;
  const char* partyColumn;      // the customer or supplier code of a header
  const char* lineCompany;      // the company of a line
  bool series;                  // the lines are keyed by series too
  const char* listRates;        // the agent's percentage per list
  const char* itemRates;        // the agent's percentage per item
};

const AgentTurnoverTables& tablesOf(AgentSide side) {
  static const AgentTurnoverTables sales{"fatte", "fatmo", "cliente", "codute", true, "provvigioni", "provviart"};
  static const AgentTurnoverTables supplier{"testaof", "ordinif", "codfor", "codutente", false, "provvigionif",
                                       "provviartf"};
  return side == AgentSide::Sales ? sales : supplier;
}

// The conditions of the selection on the headers aliased `h`, with their
// values appended to `params`.
QString selectionFilter(const AgentTurnoverSelection& s, QVariantList& params) {
  const AgentTurnoverTables& t = tablesOf(s.side);
  QString where = QStringLiteral(" WHERE h.anno = ? AND h.codutente = ? AND ");
  params << s.year << s.company;
  // An invoice or credit note that carries no agent counts for its customer's.
  if (s.side == AgentSide::Sales) {
    where += countsForAgent(QStringLiteral("h"));
    params << s.agent << s.agent;
    where += countedInvoice(QStringLiteral("h"), params);
  } else {
    where += QStringLiteral("h.agente = ?");
    params << s.agent;
  }
  if (s.from != 0) {
    where += QStringLiteral(" AND h.dataor >= ?");
    params << dateOfDayNumber(s.from);
  }
  if (s.to != 0) {
    where += QStringLiteral(" AND h.dataor <= ?");
    params << dateOfDayNumber(s.to);
  }
  if (s.firstNumber != 0) {
    where += QStringLiteral(" AND h.numero >= ?");
    params << s.firstNumber;
  }
  if (s.lastNumber != 0) {
    where += QStringLiteral(" AND h.numero <= ?");
    params << s.lastNumber;
  }
  if (s.party != 0) {
    where += QStringLiteral(" AND h.%1 = ?").arg(QLatin1String(t.partyColumn));
    params << s.party;
  }
  return where;
}

// The line join of a header `h` to its lines `l` by the document's full key.
QString lineJoin(AgentSide side) {
  const AgentTurnoverTables& t = tablesOf(side);
  QString on = QStringLiteral("l.%1 = h.codutente AND l.bannoc = h.anno AND l.bnumer = h.numero")
                   .arg(QLatin1String(t.lineCompany));
  if (t.series) on += QStringLiteral(" AND l.codtipdoc = h.codtipdoc");
  return on;
}

// +1 for an invoice, -1 for a credit note, as SQL over the header `h`.
QString signOf(AgentSide side) {
  return side == AgentSide::Sales ? creditNoteSign(QStringLiteral("h")) : QStringLiteral("1");
}

// A document among the selection's: year, number and series (blank where
// the kind has none), the series without letter case or trailing blanks.
QString documentKey(int year, int32_t number, const QString& series) {
  return QStringLiteral("%1|%2|%3").arg(year).arg(number).arg(series.trimmed().toUpper());
}

}  // namespace agent_turnover

using namespace agent_turnover;

bool isCreditNote(AgentSide side, const QString& type) {
  return side == AgentSide::Sales && type.trimmed().compare(documents::doccode::kNcredCli, Qt::CaseInsensitive) == 0;
}

AgentTurnoverQuery agentTurnoverQuery(const AgentTurnoverSelection& s) {
  AgentTurnoverQuery q;
  const QString columns =
      s.side == AgentSide::Sales
          ? QStringLiteral("h.dataor AS Data, h.numero AS Numero, h.dsccliente AS Cliente, h.dscsede AS Sede, "
                           "h.totimp AS Imponibile, h.totiva AS Iva, h.totale AS Totale, h.tipodoc AS Tipo, "
                           "h.anno AS anno, h.codlis AS codlis, h.codtipdoc AS codtipdoc FROM fatte h")
          : QStringLiteral("h.dataor AS Data, h.numero AS Numero, h.dscfornitore AS Fornitore, h.dataco AS DataCon, "
                           "h.totimp AS Imponibile, h.totiva AS Iva, h.totale AS Totale, h.tipodoc AS Tipo, "
                           "h.anno AS anno, h.codlis AS codlis FROM testaof h");
  q.sql = QStringLiteral("SELECT ") + columns + selectionFilter(s, q.params) +
          (s.side == AgentSide::Sales ? QStringLiteral(" ORDER BY h.numero, h.codtipdoc")
                                      : QStringLiteral(" ORDER BY h.numero"));
  return q;
}

AgentTurnoverTotals agentTurnoverTotals(db::Database& data, const AgentTurnoverSelection& s) {
  const AgentTurnoverTables& t = tablesOf(s.side);
  AgentTurnoverTotals out;
  {
    QVariantList params;
    const QString sql = QStringLiteral(
                            "SELECT COUNT(*) AS n, orva_sum(%1 * IFNULL(h.totimp, 0)) AS imp, "
                            "orva_sum(%1 * IFNULL(h.totiva, 0)) AS iva, orva_sum(%1 * IFNULL(h.totale, 0)) AS tot "
                            "FROM %2 h")
                            .arg(signOf(s.side), QLatin1String(t.headers)) +
                        selectionFilter(s, params);
    auto rs = db::Recordset::query(data, sql, params);
    if (!rs.lastError().isEmpty()) out.inRange = false;
    if (rs.eof()) return out;
    out.documents = int(rs.number(QStringLiteral("n")));
    out.taxable = rs.money(QStringLiteral("imp"));
    out.vat = rs.money(QStringLiteral("iva"));
    out.total = rs.money(QStringLiteral("tot"));
  }
  if (out.documents == 0) return out;
  QVariantList params;
  const QString sql = QStringLiteral("SELECT orva_sum(%1 * orva_times(l.costof, l.quantita, 2)) AS cost "
                                     "FROM %2 h JOIN %3 l ON %4")
                          .arg(signOf(s.side), QLatin1String(t.headers), QLatin1String(t.lines), lineJoin(s.side)) +
                      selectionFilter(s, params) + QStringLiteral(" AND l.tipmov = 'AR'");
  auto rs = db::Recordset::query(data, sql, params);
  if (!rs.lastError().isEmpty()) out.inRange = false;
  if (!rs.eof()) out.cost = rs.money(QStringLiteral("cost"));
  return out;
}

QString agentTurnoverAmountText(Currency amount) { return formatNumber(amount, QStringLiteral("#,###,##0.00")); }

QString agentTurnoverMarginText(const AgentTurnoverTotals& t) {
  if (t.taxable.isZero()) return {};
  // Exact to six places; the format rounds it to the two it shows.
  const Decimal margin =
      Decimal::quotient((Decimal(t.taxable) - Decimal(t.cost)) * Decimal(100), Decimal(t.taxable), 6);
  return formatNumber(margin, QStringLiteral("##0.00"));
}

CommissionRule::CommissionRule(db::Database& data, const AgentTurnoverSelection& s) : data_(data), selection_(s) {
  const AgentTurnoverTables& t = tablesOf(s.side);
  // Headers first, then their lines, then each line's rate: the order that
  // reads only the selection's documents. The rates are the agent's, also
  // on a document that counts for the agent without carrying it.
  QVariantList params{s.agent};
  const QString sql = QStringLiteral("SELECT h.anno AS anno, h.numero AS numero, %1 AS serie, l.totrig AS totrig, "
                                     "p.pro1 AS pro1 FROM %2 h CROSS JOIN %3 l ON %4 CROSS JOIN %5 p "
                                     "ON p.codage = ? AND p.codlis = h.codlis AND p.codart = l.articoli")
                          .arg(t.series ? QStringLiteral("h.codtipdoc") : QStringLiteral("''"),
                               QLatin1String(t.headers), QLatin1String(t.lines), lineJoin(s.side),
                               QLatin1String(t.itemRates)) +
                      selectionFilter(s, params) + QStringLiteral(" ORDER BY h.numero, l.bns");
  for (auto rs = db::Recordset::query(data_, sql, params); !rs.eof(); rs.moveNext())
    ratedLines_[documentKey(int(rs.number(QStringLiteral("anno"))), int32_t(rs.number(QStringLiteral("numero"))),
                            rs.text(QStringLiteral("serie")))]
        .append({rs.money(QStringLiteral("totrig")), rs.real(QStringLiteral("pro1"))});
}

std::optional<double> CommissionRule::listRate(const QString& list) {
  // The lists' codes compare without letter case and trailing blanks, as
  // the table's own look-up does.
  QString key = list;
  while (key.endsWith(u' ')) key.chop(1);
  key = key.toUpper();
  if (const auto found = listRates_.constFind(key); found != listRates_.constEnd()) return *found;
  std::optional<double> rate;
  auto rs = db::Recordset::query(data_,
                                 QStringLiteral("SELECT provvi FROM %1 WHERE codage = ? AND codlis = ?")
                                     .arg(QLatin1String(tablesOf(selection_.side).listRates)),
                                 {selection_.agent, list});
  if (!rs.eof()) rate = rs.real(QStringLiteral("provvi"));
  listRates_.insert(key, rate);
  return rate;
}

DocumentCommission CommissionRule::of(const ListedDocument& doc) {
  DocumentCommission out;
  if (doc.list.trimmed().isEmpty()) return out;
  const std::optional<double> rate = listRate(doc.list);
  if (!rate) return out;
  out.rate = rate;
  CheckedMoney money;
  Currency commission;
  Currency residual = doc.taxable;
  const QString series = selection_.side == AgentSide::Sales ? doc.series : QString();
  for (const RatedLine& line : ratedLines_.value(documentKey(doc.year, doc.number, series))) {
    money.add(commission, money.percent(line.total, Currency::fromDouble(line.rate)));
    residual = money.difference(residual, line.total);
  }
  money.add(commission, money.percent(residual, Currency::fromDouble(*rate)));
  if (!money.inRange()) inRange_ = false;
  out.amount = commission.round2();
  if (isCreditNote(selection_.side, doc.type)) out.amount = -out.amount;
  return out;
}

}  // namespace orva::stats
