/*
 * Records which form called a look-up and opens look-ups so that their choice can go back to that
 * form. The callers are marked with "S" in the working state, in the array `chiama` and a few
 * separate flags. The opening functions copy those marks into a CallerMarks carried by the
 * look-up's opening, so a form that registers later does not change them. When the choice is made,
 * answeredCallers decides whether the copy still counts, and callerMarked and its two companions
 * read the result. The public openLookupFor overloads pass their arguments on to the two
 * openLookup functions in caller_register.
 */
#include "master/lookup/CallerRegister.h"

#include "app/CallerRegisters.h"
#include "app/WorkingState.h"
#include "master/customers/cli05.h"
#include "master/sites/sed03.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace orva {

// Marks taken for a window are not empty even when no entry is set, nor are live ones. This keeps
// answeredCallers from replacing them with the register.
bool CallerMarks::empty() const {
  if (live || orderLine || logisticCard || forOpener) return false;
  for (bool marked : entries)
    if (marked) return false;
  return true;
}

namespace caller_register {

// The opening with the callers it answers: the register as the caller just
// set it, and the window that opened it when it was opened for one.
template <class Opening>
Opening forCaller(const WorkingState& ws, Opening opening, Form* opener) {
  // With an opener the marks are taken a second time by callerMarksFor, which gives the same
  // entries plus the window they belong to.
  opening.callers = callerMarksOf(ws);
  if (opener) opening.callers = callerMarksFor(ws, *opener);
  return opening;
}

// An item look-up also keeps the document the item goes into, as the
// caller put it into the registers for it.
ItemLookupOpening forCaller(const WorkingState& ws, ItemLookupOpening opening, Form* opener) {
  // The explicit template argument is needed: a plain forCaller call would choose this overload
  // again and recurse without end.
  opening = forCaller<ItemLookupOpening>(ws, opening, opener);
  // A document handed in by the caller is kept; the registers serve only when there is none.
  if (!opening.document) opening.document = LookupDocument{ws.clisel, ws.lisatt.str(), ws.salvatt == 1};
  return opening;
}

// Shown for the opener, bound to it, or on its own.
template <class F, class Opening>
void showLookup(FormRegistry& forms, Form* opener, const QString& form, const Opening& opening) {
  if (opener) forms.showFor<F>(*opener, form, opening);
  else forms.show<F>(form, opening);
}

void openLookup(FormRegistry& forms, Form* opener, WorkingState& ws, int entry, const QString& form) {
  // Leaves before registering, so asking for a form the program lacks does not disturb the
  // register.
  if (!forms.has(form)) return;
  // Must come before forCaller, which copies the register. For entry 7, chiama[7] is "S" by the
  // time the copy is made; the other way round the look-up would answer the previous caller.
  registerCaller(ws, entry);
  // Each look-up on what it starts from when opened with nothing typed
  // handed: what the caller put into the working state for it.
  if (form == u"cli04") {
    // The customer, supplier and carrier look-ups share one target type and differ only in the
    // code and name they start from. The site look-up below starts from the customer pair as well.
    showLookup<PartyLookupTarget>(forms, opener, form,
                                  forCaller(ws, PartyLookupOpening{ws.clisel, ws.dclisel.str()}, opener));
  } else if (form == u"for04") {
    showLookup<PartyLookupTarget>(forms, opener, form,
                                  forCaller(ws, PartyLookupOpening{ws.forsel, ws.dforsel.str()}, opener));
  } else if (form == u"tra04") {
    showLookup<PartyLookupTarget>(forms, opener, form,
                                  forCaller(ws, PartyLookupOpening{ws.trasel, ws.dtrasel.str()}, opener));
  } else if (form == u"sed03") {
    showLookup<sed03>(forms, opener, form, forCaller(ws, SiteLookupOpening{ws.clisel, ws.dclisel.str()}, opener));
  } else if (form == u"Art14" || form == u"Art14b") {
    // Only the item code is seeded here; the document is added by the forCaller overload for
    // items.
    showLookup<ItemLookupTarget>(forms, opener, form,
                                 forCaller(ws, ItemLookupOpening{ws.artsel.str(), QString(), QString()}, opener));
  } else if (form == u"ali02") {
    showLookup<LookupTarget>(forms, opener, form, forCaller(ws, LookupOpening{}, opener));
  } else {
    // A look-up with no opening of its own answers the register live.
    forms.show(form);
  }
}

// For callers that hand over their own starting values, so only the caller marks, and for items a
// missing document, come from the working state. F must be the type that the window named by
// `form` can be shown as, since the two are passed separately.
template <class F, class Opening>
void openLookup(FormRegistry& forms, Form* opener, WorkingState& ws, int entry, const QString& form,
                const Opening& opening) {
  if (!forms.has(form)) return;
  registerCaller(ws, entry);
  showLookup<F>(forms, opener, form, forCaller(ws, opening, opener));
}

}  // namespace caller_register

// Without an opener the marks are tied to no window, so answeredCallers does not check whether the
// caller is still open.
void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form) {
  caller_register::openLookup(forms, nullptr, ws, entry, form);
}

void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const SiteLookupOpening& opening) {
  caller_register::openLookup<sed03>(forms, nullptr, ws, entry, form, opening);
}

void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const PartyLookupOpening& opening) {
  caller_register::openLookup<PartyLookupTarget>(forms, nullptr, ws, entry, form, opening);
}

void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const ItemLookupOpening& opening) {
  caller_register::openLookup<ItemLookupTarget>(forms, nullptr, ws, entry, form, opening);
}

void openLookupFor(Form& opener, WorkingState& ws, int entry, const QString& form) {
  caller_register::openLookup(opener.forms(), &opener, ws, entry, form);
}

void openLookupFor(Form& opener, WorkingState& ws, int entry, const QString& form, const PartyLookupOpening& opening) {
  caller_register::openLookup<PartyLookupTarget>(opener.forms(), &opener, ws, entry, form, opening);
}

void openLookupFor(Form& opener, WorkingState& ws, int entry, const QString& form, const ItemLookupOpening& opening) {
  caller_register::openLookup<ItemLookupTarget>(opener.forms(), &opener, ws, entry, form, opening);
}

void openLookupFor(Form& opener, WorkingState& ws, int entry, const QString& form, const SiteLookupOpening& opening) {
  caller_register::openLookup<sed03>(opener.forms(), &opener, ws, entry, form, opening);
}

// Does not register anything: registerCaller would blank the entries the opener has just set, and
// with them the second of its two flags.
void showLookupFor(Form& opener, const WorkingState& ws, const QString& form, const PartyLookupOpening& opening) {
  if (!opener.forms().has(form)) return;
  opener.forms().showFor<PartyLookupTarget>(opener, form, caller_register::forCaller(ws, opening, &opener));
}

void showLookupFor(Form& opener, const WorkingState& ws, const QString& form, const SiteLookupOpening& opening) {
  if (!opener.forms().has(form)) return;
  opener.forms().showFor<sed03>(opener, form, caller_register::forCaller(ws, opening, &opener));
}

CallerMarks callerMarksFor(const WorkingState& ws, Form& opener) {
  CallerMarks marks = callerMarksOf(ws);
  marks.opener = &opener;
  // Kept apart from the pointer, which may be null later: a null opener with this flag means the
  // window has gone, without it that there was none.
  marks.forOpener = true;
  return marks;
}

// A code of 0 opens the look-up with code 0 and the last customer name as its start. Any other
// code opens the card, whose opening carries no caller marks and which is shown without being
// bound to the opener, so the caller is recorded in the register alone.
void openCustomerCardOrLookup(Form& opener, WorkingState& ws, int entry, int32_t customer) {
  if (customer == 0) {
    openLookupFor(opener, ws, entry, QStringLiteral("cli04"), PartyLookupOpening{0, ws.dclisel});
    return;
  }
  FormRegistry& forms = opener.forms();
  if (!forms.has(QStringLiteral("cli05"))) return;
  registerCaller(ws, entry);
  forms.show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{customer});
}

// The order matters, since clearing after marking would erase the new mark. An entry outside 1 to
// 50 leaves the register cleared with no caller marked.
void registerCaller(WorkingState& ws, int entry) {
  clearCallerRegister(ws.chiama);
  markCaller(ws, entry);
}

// Entries such as 0 or 51 are ignored. In particular 0 does not set the order line flag, although
// callerMarked reads that flag for it; registerOrderLineCaller sets it.
void markCaller(WorkingState& ws, int entry) {
  if (entry >= 1 && entry <= 50) ws.chiama[entry] = "S";
}

void registerOrderLineCaller(WorkingState& ws) { ws.chiamaord = "S"; }

bool callerMarked(const WorkingState& ws, int entry) {
  // Tested before the range check, which would otherwise reject 0.
  if (entry == kOrderLineFlag) return ws.chiamaord == "S";
  if (entry < 1 || entry > 50) return false;
  return ws.chiama[entry] == "S";
}

CallerMarks callerMarksOf(const WorkingState& ws) {
  CallerMarks marks;
  // Positions match the entry numbers, so position 0 is not filled here; the order line flag has a
  // field of its own.
  for (int entry = 1; entry <= 50; ++entry) marks.entries[entry] = callerMarked(ws, entry);
  marks.orderLine = callerMarked(ws, kOrderLineFlag);
  marks.secondOrderForm = ws.chiamav == "S";
  marks.logisticCard = ws.ape128 == "S";
  return marks;
}

CallerMarks answeredCallers(const WorkingState& ws, const CallerMarks& openedWith) {
  // The window it was opened for has gone, with its document: no one,
  // whatever window is open under its name since.
  const Form* opener = openedWith.opener.data();
  // A pointer that is not null is not enough: the registry must still list that same window under
  // its name. If the form was closed and opened again, find returns another window and the marks
  // no longer count.
  if (openedWith.forOpener && (!opener || opener->forms().find(opener->formName()) != opener)) {
    CallerMarks none;
    // Makes the result count as not empty, so passing it through this function again still gives
    // no caller instead of the live register.
    none.forOpener = true;
    return none;
  }
  if (!openedWith.empty()) return openedWith;
  CallerMarks live;
  // Points at the working state instead of copying it, so these marks follow later changes of the
  // register and must not outlive the working state.
  live.live = &ws;
  return live;
}

bool callerMarked(const CallerMarks& marks, int entry) {
  // Live marks are answered from the register at the time of the call and their own entries are
  // not looked at. Copied marks give what was set when the look-up opened.
  if (marks.live) return callerMarked(*marks.live, entry);
  if (entry == kOrderLineFlag) return marks.orderLine;
  if (entry < 1 || entry > 50) return false;
  return marks.entries[entry];
}

// This flag and the logistic card's lie outside `chiama` and have no entry number, so each has its
// own test with the same choice between live and copied marks.
bool secondOrderFormCalled(const CallerMarks& marks) {
  if (!marks.live) return marks.secondOrderForm;
  const WorkingState& ws = *marks.live;
  return ws.chiamav == "S";
}

bool logisticCardCalled(const CallerMarks& marks) {
  if (!marks.live) return marks.logisticCard;
  const WorkingState& ws = *marks.live;
  return ws.ape128 == "S";
}

}  // namespace orva
