#pragma once

#include <QString>

#include "purchase/notes/ReceivedLineWrite.h"
#include "purchase/orders/SupplierLineWrite.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The cost of a counter-invoice line (`calcos` of `Ord01c`): the supplier
// line editor's rule (SupplierLineCost.h) with its own checks, in this
// order: base cost, received quantity, the three discounts; an empty one
// is refused like any text that is no number. The received quantity
// plays no part in the cost.
LineCostRefusal computeCounterLineCost(SupplierLineBoxes& boxes, const QString& received);

// The prices of every sale list but "00" for a line of final cost `cost`
// and VAT code `vat`: the reference list `referenceList` at the typed
// markup, every other at its own (none: the cost itself); the price with
// VAT from the code's own rate (the price itself from 50; a code without a
// number keeps `typedWithVat`), rounded to cents and raised to five cents.
// In the lists' table order.
std::optional<QList<SaleListPrices>> everySaleListPrices(db::Database& data, const Decimal& cost,
                                                         const QString& vat, const QString& referenceList,
                                                         const Decimal& typedMarkup, const Decimal& typedWithVat);

enum class CounterLineOutcome {
  Written,
  NotNumeric,   // `box` names the box that holds no number or one out of bounds
  UnknownVat,   // a VAT code `aliquote` lacks
  UnknownItem,  // the ordered quantity then shows "0"
  NoDocument,   // the counter-invoice is gone
  Locked,       // handed to accounting
  ItemsDiffer,  // the line holds another item
  OutOfRange,   // the line, the totals or a stock counter would pass what an amount holds: nothing written
  Failed,       // the store refused: nothing written
};

struct CounterLineResult {
  CounterLineOutcome outcome = CounterLineOutcome::Failed;
  LineField box = LineField::None;
  int lineNo = 0;
  LineCostFault fault = LineCostFault::NotNumeric;  // what is wrong with `box`
};

QString counterLineMessage(const CounterLineResult& result);

// "Conferma" of `Ord01c` (`carica`), on the boxes after computeCounterLineCost:
// empty prices and markup show "0"; the check by kCounterInvoiceLineCheck
// (the boxes, a VAT code given that `aliquote` has, their bounds, the
// item), then in the same transaction the line through the received-line write
// (its stock and costs by the counter-invoice's type and supplier; refused
// on a counter-invoice handed to accounting) and the chosen sale lists'
// rows: the reference list's with the prices as shown, or every list's
// but "00" by everySaleListPrices. `request.key` is the counter-invoice.
CounterLineResult writeCounterInvoiceLine(db::Database& data, SupplierLineRequest& request);

}  // namespace orva::purchase

namespace orva::purchase {

// The line editor's delete button in one transaction: refused on a
// counter-invoice handed to accounting; a line imported from a delivery
// note goes without moving stock (the note brought its goods), any other
// takes its goods back as the received-line deletion does.
CounterLineOutcome deleteCounterInvoiceLine(db::Database& data, const documents::DocumentKey& key, int lineNo,
                                            const QDate& today);

}  // namespace orva::purchase
