#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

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
  std::optional<QString> base, finished, discount1, discount2, discount3;  // costs shown with three decimals
};

enum class LineItemFound {
  Loaded,          // the item and its supplier-list row
  NotInList,       // the item, without a row in the supplier's list: no discounts
  Unknown,         // no item of that code: nothing changes
};

struct LineItemLoad {
  LineItemFound found = LineItemFound::Unknown;
  LineItemView view;
};

// Loads item `code` for a line of a supplier whose list is `supplierList`.
// A code beginning with a blank (a text line) reads no item but still its
// supplier-list row, as the editor always did.
LineItemLoad loadLineItem(db::Database& data, const QString& code, const QString& supplierList);

// The item whose supplier's own code is `supplierCode` (the first by that
// code), as Enter in the supplier-code box loads it: code, description,
// costs, discounts, VAT, supplier code, levy and unit from the item card,
// as stored. None when no item has it.
struct SupplierCodeItem {
  QString code;
  LineItemView view;
};
std::optional<SupplierCodeItem> itemOfSupplierCode(db::Database& data, const QString& supplierCode);

// What a written line takes from its item: its code as the items keep it,
// pieces per pack, type and group.
struct PurchaseItem {
  QString code;
  int pack = 1;
  QString type = QStringLiteral(" ");
  QString group = QStringLiteral(" ");
};
// The item of a line's code; none when the code names no item. A line
// without a code, or a text line, has none to look for: pack 1, a blank
// type and group.
std::optional<PurchaseItem> purchaseItemOf(db::Database& data, const QString& code);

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
ItemViewQuery earlierReceiptsView(const QString& item, int company);

}  // namespace orva::purchase
