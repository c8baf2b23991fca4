/*
 * Moves stock quantities, values and costs on the item row, and the matching counters on the
 * barcode row. Each movement passes the shared guard, computes its new figures in memory, checks
 * that they fit, and only then opens a transaction and writes. The item is written before the
 * barcode, and the commit comes last, so a refusal on the way leaves the movement uncommitted.
 * Stock value and average cost depend on each other, so their order of calculation matters.
 */
#include "documents/StockMoves.h"

#include <optional>

#include "documents/MasterChanges.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Decimal.h"

namespace orva::documents {

namespace {

// The item row a stock procedure may move, with the database it lives in.
struct MovableItem {
  // Set by openMovableItem to the database that `item` was opened on; it must outlive this struct.
  db::Database* data = nullptr;
  db::Recordset item;
};

// The guard the procedures share. Every refusal is silent: the document
// type does not move stock, the line has no item, the item is unknown or is
// never stocked.
std::optional<MovableItem> openMovableItem(db::Database* data, const QString& stockSwitch, const QString& code) {
  // Blanks around the switch are ignored but case is not: "si" moves nothing.
  if (stockSwitch.trimmed() != QStringLiteral("SI")) return std::nullopt;
  // A leading blank marks a text line, which has no item to move.
  if (code.isEmpty() || code.at(0) == u' ') return std::nullopt;
  if (!data) return std::nullopt;
  auto item = db::Recordset::table(*data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (!item.seek(QVariant(code))) return std::nullopt;
  // Only trailing blanks are dropped before the comparison, so a blank-padded "D" still counts as
  // never stocked.
  QString tipges = item.text(QStringLiteral("tipges"));
  while (tipges.endsWith(u' ')) tipges.chop(1);
  if (tipges == QStringLiteral("D")) return std::nullopt;
  return MovableItem{data, std::move(item)};
}

// Adds `moved` to the barcode row's `counter` and `stockChange` to its stock
// on hand. A line without a barcode, or with one `codean` does not hold,
// moves the item only. False when the store refuses the write, or when a
// counter would leave the range (nothing written).
StockWrite moveBarcodeCounters(db::Database& data, const QString& ean, const QString& counter, Currency moved,
                               Currency stockChange) {
  if (ean.trimmed().isEmpty()) return true;
  auto row = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!row.seek(QVariant(ean))) return true;
  // CheckedMoney remembers a result that left the range, so one inRange() test after the sums
  // covers them all. It has to come before edit().
  CheckedMoney money;
  const Currency counted = money.sum(row.money(counter), moved);
  const Currency onHand = money.sum(row.money(QStringLiteral("egia")), stockChange);
  if (!money.inRange()) return StockWrite::refusedOutOfRange();
  row.edit();
  row.setField(counter, counted);
  row.setField(QStringLiteral("egia"), onHand);
  return row.update();
}

// Stock value over stock quantity, kept to the four decimals of the field
// (halves to even), computed exactly.
Currency averageStockCost(Currency value, Currency quantity) {
  // A value of 10 over 3 pieces gives 3.3333. The quantity must not be zero; callers make sure
  // that it is above nought.
  return Decimal::quotient(value, quantity, 4).toCurrency();
}

}  // namespace

db::ChangedRecord writingItemStock(db::Database& data, const QString& code) {
  // Keep the result in a named variable for the whole write: a discarded temporary would end
  // before the rows are written.
  return db::ChangedRecord(data, itemChange(code), {masters::kItems.name, masters::kBarcodes.name});
}

StockWrite moveSaleStock(db::Database& data, const SaleStockMove& move) {
  std::optional<MovableItem> found = openMovableItem(&data, move.stockSwitch, move.item);
  if (!found) return true;
  db::Recordset& item = found->item;
  const Currency q = move.quantity;

  CheckedMoney money;
  const Currency sold = money.sum(item.money(QStringLiteral("qven")), q);
  // A negative quantity runs through the same sums, so giving back 2 pieces raises the stock by 2
  // and lowers the sold count by 2.
  const Currency onHand = money.difference(item.money(QStringLiteral("qgia")), q);
  const Currency averageCost = item.money(QStringLiteral("cosmp"));
  const Currency finishedCost = item.money(QStringLiteral("cofart"));
  // The value is rebuilt from the stock left and not reduced by the sale: 5 pieces at an average
  // of 3, less 2 sold, leave 3 pieces worth 9. The stored value is not read at all.
  const Currency value = onHand > Currency() ? money.times(onHand, averageCost, 4).round2() : Currency();
  if (!money.inRange()) return StockWrite::refusedOutOfRange();

  // Declared before the transaction so that it is destroyed after it and still covers the commit.
  // The code comes from the row, as the archive spells it.
  const db::ChangedRecord changed = writingItemStock(*found->data, found->item.text(QStringLiteral("codart")));
  db::Transaction tx(*found->data);
  item.edit();
  item.setField(QStringLiteral("qven"), sold);
  item.setField(QStringLiteral("qgia"), onHand);
  item.setField(QStringLiteral("valgia"), value);
  // While stock remains the average cost is left alone, since a sale does not change what the
  // remaining pieces cost.
  if (onHand <= Currency()) item.setField(QStringLiteral("cosmp"), finishedCost);
  if (!item.update()) return false;
  // The two amounts have opposite signs: the barcode's sold counter rises by what its stock loses.
  if (const StockWrite barcode = moveBarcodeCounters(data, move.ean, QStringLiteral("even"), q, -q); !barcode)
    return barcode;
  return tx.commit();
}

StockWrite receiveStock(db::Database& data, const PurchaseStockMove& move) {
  std::optional<MovableItem> found = openMovableItem(&data, move.stockSwitch, move.item);
  if (!found) return true;
  db::Recordset& item = found->item;
  const Currency q = move.quantity;

  CheckedMoney money;
  // The stock before the receipt chooses the way of valuing, so it is kept apart from the new
  // stock.
  const Currency before = item.money(QStringLiteral("qgia"));
  const Currency onHand = money.sum(before, q);
  Currency value = item.money(QStringLiteral("valgia"));
  std::optional<Currency> averageCost;
  if (before <= Currency()) {
    // Stock that was out or negative is valued afresh: its earlier value goes.
    const Currency unitCost = move.updatesCosts ? move.cost : item.money(QStringLiteral("cosmp"));
    // With -2 in stock, 5 received at 4 leave 3 pieces worth 12. A supplier that does not update
    // costs has them valued at the item's current average instead.
    value = money.times(onHand, unitCost, 4).round2();
  } else if (move.updatesCosts) {
    // Stock of 10 worth 20 plus 5 at 5 gives 15 pieces worth 45, an average of 3. Without a cost
    // update the value stays 20 and the average falls to 1.3333.
    money.add(value, money.times(q, move.cost, 4).round2());
  }
  const Currency received = money.sum(item.money(QStringLiteral("qacq")), q);
  const Currency receivedToo = money.sum(item.money(QStringLiteral("dqacq")), q);
  // This test must come before the average is taken, which would otherwise rest on figures that
  // did not fit.
  if (!money.inRange()) return StockWrite::refusedOutOfRange();
  if (onHand > Currency() && value > Currency()) averageCost = averageStockCost(value, onHand);
  // Taking goods back can push the value below nought: 3 pieces worth 12, less 5 at 4, come to -8,
  // which is stored as 0. The average then stays as it was, because the stock is negative.
  if (value < Currency()) value = Currency();
  // Nothing is left to divide by, so the average restarts from the finished cost and any leftover
  // value is dropped.
  if (onHand.isZero()) {
    averageCost = item.money(QStringLiteral("cofart"));
    value = Currency();
  }

  const db::ChangedRecord changed = writingItemStock(*found->data, found->item.text(QStringLiteral("codart")));
  db::Transaction tx(*found->data);
  item.edit();
  item.setField(QStringLiteral("qgia"), onHand);
  item.setField(QStringLiteral("valgia"), value);
  item.setField(QStringLiteral("qacq"), received);
  item.setField(QStringLiteral("dqacq"), receivedToo);
  // Taking goods back, or a receipt without a date, leaves the last receipt date as it is.
  if (q > Currency() && move.date.isValid()) item.setField(QStringLiteral("dataacq"), QVariant(move.date));
  if (averageCost) item.setField(QStringLiteral("cosmp"), *averageCost);
  if (!item.update()) return false;
  // Here both amounts have the same sign: the received counter and the stock on hand move
  // together.
  if (const StockWrite barcode = moveBarcodeCounters(*found->data, move.ean, QStringLiteral("eacq"), q, q); !barcode)
    return barcode;
  return tx.commit();
}

StockWrite updateItemCost(db::Database& data, const ItemCostUpdate& update) {
  // Tested before the item is opened, so a supplier that does not update costs leads to no lookup.
  if (!update.updatesCosts) return true;
  std::optional<MovableItem> found = openMovableItem(&data, update.stockSwitch, update.item);
  if (!found) return true;
  db::Recordset& item = found->item;

  const Currency onHand = item.money(QStringLiteral("qgia"));
  CheckedMoney money;
  // Only the cost difference is added: a value of 45 with 5 pieces going from 2 to 3 becomes 50.
  // Equal costs leave the value as it is, and the call then just copies the costs and discounts.
  // The quantity on hand is read but not changed.
  Currency value = money.sum(item.money(QStringLiteral("valgia")),
                             money.times(update.quantity, money.difference(update.cost, update.previousCost), 4));
  if (!money.inRange()) return StockWrite::refusedOutOfRange();
  std::optional<Currency> averageCost;
  // With 15 pieces on hand, that 50 gives an average of 3.3333. With no stock or no value the old
  // average stays.
  if (onHand > Currency() && value > Currency()) averageCost = averageStockCost(value, onHand);
  if (value < Currency()) value = Currency();

  const db::ChangedRecord changed = writingItemStock(*found->data, found->item.text(QStringLiteral("codart")));
  db::Transaction tx(*found->data);
  item.edit();
  item.setField(QStringLiteral("valgia"), value);
  // The costs and discounts are copied even when the item has no stock, so the card follows the
  // latest line.
  item.setField(QStringLiteral("cofart"), update.cost);
  item.setField(QStringLiteral("cobart"), update.baseCost);
  item.setField(QStringLiteral("sc1art"), update.discount1);
  item.setField(QStringLiteral("sc2art"), update.discount2);
  item.setField(QStringLiteral("sc3art"), update.discount3);
  item.setField(QStringLiteral("conai"), update.conai);
  item.setField(QStringLiteral("scomag"), QVariant(update.discountText.trimmed()));
  if (averageCost) item.setField(QStringLiteral("cosmp"), *averageCost);
  if (!item.update()) return false;
  return tx.commit();
}

}  // namespace orva::documents
