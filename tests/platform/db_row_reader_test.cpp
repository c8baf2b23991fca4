#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/RowReader.h"
#include "platform/db/Schema.h"
#include "support/Money.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

using test::dec;

class RowReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = Database::open(dir.file(QStringLiteral("r.db")), Schema());
    ASSERT_TRUE(db);
  }
  test::TempDir dir;
  std::unique_ptr<Database> db;
};

// The numbers 1 to ?, as many rows.
const QString kCount = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) SELECT i, i * 0.5 FROM n");

// A field reads as the decimal a field read as a value would give, and as
// the decimal it was written from.
TEST_F(RowReaderTest, AFieldReadsAsTheDecimalItWasWrittenFrom) {
  struct Case {
    const char* expression;
    const char* decimal;
  } cases[] = {
      {"0.1 + 0.2", "0.3"}, {"1.9997", "1.9997"},   {"-7", "-7"},         {"NULL", "0"},
      {"'2.5'", "2.5"},     {"'abc'", "0"},         {"2.675 * 1", "2.675"}, {"1.0 / 3", "0.333333333333333"},
      {"-0.00005", "-0.00005"}, {"123456789012.3456", "123456789012.346"},
  };
  for (const Case& c : cases) {
    const QString sql = QStringLiteral("SELECT %1").arg(QString::fromLatin1(c.expression));
    RowReader r(*db, sql);
    ASSERT_TRUE(r.next()) << c.expression;
    EXPECT_EQ(r.decimal(0), dec(c.decimal)) << c.expression;
    EXPECT_EQ(r.decimal(0), Decimal::fromVariant(db->scalar(sql))) << c.expression;
    EXPECT_EQ(r.isNull(0), QByteArray(c.expression) == "NULL") << c.expression;
    EXPECT_FALSE(r.next());
    EXPECT_FALSE(r.failed());
  }
}

TEST_F(RowReaderTest, WalksTheRowsWithTheirBoundValuesInOrder) {
  RowReader r(*db, kCount, {4});
  QStringList rows;
  while (r.next()) rows << QStringLiteral("%1:%2").arg(r.number(0)).arg(r.decimal(1).toString());
  EXPECT_EQ(rows, QStringList({"1:0.5", "2:1", "3:1.5", "4:2"}));
  EXPECT_FALSE(r.failed());
  // A text bound as a parameter is a value, never SQL.
  RowReader text(*db, QStringLiteral("SELECT ? = 'O''Brien'"), {QStringLiteral("O'Brien")});
  ASSERT_TRUE(text.next());
  EXPECT_EQ(text.number(0), 1);
}

// A reader left after a few rows gives its statement back reset: the next
// reader of the same SQL starts at the first row; two at once walk apart.
TEST_F(RowReaderTest, AReaderStoppedEarlyLeavesTheNextToStartAfresh) {
  {
    RowReader first(*db, kCount, {3});
    ASSERT_TRUE(first.next());
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.number(0), 2);
  }
  RowReader again(*db, kCount, {3});
  RowReader beside(*db, kCount, {2});
  ASSERT_TRUE(again.next());
  EXPECT_EQ(again.number(0), 1);
  int besideRows = 0;
  while (beside.next()) ++besideRows;
  EXPECT_EQ(besideRows, 2);
  int againRows = 1;
  while (again.next()) ++againRows;
  EXPECT_EQ(againRows, 3);
}

// SQL that does not prepare, and a step that fails after rows were read,
// both say the rows are not all there are.
TEST_F(RowReaderTest, AFailureIsToldNotTakenForTheEnd) {
  RowReader bad(*db, QStringLiteral("SELECT nothing FROM nowhere"));
  EXPECT_FALSE(bad.next());
  EXPECT_TRUE(bad.failed());
  EXPECT_FALSE(bad.lastError().isEmpty());

  // The second row takes the absolute value of the smallest whole number,
  // which SQLite refuses.
  RowReader broken(*db, QStringLiteral("WITH n(i) AS (VALUES (1), (2), (3)) "
                                       "SELECT CASE WHEN i = 2 THEN abs(-9223372036854775807 - 1) ELSE i END FROM n"));
  ASSERT_TRUE(broken.next());
  EXPECT_EQ(broken.number(0), 1);
  EXPECT_FALSE(broken.failed());
  EXPECT_FALSE(broken.next());
  EXPECT_TRUE(broken.failed());
  EXPECT_FALSE(broken.lastError().isEmpty());
  EXPECT_FALSE(broken.next());
}

}  // namespace
}  // namespace orva::db
