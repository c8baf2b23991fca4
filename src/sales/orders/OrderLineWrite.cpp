/*
 * Checks one order line and writes it, saving the header on the way when the order has none yet.
 * The entry is first normalised, then the order's stored state is read and the line checked; only
 * a line that passes is built into a write and handed to the document core, which gets the header
 * save as a callback. The result carries the normalised entry and the details of a refusal, from
 * which the message and its box are chosen. State read, check and write must stay inside the one
 * transaction.
 */
#include "sales/orders/OrderLineWrite.h"

#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineCheckVariants.h"
#include "documents/LineWrite.h"
#include "documents/LineWriter.h"
#include "documents/SoldItem.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/orders/OrderMessages.h"
#include "app/SharedMessages.h"

namespace orva::sales {

namespace order_line {

// The refusals of the line check an order names otherwise than the check.
constexpr documents::FaultOutcome<OrderLineOutcome> kFaults[] = {
    {documents::LineFault::PartySuspended, OrderLineOutcome::Suspended},
    {documents::LineFault::NoParty, OrderLineOutcome::NoCustomer},
    {documents::LineFault::UnknownBarcode, OrderLineOutcome::UnknownItem},
};

// The line `e` (the entry with its blanks as 0) as the line check reads it,
// into an order whose stored state is `state`.
documents::LineCheckRequest lineCheck(const OrderLineRequest& request, const OrderLineEntry& e,
                                      const QString& state) {
  // The order state decides whether the line can be entered at all, while the entry's own state is
  // the V, O or S of the line; the two must not be mixed up.
  documents::LineCheckRequest check =
      documents::entryLineCheck(request.textLine, e, {e.quantity, e.price, e.discount, e.discount2},
                                {request.header.key, request.dateText, request.customer});
  check.parcels = e.parcels;
  // A text line without a code stores 0.
  if (request.textLine && e.vat.trimmed().isEmpty()) check.storedVat = QStringLiteral("0");
  check.state = e.state;
  check.partySuspended = request.suspended;
  // The function that words the refusal also decides the lock, so an order is locked exactly when
  // there is a sentence to say about it.
  if (!handedOnOrderMessage(state).isEmpty()) check.lock = documents::DocumentLock::NotEditable;
  return check;
}

// The item card's group and supplier names, which the line keeps.
struct ItemNames {
  QString group, supplier;
};
// An item without a card gives two empty names and does not stop the line. The group is cut to 20
// characters, the width of the `desgru` column.
ItemNames itemNames(db::Database& data, const QString& item) {
  const std::optional<items::ItemRecord> card = items::readItem(data, item.trimmed());
  if (!card) return {};
  return {card->desgru.value_or(QString()).left(20), card->desfor.value_or(QString())};
}

}  // namespace order_line

// Most outcomes need nothing else, but three read further fields of the result: NotEditable its
// `state`, BadAmount its `amount` and HeaderRefused its `header`. Whoever sets one of these must
// fill the field too; `amount` is dereferenced without a test.
documents::LineRefusal orderLineRefusal(const OrderLineResult& result) {
  switch (result.outcome) {
    case OrderLineOutcome::Written: return {};
    case OrderLineOutcome::NotEditable: return {handedOnOrderMessage(result.state), false, {}};
    case OrderLineOutcome::BadAmount: return documents::amountRefusal(*result.amount);
    case OrderLineOutcome::BadParcels: return {kMsgOrderBadNumbers, true, QStringLiteral("colliw")};
    case OrderLineOutcome::BadQuantity: return {kMsgOrderBadNumbers, true, QStringLiteral("quanw")};
    case OrderLineOutcome::BadPrice: return {kMsgOrderBadNumbers, true, QStringLiteral("prezzow")};
    case OrderLineOutcome::BadDiscount: return {kMsgOrderBadNumbers, true, QStringLiteral("scow")};
    case OrderLineOutcome::BadDiscount2: return {kMsgOrderBadNumbers, true, QStringLiteral("sco2w")};
    case OrderLineOutcome::Suspended: return {kMsgOrderSuspended, false, {}};
    case OrderLineOutcome::NoDescription: return {kMsgOrderNoDescription, false, {}};
    case OrderLineOutcome::BadState: return {kMsgOrderBadState, false, {}};
    case OrderLineOutcome::NoCustomer: return {kMsgNoCustomer, false, QStringLiteral("codcliw")};
    case OrderLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    case OrderLineOutcome::ZeroQuantity: return {kMsgZeroQuantity, false, QStringLiteral("quanw")};
    case OrderLineOutcome::UnknownVat: return {kMsgUnknownVat, false, QStringLiteral("ivaw")};
    case OrderLineOutcome::UnknownItem: return {kMsgUnknownItem, false, QStringLiteral("codarw")};
    case OrderLineOutcome::BarcodeOfOtherItem: return {kMsgBarcodeOfOtherItem, false, QStringLiteral("Eanw")};
    case OrderLineOutcome::HeaderRefused: return orderHeaderRefusal(result.header);
    case OrderLineOutcome::TooManyLines: return {kMsgLineTooMany, false, {}};
    case OrderLineOutcome::OutOfRange: return {kMsgAmountOutOfRange, false, {}};
    case OrderLineOutcome::ChangedMeanwhile: return {kMsgLineChangedMeanwhile, false, {}};
    case OrderLineOutcome::DocumentGone: return {documents::kMsgDocumentGone, false, {}};
    case OrderLineOutcome::Failed: return {kMsgOrderWriteFailed, false, {}};
  }
  return {};
}

static OrderLineResult checkAndWriteOrderLine(db::Database& data, const OrderLineRequest& request) {
  using namespace order_line;
  OrderLineResult result;
  result.entry = request.entry;
  // A reference into the result, so the zeros filled in below reach the caller even when the line
  // is refused, while the request keeps what was typed.
  OrderLineEntry& e = result.entry;
  // A blank box is 0, and a text line's numbers all 0, as the entry row then shows them.
  for (QString* field : {&e.discount, &e.quantity, &e.price, &e.parcels})
    if (field->trimmed().isEmpty()) *field = QStringLiteral("0");
  if (request.textLine) {
    for (QString* field : {&e.quantity, &e.price, &e.discount}) *field = QStringLiteral("0");
  }
  // Only the order the form holds has a state; a new one is in progress.
  documents::DocumentKey held = request.header.key;
  // The typed number must not be used here. With 120 typed on a new order, `heldNumber` is 0 and
  // the lookup is for number 0, so the state of an existing order 120 does not decide whether this
  // line is locked.
  held.number = request.header.heldNumber;
  result.state = storedOrderState(data, held);
  const documents::CheckedLine checked =
      documents::checkLine(data, documents::kOrderLineCheck, lineCheck(request, e, result.state));
  // Nothing has been written up to here, so a refusal simply returns. `result.state` is already
  // set, as the NotEditable message needs it.
  if (documents::takeRefusal(result, kFaults, checked)) return result;

  documents::LineWrite write =
      documents::entryLineWrite(request, request.header.key,
                                documents::heldDocument(request.header.key, request.header.heldNumber),
                                request.takenBack);
  documents::DocumentLine& line = write.line;
  // Comes before the order's own fields are set, because `sconto2` is read back from the line as
  // the check left it.
  documents::takeCheckedLine(line, checked);
  line.description = e.description;
  write.ownFields.set(QStringLiteral("sconto2"), line.discount2).set(QStringLiteral("bflag1"), checked.state);
  if (!request.textLine) {
    // Looked up by the item the check settled on, not by the typed code, which is blank when only
    // a barcode was entered.
    const ItemNames names = itemNames(data, checked.item.item);
    line.unit = e.unit.left(2);
    line.clerk = request.clerk;
    // Padded to 15 and 3, the widths of the `dsccolore` and `taglia` columns.
    line.colour = documents::paddedCode(checked.item.colour, 15);
    line.size = documents::paddedCode(checked.item.size, 3);
    write.ownFields.set(QStringLiteral("bdator"), QVariant())
        .set(QStringLiteral("colli"), checked.parcels())
        .set(QStringLiteral("lotto"), e.lot)
        .set(QStringLiteral("desgru"), names.group)
        .set(QStringLiteral("desfor"), names.supplier);
  } else {
    line.unit = e.unit;
    // A text line taken back keeps the packages it had.
    write.ownFields.set(QStringLiteral("colli"), request.takenBackParcels).set(QStringLiteral("sconto"), line.discount);
  }
  // An order's header is written once, when its first line is; its later
  // lines go under the number it took.
  write.saveHeader = [&]() {
    // A held order returns its number without touching the header, so header fields in the request
    // are not saved by a later line.
    if (request.header.heldNumber != 0) return documents::HeaderStep{true, request.header.heldNumber};
    const OrderHeaderResult header = saveOrderHeader(data, request.header);
    // Set only on a refusal; the outcome below depends on it.
    if (!header.saved()) result.header = header.outcome;
    return documents::HeaderStep{header.saved(), header.number};
  };

  const documents::LineWriteResult written =
      documents::writeDocumentLine(data, documents::kCustomerOrderVariants, write);
  // Must follow the write, since the callback sets `result.header` while the write runs. A header
  // save that failed is told apart here from one refused for a reason the user can be given.
  result.outcome =
      documents::sameNamedOutcomes<OrderLineOutcome>(result.header == OrderHeaderOutcome::Failed).of(written.outcome);
  // Total, number and line number are filled only for a written line; on other outcomes they mean
  // nothing.
  if (result.outcome != OrderLineOutcome::Written) return result;
  result.total = written.total;
  result.number = written.number;
  result.lineNo = written.lineNo;
  return result;
}

OrderLineResult writeOrderLine(db::Database& data, const OrderLineRequest& request) {
  return documents::checkAndWriteAsOne<OrderLineResult>(data, OrderLineOutcome::Failed, [&] { return checkAndWriteOrderLine(data, request); });
}

}  // namespace orva::sales
