#pragma once

#include <QList>
#include <QString>

namespace orva {

struct CallerMarks;
struct WorkingState;

namespace items {

// The forms served by the item look-ups Art14 and Art14b, with the boxes
// each one receives: the contract between the look-ups and the document,
// list, inventory and statistics forms. A form built later plugs in by
// having text boxes of these names (or a LookupCaller) and by registering its
// `chiama` entry when it loads; nothing here changes. A caller that is not
// open receives nothing and is not opened.

// How a caller takes the chosen item: which values, and from where.
enum class ItemTake {
  OrderLine,      // customer order: last price or list price, the order's discount rules, stock on hand
  DeliveryLine,   // delivery note: last price, else list price
  InvoiceLine,    // invoice: as the delivery note, with the last discount and the line kind "V"
  ListPriceLine,  // credit note, return to a supplier, and every document of the range look-up: list price
  InventoryLine,  // inventory: the item master's data with its final cost as value
  CounterSale,    // counter sale: the description only
  RangeBound,     // a bound of an item range: code and description
  LogisticCard,   // the logistic item card: code, description, VAT and unit through its ivaUM
};

// The caller's boxes; an empty name is a value the caller does not take.
struct ItemBoxes {
  QString ean, code, description, price, discount, vat, unit, stock, lineKind;
};

// The logistic item card registers no entry: it is served while the flag
// `ape128` holds "S".
inline constexpr int kLogisticCardFlag = -1;

struct ItemLookupCaller {
  int entry = 0;  // its `chiama` entry, or kLogisticCardFlag
  QString form;
  ItemTake take = ItemTake::RangeBound;
  ItemBoxes boxes;
  // Given the description shown in the look-up's grid rather than the item
  // master's, when the item is not in the working price list.
  bool gridDescription = false;
};

// True when the caller's entry (or the card's flag) is marked in `callers`.
bool itemCallerMarked(const CallerMarks& callers, const ItemLookupCaller& caller);

// Art14's callers, in the order its hand-off serves them.
const QList<ItemLookupCaller>& itemLookupCallers();
// Art14b's callers (the upper bound of a range, and the document lines).
const QList<ItemLookupCaller>& rangeItemLookupCallers();

// Where the focus goes after a choice, for the callers that continue at a
// field of their own.
struct ItemLookupFocus {
  int entry = 0;
  QString form;
  QString field;
};
const QList<ItemLookupFocus>& itemLookupFocus();
const QList<ItemLookupFocus>& rangeItemLookupFocus();

}  // namespace items
}  // namespace orva
