#pragma once

#include "master/lookup/LookupCaller.h"

namespace orva {

class Form;
class FormRegistry;
struct SiteLookupOpening;
struct WorkingState;

// The caller register `chiama` of the look-ups. Each form that calls the
// customer or site look-up owns one fixed entry; when it loads it registers
// itself. A look-up opened through openLookupFor keeps the register as it
// stood when it opened and answers the forms marked then; one opened
// otherwise answers the form registered last.
// The order line editor has a flag of its own, `chiamaord`, tested beside
// the register.
namespace callerEntry {
inline constexpr int ven02 = 1;    // customer order
inline constexpr int bol04 = 2;    // delivery note
inline constexpr int fat02 = 3;    // invoice
inline constexpr int FIL01 = 4;    // sales-document search (FIL02, the document check, shares it)
inline constexpr int fat04 = 5;    // credit note
inline constexpr int bol03 = 6;    // deferred invoicing
inline constexpr int fat03 = 7;    // invoice selection (uti03, the invoice unlocking, shares it)
inline constexpr int vindo03 = 11; // supplier order with a customer reference (served through chiamaord)
inline constexpr int bol05 = 16;   // delivery-note selection
inline constexpr int tra01 = 25;   // carriers card
inline constexpr int ven05 = 27;   // customer-order selection
inline constexpr int ddc02 = 28;   // monthly delivery sheet
inline constexpr int ddc03 = 30;   // delivery-sheet selection
inline constexpr int ven07 = 31;   // counter sale
inline constexpr int ven03 = 35;   // counter-sale selections (ven03, ven08): their own entry
inline constexpr int creaord = 34; // route form
inline constexpr int ddc02a = 36;  // monthly delivery sheet, generic variant
inline constexpr int prt10a = 49;  // invoice printing
inline constexpr int age03 = 45;   // agent turnover selection
inline constexpr int FIL05 = 46;   // document check by carrier
// Callers of the item look-ups and of the VAT look-up.
inline constexpr int art12 = 9;    // sale price-list rows
inline constexpr int ord12 = 10;   // supplier price-list rows
inline constexpr int ord02 = 11;   // supplier order (vindo03 shares it)
inline constexpr int fat07 = 13;   // return to a supplier
inline constexpr int inv02 = 17;   // inventory (inv02a shares it)
inline constexpr int ord02b = 18;  // second supplier-order form
inline constexpr int lis02 = 21;   // items listing selection (lis02a shares it)
inline constexpr int Ord13 = 22;   // counter-invoice line editor of the returns
inline constexpr int FIL04 = 23;   // purchase-document search
inline constexpr int sta03 = 25;   // supplier statistics (the carriers card shares it)
inline constexpr int sta06 = 26;   // corrections of moved quantities
inline constexpr int ddc04 = 29;   // delivery-sheet column table
inline constexpr int Ord01c = 32;  // counter-invoice line editor
inline constexpr int Ord01d = 33;  // supplier-order line editor
inline constexpr int sta11 = 40;   // purchase statistics, lower bound
inline constexpr int sta11b = 41;  // purchase statistics, upper bound
inline constexpr int sta13 = 42;   // stock of the carriers' vans
inline constexpr int inv02carrier = 48;  // inventory forms' carrier look-up
}  // namespace callerEntry

// What a calling form does when it loads (and, for a few, again just before
// opening a look-up): entries 1 to 50 blanked, its own entry set to "S".
void registerCaller(WorkingState& ws, int entry);
// Opens the look-up `form` for the caller `entry`, registering the caller
// again first: the look-up hands its choice to that caller, the window that
// opened it, whatever form registers itself while it is open. Nothing when
// the look-up is not part of the program.
void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form);
// The same, for the window `opener` and the document it holds: the look-up
// is bound to that window (it closes when the window closes or is handed
// another document) and answers it only while it is open.
void openLookupFor(Form& opener, WorkingState& ws, int entry, const QString& form);
void openLookupFor(Form& opener, WorkingState& ws, int entry, const QString& form, const PartyLookupOpening& opening);
void openLookupFor(Form& opener, WorkingState& ws, int entry, const QString& form, const ItemLookupOpening& opening);
void openLookupFor(Form& opener, WorkingState& ws, int entry, const QString& form, const SiteLookupOpening& opening);
// A party look-up for `opener` on the caller register as the opener has
// just set it (the supplier-order forms, which register two flags).
void showLookupFor(Form& opener, const WorkingState& ws, const QString& form, const PartyLookupOpening& opening);
void showLookupFor(Form& opener, const WorkingState& ws, const QString& form, const SiteLookupOpening& opening);
// The marks of the register as it stands, for a look-up `opener` opens now.
CallerMarks callerMarksFor(const WorkingState& ws, Form& opener);
// The same for a party or an item look-up, handed where its search starts.
void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const PartyLookupOpening& opening);
void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const ItemLookupOpening& opening);
// The delivery-site look-up `sed03` on the customer whose sites it lists.
void openLookupFor(FormRegistry& forms, WorkingState& ws, int entry, const QString& form,
                   const SiteLookupOpening& opening);
// F4 in a customer box: the card of the customer typed there, or the
// customer look-up when the box names none (its name box seeded with the
// customer named last), for the caller `entry`.
void openCustomerCardOrLookup(Form& opener, WorkingState& ws, int entry, int32_t customer);
// Sets a second entry of a form that calls two kinds of look-up, without
// blanking the others.
void markCaller(WorkingState& ws, int entry);
// The order line editor's flag. Nothing resets it: a closed editor simply
// receives nothing, as only open forms are handed a choice.
void registerOrderLineCaller(WorkingState& ws);

// True when `entry` holds "S"; entry 0 stands for the flag `chiamaord`.
bool callerMarked(const WorkingState& ws, int entry);
// The register as it stands, for a look-up opened now.
CallerMarks callerMarksOf(const WorkingState& ws);
// The marks a look-up answers: those it was opened with, or, for one opened
// with none, the register itself.
CallerMarks answeredCallers(const WorkingState& ws, const CallerMarks& openedWith);
// True when `entry` is marked in `marks`; entry 0 stands for the order line
// editor.
bool callerMarked(const CallerMarks& marks, int entry);
// The second supplier-order form's and the logistic card's marks.
bool secondOrderFormCalled(const CallerMarks& marks);
bool logisticCardCalled(const CallerMarks& marks);
inline constexpr int kOrderLineFlag = 0;

}  // namespace orva
