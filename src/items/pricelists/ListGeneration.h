#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "items/pricelists/SalePrice.h"
#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// Filling a sale price list with rows in one run, without the window: from
// the list items of a range of goods groups, or from the rows of another
// list. One row per list and item: a run never doubles a row.

struct GenerationTarget {
  QString list;          // the list whose rows are written
  QString description;   // copied into each row written
  Decimal markup;        // the list's markup (runs from another list)
  QDate validFrom;       // the rows' validity; today when not a date
  QDate today;           // registration date of the rows
  int decimals = 2;      // of the sale price, 1 to 5
  CentStep step = CentStep::None;  // of the public price (runs by group)
};

// The group range, by group description (an item carries its group's
// description in `desgru`). Without a first group every item is taken,
// whatever the last.
struct GroupRange {
  std::optional<QString> first;
  std::optional<QString> last;
};

struct GenerationResult {
  int sourceRows = 0;  // items or source rows gone through
  int added = 0;
  int updated = 0;     // rows that were there and took the new prices (from another list)
  int kept = 0;        // rows that were there and stayed as they were (by group)
  QString lastItem;    // code of the last item priced
};

// A row for every item of the range whose `tipart` is "1" and that the list
// does not hold yet, priced from the item's finished cost with its group's
// markup (0 when the group is missing). Rows already there keep their prices,
// markup, dates and promotion. One transaction (joining the caller's):
// nothing when the store refused, and then nothing was written.
std::optional<GenerationResult> generateFromGroups(db::Database& data, const GenerationTarget& target,
                                                   const GroupRange& groups, const RunStepReport& progress = {});

// The rows of `sourceList` as they are when the run starts, their sale
// prices marked up by the target's markup: a row the target list holds
// already takes the new price and copy, any other is added. The public
// price is left empty (it no longer follows from the new sale price);
// promotions of rows already there stay. One transaction (joining the
// caller's).
std::optional<GenerationResult> generateFromList(db::Database& data, const GenerationTarget& target,
                                                 const QString& sourceList, const RunStepReport& progress = {});

}  // namespace orva::items
