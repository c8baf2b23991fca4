#pragma once

#include <QList>
#include <QString>

namespace orva::items {

// The forms served by the item look-up of the price-list rows (`Art15`),
// with the boxes each one receives: the contract between the look-up and
// the price-list row editors and the delivery-sheet column table. A form
// built later plugs in by having these boxes (text boxes of these names, or
// a LookupCaller) and by registering its entry of `chiama` when it loads;
// nothing here changes.

// What a caller's box takes from the chosen item.
enum class PriceRowValue {
  PaddedCode,     // the item code blank-padded to 15 characters, as rows store it
  StoredCode,     // the item code as the item master holds it
  Description,
  BaseCost,       // cobart
  Discount1,      // sc1art
  Discount2,      // sc2art
  Discount3,      // sc3art
  GoodsDiscount,  // scomag; an item without one leaves the box as it is
  Levy,           // conai
  FinalCost,      // cofart
  PurchaseUnit,   // umart
  SaleUnit,       // umvrt
  Vat,            // ivart
  Today,          // today's date, dd/mm/yyyy
  ListDate,       // the working supplier list's validity date `datvsel`, dd/mm/yyyy
};

struct PriceRowField {
  PriceRowValue value;
  QString box;
};

struct PriceRowLookupCaller {
  int entry = 0;               // its `chiama` entry
  QString form;
  QList<PriceRowField> fields; // filled in this order
  QString focus;               // the box that takes the focus afterwards; empty: the focus stays
  // The delivery-sheet column tables take any item, without the test of
  // the price list: the open one of them is then the only form served.
  bool anyItem = false;
};

// In the order the hand-off serves them.
const QList<PriceRowLookupCaller>& priceRowLookupCallers();

}  // namespace orva::items
