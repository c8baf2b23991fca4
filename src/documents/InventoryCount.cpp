#include "documents/InventoryCount.h"

#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/types/Decimal.h"

namespace orva::documents {

// Named, not anonymous: the library is built in unity batches.
namespace inventory_count {

// What a count moves on its item: the new counters and how far each
// moved, computed before anything is written; `inRange` false when one
// would pass what an amount holds.
struct ItemCounts {
  Currency inventory, stock, value;
  Currency inventoryMoved, stockMoved, valueMoved;
  bool inRange = true;
};

ItemCounts itemCounts(const db::Recordset& item, const InventoryCount& count, Currency q) {
  CheckedMoney money;
  ItemCounts c;
  const Currency value = money.times(q, count.cost, 2);
  if (count.rule == InventoryCountRule::SetStock) {
    // Returns left the stock as sales did: counted + sold + returned -
    // received, so that the recount finds the count again.
    c.inventory = money.difference(
        money.sum(money.sum(q, item.money(QStringLiteral("qven"))), item.money(QStringLiteral("qres"))),
        item.money(QStringLiteral("qacq")));
    c.stock = money.checked(q);
    c.value = value;
  } else {
    c.inventory = money.sum(item.money(QStringLiteral("qinv")), q);
    c.stock = money.sum(item.money(QStringLiteral("qgia")), q);
    c.value = money.sum(item.money(QStringLiteral("valgia")), value);
  }
  // What the line keeps of its moves is an amount too.
  c.inventoryMoved = money.difference(c.inventory, item.money(QStringLiteral("qinv")));
  c.stockMoved = money.difference(c.stock, item.money(QStringLiteral("qgia")));
  c.valueMoved = money.difference(c.value, item.money(QStringLiteral("valgia")));
  c.inRange = money.inRange();
  return c;
}

InventoryCountWrite countItem(db::Recordset& item, const InventoryCount& count, InventoryCountMoved& moved) {
  std::optional<ItemCounts> counts;
  if (count.counted) {
    counts = itemCounts(item, count, *count.counted);
    if (!counts->inRange) return InventoryCountWrite::OutOfRange;
  }
  item.edit();
  item.setField(QStringLiteral("datainv"), count.day);
  if (counts) {
    moved.inventory = counts->inventoryMoved;
    moved.stock = counts->stockMoved;
    moved.value = counts->valueMoved;
    item.setField(QStringLiteral("qinv"), counts->inventory);
    item.setField(QStringLiteral("qgia"), counts->stock);
    item.setField(QStringLiteral("valgia"), counts->value);
  }
  return item.update() ? InventoryCountWrite::Written : InventoryCountWrite::Failed;
}

InventoryCountWrite countBarcode(db::Recordset& code, InventoryCountRule rule, Currency q,
                                 InventoryCountMoved& moved) {
  CheckedMoney money;
  const Currency einv = code.money(QStringLiteral("einv"));
  const Currency egia = code.money(QStringLiteral("egia"));
  const bool set = rule == InventoryCountRule::SetStock;
  const Currency newInv =
      set ? money.difference(money.sum(money.sum(q, code.money(QStringLiteral("even"))), code.money(QStringLiteral("eres"))),
                             code.money(QStringLiteral("eacq")))
          : money.sum(einv, q);
  const Currency newGia = set ? money.checked(q) : money.sum(egia, q);
  const Currency inventoryMoved = money.difference(newInv, einv);
  const Currency stockMoved = money.difference(newGia, egia);
  if (!money.inRange()) return InventoryCountWrite::OutOfRange;
  moved.eanInventory = inventoryMoved;
  moved.eanStock = stockMoved;
  code.edit();
  code.setField(QStringLiteral("einv"), newInv);
  code.setField(QStringLiteral("egia"), newGia);
  return code.update() ? InventoryCountWrite::Written : InventoryCountWrite::Failed;
}

}  // namespace inventory_count

InventoryCountWriter::InventoryCountWriter(db::Database& data)
    : items_(db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"))),
      codes_(db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"))) {}

InventoryCountWrite InventoryCountWriter::registerCount(const InventoryCount& count, InventoryCountMoved& moved) {
  using namespace inventory_count;
  moved = {};
  const bool hasItem = !count.item.trimmed().isEmpty();
  const bool itemOnFile = hasItem && items_.seek(paddedCode(count.item, 15));
  if (hasItem && !itemOnFile)
    return items_.lastError().isEmpty() ? InventoryCountWrite::ItemMissing : InventoryCountWrite::Failed;
  if (itemOnFile)
    if (const InventoryCountWrite counted = countItem(items_, count, moved); counted != InventoryCountWrite::Written)
      return counted;
  const QString ean = count.ean.trimmed();
  if (count.counted && !ean.isEmpty() && codes_.seek(paddedCode(ean, 13)))
    return countBarcode(codes_, count.rule, *count.counted, moved);
  return InventoryCountWrite::Written;
}

bool InventoryCountWriter::takeBack(const QString& item, const QString& ean, const InventoryCountMoved& moved) {
  if (item.trimmed().isEmpty()) return true;
  if (items_.seek(paddedCode(item, 15))) {
    const Currency stock = items_.money(QStringLiteral("qgia")) - moved.stock;
    const Currency value = items_.money(QStringLiteral("valgia")) - moved.value;
    items_.edit();
    items_.setField(QStringLiteral("qinv"), items_.money(QStringLiteral("qinv")) - moved.inventory);
    items_.setField(QStringLiteral("qgia"), stock);
    items_.setField(QStringLiteral("valgia"), value);
    // The average cost follows the value only while there is stock to share
    // it: none, or less than none, leaves it as it was.
    if (stock > Currency())
      items_.setField(QStringLiteral("cosmp"), Decimal::quotient(Decimal(value), Decimal(stock), 4).toCurrency());
    if (!items_.update()) return false;
  } else if (!items_.lastError().isEmpty()) {
    return false;
  }
  // The barcode gives back what it took, whether or not its item is still there.
  const QString code = ean.trimmed();
  if (code.isEmpty()) return true;
  if (!codes_.seek(paddedCode(code, 13))) return true;
  codes_.edit();
  codes_.setField(QStringLiteral("einv"), codes_.money(QStringLiteral("einv")) - moved.eanInventory);
  codes_.setField(QStringLiteral("egia"), codes_.money(QStringLiteral("egia")) - moved.eanStock);
  codes_.setField(QStringLiteral("flagean"), QStringLiteral("S"));
  return codes_.update();
}

}  // namespace orva::documents
