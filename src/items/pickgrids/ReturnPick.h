#pragma once

#include <QString>

#include "items/pickgrids/PickRun.h"

namespace orva::db {
class Database;
}

namespace orva::items {

enum class ReturnPickOutcome {
  Written,
  CodeMissing,  // the barcode is not in `codean`
  Refused,      // the return refused the piece as it refuses the line typed: `refusal`
  LineLimit,    // the return has no line number left
  OutOfRange,   // the line, the return's totals or a stock counter would pass what an amount holds
  DocumentGone, // the return was deleted by another user since its entry read it
  Failed,       // the database refused a write
};

struct ReturnPickRun {
  ReturnPickOutcome outcome = ReturnPickOutcome::Failed;
  QString item;  // the barcode's item, when the barcode was found
  QString refusal;
  bool notice = false;
};

// One barcode chosen in the return pick grid is one piece of its item
// returned: handed to the return's writer (`write`, the return entry's
// builder of the line typed with that item and barcode, quantity 1), which
// reads, prices, checks, writes and stocks it as that typed line. One
// transaction.
ReturnPickRun confirmReturnPick(db::Database& db, const QString& ean, const PicksWriter& write);

}  // namespace orva::items
