#include "master/lookup/CallerRegister.h"

#include "app/CallerRegisters.h"
#include "app/WorkingState.h"
#include "master/customers/cli05.h"
#include "master/sites/sed03.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/FormRegistry.h"

namespace orva {

bool CallerMarks::empty() const {
  if (live || orderLine || logisticCard) return false;
  for (bool marked : entries)
    if (marked) return false;
  return true;
}

namespace caller_register {

// The opening with the callers it answers: the register as the caller just
// set it.
template <class Opening>
Opening forCaller(const WorkingState& ws, Opening opening) {
  opening.callers = callerMarksOf(ws);
  return opening;
}

// An item look-up also keeps the document the item goes into, as the
// caller put it into the registers for it.
ItemLookupOpening forCaller(const WorkingState& ws, ItemLookupOpening opening) {
  opening.callers = callerMarksOf(ws);
  if (!opening.document) opening.document = LookupDocument{ws.clisel, ws.lisatt.str(), ws.salvatt == 1};
  return opening;
}

}  // namespace caller_register

void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form) {
  if (!forms.has(form)) return;
  registerCaller(ws, entry);
  // Each look-up on what it starts from when opened with nothing typed
  // handed: what the caller put into the working state for it.
  using caller_register::forCaller;
  if (form == u"cli04") {
    forms.show<PartyLookupTarget>(form, forCaller(ws, PartyLookupOpening{ws.clisel, ws.dclisel.str()}));
  } else if (form == u"for04") {
    forms.show<PartyLookupTarget>(form, forCaller(ws, PartyLookupOpening{ws.forsel, ws.dforsel.str()}));
  } else if (form == u"tra04") {
    forms.show<PartyLookupTarget>(form, forCaller(ws, PartyLookupOpening{ws.trasel, ws.dtrasel.str()}));
  } else if (form == u"sed03") {
    forms.show<sed03>(form, forCaller(ws, SiteLookupOpening{ws.clisel, ws.dclisel.str()}));
  } else if (form == u"Art14" || form == u"Art14b") {
    forms.show<ItemLookupTarget>(form, forCaller(ws, ItemLookupOpening{ws.artsel.str(), QString(), QString()}));
  } else if (form == u"ali02") {
    forms.show<LookupTarget>(form, forCaller(ws, LookupOpening{}));
  } else {
    forms.show(form);
  }
}

void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const SiteLookupOpening& opening) {
  if (!forms.has(form)) return;
  registerCaller(ws, entry);
  forms.show<sed03>(form, caller_register::forCaller(ws, opening));
}

void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const PartyLookupOpening& opening) {
  if (!forms.has(form)) return;
  registerCaller(ws, entry);
  forms.show<PartyLookupTarget>(form, caller_register::forCaller(ws, opening));
}

void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const ItemLookupOpening& opening) {
  if (!forms.has(form)) return;
  registerCaller(ws, entry);
  forms.show<ItemLookupTarget>(form, caller_register::forCaller(ws, opening));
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

CallerMarks callerMarksOf(const WorkingState& ws) {
  CallerMarks marks;
  for (int entry = 1; entry <= 50; ++entry) marks.entries[entry] = callerMarked(ws, entry);
  marks.orderLine = callerMarked(ws, kOrderLineFlag);
  marks.secondOrderForm = ws.chiamav == "S";
  marks.logisticCard = ws.ape128 == "S";
  return marks;
}

CallerMarks answeredCallers(const WorkingState& ws, const CallerMarks& openedWith) {
  if (!openedWith.empty()) return openedWith;
  CallerMarks live;
  live.live = &ws;
  return live;
}

bool callerMarked(const CallerMarks& marks, int entry) {
  if (marks.live) return callerMarked(*marks.live, entry);
  if (entry == kOrderLineFlag) return marks.orderLine;
  if (entry < 1 || entry > 50) return false;
  return marks.entries[entry];
}

bool secondOrderFormCalled(const CallerMarks& marks) {
  return marks.live ? marks.live->chiamav == "S" : marks.secondOrderForm;
}

bool logisticCardCalled(const CallerMarks& marks) { return marks.live ? marks.live->ape128 == "S" : marks.logisticCard; }

}  // namespace orva
