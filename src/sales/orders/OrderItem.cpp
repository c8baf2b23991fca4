/*
 * Fills an order line's entry row from the item or barcode typed. The reading goes from the
 * barcode table to the customer's price-list row, the last sale to that customer and the item
 * card, and writes nothing to the database. An unknown barcode, or an item absent from the list,
 * ends it early with the refusal set and the boxes not yet filled from the list.
 */
#include "sales/orders/OrderItem.h"

#include "documents/LastPrice.h"
#include "documents/SoldItem.h"
#include "documents/TypedAmounts.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::sales {

namespace order_item {

QString boxText(Currency value) { return plainNumber(value); }

// Only the stored code is trimmed here, so `item` must come trimmed; letter case makes no
// difference.
bool barcodeOfItem(db::Database& data, const QString& ean, const QString& item) {
  if (ean.trimmed().isEmpty()) return false;
  auto barcode = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  return barcode.seek(ean.trimmed()) &&
         barcode.text(QStringLiteral("codare")).trimmed().compare(item, Qt::CaseInsensitive) == 0;
}

}  // namespace order_item

OrderItemReading readOrderItem(db::Database& data, const OrderItemContext& context, const QString& item,
                               const QString& ean, OrderItemFields fields, bool proposePrice) {
  using namespace order_item;
  OrderItemReading r;
  r.item = item.trimmed();
  if (fields.price.trimmed().isEmpty()) fields.price = QStringLiteral("0");
  // With both boxes filled the item code wins, and the barcode is only compared with it further
  // down.
  if (r.item.isEmpty() && !ean.trimmed().isEmpty()) {
    auto barcode = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
    if (!barcode.seek(ean.trimmed())) {
      r.fields = fields;
      r.refusal = OrderItemRefusal::UnknownBarcode;
      return r;
    }
    fields.ean = ean.trimmed();
    r.item = barcode.text(QStringLiteral("codare")).trimmed();
  }
  if (!context.priceList.trimmed().isEmpty() && !r.item.isEmpty()) {
    auto row = documents::saleListRow(data, r.item, context.priceList);
    if (row.eof()) {
      r.fields = fields;
      r.refusal = OrderItemRefusal::NotInList;
      return r;
    }
    const std::optional<documents::LastSale> last =
        documents::lastSale(data, context.company, context.customer, r.item.leftJustified(15, u' ', true));
    const Currency lastPrice = last ? last->price : Currency();
    const Currency lastDiscount = last ? last->discount : Currency();
    fields.description = row.text(QStringLiteral("desart"));
    // A last price of 0 counts as none: last 0 and list 12.50 propose 12.50, last 11 proposes 11.
    // With neither, the box stays as it was.
    if (documents::typedReadsZero(fields.price) || proposePrice) {
      if (!lastPrice.isZero()) fields.price = boxText(lastPrice);
      else if (!row.isNull(QStringLiteral("przart"))) fields.price = boxText(row.money(QStringLiteral("przart")));
    }
    // A typed 0 is not blank and stops the search. On a blank box, last discount 0, customer 5 and
    // promotion 10 give 5.
    if (fields.discount.trimmed().isEmpty()) {
      const Currency promotion = row.money(QStringLiteral("scopro"));
      if (!lastDiscount.isZero()) fields.discount = boxText(lastDiscount);
      else if (context.customerDiscount != 0) fields.discount = QString::number(context.customerDiscount);
      else if (!promotion.isZero()) fields.discount = boxText(promotion);
    }
    fields.vat = row.text(QStringLiteral("ivart"));
    fields.unit = row.text(QStringLiteral("umart"));
    // The barcode box keeps a barcode of this item (the variant sold); an
    // empty one, or one of another item, takes the item's first barcode.
    if (!barcodeOfItem(data, fields.ean, r.item)) {
      const auto first = documents::firstBarcodeVariant(data, r.item);
      fields.ean = first ? first->ean.trimmed() : QString();
    }
  }
  // Outside the price-list block, so the stock is also read for a customer without a list.
  if (!r.item.isEmpty()) {
    const std::optional<items::ItemRecord> card = items::readItem(data, r.item);
    if (card && card->qgia) fields.stock = boxText(*card->qgia);
  }
  r.fields = fields;
  return r;
}

}  // namespace orva::sales
