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

// The grid of the chart-of-accounts look-up, without the window: the rows
// of one company's chart, with the typed text always bound. The searches
// while typing offer the general sub-accounts only (`stato` "S", `clifo`
// "E") and walk an index; the search for a word lists every row of the
// company whose description holds it.
class AccountSearch {
 public:
  // `db` may be null (no archive open): every search then shows nothing.
  AccountSearch(db::Database* db, int company, QObject* modelParent);

  GridModel& model() const { return *model_; }

  // Offered sub-accounts whose description is >= `text`, by description.
  void fromDescription(const QString& text);
  // Offered sub-accounts whose number is >= `subAccount`, by number.
  void fromSubAccount(double subAccount);
  // Every row of the company whose description contains `word` (taken
  // literally), by description; all the company's rows for an empty word.
  void containing(const QString& word);

  struct Row {
    int company = 0;
    int group = 0;
    int account = 0;
    double subAccount = 0;
    QString description;
    QString state;
  };
  std::optional<Row> row(int at) const;
  int rowCount() const;

 private:
  void load(const QString& whereAndOrder, const QVariantList& params);
  db::Database* db_;
  int company_;
  GridModel* model_;
};

}  // namespace orva
