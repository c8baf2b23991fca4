#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/types/Currency.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

// A statement that values a table gets the figures Currency gives: the
// exact product rounded once, halves to even, an empty value as 0.
TEST(DbMoneyFunctionsTest, TimesRoundsTheExactProductHalvesToEven) {
  test::TempDir dir;
  auto db = Database::open(dir.file(QStringLiteral("m.db")), Schema());
  ASSERT_TRUE(db);
  struct Case {
    const char* a;
    const char* b;
    int places;
    double expected;
  };
  const Case cases[] = {
      {"0.125", "1", 2, 0.12},    {"0.135", "1", 2, 0.14},   {"3", "1.255", 2, 3.76},  {"-0.125", "1", 2, -0.12},
      {"2.346", "1", 2, 2.35},    {"1.5", "40", 4, 60},      {"NULL", "2", 2, 0},      {"7", "NULL", 2, 0},
      {"0.0001", "0.5", 4, 0},    {"123456.7891", "3", 4, 370370.3673},
  };
  for (const Case& c : cases) {
    const QVariant v =
        db->scalar(QStringLiteral("SELECT orva_times(%1, %2, %3)").arg(QString::fromLatin1(c.a), QString::fromLatin1(c.b)).arg(c.places));
    EXPECT_EQ(Currency::fromVariant(v), Currency::fromDouble(c.expected)) << c.a << " x " << c.b;
  }
}

// The exact sum: a tenth ten thousand times is 1000, not a float's
// neighbour of it; empty values add nothing; no row sums to 0.
TEST(DbMoneyFunctionsTest, SumAddsExactlyAndSkipsEmptyValues) {
  test::TempDir dir;
  auto db = Database::open(dir.file(QStringLiteral("s.db")), Schema());
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->exec(QStringLiteral("CREATE TABLE q (v REAL)")));
  ASSERT_TRUE(db->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                                      "INSERT INTO q SELECT 0.1 FROM n")));
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO q VALUES (NULL)")));
  EXPECT_EQ(Currency::fromVariant(db->scalar(QStringLiteral("SELECT orva_sum(v) FROM q"))), Currency::fromInt(1000));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT orva_sum(v) FROM q WHERE v > 5")).toDouble(), 0.0);
}

// An amount beyond the range fails the statement, so the run that asked
// for it stops, instead of storing a wrapped figure.
TEST(DbMoneyFunctionsTest, AnAmountBeyondTheRangeFailsTheStatementInsteadOfWrapping) {
  test::TempDir dir;
  auto db = Database::open(dir.file(QStringLiteral("r.db")), Schema());
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->exec(QStringLiteral("CREATE TABLE q (v REAL)")));
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO q VALUES (60000000000), (60000000000)")));
  EXPECT_TRUE(db->exec(QStringLiteral("CREATE TABLE one AS SELECT orva_sum(v) AS t FROM q WHERE rowid = 1")));
  const char* beyond[] = {
      "SELECT orva_sum(v) AS t FROM q",
      "SELECT orva_times(1000000, 1000000, 2) AS t",
      "SELECT orva_times(9223372036854775807, 1, 2) AS t",
  };
  int n = 0;
  for (const char* sql : beyond)
    EXPECT_FALSE(db->exec(QStringLiteral("CREATE TABLE r%1 AS ").arg(++n) + QString::fromLatin1(sql))) << sql;
}

// Every amount within the range reads back from the archive exactly as it
// was written, to the fourth decimal, up to the range's end.
TEST(DbMoneyFunctionsTest, EveryAmountWithinTheRangeReadsBackAsWritten) {
  test::TempDir dir;
  auto db = Database::open(dir.file(QStringLiteral("x.db")), Schema());
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->exec(QStringLiteral("CREATE TABLE q (v REAL)")));
  const int64_t raws[] = {Currency::kMaxRaw,  -Currency::kMaxRaw, Currency::kMaxRaw - 1, 999999999989999,
                          703687441776399,    123456789012345,    99999999999999,        1,
                          -1,                 7036874417766399 / 10};
  for (const int64_t raw : raws) {
    ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM q")));
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO q VALUES (?)"), {Currency::fromRaw(raw).toVariant()}));
    EXPECT_EQ(Currency::fromVariant(db->scalar(QStringLiteral("SELECT v FROM q"))).raw(), raw) << raw;
  }
}

}  // namespace
}  // namespace orva::db
