#include "sales/sheets/GenericSheet.h"

#include "documents/DocumentStore.h"
#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

QString genericQuantityField(int product) { return quantityField(product); }

QString genericLotField(int product) { return QStringLiteral("lo%1").arg(product + 1); }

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
    if (d.day < 1 || d.day > last) continue;
    for (int p = 0; p < kGenericProducts; ++p) totals[size_t(p)] += d.quantities[size_t(p)];
  }
  return totals;
}

GenericColumns readGenericColumns(db::Database& data, int32_t customer) {
  GenericColumns c;
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT colonna, des1, des2, des3, articolo FROM ddctabcli WHERE codcli = ? AND colonna "
                     "BETWEEN 0 AND 9 ORDER BY colonna, rowid"),
      {customer});
  for (; !rs.eof(); rs.moveNext()) {
    const size_t column = size_t(rs.number(QStringLiteral("colonna")));
    for (int line = 0; line < 3; ++line) {
      const QString field = QStringLiteral("des%1").arg(line + 1);
      if (!rs.isNull(field)) c.headings[column][size_t(line)] = rs.text(field).trimmed();
    }
    if (!rs.isNull(QStringLiteral("articolo")) && !rs.text(QStringLiteral("articolo")).trimmed().isEmpty())
      c.items[column] = documents::paddedCode(rs.text(QStringLiteral("articolo")).trimmed(), 15);
  }
  return c;
}

}  // namespace orva::sales
