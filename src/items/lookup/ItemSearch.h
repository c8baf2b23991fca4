#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class QObject;

namespace orva {

class GridModel;

namespace db {
class Database;
}

namespace items {

// The barcode rows of the item look-ups' grid, without the window: each
// search reruns one query with the typed text as a bound value and positions
// the list on it (the rows from the typed text on, in the order of the
// searched field). The look-up of the documents (Art14) keeps to the codes
// in use (`stato` "B") in its code, EAN, description and word searches and
// shows the supplier; the one of the range's upper bound (Art14b) shows every
// code and no supplier. Every keystroke search walks an index.
class ItemSearch {
 public:
  enum class Kind { Documents, RangeEnd };
  // `db` may be null (no archive open): every search then shows nothing.
  ItemSearch(db::Database* db, Kind kind, QObject* modelParent);

  GridModel& model() const { return *model_; }
  Kind kind() const { return kind_; }

  void fromCode(const QString& text);
  void fromDescription(const QString& text);
  void fromEan(const QString& text);       // Documents only
  void fromSupplier(const QString& text);  // Documents only; blocked codes too
  // The description search of Enter: rows whose description holds the whole
  // text, blanks included, anywhere; an empty text lists every row of
  // `codean`, in every state, by description.
  void words(const QString& text);

  int rowCount() const;
  // The chosen row as the grid shows it; nothing when there is no such
  // data row.
  struct Row {
    QString code, description, ean;
  };
  std::optional<Row> rowAt(int row) const;

 private:
  void load(const QString& where, const QString& order, const QVariantList& params);
  db::Database* db_;
  Kind kind_;
  GridModel* model_;
};

}  // namespace items
}  // namespace orva
