#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "exchange/ExportResult.h"
#include "exchange/ExportStaging.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// What one export writes. A plan has read what it exports before its run
// begins; the run (runExport) owns the order around it.
class ExportPlan {
 public:
  virtual ~ExportPlan() = default;

  // What the run answers; the plan adds its own fields to it.
  virtual ExportResult& result() = 0;
  // The files the run writes, in the order write() gets them.
  virtual QStringList targets() const = 0;
  // Writes every file (one a target, in order) from the rows the plan read
  // before the run: no read of the archive is open meanwhile, as another
  // user's commit would make SQLite refuse the run's own writes after it.
  // False when the run ends here, result() saying why (Refused, Stopped, or
  // Nothing when none of the rows belongs in the file).
  virtual bool write(const std::vector<StagedFile*>& files) = 0;
  // Inside the run's transaction, once every file is on the disk: the
  // counters the run moves and the checks they depend on. False ends the
  // run with nothing changed, result() saying why.
  virtual bool takeCounters(db::Database& data) {
    (void)data;
    return true;
  }
  // Once the run's transaction is over, committed or not, and the staging
  // told result() how its files ended: what the plan adds to the report.
  virtual void report() {}
};

// Where a test steps into a run.
struct ExportRunHooks {
  ExportStaging::Probe probe;  // cuts the run short at a step of its files
  // Called once the files are on the disk, before the run's transaction.
  std::function<void()> beforeTransaction;
};

// The run of `plan`, in the one order every export keeps: every target
// opened (held against other users' runs, and known to the archive) before
// any transaction; the files written from the plan's rows, then written out
// and synced, so the archive's write lock is not held while the disk works;
// one transaction holding the plan's counters and the files' debt; each
// file put in its target's place only once that transaction is committed;
// then the report. Files and counters thus change together or not at all,
// wherever the run stops (see ExportStaging).
void runExport(db::Database& data, ExportPlan& plan, const ExportRunHooks& hooks = {});

}  // namespace orva::exchange
