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

}  // namespace
}  // namespace orva::db
