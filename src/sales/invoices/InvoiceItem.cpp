#include "sales/invoices/InvoiceItem.h"

#include "documents/LastPrice.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::sales {

namespace invoice_item {

bool readsZero(const QString& text) {
  const std::optional<Currency> value = parseTypedAmount(text);
  return !value || value->isZero();
}

}  // namespace invoice_item

InvoiceItemResult readInvoiceItem(db::Database& data, int company, int32_t customer, const QString& priceList,
                                  const QString& item, const QString& ean, InvoiceItemFields fields) {
  InvoiceItemResult r;
  const QString code = item.trimmed();
  Currency lastPrice, lastDiscount;
  if (const auto last = documents::lastSale(data, company, customer, item.leftJustified(15, u' ', true))) {
    lastPrice = last->price;
    lastDiscount = last->discount;
  }
  if (fields.price.trimmed().isEmpty()) fields.price = QStringLiteral("0");
  if (fields.discount.trimmed().isEmpty()) fields.discount = QStringLiteral("0");
  if (!lastPrice.isZero() && invoice_item::readsZero(fields.price)) fields.price = fourDecimalNumber(lastPrice);
  if (!lastDiscount.isZero() && invoice_item::readsZero(fields.discount))
    fields.discount = fourDecimalNumber(lastDiscount);

  if (!ean.trimmed().isEmpty()) {
    auto barcode = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
    if (!barcode.seek(ean.trimmed())) {
      r.outcome = InvoiceItemOutcome::UnknownBarcode;
      r.fields = fields;
      return r;
    }
    fields.ean = ean.trimmed();
    fields.colour = barcode.text(QStringLiteral("colare"));
    fields.size = barcode.text(QStringLiteral("tagliare"));
  }
  if (!code.isEmpty()) {
    auto row = db::Recordset::query(data, QStringLiteral("SELECT * FROM listi01 WHERE codart = ? AND codlis = ?"),
                                    {code, priceList});
    if (row.eof()) {
      r.outcome = InvoiceItemOutcome::NotInList;
      r.fields = fields;
      return r;
    }
    fields.description = row.text(QStringLiteral("desart"));
    if (invoice_item::readsZero(fields.price)) fields.price = fourDecimalNumber(row.money(QStringLiteral("przart")));
    fields.vat = row.text(QStringLiteral("ivart"));
    fields.unit = row.text(QStringLiteral("umart"));
    if (fields.ean.trimmed().isEmpty()) {
      auto first = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("codare"));
      if (first.seek(code)) {
        fields.ean = first.text(QStringLiteral("eanare"));
        fields.colour = first.text(QStringLiteral("colare"));
        fields.size = first.text(QStringLiteral("tagliare"));
      }
    }
  }
  r.fields = fields;
  return r;
}

}  // namespace orva::sales
