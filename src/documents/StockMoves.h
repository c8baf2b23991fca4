#pragma once

#include <QDate>
#include <QString>

#include "platform/types/Currency.h"

namespace orva::db {
class ChangedRecord;
class Database;
}

namespace orva::documents {

// The stock movements of document lines, for callers that hold their own
// values. Each moves the item row of `articoli` and, when the line's barcode
// is in `codean`, that barcode row, both in one transaction. A movement that
// does not apply writes nothing and is no failure: the document type does not
// move stock (`stockSwitch` not "SI"), the item code is blank, the item is
// missing or is a "D" (never stocked) item. A movement is undone by the same
// call with the quantity negated. Each answers false when it wrote nothing:
// the store refused a write, or (`outOfRange`) a counter or value it moves
// would pass what an amount holds, which it refuses before writing.

// While it lives, the rows of the item `code` and of its barcodes written
// are told as that item's change (documents::itemChange), not as many rows
// of the items and barcodes: a line moves one item's counters.
db::ChangedRecord writingItemStock(db::Database& data, const QString& code);

// What a movement did: true when it moved, or had nothing to move.
struct StockWrite {
  StockWrite(bool moved = true) : moved(moved) {}
  static StockWrite refusedOutOfRange() {
    StockWrite w(false);
    w.outOfRange = true;
    return w;
  }
  operator bool() const { return moved; }

  bool moved = true;
  bool outOfRange = false;  // refused, nothing written: an amount would leave the range
};

// Sale: the sold quantity grows, the stock falls; the stock value follows
// the average cost, and when the stock runs out the value drops to zero and
// the average cost falls back to the finished cost.
struct SaleStockMove {
  QString stockSwitch;  // the document type's `maga`: only "SI" moves stock
  QString item;         // `articoli.codart`; blank moves nothing
  QString ean;          // the line's barcode; blank or unknown moves the item only
  Currency quantity;    // sold; negative gives stock back
};
StockWrite moveSaleStock(db::Database& data, const SaleStockMove& move);

// Receipt: the stock and the received quantities grow, and the weighted
// average cost is kept: a supplier that updates costs adds the receipt's
// value at `cost`, any other adds quantity without value; stock that was out
// or negative is valued afresh, a value below nought is kept at nought, and
// the average cost is taken only from a stock and a value both above nought
// (the finished cost when the stock comes to nought). A positive receipt
// with a date dates the item's last receipt.
// The same call with the quantity negated takes a receipt back by the same
// rule: a "D" item stays alone both ways, and the stock and the received
// counters come back to where the receipt found them; so do the value, and
// the average cost as the value over the stock, while stock and value stay
// above nought before and after the receipt. Otherwise the rule's floors
// hold both ways: an empty or negative stock comes back at no value, and
// the average cost stays as the receipt left it unless the stock left is
// above nought at a value above nought (at nought, the finished cost).
struct PurchaseStockMove {
  QString stockSwitch;
  QString item;
  QString ean;
  Currency quantity;          // received; negative takes stock back
  Currency cost;              // the line's unit cost
  bool updatesCosts = false;  // the supplier's `aggcos` is "S"
  QDate date;                 // the day of the receipt; none for goods taken back
};
StockWrite receiveStock(db::Database& data, const PurchaseStockMove& move);

// Cost update after a receipt, only for suppliers that update costs: copies
// the line's costs into the item and revalues `quantity` pieces of stock
// from `previousCost` to `cost`. The barcode row is not touched.
struct ItemCostUpdate {
  QString stockSwitch;
  QString item;
  Currency quantity;
  Currency cost;          // final cost, into `cofart`
  Currency previousCost;  // the cost the stock was valued at
  Currency baseCost;      // `cobart`
  Currency discount1;     // `sc1art`
  Currency discount2;     // `sc2art`
  Currency discount3;     // `sc3art`
  Currency conai;         // `conai`
  QString discountText;   // `scomag`
  bool updatesCosts = false;
};
StockWrite updateItemCost(db::Database& data, const ItemCostUpdate& update);

}  // namespace orva::documents
