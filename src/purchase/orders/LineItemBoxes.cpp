/*
 * Moves item and cost values in and out of the boxes of purchase line editors, so that different
 * editors share one behaviour. An item look-up's view is poured into the boxes, the common cost
 * boxes are built under fixed names, and two barcode helpers keep the item box and the barcode box
 * on the same item. Nothing is stored here: the database is only queried, and without one both
 * helpers leave the boxes untouched.
 */
#include "purchase/orders/LineItemBoxes.h"

#include <QLineEdit>

#include "documents/SoldItem.h"
#include "platform/forms/EntryBoxes.h"

namespace orva::purchase {

void showLineItemView(const LineItemBoxes& b, const LineItemView& v) {
  // A present but empty value still overwrites its box; only an absent one is skipped.
  for (const auto& [box, value] : std::initializer_list<std::pair<QLineEdit*, const std::optional<QString>*>>{
           {b.description, &v.description}, {b.vat, &v.vat}, {b.supplierCode, &v.supplierCode}, {b.levy, &v.levy},
           {b.goods, &v.goods}, {b.unit, &v.unit}, {b.ean, &v.ean}, {b.base, &v.base}, {b.finished, &v.finished},
           {b.discount1, &v.discount1}, {b.discount2, &v.discount2}, {b.discount3, &v.discount3}})
    if (box && *value) box->setText(**value);
}

CostBoxes makeCostBoxes(Form& form) {
  CostBoxes b;
  b.base = entryBox(form, "costobw", 0, Qt::AlignRight);
  b.discount1 = entryBox(form, "sco1w", 0, Qt::AlignRight);
  b.discount2 = entryBox(form, "sco2w", 0, Qt::AlignRight);
  b.discount3 = entryBox(form, "sco3w", 0, Qt::AlignRight);
  b.goods = entryBox(form, "smw", 5);
  b.goods->setToolTip(QStringLiteral("Inserire SM=Sconto Merci,OM=Omaggio , XX+Y es: 10+1"));
  b.levy = entryBox(form, "conaiw", 0, Qt::AlignRight);
  b.finished = entryBox(form, "costofw", 0, Qt::AlignRight);
  return b;
}

QString takeTypedBarcode(db::Database* data, QLineEdit* itemBox) {
  if (!data) return {};
  const std::optional<QString> item = itemOfTypedBarcode(*data, itemBox->text());
  if (!item) return {};
  // Copied before the next step puts the item's code over it, and cut to 13 characters, the length
  // the editor's barcode box is built with.
  const QString barcode = itemBox->text().left(13);
  itemBox->setText(item->trimmed());
  return barcode;
}

void dropOtherItemsBarcode(db::Database* data, QLineEdit* barcodeBox, const QString& item) {
  if (!data || barcodeBox->text().trimmed().isEmpty()) return;
  documents::SoldItem owned;
  using documents::SoldItemRefusal;
  const std::optional<SoldItemRefusal> refused =
      documents::resolveSoldItem(*data, item, barcodeBox->text(), &owned);
  // Only these two refusals say the barcode is not the item's; after another refusal, or none, the
  // box keeps its text.
  if (refused == SoldItemRefusal::BarcodeOfOtherItem || refused == SoldItemRefusal::UnknownBarcode)
    barcodeBox->clear();
}

}  // namespace orva::purchase
