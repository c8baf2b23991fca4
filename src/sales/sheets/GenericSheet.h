#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/types/Currency.h"
#include "sales/sheets/DeliverySheet.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The four-column variant of the monthly delivery sheet (the company's
// layout "A"): the same header and 31 day rows as the nine-column sheet
// (DeliverySheet.h: numbering, header save, deletion), with four product
// columns, each with a quantity (`qta01` ... `qta04`) and a lot (`lo1` ...
// `lo4`), and the lot of the day (`lotto`). The products are the items of
// the customer's own column table (`ddctabcli`): its columns 1, 3, 5 and 7
// stand over the four quantities, columns 2, 4, 6 and 8 over their lots,
// and each column gives up to three heading lines.

inline constexpr int kGenericProducts = 4;

template <class T>
using PerProduct = std::array<T, kGenericProducts>;

// The quantity and lot fields of product 0 to 3.
QString genericQuantityField(int product);
QString genericLotField(int product);

// The days month `month` of `year` has; 31 for a month that is no month.
int sheetMonthDays(int year, int month);

// One day row as stored.
struct GenericDay {
  int day = 0;                          // `bns`
  PerProduct<Currency> quantities{};    // Null reads as 0
  PerProduct<QString> lots{};           // Null reads as empty
  QString dayLot;                       // `lotto`
};
std::vector<GenericDay> readGenericDays(db::Database& data, int company, int year, int32_t number);

// Each product's month total, exact (rounded nowhere), over the days the
// sheet's month has: the screen and the paper add the same days.
PerProduct<Currency> genericTotals(const std::vector<GenericDay>& days, int year, int month);

// The customer's column table as the sheet shows it: the three heading
// lines of columns 0 to 9 (a later row of the same column replaces only the
// lines it has) and the item of each column (a later row's item replaces an
// earlier one's; blank-padded to 15, empty for none).
struct GenericColumns {
  std::array<std::array<QString, 3>, 10> headings{};
  std::array<QString, 10> items{};

  // The item of product 0 to 3 (columns 1, 3, 5, 7).
  const QString& productItem(int product) const { return items[size_t(2 * product + 1)]; }
};
GenericColumns readGenericColumns(db::Database& data, int32_t customer);

// What the entry writes into one day row: every quantity (none: left
// empty) and every lot, whichever cell changed.
struct GenericDayEntry {
  PerProduct<std::optional<Currency>> quantities{};
  PerProduct<QString> lots{};
  QString dayLot;
};
enum class DayWrite {
  Written,
  NoSuchDay,  // the sheet's month has no such day: nothing is written on it
  Missing,    // the sheet has no row of that day
  DocumentGone,  // the sheet was deleted by another user since the form read it
  Invoiced,   // the sheet has been invoiced: its days stay as invoiced
  Failed,
};
DayWrite storeGenericDay(db::Database& data, const documents::DocumentKey& sheet, int month, int day,
                         const GenericDayEntry& entry);

// The lots of a calendar day (`lotti`), shared by every sheet: the lot of
// product 0 to 3 recorded for `date`; none when the day has none.
std::optional<QString> recordedLot(db::Database& data, const QDate& date, int product);

// Records the lots of the sheet's days as the lots of their dates, in one
// transaction: a day of the month with a lot in any product writes the
// lots it has; an empty lot never replaces one recorded. False when the
// store refused (nothing written).
bool recordSheetLots(db::Database& data, const documents::DocumentKey& sheet, int month);

// The prices typed under the columns, recorded as the customer's last
// prices through recordSheetPrices: position p (0 to 8) is column p + 1 of
// the customer's table, its quantity the month's total of the product
// standing there (none under a lot column).
SheetPrices recordGenericPrices(db::Database& data, int company, int32_t customer, const QDate& date,
                                const GenericColumns& columns, const PerProduct<Currency>& totals,
                                const PerColumn<ColumnPrice>& prices);

}  // namespace orva::sales
