#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"
#include "platform/forms/OpenedOn.h"

namespace orva {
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

// What the opener of a range print form hands it: the first and last
// document of the range the form proposes ("Dal Numero" / "Al Numero"),
// whole keys, so the form prints the company, year and numbering series
// they name (both ends name the same ones; a series left blank is the
// form's own, where its documents have a single numbering), what the
// opener knows of the copies (none: the form proposes its own, the copies
// last chosen or its layout's) and of what follows the run. A form that
// prints by document type (the invoice reprint) is also handed the type of
// the document named (none: the form shows no type chosen).
struct RangePrintOpening {
  documents::DocumentKey first;
  documents::DocumentKey last;
  QString type;
  std::optional<int> copies;
  AfterRangePrint after = AfterRangePrint::Nothing;

  // The documents from `firstDocument` to the number `lastNumber` of its
  // company, year and series.
  static RangePrintOpening range(const documents::DocumentKey& firstDocument, int32_t lastNumber) {
    RangePrintOpening opening;
    opening.first = firstDocument;
    opening.last = firstDocument;
    opening.last.number = lastNumber;
    return opening;
  }
  // One document: the range from it to it.
  static RangePrintOpening of(const documents::DocumentKey& document) { return range(document, document.number); }
  bool operator==(const RangePrintOpening&) const = default;
};

// A print form opened on a range: `forms().show<RangePrintTarget>(name,
// opening)` hands it over whichever print form of a layout `name` is.
using RangePrintTarget = OpenedOn<RangePrintOpening>;

}  // namespace app
}  // namespace orva
