#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "documents/FieldValues.h"
#include "documents/LineStock.h"
#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva::db {
class Recordset;
}

namespace orva::documents {

struct DocumentVariants;

// Which quantity a purchase line's amount (`totrig`) prices.
enum class AmountQuantity {
  Received,                 // the quantity received
  ReceivedElseOrdered,      // the quantity received, or the one ordered while nothing came
  ReceivedElseOrderedKept,  // the same, and with neither the amount stored stays as it was
};

// One line of a purchase document (`ordini`) as its editor writes it: the
// ordered and the received quantity, the cost built from the base cost, the
// discounts, the goods discount and the levy. A code that begins with a
// blank makes a text line; an empty code is an item line without an item.
// The base and final cost keep the five decimals the editors show.
struct PurchaseLine {
  QString item;           // `articoli`
  QDate date;             // `bdator`, the document's date
  QString unit;           // `unitam`, and the second unit `unitamod`
  int pack = 1;           // `imballo`: pieces per package
  Decimal baseCost;       // `costob`, five decimals at most
  Currency discount1;     // `sc1ord`, percent
  Currency discount2;     // `sc2ord`
  Currency discount3;     // `sc3ord`
  QString goodsDiscount;  // `bflag2`: "SM", "OM" or "10+1"
  Decimal finishedCost;   // `costof`, five decimals at most
  Currency levy;          // `conai`
  Currency ordered;       // `quantita`
  Currency received;      // `quanci`
  QString lot;            // `lotto`
  QString description;    // `descrizione`
  QString vat;            // `iva`
  QString supplierCode;   // `codafo`
  QString itemType;       // `bflag3`: the item's `tipart`, a blank without an item
  QString group;          // `desgru`: the item's group, blank without an item
  QString ean;            // `eanrig`
  QString supplierName;   // `dscfornitore`, cut to 35
  QString secondUnitTyped;  // `unitamod`, the second unit typed in the order's editor; `unit` when none
  bool secondUnit = true; // the lines table keeps the second unit (`ordini`; `ordinif` does not)
  AmountQuantity amountOn = AmountQuantity::Received;

  bool textLine() const { return item.startsWith(u' '); }
  // The quantity the amount prices.
  Currency amountQuantity() const;
  // No quantity to price and the stored amount kept.
  bool keepsStoredAmount() const;
};

// The line amount (`totrig`): final cost x the quantity `amountOn` names,
// exact, rounded by the kind's rule.
Currency purchaseLineAmount(const PurchaseLine& line, const DocumentVariants& rules);

// The fields the writer stores for `line` with its amount `total` (not
// set when the line keeps its stored amount): the packages ordered are the
// pack times the quantity ordered, those received the quantity received as
// it is.
FieldValues purchaseLineFields(const PurchaseLine& line, Currency total);

// The goods a purchase line brings in: its item, barcode, received quantity
// and final cost; none for a text line.
std::optional<LineStock> receivedGoodsOf(const PurchaseLine& line);

// The same of the stored purchase line the recordset stands on; none unless
// it is an item line (`tipmov` "AR").
std::optional<LineStock> storedReceivedStock(const db::Recordset& line);

// How a line's discounts reach the item card. The receipts made from a
// whole order (its delivery note, its counter-invoice) hand them crossed:
// the item's first discount takes the line's second and its second the
// line's first, the third its third.
enum class DiscountOrder { AsLine, Crossed };

// The cost update a receipt of `line` hands its item: its final cost, base
// cost, discounts, levy and goods-discount text, revaluing `quantity`
// pieces from `previousCost` to the line's final cost.
ItemCostUpdate itemCostUpdateOf(const PurchaseLine& line, const QString& stockSwitch, bool updatesCosts,
                                Currency quantity, Currency previousCost, DiscountOrder order);
// The same of the stored purchase line the recordset stands on.
ItemCostUpdate storedItemCostUpdate(const db::Recordset& line, const QString& stockSwitch, bool updatesCosts,
                                    Currency quantity, Currency previousCost, DiscountOrder order);

}  // namespace orva::documents
