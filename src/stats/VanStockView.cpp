/*
 * Reads the van stock back from `stati03` and turns it into grid rows, totals, titles and a
 * printed listing. One grouped query serves them all, so screen, totals and print agree on items
 * and order as long as the table is unchanged between reads.
 */
#include "stats/VanStockView.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "print/ListingDocument.h"

namespace orva::stats {

// Grouping is by code, description and unit together: an item stored with two units gives two
// rows. The column aliases are the keys by which the totals and the print read their values, so
// renaming one breaks those readers.
const QString& vanStockQuery() {
  static const QString sql = QStringLiteral(
      "SELECT codart AS Codice, desart AS Articolo, umart AS UM, SUM(qtainv) AS Inventariato, "
      "SUM(qtacar) AS Caricato, SUM(qtaven) AS Venduto, SUM(qtagia) AS Giacenza, SUM(qtagia * cofart) AS Valore "
      "FROM stati03 GROUP BY codart, desart, umart ORDER BY desart, codart, umart");
  return sql;
}

// Runs the query again and adds up its grouped rows; `items` therefore counts groups, not distinct
// codes, and an empty table gives all zeros.
VanTotals vanStockTotals(db::Database& data) {
  VanTotals t;
  for (auto rs = db::Recordset::query(data, vanStockQuery()); !rs.eof(); rs.moveNext()) {
    ++t.items;
    t.inventoried += rs.money(QStringLiteral("Inventariato"));
    t.loaded += rs.money(QStringLiteral("Caricato"));
    t.sold += rs.money(QStringLiteral("Venduto"));
    t.stock += rs.money(QStringLiteral("Giacenza"));
    t.value += rs.money(QStringLiteral("Valore"));
  }
  return t;
}

QString vanTotalText(Currency total) { return formatNumber(total, QStringLiteral("#,###,##0.00")); }

QString vanTitle(int32_t carrier, const QString& name, int32_t from, int32_t to) {
  return QString::number(carrier) + QStringLiteral("   ") + name.left(35).leftJustified(35, u' ') +
         QStringLiteral("dal ") + formatDate(dateOfDayNumber(from)) + QStringLiteral(" al ") +
         formatDate(dateOfDayNumber(to));
}

QString vanCaption(int company, const QString& companyName, int year) {
  return QStringLiteral("Statistiche Trasportatori  %1  %2  %3")
      .arg(company)
      .arg(companyName.left(30).leftJustified(30, u' '))
      .arg(year);
}

print::PrintedDocument vanStockDocument(db::Database& data, int company, const QString& carrierName, int32_t from,
                                        int32_t to, const VanTotalTexts& totals, const QDateTime& now) {
  QList<print::StoredRow> rows = print::listingRows(data, vanStockQuery(), {}, {});
  // Only the value is reformatted, with three decimals where the totals have two; a null stays
  // blank instead of printing as zero.
  for (print::StoredRow& row : rows) {
    const QVariant value = row.value(QStringLiteral("Valore"));
    row.set(QStringLiteral("Valore"), value.isNull() ? QString()
                                                     : formatNumber(Currency::fromDouble(value.toDouble()),
                                                                    QStringLiteral("#,###,##0.000")));
  }
  // Names and figures are paired by position, so reordering kVanStockFigures would print totals
  // under the wrong name: index 4, "totgia", must stay with the stock.
  const QVariantMap figures{
      {QString::fromLatin1(kVanStockFigures[0]), carrierName.left(35).leftJustified(35, u' ')},
      {QString::fromLatin1(kVanStockFigures[1]), totals.inventoried},
      {QString::fromLatin1(kVanStockFigures[2]), totals.loaded},
      {QString::fromLatin1(kVanStockFigures[3]), totals.sold},
      {QString::fromLatin1(kVanStockFigures[4]), totals.stock},
      {QString::fromLatin1(kVanStockFigures[5]), totals.value},
  };
  return print::listingDocument(data, company, rows, dateOfDayNumber(from), dateOfDayNumber(to), figures, now);
}

}  // namespace orva::stats
