#include <gtest/gtest.h>

#include <QObject>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/Database.h"
#include "platform/forms/QueryGrid.h"
#include "support/TempDir.h"

namespace orva {
namespace {

// A column whose texts repeat, change to others of the same length, empty
// and Null, over more rows than one block of the grid: every read gives the
// row's own text, in whatever order the rows are read.
class QueryGridTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db::Schema s;
    s.add({QStringLiteral("righe"),
           {db::longCol(QStringLiteral("numero")), db::textCol(QStringLiteral("testo"), 20),
            db::textCol(QStringLiteral("altro"), 20)},
           {{QStringLiteral("primary"), {QStringLiteral("numero")}, true}}});
    QString error;
    data = db::Database::open(dir.file(QStringLiteral("data.db")), s, &error);
    ASSERT_TRUE(data) << error.toStdString();
    const QVariant cycle[] = {QStringLiteral("AB"), QStringLiteral("AB"), QStringLiteral("AC"), QStringLiteral(""),
                              QStringLiteral(""),   QVariant(),           QStringLiteral("AB"), QStringLiteral("àé"),
                              QStringLiteral("ÀÉ"), QStringLiteral("àé")};
    db::Transaction tx(*data);
    for (int n = 0; n < kRows; ++n) {
      const QVariant text = cycle[n % 10];
      const QVariant other = n % 3 ? QVariant(QStringLiteral("AB")) : QVariant(QStringLiteral("X%1").arg(n % 7));
      ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO righe (numero, testo, altro) VALUES (?, ?, ?)"),
                             {n, text, other}))
          << data->lastError().toStdString();
      expected.push_back({text, other});
    }
    ASSERT_TRUE(tx.commit());
  }

  void expectRow(const GridModel& grid, int row) {
    for (int c = 0; c < 2; ++c) {
      const QVariant want = expected[size_t(row)][size_t(c)];
      const QVariant got = grid.value(row, c + 1);
      if (want.isNull()) {
        EXPECT_TRUE(got.isValid() && got.isNull()) << "row " << row;
        continue;
      }
      EXPECT_EQ(got.typeId(), QMetaType::QString) << "row " << row;
      EXPECT_EQ(got.toString(), want.toString()) << "row " << row << " column " << c;
    }
  }

  static constexpr int kRows = 700;
  const QString sql = QStringLiteral("SELECT numero, testo, altro FROM righe ORDER BY numero");
  test::TempDir dir;
  std::unique_ptr<db::Database> data;
  std::vector<std::vector<QVariant>> expected;
};

TEST_F(QueryGridTextTest, FetchedRowsReadTheirOwnTextsForwardsAndBackwards) {
  GridModel grid;
  ASSERT_TRUE(grid.reload(data.get(), sql, {}));
  while (grid.canFetchMore()) grid.fetchMore();
  ASSERT_EQ(grid.rowCount(), kRows);
  for (int r = 0; r < kRows; ++r) expectRow(grid, r);
  for (int r = kRows - 1; r >= 0; r -= 3) expectRow(grid, r);
  // A reload forgets what the rows before held.
  ASSERT_TRUE(grid.reload(data.get(), QStringLiteral("SELECT numero, altro, testo FROM righe ORDER BY numero"), {}));
  while (grid.canFetchMore()) grid.fetchMore();
  EXPECT_EQ(grid.value(3, 1).toString(), expected[3][1].toString());
  EXPECT_EQ(grid.value(3, 2).toString(), expected[3][0].toString());
}

TEST_F(QueryGridTextTest, CountedRowsReadTheirOwnTextsAcrossBlocks) {
  GridModel grid;
  ASSERT_TRUE(grid.reloadCounted(data.get(), sql, {}, kRows));
  ASSERT_EQ(grid.rowCount(), kRows);
  for (int r = kRows - 1; r >= 0; --r) expectRow(grid, r);
  for (int r = 0; r < kRows; r += 2) expectRow(grid, r);
}

// A grid opened after another one has gone, and a grid reloaded with
// fewer rows and then more, read only their own rows: no row, text or
// column of the rows before shows through.
TEST_F(QueryGridTextTest, ReloadsAndNewGridsReadOnlyTheirOwnRows) {
  {
    GridModel first;
    ASSERT_TRUE(first.reload(data.get(), sql, {}));
    while (first.canFetchMore()) first.fetchMore();
    ASSERT_EQ(first.rowCount(), kRows);
  }
  GridModel grid;
  ASSERT_TRUE(grid.reload(data.get(), QStringLiteral("SELECT testo FROM righe WHERE numero >= 600 ORDER BY numero"), {}));
  while (grid.canFetchMore()) grid.fetchMore();
  ASSERT_EQ(grid.rowCount(), kRows - 600);
  ASSERT_EQ(grid.columnCount(), 1);
  for (int r = 0; r < grid.rowCount(); ++r) {
    const QVariant want = expected[size_t(600 + r)][0];
    EXPECT_EQ(grid.value(r, 0).isNull(), want.isNull()) << "row " << r;
    EXPECT_EQ(grid.value(r, 0).toString(), want.toString()) << "row " << r;
  }
  ASSERT_TRUE(grid.reload(data.get(), sql, {}));
  while (grid.canFetchMore()) grid.fetchMore();
  ASSERT_EQ(grid.rowCount(), kRows);
  for (int r = 0; r < kRows; ++r) expectRow(grid, r);
  ASSERT_TRUE(grid.reload(data.get(), sql.left(sql.indexOf(QStringLiteral(" ORDER"))) +
                                          QStringLiteral(" WHERE numero < 3 ORDER BY numero"),
                          {}));
  EXPECT_FALSE(grid.canFetchMore());
  ASSERT_EQ(grid.rowCount(), 3);
  for (int r = 0; r < 3; ++r) expectRow(grid, r);
  EXPECT_FALSE(grid.value(3, 1).isValid());
}

// A column whose values change their kind from row to row (SQLite keeps
// each value's own) gives each row its own kind and value, the text "5"
// beside the number 5 and the bytes "5", over more than one block.
// Rows appended after those held are announced as inserted, never as a
// reset, read their own texts, and leave the grid's query as it was; a grid
// that does not hold every row of its query, or another set of columns,
// takes nothing.
TEST_F(QueryGridTextTest, AppendedRowsFollowTheRowsHeldAsInsertedRows) {
  const QString upTo = QStringLiteral("SELECT numero, testo, altro FROM righe WHERE numero < ? ORDER BY numero");
  const QString range = QStringLiteral("SELECT numero, testo, altro FROM righe WHERE numero >= ? AND numero < ? ORDER BY numero");
  GridModel grid;
  ASSERT_TRUE(grid.reload(data.get(), upTo, {20}));
  ASSERT_EQ(grid.rowCount(), 20);
  int resets = 0, inserted = 0;
  QObject::connect(&grid, &QAbstractItemModel::modelReset, [&] { ++resets; });
  QObject::connect(&grid, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
    EXPECT_EQ(first, 20);
    inserted += last - first + 1;
  });
  ASSERT_TRUE(grid.appendRows(data.get(), range, {20, 23}));
  EXPECT_EQ(grid.rowCount(), 23);
  EXPECT_EQ(inserted, 3);
  EXPECT_EQ(resets, 0);
  for (int r = 0; r < 23; ++r) expectRow(grid, r);
  EXPECT_EQ(grid.lastQuery(), upTo);
  // Nothing found: nothing announced.
  ASSERT_TRUE(grid.appendRows(data.get(), range, {5000, 5001}));
  EXPECT_EQ(grid.rowCount(), 23);
  // Other columns: refused, the rows as they were.
  EXPECT_FALSE(grid.appendRows(data.get(), QStringLiteral("SELECT numero, testo FROM righe WHERE numero = 30"), {}));
  EXPECT_EQ(grid.rowCount(), 23);
  EXPECT_EQ(grid.columnCount(), 3);
  for (int r = 0; r < 23; ++r) expectRow(grid, r);
  // A grid with rows still to fetch, or a counted one, takes nothing.
  ASSERT_TRUE(grid.reload(data.get(), sql, {}));
  ASSERT_TRUE(grid.canFetchMore());
  EXPECT_FALSE(grid.appendRows(data.get(), range, {690, 700}));
  ASSERT_TRUE(grid.reloadCounted(data.get(), sql, {}, kRows));
  EXPECT_FALSE(grid.appendRows(data.get(), range, {690, 700}));
  EXPECT_EQ(grid.rowCount(), kRows);
  EXPECT_EQ(inserted, 3);
}

// The grid's query read again after a write under it: the views are told
// only of the rows whose cells changed, then read past the rows held as they
// are now; a list that held all its rows announces a row added after them
// as inserted; fewer rows, another query or other values reset the grid.
TEST_F(QueryGridTextTest, ReadAgainTellsOnlyTheRowsThatChanged) {
  GridModel grid;
  ASSERT_TRUE(grid.reload(data.get(), sql, {}));
  ASSERT_EQ(grid.rowCount(), 256);
  int resets = 0, inserted = 0;
  QList<std::pair<int, int>> changed;
  QObject::connect(&grid, &QAbstractItemModel::modelReset, [&] { ++resets; });
  QObject::connect(&grid, &QAbstractItemModel::rowsInserted,
                   [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
  QObject::connect(&grid, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& from, const QModelIndex& to) { changed.append({from.row(), to.row()}); });
  const auto write = [this](int number, const QVariant& text) {
    ASSERT_TRUE(data->exec(QStringLiteral("UPDATE righe SET testo = ? WHERE numero = ?"), {text, number}));
    expected[size_t(number)][0] = text;
  };
  write(7, QStringLiteral("SETTE"));
  write(8, QVariant());
  write(40, QStringLiteral("QUARANTA"));
  write(500, QStringLiteral("CINQUECENTO"));  // not yet read by the grid
  ASSERT_TRUE(grid.readAgain(data.get(), sql, {}));
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(changed, (QList<std::pair<int, int>>{{7, 8}, {40, 40}}));
  EXPECT_EQ(grid.rowCount(), 256);
  while (grid.canFetchMore()) grid.fetchMore();
  ASSERT_EQ(grid.rowCount(), kRows);
  for (int r = 0; r < kRows; ++r) expectRow(grid, r);

  // Nothing changed: nothing told.
  changed.clear();
  ASSERT_TRUE(grid.readAgain(data.get(), sql, {}));
  EXPECT_TRUE(changed.isEmpty());
  EXPECT_EQ(resets, 0);

  // A short list holding all its rows: a row after them is inserted.
  const QString some =
      QStringLiteral("SELECT numero, testo, altro FROM righe WHERE numero < ? OR numero > 10000 ORDER BY numero");
  ASSERT_TRUE(grid.reload(data.get(), some, {20}));
  ASSERT_EQ(grid.rowCount(), 20);
  resets = 0;
  inserted = 0;
  changed.clear();
  ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO righe (numero, testo, altro) VALUES (20000, 'ULTIMA', 'X')")));
  ASSERT_TRUE(grid.readAgain(data.get(), some, {20}));
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(inserted, 1);
  EXPECT_TRUE(changed.isEmpty());
  ASSERT_EQ(grid.rowCount(), 21);
  EXPECT_EQ(grid.value(20, 1).toString(), "ULTIMA");
  // A row fewer, or other values: read anew.
  ASSERT_TRUE(data->exec(QStringLiteral("DELETE FROM righe WHERE numero = 3")));
  ASSERT_TRUE(grid.readAgain(data.get(), some, {20}));
  EXPECT_EQ(resets, 1);
  ASSERT_EQ(grid.rowCount(), 20);
  EXPECT_EQ(grid.value(3, 0).toInt(), 4);
  ASSERT_TRUE(grid.readAgain(data.get(), some, {10}));
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(grid.rowCount(), 10);
}

TEST_F(QueryGridTextTest, EachCellKeepsItsOwnKindOfValue) {
  const QString mixed = QStringLiteral(
      "SELECT numero, CASE numero % 6 WHEN 0 THEN 5 WHEN 1 THEN '5' WHEN 2 THEN NULL WHEN 3 THEN CAST('5' AS BLOB) "
      "WHEN 4 THEN 5.5 ELSE '5' END AS misto FROM righe ORDER BY numero");
  struct Kind {
    QMetaType::Type type;
    QVariant value;
  };
  const Kind kinds[] = {{QMetaType::LongLong, qlonglong(5)},        {QMetaType::QString, QStringLiteral("5")},
                        {QMetaType::QString, QVariant()},           {QMetaType::QByteArray, QByteArray("5")},
                        {QMetaType::Double, 5.5},                   {QMetaType::QString, QStringLiteral("5")}};
  const auto check = [&](const GridModel& grid, int r) {
    const Kind& kind = kinds[r % 6];
    const QVariant got = grid.value(r, 1);
    EXPECT_EQ(got.typeId(), int(kind.type)) << "row " << r;
    EXPECT_EQ(got.isNull(), kind.value.isNull()) << "row " << r;
    if (!kind.value.isNull()) EXPECT_EQ(got, kind.value) << "row " << r;
  };
  GridModel fetched;
  ASSERT_TRUE(fetched.reload(data.get(), mixed, {}));
  while (fetched.canFetchMore()) fetched.fetchMore();
  ASSERT_EQ(fetched.rowCount(), kRows);
  for (int r = 0; r < kRows; ++r) check(fetched, r);
  GridModel counted;
  ASSERT_TRUE(counted.reloadCounted(data.get(), mixed, {}, kRows));
  for (int r = kRows - 1; r >= 0; --r) check(counted, r);
}

}  // namespace
}  // namespace orva
