#pragma once

#include <QDateTime>

#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}
namespace orva::sales {
struct CounterSale;
struct CounterListFilter;
}  // namespace orva::sales

namespace orva::print {

// A counter sale as its printout reads it: the header with its number and
// date (`numero`, `data`), the customer's name (`dsccliente`), and the
// sale's figures as the sale form shows them: the quantities (`totqta`),
// the gross amount (`totlordo`), discount (`totsconto`) and net amount
// (`totnetto`); the lines by number, each with its item code (`codice`)
// and total (`totale`); the company; the print's date and time. A sale
// without header or lines reads with none.
PrintedDocument readPrintedCounterSale(db::Database& data, const sales::CounterSale& sale, const QDateTime& now);

// The counter-sale lists as listings, in the list's order: the list by
// sale (`byLine` false; the customer's name `ragsoc`) or by line (the
// item's `descrizione`, sorted by it when `byDescription`); each row with
// its number, date and gross, discount and net amounts (`lordo`, `sconto`,
// `netto`), as the list's totals count them, and the sums of the rows.
PrintedDocument counterListingDocument(db::Database& data, const sales::CounterListFilter& filter, bool byLine,
                                       bool byDescription, const QDateTime& now);

// The names the counter-sale readers add to the rows they read, for the
// layouts that name them: readPrintedCounterSale's header figures (besides
// the print's date and time) and line fields; counterListingDocument's
// fields of a listed row (besides its query's) and header figures.
inline constexpr const char* kPrintedCounterSaleFigures[] = {"numero", "data", "totqta", "totlordo", "totsconto",
                                                             "totnetto"};
inline constexpr const char* kPrintedCounterSaleLineFields[] = {"codice", "totale"};
inline constexpr const char* kCounterListingRowFields[] = {"data", "lordo", "sconto", "netto"};
inline constexpr const char* kCounterListingFigures[] = {"totlordo", "totsconto", "totnetto"};

}  // namespace orva::print
