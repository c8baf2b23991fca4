#pragma once

#include <optional>

#include "documentforms/NoteTransport.h"
#include "documents/DocumentTables.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The transport data of a return's delivery note, kept in the return's own
// header: the note carries the return's year and number.

// What the return's header holds of them, every box as its text (an empty
// field an empty text); none when the return has no header.
std::optional<NoteTransport> storedReturnTransport(db::Database& data, const documents::DocumentKey& key);

enum class ReturnTransportOutcome {
  Saved,
  BadDate,     // a date box empty or no date: `box`
  NotNumeric,  // the packages, the weight or the charges empty, no number or too large: `box`
  Missing,     // no header for the return
  Failed,
};

// The box a refusal names, the first at fault in the order the boxes are
// typed, and what is wrong with a number box.
struct ReturnTransportSave {
  ReturnTransportOutcome outcome = ReturnTransportOutcome::Failed;
  TransportBox box = TransportBox::None;
  documents::NumberFault fault = documents::NumberFault::NotNumeric;
};

// Checks every box first, then stores the transport data (the lists' texts
// as 25 characters) with the note's year, number and date (`annofa`,
// `numfa`, `datafa`: the return's own); one transaction. Nothing is written
// after a refusal.
ReturnTransportSave saveReturnTransport(db::Database& data, const documents::DocumentKey& key,
                                        const NoteTransport& transport);

}  // namespace orva::purchase
