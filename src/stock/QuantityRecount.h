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
  enum class Outcome { Done, NoSupplierDocuments, Stopped, Failed };
  Outcome outcome = Outcome::Done;
  int saleLines = 0;         // lines of notes still to invoice and of invoices in the period
  int stockMovingSales = 0;  // those whose document type moves stock
  int purchaseLines = 0;     // received lines counted into the purchase counters
  bool stockRecomputed = false;  // the year had counter-invoices: every stock recomputed
};

// Whether the company's year holds supplier documents (orders and the
// delivery notes recorded on them, `testao`) for the recount to go by.
bool yearHasSupplierDocuments(db::Database& data, int company, int year);

// Rebuilds the purchase counters from the received quantities of the
// year's supplier documents and brings every stock in line with its
// counters, in one transaction, so a second run changes nothing.
//
// A year without supplier documents changes nothing
// (`NoSupplierDocuments`). Otherwise the received quantities (`quanci`) of
// the item lines of the delivery notes recorded on supplier orders
// (`testao` fulfilled through a note) and of the counter-invoices, whose
// type moves stock, become the chosen items' `qacq` and their barcodes'
// `eacq` (a counter-invoice line taken from a delivery note is counted with
// its note; a counter-invoice made from an order carries the order's goods,
// the order adds nothing; items never stocked, "D", are left alone). The
// stock follows the change of the purchase counter, and the value the
// change at the finished cost, as a receipt moves them: an archive whose
// counters agree with its documents is left as it was. When the year also
// has counter-invoices, every item's stock then becomes its count,
// receipts, sales and returns (`qinv` + `qacq` - `qven` - `qres`, an empty
// counter counting as 0), every barcode's likewise; the values stay. The
// sales lines are counted and move nothing: their sold quantities stand in
// the counters already. Nothing changes when `progress` stops the run or
// the store refuses a write.
RecountResult recountQuantities(db::Database& data, const RecountRequest& request,
                                const RunStepReport& progress = {});

}  // namespace orva::stock
