#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "documents/DocumentTables.h"
#include "print/layouts/SheetLayouts.h"
#include "sales/routes/RouteDocuments.h"
#include "sales/routes/RouteTable.h"
#include "platform/RunStepReport.h"

namespace orva {
class Context;
}

namespace orva::sales {

// The month's delivery sheets of a route made in one run: one sheet per
// stop the user leaves ticked (a customer without delivery sites, or a
// delivery site), numbered on from the counter of the "DDC" type's series,
// with its 31 empty day rows, ready to be filled in day by day.
//
// The stops come from the masters by the route table's own rule
// (readMasterStops); the route table `sgiro` of the route forms is left
// alone. A stop that already has a sheet of the company for the year and
// month is not given another, so running the batch again makes only what
// is missing.

// The stops of one route (none: every route), in the order their sheets
// are numbered: route, visit sequence (none first), name.
std::vector<MasterStop> selectSheetStops(db::Database& data, std::optional<int32_t> route);

struct SheetBatchRequest {
  int company = 0;
  int year = 0;   // the working year: the sheets' year and counter
  int month = 0;  // 1 to 12
};

enum class SheetBatchOutcome {
  Made,       // `created` written (possibly none, when every stop was refused or already had its sheet)
  Refused,    // nothing written; `refusal` says why
  Stopped,    // the user stopped the run: nothing written
  Failed,     // the store refused: nothing written
};

struct SheetBatchResult {
  SheetBatchOutcome outcome = SheetBatchOutcome::Failed;
  QString refusal;
  std::vector<documents::DocumentKey> created;  // in numbering order
  std::vector<RouteStopRefusal> refusals;       // stops that get no sheet, and why
  int alreadyMade = 0;                          // stops that have their sheet of the month
};

// Creates the sheets of `stops` in one transaction. Refused before
// anything is written: a year of 0, a month outside 1 to 12, no "DDC" type
// or one without a series, a series without the year's counter, and a
// number the counter gives that a sheet of the company and year already
// has. A stop whose customer is no longer in the archive gets no sheet and
// is named among the refusals.
SheetBatchResult createSheets(db::Database& data, const SheetBatchRequest& request,
                              const std::vector<MasterStop>& stops, const RunStepReport& progress = {});

// The sheets of the company and year numbered `from` to `to`, by number.
std::vector<documents::DocumentKey> storedSheets(db::Database& data, int company, int year, int32_t from,
                                                 int32_t to);

// What a print of the sheet leaves blank, as the sentences to say: the
// customer that is not in the archive and, when the layout prints the
// carrier's plate, the carrier that is not among the carriers.
QStringList sheetPrintGaps(db::Database& data, const documents::DocumentKey& sheet, bool withPlate);

// Prints a run's sheets, each in two copies, in the given order; false,
// after saying why, when the printer failed (the sheets after it are not
// printed).
using SheetPrintRun = std::function<bool(Context& ctx, const std::vector<documents::DocumentKey>& sheets)>;

// The nine-column sheets, in their own layout.
bool printNineColumnSheets(Context& ctx, const std::vector<documents::DocumentKey>& sheets);
// The four-column sheets, filled in or as blank forms.
SheetPrintRun fourColumnSheetPrint(print::SheetContent content);

}  // namespace orva::sales
