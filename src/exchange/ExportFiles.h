#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/files/AnsiTextFile.h"
#include "platform/types/Currency.h"
#include "platform/RunStepReport.h"

namespace orva::exchange {

enum class ExportOutcome {
  Written,  // every file of the run is whole on disk
  Empty,    // nothing selected: no file touched
  Refused,  // a registration the format cannot hold: nothing written
  Stopped,  // the user stopped it: nothing written
  Failed,   // a file or the archive could not be written: nothing changed
};

struct ExportResult {
  ExportOutcome outcome = ExportOutcome::Empty;
  QString message;      // the refusal or failure, for the user
  Currency total;       // the run's running total (importow)
  int registrations = 0;
};

// The files one run writes, each into a temporary file beside its name:
// they replace the files of those names only together, at commit(); a run
// that stops or fails discards them and leaves the earlier files as they were.
class StagedFiles {
 public:
  StagedFiles() = default;
  ~StagedFiles() { discard(); }
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // A file to write; null when it cannot be created, `failure()` then says why.
  AnsiTextWriter* open(const QString& path);
  // The first failure of any file so far, as the user reads it; empty when none.
  QString failure() const;
  // Makes every file appear whole; false (with failure()) when one could not.
  bool commit();
  void discard();

 private:
  struct Staged {
    QString path;
    std::unique_ptr<AnsiTextWriter> writer;
  };
  std::vector<Staged> files_;
  QString failure_;
};

// Amounts as the Italian masks write them, rounded to cents halves away from
// zero, a comma before two decimals, no thousands separator, '-' first:
// "#######0.00" (1234.5 -> "1234,50", 0 -> "0,00") and, with
// `zeroWhole` false, "#######.00" (0 -> ",00", 0.5 -> ",50").
QString maskedAmount(Currency amount, bool zeroWhole = true);

}  // namespace orva::exchange
