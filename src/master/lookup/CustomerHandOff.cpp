/*
 * Refuses a suspended customer, or copies a chosen one into the marked forms, the working state
 * and, for the route form, a route row. The steps share their data through the working state: the
 * site step reads clisel and sedsel, which must be set before anagr is called, and the price-list
 * step reads the lisatt that anagr has just written. The table of callers is walked once per step,
 * so a form gets its customer fields first, then the site, then the list description.
 */
#include "master/lookup/CustomerHandOff.h"

#include <cmath>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/CustomerCallers.h"
#include "master/lookup/CustomerSearch.h"
#include "master/lookup/LookupCaller.h"
#include "master/sites/SiteStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/TextWidth.h"
#include "app/SharedMessages.h"

namespace orva {

namespace customer_handoff {

// Null and empty text come out alike, so a customer with no town hands over an empty text instead
// of being skipped.
QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString valueFor(CustomerValue value, const CustomerRow& c) {
  switch (value) {
    case CustomerValue::Code: return QString::number(c.code);
    case CustomerValue::Name: return textOf(c.name);
    case CustomerValue::PriceList: return textOf(c.priceList);
    case CustomerValue::Address: return textOf(c.address);
    case CustomerValue::PostCode: return textOf(c.postCode);
    case CustomerValue::Town: return textOf(c.town);
    case CustomerValue::Province: return textOf(c.province);
  }
  // The switch has no default, which lets the compiler warn when a CustomerValue is added without
  // a case.
  return {};
}

// A value cut to 45 characters, Null kept as Null.
QVariant cut45(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(cutToWidth(v.toString(), 45)); }

bool tableExists(db::Database& db, const QString& table) {
  return db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
             .toInt() > 0;
}

}  // namespace customer_handoff

CustomerHandOff::Result CustomerHandOff::anagr(const CustomerRow& customer) {
  using namespace customer_handoff;
  WorkingState& ws = ctx_.ws();
  Result result;
  // Only the exact text "S" refuses; a Null state reads as empty and is accepted.
  if (textOf(customer.state) == u"S") {
    ctx_.messages().info(kMsgCustomerSuspended);
    ws.statosel = "S";
    return result;
  }
  ws.statosel = "A";
  result.accepted = true;

  serveCallers(customer);
  ws.dclisel = textOf(customer.name);
  ws.lisatt = textOf(customer.priceList);
  serveSite();
  // Has to follow the assignment of lisatt, which its query binds; run earlier it would describe
  // the list of the customer chosen before.
  serveListName();

  if (callerMarked(callers_, callerEntry::creaord)) result.routeRowAdded = addToRoute(customer);
  return result;
}

void CustomerHandOff::serveCallers(const CustomerRow& customer) {
  FormRegistry& forms = ctx_.forms();
  for (const CustomerLookupCaller& caller : customerLookupCallers()) {
    // The loop goes on after a match because forms can share an entry: a mark on fat03 serves both
    // fat03 and uti03.
    if (!callerMarked(callers_, caller.entry)) continue;
    for (const CallerField& f : caller.fields)
      handToCaller(forms, caller.form, f.field, customer_handoff::valueFor(f.value, customer));
  }
}

void CustomerHandOff::serveSite() {
  WorkingState& ws = ctx_.ws();
  db::Database* db = ctx_.dataDb();
  if (!db) return;
  const std::optional<SiteRecord> site = readSite(*db, ws.clisel, ws.sedsel);
  if (!site) return;
  const QString& name = site->desede;
  const QString number = QString::number(ws.sedsel);
  for (const CustomerLookupCaller& caller : customerLookupCallers()) {
    if (!caller.site || !callerMarked(callers_, caller.entry)) continue;
    handToCaller(ctx_.forms(), caller.form, QStringLiteral("desedew"), name);
    handToCaller(ctx_.forms(), caller.form, QStringLiteral("codsedw"), number);
  }
}

void CustomerHandOff::serveListName() {
  WorkingState& ws = ctx_.ws();
  db::Database* db = ctx_.dataDb();
  if (!db) return;
  auto list = db::Recordset::query(*db, QStringLiteral("SELECT dsclistino FROM listini WHERE codlis = ?"),
                                   {ws.lisatt.str()});
  // A list code with no row in listini leaves the deslisw boxes untouched rather than blanking
  // them.
  if (list.eof()) return;
  const QString description = list.text(QStringLiteral("dsclistino"));
  for (const CustomerLookupCaller& caller : customerLookupCallers()) {
    if (caller.listName && callerMarked(callers_, caller.entry))
      handToCaller(ctx_.forms(), caller.form, QStringLiteral("deslisw"), description);
  }
}

bool CustomerHandOff::addToRoute(const CustomerRow& customer) {
  using namespace customer_handoff;
  WorkingState& ws = ctx_.ws();
  db::Database* db = ctx_.dataDb();
  // The route table belongs to the route form: without it there is no
  // route to add to.
  if (!db || !tableExists(*db, QStringLiteral("sgiro"))) return false;
  // Carrier and sequence are taken as a pair, both from the given stop or both from the working
  // state.
  const CustomerRouteStop stop = routeStop_.value_or(CustomerRouteStop{ws.agesel, ws.sgirosel});
  // The sequence plays no part in the test: a customer at sequence 3 of carrier 7 is turned away
  // at sequence 9 of carrier 7, but can join carrier 8.
  const QVariant inRoute = db->scalar(QStringLiteral("SELECT COUNT(*) FROM sgiro WHERE agente = ? AND codcliente = ?"),
                                      {stop.carrier, customer.code});
  if (inRoute.toInt() > 0) {
    ctx_.messages().info(kMsgAlreadyInRoute);
    return false;
  }
  db::Transaction tx(*db);
  const bool written = db->exec(
      QStringLiteral("INSERT INTO sgiro (codcliente, dsccliente, codlis, agente, tipodocs, indirizzo, telefono, "
                     "sgiro, codsede, dscsede, stampa, ns) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, '', 'S', 0)"),
      {customer.code, cut45(customer.name), customer.priceList, stop.carrier, customer.bofa, customer.address, customer.phone,
       stop.sequence});
  // The commit is tried only after a successful insert. Either failure is reported and returns
  // false, so routeRowAdded stays false while the customer still counts as accepted and the forms
  // keep what they received.
  if (!written || !tx.commit()) {
    // The customer look-up hands the customer over to the route.
    ctx_.reportFailedWrite(QStringLiteral("cli04"), WriteAction::Save, db, kMsgRouteNotWritten);
    return false;
  }
  return true;
}

}  // namespace orva
