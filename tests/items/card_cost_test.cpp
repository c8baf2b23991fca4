/*
 * Checks the cost arithmetic of the item card on plain text values, with no form and no database.
 * Most tests fill a CostBoxes with text as a clerk would type it and pass it to recomputeCost,
 * which rewrites that same object; the results are compared as text, so separators and decimals
 * count as much as the amount. The goods discount helpers are also called directly, to pin how the
 * text is split and which texts are refused. The tests share only the constant case table, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include "items/card/ItemCost.h"

namespace orva::items {
namespace {

// Rows of kCostCases fill these members by position, so moving or inserting one changes what the
// existing rows mean.
struct CostCase {
  const char* name;
  const char* base;
  // Percentages taken in sequence, not summed: 100 with 10 and 5 goes to 90, then 85,5.
  const char* d1;
  const char* d2;
  const char* d3;
  // Pieces paid and pieces free; the cost is multiplied by paid / (paid + free), so 110 with 10+1
  // gives 110 * 10 / 11 = 100.
  const char* goods;
  // An amount, not a percentage, added last: 100 less 10% is 90, 9+1 makes it 81, and a levy of 1
  // gives 82.
  const char* levy;
  const char* finished;
};

// The finished cost as the card shows it after a recomputation.
const CostCase kCostCases[] = {
    {"levy added after the discount", "100", "10", "0", "0", "", "0,5", "90,500"},
    {"discounts apply one on the other", "100", "10", "5", "", "", "", "85,500"},
    {"three discounts", "200", "10", "10", "10", "", "0", "145,800"},
    {"goods discount 10+1", "110", "", "", "", "10+1", "", "100,000"},
    {"goods discount 5+1", "60", "", "", "", "5+1", "", "50,000"},
    {"goods discount rounded to five decimals", "100", "", "", "", "10+3", "", "76,923"},
    {"discounts, then goods discount, then levy", "100", "10", "", "", "9+1", "1", "82,000"},
    {"a leading + leaves the cost", "110", "", "", "", "+1", "", "110,000"},
    {"SM leaves the cost", "110", "", "", "", "SM", "", "110,000"},
    {"OM leaves the cost", "110", "", "", "", "OM", "", "110,000"},
    {"a negative discount raises the cost", "100", "-10", "", "", "", "", "110,000"},
    {"an empty base gives the levy alone", "", "", "", "", "", "", "0,000"},
    {"base shown with its thousands point", "1.234,500", "10", "", "", "", "", "1.111,050"},
    {"base typed with a decimal point", "12.5", "", "", "", "", "", "12,500"},
    {"a typed point before three digits groups thousands", "1.500", "", "", "", "", "", "1.500,000"},
    {"a typed point that cannot group thousands is the decimal comma", "1.5", "", "", "", "", "", "1,500"},
    {"blanks inside the goods discount", "110", "", "", "", "1 0+1", "", "100,000"},
    {"only five characters of the goods discount count", "120", "", "", "", "10+2x", "", "100,000"},
};

TEST(ItemCost, FinishedCostTable) {
  for (const CostCase& c : kCostCases) {
    CostBoxes boxes;
    boxes.base = QString::fromUtf8(c.base);
    boxes.discount1 = QString::fromUtf8(c.d1);
    boxes.discount2 = QString::fromUtf8(c.d2);
    boxes.discount3 = QString::fromUtf8(c.d3);
    boxes.goods = QString::fromUtf8(c.goods);
    boxes.levy = QString::fromUtf8(c.levy);
    recomputeCost(boxes);
    // A failed row does not stop the loop; the name tells which one it was.
    EXPECT_EQ(boxes.finished, QString::fromUtf8(c.finished)) << c.name;
  }
}

TEST(ItemCost, RecomputationFillsEmptyBoxesAndReformatsBaseAndAverage) {
  CostBoxes boxes;
  boxes.base = QStringLiteral("1234,5");
  boxes.average = QStringLiteral("12,3456");
  recomputeCost(boxes);
  EXPECT_EQ(boxes.base, "1.234,500");
  EXPECT_EQ(boxes.discount1, "0");
  EXPECT_EQ(boxes.discount2, "0");
  EXPECT_EQ(boxes.discount3, "0");
  EXPECT_EQ(boxes.levy, "0");
  EXPECT_EQ(boxes.finished, "1.234,500");
  EXPECT_EQ(boxes.average, "12,346");

  // A base shown with its thousands point is read back as shown, again and
  // again.
  recomputeCost(boxes);
  EXPECT_EQ(boxes.base, "1.234,500");
  EXPECT_EQ(boxes.finished, "1.234,500");

  CostBoxes zero;
  recomputeCost(zero);
  EXPECT_EQ(zero.average, "0,000");
  EXPECT_EQ(zero.base, "0,000");
}

TEST(ItemCost, ATextThatIsNoNumberLeavesTheCostAsItWas) {
  CostBoxes boxes;
  boxes.base = QStringLiteral("100");
  boxes.discount1 = QStringLiteral("dieci");
  boxes.finished = QStringLiteral("77,000");
  recomputeCost(boxes);
  EXPECT_EQ(boxes.finished, "77,000");
  // Still without decimals: an unreadable discount also holds back the reformatting of the base.
  EXPECT_EQ(boxes.base, "100");
  // The empty boxes are still given their 0.
  EXPECT_EQ(boxes.discount2, "0");
}

TEST(ItemCost, GoodsDiscountReading) {
  EXPECT_FALSE(readGoodsDiscount(QStringLiteral("SM")));
  EXPECT_FALSE(readGoodsDiscount(QStringLiteral("")));
  // The "+" must stand in the first five characters.
  EXPECT_FALSE(readGoodsDiscount(QStringLiteral("12345+1")));
  const auto tenPlusOne = readGoodsDiscount(QStringLiteral("10+1"));
  // Stops here on an empty result, which must not be dereferenced below.
  ASSERT_TRUE(tenPlusOne);
  EXPECT_EQ(tenPlusOne->paid, 10);
  EXPECT_EQ(tenPlusOne->free, 1);
  // Halves to even when a number is rounded to a whole one.
  const auto halves = readGoodsDiscount(QStringLiteral("2.5+1"));
  ASSERT_TRUE(halves);
  EXPECT_EQ(halves->paid, 2);
  // Both halves are needed: rounding up would turn 2.5 into 3, and truncating would turn 3.5 into
  // 3.
  const auto upper = readGoodsDiscount(QStringLiteral("3.5+1"));
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->paid, 4);
}

TEST(ItemCost, AGoodsDiscountWhosePiecesAddUpToZeroIsRefusedAndNeverDivides) {
  // 5 and -5 add up to 0, which would be the divisor.
  EXPECT_TRUE(goodsDiscountRefused(QStringLiteral("5+-5")));
  EXPECT_TRUE(goodsDiscountRefused(QStringLiteral("-3+3")));
  EXPECT_FALSE(goodsDiscountRefused(QStringLiteral("10+1")));
  // Nothing stands before the plus, so this is not read as a goods discount, though its pieces add
  // up to zero.
  EXPECT_FALSE(goodsDiscountRefused(QStringLiteral("+0")));
  EXPECT_FALSE(goodsDiscountRefused(QStringLiteral("SM")));

  CostBoxes boxes;
  boxes.base = QStringLiteral("100");
  boxes.goods = QStringLiteral("5+-5");
  recomputeCost(boxes);
  // The refused discount is skipped and the base goes through unchanged.
  EXPECT_EQ(boxes.finished, "100,000");
}

}  // namespace
}  // namespace orva::items
