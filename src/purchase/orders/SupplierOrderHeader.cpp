/*
 * Saves a supplier order's header in one transaction and turns the outcome into the sentence to
 * show. The save checks the request, reads the supplier, settles the number and gathers the
 * fields, then hands them to the shared numbered-header writer, whose result decides between
 * commit and refusal. The number taken from the counter and the header stand or fall together, as
 * a refusal returns without a commit.
 */
#include "purchase/orders/SupplierOrderHeader.h"

#include "documents/DocumentHeader.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/NumberedHeader.h"
#include "documents/Numbering.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

using documents::DocumentKey;
using Outcome = SupplierOrderHeaderOutcome;

QString supplierOrderHeaderMessage(Outcome outcome) {
  switch (outcome) {
    case Outcome::Created:
    case Outcome::Rewritten:
    case Outcome::NoSupplier: return {};
    case Outcome::ZeroYear: return documents::kMsgYearZero;
    case Outcome::NoCounter: return documents::kMsgYearNotOpen;
    case Outcome::UnknownSupplier: return kMsgSupplierUnknown;
    case Outcome::DocumentGone: return documents::kMsgDocumentGone;
    case Outcome::Failed: break;
  }
  return kMsgOrderWriteFailed;
}

SupplierOrderHeaderResult saveSupplierOrderHeader(db::Database& data, const SupplierOrderHeaderRequest& r) {
  // Tested before the year: a request lacking both gives NoSupplier, whose message is empty.
  if (r.supplier == 0) return {Outcome::NoSupplier, 0};
  if (r.key.year == 0) return {Outcome::ZeroYear, 0};
  db::Transaction tx(data);
  // Read inside the transaction: a supplier deleted meanwhile is no supplier.
  const std::optional<master::SupplierRecord> supplier = master::readSupplier(data, r.supplier);
  if (!supplier) return {Outcome::UnknownSupplier, 0};
  documents::NumberedHeaderWrite write;
  write.key = r.key;
  // Tells a stored order from a new one. With key number 8, an order the form holds gives 8 here;
  // a `numbered` request gives 0 while the key keeps 8, so it is created as 8 without asking the
  // counter.
  write.heldNumber = r.numbered ? 0 : r.key.number;
  if (write.key.number == 0) {
    const std::optional<int32_t> number = documents::nextFreeNumber(data, documents::kSupplierOrders, r.key);
    if (!number) return {Outcome::NoCounter, 0};
    write.key.number = *number;
  }

  documents::DocumentHeader header;
  header.documentType = documents::storedDocumentType(documents::doccode::kOrdFor);
  if (r.customer) {
    header.customer = r.customer->code;
    header.customerName = r.customer->name.left(45);
    header.site = r.customer->site;
    write.fields = documents::headerFields(header).set(QStringLiteral("notec"), r.customer->note.left(15));
  } else {
    // A supplier without agent or list gives 0 and an empty text, so a change of supplier doesn't
    // leave the former one's values on the order.
    header.agent = supplier->agefor.value_or(0);
    header.priceList = supplier->codlif.value_or(QString());
    write.fields = documents::headerFields(header);
  }
  write.fields.set(QStringLiteral("codfor"), QVariant(r.supplier))
                     .set(QStringLiteral("dscfornitore"), r.supplierName.left(35))
                     .set(QStringLiteral("rifor"), r.reference.left(10))
                     .set(QStringLiteral("dataco"), r.delivery ? QVariant(*r.delivery) : QVariant());
  documents::DocumentHeader created;
  created.date = r.today;
  namespace st = documents::supplier_order;
  // Kept apart from `fields` because a rewrite must not reset the order's date or its three
  // states.
  write.onCreate = documents::headerFields(created)
                       .set(QStringLiteral("fl1ts"), st::kOpen)
                       .set(QStringLiteral("fl2ts"), st::kOrdered)
                       .set(QStringLiteral("fl3ts"), st::kNotInvoiced);

  using N = documents::NumberedHeaderOutcome;
  switch (documents::saveNumberedHeader(data, documents::kSupplierOrders, write)) {
    case N::Created:
      if (!tx.commit()) return {Outcome::Failed, 0};
      return {Outcome::Created, write.key.number};
    case N::Rewritten:
      if (!tx.commit()) return {Outcome::Failed, 0};
      return {Outcome::Rewritten, write.key.number};
    case N::ZeroYear: return {Outcome::ZeroYear, 0};
    case N::DocumentGone: return {Outcome::DocumentGone, 0};
    // These have no outcome of their own here and end as Failed, with the general write-failure
    // sentence.
    case N::ZeroNumber:
    case N::NumberUsed:
    case N::Failed: break;
  }
  return {Outcome::Failed, 0};
}

}  // namespace orva::purchase
