/*
 * Checks how the texts in the boxes of a supplier row become its final cost. supplierRowFinalCost
 * takes the texts as typed or shown and returns either the amounts with the texts to put back, or
 * the first box it refuses and the message for it. The cost goes through three percentages one
 * after the other, then the goods discount a+b as a factor a/(a+b), then the levy is added.
 * Everything works on plain values, with no database or form, so a new case is one more line in a
 * table.
 */
#include <gtest/gtest.h>

#include "items/card/ItemMessages.h"
#include "items/supplierrows/SupplierRowCost.h"
#include "support/Money.h"
#include "platform/PlatformMessages.h"

namespace orva::items {
namespace {

using B = SupplierRowBox;
using test::dec;

// Puts the texts in the order of the struct's fields. The final cost defaults to "0" because that
// box must hold a number even though its value is replaced; left empty, it would be refused.
SupplierRowCostBoxes boxes(const QString& base, const QString& d1, const QString& d2, const QString& d3,
                           const QString& goods, const QString& levy, const QString& finished = QStringLiteral("0")) {
  return {base, d1, d2, d3, goods, levy, finished};
}

TEST(SupplierRowCost, TheWorkedExample) {
  const SupplierRowCost c = supplierRowFinalCost(boxes("100", "10", "10", "0", "10+1", "0,5"));
  ASSERT_TRUE(c.ok());
  // 100 less 10% less 10% is 81; by 10/11 rounded to 5 decimals; plus the levy.
  EXPECT_EQ(c.cost, dec("74.13636"));
  EXPECT_EQ(c.finishedText, "74,136");
  EXPECT_EQ(c.baseText, "100,000");
  // The raw value counts ten-thousandths, so this is 74.136, the amount as shown in the box. Taken
  // from the unrounded cost it would be 741364.
  EXPECT_EQ(c.finished, Currency::fromRaw(741360));
  EXPECT_EQ(c.levy, Currency::fromRaw(5000));
  EXPECT_EQ(c.base, Currency::fromInt(100));
  EXPECT_EQ(c.discount1, Currency::fromInt(10));
}

// The final cost of each row, and what the boxes show.
TEST(SupplierRowCost, FinalCostTable) {
  // The cost is compared exactly, with all its decimals, while the two texts are what the boxes
  // show: three decimals, a comma and grouped thousands.
  struct Case {
    const char* name;
    SupplierRowCostBoxes in;
    const char* cost;
    const char* finished;
    const char* base;
  };
  // The levy case shows the order of the steps: 100 less 50% is 50, 1+1 halves it to 25, and the
  // levy of 2 makes 27. With the levy added first the result would be 25.5. A ratio whose a reads
  // as 0 is left out of the calculation, otherwise "+1" would bring the cost down to 0. In "1+-1"
  // b reads as 0, so the factor is 1/1. The last case arrives at about 96.8531 after the
  // percentages, and 10/11 of that is 88.04827.
  const Case cases[] = {
      {"discounts one after the other, not summed", boxes("100", "10", "10", "0", "", "0"), "81", "81,000", "100,000"},
      {"3+1 multiplies by 3/4", boxes("100", "0", "0", "0", "3+1", "0"), "75", "75,000", "100,000"},
      {"goods discount SM", boxes("100", "0", "0", "0", "SM", "0"), "100", "100,000", "100,000"},
      {"free goods OM", boxes("100", "0", "0", "0", "OM", "0"), "100", "100,000", "100,000"},
      {"a ratio starting with + (a = 0)", boxes("100", "0", "0", "0", "+1", "0"), "100", "100,000", "100,000"},
      {"0+0 changes nothing", boxes("100", "0", "0", "0", "0+0", "0"), "100", "100,000", "100,000"},
      {"only the first + counts", boxes("110", "0", "0", "0", "10+1+1", "0"), "100", "100,000", "110,000"},
      {"the levy after every discount", boxes("100", "50", "0", "0", "1+1", "2"), "27", "27,000", "100,000"},
      {"an empty levy is 0", boxes("12,5", "0", "0", "0", "", ""), "12.5", "12,500", "12,500"},
      {"a cost typed with a point", boxes("12.5", "0", "0", "0", "", "0"), "12.5", "12,500", "12,500"},
      {"a cost shown with thousands points", boxes("1.234,500", "0", "0", "0", "", "0"), "1234.5", "1.234,500",
       "1.234,500"},
      {"a point before three digits groups thousands, as the box shows them", boxes("1.000", "10", "0", "0", "", "0"),
       "900", "900,000", "1.000,000"},
      {"a thousand typed with its comma", boxes("1.000,0", "10", "0", "0", "", "0"), "900", "900,000", "1.000,000"},
      {"the final cost typed is replaced", boxes("10", "0", "0", "0", "", "0", "999"), "10", "10,000", "10,000"},
      {"three discounts", boxes("200", "10", "5", "2", "", "0,1"), "167.68", "167,680", "200,000"},
      // a and b are the whole numbers of their leading digits, 0 without one
      {"-2+4 on 100 leaves 100: a does not start with a digit", boxes("100", "0", "0", "0", "-2+4", "0"), "100", "100,000", "100,000"},
      {"1+-1: b does not start with a digit", boxes("100", "0", "0", "0", "1+-1", "0"), "100", "100,000", "100,000"},
      {"a blank before a", boxes("100", "0", "0", "0", " 3+1", "0"), "100", "100,000", "100,000"},
      {"a letter after a's digits", boxes("100", "0", "0", "0", "3a+1", "0"), "75", "75,000", "100,000"},
      {"a point after a's digits", boxes("100", "0", "0", "0", "3.9+1", "0"), "75", "75,000", "100,000"},
      // every decimal of the discounted cost counts before the goods discount
      {"three discounts, then 10+1", boxes("123,4567", "12,5", "7,25", "3,3333", "10+1", "0"), "88.04827",
       "88,048", "123,457"},
  };
  for (const Case& k : cases) {
    const SupplierRowCost c = supplierRowFinalCost(k.in);
    // A refused case ends the whole test here, because the amounts and texts compared below mean
    // something only when the result is ok.
    ASSERT_TRUE(c.ok()) << k.name;
    EXPECT_EQ(c.cost, dec(k.cost)) << k.name;
    EXPECT_EQ(c.finishedText, QString::fromUtf8(k.finished)) << k.name;
    EXPECT_EQ(c.baseText, QString::fromUtf8(k.base)) << k.name;
  }
}

// a and b are the whole numbers of their leading digits: no sign, no
// decimals, 0 when the text does not start with a digit.
TEST(SupplierRowCost, GoodsDiscountReading) {
  const struct {
    const char* text;
    int paid;
    int free;
  } cases[] = {
      {"10+1", 10, 1}, {"3+1", 3, 1},   {"-2+4", 0, 4}, {"2+-2", 2, 0},  {"+1", 0, 1},   {" 3+1", 0, 1},
      {"3a+1", 3, 1},  {"2.5+1", 2, 1}, {"10+1+1", 10, 1}, {"1+12x", 1, 12}, {"12+", 12, 0},
  };
  for (const auto& c : cases) {
    // A text that can be read gives a pair even when a number in it is 0, as "+1" gives 0 and 1.
    // No value means that the text is no ratio at all, as with SM and OM below.
    const auto goods = supplierGoodsDiscount(QString::fromLatin1(c.text));
    ASSERT_TRUE(goods) << c.text;
    EXPECT_EQ(goods->paid, c.paid) << c.text;
    EXPECT_EQ(goods->free, c.free) << c.text;
  }
  for (const char* none : {"", "SM", "OM", "12345+1"}) EXPECT_FALSE(supplierGoodsDiscount(QString::fromLatin1(none))) << none;
  // The item card reads the same texts with the old Val: "-2+4" is -2 and 4.
  EXPECT_EQ(readGoodsDiscount(QStringLiteral("-2+4"))->paid, -2);
}

// Blanks count as empty. A typed levy comes back just as it was written, "0,25", and is not
// brought to three decimals like the cost texts.
TEST(SupplierRowCost, AnEmptyLevyBecomesZeroAndATypedOneStays) {
  EXPECT_EQ(supplierRowFinalCost(boxes("1", "0", "0", "0", "", "")).levyText, "0");
  EXPECT_EQ(supplierRowFinalCost(boxes("1", "0", "0", "0", "", "  ")).levyText, "0");
  EXPECT_EQ(supplierRowFinalCost(boxes("1", "0", "0", "0", "", "0,25")).levyText, "0,25");
}

// The first box refused, in the order the editor checks them, and the
// message the user sees.
TEST(SupplierRowCost, RefusalsTable) {
  const QString notNumber = kMsgNotNumeric;
  struct Case {
    const char* name;
    SupplierRowCostBoxes in;
    SupplierRowBox box;
    QString message;
  };
  // The first five cases form a chain: each fills the box refused before it, so the next box in
  // the checking order comes up. That order is second discount, final cost, base cost, first
  // discount, third discount, and it decides which box is reported when several are wrong. The
  // levy cases have all the other boxes valid. The oversized levy has its thousands points in the
  // right places, so its size alone is the reason for the refusal.
  const Case cases[] = {
      {"everything empty: the second discount first", boxes("", "", "", "", "", "", ""), B::Discount2, notNumber},
      {"then the final cost", boxes("", "", "0", "", "", "", ""), B::Finished, notNumber},
      {"then the base cost", boxes("", "", "0", "", "", "", "0"), B::Base, notNumber},
      {"then the first discount", boxes("1", "", "0", "", "", "", "0"), B::Discount1, notNumber},
      {"then the third discount", boxes("1", "0", "0", "", "", "", "0"), B::Discount3, notNumber},
      {"an empty discount is no number", boxes("1", "0", "", "0", "", "0"), B::Discount2, notNumber},
      {"letters in the base cost", boxes("12a", "0", "0", "0", "", "0"), B::Base, notNumber},
      {"a misplaced thousands point", boxes("1.23,5", "0", "0", "0", "", "0"), B::Base, notNumber},
      {"a levy that is no number", boxes("1", "0", "0", "0", "", "abc"), B::Levy, notNumber},
      {"a levy with a stray letter", boxes("1", "0", "0", "0", "", "0,5x"), B::Levy, notNumber},
      // beyond what an amount holds: no number, never one wrapped round
      {"a base cost beyond an amount", boxes("99999999999999999999", "0", "0", "0", "", "0"), B::Base, notNumber},
      {"a levy beyond an amount", boxes("1", "0", "0", "0", "", "1.000.000.000.000.000"), B::Levy, notNumber},
  };
  for (const Case& k : cases) {
    const SupplierRowCost c = supplierRowFinalCost(k.in);
    EXPECT_FALSE(c.ok()) << k.name;
    EXPECT_EQ(c.refused, k.box) << k.name;
    EXPECT_EQ(c.message, k.message) << k.name;
  }
}

}  // namespace
}  // namespace orva::items
