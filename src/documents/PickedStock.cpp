#include "documents/PickedStock.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

namespace picked_stock {

// Moves the counter `field` of the row being edited by `change`; an empty
// counter, or a change that is not known, leaves the counter empty.
void moveCounter(db::Recordset& row, const QString& field, Currency change, bool changeKnown = true) {
  row.setField(field, row.isNull(field) || !changeKnown ? QVariant() : (row.money(field) + change).toVariant());
}

// The stock value a row loses with `quantity` pieces at its average cost.
void lowerValue(db::Recordset& row, Currency quantity) {
  const QString cost = QStringLiteral("cosmp");
  moveCounter(row, QStringLiteral("valgia"), -(quantity * row.money(cost)), !row.isNull(cost));
}

// The barcode's `counter` grows by the quantity and its stock falls; false
// when the store refused.
bool moveBarcode(db::Database& data, const LineStock& goods, const QString& counter) {
  auto code = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!code.seek(QVariant(goods.ean))) return code.lastError().isEmpty();
  code.edit();
  moveCounter(code, counter, goods.quantity);
  moveCounter(code, QStringLiteral("egia"), -goods.quantity);
  return code.update();
}

// The list row of the goods, positioned and in edit; none when it is not
// there. `failed` tells a refusal of the store from a missing row.
std::optional<db::Recordset> editListRow(db::Database& data, const LineStock& goods, bool* failed) {
  auto row = db::Recordset::table(data, QStringLiteral("listi01"), QStringLiteral("primary"));
  if (!row.seek(QVariantList{goods.item, goods.list})) {
    *failed = !row.lastError().isEmpty();
    return std::nullopt;
  }
  row.edit();
  return row;
}

}  // namespace picked_stock

bool sellFromListRow(db::Database& data, const LineStock& goods) {
  bool failed = false;
  std::optional<db::Recordset> row = picked_stock::editListRow(data, goods, &failed);
  if (!row) return !failed;
  picked_stock::moveCounter(*row, QStringLiteral("qven"), goods.quantity);
  picked_stock::moveCounter(*row, QStringLiteral("qgia"), -goods.quantity);
  return row->update();
}

bool returnFromListRow(db::Database& data, const LineStock& goods) {
  db::Transaction tx(data);
  bool failed = false;
  std::optional<db::Recordset> row = picked_stock::editListRow(data, goods, &failed);
  if (failed) return false;
  if (row) {
    picked_stock::moveCounter(*row, QStringLiteral("qres"), goods.quantity);
    picked_stock::moveCounter(*row, QStringLiteral("qgia"), -goods.quantity);
    picked_stock::lowerValue(*row, goods.quantity);
    if (!row->update()) return false;
  }
  if (!picked_stock::moveBarcode(data, goods, QStringLiteral("eres"))) return false;
  return tx.commit();
}

bool returnOffItemAndBarcode(db::Database& data, const LineStock& goods) {
  if (goods.ean.trimmed().isEmpty() || goods.quantity.isZero()) return true;
  auto code = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!code.seek(QVariant(goods.ean))) return code.lastError().isEmpty();
  const QString itemCode = code.text(QStringLiteral("codare"));
  db::Transaction tx(data);
  auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (item.seek(QVariant(itemCode))) {
    item.edit();
    picked_stock::moveCounter(item, QStringLiteral("qres"), goods.quantity);
    picked_stock::moveCounter(item, QStringLiteral("qgia"), -goods.quantity);
    picked_stock::moveCounter(item, QStringLiteral("valgia"), -(goods.quantity * goods.cost));
    if (!item.update()) return false;
  } else if (!item.lastError().isEmpty()) {
    return false;
  }
  if (!picked_stock::moveBarcode(data, goods, QStringLiteral("eres"))) return false;
  return tx.commit();
}

bool sellOffItemAndBarcode(db::Database& data, const LineStock& goods) {
  auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (!item.seek(QVariant(goods.item))) return item.lastError().isEmpty();
  db::Transaction tx(data);
  item.edit();
  picked_stock::moveCounter(item, QStringLiteral("qven"), goods.quantity);
  picked_stock::moveCounter(item, QStringLiteral("qgia"), -goods.quantity);
  picked_stock::lowerValue(item, goods.quantity);
  if (!item.update()) return false;
  if (!picked_stock::moveBarcode(data, goods, QStringLiteral("even"))) return false;
  return tx.commit();
}

}  // namespace orva::documents
