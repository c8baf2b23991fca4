/*
 * Fills the line's fields in layers: the customer's last sale, then the typed barcode, then the
 * price list row, and finally the item's first barcode. A later source of price or barcode is used
 * only if the field is still zero or blank. The fields are a copy, so the caller's own stay as
 * they were, and a refusal returns what was filled before it.
 */
#include "sales/invoices/InvoiceItem.h"

#include "documents/LastPrice.h"
#include "documents/SoldItem.h"
#include "documents/TypedAmounts.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::sales {

InvoiceItemResult readInvoiceItem(db::Database& data, int company, int32_t customer, const QString& priceList,
                                  const QString& item, const QString& ean, InvoiceItemFields fields) {
  InvoiceItemResult r;
  const QString code = item.trimmed();
  Currency lastPrice, lastDiscount;
  // The last sale is looked up with a code of exactly 15 characters, padded or cut: a
  // four-character code gets 11 spaces. The list below takes the trimmed code.
  if (const auto last = documents::lastSale(data, company, customer, item.leftJustified(15, u' ', true))) {
    lastPrice = last->price;
    lastDiscount = last->discount;
  }
  if (fields.price.trimmed().isEmpty()) fields.price = QStringLiteral("0");
  if (fields.discount.trimmed().isEmpty()) fields.discount = QStringLiteral("0");
  // A typed price wins: with a last price of 12.50, a typed 9 stays and a blank or 0 becomes
  // 12.50. A last price of zero counts as none.
  if (!lastPrice.isZero() && documents::typedReadsZero(fields.price)) fields.price = fourDecimalNumber(lastPrice);
  if (!lastDiscount.isZero() && documents::typedReadsZero(fields.discount))
    fields.discount = fourDecimalNumber(lastDiscount);

  if (!ean.trimmed().isEmpty()) {
    const auto barcode = documents::findBarcodeVariant(data, ean);
    if (!barcode) {
      r.outcome = InvoiceItemOutcome::UnknownBarcode;
      r.fields = fields;
      return r;
    }
    fields.ean = ean.trimmed();
    fields.colour = barcode->colour;
    fields.size = barcode->size;
  }
  // Without an item code the reading still succeeds, with price, discount and barcode only.
  if (!code.isEmpty()) {
    auto row = documents::saleListRow(data, code, priceList);
    if (row.eof()) {
      r.outcome = InvoiceItemOutcome::NotInList;
      r.fields = fields;
      return r;
    }
    fields.description = row.text(QStringLiteral("desart"));
    // Still zero here means that neither the user nor the last sale gave a price.
    if (documents::typedReadsZero(fields.price)) fields.price = fourDecimalNumber(row.money(QStringLiteral("przart")));
    fields.vat = row.text(QStringLiteral("ivart"));
    fields.unit = row.text(QStringLiteral("umart"));
    if (fields.ean.trimmed().isEmpty()) {
      if (const auto first = documents::firstBarcodeVariant(data, code)) {
        fields.ean = first->ean;
        fields.colour = first->colour;
        fields.size = first->size;
      }
    }
  }
  r.fields = fields;
  return r;
}

}  // namespace orva::sales
