/*
 * Sits between the captioned table model, which holds raw values, and the grid that shows them.
 * data() turns stored dates and fractional numbers into Italian text, and setData() turns a typed
 * date into a QDate before the base class keeps it. The readers text(), decimal() and date() all
 * go through value(), which starts from the held value and not from the displayed text, so they
 * never have to parse "12,5" back. The column's type in the table description picks the path in
 * both directions.
 */
#include "items/pricelists/itemrows/ItalianGridModel.h"

#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/MessageService.h"

namespace orva::items {

// Named, not anonymous: the library is built in unity batches.
namespace italian_grid_detail {

// The model holds what it read (ISO text) or what was typed (a QDate).
QDate asDate(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  // Only the first 10 characters count, so "2024-03-05 00:00:00" reads as 5 March 2024; a text
  // that is no ISO date gives a null date.
  return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

}  // namespace italian_grid_detail

QString plainNumber(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  bool ok = false;
  const double d = value.toDouble(&ok);
  // A value that does not convert is shown as it stands rather than as 0.
  if (!ok) return value.toString();
  return formatPlain(Decimal::fromDouble(d));
}

ItalianGridModel::ItalianGridModel(Store store, const QString& table, MessageService& messages,
                                   std::function<int()> workingYear, QObject* parent)
    : CaptionedTableModel(std::move(store), table, messages, parent),
      messages_(messages),
      workingYear_(std::move(workingYear)) {}

db::ColumnType ItalianGridModel::typeOf(int column) const { return table().columns.at(column).type; }

QVariant ItalianGridModel::value(int row, const QString& field) const {
  const int column = fieldIndex(field);
  if (row < 0 || row >= storedRows() || column < 0) return {};
  const QVariant v = storedValue(row, column);
  // An empty text is a value only in a Text column; in a number or date column it counts as none,
  // so decimal() gives 0 and date() a null date.
  if (v.isNull() || (v.toString().isEmpty() && typeOf(column) != db::ColumnType::Text)) return {};
  if (typeOf(column) == db::ColumnType::Date) return italian_grid_detail::asDate(v);
  return v;
}

QString ItalianGridModel::text(int row, const QString& field) const { return value(row, field).toString(); }

Decimal ItalianGridModel::decimal(int row, const QString& field) const {
  return Decimal::fromDouble(value(row, field).toDouble());
}

QDate ItalianGridModel::date(int row, const QString& field) const { return value(row, field).toDate(); }

QVariant ItalianGridModel::data(const QModelIndex& index, int role) const {
  const QVariant v = CaptionedTableModel::data(index, role);
  // Empty cells leave here unformatted, so a missing number stays blank instead of showing 0.
  if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || v.toString().isEmpty()) return v;
  switch (typeOf(index.column())) {
    case db::ColumnType::Date:
      return formatDate(italian_grid_detail::asDate(v));
    case db::ColumnType::Double:
    case db::ColumnType::Currency:
      return plainNumber(v);
    default:
      return v;
  }
}

bool ItalianGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // The column bound must be tested before typeOf(), whose at() needs an existing column. A value
  // that is already a QDate needs no parsing.
  if (role != Qt::EditRole || !index.isValid() || index.column() >= columnCount() ||
      typeOf(index.column()) != db::ColumnType::Date || value.typeId() == QMetaType::QDate)
    return CaptionedTableModel::setData(index, value, role);
  const QString typed = value.toString().trimmed();
  if (typed.isEmpty()) return CaptionedTableModel::setData(index, QVariant(), role);
  const std::optional<QDate> date = parseTypedDate(typed, workingYear_ ? workingYear_() : 0);
  if (!date) {
    messages_.info(kMsgGridBadDate);
    // Returning before the base class is called is what leaves the old value in the cell.
    return false;
  }
  return CaptionedTableModel::setData(index, *date, role);
}

}  // namespace orva::items
