#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "documents/DocumentTables.h"
#include "print/CurrentPrinter.h"
#include "print/PrintedDocument.h"

namespace orva {
class Context;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::print {

struct DocumentLayout;

// A customer order as its prints read it, each print its own order's: the
// header (empty when the order has none), the lines with their amount at
// list price (`importo`, quantity x price), the customer and the delivery
// site when they are found, the company. The figures the prints show stand
// in the header's scope: the print's date and time (`stampadata`,
// `stampaora`), the number of lines (`righe`), the quantities (`totqta`),
// packages (`totcolli`), gross amount (`totlordo`), discount (`totsconto`),
// net amount (`totnetto`), VAT (`totiva`) and total (`totale`) of the
// order, the taxable amount of its sale slots (`imponibile`) and that with
// its VAT (`totfattura`).
PrintedDocument readPrintedOrder(db::Database& data, const documents::DocumentKey& key, const QDateTime& now);
// The names readPrintedOrder adds to the stored rows of `testa` and
// `movimenti`: the header's figures (besides the print's date and time,
// kPrintTimeFields) and a line's amount.
inline constexpr const char* kPrintedOrderFigures[] = {"numero", "righe", "totqta", "totcolli", "totlordo", "totsconto",
                                                       "totnetto", "totiva", "totale", "imponibile", "totfattura"};
inline constexpr const char* kPrintedOrderLineFields[] = {"importo"};

// The same order for a print that cannot go without its parts: no
// document when the order is not there, has no lines or its customer is
// not in the archive (the problem says which). A delivery site that is not
// found prints as none.
DocumentRead readCheckedOrder(db::Database& data, const documents::DocumentKey& key, const QDateTime& now);

// The order list as a listing: its rows (`numero`, `data`, `ragsoc`,
// `sede`, `stato`, `colli`, `tipo`) as lines; the selection's date bounds
// (`dal`, `al`, none when 0), the totals as the list shows them (`totcolli`,
// `totordini`) and the print's date in the header.
PrintedDocument orderListingDocument(db::Database& data, int company, const QList<StoredRow>& rows,
                                     const QDate& from, const QDate& to, const QString& packages,
                                     const QString& orders, const QDateTime& now);
// The fields of a listed order's row, as the order list (`ven06`) builds
// them, and the totals figures of the header.
inline constexpr const char* kOrderListingRowFields[] = {"numero", "data", "ragsoc", "sede", "stato", "colli", "tipo"};
inline constexpr const char* kOrderListingFigures[] = {"totcolli", "totordini"};

}  // namespace orva::print
