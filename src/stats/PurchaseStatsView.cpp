/*
 * Builds the queries of the three purchase viewers, totals their work tables and assembles their
 * prints. A grid's query is a shared SELECT plus its own WHERE and ORDER BY; the caller keeps it
 * and hands the same one to the print, which therefore repeats the rows and order on screen.
 * Totals come from separate queries over the whole table, so a search does not change them. The
 * column aliases tie the parts together: the month totals and the rounding of cells look fields up
 * by these names.
 */
#include "stats/PurchaseStatsView.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Decimal.h"
#include "print/ListingDocument.h"

namespace orva::stats {

namespace purchase_view {


// Month 3 gives "Mese03". The supplier query names its columns with this and the month totals read
// them back with it, so both follow a change made here.
QString monthField(int month) { return QStringLiteral("Mese%1").arg(month, 2, 10, QChar(u'0')); }

// Ends before any WHERE or ORDER BY so that each list can add its own. The aliases show what the
// columns hold here: `przven` is the tax and `ricarica` the VAT rate. Keep `codart` first, since
// openItemOfRow takes the code from column 0.
const QString& purchasesSelect() {
  static const QString sql = QStringLiteral(
      "SELECT codart, desart AS Descrizione, qua AS \"Q_tà\", cofart AS CostoM, valcos AS Valcos, przven AS Imposta, "
      "valven AS Totale, ricarica AS Iva, desfor AS Fornitore, desgru AS Gruppo, tipart FROM stafo02");
  return sql;
}

// `valven` stays in the list without a display name because the default order sorts by it.
const QString& abcSelect() {
  static const QString sql = QStringLiteral(
      "SELECT codart AS Codice, desart AS Descrizione, umart AS UM, cofart AS Costo_F, cosmp AS Costo_MP, "
      "qua AS \"Quantità\", valcos AS Valore_Costo, desgru AS Gruppo, valven FROM stati03");
  return sql;
}

// A cell rounded to the cent for a print, halves to even; empty stays empty.
void roundedCell(print::StoredRow& row, const QString& field) {
  const QVariant v = row.value(field);
  if (!v.isValid()) return;
  row.set(field, Decimal::fromDouble(v.toDouble()).rounded(2).toDouble());
}

}  // namespace purchase_view

using namespace purchase_view;

const QString& supplierStatsQuery() {
  // Built once, on the first call. Month 3 adds "ip03 AS Mese03, "; each piece ends in a comma,
  // which is why `tota` must follow the loop. Ordering by `codfor` as well keeps suppliers of the
  // same name in a fixed order.
  static const QString sql = [] {
    QString s = QStringLiteral("SELECT codfor AS Codice, desfor AS Descrizione, ");
    for (int m = 1; m <= 12; ++m) s += QStringLiteral("ip%1 AS %2, ").arg(m, 2, 10, QChar(u'0')).arg(monthField(m));
    return s + QStringLiteral("tota AS Totale FROM stafo01 ORDER BY desfor, codfor");
  }();
  return sql;
}

std::array<Currency, 12> supplierMonthTotals(db::Database& data) {
  std::array<Currency, 12> totals{};
  CheckedMoney money;
  // Months run from 1 and the array from 0, so "Mese01" is added to totals[0].
  for (auto rs = db::Recordset::query(data, supplierStatsQuery()); !rs.eof(); rs.moveNext())
    for (int m = 1; m <= 12; ++m) money.add(totals[m - 1], rs.money(monthField(m)));
  return totals;
}

QString monthTotalText(Currency total) { return formatNumber(total, QStringLiteral("###,###,##0.00")); }

// The month totals are passed in, not summed again, so the caller must take them from the same run
// as the rows.
print::PrintedDocument supplierStatsDocument(db::Database& data, int company, const std::array<Currency, 12>& totals,
                                             const QDateTime& now) {
  QVariantMap figures;
  for (int m = 1; m <= 12; ++m)
    figures.insert(QString::fromLatin1(kSupplierStatsFigures[m - 1]), monthTotalText(totals[m - 1]));
  return print::listingDocument(data, company, print::listingRows(data, supplierStatsQuery(), {}, {}), {}, {}, figures,
                                now);
}

ListQuery purchasesQuery() { return {purchasesSelect() + QStringLiteral(" ORDER BY desart"), {}}; }

ListQuery purchasesByDescription(const QString& typed) {
  // The comparison is "from here on", not "begins with": typing "MEL" lists "MELA" and also a
  // later "PERA".
  return {purchasesSelect() + QStringLiteral(" WHERE desart >= ? ORDER BY desart"), {typed}};
}

ListQuery purchasesByCode(const QString& typed) {
  return {purchasesSelect() + QStringLiteral(" WHERE codart >= ? ORDER BY codart"), {typed}};
}

PurchaseTotals purchaseTotals(db::Database& data) {
  PurchaseTotals t;
  CheckedMoney money;
  // Reads all of `stafo02`, whatever search the grid shows.
  for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT qua, valcos, przven FROM stafo02")); !rs.eof();
       rs.moveNext()) {
    money.add(t.quantity, rs.money(QStringLiteral("qua")));
    money.add(t.taxable, rs.money(QStringLiteral("valcos")));
    money.add(t.tax, rs.money(QStringLiteral("przven")));
  }
  // Made from the two sums, not by adding up `valven`: taxable 100.00 and tax 22.00 give 122.00.
  t.total = money.sum(t.taxable, t.tax);
  return t;
}

print::PrintedDocument purchasesDocument(db::Database& data, int company, const ListQuery& query,
                                         const QString& supplier, const QString& group, const QString& period,
                                         const PurchaseTotalTexts& totals, const QDateTime& now) {
  // Each index relies on the order of kPurchaseFigures; reordering that array would print values
  // under the wrong names.
  const QVariantMap figures{
      {QString::fromLatin1(kPurchaseFigures[0]), supplier}, {QString::fromLatin1(kPurchaseFigures[1]), group},
      {QString::fromLatin1(kPurchaseFigures[2]), period},   {QString::fromLatin1(kPurchaseFigures[3]), totals.quantity},
      {QString::fromLatin1(kPurchaseFigures[4]), totals.taxable}, {QString::fromLatin1(kPurchaseFigures[5]), totals.tax},
      {QString::fromLatin1(kPurchaseFigures[6]), totals.total},
  };
  return print::listingDocument(data, company, print::listingRows(data, query.sql, query.params, {}), {}, {}, figures,
                                now);
}

ListQuery abcQuery(const QString& order) {
  // Purchase value is the fallback: "V" and any text other than "Q" or "A" end up here.
  QString by = QStringLiteral(" ORDER BY valven DESC");
  if (order == QStringLiteral("Q")) by = QStringLiteral(" ORDER BY qua DESC");
  else if (order == QStringLiteral("A")) by = QStringLiteral(" ORDER BY desart DESC");
  return {abcSelect() + by, {}};
}

ListQuery abcByDescription(const QString& typed) {
  return {abcSelect() + QStringLiteral(" WHERE desart >= ? ORDER BY desart"), {typed}};
}

ListQuery abcByCode(const QString& typed) {
  return {abcSelect() + QStringLiteral(" WHERE codart >= ? ORDER BY codart"), {typed}};
}

AbcTotals abcTotals(db::Database& data) {
  AbcTotals t;
  CheckedMoney money;
  for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT qua, valcos FROM stati03")); !rs.eof();
       rs.moveNext()) {
    // Set before the quantity is looked at, so a list whose quantities are all empty still counts
    // as having rows, with both totals 0.
    t.any = true;
    // Skips the whole row: a cost value beside an empty quantity is left out of the value total
    // too.
    if (rs.isNull(QStringLiteral("qua"))) continue;
    money.add(t.quantity, rs.money(QStringLiteral("qua")));
    money.add(t.value, rs.money(QStringLiteral("valcos")));
  }
  return t;
}

print::PrintedDocument abcDocument(db::Database& data, int company, const ListQuery& query, const QString& period,
                                   const QString& quantityText, const QString& valueText, const QDateTime& now) {
  QList<print::StoredRow> rows = print::listingRows(data, query.sql, query.params, {});
  // Rounds only the rows fetched for this print; the table keeps its finer figures. Both names
  // must match aliases in abcSelect.
  for (print::StoredRow& row : rows) {
    roundedCell(row, QStringLiteral("Costo_MP"));
    roundedCell(row, QStringLiteral("Valore_Costo"));
  }
  const QVariantMap figures{{QString::fromLatin1(kAbcFigures[0]), period},
                            {QString::fromLatin1(kAbcFigures[1]), quantityText},
                            {QString::fromLatin1(kAbcFigures[2]), valueText}};
  return print::listingDocument(data, company, rows, {}, {}, figures, now);
}

QString purchasePeriodText(int32_t from, int32_t to, const QDate& today) {
  // Day 0 means no bound, as periodBound returns it for an empty box. With both at 0 the text
  // reads "Acquisti dal ", nothing, then " Al " and today's date.
  return QStringLiteral("Acquisti dal ") + (from != 0 ? formatDate(dateOfDayNumber(from)) : QString()) +
         QStringLiteral(" Al ") + formatDate(to != 0 ? dateOfDayNumber(to) : today);
}

}  // namespace orva::stats
