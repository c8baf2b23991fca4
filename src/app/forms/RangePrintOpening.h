#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/forms/OpenedOn.h"

namespace orva {

struct WorkingState;

namespace app {

// What follows a range print form's run, when its opener wants more than
// the form closing: the sheet invoice goes back to the selection of the
// sheets, the return entry's print closes the entry and shows its list.
// A run started from the customer orders goes back to them (the A4 note
// run: the order list closes the order and its note form and shows
// `ven03`, the order selection also the order list and shows `ven05`), one
// started from the counter-sale list shows `ven01` again (the A4 and PDF
// invoice runs, the A4 runs of the layouts 8 and 9); those three go back
// once, the form's later runs go nowhere.
enum class AfterRangePrint { Nothing, BackToSheets, BackToReturns, BackToOrderList, BackToOrderSelection,
                             BackToCounterSales };

// What the opener of a range print form hands it: the numbering series the
// run prints, the range the form proposes ("Dal Numero" / "Al Numero"), and
// what the opener knows of the copies and the documents' year (none: the
// form proposes its own, the copies last chosen or its layout's) and of
// what follows the run. A form that prints by document type (the invoice
// reprint) is also handed the type of the document named (none: the form
// shows no type chosen).
struct RangePrintOpening {
  QString series;
  QString type;
  int32_t firstNumber = 0;
  int32_t lastNumber = 0;
  std::optional<int> copies;
  std::optional<int> year;
  AfterRangePrint after = AfterRangePrint::Nothing;

  // One document: the range from it to it.
  static RangePrintOpening of(const QString& series, int32_t number) {
    RangePrintOpening opening;
    opening.series = series;
    opening.firstNumber = number;
    opening.lastNumber = number;
    return opening;
  }
  bool operator==(const RangePrintOpening&) const = default;
};

// The opening of a print form opened by name alone, as the main menu opens
// one: the range printed or proposed last and the series of `numsel` (what
// the menu's entry sets for it), the copies and year left to the form.
RangePrintOpening lastRangeOpening(const WorkingState& ws);

// A print form opened on a range: `forms().show<RangePrintTarget>(name,
// opening)` hands it over whichever print form of a layout `name` is.
using RangePrintTarget = OpenedOn<RangePrintOpening>;

}  // namespace app
}  // namespace orva
