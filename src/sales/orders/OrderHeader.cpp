#include "sales/orders/OrderHeader.h"

#include "documents/Numbering.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/orders/OrderMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

using documents::DocumentKey;
using documents::DocumentStore;

bool orderExists(db::Database& data, const DocumentKey& key) {
  return key.number != 0 && DocumentStore(data, documents::kCustomerOrders).headerExists(key);
}

QString storedOrderState(db::Database& data, const DocumentKey& key) {
  if (key.number == 0) return {};
  const std::optional<db::Recordset> header = DocumentStore(data, documents::kCustomerOrders).header(key);
  return header ? header->text(QStringLiteral("flagfa")).trimmed() : QString();
}

QString handedOnOrderMessage(const QString& state) {
  if (state == documents::state::kInvoiced) return kMsgOrderInvoicedUnchanged;
  if (state == documents::state::kToInvoice) return kMsgOrderNoteMadeUnchanged;
  return {};
}

OrderLinesChange handedOnOrder(db::Database& data, const DocumentKey& key) {
  OrderLinesChange change;
  if (const QString state = storedOrderState(data, key); !handedOnOrderMessage(state).isEmpty())
    change.handedOn = state;
  return change;
}

int32_t orderPaymentCode(int company, int32_t payment, int32_t payment2) {
  return company == 2 && payment2 != 0 ? payment2 : payment;
}

QString orderHeaderMessage(OrderHeaderOutcome outcome) {
  switch (outcome) {
    case OrderHeaderOutcome::Saved: return {};
    case OrderHeaderOutcome::ZeroYear: return kMsgYearZero;
    case OrderHeaderOutcome::NumberUsed: return kMsgOrderNumberExists;
    case OrderHeaderOutcome::Failed: return kMsgOrderWriteFailed;
  }
  return {};
}

OrderHeaderResult saveOrderHeader(db::Database& data, const OrderHeaderRequest& request) {
  DocumentKey key = request.key;
  if (key.year == 0) return {OrderHeaderOutcome::ZeroYear, 0};
  db::Transaction tx(data);
  DocumentStore orders(data, documents::kCustomerOrders);
  const bool created = key.number == 0 || key.number != request.heldNumber;
  if (key.number == 0) {
    // Orders take no counter: a new one is numbered after the highest order
    // of the company and year, inside this transaction.
    const std::optional<int32_t> next =
        documents::Numbering(data).nextAfterHighest(documents::kCustomerOrders.numbering(), key.company, key.year);
    if (!next) return {OrderHeaderOutcome::Failed, 0};
    key.number = *next;
  } else if (created && orders.headerExists(key)) {
    return {OrderHeaderOutcome::NumberUsed, 0};
  }
  documents::FieldValues fields = request.fields;
  if (created) {
    if (!fields.has(QStringLiteral("regis"))) fields.set(QStringLiteral("regis"), QStringLiteral(""));
    fields.set(QStringLiteral("flagfa"), documents::state::kInProgress);
  }
  const bool written = created ? orders.createHeader(key, fields) : orders.saveHeader(key, fields);
  if (!written || !tx.commit()) return {OrderHeaderOutcome::Failed, 0};
  return {OrderHeaderOutcome::Saved, key.number};
}

}  // namespace orva::sales
