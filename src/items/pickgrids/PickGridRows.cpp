/*
 * Builds the conditions, bound values and orders by which the pick grids list and search their
 * rows. The builders only assemble text and values; the rows are read when showPickRows hands the
 * result to a model. Each question mark takes the value at its own position in the list, so a
 * condition and its values must grow together, in the same order.
 */
#include "items/pickgrids/PickGridRows.h"

#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/QueryGrid.h"
#include "platform/db/WordIndex.h"

namespace orva::items {

// Condition and order are both in place before select(), so a single read applies the two
// together.
void showPickRows(InPlaceTableModel& model, const PickGridRows& rows) {
  model.setCondition(rows.condition, rows.params);
  model.setOrder(rows.order);
  model.select();
}

namespace pick_grid_rows_detail {

const QString kStocked = QStringLiteral("M");

// Joins the stocked-rows test to a condition.
PickGridRows stocked(PickGridRows rows, bool stockedOnly) {
  if (!stockedOnly) return rows;
  // With no condition yet the test stands alone, because a leading AND would be invalid SQL;
  // "desart >= ?" becomes "desart >= ? AND tipges = ?" with the values text, "M". The parts are
  // joined without parentheses, so a condition with an OR at its top level must bring its own.
  rows.condition = rows.condition.isEmpty() ? QStringLiteral("tipges = ?") : rows.condition + QStringLiteral(" AND tipges = ?");
  rows.params << kStocked;
  return rows;
}

// Rows with the same description fall back to item, then model, then size, which keeps the
// variants of one item together.
const QStringList kCodeOrder{QStringLiteral("desart"), QStringLiteral("codare"), QStringLiteral("colare"),
                             QStringLiteral("tagliare")};

// The supplier's codes of the items its own list (`listi02`) holds.
const QString kSuppliersCodes =
    QStringLiteral("desfor = ? AND codare IN (SELECT codart FROM listi02 WHERE codlis = ?)");

}  // namespace pick_grid_rows_detail

namespace listRows {

PickGridRows all(bool stockedOnly) {
  return pick_grid_rows_detail::stocked({{}, {}, {QStringLiteral("desart")}}, stockedOnly);
}

PickGridRows descriptionFrom(const QString& text, bool stockedOnly) {
  return pick_grid_rows_detail::stocked({QStringLiteral("desart >= ?"), {text}, {QStringLiteral("desart")}}, stockedOnly);
}

PickGridRows codeFrom(const QString& text, bool stockedOnly) {
  return pick_grid_rows_detail::stocked({QStringLiteral("codart >= ?"), {text}, {QStringLiteral("codart")}}, stockedOnly);
}

PickGridRows containing(const QString& text) {
  if (text.isEmpty()) return all(false);
  db::WordCondition holds = db::containsWord(QStringLiteral("listi01"), QStringLiteral("desart"), text);
  return {std::move(holds.sql), std::move(holds.params), {QStringLiteral("desart")}};
}

}  // namespace listRows

namespace saleCodes {

PickGridRows all() { return {{}, {}, pick_grid_rows_detail::kCodeOrder}; }

PickGridRows descriptionFrom(const QString& text, const QString& list) {
  return {QStringLiteral("desart >= ? AND codlis = ?"), {text, list}, pick_grid_rows_detail::kCodeOrder};
}

PickGridRows itemFrom(const QString& text) {
  return {QStringLiteral("codare >= ?"), {text}, {QStringLiteral("codare")}};
}

}  // namespace saleCodes

namespace returnCodes {

PickGridRows all(const QString& list, const QString& supplier) {
  // The values follow the marks of kSuppliersCodes, supplier before list, the reverse of this
  // function's parameters.
  return {pick_grid_rows_detail::kSuppliersCodes, {supplier, list}, pick_grid_rows_detail::kCodeOrder};
}

PickGridRows descriptionFrom(const QString& text, const QString& list, const QString& supplier) {
  // The text's mark is put before the shared condition, so its value must also come first.
  return {QStringLiteral("desart >= ? AND ") + pick_grid_rows_detail::kSuppliersCodes, {text, supplier, list},
          pick_grid_rows_detail::kCodeOrder};
}

PickGridRows supplierCodeFrom(const QString& text, const QString& list, const QString& supplier) {
  return {QStringLiteral("codafo >= ? AND ") + pick_grid_rows_detail::kSuppliersCodes, {text, supplier, list}, {QStringLiteral("codafo")}};
}

}  // namespace returnCodes

}  // namespace orva::items
