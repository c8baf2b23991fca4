/*
 * Fills a line's entry fields in passes over the item card, the typed barcode and the price-list
 * row. Later passes overwrite earlier ones, so their order decides which value stays. The fields
 * arrive by value, and whatever no pass sets goes back as the caller gave it.
 */
#include "sales/deliverynotes/NoteItem.h"

#include "documents/LastPrice.h"
#include "documents/SoldItem.h"
#include "documents/TypedAmounts.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::sales {

NoteItemFields readNoteItem(db::Database& data, const NoteItemContext& context, const QString& item,
                            const QString& ean, NoteItemFields fields) {
  const QString code = item.trimmed();
  if (!code.isEmpty()) {
    if (const std::optional<items::ItemRecord> card = items::readItem(data, code)) {
      fields.description = card->desart.value_or(QString());
      fields.vat = card->ivart.value_or(QString());
      fields.unit = card->umart.value_or(QString());
      // An item with a card starts as a sale; without a card the caller's state stays.
      fields.state = QStringLiteral("V");
    }
  }
  if (!ean.trimmed().isEmpty()) {
    if (const auto barcode = documents::findBarcodeVariant(data, ean)) {
      fields.ean = ean.trimmed();
      fields.colour = barcode->colour;
      fields.size = barcode->size;
    }
  }
  if (!code.isEmpty()) {
    auto row = documents::saleListRow(data, code, context.priceList);
    if (!row.eof()) {
      if (fields.price.trimmed().isEmpty()) fields.price = QStringLiteral("0");
      fields.description = row.text(QStringLiteral("desart"));
      // A typed price other than zero is kept. A blank one has just become "0", so it is looked
      // up: a last price of 0 falls back to `przart`.
      if (documents::typedReadsZero(fields.price)) {
        const Currency last = documents::lastSalePrice(data, context.company, context.customer, code);
        fields.price = fourDecimalNumber(last.isZero() ? row.money(QStringLiteral("przart")) : last);
      }
      fields.vat = row.text(QStringLiteral("ivart"));
      fields.unit = row.text(QStringLiteral("umart"));
    }
    // A barcode already in the fields blocks this step, even if the search above did not find it.
    if (fields.ean.trimmed().isEmpty()) {
      if (const auto first = documents::firstBarcodeVariant(data, code)) {
        fields.ean = first->ean;
        fields.colour = first->colour;
        fields.size = first->size;
      }
    }
  }
  return fields;
}

}  // namespace orva::sales
