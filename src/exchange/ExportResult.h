#pragma once

#include <QString>
#include <functional>

#include "platform/RunStepReport.h"
#include "platform/types/Currency.h"

namespace orva::exchange {

// How an export run ended.
enum class ExportOutcome {
  Written,   // the run's files replaced the old ones, together with its counters
  Nothing,   // nothing to export: files and counters as they were
  Refused,   // a document the file cannot carry (`refusal` names it): nothing changed
  Stopped,   // stopped by the user: nothing changed
  NotSaved,  // the archive refused a write: nothing changed
  NoFile,    // a file could not be written (`file`, `fileError`): nothing changed
  Owed,      // the counters moved, but `file` could not take its place yet
             // (`fileError`): it does when the next export starts
  Lost,      // the counters moved, but `file`'s new content was taken away
             // before it took its place (`fileError`): the run must be repeated
};

// What every export run answers; each run adds what its form shows.
struct ExportResult {
  ExportOutcome outcome = ExportOutcome::Nothing;
  QString refusal;    // Refused: the sentence naming the document
  QString file;       // NoFile, Owed, Lost: the file, as this machine names it
  QString fileError;  // NoFile, Owed, Lost: why, in the program's words
  Currency total;     // the run's total ("Importo")
  int exported = 0;   // documents (or registrations) written

  bool written() const { return outcome == ExportOutcome::Written; }
};

// An amount as a refusal of an export names it: as the program writes
// amounts ("1.234.567,89"); one read beyond what an amount holds, as
// beyond that end ("oltre 99.999.999.999,9999").
QString exportAmountText(Currency amount);

// The one loop of the file exports: `build` writes the records of each of
// `count` documents in turn (from 0) and answers the sentence that refuses
// the run, or nothing; the progress is told after each. False, with
// `result` Refused or Stopped, when the run did not reach its end.
bool buildEach(int count, const std::function<QString(int)>& build, const RunStepReport& progress,
               ExportResult& result);

}  // namespace orva::exchange
