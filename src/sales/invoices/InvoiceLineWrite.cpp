/*
 * Checks one typed invoice line and writes it together with the invoice's header and totals. The
 * request and the stored state of the invoice become a check request; a line that passes is
 * assembled into a write that carries two callbacks, one saving the header and one storing the
 * totals, which the shared line writer calls. Both callbacks leave their results in the same
 * result object, from which the outcome is worked out and the form's refusal is later built.
 */
#include "sales/invoices/InvoiceLineWrite.h"

#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineCheckVariants.h"
#include "documents/LineWrite.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoiceState.h"
#include "app/SharedMessages.h"

namespace orva::sales {

namespace invoice_line {

// The refusals of the line check an invoice names otherwise than the check.
constexpr documents::FaultOutcome<InvoiceLineOutcome> kFaults[] = {
    {documents::LineFault::NoParty, InvoiceLineOutcome::NoCustomer},
};

// The line as the line check reads it, with the invoice as stored: only
// the invoice the form holds is locked, annulled or has its line taken back.
documents::LineCheckRequest lineCheck(const InvoiceLineRequest& request, const InvoiceState& state) {
  const InvoiceLineEntry& e = request.entry;
  const documents::DocumentKey& key = request.header.key;
  // False when the user has typed another number than the one the form holds. If it holds 15 and
  // 20 is typed, the check gets neither the lock of 20 nor a rewritten line.
  const bool held = key.number == request.header.heldNumber;
  documents::LineCheckRequest check =
      documents::entryLineCheck(request.textLine, e, {e.quantity, e.price, e.discount, e.discount2},
                                {key, request.dateText, request.header.customer});
  check.parcels = e.parcels;
  // A blank VAT code is checked as "0", the value an empty code is stored as.
  check.storedVat = e.vat.trimmed().isEmpty() ? QStringLiteral("0") : e.vat.trimmed();
  check.state = e.state;
  // Locked is tested first, so an invoice both locked and annulled is refused as locked. For an
  // invoice not stored or not held the request keeps its initial lock value.
  if (state.exists && held)
    check.lock = state.locked     ? documents::DocumentLock::Locked
                 : state.annulled ? documents::DocumentLock::Annulled
                                  : documents::DocumentLock::Open;
  check.stored = state.exists;
  check.rewrittenLine = held ? request.takenBack : 0;
  check.negativeQuantities = request.negativeQuantities;
  // Only "SI" in capitals, spaces aside, switches stock on; an empty or any other text leaves it
  // off.
  check.movesStock = request.stockSwitch.trimmed() == QStringLiteral("SI");
  return check;
}

}  // namespace invoice_line

// Each outcome has its own case and there is no default, so a compiler that warns of unhandled
// values points out a new one; until it gets a case it would yield an empty refusal.
documents::LineRefusal invoiceLineRefusal(const InvoiceLineResult& result) {
  switch (result.outcome) {
    case InvoiceLineOutcome::Written: return {};
    // The amount is dereferenced without a test: whoever sets BadAmount must also fill it.
    case InvoiceLineOutcome::BadAmount: return documents::amountRefusal(*result.amount);
    case InvoiceLineOutcome::BadQuantity: return {kMsgNotNumeric, false, QStringLiteral("quanw")};
    case InvoiceLineOutcome::BadPrice: return {kMsgNotNumeric, false, QStringLiteral("prezzow")};
    case InvoiceLineOutcome::BadDiscount: return {kMsgNotNumeric, false, QStringLiteral("scow")};
    case InvoiceLineOutcome::BadDiscount2: return {kMsgNotNumeric, false, QStringLiteral("sco2w")};
    case InvoiceLineOutcome::BadParcels: return {kMsgNotNumeric, false, QStringLiteral("colliw")};
    case InvoiceLineOutcome::Locked: return {kMsgInvoiceLocked, false, {}};
    case InvoiceLineOutcome::Annulled: return {kMsgInvoiceAnnulled, false, {}};
    case InvoiceLineOutcome::BadState: return {kMsgBadState, false, {}};
    case InvoiceLineOutcome::NoVat: return {kMsgNoVat, false, QStringLiteral("ivaw")};
    case InvoiceLineOutcome::ZeroQuantity: return {kMsgZeroQuantity, false, QStringLiteral("quanw")};
    case InvoiceLineOutcome::QuantityNotNegative: return {kMsgQuantityNotNegative, false, QStringLiteral("quanw")};
    case InvoiceLineOutcome::NoCustomer: return {kMsgNoCustomer, false, QStringLiteral("codcliw")};
    case InvoiceLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    case InvoiceLineOutcome::UnknownVat: return {kMsgUnknownVat, false, QStringLiteral("ivaw")};
    case InvoiceLineOutcome::TooManyVatCodes: return {kMsgTooManyVatCodes, false, QStringLiteral("ivaw")};
    case InvoiceLineOutcome::UnknownBarcode: return {kMsgNoBarcode, false, {}};
    case InvoiceLineOutcome::BarcodeOfOtherItem: return {kMsgBarcodeOfOtherItem, false, QStringLiteral("Eanw")};
    case InvoiceLineOutcome::UnknownItem: return {kMsgUnknownItem, false, {}};
    case InvoiceLineOutcome::ItemsDiffer: return {kMsgItemsDiffer, false, {}};
    case InvoiceLineOutcome::HeaderRefused:
      // Needs the header outcome kept in the result, since HeaderRefused alone does not say what
      // was wrong. When that outcome is NoCustomer the sentence is empty.
      return {invoiceHeaderMessage(result.header), false, invoiceHeaderBox(result.header)};
    case InvoiceLineOutcome::TooManyLines: return {kMsgTooManyLines, false, {}};
    case InvoiceLineOutcome::OutOfRange: return {kMsgAmountOutOfRange, false, {}};
    case InvoiceLineOutcome::ChangedMeanwhile: return {kMsgLineChangedMeanwhile, false, {}};
    case InvoiceLineOutcome::DocumentGone: return {documents::kMsgDocumentGone, false, {}};
    case InvoiceLineOutcome::Failed: return {kMsgInvoiceWriteFailed, false, {}};
  }
  return {};
}

// Opens no transaction of its own; it is meant to be called through writeInvoiceLine, which joins
// the check and the write.
static InvoiceLineResult checkAndWriteInvoiceLine(db::Database& data, const InvoiceLineRequest& request) {
  InvoiceLineResult result;
  const InvoiceLineEntry& e = request.entry;
  const documents::DocumentKey& key = request.header.key;
  const documents::LineCheckRequest check =
      invoice_line::lineCheck(request, invoiceState(documents::DocumentStore(data, documents::kInvoices), key));
  const documents::CheckedLine checked = documents::checkLine(data, documents::kInvoiceLineCheck, check);
  // Faults pass under their own names except the one in kFaults: a missing party becomes
  // NoCustomer here.
  if (documents::takeRefusal(result, invoice_line::kFaults, checked)) return result;

  documents::LineWrite write = documents::entryLineWrite(
      request, key, documents::heldDocument(key, request.header.heldNumber), request.takenBack);
  documents::DocumentLine& line = write.line;
  // Comes before the own fields are filled, because they read the discounts back from the line.
  documents::takeCheckedLine(line, checked);
  line.description = e.description;
  line.unit = e.unit;
  line.clerk = request.clerk;
  write.ownFields.set(QStringLiteral("sconto2"), line.discount2)
      .set(QStringLiteral("bflag1"), checked.state)
      .set(QStringLiteral("numbo"), QVariant(0));
  // A text line stores its discount among the own fields, while an item line stores parcels and
  // lot there instead.
  if (request.textLine)
    write.ownFields.set(QStringLiteral("sconto"), line.discount);
  else
    write.ownFields.set(QStringLiteral("colli"), checked.parcels()).set(QStringLiteral("lotto"), e.lot);
  // Only defined here and run by the line writer. It captures the result by reference, so the
  // reason for a header refusal is still at hand after the writer returns.
  write.saveHeader = [&]() {
    result.header = saveInvoiceHeader(data, request.header);
    return documents::HeaderStep{invoiceHeaderSaved(result.header), key.number};
  };
  write.stockSwitch = request.stockSwitch;
  write.recordsLastPrice = request.recordsLastPrice;
  write.customer = request.header.customer;
  write.date = checked.date;
  // Works on the key the writer passes in, that of the invoice actually written, and not on the
  // request's.
  write.storeTotals = [&](const documents::DocumentKey& written) {
    result.totals = storeInvoiceTotals(data, written, request.stamp);
    return documents::totalsWriteOf(result.totals.summary, result.totals.stored);
  };

  const documents::LineWriteResult written = documents::writeDocumentLine(data, documents::kInvoiceVariants, write);
  // Must follow the write: the header outcome it looks at is set by the callback. A header that
  // failed to be written is thus told apart from one refused for a reason the user can mend.
  result.outcome =
      documents::sameNamedOutcomes<InvoiceLineOutcome>(result.header == InvoiceHeaderOutcome::Failed).of(written.outcome);
  // The line number is handed back only for a line that was written; otherwise it keeps its
  // initial value.
  if (!result.written()) return result;
  result.lineNo = written.lineNo;
  return result;
}

InvoiceLineResult writeInvoiceLine(db::Database& data, const InvoiceLineRequest& request) {
  // Run as one unit so that the state, item and VAT code found by the check still hold when the
  // line is written. The header save inside it then works in this transaction, and a line that
  // fails does not leave a new header behind.
  return documents::checkAndWriteAsOne<InvoiceLineResult>(data, InvoiceLineOutcome::Failed, [&] { return checkAndWriteInvoiceLine(data, request); });
}

}  // namespace orva::sales
