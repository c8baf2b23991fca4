#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/EmptyDocument.h"
#include "documents/FieldValues.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The monthly delivery sheet (`ddctes` and its day rows `ddcmov`): one
// customer, site and month, numbered from the counter of its type's series,
// 31 day rows whatever the month, nine product columns and a lot per day.
// A sheet is one number per company and year (kDeliverySheets); its series
// is a field of the header.

inline constexpr int kSheetColumns = 9;
inline constexpr int kSheetDays = 31;

template <class T>
using PerColumn = std::array<T, kSheetColumns>;

// The month names a sheet stores (`desmese`), January first.
const QStringList& sheetMonthNames();
// The name of month 1 to 12; empty for any other number.
QString sheetMonthName(int month);

// The quantity column of the day rows: `qta01` ... `qta09` for column 0 to 8.
QString quantityField(int column);

// What the entry form writes into the header on every save.
struct SheetHeader {
  QDate date;                  // `dataor`
  int32_t customer = 0;
  QString customerName;
  int site = 0;
  QString siteName;
  int clerk = 0;               // `commesso`
  QString priceList;
  int32_t agent = 0;           // the customer's route
  int32_t payment = 0;
  int32_t carrier = 0;
  QString documentType;        // `tipodoc`, "DDC"
  int month = 0;
  QString monthName;
  PerColumn<int> divisors{};   // `d0` ... `d8`
};

// Every field the header of a new sheet of `series` is written with: the
// series, open ("L"), no collection mark, "Vendita", and the header's own.
documents::FieldValues newSheetFields(const QString& series, const SheetHeader& header);

enum class SheetSaveOutcome {
  Created,     // a new sheet: header, its 31 day rows and the counter
  Rewritten,   // the header of the sheet held, its state kept
  NoCounter,   // the series has no counter for the year: no number
  ZeroYear,
  NumberUsed,  // another sheet of the company and year has the counter's next number
  Missing,     // the sheet held is no longer in the archive (another user deleted it): not made again
  Failed,      // the store refused: nothing written
};
struct SheetSave {
  SheetSaveOutcome outcome = SheetSaveOutcome::Failed;
  int32_t number = 0;  // the sheet's number once saved
  bool saved() const { return outcome == SheetSaveOutcome::Created || outcome == SheetSaveOutcome::Rewritten; }
};

// Saves the header of `key` (number 0: a new sheet, numbered with the
// counter of `key.series` + 1). A new sheet is written with its 31 day rows,
// open ("L"), and the counter raised, all in one transaction; a rewrite
// changes the header fields only, never the sheet's state, so an invoiced
// sheet stays invoiced.
SheetSave saveSheet(db::Database& data, const documents::DocumentKey& key, const SheetHeader& header);

// A stored sheet as the entry form opens it.
struct StoredSheet {
  documents::DocumentKey key;  // with the sheet's series
  QDate date;
  int32_t customer = 0;
  QString customerName;
  int site = 0;
  QString siteName;
  QString priceList;
  int32_t agent = 0;
  int32_t carrier = 0;
  int clerk = 0;
  int month = 0;
  QString monthName;
  QString state;                               // `flagfa`
  PerColumn<std::optional<int>> divisors{};    // none: empty
};
std::optional<StoredSheet> readSheet(db::Database& data, int company, int year, int32_t number);

enum class SheetDeletion {
  Deleted,   // day rows, header and the counter's top, together
  Missing,   // no such sheet: nothing to do
  Invoiced,  // an invoice made from it still names it
  Failed,    // nothing deleted
};
SheetDeletion deleteSheet(db::Database& data, int company, int year, int32_t number);

// A new sheet its entry leaves with no day filled (no quantity, no lot)
// goes with its day rows and its number (documents::dropEmptyDocument); one
// invoiced meanwhile stays.
documents::EmptyDocumentRule emptySheetRule();

// The items of the nine columns: the first nine rows of `ddctab` in
// `colonna` order, by position; a column the table does not reach has none
// (an empty code). Codes blank-padded to 15.
PerColumn<QString> sheetColumnItems(db::Database& data);

// A customer's own columns (`ddctabcli`): a customer without any is given
// nine, `colonna` 1 to 9, column 1 headed "UOVA" and column 2 "LOTTO"; a
// customer with one or more keeps what it has. False when the store refused.
bool addDefaultCustomerColumns(db::Database& data, int32_t customer);

// The day rows summed: each column's month total, exact (rounded nowhere),
// and the lots of the days that have one, each followed by "/".
struct SheetDays {
  int rows = 0;
  PerColumn<Currency> totals{};
  QString lots;
};
SheetDays sumSheetDays(db::Database& data, int company, int year, int32_t number);

// The customer's last price and discount of each column's item, typed in
// the entry form; none where the box is empty.
struct ColumnPrice {
  std::optional<Currency> price, discount;
};

enum class SheetPricesOutcome { Written, UnknownItem, Failed };
struct SheetPrices {
  SheetPricesOutcome outcome = SheetPricesOutcome::Failed;
  int column = 0;  // UnknownItem: the column (1 to 9) whose item is not in the archive
  QString item;
};

// Records the prices typed for the columns as the customer's last prices
// (`ultprezzo`), in one transaction: a column with an item and a price
// other than 0 writes the item's row, dated `date`, with the month's
// quantity, the item's description, VAT code, unit, packaging, barcode and
// finished cost, the typed price and discount. A column whose item is not
// in the archive refuses the whole write.
SheetPrices recordSheetPrices(db::Database& data, int company, int32_t customer, const QDate& date,
                              const PerColumn<QString>& columnItems, const PerColumn<Currency>& totals,
                              const PerColumn<ColumnPrice>& prices);

}  // namespace orva::sales
