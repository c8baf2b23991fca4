/*
 * Reads the state of customer orders and saves their headers, new or existing. A save runs in one
 * transaction: it checks that the order the window holds is still there, then that the customer,
 * site and carrier exist, then settles the number, and only then writes. Each check that fails
 * ends the save with its own outcome, which `orderHeaderRefusal` turns into a message and, for a
 * missing code, the name of a box.
 */
#include "sales/orders/OrderHeader.h"

#include "documents/Numbering.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStore.h"
#include "documents/HeldDocument.h"
#include "master/carriers/CarrierStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/orders/OrderMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

using documents::DocumentKey;
using documents::DocumentStore;

// Number 0 is an order not yet numbered, so the answer is no without a query.
bool orderExists(db::Database& data, const DocumentKey& key) {
  return key.number != 0 && DocumentStore(data, documents::kCustomerOrders).headerExists(key);
}

// Empty for number 0, for a missing header and for a blank state alike. A caller that must tell a
// deleted order apart asks `documentGone` as well, as `handedOnOrder` does.
QString storedOrderState(db::Database& data, const DocumentKey& key) {
  if (key.number == 0) return {};
  const std::optional<db::Recordset> header = DocumentStore(data, documents::kCustomerOrders).header(key);
  return header ? header->text(QStringLiteral("flagfa")).trimmed() : QString();
}

// Also serves as the test for a handed-on order: `handedOnOrder` takes any state with a message as
// one. A state added here therefore also stops `deleteOrderLine`.
QString handedOnOrderMessage(const QString& state) {
  if (state == documents::state::kInvoiced) return kMsgOrderInvoicedUnchanged;
  if (state == documents::state::kToInvoice) return kMsgOrderNoteMadeUnchanged;
  return {};
}

OrderLinesChange handedOnOrder(db::Database& data, const DocumentKey& key) {
  OrderLinesChange change;
  // A number is a header the window holds: a new order has none.
  change.gone = documents::documentGone(data, documents::kCustomerOrders, documents::heldDocument(key, key.number));
  if (const QString state = storedOrderState(data, key); !handedOnOrderMessage(state).isEmpty())
    change.handedOn = state;
  return change;
}

// For company 2, payments 10 and 30 give 30, and 10 and 0 give 10. Any other company gets 10 in
// both cases.
int32_t orderPaymentCode(int company, int32_t payment, int32_t payment2) {
  return company == 2 && payment2 != 0 ? payment2 : payment;
}

documents::LineRefusal orderHeaderRefusal(OrderHeaderOutcome outcome) {
  switch (outcome) {
    case OrderHeaderOutcome::Saved: return {};
    case OrderHeaderOutcome::ZeroYear: return {kMsgYearZero, false, {}};
    case OrderHeaderOutcome::NumberUsed: return {kMsgOrderNumberExists, false, {}};
    case OrderHeaderOutcome::CustomerMissing: return {kMsgCustomerMissing, false, QStringLiteral("codcliw")};
    case OrderHeaderOutcome::SiteMissing: return {kMsgSiteMissing, false, QStringLiteral("codsedw")};
    case OrderHeaderOutcome::CarrierMissing: return {kMsgCarrierMissing, false, QStringLiteral("codtraw")};
    case OrderHeaderOutcome::DocumentGone: return {documents::kMsgDocumentGone, false, {}};
    case OrderHeaderOutcome::Failed: return {kMsgOrderWriteFailed, false, {}};
  }
  // Reached only by a value outside the listed ones. The switch has no default, so a compiler can
  // warn when a new outcome is left out.
  return {};
}

namespace order_header {

// The first code of the header that names nothing on file, as its outcome;
// Saved when each names something or none (0).
OrderHeaderOutcome missingCode(db::Database& data, const documents::FieldValues& fields) {
  // Text that is not a number converts to 0 and so counts as no code.
  const auto code = [&fields](const char* field) {
    return int32_t(fields.value(QString::fromLatin1(field)).toLongLong());
  };
  const int32_t customer = code("cliente");
  if (customer != 0 && !master::readCustomer(data, customer)) return OrderHeaderOutcome::CustomerMissing;
  // A site is looked up under its customer: when the customer changes from 120 to 121, site 3 has
  // to exist under 121 too.
  if (const int32_t site = code("codsede"); site != 0 && !readSite(data, customer, site))
    return OrderHeaderOutcome::SiteMissing;
  if (const int32_t carrier = code("codtra"); carrier != 0 && !master::readCarrier(data, carrier))
    return OrderHeaderOutcome::CarrierMissing;
  return OrderHeaderOutcome::Saved;
}

}  // namespace order_header

OrderHeaderResult saveOrderHeader(db::Database& data, const OrderHeaderRequest& request) {
  DocumentKey key = request.key;
  if (key.year == 0) return {OrderHeaderOutcome::ZeroYear, 0};
  db::Transaction tx(data);
  if (documents::documentGone(data, documents::kCustomerOrders, documents::heldDocument(key, request.heldNumber)))
    return {OrderHeaderOutcome::DocumentGone, 0};
  // Asked inside the transaction that writes: a customer, site or carrier
  // another user deletes either goes first and is seen, or waits.
  if (const OrderHeaderOutcome missing = order_header::missingCode(data, request.fields);
      missing != OrderHeaderOutcome::Saved)
    return {missing, 0};
  DocumentStore orders(data, documents::kCustomerOrders);
  // With 15 held, saving as 15 updates that order, while saving as 18 creates order 18 and does
  // not write to 15. Number 0 creates an order under the next number.
  const bool created = key.number == 0 || key.number != request.heldNumber;
  if (key.number == 0) {
    // Orders take no counter: a new one is numbered after the highest order
    // of the company and year, inside this transaction.
    const std::optional<int32_t> next =
        documents::Numbering(data).nextAfterHighest(documents::kCustomerOrders.numbering(), key.company, key.year);
    if (!next) return {OrderHeaderOutcome::Failed, 0};
    key.number = *next;
  } else if (created && orders.headerExists(key)) {
    // Checked only for a number the user gave. Without it, a new header could meet an order
    // already stored under that number.
    return {OrderHeaderOutcome::NumberUsed, 0};
  }
  documents::FieldValues fields = request.fields;
  if (created) {
    if (!fields.has(QStringLiteral("regis"))) fields.set(QStringLiteral("regis"), QStringLiteral(""));
    // Set over whatever state the request carries, so a new order starts in progress.
    fields.set(QStringLiteral("flagfa"), documents::state::kInProgress);
  }
  const bool written = created ? orders.createHeader(key, fields) : orders.saveHeader(key, fields);
  if (!written || !tx.commit()) return {OrderHeaderOutcome::Failed, 0};
  // The number goes back because a new order's number is known only after the save has assigned
  // it.
  return {OrderHeaderOutcome::Saved, key.number};
}

}  // namespace orva::sales
