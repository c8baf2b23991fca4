/*
 * Adds a display step on top of the base grid model: nulls and every role but DisplayRole pass
 * through untouched.
 */
#include "master/supplieragents/FormattedGridModel.h"

#include <QDate>
#include <QSqlRecord>

#include "master/commissions/CommissionAmounts.h"
#include "platform/format/ItalianDate.h"

namespace orva {

QVariant FormattedGridModel::data(const QModelIndex& index, int role) const {
  const QVariant value = GridModel::data(index, role);
  if (role != Qt::DisplayRole || value.isNull()) return value;
  if (!dateColumns_.isEmpty() && dateColumns_.contains(record().fieldName(index.column()))) {
    // The first ten characters hold the date, so "2024-03-05 00:00:00" shows as 05/03/2024; text
    // that is no ISO date appears as stored.
    const QDate date = QDate::fromString(value.toString().left(10), Qt::ISODate);
    return date.isValid() ? formatDate(date) : value;
  }
  if (value.typeId() == QMetaType::Double) return commissionText(value.toDouble());
  return value;
}

}  // namespace orva
