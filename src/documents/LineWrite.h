#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "documents/TypedAmounts.h"
#include "platform/db/Database.h"

namespace orva::documents {

// The shapes every document entry form's line write shares: what the form
// tells it, what it answers and how the form answers a refusal. Each
// document adds its own fields and names its outcomes.

// A kind's line write, from its check to its totals, as one transaction of
// the archive: the item, the customer and the document its check reads
// cannot be deleted by another user between the check and the write of the
// line that names them (the other user's deletion either comes first and
// the check refuses, or waits and finds the line). `write` answers the
// kind's result; a commit the archive refuses makes it `failed`.
template <typename Result, typename Outcome, typename Write>
Result checkAndWriteAsOne(db::Database& data, Outcome failed, Write write) {
  db::Transaction action(data);
  Result result = write();
  if (result.outcome == Outcome::Written && !action.commit()) result.outcome = failed;
  return result;
}

// One confirmed line (`carica`): the document's header as the form shows
// it, the entry row as the user left it and the boxes around it.
template <typename Header, typename Entry>
struct LineRequest {
  Header header;
  bool textLine = false;  // the entry row is in text-line mode
  int takenBack = 0;      // number of the line taken back from the grid; 0 for a new line
  QByteArray takenBackState;  // that line as the form read it (storedLineState); empty: not checked
  Entry entry;
  int32_t customer = 0;   // the customer code in the header box
  QString dateText;       // the document's date as typed
  int clerk = 0;          // `comatt`
};

// What the write answers: how it went, why the header save refused, the
// document's number once its header is saved, the line written and the
// entry row with what the check filled in.
template <typename Outcome, typename HeaderOutcome, typename Entry>
struct LineResult {
  Outcome outcome = Outcome::Failed;
  HeaderOutcome header = HeaderOutcome::Saved;
  int32_t number = 0;
  int lineNo = 0;
  Entry entry;
  std::optional<AmountRefusal> amount;  // why the line's numbers were refused
  bool written() const { return outcome == Outcome::Written; }
};

// How the form answers a refusal: the sentence, whether it is a notice
// (information icon) rather than a refusal (critical), and the entry box
// that takes the focus (empty: the focus stays).
struct LineRefusal {
  QString message;
  bool notice = false;
  QString focus;
};

}  // namespace orva::documents
