#include <gtest/gtest.h>

#include "demo/DemoItems.h"
#include "app/procedures/Ean.h"
#include "card_fixture.h"

namespace orva::test {
namespace {

TEST_F(ItemFormsTest, TheDemoItemsComeWithValidBarcodesAndTheCounterAfterThem) {
  openItemCounter(*data, 0);
  addSupplier(*data, 1, "MOLINO BERGAMASCO S.P.A.");
  {
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoItems(*data, 1, 2012));
    ASSERT_TRUE(tx.commit());
  }
  const int items = count(*data, "articoli");
  EXPECT_GE(items, 5);
  EXPECT_GT(count(*data, "codean"), items);  // one item has a second barcode
  EXPECT_EQ(count(*data, "listi01"), items);
  EXPECT_EQ(itemCounter(*data).toInt(), items);

  for (auto rs = db::Recordset::query(*data, "SELECT eanare, codare FROM codean"); !rs.eof(); rs.moveNext()) {
    const QString ean = rs.text("eanare");
    ASSERT_EQ(ean.size(), 13) << ean.toStdString();
    EXPECT_EQ(ean.right(1), ean13CheckDigit(ean.left(12))) << ean.toStdString();
    EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM articoli WHERE codart = ?", {rs.text("codare")}).toInt(), 1);
  }
  // Every item's group is a demo group, and its description the group's.
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM articoli a JOIN gruppi g ON a.codgru = g.codgru "
                         "AND a.desgru = g.dscgruppo").toInt(),
            items);

  // The items of a supplier that is there carry its code and name, down to
  // their barcodes and price-list rows.
  EXPECT_EQ(itemField(*data, "1", "codfor").toInt(), 1);
  EXPECT_EQ(itemField(*data, "1", "desfor").toString(), "MOLINO BERGAMASCO S.P.A.");
  EXPECT_EQ(value(*data, "SELECT desfor FROM codean WHERE codare = '1'").toString(), "MOLINO BERGAMASCO S.P.A.");
  EXPECT_EQ(value(*data, "SELECT desfor FROM listi01 WHERE codart = '1'").toString(), "MOLINO BERGAMASCO S.P.A.");
  EXPECT_EQ(itemField(*data, "4", "codfor").toInt(), 0);

  // Run again: nothing doubles, the counter stays.
  ASSERT_TRUE(admin::addDemoItems(*data, 1, 2012));
  EXPECT_EQ(count(*data, "articoli"), items);
  EXPECT_EQ(count(*data, "listi01"), items);
  EXPECT_EQ(itemCounter(*data).toInt(), items);
}

}  // namespace
}  // namespace orva::test
