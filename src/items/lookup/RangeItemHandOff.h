#pragma once

#include "master/lookup/LookupCaller.h"

#include <QString>

namespace orva {

class Context;

namespace items {

struct ItemLookupCaller;

// The hand-off of the range look-up Art14b (`dear`): the chosen row's item
// code is in `artsel` and its EAN code in `eansel`; `description` is the
// description the grid showed. Every caller whose mark holds receives the
// item, as rangeItemLookupCallers() lists them: the upper bound of the range
// forms, the line of the document forms.
//  1. The EAN step as in the documents' look-up (takeChosenEan).
//  2. An item with a row in the working price list `lisatt` is handed from
//     that row with the list price, and `eansel` becomes the item's first
//     barcode; an item without one is handed from the item master with the
//     price "0" (the carriers' stock form takes the grid's description).
//  3. A caller whose item-code box holds exactly fifteen blanks is then
//     given the item from the item master.
// Callers that are not open receive nothing and are not opened.
class RangeItemHandOff {
 public:
  // Serves the callers marked in `callers`: those of the window that opened
  // the look-up.
  RangeItemHandOff(Context& ctx, const CallerMarks& callers) : ctx_(ctx), callers_(callers) {}

  // False when the chosen EAN code is not in `codean`.
  bool dear(const QString& description);

 private:
  void put(const ItemLookupCaller& caller, const QString& box, const QString& value);
  Context& ctx_;
  CallerMarks callers_;
};

}  // namespace items
}  // namespace orva
