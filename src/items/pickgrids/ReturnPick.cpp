/*
 * Turns one barcode into a one-piece line through the return's writer, inside a transaction. The
 * outcome starts as Failed, so a return that sets nothing else reports a failure.
 */
#include "items/pickgrids/ReturnPick.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

ReturnPickRun confirmReturnPick(db::Database& db, const QString& ean, const PicksWriter& write) {
  ReturnPickRun run;
  db::Transaction tx(db);
  auto code = db::Recordset::table(db, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!code.seek(QVariant(ean))) {
    // A failed seek without error text means the code is absent; with one, the outcome stays
    // Failed.
    if (code.lastError().isEmpty()) run.outcome = ReturnPickOutcome::CodeMissing;
    return run;
  }
  run.item = code.text(QStringLiteral("codare"));
  if (!write) return run;
  const PicksRun written = write(db, {{run.item.trimmed(), ean, Currency::fromInt(1)}});
  switch (written.outcome) {
    case PickOutcome::Written: break;
    case PickOutcome::LineLimit: run.outcome = ReturnPickOutcome::LineLimit; return run;
    case PickOutcome::OutOfRange: run.outcome = ReturnPickOutcome::OutOfRange; return run;
    case PickOutcome::DocumentGone: run.outcome = ReturnPickOutcome::DocumentGone; return run;
    case PickOutcome::NothingPicked:
    case PickOutcome::Failed:
      // Only a refusal with words counts as Refused.
      if (!written.refusal.isEmpty()) run.outcome = ReturnPickOutcome::Refused;
      run.refusal = written.refusal;
      run.notice = written.notice;
      return run;
  }
  // Written is reported only once the commit has succeeded; the earlier returns leave without
  // committing.
  if (!tx.commit()) return run;
  run.outcome = ReturnPickOutcome::Written;
  return run;
}

}  // namespace orva::items
