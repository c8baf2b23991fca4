#pragma once

#include <QString>
#include <cstdint>

namespace orva::db {
class Database;
}

namespace orva::sales {

// The entry row of a line as the item reading sees and fills it.
struct NoteItemFields {
  QString description;  // `descrw`
  QString vat;          // `ivaw`
  QString unit;         // `umw`
  QString state;        // `Statow`
  QString ean;          // `Eanw`
  QString price;        // `prezzow`, as typed
  QString colour;       // `colsel`, the barcode's model
  QString size;         // `tagsel`, the barcode's size
};

// Whose line it is: the note's company, customer and price list.
struct NoteItemContext {
  int company = 0;
  int32_t customer = 0;
  QString priceList;
};

// Reads the typed `item` (and the typed barcode `ean`) into the entry row
// (`dear`): description, VAT code and unit from the item card, replaced by
// the price-list row's own when the item is in the note's list; for an item
// in the list, a price field that reads zero takes the customer's last
// price for the item when there is one, else the list price; a barcode
// found in `codean` gives its model and size; an empty barcode takes the
// item's first one. The item is not found when the description stays empty.
NoteItemFields readNoteItem(db::Database& data, const NoteItemContext& context, const QString& item,
                            const QString& ean, NoteItemFields fields);

}  // namespace orva::sales
