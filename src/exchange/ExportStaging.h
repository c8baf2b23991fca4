#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "exchange/ExportResult.h"
#include "platform/files/ReplacementFile.h"

namespace orva::db {
class Database;
class Transaction;
}  // namespace orva::db

namespace orva::exchange {

// One file of an export run, written beside its target under a name of its
// own (the file itself is the platform's `ReplacementFile`). Writes after a
// failure are dropped; the staging reports the failure.
class StagedFile {
 public:
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  void write(QByteArrayView bytes) { file_.write(bytes); }
  // A record of the file, then CR LF.
  void writeLine(QByteArrayView record) { file_.writeLine(record); }
  // Bytes written so far.
  qint64 size() const { return file_.size(); }
  const QString& target() const { return file_.target(); }
  const QString& stagedPath() const { return file_.staged(); }

 private:
  friend class ExportStaging;
  StagedFile(QString target, QString staged) : file_(std::move(target), std::move(staged)) {}

  files::ReplacementFile file_;
};

// The files one export run writes and the counters it moves, as one unit.
// Each file is first written beside its target, under a name the archive
// records before the file exists; the run's transaction, which holds its
// counters, also records that the files now owe their replacement, and only
// once it is committed do they take their targets' places. A run cut short
// at any moment (a stop, a refusal, a failure, the program killed) thus
// leaves either the old files with the old counters or, once settled, the
// new files with the new counters, and no file of its own behind:
// settleExportFiles() finishes the replacements a committed run still owed
// and removes the files of a run that never committed.
//
// Several programs may export from one archive at once. A run holds each of
// its targets (a lock of the archive's lock file, beside it) from before the
// archive knows of the file until the run is over, and a settle touches only
// the files whose target it can take: a running export is never settled
// from under it, while the system frees a killed program's targets, so its
// files are settled next time. A target another run holds is not opened.
//
// Open the files before the run's transaction begins: the archive must
// know of a file before it is on the disk.
class ExportStaging {
 public:
  // The points of a run where a test may cut it short, in order.
  enum class Step {
    Recorded,   // file `file` (from 0) known to the archive, not yet on the disk
    Flushed,    // file `file` (from 0) written whole and on the disk; nothing committed
    Committed,  // counters and owed replacements committed; no file replaced
    Replaced,   // file `file` (from 0) in its target's place
  };
  // Called at each step: 0 goes on; an errno value fails the step with that
  // cause, as the disk would; -1 stops there with nothing tidied up, as a
  // killed program would.
  using Probe = std::function<int(Step step, int file)>;

  // Settles what earlier runs left first.
  explicit ExportStaging(db::Database& data);
  // Files of a run that did not commit are removed, with their records.
  ~ExportStaging();
  ExportStaging(const ExportStaging&) = delete;
  ExportStaging& operator=(const ExportStaging&) = delete;

  void setProbe(Probe probe) { probe_ = std::move(probe); }

  // A new file for `target` (its folder made when missing); null when it
  // cannot be made or another run holds the target, outcome() then says why.
  StagedFile* open(const QString& target);
  // Writes every file out whole and onto the disk. A run that moves
  // counters calls it before its transaction begins, so the archive is not
  // held from other users while the disk works (their saves would wait,
  // then be told the archive is in use). False, with outcome() saying why,
  // when a file could not be written; replace() does it when not done yet.
  bool finish();
  // Commits `transaction` (the run's counters written in it) together with
  // the files' replacement, then puts every file in its target's place.
  // Written, or why nothing changed.
  ExportOutcome replace(db::Transaction& transaction);
  // The same for a run that moves no counter: its files are finished
  // before its transaction begins.
  ExportOutcome replace();

  // NoFile, NotSaved, Owed or Lost once a step failed; Written once replaced.
  ExportOutcome outcome() const { return outcome_; }
  // Copies the outcome and, for NoFile, Owed and Lost, the file and its cause
  // into `result`.
  void report(ExportResult& result) const;

 private:
  // Keeps the first failure: what follows it only fails because of it.
  bool fail(ExportOutcome outcome, const StagedFile* file = nullptr, int error = 0);
  bool fail(ExportOutcome outcome, const QString& file, const QString& cause);
  // The probe's word at `step`: false when the run stops there.
  bool probed(Step step, int file);
  // Takes `target` for this run, waiting a moment for a settle that holds it.
  bool hold(const QString& target);
  void tidyUp();
  void releaseTargets();

  db::Database& data_;
  int targetsLock_ = -1;  // this run's own opening of the archive's lock file
  std::vector<std::unique_ptr<StagedFile>> files_;
  Probe probe_;
  ExportOutcome outcome_ = ExportOutcome::Nothing;
  QString failedFile_;
  QString cause_;
  bool finished_ = false;
  bool committed_ = false;
  bool abandoned_ = false;
};

// Finishes what export runs cut short left in `data`'s files: the
// replacements a committed run owed are made, the files of a run that never
// committed are removed. The files of a run still going (whose target
// another program or another staging holds) are left alone. False when some
// could not be settled yet.
bool settleExportFiles(db::Database& data);

// An errno value as the user reads it: "il disco è pieno", ...
QString fileErrorText(int error);

}  // namespace orva::exchange
