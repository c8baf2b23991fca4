#include "sales/orders/OrderLineWrite.h"

#include "app/procedures/VatCheck.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/SoldItem.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/orders/OrderMessages.h"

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
    case OrderLineOutcome::UnknownItem: return {kMsgItemUnknown, false, QStringLiteral("codarw")};
    case OrderLineOutcome::BarcodeOfOtherItem: return {kMsgBarcodeOfOtherItem, false, QStringLiteral("Eanw")};
    case OrderLineOutcome::HeaderRefused: return {orderHeaderMessage(result.header), false, {}};
    case OrderLineOutcome::TooManyLines: return {kMsgLineTooMany, false, {}};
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
  } else {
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
  if (!price.isZero() && !findVatCode(data, e.vat.trimmed())) return refuse(OrderLineOutcome::UnknownVat);

  documents::SoldItem sold;
  if (!request.textLine) {
    if (const auto refusal = documents::resolveSoldItem(data, e.item, e.ean, &sold))
      return refuse(*refusal == documents::SoldItemRefusal::BarcodeOfOtherItem ? OrderLineOutcome::BarcodeOfOtherItem
                                                                               : OrderLineOutcome::UnknownItem);
  }

  db::Transaction tx(data);
  documents::DocumentKey key = request.header.key;
  if (request.header.heldNumber == 0) {
    const OrderHeaderResult header = saveOrderHeader(data, request.header);
    if (!header.saved()) {
      result.header = header.outcome;
      return refuse(header.outcome == OrderHeaderOutcome::Failed ? OrderLineOutcome::Failed
                                                                  : OrderLineOutcome::HeaderRefused);
    }
    key.number = header.number;
  } else {
    key.number = request.header.heldNumber;
  }
  documents::DocumentStore orders(data, documents::kCustomerOrders);
  int lineNo = request.takenBack;
  if (lineNo == 0 || !orders.line(key, lineNo)) {
    const std::optional<int> next = orders.nextLineNumber(key);
    if (!next) return refuse(OrderLineOutcome::TooManyLines);
    lineNo = *next;
  }

  const Currency discount = amountOf(e.discount);
  const Currency discount2 = amountOf(e.discount2);
  const documents::DocumentVariants& rules = documents::kCustomerOrderVariants;
  FieldValues line;
  if (!request.textLine) {
    const ItemNames names = itemNames(data, sold.item);
    result.total = documents::lineTotal(quantity, price, discount, rules.itemLine);
    line.set(QStringLiteral("bdator"), QVariant())
        .set(QStringLiteral("articoli"), documents::paddedCode(sold.item, 15))
        .set(QStringLiteral("prezzo"), price)
        .set(QStringLiteral("przpro"), Currency())
        .set(QStringLiteral("quantita"), quantity)
        .set(QStringLiteral("unitam"), e.unit.left(2))
        .set(QStringLiteral("colli"), amountOf(e.parcels))
        .set(QStringLiteral("lotto"), e.lot)
        .set(QStringLiteral("totrig"), result.total)
        .set(QStringLiteral("sconto"), discount)
        .set(QStringLiteral("sconto2"), discount2)
        .set(QStringLiteral("descrizione"), e.description)
        .set(QStringLiteral("iva"), e.vat)
        .set(QStringLiteral("eanrig"), documents::paddedCode(sold.ean, 13))
        .set(QStringLiteral("costof"), sold.finishedCost)
        .set(QStringLiteral("cosmp"), sold.averageCost)
        .set(QStringLiteral("desgru"), names.group)
        .set(QStringLiteral("desfor"), names.supplier)
        .set(QStringLiteral("commesso"), request.clerk)
        .set(QStringLiteral("dsccolore"), documents::paddedCode(sold.colour, 15))
        .set(QStringLiteral("taglia"), documents::paddedCode(sold.size, 3))
        .set(QStringLiteral("tipmov"), QStringLiteral("AR"))
        .set(QStringLiteral("bflag1"), state);
  } else {
    result.total = documents::lineTotal(quantity, price, discount, rules.textLine);
    line.set(QStringLiteral("quantita"), quantity)
        .set(QStringLiteral("colli"), request.takenBackParcels)
        .set(QStringLiteral("articoli"), documents::paddedCode(QString(), 15))
        .set(QStringLiteral("iva"), e.vat.trimmed().isEmpty() ? QStringLiteral("0") : e.vat)
        .set(QStringLiteral("descrizione"), e.description)
        .set(QStringLiteral("costof"), price)
        .set(QStringLiteral("cosmp"), price)
        .set(QStringLiteral("prezzo"), price)
        .set(QStringLiteral("tipmov"), QStringLiteral("NO"))
        .set(QStringLiteral("bflag1"), state)
        .set(QStringLiteral("unitam"), e.unit)
        .set(QStringLiteral("sconto"), discount)
        .set(QStringLiteral("sconto2"), discount2)
        .set(QStringLiteral("totrig"), result.total);
  }
  if (!orders.saveLine(key, lineNo, line) || !tx.commit()) return refuse(OrderLineOutcome::Failed);
  result.outcome = OrderLineOutcome::Written;
  result.number = key.number;
  result.lineNo = lineNo;
  return result;
}

}  // namespace orva::sales
