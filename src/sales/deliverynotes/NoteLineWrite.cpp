/*
 * Checks one line of a delivery note and writes it together with the note's header. The typed
 * entry gets defaults for its blanks, goes through the line check that documents share, and
 * becomes a write request only if nothing is refused. The write calls back to save the header, so
 * the header's outcome and number reach the line's result. Every outcome can then be turned into a
 * message and the box it concerns.
 */
#include "sales/deliverynotes/NoteLineWrite.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineCheckVariants.h"
#include "documents/LineWrite.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "app/SharedMessages.h"

namespace orva::sales {

namespace note_line {

// The refusals of the line check a delivery note names otherwise than the check.
constexpr documents::FaultOutcome<NoteLineOutcome> kFaults[] = {
    {documents::LineFault::NoParty, NoteLineOutcome::NoCustomer},
    {documents::LineFault::UnknownBarcode, NoteLineOutcome::UnknownItem},
};

// The entry row with the defaults of its blanks: a price, discount, VAT
// code and packages of 0, a sale.
NoteLineEntry withDefaults(NoteLineEntry e) {
  // The entry is a copy, so the caller's typed text stays as it was. Quantity is not in the list:
  // a blank one reaches the line check blank.
  for (QString* field : {&e.vat, &e.discount, &e.price, &e.parcels})
    if (field->trimmed().isEmpty()) *field = QStringLiteral("0");
  if (e.state.trimmed().isEmpty()) e.state = documents::line_state::kSale;
  return e;
}

// The line `e` (with its defaults) as the line check reads it; `editable`:
// the note still takes lines (noteTakesChanges).
documents::LineCheckRequest lineCheck(const NoteLineRequest& request, const NoteLineEntry& e, bool editable) {
  documents::LineCheckRequest check =
      documents::entryLineCheck(request.textLine, e, {e.quantity, e.price, e.discount, {}},
                                {request.header.key, request.dateText, request.customer});
  check.parcels = e.parcels;
  check.state = e.state;
  // The lock travels with the check request, so a note that takes no changes is refused along the
  // same path as a bad price or date. An editable note keeps the lock value the request was built
  // with.
  if (!editable) check.lock = documents::DocumentLock::NotEditable;
  check.numberFromCounter = request.numberFromCounter;
  return check;
}

}  // namespace note_line

// Pairs each outcome with its message and the name of the entry box it concerns. The name stays
// empty when no single box is meant, as for a line changed meanwhile. A written line gives an
// empty refusal.
documents::LineRefusal noteLineRefusal(const NoteLineResult& result) {
  switch (result.outcome) {
    case NoteLineOutcome::Written: return {};
    case NoteLineOutcome::NotEditable: return {kMsgNoteNotEditable, false, {}};
    // The amount is read without a test, so whoever sets BadAmount must fill `amount` as well.
    case NoteLineOutcome::BadAmount: return documents::amountRefusal(*result.amount);
    case NoteLineOutcome::BadPrice: return {kMsgLineBadPrice, true, QStringLiteral("prezzow")};
    case NoteLineOutcome::BadQuantity: return {kMsgLineBadQuantity, true, QStringLiteral("quanw")};
    case NoteLineOutcome::BadDiscount: return {kMsgLineBadDiscount, true, QStringLiteral("scow")};
    case NoteLineOutcome::BadParcels: return {kMsgNotNumeric, false, QStringLiteral("colliw")};
    case NoteLineOutcome::NoCustomer: return {kMsgNoCustomer, false, QStringLiteral("codcliw")};
    case NoteLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    case NoteLineOutcome::BadState: return {kMsgBadState, false, QStringLiteral("Statow")};
    case NoteLineOutcome::UnknownVat: return {kMsgUnknownVat, false, QStringLiteral("ivaw")};
    case NoteLineOutcome::UnknownItem: return {kMsgUnknownItem, false, {}};
    case NoteLineOutcome::BarcodeOfOtherItem: return {kMsgBarcodeOfOtherItem, false, QStringLiteral("Eanw")};
    case NoteLineOutcome::ZeroNumber: return {kMsgLineZeroNumber, false, QStringLiteral("numerw")};
    case NoteLineOutcome::ZeroYear: return {kMsgLineZeroYear, false, {}};
    case NoteLineOutcome::HeaderRefused:
      // The sentence comes from the header's own outcome, which must therefore be in the result.
      // Only a missing carrier also names a box.
      return {noteHeaderMessage(result.header), false,
              result.header == NoteHeaderOutcome::CarrierMissing ? QStringLiteral("codtraw") : QString()};
    case NoteLineOutcome::TooManyLines: return {kMsgLineTooMany, false, {}};
    case NoteLineOutcome::OutOfRange: return {kMsgAmountOutOfRange, false, {}};
    case NoteLineOutcome::ChangedMeanwhile: return {kMsgLineChangedMeanwhile, false, {}};
    case NoteLineOutcome::DocumentGone: return {documents::kMsgDocumentGone, false, {}};
    case NoteLineOutcome::Failed: return {kMsgNoteWriteFailed, false, {}};
  }
  // Reached only by a value outside the enumeration. With no default case in the switch, a
  // compiler can warn when a new outcome has no message.
  return {};
}

static NoteLineResult checkAndWriteNoteLine(db::Database& data, const NoteLineRequest& request) {
  using namespace note_line;
  NoteLineResult result;
  // The result starts with the entry as typed; the defaults stay in a separate copy until the
  // check says to show them.
  result.entry = request.entry;
  const NoteLineEntry e = withDefaults(request.entry);
  // The note as it is stored now, inside the line's transaction: one the
  // deferred invoicing took since the window read it takes no more lines.
  documents::DocumentKey held = request.header.key;
  // The note is looked up under the held number because header.key may carry a different one.
  held.number = request.header.heldNumber;
  const bool editable = noteTakesChanges(data, held, request.header.state);
  const documents::CheckedLine checked =
      documents::checkLine(data, documents::kDeliveryNoteLineCheck, lineCheck(request, e, editable));
  // This comes before the refusal test, so a refused line can also go back with its defaults
  // filled in.
  if (checked.defaultsShown) result.entry = e;
  if (documents::takeRefusal(result, kFaults, checked)) return result;

  // The write gets both the key the note is saved under and the document held until now.
  documents::LineWrite write = documents::entryLineWrite(
      request, request.header.key, documents::heldDocument(request.header.key, request.header.heldNumber),
      request.takenBack);
  documents::DocumentLine& line = write.line;
  documents::takeCheckedLine(line, checked);
  // A text line stores the code as typed. Other lines keep the item that the checked line
  // supplied.
  if (request.textLine) line.item = e.item;
  line.description = e.description;
  // The entry has no box for a second discount: a line taken back keeps the
  // one it came with from its order, in its amount as on its print.
  if (request.takenBack != 0)
    if (const auto stored = documents::DocumentStore(data, *documents::kDeliveryNoteVariants.tables)
                                .line(request.header.key, request.takenBack))
      line.discount2 = stored->money(QStringLiteral("sconto2"));
  line.unit = e.unit;
  line.clerk = request.clerk;
  write.ownFields.set(QStringLiteral("bflag1"), checked.state);
  // A text line sets none of these three fields; only its state goes into the note's own fields.
  if (!request.textLine)
    write.ownFields.set(QStringLiteral("colli"), checked.parcels())
        .set(QStringLiteral("lotto"), e.lot)
        .set(QStringLiteral("bdator"), checked.date);
  // The write runs this callback to save the header and learn the number it was saved under. It
  // captures by reference, so the write must run before this function returns, as it does below.
  write.saveHeader = [&]() {
    const NoteHeaderResult header = saveNoteHeader(data, request.header);
    // Kept for the message: the write's own outcome does not say why the header was refused.
    if (!header.saved()) result.header = header.outcome;
    return documents::HeaderStep{header.saved(), header.number};
  };
  write.stockSwitch = request.stockSwitch;
  write.recordsLastPrice = request.recordsLastPrice;
  write.customer = request.customer;
  write.date = checked.date;

  const documents::LineWriteResult written =
      documents::writeDocumentLine(data, documents::kDeliveryNoteVariants, write);
  // The flag tells the mapping whether the header save ended in Failed rather than in a refusal
  // such as a missing carrier.
  result.outcome =
      documents::sameNamedOutcomes<NoteLineOutcome>(result.header == NoteHeaderOutcome::Failed).of(written.outcome);
  // Number and line number are copied only for a written line; a refused one keeps the result's
  // initial values.
  if (!result.written()) return result;
  result.number = written.number;
  result.lineNo = written.lineNo;
  return result;
}

NoteLineResult writeNoteLine(db::Database& data, const NoteLineRequest& request) {
  // Check and write share one call so that the note state and the line check still hold when the
  // line is written. Failed is the outcome handed over for the case where the whole cannot be
  // completed.
  return documents::checkAndWriteAsOne<NoteLineResult>(data, NoteLineOutcome::Failed, [&] { return checkAndWriteNoteLine(data, request); });
}

}  // namespace orva::sales
