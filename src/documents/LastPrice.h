#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "documents/FieldValues.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

// The last sale of an item to a customer (`ultprezzo`): one row per
// company, customer and item, which the next document for that customer
// proposes from.
struct LastPriceSale {
  int company = 0;
  int32_t customer = 0;
  QString item;   // blank-padded to 15, as on the lines
  QDate date;     // the document's date, written into `bdator`
  // The sale's fields the document copies (`prezzo`, `quantita`, ...).
  FieldValues values;
};

enum class LastPriceWrite {
  Written,    // the row was added or rewritten
  KeptNewer,  // the row holds a later sale and was left as it is
  Failed,     // the store refused the write
};

// Records `sale` as the last one. With `keepNewer` a row dated after the
// sale is left alone, so an older document entered late does not overwrite
// a newer price. Key fields are written only on a new row.
LastPriceWrite recordLastPrice(db::Database& data, const LastPriceSale& sale, bool keepNewer);

// The customer's last price and discount of an item.
struct LastSale {
  Currency price;     // `prezzo`
  Currency discount;  // `sconto`
};
// None when no sale of the item to the customer is recorded.
std::optional<LastSale> lastSale(db::Database& data, int company, int32_t customer, const QString& item);

// The customer's last price of an item; 0 when none is recorded.
Currency lastSalePrice(db::Database& data, int company, int32_t customer, const QString& item);

}  // namespace orva::documents
