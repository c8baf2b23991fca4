/*
 * Builds the WHERE clause of a list from chained calls, each appending a condition together with
 * its bound value. The two lists must stay in step, because values are bound by position: the nth
 * ? takes the nth value.
 */
#include "documents/ListConditions.h"

#include "documents/DocumentStates.h"

namespace orva::documents {

ListConditions& ListConditions::add(const char* condition, const QVariant& value) {
  return add(QString::fromLatin1(condition), value);
}

ListConditions& ListConditions::add(const QString& condition, const QVariant& value) {
  conditions_ << prefix_ + condition;
  params_ << value;
  return *this;
}

ListConditions& ListConditions::countedInvoices() {
  conditions_ << countedInvoiceCondition(prefix_);
  params_ << invoice_mark::kAnnulled;
  return *this;
}

ListConditions& ListConditions::dates(const QDate& from, const QDate& to, const QString& field) {
  // With the prefix "t.", a from date of 1 March 2024 adds "t.dataor >= ?" bound to "2024-03-01".
  const auto bound = [&](const QDate& date, const char* comparison) {
    if (!date.isValid()) return;
    conditions_ << prefix_ + field + QLatin1String(comparison);
    params_ << date.toString(Qt::ISODate);
  };
  bound(from, " >= ?");
  bound(to, " <= ?");
  return *this;
}

ListConditions& ListConditions::numbers(int32_t from, int32_t to) {
  if (from != 0) add("numero >= ?", from);
  if (to != 0) add("numero <= ?", to);
  return *this;
}

ListConditions& ListConditions::customer(int32_t code, const QString& name) {
  if (code != 0) add("cliente = ?", code);
  // Trimming only decides whether a name was given; the value bound keeps its blanks.
  if (!name.trimmed().isEmpty()) add("dsccliente = ?", name);
  return *this;
}

QString ListConditions::where() const {
  // The keyword is written even without conditions, so at least one must be added first.
  return QStringLiteral(" WHERE ") + conditions_.join(QStringLiteral(" AND "));
}

ListQuery ListConditions::query(const QString& select, const QString& order) const {
  return {select + where() + order, params_};
}

}  // namespace orva::documents
