#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

class QObject;

namespace orva {

class GridModel;

namespace db {
class Database;
}

// The customers grid of the customer look-up, without the window: each
// search reruns one query with the typed text as a bound value, and every
// search shows the same twelve columns (the hand-off and the route form read
// them by name). Searches by code and by the start of the name walk an index,
// so they stay instant on a large archive.
class CustomerSearch {
 public:
  // `db` may be null (no archive open): every search then shows nothing.
  CustomerSearch(db::Database* db, QObject* modelParent);

  GridModel& model() const { return *model_; }

  // Customers with a code >= `code`, by code.
  void fromCode(qint64 code);
  // Customers whose name is >= `text` (case and trailing blanks ignored),
  // by name.
  void fromName(const QString& text);
  // Customers whose name contains `word` anywhere, by name; taken literally.
  void containing(const QString& word);
  // Every customer, by name.
  void all();
  // No rows.
  void clear();

  int rowCount() const;
  // "Codice" and "Descrizione" of a grid row; nothing when there is no
  // such row.
  struct Key {
    int32_t code = 0;
    QString name;
  };
  std::optional<Key> rowKey(int row) const;

 private:
  void load(const QString& whereAndOrder, const QVariantList& params);
  db::Database* db_;
  GridModel* model_;
};

// The word of the word search: the text before the first blank among the
// first 30 characters; the whole text when none of them is a blank.
QString customerSearchWord(const QString& box);

// The chosen customer as the hand-off reads it: the grid's twelve columns,
// Null where the row holds Null.
struct CustomerRow {
  int32_t code = 0;
  QVariant name, address, postCode, town, province, priceList, discount, unica, state, bofa, phone;
};
std::optional<CustomerRow> readCustomerRow(db::Database& db, int32_t code);

}  // namespace orva
