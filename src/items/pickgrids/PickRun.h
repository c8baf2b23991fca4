#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// How a pick grid's run ended. A run is one transaction: only Written leaves
// anything in the database.
enum class PickOutcome {
  Written,        // the lines are in the document
  NothingPicked,  // no row had a quantity: nothing to write
  LineLimit,      // the document has no line number left
  // A line's amount, the document's sums or a stock counter the goods move
  // would pass what an amount holds.
  OutOfRange,
  // The document was deleted by another user since its entry opened the
  // grid: nothing is written, and the grid lets go of it.
  DocumentGone,
  Failed,         // the database refused a write
};

// What a clerk picks in a grid: an item, the barcode of its variant when
// the grid offers barcodes (a list row hands its first one), and how many.
// Everything else a line holds is the document's to read, as it reads it
// for the same item typed.
struct PickedItem {
  QString item;
  QString ean;
  Currency quantity;
  bool operator==(const PickedItem&) const = default;
};

// A quantity typed in a pick grid, which the grid keeps as its own: the
// row of the table it was typed against, by its rowid, and the quantity as
// the grid holds it.
struct TypedPick {
  qint64 row = 0;
  QVariant quantity;
};

// How the document took what was picked: written, or not; a pick its
// typed-line check refused is said in the document's own words
// (`refusal`, a notice rather than a refusal when `notice`).
struct PicksRun {
  PickOutcome outcome = PickOutcome::Failed;
  int lines = 0;  // lines written
  QString refusal = {};
  bool notice = false;
};

// The document's own writer of its picked lines, handed to the grid by the
// entry that opens it and run inside the grid's transaction: each pick
// becomes the line the entry would write for the same item typed, read,
// priced and stocked by the entry's own rules.
using PicksWriter = std::function<PicksRun(db::Database&, const QList<PickedItem>&)>;

}  // namespace orva::items
