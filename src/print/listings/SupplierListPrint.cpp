/*
 * Builds the query of a supplier price list and turns its records into printable rows.
 * supplierListQuery puts the SQL together with its bound values, supplierListRows runs it, and
 * supplierListCost writes both costs as padded text. The source cost fields stay in the row beside
 * the new texts.
 */
#include "print/listings/SupplierListPrint.h"

#include <algorithm>

#include "platform/format/ItalianNumber.h"
#include "print/ListingDocument.h"
#include "platform/types/Currency.h"

namespace orva::print {

SupplierListQuery supplierListQuery(const QString& code, bool vanOnly, SupplierListOrder order) {
  QStringList conditions;
  QVariantList params;
  if (!code.trimmed().isEmpty()) {
    // The condition and its value are added together, so the `?` marks and `params` keep the same
    // count. Trimming only tests for blank; `code` is bound as given.
    conditions << QStringLiteral("codlis = ?");
    params << code;
  }
  if (vanOnly) conditions << QStringLiteral("tv = 'S'");
  QString sql = QStringLiteral("SELECT * FROM listi02");
  if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
  switch (order) {
    case SupplierListOrder::ByCode: sql += QStringLiteral(" ORDER BY codart"); break;
    case SupplierListOrder::ByDescription: sql += QStringLiteral(" ORDER BY desart"); break;
    case SupplierListOrder::ByGroup: sql += QStringLiteral(" ORDER BY desgru, desart"); break;
  }
  return {sql, params};
}

QString supplierListCost(const QVariant& cost) {
  if (cost.isNull()) return {};
  const Currency c = Currency::fromVariant(cost);
  if (c.raw() == 0) return {};
  // The integer part taken downward, its sign counted.
  int64_t whole = c.raw() / Currency::kScale;
  const int64_t fraction = c.raw() % Currency::kScale;
  // Division truncates toward zero, so a negative cost with decimals goes one lower: -12,5 gives
  // -12, then -13, which is three characters and so 3 blanks.
  if (fraction < 0) --whole;
  const int n = int(QString::number(whole).size());
  // 1234 has n = 4 and gets 1 blank; six characters would give -1, which max turns into 0.
  const int blanks = std::max(0, n < 4 ? 6 - n : 5 - n);
  QString figure;
  if (fraction != 0) {
    // Padded to four digits before the trailing zeros go: 0,05 leaves 500, then "0500", then "05";
    // unpadded it would end up as "5".
    QString decimals = QString::number(std::abs(fraction)).rightJustified(4, u'0');
    while (decimals.endsWith(u'0')) decimals.chop(1);
    // Divided again because `whole` may have been lowered. The sign comes from the raw value, as
    // -0,5 has units 0 and would lose it.
    const int64_t units = c.raw() / Currency::kScale;
    figure = (c.raw() < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(units)) + u',' +
             decimals;
  } else {
    figure = formatNumber(c, QStringLiteral("###,##0.000"));
  }
  return QString(blanks, u' ') + figure;
}

QList<StoredRow> supplierListRows(db::Database& data, const SupplierListQuery& query) {
  QList<StoredRow> rows = listingRows(data, query.sql, query.params, {QStringLiteral("datval")});
  for (StoredRow& row : rows) {
    row.set(QLatin1String(kSupplierListCostFields[0]), supplierListCost(row.value(QStringLiteral("cobart"))));
    row.set(QLatin1String(kSupplierListCostFields[1]), supplierListCost(row.value(QStringLiteral("cofart"))));
    if (row.value(QStringLiteral("datval")).toDate() == QDate(1899, 12, 30))
      row.set(QStringLiteral("datval"), QVariant());
  }
  return rows;
}

}  // namespace orva::print
