/*
 * Turns parts of the declared schema into pieces of SQL text: quoted identifiers, column types,
 * DEFAULT clauses and index names. Each function is a pure conversion with no shared state.
 * Defaults are written out as literals because SQLite takes no bound parameters in a column
 * definition.
 */
#include "platform/db/SqlText.h"

#include <QDate>

#include "platform/db/Collation.h"
#include "platform/types/Currency.h"

namespace orva::db::sqltext {

QString quoteIdentifier(const QString& name) {
  QString q = name;
  q.replace(u'"', QStringLiteral("\"\""));
  return u'"' + q + u'"';
}

QString columnType(ColumnType type) {
  switch (type) {
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Boolean:
      return QStringLiteral("INTEGER");
    case ColumnType::Double:
    case ColumnType::Currency:
      return QStringLiteral("REAL");
    case ColumnType::Text:
      // The collation belongs to the declared type, so comparisons, ORDER BY and indexes on the
      // column use it without naming it in each statement.
      return QStringLiteral("TEXT COLLATE ") + QLatin1String(kOrvaCollation);
    case ColumnType::Date:
      return QStringLiteral("TEXT");
  }
  return QStringLiteral("TEXT");
}

namespace {

QString textLiteral(const QString& s) {
  QString q = s;
  q.replace(u'\'', QStringLiteral("''"));
  return u'\'' + q + u'\'';
}

}  // namespace

QString defaultClause(const Column& c) {
  const QVariant& v = c.defaultValue;
  if (!v.isValid() || v.isNull()) return {};
  QString literal;
  switch (c.type) {
    case ColumnType::Integer:
    case ColumnType::Long:
      literal = QString::number(v.toLongLong());
      break;
    case ColumnType::Boolean:
      literal = v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
      break;
    case ColumnType::Double:
      // Seventeen significant digits let any finite double read back as exactly the same value.
      literal = QString::number(v.toDouble(), 'g', 17);
      break;
    case ColumnType::Currency:
      literal = QString::number(Currency::fromVariant(v).toDouble(), 'g', 17);
      break;
    case ColumnType::Text:
      literal = textLiteral(v.toString());
      break;
    case ColumnType::Date: {
      const QDate d = v.toDate();
      // A default that gives no valid date yields no clause at all, so the column's default is
      // Null.
      if (!d.isValid()) return {};
      literal = textLiteral(d.toString(Qt::ISODate));
      break;
    }
  }
  return QStringLiteral(" DEFAULT ") + literal;
}

QString indexObjectName(const QString& table, const QString& index) {
  return table + QStringLiteral("__") + index;
}

}  // namespace orva::db::sqltext
