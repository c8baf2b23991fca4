/*
 * Composes the SQL behind the stock check grid and sums its totals. The constructor turns the
 * selection into fixed conditions and a starting order, search() sets one condition per box and
 * changes the order, and build() joins them into one statement. loaded() leaves the searches out,
 * current() includes them.
 */
#include "stock/StockCheckGrid.h"

#include <QStringList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/QueryGrid.h"

namespace orva::stock {

namespace stock_check_grid {

const char* const kGridSelect =
    "SELECT codart AS Codice, desart AS Descrizione, umart AS UM, imbart AS Imballo, desfor AS Fornitore, "
    "qgia AS Q_gia, codafo AS CodArtFo, desgru AS Gruppo FROM articoli";

}  // namespace stock_check_grid

StockCheckGridQuery::StockCheckGridQuery(const StockCheckSelection& s) {
  // An item without a code is never listed.
  base_ << Condition{QStringLiteral("codart <> ''"), {}};
  // The number only switches the filter on; the match itself is on the trimmed name.
  if (s.supplier != 0) base_ << Condition{QStringLiteral("desfor = ?"), {s.supplierName.trimmed()}};
  if (s.stock == u"5") base_ << Condition{QStringLiteral("COALESCE(qgia, 0) <> 0"), {}};
  if (s.stock == u"6") base_ << Condition{QStringLiteral("COALESCE(qgia, 0) = 0"), {}};
  if (s.order == u"1") loadOrder_ = QStringLiteral("codart");
  if (s.order == u"2") loadOrder_ = QStringLiteral("desart");
  if (s.order == u"3") loadOrder_ = QStringLiteral("desfor");
  order_ = loadOrder_;
}

documents::ListQuery StockCheckGridQuery::build(bool withSearches, const QString& order) const {
  documents::ListQuery q;
  q.sql = QString::fromLatin1(stock_check_grid::kGridSelect);
  QList<Condition> all = base_;
  if (withSearches)
    for (const std::optional<Condition>& c : searches_)
      if (c) all << *c;
  QStringList where;
  for (const Condition& c : all) {
    where << c.sql;
    // Parameters are gathered in the same order as the conditions, since each ? is bound by
    // position.
    q.params << c.params;
  }
  // base_ always holds the codart condition, so WHERE never stands without one.
  q.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
  if (!order.isEmpty()) q.sql += QStringLiteral(" ORDER BY ") + order;
  return q;
}

documents::ListQuery StockCheckGridQuery::loaded() const { return build(false, loadOrder_); }
documents::ListQuery StockCheckGridQuery::current() const { return build(true, order_); }

void StockCheckGridQuery::search(Search box, const QString& text) {
  // Indexed by the Search enum, so the order must stay Description, Code, Supplier.
  static const char* const fields[] = {"desart", "codart", "desfor"};
  const QString field = QString::fromLatin1(fields[int(box)]);
  searches_[int(box)] = Condition{field + QStringLiteral(" >= ?"), {searchFromText(text)}};
  order_ = field;
}

StockCheckTotals stockCheckTotals(db::Database& data, const documents::ListQuery& query) {
  StockCheckTotals t;
  for (auto rs = db::Recordset::query(data, query.sql, query.params); !rs.eof(); rs.moveNext()) {
    ++t.rows;
    // Q_gia is the alias kGridSelect gives to qgia; renaming it there breaks this sum.
    t.onHand += rs.money(QStringLiteral("Q_gia"));
  }
  return t;
}

}  // namespace orva::stock
