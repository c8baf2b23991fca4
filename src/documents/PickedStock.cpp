#include "documents/PickedStock.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

namespace picked_stock {

// The moves of one row's counters, each computed before the row is
// written: a counter that would leave the range stops the row unwritten.
class CounterMoves {
 public:
  explicit CounterMoves(db::Recordset& row) : row_(row) {}
  // The counter `field` moved by `change`; an empty counter, or a change
  // that is not known, stays empty.
  void move(const QString& field, Currency change, bool changeKnown = true) {
    moved_.push_back({field, row_.isNull(field) || !changeKnown ? QVariant()
                                                                : money_.sum(row_.money(field), change).toVariant()});
  }
  // The stock value the row loses with `quantity` pieces at `cost`; at its
  // average cost when none is given.
  void lowerValue(Currency quantity, std::optional<Currency> cost = std::nullopt) {
    const QString average = QStringLiteral("cosmp");
    move(QStringLiteral("valgia"), -money_.times(quantity, cost.value_or(row_.money(average)), 4),
         cost || !row_.isNull(average));
  }
  // The row written with its moves; nothing written when one leaves the range.
  StockWrite write() {
    if (!money_.inRange()) return StockWrite::refusedOutOfRange();
    row_.edit();
    for (const auto& [field, value] : moved_) row_.setField(field, value);
    return row_.update();
  }

 private:
  db::Recordset& row_;
  CheckedMoney money_;
  std::vector<std::pair<QString, QVariant>> moved_;
};

// The barcode's `counter` grows by the quantity and its stock falls; then
// the movement under way is committed.
StockWrite moveBarcodeAndCommit(db::Database& data, const LineStock& goods, const QString& counter,
                                db::Transaction& tx) {
  auto code = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (code.seek(QVariant(goods.ean))) {
    CounterMoves moves(code);
    moves.move(counter, goods.quantity);
    moves.move(QStringLiteral("egia"), -goods.quantity);
    if (const StockWrite written = moves.write(); !written) return written;
  } else if (!code.lastError().isEmpty()) {
    return false;
  }
  return tx.commit();
}

}  // namespace picked_stock

StockWrite returnOffItemAndBarcode(db::Database& data, const LineStock& goods) {
  if (goods.ean.trimmed().isEmpty() || goods.quantity.isZero()) return true;
  auto code = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!code.seek(QVariant(goods.ean))) return code.lastError().isEmpty();
  const QString itemCode = code.text(QStringLiteral("codare"));
  const db::ChangedRecord changed = writingItemStock(data, itemCode);
  db::Transaction tx(data);
  auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (item.seek(QVariant(itemCode))) {
    picked_stock::CounterMoves moves(item);
    moves.move(QStringLiteral("qres"), goods.quantity);
    moves.move(QStringLiteral("qgia"), -goods.quantity);
    moves.lowerValue(goods.quantity, goods.cost);
    if (const StockWrite written = moves.write(); !written) return written;
  } else if (!item.lastError().isEmpty()) {
    return false;
  }
  return picked_stock::moveBarcodeAndCommit(data, goods, QStringLiteral("eres"), tx);
}

}  // namespace orva::documents
