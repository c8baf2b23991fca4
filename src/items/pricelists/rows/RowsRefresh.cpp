/*
 * Reads a price list's header, counts its rows, finds their highest item code, and copies item
 * data from `articoli` into `listi01`. The row functions take their SQL condition and their bound
 * values from the same blank test, so one statement shape serves a single list or all lists.
 * Nothing is kept between calls.
 */
#include "items/pricelists/rows/RowsRefresh.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items::pricerows {

namespace rows_refresh_detail {

bool oneList(const QString& list) { return !list.trimmed().isEmpty(); }

// The text must match listParams: list "A1" gives " WHERE codlis = ?" with one value, a blank list
// gives no text and no value. `column` becomes part of the SQL itself, so pass only fixed names.
QString listFilter(const QString& list, const QString& column) {
  return oneList(list) ? QStringLiteral(" WHERE %1 = ?").arg(column) : QString();
}

QVariantList listParams(const QString& list) { return oneList(list) ? QVariantList{list} : QVariantList{}; }

}  // namespace rows_refresh_detail

ListHeader listHeader(db::Database& data, const QString& list) {
  ListHeader out;
  if (!rows_refresh_detail::oneList(list)) return out;
  auto header = db::Recordset::table(data, QStringLiteral("listini"), QStringLiteral("codlis"));
  if (!header.seek(list)) return out;
  out.found = true;
  out.description = header.text(QStringLiteral("dsclistino"));
  out.manualPrices = static_cast<int>(header.number(QStringLiteral("przmanu")));
  // Spaces and case are ignored, so "s " counts as "S"; an empty field gives false.
  out.followsCosts = header.text(QStringLiteral("agcos")).trimmed().compare(u"S", Qt::CaseInsensitive) == 0;
  return out;
}

int listRowCount(db::Database& data, const QString& list) {
  using namespace rows_refresh_detail;
  return data
      .scalar(QStringLiteral("SELECT COUNT(*) FROM listi01") + listFilter(list, QStringLiteral("codlis")),
              listParams(list))
      .toInt();
}

QString lastRowCode(db::Database& data, const QString& list) {
  using namespace rows_refresh_detail;
  return data
      .scalar(QStringLiteral("SELECT codart FROM listi01") + listFilter(list, QStringLiteral("codlis")) +
                  QStringLiteral(" ORDER BY codart DESC LIMIT 1"),
              listParams(list))
      .toString();
}

bool refreshListRows(db::Database& data, const QString& list, bool withCost) {
  using namespace rows_refresh_detail;
  // One statement for the whole list: each row looks its item up through
  // the items' primary index, and only the rows that differ from their item
  // are written (texts compared to the letter: a description whose case
  // changed is copied too).
  QStringList copied{QStringLiteral("desart"), QStringLiteral("desfor"), QStringLiteral("codafo"),
                     QStringLiteral("umart"),  QStringLiteral("ivart"),  QStringLiteral("tipges"),
                     QStringLiteral("desgru"), QStringLiteral("imbart")};
  if (withCost) copied << QStringLiteral("cofart");
  QStringList sets;
  QStringList differs;
  for (const QString& field : copied) {
    sets << QStringLiteral("%1 = a.%1").arg(field);
    // IS NOT compares NULL as a value: NULL against "PZ" differs, NULL against NULL does not. With
    // `<>` a NULL on either side would leave the row out.
    differs << QStringLiteral("listi01.%1 IS NOT a.%1 COLLATE BINARY").arg(field);
  }
  // The brackets around the OR chain keep the item match, the `fl3art` tests and the list
  // condition added below binding on every comparison.
  QString sql = QStringLiteral("UPDATE listi01 SET ") + sets.join(QStringLiteral(", ")) +
                QStringLiteral(
                    " FROM articoli AS a WHERE a.codart = listi01.codart"
                    " AND a.fl3art IS NOT NULL AND a.fl3art <> '' AND a.fl3art <> 'N' AND (") +
                differs.join(QStringLiteral(" OR ")) + QStringLiteral(")");
  // Joined with AND because a WHERE is already there, which rules out listFilter.
  if (oneList(list)) sql += QStringLiteral(" AND listi01.codlis = ?");
  db::Transaction tx(data);
  if (!data.exec(sql, listParams(list))) return false;
  return tx.commit();
}

}  // namespace orva::items::pricerows
