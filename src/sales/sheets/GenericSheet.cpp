/*
 * Reads, totals and writes the day rows of four-product sheets, and carries what they hold into
 * the lots kept by calendar date and the customer's last prices. storeGenericDay writes one row;
 * readGenericDays reads the rows back, for genericTotals and for recordSheetLots. The totals then
 * go to recordGenericPrices, which lays four products out over the nine positions
 * recordSheetPrices takes. No state is kept between calls, and storeGenericDay and recordSheetLots
 * each open their own transaction.
 */
#include "sales/sheets/GenericSheet.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/FieldValues.h"
#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

QString genericQuantityField(int product) { return quantityField(product); }

QString genericLotField(int product) { return QStringLiteral("lo%1").arg(product + 1); }

// February 2024 gives 29; month 13 gives 31, so a caller filtering by day keeps rows 1 to 31
// instead of dropping them all.
int sheetMonthDays(int year, int month) {
  const QDate first(year, month, 1);
  return first.isValid() ? first.daysInMonth() : kSheetDays;
}

std::vector<GenericDay> readGenericDays(db::Database& data, int company, int year, int32_t number) {
  std::vector<GenericDay> days;
  auto rs = documents::DocumentStore(data, documents::kDeliverySheets).lines({company, year, number, QString()});
  for (; !rs.eof(); rs.moveNext()) {
    GenericDay d;
    d.day = int(rs.number(QStringLiteral("bns")));
    for (int p = 0; p < kGenericProducts; ++p) {
      d.quantities[size_t(p)] = rs.money(genericQuantityField(p));
      d.lots[size_t(p)] = rs.text(genericLotField(p)).trimmed();
    }
    d.dayLot = rs.text(QStringLiteral("lotto")).trimmed();
    days.push_back(d);
  }
  return days;
}

PerProduct<Currency> genericTotals(const std::vector<GenericDay>& days, int year, int month) {
  PerProduct<Currency> totals{};
  const int last = sheetMonthDays(year, month);
  for (const GenericDay& d : days) {
    // The 31 rows exist in a short month too: in April a quantity on row 31 is not added.
    if (d.day < 1 || d.day > last) continue;
    for (int p = 0; p < kGenericProducts; ++p) totals[size_t(p)] += d.quantities[size_t(p)];
  }
  return totals;
}

GenericColumns readGenericColumns(db::Database& data, int32_t customer) {
  GenericColumns c;
  // The order by column and rowid is what lets a later row win below, and the range 0 to 9 keeps
  // `column` inside the ten-element arrays.
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT colonna, des1, des2, des3, articolo FROM ddctabcli WHERE codcli = ? AND colonna "
                     "BETWEEN 0 AND 9 ORDER BY colonna, rowid"),
      {customer});
  for (; !rs.eof(); rs.moveNext()) {
    const size_t column = size_t(rs.number(QStringLiteral("colonna")));
    for (int line = 0; line < 3; ++line) {
      const QString field = QStringLiteral("des%1").arg(line + 1);
      // A Null heading leaves the earlier row's line standing, but an empty text that is not Null
      // replaces it. A blank item, tested below, replaces nothing.
      if (!rs.isNull(field)) c.headings[column][size_t(line)] = rs.text(field).trimmed();
    }
    if (!rs.isNull(QStringLiteral("articolo")) && !rs.text(QStringLiteral("articolo")).trimmed().isEmpty())
      c.items[column] = documents::paddedCode(rs.text(QStringLiteral("articolo")).trimmed(), 15);
  }
  return c;
}

DayWrite storeGenericDay(db::Database& data, const documents::DocumentKey& sheet, int month, int day,
                         const GenericDayEntry& entry) {
  // The row check further down would not catch this, as row 31 exists in April too.
  if (!QDate(sheet.year, month, day).isValid()) return DayWrite::NoSuchDay;
  db::Transaction tx(data);
  documents::DocumentStore sheets(data, documents::kDeliverySheets);
  const documents::DocumentKey key{sheet.company, sheet.year, sheet.number, QString()};
  // Looking up the header before the row tells a deleted sheet apart from one that lacks the day.
  const std::optional<db::Recordset> header = sheets.header(key);
  if (!header) return DayWrite::DocumentGone;
  if (!sheets.line(key, day)) return DayWrite::Missing;
  if (header->text(QStringLiteral("flagfa")).trimmed() == documents::state::kInvoiced) return DayWrite::Invoiced;
  documents::FieldValues f;
  // Every cell is set, with Null for none or blank, so a cleared cell does not keep its old value.
  // A typed 0 is stored as 0, though readGenericDays gives 0 for both.
  for (int p = 0; p < kGenericProducts; ++p) {
    const std::optional<Currency>& q = entry.quantities[size_t(p)];
    f.set(genericQuantityField(p), q ? q->toVariant() : QVariant())
        .set(genericLotField(p), entry.lots[size_t(p)].trimmed().isEmpty() ? QVariant() : QVariant(entry.lots[size_t(p)].trimmed()));
  }
  f.set(QStringLiteral("lotto"), entry.dayLot.trimmed().isEmpty() ? QVariant() : QVariant(entry.dayLot.trimmed()));
  if (!sheets.saveLine(key, day, f) || !tx.commit()) return DayWrite::Failed;
  return DayWrite::Written;
}

std::optional<QString> recordedLot(db::Database& data, const QDate& date, int product) {
  // The product becomes part of the column name, `lotto1` to `lotto4`, so its range is checked
  // before the statement is built.
  if (!date.isValid() || product < 0 || product >= kGenericProducts) return std::nullopt;
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT lotto%1 AS lot FROM lotti WHERE data = ?").arg(product + 1),
                                 {date});
  if (rs.eof() || rs.text(QStringLiteral("lot")).trimmed().isEmpty()) return std::nullopt;
  return rs.text(QStringLiteral("lot")).trimmed();
}

bool recordSheetLots(db::Database& data, const documents::DocumentKey& sheet, int month) {
  db::Transaction tx(data);
  const int last = sheetMonthDays(sheet.year, month);
  for (const GenericDay& d : readGenericDays(data, sheet.company, sheet.year, sheet.number)) {
    if (d.day < 1 || d.day > last) continue;
    const QDate date(sheet.year, month, d.day);
    // For month 13 the day limit is 31 and rows get this far; each is skipped here, and the call
    // returns true with no lot written if the commit succeeds.
    if (!date.isValid()) continue;
    bool any = false;
    for (const QString& lot : d.lots) any = any || !lot.isEmpty();
    if (!any) continue;
    // Stored as every date column is: ISO text.
    const QString day = date.toString(Qt::ISODate);
    // The date's row has to exist before the updates below: an UPDATE that matches no row changes
    // nothing and is no error.
    if (data.scalar(QStringLiteral("SELECT COUNT(*) FROM lotti WHERE data = ?"), {day}).toInt() == 0 &&
        !data.exec(QStringLiteral("INSERT INTO lotti (data) VALUES (?)"), {day}))
      return false;
    for (int p = 0; p < kGenericProducts; ++p) {
      if (d.lots[size_t(p)].isEmpty()) continue;
      if (!data.exec(QStringLiteral("UPDATE lotti SET lotto%1 = ? WHERE data = ?").arg(p + 1), {d.lots[size_t(p)], day}))
        return false;
    }
  }
  return tx.commit();
}

SheetPrices recordGenericPrices(db::Database& data, int company, int32_t customer, const QDate& date,
                                const GenericColumns& columns, const PerProduct<Currency>& totals,
                                const PerColumn<ColumnPrice>& prices) {
  PerColumn<QString> items{};
  PerColumn<Currency> quantities{};
  for (int p = 0; p < kSheetColumns; ++p) items[size_t(p)] = columns.items[size_t(p + 1)];
  // Products 0 to 3 land on positions 0, 2, 4 and 6: product 2 goes to position 4, which is table
  // column 5. The other positions keep the default quantity.
  for (int product = 0; product < kGenericProducts; ++product) quantities[size_t(2 * product)] = totals[size_t(product)];
  return recordSheetPrices(data, company, customer, date, items, quantities, prices);
}

}  // namespace orva::sales
