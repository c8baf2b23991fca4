#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

// The stock movement of an inventory's counts: a counted quantity
// registered into its item's counters (`articoli`) and its barcode's
// (`codean`), by one of two rules the user chooses at the confirmation.
enum class InventoryCountRule {
  // The count adds to the inventory quantity and the stock, its value
  // (count x cost, to the cent) to the stock value.
  AddToStock,
  // The stock becomes the count, valued at count x cost; the inventory
  // quantity is worked back from the received, sold and returned counters
  // (count + sold + returned - received), so that a recount of the
  // counters finds the count again.
  SetStock,
};

struct InventoryCount {
  InventoryCountRule rule = InventoryCountRule::AddToStock;
  QString item;                     // blank: no item row is moved
  QString ean;                      // blank, or not in `codean`: no barcode row is moved
  std::optional<Currency> counted;  // none: the item is only dated, the barcode not moved
  Currency cost;                    // the unit cost the count is valued at
  QDate day;                        // the item's inventory date (`datainv`)
};

// What a count moved, kept on the inventory line so that it can be taken
// back exactly.
struct InventoryCountMoved {
  Currency inventory, stock, value;  // the item's `qinv`, `qgia`, `valgia`
  Currency eanInventory, eanStock;   // the barcode's `einv`, `egia`
};

enum class InventoryCountWrite {
  Written,
  ItemMissing,
  // A counter or value of the item or its barcode, or what the line keeps
  // of its moves, would pass what an amount holds: that row is not written.
  OutOfRange,
  Failed,
};

// Writes the counts of one run: the item and barcode tables are opened once
// and each count seeks its rows. Every write goes into the caller's
// transaction.
class InventoryCountWriter {
 public:
  explicit InventoryCountWriter(db::Database& data);

  // Registers one count. An item no longer on file moves nothing, its
  // barcode neither (ItemMissing); OutOfRange when a counter would leave
  // the range (the caller's transaction takes back what went before);
  // Failed when the store refused.
  InventoryCountWrite registerCount(const InventoryCount& count, InventoryCountMoved& moved);

  // Takes back what a count moved: the item's inventory quantity, stock and
  // value, its average cost recomputed while the stock stays above zero
  // (none, or less, leaves it as it was); the barcode's counters, whether or
  // not its item is still there, its `flagean` then set to "S". False when
  // the store refused.
  bool takeBack(const QString& item, const QString& ean, const InventoryCountMoved& moved);

 private:
  db::Recordset items_, codes_;
};

}  // namespace orva::documents
