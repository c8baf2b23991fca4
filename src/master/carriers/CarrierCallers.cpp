/*
 * Passes a carrier chosen in the look-up on to the forms that asked for it. A fixed table pairs
 * each form with its caller entry, and the marks decide which of them receive the code and the
 * name.
 */
#include "master/carriers/CarrierCallers.h"

#include "app/WorkingState.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"

namespace orva {

const QList<CarrierLookupCaller>& carrierLookupCallers() {
  namespace e = callerEntry;
  static const QList<CarrierLookupCaller> callers{
      {e::ven02, QStringLiteral("ven02")},   // customer order
      {e::bol04, QStringLiteral("bol04")},   // delivery note
      {e::fat02, QStringLiteral("fat02")},   // invoice
      {e::ddc02, QStringLiteral("ddc02")},   // monthly delivery sheet
      {e::ddc02a, QStringLiteral("ddc02a")}, // monthly delivery sheet, generic variant
      {e::FIL05, QStringLiteral("FIL05")},   // document check by carrier
  };
  return callers;
}

void handCarrierToCallers(const CallerMarks& callers, FormRegistry& forms, int32_t code, const QString& name) {
  for (const CarrierLookupCaller& c : carrierLookupCallers()) {
    if (!callerMarked(callers, c.entry)) continue;
    // Both values travel as text, code 42 as "42", and the loop goes on after a match to reach a
    // second marked form.
    handToCaller(forms, c.form, QStringLiteral("codtraw"), QString::number(code));
    handToCaller(forms, c.form, QStringLiteral("destraw"), name);
  }
}

}  // namespace orva
