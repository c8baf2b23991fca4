#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace orva {

namespace db {
class Database;
}

namespace items {

// What the item look-ups' hand-offs read of the data database. Values keep
// their Null: the rules tell a Null apart from a zero.

// The barcode row of an EAN code: the item it belongs to and its variant.
struct EanVariant {
  QString item, colour, size;
};
std::optional<EanVariant> readEanVariant(db::Database& db, const QString& ean);

// The item's row in the working sale price list. The look-up was opened on
// the code of the grid row (`handedCode`) and may have moved to the item of
// the chosen EAN code (`code`): the row is found only where both agree.
// `list` blank (no working list) finds nothing.
struct PriceListRow {
  QVariant description, price, promotionDiscount, vat, unit;
};
std::optional<PriceListRow> readPriceListRow(db::Database& db, const QString& handedCode, const QString& code,
                                             const QString& list);

// The item master row.
struct ItemMasterRow {
  QVariant description, vat, unit, onHand, finalCost;
};
std::optional<ItemMasterRow> readItemMasterRow(db::Database& db, const QString& code);

// The customer's last price and discount of the item: both 0 when the
// customer has no row for it.
struct LastPrice {
  QVariant price = 0, discount = 0;
};
LastPrice readLastPrice(db::Database& db, int company, int32_t customer, const QString& code);

// The customer's own discount; nothing when there is no such customer.
std::optional<QVariant> readCustomerDiscount(db::Database& db, int32_t customer);

// The EAN code of the item's first barcode row; nothing when it has none.
std::optional<QString> readFirstBarcode(db::Database& db, const QString& code);

// A number as the hand-offs write it into a box: plain, with a decimal
// comma and no thousands points; Null as "0".
QString boxNumber(const QVariant& value);
// A text field as written into a box: Null as empty.
QString boxText(const QVariant& value);
// Non-zero as the rules test it: a Null is never non-zero.
bool isNonZero(const QVariant& value);
// Zero as the rules test it: a Null is not zero either.
bool isZero(const QVariant& value);

}  // namespace items
}  // namespace orva
