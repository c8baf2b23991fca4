#pragma once

#include <QString>
#include <cstdint>

namespace orva::db {
class Database;
}

namespace orva::sales {

// Whose order line it is: the order's company, customer, the customer's
// price list and discount.
struct OrderItemContext {
  int company = 0;
  int32_t customer = 0;
  QString priceList;     // `lisatt`; blank: the line takes nothing from a list
  int customerDiscount = 0;  // `scosel`
};

// The entry row of an order line as the item reading sees and fills it.
struct OrderItemFields {
  QString description;  // `descrw`
  QString price;        // `prezzow`, as typed
  QString discount;     // `scow`, as typed
  QString vat;          // `ivaw`
  QString unit;         // `umw`
  QString ean;          // `Eanw`
  QString stock;        // `giacw`
};

enum class OrderItemRefusal {
  None,
  UnknownBarcode,  // a barcode alone that `codean` does not have
  NotInList,       // the item is missing from the customer's price list
};

struct OrderItemReading {
  OrderItemFields fields;
  QString item;      // the item read (a barcode alone names its item)
  OrderItemRefusal refusal = OrderItemRefusal::None;
};

// Reads the typed item into the entry row (`dear`). From the customer's
// price list: description, VAT code and unit; the price, when the price box
// reads zero or `proposePrice` (the item of a line taken back was changed),
// is the customer's last price of the item, else the list price; an empty
// discount box takes the customer's last discount, else the customer's
// discount, else the list row's promotion discount; a typed discount stays.
// The barcode box keeps a barcode of the item (the variant typed or
// scanned) and otherwise takes the item's first barcode; the stock on hand
// comes from the item card.
OrderItemReading readOrderItem(db::Database& data, const OrderItemContext& context, const QString& item,
                               const QString& ean, OrderItemFields fields, bool proposePrice);

}  // namespace orva::sales
