#include <gtest/gtest.h>

#include <limits>

#include "documents/DocumentTables.h"
#include "documents/Numbering.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"

namespace orva::documents {
namespace {

// Documents numbered without a counter take the number after the highest
// stored in their year, whoever's it is; the counters are not read.
TEST(NextAfterHighest, TakesTheYearsHighestOfEveryCompanyPlusOne) {
  test::AppFixture app;
  db::Database& data = app.withDataDb();
  const HeaderTable sales = kDayCounterSales.numbering();
  Numbering numbering(data);
  EXPECT_EQ(numbering.nextAfterHighest(sales, 2012), 1);

  const auto sale = [&data](int company, int year, qlonglong number) {
    ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO ventet (codutente, anno, numero) VALUES (?, ?, ?)"),
                          {company, year, number}));
  };
  sale(1, 2012, 3);
  sale(2, 2012, 8);   // another company's sale shares the sequence
  sale(1, 2011, 40);  // another year's does not
  EXPECT_EQ(numbering.nextAfterHighest(sales, 2012), 9);
  EXPECT_EQ(numbering.nextAfterHighest(sales, 2011), 41);
  // The closed sales are a table of their own.
  EXPECT_EQ(numbering.nextAfterHighest(kClosedCounterSales.numbering(), 2012), 1);

  // Past the largest number there is none to give.
  sale(1, 2013, std::numeric_limits<int32_t>::max());
  EXPECT_FALSE(numbering.nextAfterHighest(sales, 2013));
  // A table the database does not declare cannot tell.
  HeaderTable unknown = sales;
  unknown.table = QStringLiteral("nosuchtable");
  EXPECT_FALSE(numbering.nextAfterHighest(unknown, 2012));
}

}  // namespace
}  // namespace orva::documents
