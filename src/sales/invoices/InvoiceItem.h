#pragma once

#include <QString>
#include <cstdint>

namespace orva::db {
class Database;
}

namespace orva::sales {

// The line fields the item reading fills (`dear`).
struct InvoiceItemFields {
  QString description;  // `descrw`
  QString price;        // `prezzow`
  QString discount;     // `scow`
  QString vat;          // `ivaw`
  QString unit;         // `umw`
  QString ean;          // `Eanw`
  QString colour, size; // `colsel`, `tagsel`
};

enum class InvoiceItemOutcome { Read, UnknownBarcode, NotInList };

struct InvoiceItemResult {
  InvoiceItemOutcome outcome = InvoiceItemOutcome::Read;
  InvoiceItemFields fields;  // filled as far as the reading went
};

// Reads the typed item into the line fields: a price field that reads zero
// takes the customer's last price, else the working list's price; an empty
// discount takes the last discount; description, VAT code and unit come
// from the list row; the barcode typed gives its model and size, an empty
// one the item's first barcode.
InvoiceItemResult readInvoiceItem(db::Database& data, int company, int32_t customer, const QString& priceList,
                                  const QString& item, const QString& ean, InvoiceItemFields fields);

}  // namespace orva::sales
