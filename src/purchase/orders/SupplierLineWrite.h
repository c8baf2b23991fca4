#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/LineCheck.h"
#include "documents/PurchaseLine.h"
#include "platform/types/Decimal.h"
#include "purchase/orders/SupplierLineCost.h"
#include "purchase/orders/SupplierLineItem.h"
#include "purchase/orders/SupplierOrderCommands.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// Where a written line's prices go ("Modfica prezzi di vendita").
enum class SalePriceLists {
  None,       // "No listini"
  Reference,  // "Listino Riferimento": the item's row of the reference list
  All,        // "Tutti  i listini": the item's row of every sale list, priced by each list's markup
};

// Which of the reference list row's prices the editor shows as the row
// holds them, untouched by the clerk: the write leaves those as the row has
// them (the box shows a price to cents, the row may hold more decimals).
struct KeptListPrices {
  bool price = false;         // pvw
  bool priceWithVat = false;  // pviw
  bool markup = false;        // percew
  bool operator==(const KeptListPrices&) const = default;
};

// The line editor's boxes as the write (`carica`) reads them; the cost
// boxes have been through computeLineCost.
struct SupplierLineRequest {
  documents::DocumentKey key;  // the order
  int lineNo = 0;              // the line loaded from the grid; 0 for a new line
  // The number the editor was opened on: a line not in the store takes it
  // when no line has it; 0: after the last.
  int newLineNumber = 0;
  QString item;                // codarw; beginning with a blank: a text line
  QString description;         // desarw
  QString unit;                // umw
  QString supplierCode;        // codfow
  QString ean;                 // Eanw
  QString lot;                 // Lottow
  QString received;            // quanciw
  SupplierLineBoxes boxes;
  QString supplierName;        // the order's supplier
  QDate date;                  // the order's date, the line's `bdator`
  SalePriceLists lists = SalePriceLists::None;
  QString referenceList;       // the reference sale list's code
  QString referenceListName;   // and its description
  KeptListPrices kept;         // its row's prices left as shown
  QDate today;
};

enum class SupplierLineOutcome {
  Written,
  NotNumeric,   // a box holds no number or one out of bounds, or the ordered quantity is 0: `box` names it
  UnknownVat,   // a VAT code `aliquote` lacks
  UnknownItem,  // a code that is no item
  OutOfRange,   // the line's amount or the order's sums would pass what an amount holds: nothing written
  TooManyLines, // the order has no line number left: nothing written
  DocumentGone, // the order was deleted by another user since the editor read it: nothing written
  Failed,       // the store refused: nothing written
};

struct SupplierLineResult {
  SupplierLineOutcome outcome = SupplierLineOutcome::Failed;
  LineField box = LineField::None;  // where the focus goes after a refusal
  int lineNo = 0;               // the line written
  LineCostFault fault = LineCostFault::NotNumeric;  // what is wrong with `box`
};

// The numbers of a line's boxes, once checked.
using PurchaseLineNumbers = documents::PurchaseNumbers;

// The line the purchase line writer takes: the request's texts, the item's
// pack, flag and group, the boxes' numbers.
documents::PurchaseLine supplierPurchaseLine(const SupplierLineRequest& request, const PurchaseItem& item,
                                             const PurchaseLineNumbers& numbers);

// The prices one sale list's row of the item takes; a row already there
// keeps those `kept` names.
struct SaleListPrices {
  QString list, listName;
  Decimal price, markup, withVat;
  KeptListPrices kept{};
};

// The prices of the reference list's row as the editor's boxes show them
// (`numbers` as the line check read them), those the clerk left untouched
// kept as the row holds them.
SaleListPrices referenceListPrices(const SupplierLineRequest& request, const documents::PurchaseNumbers& numbers);
// Writes the item's row of one sale list (`listi01`) from the line's boxes
// and `prices`, adding it when the list has none; with `keepListName` a
// row already there keeps its list description. False when the store
// refused.
bool writeSaleListRow(db::Database& data, const SupplierLineRequest& request, const PurchaseItem& item,
                      const SaleListPrices& prices, bool keepListName = false);

// The line's refusal as the editor says it (a box's by its fault); empty
// when written.
QString supplierLineMessage(const SupplierLineResult& result);

// The line check's request of the editor's item and number boxes.
documents::LineCheckRequest purchaseLineCheck(const SupplierLineRequest& request);
// Checks the editor's line by `rule`: the checked line (its VAT code, as
// the table writes it, put in the request's boxes), or none after a
// refusal, said in `result` in the kind's words (`faults`); after an
// unknown item the ordered quantity shows "0".
template <typename Result, typename Outcome, std::size_t N>
std::optional<documents::CheckedLine> checkSupplierLine(db::Database& data, const documents::LineCheckRule& rule,
                                                        SupplierLineRequest& request,
                                                        const documents::FaultOutcome<Outcome> (&faults)[N],
                                                        Result& result) {
  documents::CheckedLine checked = documents::checkLine(data, rule, purchaseLineCheck(request));
  if (!documents::takeRefusal(result, faults, checked)) {
    // The code as the table writes it, for the line and the list rows.
    request.boxes.vat = checked.vat;
    return checked;
  }
  if (result.outcome == Outcome::UnknownItem) request.boxes.ordered = QStringLiteral("0");
  return std::nullopt;
}

// Checks the line by kSupplierOrderLineCheck (the boxes in the editor's
// order, a VAT code given that `aliquote` has, their bounds, the item: its
// pack, type and group; a line without
// an item code or a text line has pack 1 and neither) and, in the same
// transaction, writes the line through the document core (a new line under
// `newLineNumber` when no line has it, else after the last;
// the goods received moved as the order's state says), and for an item
// line the prices of the chosen sale lists (`listi01`, one row per list
// and item): the reference list's row with the prices as the boxes show
// them, or every list's row with the final cost marked up by that list's
// markup and the VAT its code carries. An empty received quantity becomes
// "0"; after an unknown item the ordered quantity shows "0".
SupplierLineResult writeSupplierLine(db::Database& data, SupplierLineRequest& request);

// Deletes a line of the order in one transaction: the goods it received go
// out again when the order had brought them in (fulfilled), at its cost,
// and its split over barcodes goes with it. A line no longer there is no
// failure; an order another user deleted is (DocumentGone).
SupplierOrderChange deleteSupplierLine(db::Database& data, const documents::DocumentKey& key, int lineNo,
                                       const QDate& today);

}  // namespace orva::purchase
