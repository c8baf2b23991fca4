#include <gtest/gtest.h>

#include <cmath>

#include "demo/DemoItems.h"
#include "demo/DemoPriceLists.h"
#include "items/card_fixture.h"

namespace orva::test {
namespace {

TEST_F(ItemFormsTest, TheDemoCateringListHasARowForEveryDemoItem) {
  openItemCounter(*data, 0);
  {
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoItems(*data, 1, 2012));
    ASSERT_TRUE(admin::addDemoPriceLists(*data, 2012));
    ASSERT_TRUE(tx.commit());
  }
  const int items = count(*data, "articoli");
  ASSERT_GE(items, 5);
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM listi01 WHERE codlis = '02'").toInt(), items);
  EXPECT_EQ(value(*data, "SELECT dsclistino FROM listini WHERE codlis = '02'").toString(),
            "LISTINO RISTORAZIONE E HOTEL");
  // Public prices on a step of 5 cents, above the sale price.
  for (auto rs = db::Recordset::query(*data, "SELECT przart, przpub FROM listi01 WHERE codlis = '02'"); !rs.eof();
       rs.moveNext()) {
    const double pub = rs.real("przpub");
    EXPECT_NEAR(std::fmod(std::round(pub * 100), 5.0), 0, 1e-9) << pub;
    EXPECT_GT(pub, rs.real("przart"));
  }
  // Each row keeps its item's stock-management kind, so that the grids of
  // stocked rows (a supplier order's "Da Listino") offer the stocked items.
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM listi01 l JOIN articoli a ON a.codart = l.codart WHERE l.codlis = '02' "
                         "AND l.tipges = a.tipges")
                .toInt(),
            items);
  EXPECT_GT(value(*data, "SELECT COUNT(*) FROM listi01 WHERE codlis = '02' AND tipges = 'M'").toInt(), 0);
  // Run again: nothing doubles.
  ASSERT_TRUE(admin::addDemoPriceLists(*data, 2012));
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM listi01 WHERE codlis = '02'").toInt(), items);
}

}  // namespace
}  // namespace orva::test
