/*
 * Passes a plan's files through the staging, whose destructor cleans up after an early return.
 */
#include "exchange/ExportRun.h"

#include "platform/db/Database.h"

namespace orva::exchange {

void runExport(db::Database& data, ExportPlan& plan, const ExportRunHooks& hooks) {
  ExportStaging staging(data);
  staging.setProbe(hooks.probe);
  std::vector<StagedFile*> files;
  for (const QString& target : plan.targets()) {
    StagedFile* file = staging.open(target);
    if (!file) return staging.report(plan.result());
    files.push_back(file);
  }
  // staging.report() here would overwrite the outcome write() set with Nothing.
  if (!plan.write(files)) return;
  if (!staging.finish()) return staging.report(plan.result());
  if (hooks.beforeTransaction) hooks.beforeTransaction();
  // Declared after staging so it ends first, before the staging's cleanup opens its own
  // transactions.
  db::Transaction transaction(data);
  if (!plan.takeCounters(data)) return;
  staging.replace(transaction);
  staging.report(plan.result());
  plan.report();
}

}  // namespace orva::exchange
