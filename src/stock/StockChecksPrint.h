#pragma once

#include <QDateTime>
#include <QString>

#include "documents/ListConditions.h"
#include "print/PrintedDocument.h"

namespace orva {
class Context;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::stock {

// The stock lists' printout as a document: the rows of `query` in its
// order, less those the stock choice passes over; in its header the
// selection's words (`selezione`) and the exact sums of the rows printed
// with their decimals (`totinv` ... `totgia`; `totval` as an amount).
print::PrintedDocument stockListDocument(db::Database& data, int company, const documents::ListQuery& query,
                                         const QString& stockChoice, const QString& position, const QDateTime& now);
inline constexpr const char* kStockListFigures[] = {"selezione", "totinv", "totacq", "totres",
                                                    "totven",    "totgia", "totval"};

// Prints it on the current printer; an empty list starts no job and says so.
bool printStockList(Context& ctx, db::Database& data, int company, const documents::ListQuery& query,
                    const QString& stockChoice, const QString& position);

// The inventory control's printout: the rows of the list's `query` in its
// order, less those the stock choice passes over (a row without a stock is
// never passed over), each with its item's lowest barcode and, when
// `reserves`, its reserve lines under it; under the title the count type's
// words (the page number too for "1" and "2"); the totals as the list
// shows them (`totals`: count, stock, difference) and the items printed.
struct InventoryControlPrint {
  documents::ListQuery query;
  QString stockChoice;  // the selection's: "4" all, "5" with stock, "6" without
  QString countType;    // `tipsel`
  bool reserves = false;
  QString counted, onHand, difference;  // the list's total boxes
};
// What the printout adds to each row, and its header's figures.
inline constexpr const char* kInventoryControlRowFields[] = {"tipo", "ean", "riserve"};
inline constexpr const char* kInventoryControlFigures[] = {"conteggio", "pagine", "referenze",
                                                           "totinv",    "totgia", "totdif"};
print::PrintedDocument inventoryControlDocument(db::Database& data, int company, const InventoryControlPrint& p,
                                                const QDateTime& now);
bool printInventoryControl(Context& ctx, db::Database& data, int company, const InventoryControlPrint& p);

// The count sheet: the rows of the stock check grid's `query` in its order,
// less those the stock choice passes over, each with its barcodes in code
// order (the first on the item's row, each further one on a row of its
// own); the totals as the grid shows them.
struct CountSheetPrint {
  documents::ListQuery query;
  QString stockChoice;  // the selection's: "4" all, "5" with stock, "6" without
  QString items, onHand;  // the grid's total boxes
};
inline constexpr const char* kCountSheetRowFields[] = {"tipo", "desfor", "egia", "eanare"};
inline constexpr const char* kCountSheetFigures[] = {"articoli", "quantita"};
print::PrintedDocument countSheetDocument(db::Database& data, int company, const CountSheetPrint& p,
                                          const QDateTime& now);
bool printCountSheet(Context& ctx, db::Database& data, int company, const CountSheetPrint& p);

}  // namespace orva::stock
