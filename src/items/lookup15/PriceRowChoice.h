#pragma once

#include <QString>

#include "items/lookup15/PriceRowLookupMessages.h"

namespace orva {
class Context;
struct CallerMarks;
}

namespace orva::items {

// The two look-ups over the items for price-list rows: `Art15`, of every
// price-list row editor and of the delivery-sheet column table, and its
// supplier-list sister `Art15f`, which tests and serves only the supplier
// list being edited.
enum class PriceRowLookup { Art15, Art15f };

enum class PriceRowChoice {
  NotLocated,  // no item has the code any more: nothing handed on; the look-up closes
  Refused,     // the list being edited already holds the item: the notice is shown, the look-up stays open
  Chosen,      // handed on to the registered callers that are open; the look-up closes
};

// The choice of the item `code` (as the grid shows it) with its
// description, once the user pressed Enter on it:
//  1. `artsel` (15 characters) and `dartsel` (35) take the item, whatever
//     follows.
//  2. Art15 with the delivery-sheet column tables registered: the item goes
//     into the one that is open, with no test.
//  3. The test of the list being edited (`lisatt`): the supplier list's
//     rows (`listi02`) when Art15f looks, or when the supplier-list rows
//     editor is registered; else the sale lists' rows (`listi01`). Only the
//     list and the item count, not the row's validity date.
//  4. Art15 hands the item to the sale-list rows editor and then to the
//     supplier-list rows editor, each when registered; Art15f to the
//     supplier-list rows editor only.
// Callers that are not open receive nothing; `callers` are those marked
// when the look-up was opened. `editedList` is the list of the test (3);
// without it, the working list `lisatt`, the callers those registered now.
PriceRowChoice choosePriceRowItem(Context& ctx, PriceRowLookup lookup, const QString& code,
                                  const QString& description, const QString& editedList, const CallerMarks& callers);
PriceRowChoice choosePriceRowItem(Context& ctx, PriceRowLookup lookup, const QString& code,
                                  const QString& description);

}  // namespace orva::items
