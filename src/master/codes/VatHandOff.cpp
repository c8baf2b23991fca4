/*
 * Keeps the chosen VAT code in the working state, looks it up in aliquote and passes the stored
 * form of it to the marked callers.
 */
#include "master/codes/VatHandOff.h"

#include "app/Context.h"
#include "master/codes/VatCallers.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

bool handVatCodeToCallers(Context& ctx, const CallerMarks& callers, const QString& code) {
  WorkingState& ws = ctx.ws();
  ws.ivasel = code;
  db::Database* data = ctx.dataDb();
  if (!data) return false;
  // Searches with ivasel, not code, so the blank-padded value is compared.
  auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codali FROM aliquote WHERE codali = ?"), {ws.ivasel.str()});
  if (rs.eof()) return false;
  // The code as the table holds it, not as the grid showed it.
  const QString stored = rs.text(QStringLiteral("codali"));
  for (const VatLookupCaller& caller : vatLookupCallers()) {
    // The forms inv02 and inv02a share one entry, so a single mark offers the code to both.
    if (callerMarked(callers, caller.entry)) handToCaller(ctx.forms(), caller.form, kVatCallerBox, stored);
  }
  return true;
}

}  // namespace orva
