#pragma once

#include "platform/RunStepReport.h"

namespace orva::exchange {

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
