#include "stats/AgentTurnover.h"

#include "documents/DocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace agent_turnover {

// The tables of one side, never typed by a user.
struct TurnoverTables {
  const char* headers;
  const char* lines;
  const char* partyColumn;      // the customer or supplier code of a header
  const char* lineCompany;      // the company of a line
  bool series;                  // the lines are keyed by series too
  const char* listRates;        // the agent's percentage per list
  const char* itemRates;        // the agent's percentage per item
};

const TurnoverTables& tablesOf(AgentSide side) {
  static const TurnoverTables sales{"fatte", "fatmo", "cliente", "codute", true, "provvigioni", "provviart"};
  static const TurnoverTables supplier{"testaof", "ordinif", "codfor", "codutente", false, "provvigionif",
                                       "provviartf"};
  return side == AgentSide::Sales ? sales : supplier;
}

// The conditions of the selection on the headers aliased `h`, with their
// values appended to `params`.
QString selectionFilter(const TurnoverSelection& s, QVariantList& params) {
  const TurnoverTables& t = tablesOf(s.side);
  QString where = QStringLiteral(" WHERE h.anno = ? AND h.codutente = ? AND h.agente = ?");
  params << s.year << s.company << s.agent;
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
  const TurnoverTables& t = tablesOf(side);
  QString on = QStringLiteral("l.%1 = h.codutente AND l.bannoc = h.anno AND l.bnumer = h.numero")
                   .arg(QLatin1String(t.lineCompany));
  if (t.series) on += QStringLiteral(" AND l.codtipdoc = h.codtipdoc");
  return on;
}

// +1 for an invoice, -1 for a credit note, as SQL over the header `h`.
QString signOf(AgentSide side, QVariantList& params) {
  if (side != AgentSide::Sales) return QStringLiteral("1");
  params << documents::doccode::kNcredCli;
  return QStringLiteral("(CASE WHEN h.tipodoc = ? THEN -1 ELSE 1 END)");
}

}  // namespace agent_turnover

using namespace agent_turnover;

bool isCreditNote(AgentSide side, const QString& type) {
  return side == AgentSide::Sales && type.trimmed().compare(documents::doccode::kNcredCli, Qt::CaseInsensitive) == 0;
}

TurnoverQuery turnoverQuery(const TurnoverSelection& s) {
  TurnoverQuery q;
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

TurnoverTotals turnoverTotals(db::Database& data, const TurnoverSelection& s) {
  const TurnoverTables& t = tablesOf(s.side);
  TurnoverTotals out;
  {
    QVariantList params;
    const QString sign = signOf(s.side, params);
    const QString sql = QStringLiteral(
                            "SELECT COUNT(*) AS n, orva_sum(%1 * IFNULL(h.totimp, 0)) AS imp, "
                            "orva_sum(%1 * IFNULL(h.totiva, 0)) AS iva, orva_sum(%1 * IFNULL(h.totale, 0)) AS tot "
                            "FROM %2 h")
                            .arg(sign, QLatin1String(t.headers)) +
                        selectionFilter(s, params);
    // The sign is bound three times, once for each sum.
    QVariantList bound;
    if (s.side == AgentSide::Sales) bound << params.first() << params.first();
    bound << params;
    auto rs = db::Recordset::query(data, sql, bound);
    if (!rs.lastError().isEmpty()) out.inRange = false;
    if (rs.eof()) return out;
    out.documents = int(rs.number(QStringLiteral("n")));
    out.taxable = rs.money(QStringLiteral("imp"));
    out.vat = rs.money(QStringLiteral("iva"));
    out.total = rs.money(QStringLiteral("tot"));
  }
  if (out.documents == 0) return out;
  QVariantList params;
  const QString sign = signOf(s.side, params);
  const QString sql = QStringLiteral("SELECT orva_sum(%1 * orva_times(l.costof, l.quantita, 2)) AS cost "
                                     "FROM %2 h JOIN %3 l ON %4")
                          .arg(sign, QLatin1String(t.headers), QLatin1String(t.lines), lineJoin(s.side)) +
                      selectionFilter(s, params) + QStringLiteral(" AND l.tipmov = 'AR'");
  auto rs = db::Recordset::query(data, sql, params);
  if (!rs.lastError().isEmpty()) out.inRange = false;
  if (!rs.eof()) out.cost = rs.money(QStringLiteral("cost"));
  return out;
}

QString turnoverAmountText(Currency amount) { return formatNumber(amount, QStringLiteral("#,###,##0.00")); }

QString turnoverMarginText(const TurnoverTotals& t) {
  if (t.taxable.isZero()) return {};
  const double margin = (t.taxable - t.cost).toDouble() / t.taxable.toDouble() * 100;
  return formatNumber(margin, QStringLiteral("##0.00"));
}

CommissionRule::CommissionRule(db::Database& data, AgentSide side, int company, int32_t agent)
    : data_(data), side_(side), company_(company), agent_(agent) {}

DocumentCommission CommissionRule::of(const ListedDocument& doc) {
  DocumentCommission out;
  if (doc.list.trimmed().isEmpty()) return out;
  const TurnoverTables& t = tablesOf(side_);
  std::optional<double> rate;
  {
    auto rs = db::Recordset::query(
        data_, QStringLiteral("SELECT provvi FROM %1 WHERE codage = ? AND codlis = ?").arg(QLatin1String(t.listRates)),
        {agent_, doc.list});
    if (rs.eof()) return out;
    rate = rs.real(QStringLiteral("provvi"));
  }
  out.rate = rate;
  CheckedMoney money;
  Currency commission;
  Currency residual = doc.taxable;
  QString sql = QStringLiteral("SELECT l.totrig AS totrig, p.pro1 AS pro1 FROM %1 l JOIN %2 p "
                               "ON p.codage = ? AND p.codlis = ? AND p.codart = l.articoli "
                               "WHERE l.%3 = ? AND l.bannoc = ? AND l.bnumer = ?")
                    .arg(QLatin1String(t.lines), QLatin1String(t.itemRates), QLatin1String(t.lineCompany));
  QVariantList params{agent_, doc.list, company_, doc.year, doc.number};
  if (t.series) {
    sql += QStringLiteral(" AND l.codtipdoc = ?");
    params << doc.series;
  }
  for (auto rs = db::Recordset::query(data_, sql, params); !rs.eof(); rs.moveNext()) {
    const Currency line = rs.money(QStringLiteral("totrig"));
    money.add(commission, money.percent(line, Currency::fromDouble(rs.real(QStringLiteral("pro1")))));
    residual = money.difference(residual, line);
  }
  money.add(commission, money.percent(residual, Currency::fromDouble(*rate)));
  if (!money.inRange()) inRange_ = false;
  out.amount = commission.round2();
  if (isCreditNote(side_, doc.type)) out.amount = -out.amount;
  return out;
}

}  // namespace orva::stats
