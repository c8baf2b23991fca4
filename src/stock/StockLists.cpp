/*
 * Builds the SQL of the two stock lists and sums their totals. The constructor turns the selection
 * into base conditions; a search adds its own condition, in some cases after clearing the base,
 * and sets the order. loaded() gives the base alone and current() the base with the searches, both
 * through build(). The totals wrap such a query in an outer SELECT, so they follow its conditions.
 */
#include "stock/StockLists.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/WordIndex.h"
#include "platform/forms/QueryGrid.h"

namespace orva::stock {

namespace stock_lists {

// stockTotals and the printout read these columns by alias. The value total is worked out from
// Q_gia and cofart, not from Valore, so both selects must keep cofart.
const char* const kStockSelect =
    "SELECT codart AS Codice, desart AS Descrizione, umart AS UM, imbart AS Imb, desfor AS Fornitore, "
    "qinv AS Q_Inv, qacq AS Q_acq, qres AS Q_res, qven AS Q_ven, qgia AS Q_gia, ivart AS Iva, "
    "valgia AS Valore, cofart FROM articoli";
const char* const kBelowMinimumSelect =
    "SELECT codart AS Codice, desart AS Descrizione, umart AS UM, desfor AS Fornitore, qinv AS Q_Inv, "
    "qacq AS Q_acq, qres AS Q_res, qven AS Q_ven, qgia AS Q_gia, scomin AS ScortaM, ivart AS Iva, "
    "valgia AS Valore, cofart FROM articoli";

}  // namespace stock_lists

using namespace stock_lists;

StockListQuery::StockListQuery(StockList list, const StockSelection& s) : list_(list) {
  // A stock equal to the minimum counts as below it: minimum 5 with stock 5 is listed, while
  // minimum 0 is not, even with stock -1.
  if (list == StockList::BelowMinimum)
    base_ << Condition{QStringLiteral("scomin >= qgia AND scomin <> 0"), {}};
  const QString position = s.position.trimmed();
  if (!position.isEmpty()) base_ << Condition{QStringLiteral("tipart = ?"), {position}};
  base_ << Condition{QStringLiteral("codart >= ?"), {s.firstItem.trimmed()}};
  if (!s.lastItem.isEmpty() && !s.lastItem.startsWith(u' '))
    base_ << Condition{QStringLiteral("codart <= ?"), {s.lastItem.trimmed()}};
  // The code only tells that a supplier was chosen; the match is on its name in desfor.
  if (s.supplier != 0) base_ << Condition{QStringLiteral("desfor = ?"), {s.supplierName.trimmed()}};
  if (list == StockList::Stock) {
    if (s.stock == u"5") base_ << Condition{QStringLiteral("qgia <> 0"), {}};
    if (s.stock == u"6") base_ << Condition{QStringLiteral("qgia = 0"), {}};
  }
  order_ = QStringLiteral("codart");
}

documents::ListQuery StockListQuery::build(const QList<Condition>& conditions, const QString& order) const {
  documents::ListQuery q;
  q.sql = QString::fromLatin1(list_ == StockList::Stock ? kStockSelect : kBelowMinimumSelect);
  QStringList where;
  for (const Condition& c : conditions) {
    where << c.sql;
    // Parameters are appended in the order of their conditions, because each question mark is
    // filled by position.
    q.params << c.params;
  }
  if (!where.isEmpty()) q.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
  q.sql += QStringLiteral(" ORDER BY ") + order;
  return q;
}

documents::ListQuery StockListQuery::loaded() const { return build(base_, QStringLiteral("codart")); }

documents::ListQuery StockListQuery::current() const {
  QList<Condition> all = base_;
  for (const auto* c : {&description_, &code_, &supplier_})
    if (*c) all << **c;
  return build(all, order_);
}

void StockListQuery::searchDescriptionFrom(const QString& text) {
  description_ = Condition{QStringLiteral("desart >= ?"), {searchFromText(text)}};
  order_ = QStringLiteral("desart");
  // On the stock list this search leaves the selection behind and covers the whole table; on the
  // other list it narrows the conditions already set.
  if (list_ == StockList::Stock) {
    base_.clear();
    code_.reset();
    supplier_.reset();
  }
}

void StockListQuery::searchDescriptionContaining(const QString& text) {
  base_.clear();
  code_.reset();
  supplier_.reset();
  description_.reset();
  // An empty text leaves no condition at all, so every item comes, ordered by description.
  if (!text.isEmpty()) {
    const db::WordCondition w = db::containsWord(QStringLiteral("articoli"), QStringLiteral("desart"), text);
    description_ = Condition{w.sql, w.params};
  }
  order_ = QStringLiteral("desart");
}

void StockListQuery::searchCodeFrom(const QString& text) {
  code_ = Condition{QStringLiteral("codart IS NOT NULL AND codart >= ?"), {searchFromText(text)}};
  order_ = QStringLiteral("codart");
  if (list_ == StockList::Stock) {
    base_.clear();
    description_.reset();
    supplier_.reset();
  }
}

void StockListQuery::searchSupplierFrom(const QString& text) {
  // Nothing is cleared here on either list: after a description search from B, a supplier search
  // from M keeps both conditions and orders by desfor.
  supplier_ = Condition{QStringLiteral("desfor >= ?"), {searchFromText(text)}};
  order_ = QStringLiteral("desfor");
}

StockTotals stockTotals(db::Database& data, const documents::ListQuery& query) {
  // Summed by the database, exactly, as the rows come: one statement
  // instead of a walk over every row of the list, in no order (a sum needs
  // none, and reading a table in its own order is the fastest).
  QString rows = query.sql;
  // build() puts no parameters in the order, so query.params still fit the statement after the
  // cut.
  if (const qsizetype order = rows.lastIndexOf(QStringLiteral(" ORDER BY ")); order >= 0) rows.truncate(order);
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT COUNT(*) AS n, orva_sum(Q_Inv) AS inv, orva_sum(Q_acq) AS acq, orva_sum(Q_res) AS res, "
                     "orva_sum(Q_ven) AS ven, orva_sum(Q_gia) AS gia, orva_sum(orva_times(Q_gia, cofart, 2)) AS val "
                     "FROM (") +
          rows + u')',
      query.params);
  StockTotals t;
  if (rs.eof()) return t;
  t.rows = int(rs.number(QStringLiteral("n")));
  t.counted = rs.money(QStringLiteral("inv"));
  t.received = rs.money(QStringLiteral("acq"));
  t.returned = rs.money(QStringLiteral("res"));
  t.sold = rs.money(QStringLiteral("ven"));
  t.onHand = rs.money(QStringLiteral("gia"));
  t.value = rs.money(QStringLiteral("val"));
  return t;
}

bool passesStockChoice(const QString& choice, Currency onHand) {
  // Choice "5" takes any stock but zero, so -2 passes; "6" takes zero alone; "4", a blank or
  // another value passes every row.
  if (choice == u"5") return onHand != Currency();
  if (choice == u"6") return onHand == Currency();
  return true;
}

}  // namespace orva::stock
