/*
 * Holds the state of the item list's query as three pieces, filter, bound values and order, and
 * joins them to the fixed selection when sql() is asked for. The searches go through set(), which
 * replaces all three together; priceListKind replaces the filter and its values but leaves the
 * order. The caller has to take sql() and params() from the same state, since the values are
 * matched to the placeholders by position.
 */
#include "items/list/ItemListQuery.h"

#include "platform/forms/QueryGrid.h"
#include "platform/db/WordIndex.h"

namespace orva::items {

const QString ItemListQuery::kSelection = QStringLiteral(
    "SELECT codart AS Codice, desart AS Descrizione, umart AS UM, imbart AS Imballo, ivart AS Iva, "
    "codafo AS ArtFor, desfor AS Fornitore, cofart AS Costo, desgru FROM articoli");

namespace item_list_query_detail {

QString orderBy(const QString& column) { return QStringLiteral(" ORDER BY ") + column; }

}  // namespace item_list_query_detail

// Filter and values change in one step, so the number of `?` marks and the number of values cannot
// drift apart between two searches.
void ItemListQuery::set(const QString& filter, const QVariantList& params, const QString& order) {
  filter_ = filter;
  params_ = params;
  order_ = order;
}

void ItemListQuery::loading(const QString& priceListFlag, const QString& fromCode) {
  using item_list_query_detail::orderBy;
  // A blank flag lists everything and ignores `fromCode`. With flag "1" and code "B2" the values
  // are {"1", "B2"}, in the order of their placeholders.
  if (priceListFlag.trimmed().isEmpty()) set({}, {}, orderBy(QStringLiteral("codart")));
  else set(QStringLiteral(" WHERE tipart = ? AND codart >= ?"), {priceListFlag, fromCode}, orderBy(QStringLiteral("codart")));
}

void ItemListQuery::codeFrom(const QString& text) {
  set(QStringLiteral(" WHERE codart >= ?"), {text}, item_list_query_detail::orderBy(QStringLiteral("codart")));
}

void ItemListQuery::supplierCodeFrom(const QString& text) {
  set(QStringLiteral(" WHERE codafo >= ?"), {text}, item_list_query_detail::orderBy(QStringLiteral("codafo")));
}

void ItemListQuery::supplierFrom(const QString& text) {
  set(QStringLiteral(" WHERE desfor >= ?"), {text}, item_list_query_detail::orderBy(QStringLiteral("desfor")));
}

void ItemListQuery::descriptionFrom(const QString& text) {
  set(QStringLiteral(" WHERE desart >= ?"), {text}, item_list_query_detail::orderBy(QStringLiteral("desart")));
}

void ItemListQuery::contains(const QString& column, const QString& text) {
  // The column names come from this file only.
  if (text.isEmpty()) set({}, {}, item_list_query_detail::orderBy(column));
  else {
    // The condition brings its own values, so its text and its params have to be used together.
    const db::WordCondition holds = db::containsWord(QStringLiteral("articoli"), column, text);
    set(QStringLiteral(" WHERE ") + holds.sql, holds.params, item_list_query_detail::orderBy(column));
  }
}

void ItemListQuery::descriptionContaining(const QString& text) { contains(QStringLiteral("desart"), text); }

void ItemListQuery::supplierContaining(const QString& text) { contains(QStringLiteral("desfor"), text); }

void ItemListQuery::supplierCodeContaining(const QString& text) { contains(QStringLiteral("codafo"), text); }

void ItemListQuery::allByDescription() { set({}, {}, item_list_query_detail::orderBy(QStringLiteral("desart"))); }

// A search in force is dropped, but its order survives: after supplierFrom("M") the items of the
// kind are listed from the first supplier on, still by `desfor`.
void ItemListQuery::priceListKind(const QString& flag) {
  filter_ = QStringLiteral(" WHERE tipart = ?");
  params_ = {flag};
}

void ItemListQuery::onlyItem(const QString& code) {
  set(QStringLiteral(" WHERE codart = ?"), {code}, item_list_query_detail::orderBy(QStringLiteral("codart")));
}

QString ItemListQuery::sql() const { return kSelection + filter_ + order_; }

// Narrows the filter in force instead of replacing it. After codeFrom("B") the text ends in "WHERE
// codart >= ? AND codart = ? LIMIT 1", so "A10" gives no row even when the item exists.
QString ItemListQuery::sqlOfRow() const {
  const QString row = filter_.isEmpty() ? QStringLiteral(" WHERE codart = ?") : QStringLiteral(" AND codart = ?");
  return kSelection + filter_ + row + QStringLiteral(" LIMIT 1");
}

// The code goes last because its placeholder follows those of the filter.
QVariantList ItemListQuery::paramsOfRow(const QString& code) const { return params_ + QVariantList{code}; }

}  // namespace orva::items
