#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "items/lookup/ItemCallers.h"
#include "items/lookup/ItemLookupReads.h"
#include "master/lookup/LookupCaller.h"

namespace orva {

class Context;

namespace items {

// The hand-off of the item look-up Art14 (`dear`): once the user has chosen
// a barcode row, with its item code in `artsel`, its description in
// `dartsel` and its EAN code in `eansel`, every caller whose mark holds
// receives the item, as itemLookupCallers() lists them:
//  1. a chosen EAN code is looked up: unknown, the notice is shown and
//     nothing is handed over; known, the document lines take it into their
//     EAN box and `artsel`, `colsel`, `tagsel` take its item, model and size;
//  2. an item without a row in the working price list `lisatt` is handed
//     from the item master with the price "0" (the cost for the inventory;
//     for the invoice, when the document type keeps last prices (`salvatt`
//     1), the customer's last price and discount);
//  3. an item with a row in the working list is handed from that row, priced
//     with the customer's last price where the caller takes it and
//     discounted by the caller's rules;
//  4. a caller whose item-code box holds exactly fifteen blanks is then
//     given the item from the item master.
// Callers that are not open receive nothing and are not opened; the working
// state is written all the same. Writes no table.
class ItemHandOff {
 public:
  // Serves the callers marked in `callers`: those of the window that opened
  // the look-up.
  // The item goes into `document` (none: the registers' customer, list and
  // last-price switch as they stand).
  ItemHandOff(Context& ctx, const CallerMarks& callers, const std::optional<LookupDocument>& document = std::nullopt)
      : ctx_(ctx), callers_(callers), document_(document) {}

  // False when the chosen EAN code is not in `codean` (the notice has been
  // shown and nothing handed over).
  bool dear();

 private:
  void serveWithoutListRow(const std::optional<ItemMasterRow>& item);
  void serveWithListRow(const PriceListRow& row, const std::optional<ItemMasterRow>& item);
  void serveBlankCodeBoxes();
  // The item master's values for one caller: the step without a list row,
  // or (`blankBox`) the fallback for a blank code box.
  void fromItemMaster(const ItemLookupCaller& caller, const std::optional<ItemMasterRow>& item, bool blankBox);
  void orderLineFromList(const ItemLookupCaller& caller, const PriceListRow& row, const LastPrice& last);
  void put(const ItemLookupCaller& caller, const QString& box, const QString& value);
  bool isOpen(const ItemLookupCaller& caller) const;
  LastPrice lastPrice();

  int32_t customer() const;
  QString list() const;
  bool keepsLastPrices() const;

  Context& ctx_;
  CallerMarks callers_;
  std::optional<LookupDocument> document_;
};

// The EAN step shared by the item look-ups' hand-offs. Nothing happens when
// `eansel` is blank. Otherwise its barcode row is looked up: when it is
// missing the notice is shown and the result is false; when found, every
// marked caller of `callers` that has an EAN box receives `eansel`, and
// `artsel`, `colsel`, `tagsel` take the row's item, model and size.
bool takeChosenEan(Context& ctx, const CallerMarks& marks, const QList<ItemLookupCaller>& callers);

// Moves the focus to the field of the first form of `focus` whose mark
// holds (the look-up has closed); a caller that is not open is left alone.
void focusAfterItemChoice(Context& ctx, const CallerMarks& marks, const QList<ItemLookupFocus>& focus);

// The text of a caller's item-code box that asks for the item master's data
// after a choice.
inline const QString kBlankCodeBox = QString(15, QChar(u' '));

}  // namespace items
}  // namespace orva
