#pragma once

#include <QString>
#include <cstdint>

#include "documents/CustomerOrders.h"
#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"
#include "documents/LineWrite.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The series and key of an order are the document core's
// (documents/CustomerOrders.h), which the order prints read too.
using documents::orderKey;
using documents::orderSeries;

bool orderExists(db::Database& data, const documents::DocumentKey& key);

// The state the order's header holds now ("L", "B", "F", ...); empty when
// there is no header. Read inside the transaction of a write that depends
// on it, so another clerk's note or invoice made from the order either
// comes first and is seen, or waits for the write.
QString storedOrderState(db::Database& data, const documents::DocumentKey& key);
// An order handed on to a delivery note ("B") or invoiced ("F") was billed
// with the lines it had then: it takes no new line, and none of its lines
// changes or goes, or the change would never be billed. The refusal in the
// order's words; empty while an order in `state` takes changes.
QString handedOnOrderMessage(const QString& state);

// How a change of an order's stored lines went (a line deleted, the
// whole-order discount, the order deleted).
struct OrderLinesChange {
  bool written = false;
  // The state of an order that took no change because it was handed on
  // (handedOnOrderMessage says it); empty otherwise.
  QString handedOn;
  // The order was deleted by another user since the window read it.
  bool gone = false;
  bool failed() const { return !written && handedOn.isEmpty() && !gone; }
};
// A change not yet made, refused with the order's state when the order is
// handed on (`handedOn` set), or when its header is gone (`gone`); read in
// the caller's transaction.
OrderLinesChange handedOnOrder(db::Database& data, const documents::DocumentKey& key);

// The payment terms an order of `company` takes from its customer: the
// second code for company 2 when the customer has one, the first otherwise.
int32_t orderPaymentCode(int company, int32_t payment, int32_t payment2);

// The header save of the order entry (`creot`), run when a header field is
// confirmed and with the first line of an order that has none yet.
struct OrderHeaderRequest {
  // Company, year, series; the number typed in the number box, or 0 for
  // the counter's next one.
  documents::DocumentKey key;
  // The number under which the form holds a header; 0 for a new order.
  int32_t heldNumber = 0;
  // The header's fields as the form shows them (date, customer, site, list,
  // agent, payment terms, carrier, clerk). A new header also takes the
  // state "L" and an empty `regis`; a rewritten one keeps its state, so an
  // order already handed on to a note or an invoice stays so. A customer,
  // site or carrier code that names nothing on file is never stored (0
  // names none): the note or invoice made of the order could not print it.
  documents::FieldValues fields;
};

enum class OrderHeaderOutcome {
  Saved,
  ZeroYear,
  NumberUsed,       // a typed number that another order has
  CustomerMissing,  // `cliente` is no customer's code
  SiteMissing,      // `codsede` is no site of the customer
  CarrierMissing,   // `codtra` is no carrier's code
  DocumentGone,     // the order the form holds was deleted by another user: not made again
  Failed,
};

struct OrderHeaderResult {
  OrderHeaderOutcome outcome = OrderHeaderOutcome::Failed;
  int32_t number = 0;
  bool saved() const { return outcome == OrderHeaderOutcome::Saved; }
};

// The refusal the entry says, with the box it is about; no message for Saved.
documents::LineRefusal orderHeaderRefusal(OrderHeaderOutcome outcome);

// In the caller's transaction, or its own: a new order takes the counter's
// next number (and the counter moves on) or the typed one (raising the
// counter when greater); the order the form holds is read first, and one
// deleted meanwhile is refused; nothing is written on a refusal.
OrderHeaderResult saveOrderHeader(db::Database& data, const OrderHeaderRequest& request);

}  // namespace orva::sales
