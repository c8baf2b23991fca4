#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

#include "platform/types/Currency.h"
#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}
namespace orva::documents {
struct CounterSale;
}

namespace orva::print {

// A counter sale as its printout reads it: the header with its number and
// date (`numero`, `data`), the customer's name (`dsccliente`), and the
// sale's figures as the sale form shows them: the quantities (`totqta`),
// the gross amount (`totlordo`), discount (`totsconto`) and net amount
// (`totnetto`); the lines by number, each with its item code (`codice`)
// and total (`totale`); the company; the print's date and time. A sale
// without header or lines reads with none.
PrintedDocument readPrintedCounterSale(db::Database& data, const documents::CounterSale& sale, const QDateTime& now);

// One row of a counter-sale list as its caller read it: the fields of the
// list's query (the date `Data` read as a date), and the row's gross and
// net amounts as the list's totals count them.
struct ListedCounterRow {
  StoredRow fields;
  Currency gross, net;
};

// The counter-sale lists as listings (by sale or by line), the rows in the
// list's order, each with its gross, discount and net amounts (`lordo`,
// `sconto`, `netto`); in the header the selection's date bounds (`dal`,
// `al`, none when null), the sums of the rows (`totlordo`, `totsconto`,
// `totnetto`) and the print's date; the company row of `company`.
PrintedDocument counterListingDocument(db::Database& data, int company, const QList<ListedCounterRow>& rows,
                                       const QDate& from, const QDate& to, const QDateTime& now);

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
