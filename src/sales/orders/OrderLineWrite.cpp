#include "sales/orders/OrderLineWrite.h"

#include "app/procedures/VatCheck.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/SoldItem.h"
#include "documents/TypedVatCode.h"
#include "documents/VatBreakdown.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/orders/OrderMessages.h"
#include "app/SharedMessages.h"

namespace orva::sales {

using documents::FieldValues;

namespace order_line {

Currency amountOf(const QString& text) { return parseTypedAmount(text).value_or(Currency()); }

// The item card's group and supplier names, which the line keeps.
struct ItemNames {
  QString group, supplier;
};
ItemNames itemNames(db::Database& data, const QString& item) {
  const std::optional<items::ItemRecord> card = items::readItem(data, item.trimmed());
  if (!card) return {};
  return {card->desgru.value_or(QString()).left(20), card->desfor.value_or(QString())};
}

}  // namespace order_line

documents::LineRefusal orderLineRefusal(const OrderLineResult& result) {
  switch (result.outcome) {
    case OrderLineOutcome::Written: return {};
    case OrderLineOutcome::BadAmount: return documents::amountRefusal(*result.amount);
    case OrderLineOutcome::BadParcels: return {kMsgOrderBadNumbers, true, QStringLiteral("colliw")};
    case OrderLineOutcome::BadQuantity: return {kMsgOrderBadNumbers, true, QStringLiteral("quanw")};
    case OrderLineOutcome::BadPrice: return {kMsgOrderBadNumbers, true, QStringLiteral("prezzow")};
    case OrderLineOutcome::BadDiscount: return {kMsgOrderBadNumbers, true, QStringLiteral("scow")};
    case OrderLineOutcome::Suspended: return {kMsgOrderSuspended, false, {}};
    case OrderLineOutcome::NoDescription: return {kMsgOrderNoDescription, false, {}};
    case OrderLineOutcome::BadState: return {kMsgOrderBadState, false, {}};
    case OrderLineOutcome::NoCustomer: return {kMsgNoCustomer, false, QStringLiteral("codcliw")};
    case OrderLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    case OrderLineOutcome::ZeroQuantity: return {kMsgZeroQuantity, false, QStringLiteral("quanw")};
    case OrderLineOutcome::UnknownVat: return {kMsgUnknownVat, false, QStringLiteral("ivaw")};
    case OrderLineOutcome::UnknownItem: return {kMsgUnknownItem, false, QStringLiteral("codarw")};
    case OrderLineOutcome::BarcodeOfOtherItem: return {kMsgBarcodeOfOtherItem, false, QStringLiteral("Eanw")};
    case OrderLineOutcome::HeaderRefused: return {orderHeaderMessage(result.header), false, {}};
    case OrderLineOutcome::TooManyLines: return {kMsgLineTooMany, false, {}};
    case OrderLineOutcome::OutOfRange: return {kMsgAmountOutOfRange, false, {}};
    case OrderLineOutcome::ChangedMeanwhile: return {kMsgLineChangedMeanwhile, false, {}};
    case OrderLineOutcome::Failed: return {kMsgOrderWriteFailed, false, {}};
  }
  return {};
}

OrderLineResult writeOrderLine(db::Database& data, const OrderLineRequest& request) {
  using namespace order_line;
  OrderLineResult result;
  result.entry = request.entry;
  OrderLineEntry& e = result.entry;
  auto refuse = [&result](OrderLineOutcome outcome) {
    result.outcome = outcome;
    return result;
  };

  for (QString* field : {&e.discount, &e.quantity, &e.price, &e.parcels})
    if (field->trimmed().isEmpty()) *field = QStringLiteral("0");
  if (request.textLine) {
    for (QString* field : {&e.quantity, &e.price, &e.discount}) *field = QStringLiteral("0");
  }
  if (const auto refusal = documents::checkTypedAmounts({e.quantity, e.price, e.discount, e.discount2},
                                                        documents::kCustomerOrderVariants.secondDiscountInTotal)) {
    result.amount = refusal;
    return refuse(OrderLineOutcome::BadAmount);
  }
  if (!request.textLine) {
    if (!parseTypedAmount(e.parcels)) return refuse(OrderLineOutcome::BadParcels);
    if (!parseTypedAmount(e.quantity)) return refuse(OrderLineOutcome::BadQuantity);
    if (!parseTypedAmount(e.price)) return refuse(OrderLineOutcome::BadPrice);
    if (!parseTypedAmount(e.discount)) return refuse(OrderLineOutcome::BadDiscount);
  }
  if (request.suspended) return refuse(OrderLineOutcome::Suspended);
  if (e.description.isEmpty() || e.description.left(5).trimmed().isEmpty())
    return refuse(OrderLineOutcome::NoDescription);
  const QString state = e.state;
  if (state != u"V" && state != u"O" && state != u"S") return refuse(OrderLineOutcome::BadState);
  if (request.customer == 0) return refuse(OrderLineOutcome::NoCustomer);
  const QString dateText = request.dateText.trimmed();
  const std::optional<QDate> date = dateText.isEmpty() ? std::optional<QDate>(QDate()) : parseDate(dateText);
  if (!date) return refuse(OrderLineOutcome::BadDate);
  const Currency quantity = amountOf(e.quantity);
  if (!request.textLine && quantity.isZero()) return refuse(OrderLineOutcome::ZeroQuantity);
  const Currency price = amountOf(e.price);
  if (documents::vatCodeHasExtraCharacters(e.vat, documents::VatRates::fromTable(data)) ||
      (!price.isZero() && !findVatCode(data, e.vat.trimmed())))
    return refuse(OrderLineOutcome::UnknownVat);

  documents::SoldItem sold;
  if (!request.textLine) {
    if (const auto refusal = documents::resolveSoldItem(data, e.item, e.ean, &sold))
      return refuse(*refusal == documents::SoldItemRefusal::BarcodeOfOtherItem ? OrderLineOutcome::BarcodeOfOtherItem
                                                                               : OrderLineOutcome::UnknownItem);
  }

  const Currency discount = amountOf(e.discount);
  const Currency discount2 = amountOf(e.discount2);
  documents::LineWrite write = documents::entryLineWrite(request, request.header.key, request.takenBack);
  documents::DocumentLine& line = write.line;
  line.quantity = quantity;
  line.price = price;
  line.discount = discount;
  line.discount2 = discount2;
  line.description = e.description;
  write.ownFields.set(QStringLiteral("sconto2"), discount2).set(QStringLiteral("bflag1"), state);
  if (!request.textLine) {
    const ItemNames names = itemNames(data, sold.item);
    documents::takeSoldItem(line, sold);
    line.vat = e.vat;
    line.unit = e.unit.left(2);
    line.clerk = request.clerk;
    line.colour = documents::paddedCode(sold.colour, 15);
    line.size = documents::paddedCode(sold.size, 3);
    write.ownFields.set(QStringLiteral("bdator"), QVariant())
        .set(QStringLiteral("colli"), amountOf(e.parcels))
        .set(QStringLiteral("lotto"), e.lot)
        .set(QStringLiteral("desgru"), names.group)
        .set(QStringLiteral("desfor"), names.supplier);
  } else {
    line.vat = e.vat.trimmed().isEmpty() ? QStringLiteral("0") : e.vat;
    line.unit = e.unit;
    // A text line taken back keeps the packages it had.
    write.ownFields.set(QStringLiteral("colli"), request.takenBackParcels).set(QStringLiteral("sconto"), discount);
  }
  // An order's header is written once, when its first line is; its later
  // lines go under the number it took.
  write.saveHeader = [&]() {
    if (request.header.heldNumber != 0) return documents::HeaderStep{true, request.header.heldNumber};
    const OrderHeaderResult header = saveOrderHeader(data, request.header);
    if (!header.saved()) result.header = header.outcome;
    return documents::HeaderStep{header.saved(), header.number};
  };

  const documents::LineWriteResult written =
      documents::writeDocumentLine(data, documents::kCustomerOrderVariants, write);
  result.outcome =
      documents::sameNamedOutcomes<OrderLineOutcome>(result.header == OrderHeaderOutcome::Failed).of(written.outcome);
  if (result.outcome != OrderLineOutcome::Written) return result;
  result.total = written.total;
  result.number = written.number;
  result.lineNo = written.lineNo;
  return result;
}

}  // namespace orva::sales
