/*
 * Writes credit note lines by two paths and keeps the note's VAT summary in step with them. The
 * entry row path checks the typed line, then hands writeDocumentLine the line with two callbacks,
 * one saving the header and one storing the totals. The grid path rewrites the cells of a line
 * already stored and leaves header data and stock alone. Both end in storeCreditNoteTotals inside
 * their transaction, and both report through CreditNoteLineResult, which creditNoteLineRefusal
 * turns into the message to show.
 */
#include "sales/creditnotes/CreditNoteLineWrite.h"

#include "documents/DocumentHeader.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineCheckVariants.h"
#include "documents/LineWrite.h"
#include "documents/LineWriter.h"
#include "documents/NumberedHeader.h"
#include "documents/TypedVatCode.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoiceParties.h"
#include "app/SharedMessages.h"

namespace orva::sales {

using documents::FieldValues;

namespace credit_note_line {

// The refusals of the line check a credit note names otherwise than the check.
constexpr documents::FaultOutcome<CreditNoteLineOutcome> kFaults[] = {
    {documents::LineFault::BadQuantity, CreditNoteLineOutcome::NotNumeric},
    {documents::LineFault::BadPrice, CreditNoteLineOutcome::NotNumeric},
    {documents::LineFault::NoParty, CreditNoteLineOutcome::NoCustomer},
    {documents::LineFault::PartyMissing, CreditNoteLineOutcome::CustomerMissing},
    {documents::LineFault::UnknownBarcode, CreditNoteLineOutcome::UnknownItem},
};

// The line as the line check reads it; the note's lines count when the
// form holds the note and it is stored.
documents::LineCheckRequest lineCheck(db::Database& data, const CreditNoteLineRequest& request) {
  const CreditNoteLineEntry& e = request.entry;
  const CreditNoteHeader& h = request.header;
  // The customer's discount comes off an item line as a discount typed would.
  const QString discount = request.textLine ? QString() : QString::number(request.customerDiscount);
  // With a customer discount of 5, an item line is checked with the text "5" and a text line with
  // an empty discount.
  documents::LineCheckRequest check =
      documents::entryLineCheck(request.textLine, e, {e.quantity, e.price, discount, {}},
                                {h.key, h.dateText, h.customer});
  // Holds only while the typed number is still the held one. Held 12 and typed 12 looks for the
  // header on file; held 12 and typed 15, or held 0 for a new note, gives false without a query.
  check.stored = h.heldNumber != 0 && h.key.number == h.heldNumber &&
                 documents::DocumentStore(data, documents::kInvoices).headerExists(h.key);
  check.rewrittenLine = request.takenBack;
  // The customer is read again here because another user may have deleted it since the form loaded
  // it.
  check.partyOnFile = readInvoiceCustomer(data, h.customer).has_value();
  return check;
}

// The note's header as every line writes it.
documents::NumberedHeaderWrite headerWrite(const CreditNoteHeader& h, const QDate& date) {
  // The date is the one the line check made of the typed text, so this can only be built after the
  // check has passed. Key and held number both go along, as the typed number may differ from the
  // held one.
  documents::NumberedHeaderWrite header;
  header.key = h.key;
  header.heldNumber = h.heldNumber;
  documents::DocumentHeader stored;
  stored.date = date;
  stored.customerName = documents::storedCustomerName(h.customerName);
  stored.customer = h.customer;
  stored.site = h.site;
  stored.siteName = h.siteName;
  stored.registration = QString();
  stored.clerk = h.clerk;
  stored.priceList = h.priceList;
  stored.documentType = documents::storedDocumentType(h.documentType);
  header.fields = documents::headerFields(stored);
  return header;
}

// Called after the write even when the header was saved, so the default also takes Created and
// Rewritten; the Failed it gives then stands only for the header's refusal.
CreditNoteLineOutcome headerRefusal(documents::NumberedHeaderOutcome outcome) {
  switch (outcome) {
    case documents::NumberedHeaderOutcome::ZeroNumber: return CreditNoteLineOutcome::ZeroNumber;
    case documents::NumberedHeaderOutcome::ZeroYear: return CreditNoteLineOutcome::ZeroYear;
    case documents::NumberedHeaderOutcome::NumberUsed: return CreditNoteLineOutcome::NumberUsed;
    case documents::NumberedHeaderOutcome::DocumentGone: return CreditNoteLineOutcome::DocumentGone;
    default: return CreditNoteLineOutcome::Failed;
  }
}

}  // namespace credit_note_line

documents::LineRefusal creditNoteLineRefusal(const CreditNoteLineResult& result) {
  // There is no default case, so a compiler that warns on unhandled enum values points at an
  // outcome added without a message. At run time such an outcome would reach the last return and
  // look just like Written.
  switch (result.outcome) {
    case CreditNoteLineOutcome::Written: return {};
    // The amount is dereferenced without a test, so whoever sets BadAmount must set amount too, as
    // the grid rewrite does.
    case CreditNoteLineOutcome::BadAmount: return documents::amountRefusal(*result.amount);
    case CreditNoteLineOutcome::UnknownVat: return {kMsgUnknownVat, false, QStringLiteral("ivaw")};
    case CreditNoteLineOutcome::ZeroQuantity: return {kMsgZeroQuantity, false, QStringLiteral("quanw")};
    case CreditNoteLineOutcome::NotNumeric: return {kMsgNotNumeric, false, {}};
    case CreditNoteLineOutcome::NoCustomer: return {kMsgNoCustomer, false, QStringLiteral("codcliw")};
    case CreditNoteLineOutcome::CustomerMissing: return {kMsgCustomerMissing, false, QStringLiteral("codcliw")};
    case CreditNoteLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    case CreditNoteLineOutcome::UnknownItem: return {kMsgUnknownItem, false, {}};
    case CreditNoteLineOutcome::BarcodeOfOtherItem: return {kMsgBarcodeOfOtherItem, false, QStringLiteral("Eanw")};
    case CreditNoteLineOutcome::TooManyVatCodes: return {kMsgTooManyVatCodes, false, QStringLiteral("ivaw")};
    case CreditNoteLineOutcome::ZeroNumber: return {kMsgInvoiceZeroNumber, false, QStringLiteral("numerw")};
    case CreditNoteLineOutcome::ZeroYear: return {kMsgYearZero, false, {}};
    case CreditNoteLineOutcome::NumberUsed: return {kMsgCreditNoteNumberUsed, false, QStringLiteral("numerw")};
    case CreditNoteLineOutcome::TooManyLines: return {kMsgTooManyLines, false, {}};
    case CreditNoteLineOutcome::OutOfRange: return {kMsgAmountOutOfRange, false, {}};
    case CreditNoteLineOutcome::ChangedMeanwhile: return {kMsgLineChangedMeanwhile, false, {}};
    case CreditNoteLineOutcome::DocumentGone: return {documents::kMsgDocumentGone, false, {}};
    case CreditNoteLineOutcome::Failed: return {kMsgInvoiceWriteFailed, false, {}};
  }
  return {};
}

// Works out the summary from the lines and reads the header's own one by the same VAT rule, so the
// two can be compared. Without a header, headerFound stays false and held stays at its initial
// value.
CreditNoteTotals creditNoteTotals(db::Database& data, const documents::DocumentKey& key) {
  documents::DocumentStore notes(data, documents::kInvoices);
  const documents::VatSummaryRule& rule = *documents::kCreditNoteVariants.vat;
  CreditNoteTotals t;
  t.summary = documents::summarizeVat(documents::readVatLines(notes, key), documents::VatRates(), rule);
  if (const std::optional<db::Recordset> header = notes.header(key)) {
    t.headerFound = true;
    t.held = documents::storedVatSummary(*header, documents::VatRates(), rule);
  }
  return t;
}

CreditNoteTotals storeCreditNoteTotals(db::Database& data, const documents::DocumentKey& key) {
  CreditNoteTotals t = creditNoteTotals(data, key);
  // No header is not an error here; stored stays false, and callers have to look at headerFound
  // before they take that for a failed write.
  if (!t.headerFound) return t;
  documents::DocumentStore notes(data, documents::kInvoices);
  t.stored = documents::writeVatSummary(notes, key, t.summary, *documents::kCreditNoteVariants.vat);
  // held follows only a successful write, so it keeps telling what the header really holds.
  if (t.stored) t.held = t.summary;
  return t;
}

static CreditNoteLineResult checkAndWriteCreditNoteLine(db::Database& data, const CreditNoteLineRequest& request) {
  using namespace credit_note_line;
  CreditNoteLineResult result;
  // The checks come first and write nothing; a refusal returns before the header or the line is
  // touched.
  const documents::LineCheckRequest check = lineCheck(data, request);
  const documents::CheckedLine checked = documents::checkLine(data, documents::kCreditNoteLineCheck, check);
  if (documents::takeRefusal(result, kFaults, checked)) return result;

  const documents::NumberedHeaderWrite header = headerWrite(request.header, checked.date);
  // Starts as Failed so that a write that ends before it reaches the header callback is not taken
  // for a header refusal of another kind.
  documents::NumberedHeaderOutcome headerOutcome = documents::NumberedHeaderOutcome::Failed;
  const documents::DocumentKey& key = request.header.key;
  documents::LineWrite write =
      documents::entryLineWrite(request, key, documents::heldDocument(key, request.header.heldNumber),
                                check.stored ? request.takenBack : 0);
  documents::DocumentLine& line = write.line;
  // Has to come before the packages are set below, which copy the quantity the line holds by then.
  documents::takeCheckedLine(line, checked);
  line.description = request.entry.description;
  line.unit = request.entry.unit;
  line.clerk = request.header.clerk;
  // A credit note counts the goods given back as its packages.
  write.ownFields.set(QStringLiteral("colli"), line.quantity);
  // This callback and the next capture locals by reference, so write must not outlive this
  // function. The detailed header outcome is kept outside, because HeaderStep carries only whether
  // it was saved and the number.
  write.saveHeader = [&]() {
    headerOutcome = documents::saveNumberedHeader(data, documents::kInvoices, header);
    const bool saved = headerOutcome == documents::NumberedHeaderOutcome::Created ||
                       headerOutcome == documents::NumberedHeaderOutcome::Rewritten;
    return documents::HeaderStep{saved, key.number};
  };
  write.storeTotals = [&](const documents::DocumentKey& written) {
    const CreditNoteTotals totals = storeCreditNoteTotals(data, written);
    // The summary is copied out before the outcome is known, so totals can be filled on a line
    // that was refused in the end; test written() before using them.
    result.totals = totals.summary;
    return documents::totalsWriteOf(totals.summary, totals.stored);
  };

  const documents::LineWriteResult written =
      documents::writeDocumentLine(data, documents::kCreditNoteVariants, write);
  // The shared writer's outcomes are renamed by position, so the order of these values matters.
  const documents::KindOutcomes<CreditNoteLineOutcome> outcomes{
      CreditNoteLineOutcome::Written, headerRefusal(headerOutcome), CreditNoteLineOutcome::TooManyLines,
      CreditNoteLineOutcome::OutOfRange, CreditNoteLineOutcome::ChangedMeanwhile,
      CreditNoteLineOutcome::DocumentGone, CreditNoteLineOutcome::Failed};
  result.outcome = outcomes.of(written.outcome);
  if (result.outcome != CreditNoteLineOutcome::Written) return result;
  result.lineNo = written.lineNo;
  return result;
}

CreditNoteLineResult writeCreditNoteLine(db::Database& data, const CreditNoteLineRequest& request) {
  // Callers use this and not the static function above: the check reads the customer and the
  // header that the write then relies on, so both must run as one.
  return documents::checkAndWriteAsOne<CreditNoteLineResult>(data, CreditNoteLineOutcome::Failed, [&] { return checkAndWriteCreditNoteLine(data, request); });
}

CreditNoteLineResult rewriteCreditNoteGridLine(db::Database& data, const documents::DocumentKey& key, int lineNo,
                                               const CreditNoteGridLine& cells) {
  CreditNoteLineResult result;
  // Sets the outcome on the shared result and returns a copy, so an amount stored just before goes
  // out with it.
  auto refuse = [&result](CreditNoteLineOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  // Must come before the parsing, where an empty cell becomes 0 and an empty quantity would pass
  // as zero.
  if (cells.quantity.trimmed().isEmpty()) return refuse(CreditNoteLineOutcome::ZeroQuantity);
  if (const auto refusal = documents::checkTypedAmounts({cells.quantity, cells.price, cells.discount, {}})) {
    result.amount = refusal;
    return refuse(CreditNoteLineOutcome::BadAmount);
  }
  // A blank cell reads as "0", so an empty discount gives 0, while text that is not a number gives
  // none and ends in NotNumeric below.
  const auto amountOf = [](const QString& text) {
    return parseTypedAmount(text.trimmed().isEmpty() ? QStringLiteral("0") : text);
  };
  const std::optional<Currency> quantity = amountOf(cells.quantity);
  const std::optional<Currency> price = amountOf(cells.price);
  const std::optional<Currency> promotion = amountOf(cells.promotionPrice);
  const std::optional<Currency> discount = amountOf(cells.discount);
  if (!quantity || !price || !promotion || !discount) return refuse(CreditNoteLineOutcome::NotNumeric);

  documents::DocumentStore notes(data, documents::kInvoices);
  db::Transaction tx(data);
  // The true marks the note as held stored: the grid shows lines already on file, so a missing
  // note means it was deleted. The check sits inside the transaction, together with the writes
  // that depend on it.
  if (documents::documentGone(notes, {key, true})) return refuse(CreditNoteLineOutcome::DocumentGone);
  bool textLine = false;
  {
    const std::optional<db::Recordset> stored = notes.line(key, lineNo);
    if (!stored) return refuse(CreditNoteLineOutcome::Failed);
    // The kind of line comes from the stored row, since the cells do not tell it.
    textLine = stored->text(QStringLiteral("tipmov")).trimmed() == documents::line_kind::kText;
  }
  // A text line is priced with no discount whatever its cell says: with 10 typed there, the amount
  // is worked out at 0 and the stored discount is not touched.
  documents::DocumentLine line = documents::pricedLine(*quantity, *price, textLine ? Currency() : *discount);
  line.textLine = textLine;
  // The amount is worked out here by the credit note's rule and stored with the fields it is made
  // from, so totrig never lags behind quantity, price or discount.
  const std::optional<Currency> total = documents::checkedLineAmount(line, documents::kCreditNoteVariants);
  if (!total) return refuse(CreditNoteLineOutcome::OutOfRange);
  FieldValues fields;
  // The packages follow the quantity here as they do in the entry row path.
  fields.set(QStringLiteral("quantita"), *quantity)
      .set(QStringLiteral("colli"), *quantity)
      .set(QStringLiteral("descrizione"), cells.description)
      .set(QStringLiteral("prezzo"), *price)
      .set(QStringLiteral("przpro"), *promotion)
      .set(QStringLiteral("totrig"), *total);
  if (!textLine) fields.set(QStringLiteral("sconto"), *discount);

  // No goods before or after: the line's stock stays as it is.
  const documents::RunLine rewritten{key, lineNo, std::move(fields), std::nullopt, std::nullopt, QString(),
                                     std::nullopt};
  if (!documents::writeRunLine(data, documents::kCreditNoteVariants, notes, rewritten))
    return refuse(CreditNoteLineOutcome::Failed);
  // Runs after the line is rewritten and before the commit, so the summary is made from the new
  // amounts and is stored with them or not at all.
  const CreditNoteTotals totals = storeCreditNoteTotals(data, key);
  // Tested before stored, so a document total too large to hold is reported as OutOfRange and not
  // as a plain failure. The line's new values are not committed either.
  if (!totals.summary.inRange) return refuse(CreditNoteLineOutcome::OutOfRange);
  if (totals.headerFound && !totals.stored) return refuse(CreditNoteLineOutcome::Failed);
  if (!tx.commit()) return refuse(CreditNoteLineOutcome::Failed);
  // The result is filled only after the commit, so a refusal at any earlier step carries neither
  // totals nor a line number.
  result.totals = totals.summary;
  result.lineNo = lineNo;
  result.outcome = CreditNoteLineOutcome::Written;
  return result;
}

}  // namespace orva::sales
