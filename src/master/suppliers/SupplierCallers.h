#pragma once

#include <QList>
#include <QString>

namespace orva {

class FormRegistry;
struct CallerMarks;
struct WorkingState;

namespace master {
struct SupplierRecord;
}

// The forms served by the supplier look-up, with the boxes each one
// receives: the contract between the look-up and the purchase, search,
// stock and statistics forms of the rest of the program. A form built
// later plugs in by naming its boxes as below and registering its entry
// when it loads.
namespace supplierCallerEntry {
inline constexpr int fat02 = 3;     // invoice entry, for document types whose party is a supplier
inline constexpr int ord14 = 7;     // supplier delivery-note selection
inline constexpr int ord02 = 11;    // supplier order (shared with vindo03, told apart by `chiamav`)
inline constexpr int fat05 = 12;    // returns front form
inline constexpr int fat07 = 13;    // return entry
inline constexpr int ord11 = 15;    // counter-invoice management
inline constexpr int ord02b = 18;   // one supplier delivery note
inline constexpr int ord09 = 19;    // counter-invoice front form
inline constexpr int ord03 = 20;    // supplier-order selection
inline constexpr int lis02 = 21;    // stock selections (lis02a shares it)
inline constexpr int FIL04 = 23;    // purchase search
inline constexpr int sta03 = 25;    // supplier statistics
inline constexpr int age03f = 45;   // supplier-agent turnover selection
}  // namespace supplierCallerEntry

// What the two supplier-order forms do when they load: both register entry
// 11; the second one (`vindo03`) also raises `chiamav`, which the first one
// lowers, so the entry goes to whichever loaded last.
void registerSupplierOrderCaller(WorkingState& ws);
void registerSecondSupplierOrderCaller(WorkingState& ws);

// What a caller's box takes from the chosen supplier.
enum class SupplierValue { Code, Name, Address, PostCode, Town, Province, VatNumber, PriceList };

struct SupplierCallerBox {
  SupplierValue value;
  QString box;
};

struct SupplierLookupCaller {
  int entry = 0;
  // Entry 11 is told apart by `chiamav`: raised for vindo03, lowered for ord02.
  enum class Flag { Ignored, Raised, Lowered } secondOrderForm = Flag::Ignored;
  QString form;
  QList<SupplierCallerBox> boxes;  // written in this order
};

// In the order they are tried: the first open form whose mark holds is
// served, and only that one.
const QList<SupplierLookupCaller>& supplierLookupCallers();

// Writes the supplier into the registered caller's boxes. A price list the
// supplier has none of leaves the caller's price-list box as it was; other
// empty fields empty their box. False when no open form was served.
bool handSupplierToCaller(const CallerMarks& callers, FormRegistry& forms, const master::SupplierRecord& supplier);

}  // namespace orva
