#include "sales/deliverynotes/NoteLineWrite.h"

#include "app/procedures/VatCheck.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/SoldItem.h"
#include "documents/TypedVatCode.h"
#include "documents/VatBreakdown.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "app/SharedMessages.h"

namespace orva::sales {

namespace note_line {

bool typedNumberOrEmpty(const QString& text) { return text.trimmed().isEmpty() || parseTypedAmount(text); }

Currency amountOf(const QString& text) { return parseTypedAmount(text).value_or(Currency()); }

NoteLineOutcome itemRefusal(documents::SoldItemRefusal refusal) {
  return refusal == documents::SoldItemRefusal::BarcodeOfOtherItem ? NoteLineOutcome::BarcodeOfOtherItem
                                                                   : NoteLineOutcome::UnknownItem;
}

}  // namespace note_line

documents::LineRefusal noteLineRefusal(const NoteLineResult& result) {
  switch (result.outcome) {
    case NoteLineOutcome::Written: return {};
    case NoteLineOutcome::NotEditable: return {kMsgNoteNotEditable, false, {}};
    case NoteLineOutcome::BadAmount: return documents::amountRefusal(*result.amount);
    case NoteLineOutcome::BadPrice: return {kMsgLineBadPrice, true, QStringLiteral("prezzow")};
    case NoteLineOutcome::BadQuantity: return {kMsgLineBadQuantity, true, QStringLiteral("quanw")};
    case NoteLineOutcome::BadDiscount: return {kMsgLineBadDiscount, true, QStringLiteral("scow")};
    case NoteLineOutcome::BadParcels: return {kMsgNotNumeric, false, QStringLiteral("colliw")};
    case NoteLineOutcome::NoCustomer: return {kMsgNoCustomer, false, QStringLiteral("codcliw")};
    case NoteLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    case NoteLineOutcome::UnknownVat: return {kMsgUnknownVat, false, QStringLiteral("ivaw")};
    case NoteLineOutcome::UnknownItem: return {kMsgUnknownItem, false, {}};
    case NoteLineOutcome::BarcodeOfOtherItem: return {kMsgBarcodeOfOtherItem, false, QStringLiteral("Eanw")};
    case NoteLineOutcome::ZeroNumber: return {kMsgLineZeroNumber, false, QStringLiteral("numerw")};
    case NoteLineOutcome::ZeroYear: return {kMsgLineZeroYear, false, {}};
    case NoteLineOutcome::HeaderRefused: return {noteHeaderMessage(result.header), false, {}};
    case NoteLineOutcome::TooManyLines: return {kMsgLineTooMany, false, {}};
    case NoteLineOutcome::OutOfRange: return {kMsgAmountOutOfRange, false, {}};
    case NoteLineOutcome::ChangedMeanwhile: return {kMsgLineChangedMeanwhile, false, {}};
    case NoteLineOutcome::Failed: return {kMsgNoteWriteFailed, false, {}};
  }
  return {};
}

NoteLineResult writeNoteLine(db::Database& data, const NoteLineRequest& request) {
  using namespace note_line;
  NoteLineResult result;
  result.entry = request.entry;
  NoteLineEntry& e = result.entry;
  auto refuse = [&result](NoteLineOutcome outcome) {
    result.outcome = outcome;
    return result;
  };

  if (!documents::isEditableNote(request.header.state)) return refuse(NoteLineOutcome::NotEditable);
  if (const auto refusal = documents::checkTypedAmounts({e.quantity, e.price, e.discount, {}})) {
    result.amount = refusal;
    return refuse(NoteLineOutcome::BadAmount);
  }
  if (!typedNumberOrEmpty(e.price)) return refuse(NoteLineOutcome::BadPrice);
  if (!parseTypedAmount(e.quantity)) return refuse(NoteLineOutcome::BadQuantity);
  if (!typedNumberOrEmpty(e.discount)) return refuse(NoteLineOutcome::BadDiscount);
  for (QString* field : {&e.vat, &e.discount, &e.price, &e.parcels})
    if (field->trimmed().isEmpty()) *field = QStringLiteral("0");
  if (e.state.trimmed().isEmpty()) e.state = QStringLiteral("V");
  if (!parseTypedAmount(e.parcels)) return refuse(NoteLineOutcome::BadParcels);
  if (request.customer == 0) return refuse(NoteLineOutcome::NoCustomer);
  // A date outside the year the note is numbered in is no date of it.
  const std::optional<QDate> date = parseDate(request.dateText.trimmed());
  if (!date || (request.header.key.year != 0 && date->year() != request.header.key.year))
    return refuse(NoteLineOutcome::BadDate);
  const Currency price = amountOf(e.price);
  if (documents::vatCodeHasExtraCharacters(e.vat, documents::VatRates::fromTable(data)) ||
      (!price.isZero() && !findVatCode(data, e.vat.trimmed())))
    return refuse(NoteLineOutcome::UnknownVat);

  documents::SoldItem sold;
  if (!request.textLine) {
    if (const auto refusal = documents::resolveSoldItem(data, e.item, e.ean, &sold))
      return refuse(itemRefusal(*refusal));
  }
  if (request.header.key.number == 0 && !request.numberFromCounter) return refuse(NoteLineOutcome::ZeroNumber);
  if (request.header.key.year == 0) return refuse(NoteLineOutcome::ZeroYear);

  const Currency quantity = amountOf(e.quantity);
  documents::LineWrite write = documents::entryLineWrite(request, request.header.key, request.takenBack);
  documents::DocumentLine& line = write.line;
  if (request.textLine)
    line.item = e.item;
  else
    documents::takeSoldItem(line, sold);
  line.description = e.description;
  line.quantity = quantity;
  line.price = price;
  line.discount = amountOf(e.discount);
  // The entry has no box for a second discount: a line taken back keeps the
  // one it came with from its order, in its amount as on its print.
  if (request.takenBack != 0)
    if (const auto stored = documents::DocumentStore(data, *documents::kDeliveryNoteVariants.tables)
                                .line(request.header.key, request.takenBack))
      line.discount2 = stored->money(QStringLiteral("sconto2"));
  line.vat = e.vat.trimmed();
  line.unit = e.unit;
  line.clerk = request.clerk;
  write.ownFields.set(QStringLiteral("bflag1"), e.state.trimmed());
  if (!request.textLine)
    write.ownFields.set(QStringLiteral("colli"), amountOf(e.parcels))
        .set(QStringLiteral("lotto"), e.lot)
        .set(QStringLiteral("bdator"), *date);
  write.saveHeader = [&]() {
    const NoteHeaderResult header = saveNoteHeader(data, request.header);
    if (!header.saved()) result.header = header.outcome;
    return documents::HeaderStep{header.saved(), header.number};
  };
  write.stockSwitch = request.stockSwitch;
  write.recordsLastPrice = request.recordsLastPrice;
  write.customer = request.customer;
  write.date = *date;

  const documents::LineWriteResult written =
      documents::writeDocumentLine(data, documents::kDeliveryNoteVariants, write);
  result.outcome =
      documents::sameNamedOutcomes<NoteLineOutcome>(result.header == NoteHeaderOutcome::Failed).of(written.outcome);
  if (!result.written()) return result;
  result.number = written.number;
  result.lineNo = written.lineNo;
  return result;
}

}  // namespace orva::sales
