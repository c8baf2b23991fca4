/*
 * Passes the customer and site selected in the working state on to the marked callers, one named
 * field at a time. Without a data database it returns before changing anything. The customer is
 * read first because the list description at the end is looked up by the `lisatt` that this step
 * may just have replaced.
 */
#include "master/sites/SiteHandOff.h"

#include "app/Context.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/CustomerCallers.h"
#include "master/lookup/LookupCaller.h"
#include "master/sites/SiteStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

void handOverSite(Context& ctx, const CallerMarks& callers) {
  WorkingState& ws = ctx.ws();
  db::Database* db = ctx.dataDb();
  if (!db) return;
  FormRegistry& forms = ctx.forms();

  if (const std::optional<master::CustomerRecord> customer = master::readCustomer(*db, ws.clisel)) {
    ws.dclisel = customer->dsccliente;
    ws.lisatt = customer->codlis;
  }

  if (const std::optional<SiteRecord> site = readSite(*db, ws.clisel, ws.sedsel)) {
    const QString& name = site->desede;
    const QString& address = site->indirizzo;
    const QString number = QString::number(ws.sedsel);
    for (const SiteLookupCaller& caller : siteLookupCallers()) {
      if (!callerMarked(callers, caller.entry)) continue;
      handToCaller(forms, caller.form, QStringLiteral("desedew"), name);
      if (caller.address) handToCaller(forms, caller.form, QStringLiteral("indsedw"), address);
      handToCaller(forms, caller.form, QStringLiteral("codsedw"), number);
    }
  }

  // Uses `lisatt` as it now stands: the customer's own list, or the earlier one when no customer
  // was read. A code without a row in `listini` sends no description at all.
  auto list = db::Recordset::query(*db, QStringLiteral("SELECT dsclistino FROM listini WHERE codlis = ?"),
                                   {ws.lisatt.str()});
  if (!list.eof()) {
    const QString description = list.text(QStringLiteral("dsclistino"));
    for (const SiteLookupCaller& caller : siteLookupCallers()) {
      if (caller.listName && callerMarked(callers, caller.entry))
        handToCaller(forms, caller.form, QStringLiteral("deslisw"), description);
    }
  }
}

}  // namespace orva
