/*
 * Saves the header of an invoice being entered and gives the form the sentence and the box for
 * each refusal. The save tests the key and customer first without the database, then opens a
 * transaction in which it looks for a deleted invoice, missing parties, a lock and an earlier
 * date, and only then writes. Two read-only helpers serve the caller around it: one finds the
 * latest date of a series, the other a number to offer in place of a used one.
 */
#include "sales/invoices/InvoiceHeaderSave.h"

#include "documents/DocumentStore.h"
#include <algorithm>
#include <limits>

#include "documents/DocumentMessages.h"
#include "documents/HeldDocument.h"
#include "documents/NumberedHeader.h"
#include "documents/Numbering.h"
#include "master/carriers/CarrierStore.h"
#include "platform/db/Database.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoiceParties.h"
#include "sales/invoices/InvoiceState.h"

namespace orva::sales {

using documents::NumberedHeaderOutcome;

// NoCustomer counts as not saved although it has no message, so an empty message must not be taken
// for success.
bool invoiceHeaderSaved(InvoiceHeaderOutcome outcome) {
  return outcome == InvoiceHeaderOutcome::Created || outcome == InvoiceHeaderOutcome::Rewritten;
}

// The default also swallows outcomes added later: one without a case here would be refused with no
// sentence.
QString invoiceHeaderMessage(InvoiceHeaderOutcome outcome) {
  switch (outcome) {
    case InvoiceHeaderOutcome::ZeroNumber: return kMsgInvoiceZeroNumber;
    case InvoiceHeaderOutcome::ZeroYear: return kMsgYearZero;
    case InvoiceHeaderOutcome::CustomerMissing: return kMsgCustomerMissing;
    case InvoiceHeaderOutcome::CarrierMissing: return kMsgCarrierMissing;
    case InvoiceHeaderOutcome::NumberUsed: return kMsgInvoiceNumberUsed;
    case InvoiceHeaderOutcome::EarlierDate: return kAskInvoiceEarlierDate;
    case InvoiceHeaderOutcome::Locked: return kMsgInvoiceLocked;
    case InvoiceHeaderOutcome::Annulled: return kMsgInvoiceAnnulled;
    case InvoiceHeaderOutcome::DocumentGone: return documents::kMsgDocumentGone;
    case InvoiceHeaderOutcome::Failed: return kMsgInvoiceWriteFailed;
    default: return {};
  }
}

QString invoiceHeaderBox(InvoiceHeaderOutcome outcome) {
  switch (outcome) {
    case InvoiceHeaderOutcome::ZeroNumber: return QStringLiteral("numerw");
    case InvoiceHeaderOutcome::CarrierMissing: return QStringLiteral("codtraw");
    default: return {};
  }
}

std::optional<QDate> lastInvoiceDate(db::Database& data, const documents::DocumentKey& key) {
  // MAX over no rows yields null, whose text is no valid date, so an empty series ends as none.
  // The number in the key plays no part.
  const QVariant last = data.scalar(
      QStringLiteral("SELECT MAX(dataor) FROM fatte WHERE codutente = ? AND anno = ? AND codtipdoc = ?"),
      {key.company, key.year, key.series});
  const QDate date = QDate::fromString(last.toString(), Qt::ISODate);
  if (!date.isValid()) return std::nullopt;
  return date;
}

std::optional<int32_t> nextFreeInvoiceNumber(db::Database& data, const documents::DocumentKey& key) {
  const std::optional<int32_t> next = documents::Numbering(data).proposeNext(key.counter());
  // The largest number is turned away here because adding one to it below would overflow.
  if (!next || key.number == std::numeric_limits<int32_t>::max()) return std::nullopt;
  const documents::DocumentStore invoices(data, documents::kInvoices);
  documents::DocumentKey free = key;
  // Starts from the higher of two bounds. With a counter proposing 58 and key number 60 the search
  // starts at 61, and if 61 and 62 exist it gives 63; with a counter proposing 70 it starts at 70.
  free.number = std::max(*next, key.number + 1);
  while (invoices.headerExists(free)) {
    if (free.number == std::numeric_limits<int32_t>::max()) return std::nullopt;
    ++free.number;
  }
  // The number is found but not reserved, so a save under it can still be answered with
  // NumberUsed.
  return free.number;
}

InvoiceHeaderOutcome saveInvoiceHeader(db::Database& data, const InvoiceHeaderRequest& request) {
  const documents::DocumentKey& key = request.key;
  // Negative numbers are refused under the same outcome as zero.
  if (key.number <= 0) return InvoiceHeaderOutcome::ZeroNumber;
  if (key.year == 0) return InvoiceHeaderOutcome::ZeroYear;
  if (request.customer == 0) return InvoiceHeaderOutcome::NoCustomer;
  // A party deleted since the form read it is not written into the header,
  // nor a carrier none has: asked inside the transaction that writes, so
  // another user's deletion either comes first and is seen, or waits and
  // finds the invoice.
  db::Transaction tx(data);
  if (documents::documentGone(data, documents::kInvoices, documents::heldDocument(key, request.heldNumber)))
    return InvoiceHeaderOutcome::DocumentGone;
  // Customers and suppliers are looked up separately, so the same code may exist as one and be
  // missing as the other.
  if (!(request.supplierParty ? readInvoiceSupplier(data, request.customer)
                              : readInvoiceCustomer(data, request.customer)))
    return InvoiceHeaderOutcome::CustomerMissing;
  // A value that does not read as a number gives 0 and skips the lookup, as if no carrier were
  // named.
  if (const int32_t carrier = request.fields.value(QStringLiteral("codtra")).toInt();
      carrier != 0 && !master::readCarrier(data, carrier))
    return InvoiceHeaderOutcome::CarrierMissing;

  documents::DocumentStore invoices(data, documents::kInvoices);
  const InvoiceState state = invoiceState(invoices, key);
  // The lock matters only for the invoice the form holds. If it holds 15 and the user types the
  // number of a locked invoice 20, the answer is left to the numbered save below, which reports
  // the number as used rather than the invoice as locked.
  if (state.exists && key.number == request.heldNumber) {
    if (state.locked) return InvoiceHeaderOutcome::Locked;
    if (state.annulled) return InvoiceHeaderOutcome::Annulled;
  }
  // Asked for new headers only. With a last date of 10 March, 10 March passes and 9 March asks; a
  // series without a last date never asks. The date compared is the request's, not one read again
  // here.
  if (!state.exists && !request.earlierDateConfirmed && request.lastInvoiceDate.isValid() &&
      request.date < request.lastInvoiceDate)
    return InvoiceHeaderOutcome::EarlierDate;

  documents::NumberedHeaderWrite write;
  write.key = key;
  write.heldNumber = request.heldNumber;
  // Kept apart from the other fields so that rewriting an existing header does not reset its lock
  // flag.
  write.onCreate.set(QStringLiteral("fl1ts"), invoice_state::kUnlocked);
  write.fields.set(QStringLiteral("dataor"), request.date)
      .set(QStringLiteral("cliente"), request.customer)
      .set(QStringLiteral("regis"), QStringLiteral(""))
      .set(QStringLiteral("causa"), QStringLiteral("Vendita"));
  // Set last, so a form field with the name of one set above would replace that value.
  for (const QString& name : request.fields.names()) write.fields.set(name, request.fields.value(name));

  // Only the two successes commit, and a commit that fails turns them into Failed; the other
  // outcomes leave the transaction uncommitted.
  switch (documents::saveNumberedHeader(data, documents::kInvoices, write)) {
    case NumberedHeaderOutcome::Created: return tx.commit() ? InvoiceHeaderOutcome::Created : InvoiceHeaderOutcome::Failed;
    case NumberedHeaderOutcome::Rewritten:
      return tx.commit() ? InvoiceHeaderOutcome::Rewritten : InvoiceHeaderOutcome::Failed;
    case NumberedHeaderOutcome::ZeroNumber: return InvoiceHeaderOutcome::ZeroNumber;
    case NumberedHeaderOutcome::ZeroYear: return InvoiceHeaderOutcome::ZeroYear;
    case NumberedHeaderOutcome::NumberUsed: return InvoiceHeaderOutcome::NumberUsed;
    case NumberedHeaderOutcome::DocumentGone: return InvoiceHeaderOutcome::DocumentGone;
    case NumberedHeaderOutcome::Failed: break;
  }
  return InvoiceHeaderOutcome::Failed;
}

}  // namespace orva::sales
