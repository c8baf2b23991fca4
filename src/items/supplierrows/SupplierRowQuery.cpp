/*
 * Builds the SQL and bound values behind the supplier-list grid. A search swaps filter, values and
 * order together, and sql() joins filter and order to the fixed selection. rowSql() narrows the
 * same filter to one item, so each query must be run with its own parameter list.
 */
#include "items/supplierrows/SupplierRowQuery.h"

namespace orva::items {

// The first fourteen columns must keep this order, because ord12 reads its cells by position;
// codlis is read by name.
const QString SupplierRowQuery::kSelection = QStringLiteral(
    "SELECT codart AS Codice, desart AS Descrizione, cobart AS CostoB, sc1art AS Sco1, sc2art AS Sco2, "
    "sc3art AS Sco3, scomag AS SM, Conan AS Conai, cofart AS CostoF, umart AS UM, ivart AS Iva, datval AS Datav, "
    "codafo AS ArtFor, desfor AS Fornitore, desgru, codlis, imbart, tipges FROM listi02");

void SupplierRowQuery::loading() {
  if (list_.trimmed().isEmpty()) {
    filter_.clear();
    params_.clear();
  } else {
    filter_ = QStringLiteral(" WHERE codlis = ?");
    params_ = {list_};
  }
  order_ = QStringLiteral(" ORDER BY codart");
}

void SupplierRowQuery::from(const QString& column, const QString& text) {
  // The column names come from this file only. A null text would bind as
  // Null and find nothing.
  filter_ = QStringLiteral(" WHERE %1 >= ? AND codlis = ?").arg(column);
  // Bound in the order of the question marks above: text first, then list.
  params_ = {text.isNull() ? QStringLiteral("") : text, list_};
  order_ = QStringLiteral(" ORDER BY ") + column;
}

void SupplierRowQuery::descriptionFrom(const QString& text) { from(QStringLiteral("desart"), text); }

void SupplierRowQuery::codeFrom(const QString& text) { from(QStringLiteral("codart"), text); }

void SupplierRowQuery::supplierCodeFrom(const QString& text) { from(QStringLiteral("codafo"), text); }

void SupplierRowQuery::supplierFrom(const QString& text) { from(QStringLiteral("desfor"), text); }

QString SupplierRowQuery::rowSql() const {
  // The filter is empty only after loading() with a blank list; otherwise its values are bound
  // before code and list.
  const QString row = filter_.isEmpty() ? QStringLiteral(" WHERE codart = ? AND codlis = ?")
                                        : QStringLiteral(" AND codart = ? AND codlis = ?");
  return kSelection + filter_ + row + QStringLiteral(" LIMIT 1");
}

QVariantList SupplierRowQuery::rowParams(const QString& code, const QString& list) const {
  return params_ + QVariantList{code, list};
}

}  // namespace orva::items
