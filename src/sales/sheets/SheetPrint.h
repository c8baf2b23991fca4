#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "print/PrintedDocument.h"
#include "print/layouts/SheetLayouts.h"
#include "sales/sheets/SheetList.h"

namespace orva {
class Context;
}

namespace orva::sales {

// The monthly delivery sheet as its print reads it: the header ("doc"), its
// day rows ("line"), the company, the customer ("party"), the site when the
// sheet is on one of the customer's, and the month's totals ("totals",
// `qta01` ... `qta09`). None when the sheet is not there.
std::optional<print::PrintedDocument> readPrintedSheet(db::Database& data, int company, int year, int32_t number);
// The names of its totals ("totals").
QStringList printedSheetTotalsFields();

// The listed sheets as the list's print reads them: a line per sheet
// (`numero`, `data`, `cliente`, `sede`, `anno`, `desmese`, `giro`), the
// date of the print, the company's name and the period ("doc": `oggi`,
// `ditta`, `dal`, `al`), the count ("totals": `count`).
print::PrintedDocument readPrintedSheetList(db::Database& data, const SheetListFilter& filter,
                                            const QString& companyName, const QDate& today);
// The names of its header ("doc"), of a listed sheet ("line": each read
// from the list's query, sheetListQuery) and of its count ("totals").
inline constexpr const char* kSheetListHeaderFields[] = {"oggi", "ditta", "dal", "al"};
inline constexpr const char* kSheetListRowFields[] = {"numero", "data", "cliente", "sede", "anno", "desmese", "giro"};
inline constexpr const char* kSheetListTotalsFields[] = {"count"};

// Prints the sheet twice, a copy on each page of one job, on the program's
// current printer, in the layout of who prints it (its entry form or the
// batch); the printed sheet of the sheet list likewise, once. False, after
// saying why, when nothing was printed.
bool printSheet(Context& ctx, const print::PrintedDocument& sheet,
                print::SheetPrinter printer = print::SheetPrinter::Entry);
bool printSheetList(Context& ctx, const print::PrintedDocument& list);

// The four-column sheet as its print reads it: the header ("doc") with the
// customer's heading lines of columns 1 to 8 (`des1_1` ... `des3_8`), its
// day rows ("line"; a day the month does not have keeps its number only),
// the company, the customer ("party"), the site when the sheet is on one
// of the customer's, the carrier (its plate) and the month's totals
// ("totals", `qta01` ... `qta04`) of the days printed. None when the sheet
// is not there.
std::optional<print::PrintedDocument> readPrintedGenericSheet(db::Database& data, int company, int year,
                                                              int32_t number);
// The names it adds to the header ("doc": the heading lines, and the
// logo's path that printGenericSheets adds), the names of a day row
// ("line": it holds these alone) and of its totals ("totals").
QStringList printedGenericSheetHeaderFields();
QStringList printedGenericSheetDayFields();
QStringList printedGenericSheetTotalsFields();

// Prints each four-column sheet of `numbers` (of the company and year) on
// the program's current printer, `copies` times, each copy a print job of
// its own: filled in, or as a blank form with the day numbers alone. A
// sheet not on file or without day rows is left out; one message names
// them. The picture "logo.png" beside the company's data archive, when
// there is one, is the logo in the page's top left corner. The count of
// sheets printed.
int printGenericSheets(Context& ctx, int company, int year, const QList<int32_t>& numbers,
                       print::SheetContent content, int copies = 2);

}  // namespace orva::sales
