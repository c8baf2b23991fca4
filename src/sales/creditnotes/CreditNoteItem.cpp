/*
 * Looks up an item in one price list and turns the row into the texts a credit note's entry boxes
 * show.
 */
#include "sales/creditnotes/CreditNoteItem.h"

#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::sales {

std::optional<CreditNoteItemFields> readCreditNoteItem(db::Database& data, const QString& priceList,
                                                       const QString& item, const QString& typedEan) {
  const QString code = item.trimmed();
  if (code.isEmpty()) return std::nullopt;
  auto row = documents::saleListRow(data, code, priceList);
  if (row.eof()) return std::nullopt;
  // The price goes out as four-decimal text, and a barcode already typed is kept rather than
  // looked up.
  CreditNoteItemFields f{row.text(QStringLiteral("desart")), fourDecimalNumber(row.money(QStringLiteral("przart"))),
                         row.text(QStringLiteral("ivart")), row.text(QStringLiteral("umart")), typedEan.trimmed()};
  // Blanks alone count as an empty barcode box. An item with no barcode on file is still returned,
  // with ean left empty.
  if (f.ean.isEmpty()) {
    if (const auto first = documents::firstBarcodeVariant(data, code)) f.ean = first->ean;
  }
  return f;
}

}  // namespace orva::sales
