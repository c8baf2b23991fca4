/*
 * Brings a supplier chosen in the look-up back to the form that asked for it. The supplier order
 * forms leave their entry number and the `chiamav` flag in the working state.
 * handSupplierToCaller() then goes through a fixed table of callers, takes the first one that is
 * both marked and open, and fills its boxes by name. The box lists are shared between forms whose
 * boxes have the same names.
 */
#include "master/suppliers/SupplierCallers.h"

#include "app/WorkingState.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/forms/FormRegistry.h"

namespace orva {

void registerSupplierOrderCaller(WorkingState& ws) {
  registerCaller(ws, supplierCallerEntry::ord02);
  // The flag has to be written with the entry, because both order forms use the same number. If it
  // were left alone, an earlier "S" would still send the supplier to vindo03.
  ws.chiamav = " ";
}

void registerSecondSupplierOrderCaller(WorkingState& ws) {
  registerCaller(ws, supplierCallerEntry::ord02);
  ws.chiamav = "S";
}

namespace supplier_callers {

using V = SupplierValue;

QList<SupplierCallerBox> orderBoxes() {
  return {{V::Name, QStringLiteral("desforw")},    {V::Code, QStringLiteral("codforw")},
          {V::Address, QStringLiteral("indirw")},  {V::PostCode, QStringLiteral("capw")},
          {V::Town, QStringLiteral("cittaw")},     {V::VatNumber, QStringLiteral("pivaw")}};
}

// The town goes to `localiw` here, not to `cittaw` as in the other two shared lists, so these
// lists can't be swapped for one another.
QList<SupplierCallerBox> selectionBoxes() {
  return {{V::Name, QStringLiteral("desforw")},   {V::Code, QStringLiteral("codforw")},
          {V::Address, QStringLiteral("indirw")}, {V::PostCode, QStringLiteral("capw")},
          {V::Town, QStringLiteral("localiw")}};
}

QList<SupplierCallerBox> searchBoxes() {
  return {{V::Code, QStringLiteral("codforw")},   {V::Name, QStringLiteral("desforw")},
          {V::Address, QStringLiteral("indirw")}, {V::PostCode, QStringLiteral("capw")},
          {V::Town, QStringLiteral("cittaw")},    {V::Province, QStringLiteral("prw")}};
}

QString valueOf(const master::SupplierRecord& s, SupplierValue v) {
  switch (v) {
    case V::Code: return QString::number(s.codfornitore);
    case V::Name: return s.dscfornitore;
    case V::Address: return s.indirizzo;
    case V::PostCode: return s.cap;
    case V::Town: return s.citta;
    case V::Province: return s.provincia;
    case V::VatNumber: return s.piva;
    // A supplier without a price list gives an empty text, which handSupplierToCaller() passes
    // over.
    case V::PriceList: return s.codlif.value_or(QString());
  }
  return {};
}

// The entry number must match first; the flag then decides between forms that share it. With entry
// 11 registered and `chiamav` raised, the vindo03 row holds and the ord02 row does not; with it
// lowered, the reverse. Rows marked Ignored need the entry alone.
bool marked(const CallerMarks& callers, const SupplierLookupCaller& c) {
  if (!callerMarked(callers, c.entry)) return false;
  const bool raised = secondOrderFormCalled(callers);
  switch (c.secondOrderForm) {
    case SupplierLookupCaller::Flag::Ignored: return true;
    case SupplierLookupCaller::Flag::Raised: return raised;
    case SupplierLookupCaller::Flag::Lowered: return !raised;
  }
  return false;
}

}  // namespace supplier_callers

const QList<SupplierLookupCaller>& supplierLookupCallers() {
  using namespace supplier_callers;
  namespace e = supplierCallerEntry;
  using F = SupplierLookupCaller::Flag;
  // Built once on the first call and kept, so the returned reference stays valid for the whole
  // run. The order of the rows is part of the behaviour, since the first match wins.
  static const QList<SupplierLookupCaller> callers{
      {e::fat02, F::Ignored, QStringLiteral("fat02"),
       {{V::Code, QStringLiteral("codcliw")}, {V::Name, QStringLiteral("descliw")},
        {V::PriceList, QStringLiteral("codlisw")}}},
      {e::ord02, F::Raised, QStringLiteral("vindo03"), orderBoxes()},
      {e::ord02, F::Lowered, QStringLiteral("ord02"), orderBoxes()},
      {e::ord11, F::Ignored, QStringLiteral("ord11"), orderBoxes()},
      {e::age03f, F::Ignored, QStringLiteral("age03f"), selectionBoxes()},
      {e::ord14, F::Ignored, QStringLiteral("ord14"), selectionBoxes()},
      {e::fat05, F::Ignored, QStringLiteral("fat05"), selectionBoxes()},
      {e::ord09, F::Ignored, QStringLiteral("ord09"), selectionBoxes()},
      {e::ord03, F::Ignored, QStringLiteral("ord03"), selectionBoxes()},
      {e::lis02, F::Ignored, QStringLiteral("lis02"), selectionBoxes()},
      {e::fat07, F::Ignored, QStringLiteral("fat07"),
       {{V::Name, QStringLiteral("desforw")}, {V::Code, QStringLiteral("codforw")}}},
      {e::FIL04, F::Ignored, QStringLiteral("FIL04"), searchBoxes()},
      {e::sta03, F::Ignored, QStringLiteral("sta03"), searchBoxes()},
      // Forms that share an entry above or have boxes of the same names:
      // they are handed the choice too, so it lands where F3 was pressed.
      {e::lis02, F::Ignored, QStringLiteral("lis02a"), selectionBoxes()},
      {e::ord02b, F::Ignored, QStringLiteral("ord02b"), orderBoxes()},
  };
  return callers;
}

bool handSupplierToCaller(const CallerMarks& callers, FormRegistry& forms, const master::SupplierRecord& supplier) {
  using namespace supplier_callers;
  for (const SupplierLookupCaller& c : supplierLookupCallers()) {
    // A caller that is marked but has been closed is skipped and the search goes on, so a stale
    // mark does not block a later row.
    if (!marked(callers, c) || !forms.isOpen(c.form)) continue;
    for (const SupplierCallerBox& b : c.boxes) {
      const QString value = valueOf(supplier, b.value);
      // Trimming makes a code of blanks count as no price list, so the one already in the caller's
      // box is kept.
      if (b.value == V::PriceList && value.trimmed().isEmpty()) continue;
      handToCaller(forms, c.form, b.box, value);
    }
    // Stops at the first form served. True means that an open caller was found, even if its
    // price-list box was left alone.
    return true;
  }
  return false;
}

}  // namespace orva
