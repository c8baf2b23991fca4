#pragma once

#include <QString>
#include <functional>

namespace orva::exchange {

// After each document of an export or import: how many are done of how
// many; false stops the run, which then leaves tables and files as they were.
using RunProgress = std::function<bool(int done, int total)>;

// How an export run ended.
enum class FileExportOutcome {
  Written,   // the new file replaced the old one
  Nothing,   // nothing to export: the old file stays
  Refused,   // a document the file cannot carry (`refusal` names it): nothing changed
  Stopped,   // stopped by the user: nothing changed
  NotSaved,  // the database refused a write: nothing changed
  NoFile,    // the file could not be written (`fileError`): nothing changed
};

}  // namespace orva::exchange
