#include "sales/deliverynotes/NoteLineWrite.h"

#include "app/procedures/VatCheck.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LastPrice.h"
#include "documents/LineStock.h"
#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "sales/deliverynotes/NoteMessages.h"

namespace orva::sales {

using documents::FieldValues;
using documents::LineStock;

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
    case NoteLineOutcome::BadPrice: return {kMsgLineBadPrice, true, QStringLiteral("prezzow")};
    case NoteLineOutcome::BadQuantity: return {kMsgLineBadQuantity, true, QStringLiteral("quanw")};
    case NoteLineOutcome::BadDiscount: return {kMsgLineBadDiscount, true, QStringLiteral("scow")};
    case NoteLineOutcome::BadParcels: return {kMsgNotNumeric, false, QStringLiteral("colliw")};
    case NoteLineOutcome::NoCustomer: return {kMsgNoCustomer, false, QStringLiteral("codcliw")};
    case NoteLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    case NoteLineOutcome::UnknownVat: return {kMsgUnknownVat, false, QStringLiteral("ivaw")};
    case NoteLineOutcome::UnknownItem: return {kMsgItemUnknown, false, {}};
    case NoteLineOutcome::BarcodeOfOtherItem: return {kMsgBarcodeOfOtherItem, false, QStringLiteral("Eanw")};
    case NoteLineOutcome::ZeroNumber: return {kMsgLineZeroNumber, false, QStringLiteral("numerw")};
    case NoteLineOutcome::ZeroYear: return {kMsgLineZeroYear, false, {}};
    case NoteLineOutcome::HeaderRefused: return {noteHeaderMessage(result.header), false, {}};
    case NoteLineOutcome::TooManyLines: return {kMsgLineTooMany, false, {}};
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
  if (!typedNumberOrEmpty(e.price)) return refuse(NoteLineOutcome::BadPrice);
  if (!parseTypedAmount(e.quantity)) return refuse(NoteLineOutcome::BadQuantity);
  if (!typedNumberOrEmpty(e.discount)) return refuse(NoteLineOutcome::BadDiscount);
  for (QString* field : {&e.vat, &e.discount, &e.price, &e.parcels})
    if (field->trimmed().isEmpty()) *field = QStringLiteral("0");
  if (e.state.trimmed().isEmpty()) e.state = QStringLiteral("V");
  if (!parseTypedAmount(e.parcels)) return refuse(NoteLineOutcome::BadParcels);
  if (request.customer == 0) return refuse(NoteLineOutcome::NoCustomer);
  const std::optional<QDate> date = parseDate(request.dateText.trimmed());
  if (!date) return refuse(NoteLineOutcome::BadDate);
  const Currency price = amountOf(e.price);
  if (!price.isZero() && !findVatCode(data, e.vat.trimmed())) return refuse(NoteLineOutcome::UnknownVat);

  documents::SoldItem sold;
  if (!request.textLine) {
    if (const auto refusal = documents::resolveSoldItem(data, e.item, e.ean, &sold))
      return refuse(itemRefusal(*refusal));
  }
  if (request.header.key.number == 0 && !request.numberFromCounter) return refuse(NoteLineOutcome::ZeroNumber);
  if (request.header.key.year == 0) return refuse(NoteLineOutcome::ZeroYear);

  db::Transaction tx(data);
  const NoteHeaderResult header = saveNoteHeader(data, request.header);
  if (!header.saved()) {
    result.header = header.outcome;
    return refuse(header.outcome == NoteHeaderOutcome::Failed ? NoteLineOutcome::Failed
                                                               : NoteLineOutcome::HeaderRefused);
  }
  documents::DocumentKey key = request.header.key;
  key.number = header.number;
  documents::DocumentStore notes(data, documents::kDeliveryNotes);

  std::optional<db::Recordset> stored;
  if (request.takenBack != 0) stored = notes.line(key, request.takenBack);
  int lineNo = request.takenBack;
  if (!stored) {
    const std::optional<int> next = notes.nextLineNumber(key);
    if (!next) return refuse(NoteLineOutcome::TooManyLines);
    lineNo = *next;
  }
  const std::optional<LineStock> before = stored ? documents::storedLineStock(*stored) : std::nullopt;
  stored.reset();

  const Currency quantity = amountOf(e.quantity);
  const Currency discount = amountOf(e.discount);
  FieldValues line;
  line.set(QStringLiteral("bflag1"), e.state.trimmed());
  std::optional<LineStock> after;
  if (!request.textLine) {
    line.set(QStringLiteral("articoli"), documents::paddedCode(sold.item, 15))
        .set(QStringLiteral("eanrig"), documents::paddedCode(sold.ean, 13))
        .set(QStringLiteral("descrizione"), e.description)
        .set(QStringLiteral("quantita"), quantity)
        .set(QStringLiteral("colli"), amountOf(e.parcels))
        .set(QStringLiteral("lotto"), e.lot)
        .set(QStringLiteral("unitam"), e.unit)
        .set(QStringLiteral("prezzo"), price)
        .set(QStringLiteral("przpro"), Currency())
        .set(QStringLiteral("sconto"), discount)
        .set(QStringLiteral("totrig"),
             documents::lineTotal(quantity, price, discount, documents::kDeliveryNoteVariants.itemLine))
        .set(QStringLiteral("iva"), e.vat.trimmed())
        .set(QStringLiteral("costof"), sold.finishedCost)
        .set(QStringLiteral("cosmp"), sold.averageCost)
        .set(QStringLiteral("commesso"), request.clerk)
        .set(QStringLiteral("dsccolore"), sold.colour)
        .set(QStringLiteral("taglia"), sold.size)
        .set(QStringLiteral("tipmov"), QStringLiteral("AR"))
        .set(QStringLiteral("bdator"), *date);
    after = LineStock{sold.item, sold.ean, quantity};
  } else {
    line.set(QStringLiteral("articoli"), documents::paddedCode(e.item, 15))
        .set(QStringLiteral("descrizione"), e.description)
        .set(QStringLiteral("quantita"), quantity)
        .set(QStringLiteral("colli"), quantity)
        .set(QStringLiteral("unitam"), e.unit)
        .set(QStringLiteral("prezzo"), price)
        .set(QStringLiteral("totrig"),
             documents::lineTotal(quantity, price, discount, documents::kDeliveryNoteVariants.textLine))
        .set(QStringLiteral("iva"), e.vat.trimmed())
        .set(QStringLiteral("costof"), price)
        .set(QStringLiteral("cosmp"), price)
        .set(QStringLiteral("tipmov"), QStringLiteral("NO"));
  }
  if (!notes.saveLine(key, lineNo, line)) return refuse(NoteLineOutcome::Failed);

  if (!request.textLine && request.recordsLastPrice) {
    const documents::LastPriceSale sale{
        key.company, request.customer, documents::paddedCode(sold.item, 15), *date,
        FieldValues()
            .set(QStringLiteral("quantita"), quantity)
            .set(QStringLiteral("descrizione"), e.description)
            .set(QStringLiteral("sconto"), discount)
            .set(QStringLiteral("colli"), quantity)
            .set(QStringLiteral("iva"), e.vat.trimmed())
            .set(QStringLiteral("eanrig"), documents::paddedCode(sold.ean, 13))
            .set(QStringLiteral("unitam"), e.unit)
            .set(QStringLiteral("imballo"), 1)
            .set(QStringLiteral("costof"), price)
            .set(QStringLiteral("prezzo"), price)};
    if (documents::recordLastPrice(data, sale, documents::kDeliveryNoteVariants.keepNewerLastPrice) ==
        documents::LastPriceWrite::Failed)
      return refuse(NoteLineOutcome::Failed);
  }
  if (!documents::applySaleMoves(data, documents::saleMovesForLine(request.stockSwitch, before, after)))
    return refuse(NoteLineOutcome::Failed);
  if (!tx.commit()) return refuse(NoteLineOutcome::Failed);
  result.outcome = NoteLineOutcome::Written;
  result.number = key.number;
  result.lineNo = lineNo;
  return result;
}

}  // namespace orva::sales
