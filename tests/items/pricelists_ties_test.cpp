#include <gtest/gtest.h>

#include "items/card/ItemCost.h"
#include "items/pricelists/SalePrice.h"
#include "items/pricelists/itemrows/ListRowCard.h"
#include "items/pricelists/printing/PriceListPage.h"
#include "items/supplierrows/SupplierRowCost.h"
#include "support/Money.h"

// Values that sit exactly on a half at the digit a price rule rounds: each
// rule rounds the exact value as it is written (computed roundings halves
// to even, display formats halves away from zero). Many of these came out a
// cent or a digit off while the rules computed in binary floating point.
namespace orva::test {
namespace {

// The public price of cost 1.605,56 marked up by 48 with VAT 20 is
// 2.851,475 before the step: .475 is .48, the price becomes 2.851,495 and
// shows 2.851,50.
TEST(RowPriceTies, ThePublicPriceOnAHalfCentTakesTheStepOfItsEvenFraction) {
  items::RowPriceInputs in;
  in.cost = dec("1605.56");
  in.markup = 48;
  in.vatRate = 20;
  const items::RowPrices out = items::rowPrices(in);
  EXPECT_EQ(out.price, dec("2376.229"));
  EXPECT_EQ(out.publicPrice, dec("2851.495"));

  items::RowPriceTexts f;
  f.cost = QStringLiteral("1605,56");
  f.markup = QStringLiteral("48");
  const items::RowPriceTexts shown = items::calco(f, 20, false);
  EXPECT_EQ(shown.price, "2.376,229");
  EXPECT_EQ(shown.publicPrice, "2.851,50");
}

struct RowTie {
  const char* name;
  const char* cost;
  const char* markup;
  const char* price;     // typed, kept in a manual-price list
  const char* discount;
  int vat;
  bool manual;
  const char* wantPrice;
  const char* wantDiscounted;
  const char* wantPublic;
};

TEST(RowPriceTies, EachRoundingOfTheRowEditorGoesHalfToEven) {
  const RowTie cases[] = {
      {"sale price 1.1225", "1", "12.25", "0", "0", 0, true, "1.122", "1.122", "1.122"},
      {"sale price 1.1235", "1", "12.35", "0", "0", 0, true, "1.124", "1.124", "1.124"},
      {"discounted 2.4975", "0", "0", "2.5", "0.1", 0, true, "2.5", "2.498", "2.498"},
      {"discounted 2.4925", "0", "0", "2.5", "0.3", 0, true, "2.5", "2.492", "2.492"},
      {"public 1.1055", "0", "0", "1.005", "0", 10, true, "1.005", "1.005", "1.106"},
      {"public 1.1165", "0", "0", "1.015", "0", 10, true, "1.015", "1.015", "1.116"},
      // the discount is first taken to 4 decimals
      {"discount 10.00005 is 10", "0", "0", "1000", "10.00005", 0, true, "1000", "900", "900"},
      {"discount 10.00015 is 10.0002", "0", "0", "1000", "10.00015", 0, true, "1000", "899.998", "899.998"},
  };
  for (const RowTie& c : cases) {
    items::RowPriceInputs in;
    in.cost = dec(c.cost);
    in.markup = dec(c.markup);
    in.price = dec(c.price);
    in.discount = dec(c.discount);
    in.vatRate = c.vat;
    in.manualList = c.manual;
    const items::RowPrices out = items::rowPrices(in);
    EXPECT_EQ(out.price, dec(c.wantPrice)) << c.name;
    EXPECT_EQ(out.discounted, dec(c.wantDiscounted)) << c.name;
    EXPECT_EQ(out.publicPrice, dec(c.wantPublic)) << c.name;
  }
}

TEST(GenerationTies, ACopiedPriceToItsDecimalsHalfToEven) {
  EXPECT_EQ(items::copiedPrice(dec("1.125"), 0, 2), dec("1.12"));
  EXPECT_EQ(items::copiedPrice(dec("1.135"), 0, 2), dec("1.14"));
  EXPECT_EQ(items::copiedPrice(dec("1.25"), 0, 1), dec("1.2"));
  EXPECT_EQ(items::copiedPrice(dec("1.35"), 0, 1), dec("1.4"));
  EXPECT_EQ(items::copiedPrice(2, dec("0.00025"), 5), 2);
}

TEST(SubgroupTies, ThePublicPriceToTheCentHalfToEven) {
  EXPECT_EQ(items::subgroupPublicPrice(dec("7.35"), 0, QStringLiteral("10")), dec("8.08"));
  EXPECT_EQ(items::subgroupPublicPrice(dec("7.45"), 0, QStringLiteral("10")), dec("8.20"));
  // 5 marked up by 49 is 7.45: the markup is not rounded first
  EXPECT_EQ(items::subgroupPublicPrice(5, 49, QStringLiteral("10")), dec("8.20"));
}

TEST(RaisedPriceTies, ThePublicPriceToThreeDecimalsHalfToEven) {
  EXPECT_EQ(items::raisedPrices(1, dec("0.005"), 10).publicPrice, dec("1.106"));
  EXPECT_EQ(items::raisedPrices(1, dec("0.015"), 10).publicPrice, dec("1.116"));
}

// The one-row card: the markup's share is a fixed-point amount (4 decimals,
// halves to even) before it is added; the price then shows with 2 decimals.
TEST(OneRowCardTies, TheMarkupShareToFourDecimalsHalfToEven) {
  EXPECT_EQ(items::markedUpByWholePercent(Currency::fromRaw(45), 10), Currency::fromRaw(49));
  EXPECT_EQ(items::markedUpByWholePercent(Currency::fromRaw(11045), 10), Currency::fromRaw(12149));
  EXPECT_EQ(items::markedUpByWholePercent(Currency::fromRaw(11055), 10), Currency::fromRaw(12161));
  items::CardPriceBoxes b;
  b.cost = QStringLiteral("1,1045");
  b.markup = QStringLiteral("10");
  EXPECT_EQ(items::recomputeCard(b, Currency::fromInt(1)).price, "1,21");
}

TEST(OneRowCardTies, MarginsAreTheExactQuotientsToFourDecimals) {
  // The promotion 200,01 less 0,00005% is 200,0099; over a cost of 200 its
  // margin is 0,00495%: to 4 decimals 0,0050, shown 0,01.
  items::CardPriceBoxes b;
  b.cost = QStringLiteral("200,01");
  b.markup = QStringLiteral("0");
  b.discount = QStringLiteral("0,00005");
  b = items::recomputeCard(b, Currency::fromInt(200));
  EXPECT_EQ(b.price, "200,01");
  EXPECT_EQ(b.margin, "0,00");
  EXPECT_EQ(b.promoPrice, "200,01");
  EXPECT_EQ(b.promoMargin, "0,01");
  b = {};
  b.cost = QStringLiteral("199,99");
  b.markup = QStringLiteral("0");
  b.discount = QStringLiteral("-0,00005");
  EXPECT_EQ(items::recomputeCard(b, Currency::fromInt(200)).promoMargin, "-0,01");
}

// The margin the card shows when it opens: on the cost, shown to 2 decimals
// halves away from zero, from the exact quotient.
TEST(OneRowCardTies, TheOpeningMarginRoundsItsExactHalfAwayFromZero) {
  EXPECT_EQ(items::marginOnCost("2,0033", "2"), "0,17");
  EXPECT_EQ(items::marginOnCost("3,995", "4"), "-0,13");
  EXPECT_EQ(items::marginOnCost("100,005", "100"), "0,01");
}

// The internal-use list: (price - cost) / price to 4 decimals, halves to
// even, times 100.
TEST(InternalListTies, TheMarginFractionToFourDecimalsHalfToEven) {
  const struct {
    const char* price;
    const char* cost;
    const char* margin;
  } cases[] = {
      {"2", "1.9997", "0.02"},   // 0,00015 is 0,0002
      {"16", "15.9976", "0.02"}, {"2.8", "2.8021", "-0.08"}, {"60", "60.003", "0"},
      {"10.8", "10.7973", "0.02"}, {"4", "3.9974", "0.06"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(items::priceListMargin(dec(c.price), dec(c.cost)), dec(c.margin).toCurrency()) << c.price << "/" << c.cost;
  EXPECT_EQ(items::priceListMargin(0, dec("1.5")), Currency());
}

TEST(SupplierRowTies, GoodsDiscountToFiveDecimalsAndTheFinalCostShownHalfAwayFromZero) {
  const auto cost = [](const char* base, const char* discount, const char* goods) {
    return items::supplierRowFinalCost({QString::fromLatin1(base), QString::fromLatin1(discount), "0", "0",
                                        QString::fromLatin1(goods), "0", "0"});
  };
  // 0,000055 and 0,000065 both become 0,00006
  EXPECT_EQ(cost("0,00011", "0", "1+1").cost, dec("0.00006"));
  EXPECT_EQ(cost("0,00013", "0", "1+1").cost, dec("0.00006"));
  // 2,001 less 50% is 1,0005: shown 1,001
  EXPECT_EQ(cost("2,001", "50", "").finishedText, "1,001");
  EXPECT_EQ(cost("1,0025", "0", "").finishedText, "1,003");
  EXPECT_EQ(cost("0,0011", "0", "1+1").finishedText, "0,001");
}

TEST(ItemCardTies, TheFinishedCostShownHalfAwayFromZero) {
  const auto finished = [](const char* base, const char* discount, const char* goods) {
    items::CostBoxes boxes;
    boxes.base = QString::fromLatin1(base);
    boxes.discount1 = QString::fromLatin1(discount);
    boxes.goods = QString::fromLatin1(goods);
    items::recomputeCost(boxes);
    return boxes.finished;
  };
  EXPECT_EQ(finished("2,001", "50", ""), "1,001");
  EXPECT_EQ(finished("1,0025", "", ""), "1,003");
  EXPECT_EQ(finished("0,0011", "", "1+1"), "0,001");
  EXPECT_EQ(finished("0,00011", "", "1+1"), "0,000");
  EXPECT_EQ(items::finishedCost({"0,00013", "", "", "", "1+1", "", "", ""}), dec("0.00006"));
}

}  // namespace
}  // namespace orva::test
