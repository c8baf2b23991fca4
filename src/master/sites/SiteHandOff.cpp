#include "master/sites/SiteHandOff.h"

#include <cmath>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/CustomerCallers.h"
#include "master/lookup/LookupCaller.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

void handOverSite(Context& ctx) {
  WorkingState& ws = ctx.ws();
  db::Database* db = ctx.dataDb();
  if (!db) return;
  FormRegistry& forms = ctx.forms();

  auto customer = db::Recordset::query(
      *db, QStringLiteral("SELECT dsccliente, sconto, codlis FROM clienti WHERE codcliente = ?"), {ws.clisel});
  if (!customer.eof()) {
    ws.dclisel = customer.text(QStringLiteral("dsccliente"));
    ws.scosel = int(std::nearbyint(customer.real(QStringLiteral("sconto"))));
    ws.lisatt = customer.text(QStringLiteral("codlis"));
  }

  auto site = db::Recordset::query(
      *db, QStringLiteral("SELECT desede, indirizzo FROM sedi WHERE codcliente = ? AND codsed = ?"),
      {ws.clisel, ws.sedsel});
  if (!site.eof()) {
    const QString name = site.text(QStringLiteral("desede"));
    const QString address = site.text(QStringLiteral("indirizzo"));
    const QString number = QString::number(ws.sedsel);
    for (const SiteLookupCaller& caller : siteLookupCallers()) {
      if (!callerMarked(ws, caller.entry)) continue;
      handToCaller(forms, caller.form, QStringLiteral("desedew"), name);
      if (caller.address) handToCaller(forms, caller.form, QStringLiteral("indsedw"), address);
      handToCaller(forms, caller.form, QStringLiteral("codsedw"), number);
    }
  }

  auto list = db::Recordset::query(*db, QStringLiteral("SELECT dsclistino FROM listini WHERE codlis = ?"),
                                   {ws.lisatt.str()});
  if (!list.eof()) {
    const QString description = list.text(QStringLiteral("dsclistino"));
    for (const SiteLookupCaller& caller : siteLookupCallers()) {
      if (caller.listName && callerMarked(ws, caller.entry))
        handToCaller(forms, caller.form, QStringLiteral("deslisw"), description);
    }
  }
}

}  // namespace orva
