#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

#include "documents/PurchaseNumbers.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// What the line editor shows of an item (`artico`): the item card's
// description, VAT code, supplier code, levy, goods discount and unit, its
// first barcode, and the costs and discounts of its row in the supplier's
// price list. A value none leaves its box as it is.
struct LineItemView {
  std::optional<QString> description, vat, supplierCode, levy, goods, unit, ean;
  std::optional<QString> base, finished, discount1, discount2, discount3;
};

enum class LineItemFound {
  Loaded,          // the item and its supplier-list row
  NotInList,       // the item, without a row in the supplier's list
  Unknown,         // no item of that code
};

// Where each editor takes an item's costs from.
enum class LineItemRule {
  // The supplier line editor (`Ord01d`): the card's item with its list
  // row's costs; without a row the discounts "0", the costs as they were.
  ListCosts,
  // The received-line editors of notes and counter-invoices (`Ord01b`,
  // `Ord13`) and the counter-invoice editor with price lists (`Ord01c`):
  // the card's costs, discounts, goods discount and levy, its list row's
  // over them; an item missing from the list keeps the card's.
  CardThenList,
  // The supplier-order editor (`Ord01`): costs from the list row only; the
  // card gives the item's description, VAT, supplier code and units.
  ListOnly,
};

// How costs go into the boxes: as stored, or formatted "###,##0.000" (the
// discounts of the card then "##0.00").
enum class CostText { Plain, ThreeDecimals };

struct LineItemLoad {
  LineItemFound found = LineItemFound::Unknown;
  bool inList = false;  // the supplier's list has a row of the code
  LineItemView view;    // with an Unknown item: what the list row gave, if any
};

// Loads item `code` for a line of a supplier whose list is `supplierList`
// by `rule`. A code beginning with a blank (a text line) reads no item but
// still its supplier-list row, as the editors always did; so does a line
// of the kind that reads no item (`readCard` false).
LineItemLoad loadLineItem(db::Database& data, const QString& code, const QString& supplierList,
                          LineItemRule rule = LineItemRule::ListCosts, CostText text = CostText::ThreeDecimals,
                          bool readCard = true);

// The item whose supplier's own code is `supplierCode` (the first by that
// code), as Enter in the supplier-code box loads it: code, description,
// costs, discounts, VAT, supplier code, levy and unit from the item card,
// as stored. None when no item has it.
struct SupplierCodeItem {
  QString code;
  LineItemView view;
};
std::optional<SupplierCodeItem> itemOfSupplierCode(db::Database& data, const QString& supplierCode);

// What a written line takes from its item, and its look-up: the purchase
// line check's.
using documents::PurchaseItem;
using documents::purchaseItemOf;

// The item a code typed in the item box names when it is a barcode: a text
// of 8 characters or more whose 8th is not a blank is sought among the
// barcodes by its first 13; none when it is not one, or not on file.
std::optional<QString> itemOfTypedBarcode(db::Database& data, const QString& typed);

// The queries of the editor's three views of an item, with the values they
// bind: its rows in the sale lists, in the supplier lists, and the
// company's earlier receipts of it (counter-invoice lines marked as
// receipts), newest first.
struct ItemViewQuery {
  QString sql;
  QVariantList params;
};
ItemViewQuery saleListRowsView(const QString& item);
ItemViewQuery supplierListRowsView(const QString& item);
// The item's earlier receipts, its counter-invoice lines, the latest year
// and number first: those of `company` a clerk marked as his, or every one
// of every company and year.
enum class ReceiptsListed { CompanyClerkMarked, EveryCompanyAndYear };
ItemViewQuery earlierReceiptsView(const QString& item, ReceiptsListed listed, int company = 0);

}  // namespace orva::purchase
