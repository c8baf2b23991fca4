#pragma once

#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

// The header write of an entry form that numbers its documents from the
// counters: a header is created under the typed number when no document of
// the company, year and series has it, and rewritten when it is the one the
// form holds. A number used by another document is refused before anything
// is written, and so is the header the form holds when another user deleted
// it meanwhile (DocumentGone): it is not made again. The counter only ever
// moves up.
struct NumberedHeaderWrite {
  DocumentKey key;          // the typed number among them
  int32_t heldNumber = 0;   // the number the form already holds a header under; 0 for none
  FieldValues fields;       // written on every save
  FieldValues onCreate;     // written only when the header is created
};

enum class NumberedHeaderOutcome { Created, Rewritten, ZeroNumber, ZeroYear, NumberUsed, DocumentGone, Failed };

// In the caller's transaction, or its own.
NumberedHeaderOutcome saveNumberedHeader(db::Database& data, const DocumentTables& tables,
                                         const NumberedHeaderWrite& write);

// Is the typed number used by a document other than the one the form holds?
bool numberUsedByAnother(db::Database& data, const DocumentTables& tables, const DocumentKey& key,
                         int32_t heldNumber);

// The number a new document of `key`'s company, year and series takes:
// its counter's next, past every number a header of `tables` already has
// (another user may have saved under the counter's next meanwhile). None
// without a counter, or past the largest number.
std::optional<int32_t> nextFreeNumber(db::Database& data, const DocumentTables& tables, const DocumentKey& key);

}  // namespace orva::documents
