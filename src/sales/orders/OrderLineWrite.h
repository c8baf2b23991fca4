#pragma once

#include <QString>
#include <cstdint>

#include "platform/types/Currency.h"
#include "sales/orders/OrderHeader.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The entry row of an order line as the user left it.
struct OrderLineEntry {
  QString item;         // `codarw`
  QString ean;          // `Eanw`: the barcode variant sold
  QString description;  // `descrw`
  QString unit;         // `umw`
  QString lot;          // `Lottow`
  QString parcels;      // `colliw`
  QString quantity;     // `quanw`
  QString price;        // `prezzow`
  QString discount;     // `scow`
  QString discount2;    // `sco2w`: stored, never applied
  QString vat;          // `ivaw`
  QString state;        // `Statow`: "V" sale, "O" free goods, "S" goods discount
};

// One confirmed line of a customer order (`carica`).
struct OrderLineRequest {
  // The order's header as the form shows it; saved with the line, and
  // numbered, only when the order has none yet (heldNumber 0).
  OrderHeaderRequest header;
  bool textLine = false;   // the entry row is in text-line mode
  int takenBack = 0;       // number of the line taken back from the grid; 0 for a new line
  Currency takenBackParcels;  // its packages, which a text line keeps
  OrderLineEntry entry;
  int32_t customer = 0;    // the customer code in the header box
  QString dateText;        // the order date as typed
  bool suspended = false;  // the customer loaded is suspended
  int clerk = 0;           // `comatt`
};

enum class OrderLineOutcome {
  Written,
  BadParcels,
  BadQuantity,
  BadPrice,
  BadDiscount,
  Suspended,
  NoDescription,
  BadState,
  NoCustomer,
  BadDate,
  ZeroQuantity,
  UnknownVat,
  UnknownItem,
  BarcodeOfOtherItem,
  HeaderRefused,
  TooManyLines,
  Failed,
};

struct OrderLineResult {
  OrderLineOutcome outcome = OrderLineOutcome::Failed;
  OrderHeaderOutcome header = OrderHeaderOutcome::Saved;  // why the header save refused
  int32_t number = 0;     // the order's number
  int lineNo = 0;         // the line written
  Currency total;         // its `totrig`
  OrderLineEntry entry;   // the entry row with the zeros the check filled in
  bool written() const { return outcome == OrderLineOutcome::Written; }
};

// How the form answers a refusal: the sentence, whether it is a notice
// (information icon), and the box that takes the focus (empty: it stays).
struct OrderLineRefusal {
  QString message;
  bool notice = false;
  QString focus;
};
OrderLineRefusal orderLineRefusal(const OrderLineResult& result);

// Checks and writes the line, with the order's header when it has none yet,
// in one transaction. The item typed is the line's item and the barcode
// only its variant (a barcode alone names its item): the line stores the
// model and size of its own barcode, blank when it has none. The amount
// follows the order's line rule. Orders move no stock and record no last
// price.
OrderLineResult writeOrderLine(db::Database& data, const OrderLineRequest& request);

}  // namespace orva::sales
