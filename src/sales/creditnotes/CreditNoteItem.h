#pragma once

#include <QString>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::sales {

// What the credit note's item reading (`dear`) fills from the working
// price list: the list row's description, price, VAT code and unit, and
// the item's first barcode when the barcode box is empty.
struct CreditNoteItemFields {
  QString description, price, vat, unit, ean;
};

// None when the item is not in the working price list (the only place the
// credit note looks it up).
std::optional<CreditNoteItemFields> readCreditNoteItem(db::Database& data, const QString& priceList,
                                                       const QString& item, const QString& typedEan);

}  // namespace orva::sales
