#include "sales/deliverynotes/NoteItem.h"

#include "documents/LastPrice.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::sales {

namespace note_item {

// A price field reads zero when it is empty, blank or not a number.
bool readsZero(const QString& price) {
  const std::optional<Currency> value = parseTypedAmount(price);
  return !value || value->isZero();
}

}  // namespace note_item

NoteItemFields readNoteItem(db::Database& data, const NoteItemContext& context, const QString& item,
                            const QString& ean, NoteItemFields fields) {
  const QString code = item.trimmed();
  if (!code.isEmpty()) {
    if (const std::optional<items::ItemRecord> card = items::readItem(data, code)) {
      fields.description = card->desart.value_or(QString());
      fields.vat = card->ivart.value_or(QString());
      fields.unit = card->umart.value_or(QString());
      fields.state = QStringLiteral("V");
    }
  }
  if (!ean.trimmed().isEmpty()) {
    auto barcode = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
    if (barcode.seek(ean.trimmed())) {
      fields.ean = ean.trimmed();
      fields.colour = barcode.text(QStringLiteral("colare"));
      fields.size = barcode.text(QStringLiteral("tagliare"));
    }
  }
  if (!code.isEmpty()) {
    auto row = db::Recordset::query(data, QStringLiteral("SELECT * FROM listi01 WHERE codart = ? AND codlis = ?"),
                                    {code, context.priceList});
    if (!row.eof()) {
      if (fields.price.trimmed().isEmpty()) fields.price = QStringLiteral("0");
      fields.description = row.text(QStringLiteral("desart"));
      if (note_item::readsZero(fields.price)) {
        const Currency last = documents::lastSalePrice(data, context.company, context.customer, code);
        fields.price = fourDecimalNumber(last.isZero() ? row.money(QStringLiteral("przart")) : last);
      }
      fields.vat = row.text(QStringLiteral("ivart"));
      fields.unit = row.text(QStringLiteral("umart"));
    }
    if (fields.ean.trimmed().isEmpty()) {
      auto first = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("codare"));
      if (first.seek(code)) {
        fields.ean = first.text(QStringLiteral("eanare"));
        fields.colour = first.text(QStringLiteral("colare"));
        fields.size = first.text(QStringLiteral("tagliare"));
      }
    }
  }
  return fields;
}

}  // namespace orva::sales
