#include "master/lookup/CallerRegister.h"

#include "app/CallerRegisters.h"
#include "app/WorkingState.h"
#include "master/customers/cli05.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/FormRegistry.h"

namespace orva {

void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form) {
  if (!forms.has(form)) return;
  registerCaller(ws, entry);
  forms.show(form);
}

void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const PartyLookupOpening& opening) {
  if (!forms.has(form)) return;
  registerCaller(ws, entry);
  forms.show<PartyLookupTarget>(form, opening);
}

void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const ItemLookupOpening& opening) {
  if (!forms.has(form)) return;
  registerCaller(ws, entry);
  forms.show<ItemLookupTarget>(form, opening);
}

void openCustomerCardOrLookup(FormRegistry& forms, WorkingState& ws, int entry, int32_t customer) {
  if (customer == 0) {
    openLookupFor(forms, ws, entry, QStringLiteral("cli04"), PartyLookupOpening{0, ws.dclisel});
    return;
  }
  if (!forms.has(QStringLiteral("cli05"))) return;
  registerCaller(ws, entry);
  forms.show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{customer});
}

void registerCaller(WorkingState& ws, int entry) {
  clearCallerRegister(ws.chiama);
  markCaller(ws, entry);
}

void markCaller(WorkingState& ws, int entry) {
  if (entry >= 1 && entry <= 50) ws.chiama[entry] = "S";
}

void registerOrderLineCaller(WorkingState& ws) { ws.chiamaord = "S"; }

bool callerMarked(const WorkingState& ws, int entry) {
  if (entry == kOrderLineFlag) return ws.chiamaord == "S";
  if (entry < 1 || entry > 50) return false;
  return ws.chiama[entry] == "S";
}

}  // namespace orva
