#pragma once

#include <QString>

#include "documents/DocumentTables.h"
#include "platform/forms/OpenedOn.h"

namespace orva::purchase {

// The form a supplier order's window shows again when it closes: none, the
// orders' selection `ord03` (the order was begun by its "Nuovo") or their
// list `ord05` (the order was opened on one of its rows).
enum class SupplierOrderBack { Nothing, Selection, List };

// What the order entries (`ord02`, `vindo03`) are opened on: the order of
// the company and year, number 0 for a new order of that year (its series
// is the orders' own), and where the window goes back to.
struct SupplierOrderOpening {
  documents::DocumentKey order;
  SupplierOrderBack back = SupplierOrderBack::Nothing;
  bool operator==(const SupplierOrderOpening&) const = default;
};

// The order entries as their openers show them, by the name the company's
// layout gives (SupplierOrderEntry.h): each says whether it works on an
// opening already, so that a second "Nuovo" starts a new order rather than
// raising the one the first began.
class SupplierOrderEntryTarget : public OpenedOn<SupplierOrderOpening> {
 public:
  virtual bool isOn(const SupplierOrderOpening& opening) const = 0;
};

// What the windows that take an order's goods in are opened on: the
// supplier's delivery note on the order (`ord04`, type "DDTACQ") and the
// counter-invoice made from it (`ord04a`, "FATTACQIMM", whose series
// numbers the counter-invoice): the order the entry holds and the type.
struct OrderReceiptOpening {
  documents::DocumentKey order;
  QString type;
  bool operator==(const OrderReceiptOpening&) const = default;
};

// The two windows, as the entries open them by name.
using OrderReceiptTarget = OpenedOn<OrderReceiptOpening>;

}  // namespace orva::purchase
