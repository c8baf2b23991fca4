/*
 * Routes a sub-account chosen in the look-up back to the boxes of the forms marked in `chiamap`.
 * The hand-off walks one fixed table, skips the unmarked entries and passes four texts on by form
 * and box name. It only reads the marks, so a caller stays registered until the register is next
 * blanked.
 */
#include "master/accounts/AccountCallers.h"

#include "app/CallerRegisters.h"
#include "app/Context.h"
#include "master/lookup/LookupCaller.h"

namespace orva {

const QList<AccountLookupCaller>& accountLookupCallers() {
  namespace e = accountCallerEntry;
  // Three entries share the form `ute07`; only the marked entry number decides which of its box
  // sets is filled.
  static const QList<AccountLookupCaller> callers{
      {e::cli05, QStringLiteral("cli05"), QStringLiteral("grdw"), QStringLiteral("codw"), QStringLiteral("sodw"),
       QStringLiteral("desdw")},
      {e::for01, QStringLiteral("for01"), QStringLiteral("grdw"), QStringLiteral("codw"), QStringLiteral("sodw"),
       QStringLiteral("desdw")},
      {e::ute07Bank, QStringLiteral("ute07"), QStringLiteral("grbanw"), QStringLiteral("cobanw"),
       QStringLiteral("sobanw"), QStringLiteral("desbanw")},
      {e::ute07Cash, QStringLiteral("ute07"), QStringLiteral("grcasw"), QStringLiteral("cocasw"),
       QStringLiteral("socasw"), QStringLiteral("descasw")},
      {e::ute07Rounding, QStringLiteral("ute07"), QStringLiteral("grarrw"), QStringLiteral("coarrw"),
       QStringLiteral("soarrw"), QStringLiteral("desarrw")},
  };
  return callers;
}

void registerAccountCaller(WorkingState& ws, int entry) {
  // Blanking comes first, so an entry outside 1 to 50 leaves no caller marked.
  clearCallerRegister(ws.chiamap);
  if (entry >= 1 && entry <= 50) ws.chiamap[entry] = "S";
}

bool accountCallerMarked(const WorkingState& ws, int entry) {
  return entry >= 1 && entry <= 50 && ws.chiamap[entry] == "S";
}

// With 15 significant digits 1234567 stays "1234567"; the default six would give "1.23457e+06".
QString accountNumberText(double value) { return QString::number(value, 'g', 15); }

void handAccountToCallers(Context& ctx, int group, int account, double subAccount, const QString& description) {
  const WorkingState& ws = ctx.ws();
  FormRegistry& forms = ctx.forms();
  for (const AccountLookupCaller& c : accountLookupCallers()) {
    if (!accountCallerMarked(ws, c.entry)) continue;
    handToCaller(forms, c.form, c.group, QString::number(group));
    handToCaller(forms, c.form, c.account, QString::number(account));
    handToCaller(forms, c.form, c.subAccount, accountNumberText(subAccount));
    handToCaller(forms, c.form, c.description, description);
  }
}

}  // namespace orva
