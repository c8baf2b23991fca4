#pragma once

#include <QString>
#include <optional>

#include "documents/LineCheck.h"
#include "items/pickgrids/PickedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// One barcode chosen in the return pick grid: one piece returned.
struct ReturnPickInput {
  PickedDocument doc;  // the return
  int lastLine = 0;    // its last line number, as the grid read it
  QString list;        // the return's price list
  QString ean;         // the barcode chosen, with its model and size
  QString colour;
  QString size;
};

enum class ReturnPickOutcome {
  Written,
  CodeMissing,  // the barcode is not in `codean`
  NotInList,    // its item has no row in the working sale list
  LineLimit,    // the return has no line number left
  Refused,      // the return's line check refused the piece: `refusal`
  OutOfRange,   // the line, the return's totals or a stock counter would pass what an amount holds
  Failed,       // the database refused a write
};

struct ReturnPickRun {
  ReturnPickOutcome outcome = ReturnPickOutcome::Failed;
  int lastLine = 0;  // the return's last line number after the choice
  QString item;      // the barcode's item, when the barcode was found
  std::optional<documents::LineCheckRefusal> refusal;  // for Refused
  QString vatCode;   // the VAT code the line check read, as the line stores it
};

// Adds one line of one piece to the return `doc` (`resmo`), taking the
// item's data, prices and costs from its row of the working sale list
// (`listi01` rows of list `list`). The piece is priced at the row's finished
// cost, the value of the goods going back, so price and line total agree;
// with no cost the line carries no total. The piece leaves the list row's
// stock (`qres` up, `qgia` down, `valgia` down by the average cost) and the
// barcode's (`eres` up, `egia` down), whatever the item's handling; the item
// itself is not touched. The piece first passes the check of a typed return
// line, against the return's stored header (its supplier and date) and
// lines: a VAT code `aliquote` lacks, an eighth VAT code of the return or an
// item no longer on file is refused, and nothing is written. The line is
// numbered after the return's last line (`lastLine`, or the last one stored
// when another form has added lines since). The line goes
// through the one line writer, which stores the return's totals with it.
// One transaction.
ReturnPickRun appendReturnPick(db::Database& db, const ReturnPickInput& in);

}  // namespace orva::items
