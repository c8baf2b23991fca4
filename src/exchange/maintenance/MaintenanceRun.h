#pragma once

#include <QString>
#include <QStringList>

#include "exchange/ExportResult.h"

namespace orva::exchange {

// How a run of the archive check form ended. Every run is one transaction:
// anything but Done leaves the archive as it was.
struct MaintenanceRun {
  enum class Outcome {
    Done,
    Refused,   // a row the run cannot take (`refusal` names it): nothing changed
    Stopped,   // stopped by the user: nothing changed
    NotSaved,  // the database refused a write: nothing changed
  };
  Outcome outcome = Outcome::Done;
  int written = 0;    // rows added or changed
  // Rows left as they were, each named: source rows whose code the archive
  // already holds, codes with no item to go to.
  QStringList kept;
  QString refusal;
  bool done() const { return outcome == Outcome::Done; }

  static MaintenanceRun failed(Outcome outcome, const QString& refusal = {}) {
    MaintenanceRun run;
    run.outcome = outcome;
    run.refusal = refusal;
    return run;
  }
};

// Counts the rows a run has worked and tells its progress; next() is false
// once the user has stopped the run.
class RunSteps {
 public:
  RunSteps(const RunStepReport& progress, int total) : progress_(progress), total_(total) {}
  bool next() { return !progress_ || progress_(++done_, total_, {}); }

 private:
  const RunStepReport& progress_;
  int total_;
  int done_ = 0;
};

}  // namespace orva::exchange
