/*
 * Assembles the SELECT behind the supplier-line item search. Each search method replaces the
 * filter, its bound values and the sort order together, so the latest search wins and conditions
 * never add up; sql() then joins the pieces.
 */
#include "items/linesearch/LineItemQuery.h"

#include "platform/forms/QueryGrid.h"
#include "platform/db/WordIndex.h"

namespace orva::items {

// The text ends without a blank, so each clause appended to it starts with its own.
const QString LineItemQuery::kSelection = QStringLiteral(
    "SELECT codare AS Codice, desart AS Descrizione, eanare AS Ean, desfor AS Fornitore, codafo AS Cod_Art_For, "
    "eacq AS Q_acq, even AS Q_ven, egia AS Q_gia FROM codean");

namespace line_item_query_detail {

QString withoutTrailingBlanks(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1) == u' ') --end;
  return text.left(end);
}

}  // namespace line_item_query_detail

// The column names come from this file only.
void LineItemQuery::from(const QString& column, const QString& text) {
  // A placeholder cannot stand for a column name, so the column is spliced in and only the typed
  // text is bound. The condition is a starting point, not a match: rows run from the text to the
  // end of that column's order.
  filter_ = QStringLiteral(" WHERE %1 >= ?").arg(column);
  params_ = {searchFromText(text)};
  order_ = QStringLiteral(" ORDER BY %1").arg(column);
}

void LineItemQuery::codeFrom(const QString& text) { from(QStringLiteral("codare"), text); }

void LineItemQuery::descriptionFrom(const QString& text) { from(QStringLiteral("desart"), text); }

void LineItemQuery::supplierFrom(const QString& text) { from(QStringLiteral("desfor"), text); }

void LineItemQuery::supplierCodeFrom(const QString& text) { from(QStringLiteral("codafo"), text); }

void LineItemQuery::descriptionContaining(const QString& text) {
  // A description handed over as the first search text comes blank-padded:
  // its padding is not part of what the user looks for.
  const QString word = line_item_query_detail::withoutTrailingBlanks(text);
  order_ = QStringLiteral(" ORDER BY desart");
  // Blank text lists the whole table by description; old bound values must go along with the
  // filter, or they would have no placeholder.
  if (word.isEmpty()) {
    filter_.clear();
    params_.clear();
    return;
  }
  db::WordCondition holds = db::containsWord(QStringLiteral("codean"), QStringLiteral("desart"), word);
  filter_ = QStringLiteral(" WHERE ") + holds.sql;
  params_ = std::move(holds.params);
}

QString LineItemQuery::sql() const {
  // Before any search is chosen the rows are sorted by item code.
  const QString order = order_.isEmpty() ? QStringLiteral(" ORDER BY codare") : order_;
  return kSelection + filter_ + order;
}

}  // namespace orva::items
