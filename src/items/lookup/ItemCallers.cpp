/*
 * Builds the fixed tables that tell the item look-ups which forms to serve, which boxes to fill
 * and where the focus goes next. Small helpers make the common box sets, and the tables copy and
 * adjust them. Each table is a local static, built on the first call and returned by reference, so
 * callers may keep that reference. A row is identified by entry and form together, since two forms
 * can share one entry.
 */
#include "items/lookup/ItemCallers.h"

#include "app/WorkingState.h"
#include "master/lookup/CallerRegister.h"

namespace orva::items {

namespace item_callers {

// The line boxes of the document forms.
ItemBoxes documentLine() {
  // The names go by position, in the member order of ItemBoxes. The three empty ones are discount,
  // stock and line kind; a member added in the middle of the struct would shift every name after
  // it.
  return {QStringLiteral("Eanw"), QStringLiteral("codarw"), QStringLiteral("descrw"), QStringLiteral("prezzow"),
          {}, QStringLiteral("ivaw"), QStringLiteral("umw"), {}, {}};
}

// Takes its own copy of the boxes, so the set passed in stays without a discount.
ItemBoxes withDiscount(ItemBoxes boxes) {
  boxes.discount = QStringLiteral("scow");
  return boxes;
}

// A range form listed in both tables gets its lower bound in these boxes and its upper bound in
// those of upperBound(), so the second choice does not overwrite the first.
ItemBoxes lowerBound() { return {{}, QStringLiteral("codar1w"), QStringLiteral("desar1w"), {}, {}, {}, {}, {}, {}}; }

ItemBoxes upperBound() { return {{}, QStringLiteral("codar2w"), QStringLiteral("desar2w"), {}, {}, {}, {}, {}, {}}; }

}  // namespace item_callers

bool itemCallerMarked(const CallerMarks& callers, const ItemLookupCaller& caller) {
  // The card's flag is -1 and no `chiama` entry, so it has to be caught before the register is
  // asked.
  if (caller.entry == kLogisticCardFlag) return logisticCardCalled(callers);
  return callerMarked(callers, caller.entry);
}

// The hand-off walks this list from top to bottom. inv02 and inv02a share one entry, as do lis02
// and lis02a: a mark selects both rows, and the hand-off's test for an open form tells them apart.
const QList<ItemLookupCaller>& itemLookupCallers() {
  using namespace item_callers;
  namespace e = callerEntry;
  static const QList<ItemLookupCaller> callers = [] {
    ItemBoxes order = withDiscount(documentLine());
    order.stock = QStringLiteral("giacw");
    ItemBoxes invoice = withDiscount(documentLine());
    invoice.lineKind = QStringLiteral("Statow");
    ItemBoxes inventory = documentLine();
    // With the EAN name empty, takeChosenEan passes the inventory forms over.
    inventory.ean.clear();
    // Unit and VAT stay empty here because the card receives them through takeItemCodes, not
    // through text boxes.
    const ItemBoxes card{{}, QStringLiteral("codarw"), QStringLiteral("desarw"), {}, {}, {}, {}, {}, {}};
    // Without a code box the counter sale is also left out of the pass that fills blank code
    // boxes.
    const ItemBoxes counter{QStringLiteral("Eanw"), {}, QStringLiteral("descrw"), {}, {}, {}, {}, {}, {}};
    return QList<ItemLookupCaller>{
        {e::ven02, QStringLiteral("ven02"), ItemTake::OrderLine, order},
        {e::bol04, QStringLiteral("bol04"), ItemTake::DeliveryLine, documentLine()},
        {kLogisticCardFlag, QStringLiteral("e128b"), ItemTake::LogisticCard, card},
        {e::fat02, QStringLiteral("fat02"), ItemTake::InvoiceLine, invoice},
        {e::inv02, QStringLiteral("inv02"), ItemTake::InventoryLine, inventory},
        {e::inv02, QStringLiteral("inv02a"), ItemTake::InventoryLine, inventory},
        {e::fat07, QStringLiteral("fat07"), ItemTake::ListPriceLine, documentLine()},
        {e::FIL01, QStringLiteral("FIL01"), ItemTake::RangeBound, lowerBound()},
        {e::FIL04, QStringLiteral("FIL04"), ItemTake::RangeBound, lowerBound()},
        {e::sta11, QStringLiteral("sta11"), ItemTake::RangeBound, lowerBound()},
        {e::sta13, QStringLiteral("sta13"), ItemTake::RangeBound, lowerBound()},
        {e::lis02, QStringLiteral("lis02"), ItemTake::RangeBound, lowerBound()},
        {e::lis02, QStringLiteral("lis02a"), ItemTake::RangeBound, lowerBound()},
        // The supplier statistics and the corrections of moved quantities
        // open the look-up from their first item box too: the choice lands
        // where F3 was pressed.
        {e::sta03, QStringLiteral("sta03"), ItemTake::RangeBound, lowerBound()},
        {e::sta06, QStringLiteral("sta06"), ItemTake::RangeBound,
         {{}, QStringLiteral("codar1w"), QStringLiteral("desartw"), {}, {}, {}, {}, {}, {}}},
        {e::ven07, QStringLiteral("ven07"), ItemTake::CounterSale, counter},
        {e::fat04, QStringLiteral("fat04"), ItemTake::ListPriceLine, documentLine()},
    };
  }();
  return callers;
}

// The document forms take the list price here, whatever their take in the other table. sta11 is
// listed under a separate entry, sta11b, for its upper bound, and the closing `true` of sta13 sets
// gridDescription.
const QList<ItemLookupCaller>& rangeItemLookupCallers() {
  using namespace item_callers;
  namespace e = callerEntry;
  static const QList<ItemLookupCaller> callers{
      {e::ven02, QStringLiteral("ven02"), ItemTake::ListPriceLine, documentLine()},
      {e::bol04, QStringLiteral("bol04"), ItemTake::ListPriceLine, documentLine()},
      {e::fat02, QStringLiteral("fat02"), ItemTake::ListPriceLine, documentLine()},
      {e::FIL01, QStringLiteral("FIL01"), ItemTake::RangeBound, upperBound()},
      {e::FIL04, QStringLiteral("FIL04"), ItemTake::RangeBound, upperBound()},
      {e::sta11b, QStringLiteral("sta11"), ItemTake::RangeBound, upperBound()},
      {e::sta13, QStringLiteral("sta13"), ItemTake::RangeBound, upperBound(), true},
      {e::lis02, QStringLiteral("lis02"), ItemTake::RangeBound, upperBound()},
      {e::lis02, QStringLiteral("lis02a"), ItemTake::RangeBound, upperBound()},
      {e::sta03, QStringLiteral("sta03"), ItemTake::RangeBound, upperBound()},
      {e::fat04, QStringLiteral("fat04"), ItemTake::ListPriceLine, documentLine()},
  };
  return callers;
}

// After the lower bound, sta11 and sta13 continue at `codar2w`, the code box that upperBound()
// names. A caller without a row here gets no focus move from this table.
const QList<ItemLookupFocus>& itemLookupFocus() {
  namespace e = callerEntry;
  static const QList<ItemLookupFocus> focus{
      {e::ven02, QStringLiteral("ven02"), QStringLiteral("Lottow")},
      {e::bol04, QStringLiteral("bol04"), QStringLiteral("quanw")},
      {e::fat02, QStringLiteral("fat02"), QStringLiteral("colliw")},
      {e::fat04, QStringLiteral("fat04"), QStringLiteral("quanw")},
      {e::fat07, QStringLiteral("fat07"), QStringLiteral("quanw")},
      {e::sta11, QStringLiteral("sta11"), QStringLiteral("codar2w")},
      {e::sta13, QStringLiteral("sta13"), QStringLiteral("codar2w")},
  };
  return focus;
}

// Only document forms are listed, so choosing the upper bound of a range moves no focus through
// this table.
const QList<ItemLookupFocus>& rangeItemLookupFocus() {
  namespace e = callerEntry;
  static const QList<ItemLookupFocus> focus{
      {e::ven02, QStringLiteral("ven02"), QStringLiteral("quanw")},
      {e::bol04, QStringLiteral("bol04"), QStringLiteral("quanw")},
      {e::fat02, QStringLiteral("fat02"), QStringLiteral("quanw")},
      {e::fat04, QStringLiteral("fat04"), QStringLiteral("quanw")},
  };
  return focus;
}

}  // namespace orva::items
