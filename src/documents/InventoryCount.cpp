#include "documents/InventoryCount.h"

#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/types/Decimal.h"

namespace orva::documents {

// Named, not anonymous: the library is built in unity batches.
namespace inventory_count {

bool countItem(db::Recordset& item, const InventoryCount& count, InventoryCountMoved& moved) {
  item.edit();
  item.setField(QStringLiteral("datainv"), count.day);
  if (count.counted) {
    const Currency q = *count.counted;
    const Currency value = q.times(count.cost, 2);
    const Currency qinv = item.money(QStringLiteral("qinv"));
    const Currency qgia = item.money(QStringLiteral("qgia"));
    const Currency valgia = item.money(QStringLiteral("valgia"));
    Currency newInv, newGia, newVal;
    if (count.rule == InventoryCountRule::SetStock) {
      // Returns left the stock as sales did: counted + sold + returned -
      // received, so that the recount finds the count again.
      newInv = q + item.money(QStringLiteral("qven")) + item.money(QStringLiteral("qres")) -
               item.money(QStringLiteral("qacq"));
      newGia = q;
      newVal = value;
    } else {
      newInv = qinv + q;
      newGia = qgia + q;
      newVal = valgia + value;
    }
    moved.inventory = newInv - qinv;
    moved.stock = newGia - qgia;
    moved.value = newVal - valgia;
    item.setField(QStringLiteral("qinv"), newInv);
    item.setField(QStringLiteral("qgia"), newGia);
    item.setField(QStringLiteral("valgia"), newVal);
  }
  return item.update();
}

bool countBarcode(db::Recordset& code, InventoryCountRule rule, Currency q, InventoryCountMoved& moved) {
  const Currency einv = code.money(QStringLiteral("einv"));
  const Currency egia = code.money(QStringLiteral("egia"));
  const bool set = rule == InventoryCountRule::SetStock;
  const Currency newInv =
      set ? q + code.money(QStringLiteral("even")) + code.money(QStringLiteral("eres")) - code.money(QStringLiteral("eacq"))
          : einv + q;
  const Currency newGia = set ? q : egia + q;
  moved.eanInventory = newInv - einv;
  moved.eanStock = newGia - egia;
  code.edit();
  code.setField(QStringLiteral("einv"), newInv);
  code.setField(QStringLiteral("egia"), newGia);
  return code.update();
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
  if (itemOnFile && !countItem(items_, count, moved)) return InventoryCountWrite::Failed;
  const QString ean = count.ean.trimmed();
  if (count.counted && !ean.isEmpty() && codes_.seek(paddedCode(ean, 13)) &&
      !countBarcode(codes_, count.rule, *count.counted, moved))
    return InventoryCountWrite::Failed;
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
