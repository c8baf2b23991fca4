#pragma once

#include <QDate>
#include <QString>

#include "stock/Inventory.h"

namespace orva::db {
class Database;
}

namespace orva::stock {

// What the recount of moved quantities goes through.
struct RecountRequest {
  int company = 0;
  int year = 0;       // the supplier documents' year, that of the first date
  QDate from, to;     // the sales documents' period; an invalid date is no bound
  QString item;       // one item; blank: every item
  bool sales = false; // "Vendite": the sales lines of the period are counted too
};

struct RecountResult {
  enum class Outcome { Done, Stopped, Failed };
  Outcome outcome = Outcome::Done;
  int saleLines = 0;         // lines of notes still to invoice and of invoices in the period
  int stockMovingSales = 0;  // those whose document type moves stock
  int purchaseLines = 0;     // received lines added into the purchase counters
};

// Rebuilds the received quantities of the year's supplier documents into
// the purchase counters and recomputes every item's stock, in one
// transaction, so a second run gives the same counters.
//
// The received quantities (`quanci`) of the item lines of the delivery
// notes recorded on supplier orders (`testao` fulfilled through a note) and
// of the counter-invoices, whose type moves stock, replace the chosen items'
// `qacq` and their barcodes' `eacq` (a counter-invoice line taken from a
// delivery note is counted with its note; a counter-invoice made from an
// order carries the order's goods, the order adds nothing). Then every item's
// stock is its count, receipts, sales and returns (`qinv` + `qacq` - `qven` -
// `qres`, an empty counter counting as 0) and its value that stock at the
// finished cost, to the cent (none for no stock); every barcode's stock
// likewise. The sales lines are counted and move nothing: their sold
// quantities stand in the counters already. Nothing changes when `progress`
// stops the run or the store refuses a write.
RecountResult recountQuantities(db::Database& data, const RecountRequest& request,
                                const RunStepReport& progress = {});

}  // namespace orva::stock
