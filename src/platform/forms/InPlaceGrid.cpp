/*
 * Lets the user edit a table's rows in a grid and writes them back one row at a time. A typed text
 * goes from the cell's editor through the view's commitData to the model's setData, which converts
 * it and holds it in the pending row. Moving to another row, or finishEditing, then calls
 * writePendingRow, which runs the form's check and writes the row inside a transaction. pending_
 * and original_ link these steps: one is the row under edit, the other its values before the first
 * edit, used to find what changed and to undo it. Filter, order, condition and held field shape
 * what select() reads, so a change to them shows at the next select().
 */
#include "platform/forms/InPlaceGrid.h"

#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FieldCaptions.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/types/Decimal.h"
#include "platform/types/TextWidth.h"
#include "platform/PlatformMessages.h"

namespace orva {

namespace in_place_grid_detail {

// A number shows as it is typed and read back: with the decimal comma.
QString displayText(const QVariant& v) {
  // Null gives an empty text, which data() returns at once without formatting it as a date or
  // number.
  if (v.isNull()) return QString();
  if (v.typeId() == QMetaType::Double) return formatPlain(Decimal::fromDouble(v.toDouble()));
  return v.toString();
}

// A row holds what it read (ISO text) or what was typed (a QDate).
QDate asDate(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  // The typed QDate is taken as it is. For stored text the first ten characters are enough:
  // "2024-03-05T00:00:00" is read as 2024-03-05.
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Two codes are the same when the rows naming one name the other: texts as
// the ORVA collation compares them (trailing blanks and letter case aside).
bool sameKey(const QVariantList& a, const QVariantList& b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i) {
    // The collation applies when both values are texts; any other pair must be equal as variants.
    const bool texts = a.at(i).typeId() == QMetaType::QString && b.at(i).typeId() == QMetaType::QString;
    if (texts ? db::orvaCompare(a.at(i).toString(), b.at(i).toString()) != 0 : a.at(i) != b.at(i)) return false;
  }
  return true;
}

// Cuts typed text at the field's width as the editor does.
class WidthDelegate : public QStyledItemDelegate {
 public:
  WidthDelegate(const db::TableDef& def, QObject* parent) : QStyledItemDelegate(parent), def_(def) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      // The model's columns are the table's columns in the same order, so the index's column finds
      // the declaration directly. A width of 0 sets no limit.
      const db::Column& c = def_.columns.at(index.column());
      if (c.type == db::ColumnType::Text && c.width > 0) line->setMaxLength(c.width);
    }
    return editor;
  }

 private:
  // A reference into the model's own definition, so the model has to outlive this delegate's use.
  const db::TableDef& def_;
};

}  // namespace in_place_grid_detail

// --- InPlaceTableModel ----------------------------------------------------

InPlaceTableModel::InPlaceTableModel(Store store, const QString& table, MessageService& messages, QObject* parent)
    : QAbstractTableModel(parent), store_(std::move(store)), messages_(messages) {
  db::Database* db = store_ ? store_() : nullptr;
  // The definition is copied, so it stays valid when the database is closed and reopened. With no
  // store or an unknown table it stays empty: the grid then has no columns and select() returns
  // false.
  if (const db::TableDef* def = db ? db->schema().table(table) : nullptr) def_ = *def;
  locked_.fill(false, int(def_.columns.size()));
}

// Columns and values are kept in step: a name that is not declared is left out together with its
// value, and the surplus of the longer list is ignored. select() relies on this when it binds the
// values by position.
void InPlaceTableModel::setFilter(const QStringList& columns, const QVariantList& values) {
  filterColumns_.clear();
  filterValues_.clear();
  for (int i = 0; i < columns.size() && i < values.size(); ++i) {
    if (!def_.column(columns.at(i))) continue;  // only declared names reach the SQL text
    filterColumns_ << columns.at(i);
    filterValues_ << values.at(i);
  }
}

void InPlaceTableModel::setOrder(const QStringList& columns) {
  order_.clear();
  for (const QString& c : columns)
    if (def_.column(c)) order_ << c;
}

void InPlaceTableModel::setCondition(const QString& sql, const QVariantList& params) {
  condition_ = sql;
  conditionParams_ = params;
}

void InPlaceTableModel::setCanAdd(bool on) {
  if (on == canAdd_) return;
  // The blank line counts in rowCount(), so switching it changes the model's size and the views
  // must be told through a reset.
  beginResetModel();
  canAdd_ = on;
  endResetModel();
}

void InPlaceTableModel::setCaption(const QString& field, const QString& caption) {
  const int column = fieldIndex(field);
  if (column < 0) return;
  captions_.insert(column, caption);
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void InPlaceTableModel::setLocked(const QString& field, bool locked) {
  const int i = fieldIndex(field);
  if (i >= 0) locked_[i] = locked;
}

// Values held so far belong to the earlier field and are dropped. Rows already read keep the
// table's value in the new held column until select() runs again.
void InPlaceTableModel::holdField(const QString& field) {
  held_ = fieldIndex(field);
  heldRows_.clear();
  heldOrder_.clear();
}

QList<InPlaceTableModel::Held> InPlaceTableModel::heldValues() const {
  QList<Held> held;
  for (const qint64 rowid : heldOrder_) held.append({rowid, heldRows_.value(rowid)});
  return held;
}

void InPlaceTableModel::dropHeldValues() {
  heldRows_.clear();
  heldOrder_.clear();
  if (held_ < 0) return;
  for (int r = 0; r < rows_.size(); ++r) {
    rows_[r].values[held_] = QVariant();
    // The snapshot of the pending row is emptied as well; otherwise undoing that row would bring
    // the dropped value back.
    if (r == pending_) original_[held_] = QVariant();
  }
  if (!rows_.isEmpty()) emit dataChanged(index(0, held_), index(int(rows_.size()) - 1, held_));
}

// Called once a row is written, when even a new row has the rowid the values are kept under. An
// emptied value leaves both the hash and the order list, so a value given again later goes to the
// end of the order.
void InPlaceTableModel::keepHeld(const Row& row) {
  if (held_ < 0 || row.rowid == 0) return;
  const QVariant& v = row.values.at(held_);
  if (v.isNull() || !v.isValid()) {
    heldRows_.remove(row.rowid);
    heldOrder_.removeAll(row.rowid);
    return;
  }
  if (!heldRows_.contains(row.rowid)) heldOrder_.append(row.rowid);
  heldRows_.insert(row.rowid, v);
}

int InPlaceTableModel::fieldIndex(const QString& field) const {
  for (int i = 0; i < def_.columns.size(); ++i)
    if (def_.columns.at(i).name.compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool InPlaceTableModel::select() {
  beginResetModel();
  // The pending row's number refers to the old rows, so it is reset together with them; whoever
  // wants the edit kept must write it before calling select().
  rows_.clear();
  pending_ = -1;
  original_.clear();
  db::Database* db = store_ ? store_() : nullptr;
  bool ok = db && !def_.columns.isEmpty();
  if (ok) {
    QStringList fields;
    for (const db::Column& c : def_.columns) fields << db::sqltext::quoteIdentifier(c.name);
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(fields.join(QStringLiteral(", ")), db::sqltext::quoteIdentifier(def_.name));
    QStringList where;
    for (const QString& c : std::as_const(filterColumns_)) where << db::sqltext::quoteIdentifier(c) + QStringLiteral(" = ?");
    // The brackets keep an OR inside the condition from escaping the filter: "a = ? AND (b = 1 OR
    // c = 2)".
    if (!condition_.isEmpty()) where << QStringLiteral("(") + condition_ + QStringLiteral(")");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    QStringList order;
    for (const QString& c : std::as_const(order_)) order << db::sqltext::quoteIdentifier(c);
    // The rowid comes last, so rows equal in the chosen fields keep the same order at each
    // reading, and there is an order even when none was set.
    order << QStringLiteral("rowid");
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));

    QSqlQuery& q = db->prepared(sql);
    for (int i = 0; i < filterValues_.size(); ++i) q.bindValue(i, filterValues_.at(i));
    // The condition's placeholders follow the filter's in the SQL. With two filter values at
    // positions 0 and 1, the first condition value is bound at position 2.
    for (int i = 0; i < conditionParams_.size(); ++i) q.bindValue(int(filterValues_.size()) + i, conditionParams_.at(i));
    ok = q.exec();
    while (ok && q.next()) {
      Row row;
      row.rowid = q.value(0).toLongLong();
      row.values.reserve(def_.columns.size());
      for (int i = 0; i < def_.columns.size(); ++i) {
        // Position 0 is the rowid, so field i is result column i + 1. A typed null becomes an
        // invalid QVariant, the same form toFieldValue gives an emptied cell, so write() does not
        // take the two for a change.
        const QVariant v = q.value(i + 1);
        row.values.append(v.isNull() ? QVariant() : v);
      }
      // The held column shows what was typed for this rowid, or nothing, in place of the table's
      // value.
      if (held_ >= 0) row.values[held_] = heldRows_.value(row.rowid);
      rows_.append(row);
    }
    // The prepared query belongs to the database object, so its result is released here rather
    // than at the end of the scope.
    q.finish();
  }
  endResetModel();
  return ok;
}

int InPlaceTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return int(rows_.size()) + (canAdd_ ? 1 : 0);
}

int InPlaceTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(def_.columns.size());
}

QVariant InPlaceTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  if (role == Qt::ForegroundRole) return QColor(0, 0, 255);
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  // The blank last line has no entry in rows_; it shows empty text.
  if (index.row() >= rows_.size()) return QString();
  const QVariant& v = rows_.at(index.row()).values.at(index.column());
  const QString text = in_place_grid_detail::displayText(v);
  if (text.isEmpty()) return text;
  switch (typeOf(index.column())) {
    case db::ColumnType::Date:
      return formatDate(in_place_grid_detail::asDate(v));
    case db::ColumnType::Double:
    case db::ColumnType::Currency:
      return plainNumber(v);
    default:
      return text;
  }
}

// Rows past the stored ones, the blank line included, give an invalid QVariant instead of reaching
// outside rows_.
QVariant InPlaceTableModel::storedValue(int row, int column) const {
  if (row < 0 || row >= rows_.size() || column < 0 || column >= columnCount()) return {};
  return rows_.at(row).values.at(column);
}

QVariant InPlaceTableModel::value(int row, const QString& field) const {
  const int column = fieldIndex(field);
  if (row < 0 || row >= storedRows() || column < 0) return {};
  const QVariant v = storedValue(row, column);
  // An empty text in a date or number field counts as no value; in a text field it is a value of
  // its own.
  if (v.isNull() || (v.toString().isEmpty() && typeOf(column) != db::ColumnType::Text)) return {};
  if (typeOf(column) == db::ColumnType::Date) return in_place_grid_detail::asDate(v);
  return v;
}

QString InPlaceTableModel::text(int row, const QString& field) const { return value(row, field).toString(); }

Decimal InPlaceTableModel::decimal(int row, const QString& field) const {
  return Decimal::fromDouble(value(row, field).toDouble());
}

QDate InPlaceTableModel::date(int row, const QString& field) const { return value(row, field).toDate(); }

QVariant InPlaceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    // A caption given by the form wins over the shared heading.
    if (const auto caption = captions_.constFind(section); caption != captions_.cend()) return *caption;
    if (section < 0 || section >= def_.columns.size()) return {};
    return fieldHeading(def_.columns.at(section).name);
  }
  if (isNewRowLine(section)) return QStringLiteral("*");
  if (section == pending_) return QStringLiteral("\u270E");  // the row being edited
  return QString();
}

Qt::ItemFlags InPlaceTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // A column outside the list reads as locked, so it cannot be edited.
  if (!locked_.value(index.column(), true)) f |= Qt::ItemIsEditable;
  return f;
}

// Turns typed text into the column's type. On a refusal the message has already been shown and
// `out` is left untouched, so callers only need to stop.
bool InPlaceTableModel::toFieldValue(int column, const QVariant& typed, QVariant* out) const {
  const db::Column& c = def_.columns.at(column);
  const QString text = typed.toString();
  // Blank input empties a field of any type but text. In a text field blanks are kept as typed,
  // and only a wholly empty text becomes Null.
  if (text.trimmed().isEmpty() && c.type != db::ColumnType::Text) {
    *out = QVariant();
    return true;
  }
  switch (c.type) {
    case db::ColumnType::Text:
      *out = text.isEmpty() ? QVariant() : QVariant(c.width > 0 ? cutToWidth(text, c.width) : text);
      return true;
    case db::ColumnType::Integer:
    case db::ColumnType::Long: {
      bool ok = false;
      const qlonglong n = text.trimmed().toLongLong(&ok);
      // The limits are those of 16 and 32 bits: 40000 is refused in an Integer field, whose
      // highest value is 32767, and accepted in a Long one. A text such as "12,5" fails the
      // conversion itself.
      const qlonglong low = c.type == db::ColumnType::Integer ? std::numeric_limits<int16_t>::min()
                                                          : std::numeric_limits<int32_t>::min();
      const qlonglong high = c.type == db::ColumnType::Integer ? std::numeric_limits<int16_t>::max()
                                                           : std::numeric_limits<int32_t>::max();
      if (!ok || n < low || n > high) {
        messages_.critical(kMsgNotNumeric);
        return false;
      }
      *out = n;
      return true;
    }
    case db::ColumnType::Double:
    case db::ColumnType::Currency: {
      const std::optional<double> n = parseNumber(text);
      // An amount beyond what the field holds is no number for it.
      if (!n || (c.type == db::ColumnType::Currency && !parseTypedAmount(text))) {
        messages_.critical(kMsgNotNumeric);
        return false;
      }
      *out = *n;
      return true;
    }
    case db::ColumnType::Date: {
      // A value set by code may already be a date and needs no parsing.
      if (typed.typeId() == QMetaType::QDate) {
        *out = typed;
        return true;
      }
      // Without a working year the parser is given 0.
      const std::optional<QDate> date = parseTypedDate(text.trimmed(), workingYear_ ? workingYear_() : 0);
      if (!date) {
        messages_.info(kMsgBadDate);
        return false;
      }
      *out = *date;
      return true;
    }
    case db::ColumnType::Boolean:
      *out = typed;
      return true;
  }
  messages_.critical(kMsgNotNumeric);
  return false;
}

// Converts first, then settles the row left behind, then changes this one. A text that is refused
// therefore neither writes the other pending row nor creates a new one.
bool InPlaceTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
  int row = index.row();
  const int column = index.column();
  if (row >= rowCount()) return false;

  QVariant stored;
  lastTextRefused_ = !toFieldValue(column, value, &stored);
  if (lastTextRefused_) return false;
  // Leaving a row for another writes it first.
  if (pending_ >= 0 && pending_ != row) {
    const int left = pending_;
    const int before = int(rows_.size());
    writePendingRow();
    // A refused new row was taken away: the blank line after it moved up.
    if (int(rows_.size()) < before && row > left) --row;
  }
  if (isNewRowLine(row)) {
    if (stored.isNull()) return false;  // nothing typed: no row
    if (column == held_) return false;  // a held value is a stored row's
    Row fresh;
    fresh.values.reserve(def_.columns.size());
    for (const db::Column& c : def_.columns) {
      // A new row starts with the filter's values, so that it belongs to the rows shown; the other
      // fields take their declared defaults.
      const int f = filterColumns_.indexOf(c.name);
      fresh.values.append(f >= 0 ? filterValues_.at(f) : c.defaultValue);
    }
    // The line being typed in keeps its number and turns into the new row, while a fresh blank
    // line appears below it. Announcing the insertion at `row` itself would push the current cell
    // and its editor down by one.
    beginInsertRows({}, row + 1, row + 1);  // the blank line moves down
    rows_.append(fresh);
    endInsertRows();
  }
  // The snapshot is taken at the row's first edit. Later edits of the same row must not replace
  // it, or write() would miss the earlier changes and an undo would be partial.
  if (pending_ < 0) {
    pending_ = row;
    original_ = rows_.at(row).values;
  }
  rows_[row].values[column] = stored;
  emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
  emit headerDataChanged(Qt::Vertical, row, row);
  return true;
}

// Looks in the store for another row with the same values in a unique index, so that the user gets
// the duplicate message instead of a general failure. An index on A and B asks "A = ? AND B = ?
// AND rowid <> ?".
bool InPlaceTableModel::keyTaken(db::Database& db, const Row& row) {
  for (const db::Index& ix : std::as_const(def_.indexes)) {
    if (!ix.unique) continue;
    QStringList where;
    QVariantList params;
    bool complete = true;
    for (const QString& column : ix.columns) {
      const QVariant v = row.values.value(fieldIndex(column));
      if (v.isNull()) complete = false;  // Null keys never clash
      where << db::sqltext::quoteIdentifier(column) + QStringLiteral(" = ?");
      params << v;
    }
    if (!complete) continue;
    where << QStringLiteral("rowid <> ?");
    // Leaves the row itself out, so a stored row saved with its key unchanged does not clash with
    // its own record.
    params << row.rowid;
    const QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)")
                            .arg(db::sqltext::quoteIdentifier(def_.name), where.join(QStringLiteral(" AND ")));
    if (db.scalar(sql, params).toInt() != 0) return true;
  }
  return false;
}

const Form* InPlaceTableModel::ownerForm() const {
  for (QObject* o = parent(); o; o = o->parent())
    if (const auto* form = dynamic_cast<const Form*>(o)) return form;
  return nullptr;
}

// The grid shows the rows it writes as it writes them: its form is not told
// of them as another's change (it would read itself again halfway through).
struct InPlaceTableModel::OwnRows {
  explicit OwnRows(const InPlaceTableModel& model) {
    if (const Form* form = model.ownerForm()) own.emplace(form->forms().changes(), form);
  }
  std::optional<ChangeDelivery::Writing> own;
};

// Inserts a row whose rowid is 0 and updates any other. An early return leaves the transaction
// uncommitted, so nothing of the row stays in the store. On false, `refusal` holds the text that
// tells writePendingRow how to report it.
bool InPlaceTableModel::write(Row& row, QString* refusal) {
  *refusal = kMsgGridRowNotSaved;
  // A row whose only change is its held value has nothing for the store.
  bool changed = row.rowid == 0;
  for (int i = 0; i < def_.columns.size() && !changed; ++i)
    changed = i != held_ && row.values.at(i) != original_.value(i);
  // An unchanged row succeeds without the store being asked for, so passing through rows needs no
  // connection.
  if (!changed) return true;
  db::Database* store = store_ ? store_() : nullptr;
  if (!store) return false;
  db::Database& db = *store;
  if (keyTaken(db, row)) {
    *refusal = kMsgGridDuplicateKey;
    return false;
  }
  // Declared before the transaction and so destroyed after it: the rows still count as the form's
  // own while the commit runs.
  const OwnRows own(*this);
  db::Transaction tx(db);
  if (row.rowid == 0) {
    auto rs = db::Recordset::table(db, def_.name, QString());
    rs.addNew();
    for (int i = 0; i < def_.columns.size(); ++i)
      if (i != held_) rs.setField(def_.columns.at(i).name, row.values.at(i));
    if (!rs.update()) return false;
    // Read before anything else can insert on this connection. The row receives the number only
    // after the commit; if that fails it still has 0 and is taken away as a new row.
    const qint64 rowid = db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    if (!tx.commit()) return false;
    row.rowid = rowid;
    return true;
  }
  // A code other rows name stays as it is: they would name a record no
  // longer there. Asked inside the write's transaction.
  const QVariantList stored = referenceKey(db, original_);
  // The check runs when the code really differs. Changing "ab" to "AB" passes without it, since
  // the collation treats both as the same code.
  if (!stored.isEmpty() && !in_place_grid_detail::sameKey(stored, referenceKey(db, row.values))) {
    switch (db::recordUse(db, def_.name, stored)) {
      case db::RecordUse::Used: *refusal = kMsgGridKeyInUse; return false;
      // When the use cannot be determined the change is refused with the general message set at
      // the start.
      case db::RecordUse::Unknown: return false;
      case db::RecordUse::Unused: break;
    }
  }
  auto rs = db::Recordset::query(db, QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(db::sqltext::quoteIdentifier(def_.name)),
                                 {row.rowid});
  if (rs.eof()) return false;  // deleted meanwhile
  rs.edit();
  for (int i = 0; i < def_.columns.size(); ++i) {
    // Only fields that differ from the snapshot are set, so the others are not overwritten with
    // values read earlier.
    if (i != held_ && row.values.at(i) != original_.value(i)) rs.setField(def_.columns.at(i).name, row.values.at(i));
  }
  return rs.update() && tx.commit();
}

// Keeps the order of the declared reference, since the values are matched by position. A column
// the table lacks leaves a null in its place rather than shifting those after it.
QVariantList InPlaceTableModel::referenceKey(db::Database& db, const QVector<QVariant>& values) const {
  QVariantList key;
  const db::References* references = db.schema().references(def_.name);
  if (!references) return key;
  for (const QString& column : references->key) {
    const int f = fieldIndex(column);
    key << (f < 0 ? QVariant() : values.value(f));
  }
  return key;
}

InPlaceTableModel::Deletion InPlaceTableModel::deleteStored(db::Database& db, const QList<int>& rows) {
  // One deletion, one transaction, however many rows.
  const OwnRows own(*this);
  db::Transaction tx(db);
  const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::sqltext::quoteIdentifier(def_.name));
  for (int r : rows) {
    // A new row has no record in the store to delete.
    if (rows_.at(r).rowid == 0) continue;
    // A row that other rows still name stays, as the store would keep it
    // if it knew the relation: none of the rows goes.
    const QVariantList key = referenceKey(db, rows_.at(r).values);
    if (!key.isEmpty()) {
      switch (db::recordUse(db, def_.name, key)) {
        // Returning here abandons the transaction, so rows deleted earlier in this loop come back:
        // if the third of three is in use, all three stay.
        case db::RecordUse::Used: return Deletion::InUse;
        case db::RecordUse::Unknown: return Deletion::Failed;
        case db::RecordUse::Unused: break;
      }
    }
    if (!db.exec(sql, {rows_.at(r).rowid})) return Deletion::Failed;
  }
  return tx.commit() ? Deletion::Deleted : Deletion::Failed;
}

void InPlaceTableModel::reportStoreRefusal(WriteAction action, const QString& refusal) {
  db::Database* db = store_ ? store_() : nullptr;
  if (const Form* form = ownerForm()) {
    form->reportFailedWrite(action, db, refusal);
    return;
  }
  messages_.critical(refusal);
}

// The row header is refreshed too, because its pencil mark depends on pending_; callers change
// pending_ first.
void InPlaceTableModel::emitRowChanged(int row) {
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  emit headerDataChanged(Qt::Vertical, row, row);
}

void InPlaceTableModel::dropPendingNewRow() {
  const int row = pending_;
  // Cleared before the removal is announced. The removal can move the view's current row, which
  // calls writePendingRow again; with pending_ at -1 that call does nothing.
  pending_ = -1;
  original_.clear();
  beginRemoveRows({}, row, row);
  rows_.removeAt(row);
  endRemoveRows();
}

// Returns true when nothing is pending. After a refusal the row is no longer pending either: it
// has been restored or taken away, so a second call returns true.
bool InPlaceTableModel::writePendingRow() {
  if (pending_ < 0) return true;
  const int row = pending_;
  // The form's check comes before any access to the store, and a row it refuses gets no message
  // from here.
  if (rowCheck_ && !rowCheck_(rows_.at(row).values)) {
    restoreRefusedRow(row);
    return false;
  }
  QString refusal;
  if (write(rows_[row], &refusal)) {
    // The held value is recorded after the write, since a new row has no rowid before it.
    keepHeld(rows_.at(row));
    pending_ = -1;
    original_.clear();
    emitRowChanged(row);
    return true;
  }
  // The general refusal goes through the form's failure report; a duplicate or used key has its
  // own text and is shown directly.
  if (refusal == kMsgGridRowNotSaved) reportStoreRefusal(WriteAction::Save, refusal);
  else messages_.critical(refusal);
  restoreRefusedRow(row);
  return false;
}

void InPlaceTableModel::restoreRefusedRow(int row) {
  if (rows_.at(row).rowid == 0) {
    dropPendingNewRow();
  } else {
    rows_[row].values = original_;
    pending_ = -1;
    original_.clear();
    emitRowChanged(row);
  }
}

// Undoes the whole row and not just the current cell: with two fields edited, both return to the
// snapshot. A new row vanishes.
void InPlaceTableModel::revert() {
  if (pending_ < 0) return;
  if (rows_.at(pending_).rowid == 0) {
    dropPendingNewRow();
    return;
  }
  const int row = pending_;
  rows_[row].values = original_;
  pending_ = -1;
  original_.clear();
  emitRowChanged(row);
}

bool InPlaceTableModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0) return false;
  QList<int> rows;
  // Row 2 with count 3 gives 2, 3 and 4; numbers beyond the stored rows are dropped by
  // removeRowList.
  for (int r = row; r < row + count; ++r) rows << r;
  return removeRowList(rows);
}

bool InPlaceTableModel::removeRowList(QList<int> rows) {
  // Highest first and without repeats: 2, 5, 2 becomes 5, 2. Removing row 5 then leaves number 2
  // still valid.
  std::sort(rows.begin(), rows.end(), std::greater<int>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // The blank line is never removed.
  rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return r < 0 || r >= rows_.size(); }),
             rows.end());
  if (!canDelete_ || rows.isEmpty()) return false;
  if (pending_ >= 0 && !rows.contains(pending_)) {
    // A row that stays is saved first; if it is refused, the deletion does not start.
    if (!writePendingRow()) return false;
  }
  // Here the pending row is one of those to delete. Its stored values are put back first, so the
  // check for references looks for the code in the store and not for one just typed.
  if (pending_ >= 0) {
    // The edits of a row about to go are dropped with it.
    if (rows_.at(pending_).rowid != 0) rows_[pending_].values = original_;
    pending_ = -1;
    original_.clear();
  }
  db::Database* db = store_ ? store_() : nullptr;
  // A store that cannot be reached counts as a failed deletion.
  const Deletion done = db ? deleteStored(*db, rows) : Deletion::Failed;
  if (done != Deletion::Deleted) {
    reportStoreRefusal(WriteAction::Delete, done == Deletion::InUse ? kMsgGridRowInUse : kMsgGridRowNotDeleted);
    return false;
  }
  // The grid's rows go only once the store has committed, so after a refusal they are all still
  // shown. Their held values go with them.
  for (int r : std::as_const(rows)) {  // from the bottom up
    heldRows_.remove(rows_.at(r).rowid);
    heldOrder_.removeAll(rows_.at(r).rowid);
    beginRemoveRows({}, r, r);
    rows_.removeAt(r);
    endRemoveRows();
  }
  return true;
}

// --- InPlaceGridView ------------------------------------------------------

InPlaceGridView::InPlaceGridView(QWidget* parent) : QTableView(parent) {
  QPalette p = palette();
  p.setColor(QPalette::Text, QColor(0, 0, 255));
  setPalette(p);
  // Record selectors: a narrow row header that selects the whole row.
  verticalHeader()->setVisible(true);
  // Whole-row selection by the row header is what the Delete key acts on.
  verticalHeader()->setSectionsClickable(true);
  verticalHeader()->setMinimumWidth(18);
  // One line per row, as the old grids.
  setWordWrap(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

void InPlaceGridView::setGridModel(InPlaceTableModel* model) {
  model_ = model;
  // Setting a model gives the view a new selection model, so the connection below has to come
  // after this.
  setModel(model);
  setItemDelegate(new in_place_grid_detail::WidthDelegate(model->table(), this));
  // Moving to another row writes the row left, even when no editor was open.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current, const QModelIndex& previous) {
            if (model_ && current.row() != previous.row()) model_->writePendingRow();
          });
}

void InPlaceGridView::setColumnTwips(int column, int twips) {
  // 15 twips to a pixel on a 96-dpi screen.
  setColumnWidth(column, twips / 15);
}

QWidget* InPlaceGridView::openEditor() const {
  if (state() != QAbstractItemView::EditingState) return nullptr;
  // The current cell's own widget is preferred; failing that, a focused widget inside the viewport
  // is taken as the editor.
  if (QWidget* editor = indexWidget(currentIndex())) return editor;
  QWidget* focused = QApplication::focusWidget();
  return focused && viewport()->isAncestorOf(focused) ? focused : nullptr;
}

bool InPlaceGridView::finishEditing() {
  // Asked again while a commit's refusal is on screen: that commit ends it.
  if (committing_) return false;
  // The open text must reach the model before the row is written, or the row would be saved
  // without it. A text refused now or just before stops here, with its editor left open.
  if (QWidget* editor = openEditor()) {
    commitData(editor);
    if (editor == refusedEditor_) return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  return !model_ || model_->writePendingRow();
}

void InPlaceGridView::commitData(QWidget* editor) {
  // One commit at a time; the text just refused is not offered again by
  // the other handlers of the same key.
  if (committing_ || !editor || editor == refusedEditor_) return;
  // The refusal's message runs its own event loop, in which the editor may be destroyed; the
  // guarded pointer then reads null.
  QPointer<QWidget> guard(editor);
  committing_ = true;
  closeAsked_ = false;
  QTableView::commitData(editor);
  committing_ = false;
  const bool refused = model_ && model_->lastTextRefused() && guard;
  const bool closeAsked = closeAsked_ && closeAskedEditor_;
  closeAsked_ = false;
  if (!refused) {
    // The close put off during the commit is carried out now. After a refusal it is dropped
    // instead, which keeps the editor open.
    if (closeAsked) QTableView::closeEditor(closeAskedEditor_, closeAskedHint_);
    return;
  }
  // The refused text stays in its cell to be corrected there.
  refusedEditor_ = editor;
  // The number ties the queued call to this refusal. If refusal 2 happens before the call queued
  // by refusal 1 runs, that call sees 1 against 2 and leaves the newer mark in place.
  const int refusal = ++refusals_;
  editor->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
  // Queued after whatever the same key queued (the editor's own commit and
  // close): those find the refusal still standing; a later key does not.
  QMetaObject::invokeMethod(
      this, [this, refusal] {
        if (refusal == refusals_) refusedEditor_ = nullptr;
      },
      Qt::QueuedConnection);
}

void InPlaceGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (committing_) {
    // The commit still works on this editor: it closes it once done.
    closeAskedEditor_ = editor;
    closeAskedHint_ = hint;
    closeAsked_ = true;
    return;
  }
  // Enter, Tab or a form's own close leave a refused text where it is;
  // Escape gives the cell its value back, and so does a move to another
  // cell (the editor does not stay behind on the cell left).
  if (editor == refusedEditor_ && hint != QAbstractItemDelegate::RevertModelCache &&
      indexWidget(currentIndex()) == editor)
    return;
  // The mark goes with the editor that is closing, so it does not hold back later commits.
  if (editor == refusedEditor_) refusedEditor_ = nullptr;
  QTableView::closeEditor(editor, hint);
}

void InPlaceGridView::keyPressEvent(QKeyEvent* event) {
  // During an edit the key belongs to the text and takes the ordinary path.
  if (event->key() == Qt::Key_Delete && model_ && model_->canDelete() && state() != QAbstractItemView::EditingState) {
    QList<int> rows;
    // Counts rows selected in full; with only single cells selected the list is empty and the key
    // goes on to the base class.
    for (const QModelIndex& i : selectionModel()->selectedRows()) rows << i.row();
    if (!rows.isEmpty()) {
      model_->removeRowList(rows);
      // The key is used up even when the deletion was refused, as the user has had the message.
      event->accept();
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

}  // namespace orva

namespace orva {

void arrangeGridColumns(InPlaceGridView& view, InPlaceTableModel& model, const QList<GridColumn>& columns) {
  QHeaderView* header = view.horizontalHeader();
  // Everything is hidden first, so a field the list does not name stays hidden.
  for (int c = 0; c < model.columnCount(); ++c) view.setColumnHidden(c, true);
  int visual = 0;
  for (const GridColumn& column : columns) {
    const QString field = QString::fromLatin1(column.field);
    const int logical = model.fieldIndex(field);
    if (logical < 0) continue;
    if (column.caption) model.setCaption(field, QString::fromUtf8(column.caption));
    model.setLocked(field, column.locked);
    // Moves the column on screen only; its logical number, which the model uses, is unchanged. For
    // fields A, B, C and a list of C, A, the first move gives C, A, B and the second leaves A at
    // position 1. An unknown field takes no position.
    header->moveSection(header->visualIndex(logical), visual++);
    // A column hidden by a negative width still gets its caption, lock and position; a width of 0
    // shows it at the default width.
    if (column.twips < 0) continue;
    view.setColumnHidden(logical, false);
    if (column.twips > 0) view.setColumnTwips(logical, column.twips);
  }
}

}  // namespace orva
