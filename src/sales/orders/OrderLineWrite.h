#pragma once

#include <QString>
#include <cstdint>

#include "documents/LineWrite.h"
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
  QString discount2;    // `sco2w`: off what the first discount left
  QString vat;          // `ivaw`
  QString state;        // `Statow`: "V" sale, "O" free goods, "S" goods discount
};

// One confirmed line of a customer order (`carica`). The order's header is
// saved with the line, and numbered, only when the order has none yet
// (heldNumber 0).
struct OrderLineRequest : documents::LineRequest<OrderHeaderRequest, OrderLineEntry> {
  Currency takenBackParcels;  // the packages of the line taken back, which a text line keeps
  bool suspended = false;  // the customer loaded is suspended
};

enum class OrderLineOutcome {
  Written,
  NotEditable,  // the order was handed on to a note or an invoice: `state`
  BadAmount,  // a number the box cannot hold, a discount above 100% or a total out of range: `amount`
  BadParcels,
  BadQuantity,
  BadPrice,
  BadDiscount,
  BadDiscount2,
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
  OutOfRange,  // the amount of the line or of the document would be too large to hold
  ChangedMeanwhile,  // the line taken back was changed by another user since it was read
  DocumentGone,      // the order the form holds was deleted by another user since it was read
  Failed,
};

struct OrderLineResult : documents::LineResult<OrderLineOutcome, OrderHeaderOutcome, OrderLineEntry> {
  Currency total;         // the line's `totrig`
  QString state;          // the stored state of an order that took no line (NotEditable)
};

documents::LineRefusal orderLineRefusal(const OrderLineResult& result);

// Checks and writes the line, with the order's header when it has none yet,
// in one transaction; the state the order holds is read in it, so an order
// another clerk handed on to a note or an invoice meanwhile takes no line
// from a window that still shows it in progress, and one deleted meanwhile
// none at all (its header is not made again). The item typed is the line's item and the barcode
// only its variant (a barcode alone names its item): the line stores the
// model and size of its own barcode, blank when it has none. The amount
// follows the order's line rule. Orders move no stock and record no last
// price.
OrderLineResult writeOrderLine(db::Database& data, const OrderLineRequest& request);

}  // namespace orva::sales
