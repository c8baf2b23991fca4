#include <gtest/gtest.h>

#include "purchase/orders/SupplierLineCost.h"

namespace orva::purchase {
namespace {

// The boxes of a line: base 100, no discount, no levy, one ordered, VAT 22,
// markup 30, no sale price yet.
SupplierLineBoxes boxesOf(const QString& base, const QString& goods = {}) {
  SupplierLineBoxes b;
  b.vat = QStringLiteral("22");
  b.base = base;
  b.discount1 = b.discount2 = b.discount3 = QStringLiteral("0");
  b.goods = goods;
  b.ordered = QStringLiteral("1");
  b.markup = QStringLiteral("30");
  return b;
}

TEST(SupplierLineCostTest, TheWorkedExampleGoesThroughEveryStep) {
  SupplierLineBoxes b = boxesOf(QStringLiteral("100"), QStringLiteral("10+1"));
  b.discount1 = QStringLiteral("10");
  b.discount2 = QStringLiteral("5");
  b.levy = QStringLiteral("0,5");
  ASSERT_EQ(computeLineCost(b), LineField::None);
  // 90; 85,5; x 10/11 = 77,72727; + 0,5 = 78,22727.
  EXPECT_EQ(b.base, "100,000");
  EXPECT_EQ(b.finished, "78,227");
  // Marked up from 78,22727, not from the 78,227 shown: 101,695451.
  EXPECT_EQ(b.price, "101,70");
  // 124,074 rounds to 124,07 and goes up to the next five cents.
  EXPECT_EQ(b.priceWithVat, "124,10");
  EXPECT_EQ(b.markup, "30,00");

  // A sale price of its own stays, and so do its markup and price with VAT.
  SupplierLineBoxes kept = boxesOf(QStringLiteral("100"));
  kept.price = QStringLiteral("95");
  kept.markup = QStringLiteral("30");
  kept.priceWithVat = QStringLiteral("115,9");
  ASSERT_EQ(computeLineCost(kept), LineField::None);
  EXPECT_EQ(kept.finished, "100,000");
  EXPECT_EQ(kept.price, "95");
  EXPECT_EQ(kept.markup, "30");
  EXPECT_EQ(kept.priceWithVat, "115,9");
}

TEST(SupplierLineCostTest, ThePriceWithVatTakesTheCodesOwnRateAndRisesToFiveCents) {
  const struct {
    const char* base;
    const char* vat;
    const char* price;
    const char* withVat;
  } cases[] = {
      {"2,47", "55", "3,21", "3,25"},  // 50 and more: no VAT, still the step
      {"1,53", "04", "1,99", "2,10"},  // 2,0696 to 2,07, then 2,10
      {"10", "22", "13,00", "15,90"},  // 15,86 to 15,90
      {"10", "", "13,00", "7,00"},     // no code: the price with VAT is left as it stood
  };
  for (const auto& c : cases) {
    SupplierLineBoxes b = boxesOf(QString::fromUtf8(c.base));
    b.vat = QString::fromUtf8(c.vat);
    b.priceWithVat = QStringLiteral("7");
    ASSERT_EQ(computeLineCost(b), LineField::None) << c.base;
    EXPECT_EQ(b.price, c.price) << c.base << " " << c.vat;
    EXPECT_EQ(b.priceWithVat, c.withVat) << c.base << " " << c.vat;
  }
}

TEST(SupplierLineCostTest, OnlyAGoodsDiscountOfTwoNumbersChangesTheCost) {
  const struct {
    const char* goods;
    const char* finished;
  } cases[] = {
      {"100+10", "100,000"},  // the "+" is the fourth character: 100 bought, 1 free of 101
      {"SM", "101,000"},      // goods discount and free goods weigh in the totals, not the cost
      {"OM", "101,000"},
      {"+5", "101,000"},      // nothing bought
      {"", "101,000"},
  };
  for (const auto& c : cases) {
    SupplierLineBoxes b = boxesOf(QStringLiteral("101"), QString::fromUtf8(c.goods));
    ASSERT_EQ(computeLineCost(b), LineField::None) << c.goods;
    EXPECT_EQ(b.finished, c.finished) << c.goods;
  }
}

TEST(SupplierLineCostTest, ABoxWithoutANumberIsRefusedAndWhatWasDoneBeforeItStays) {
  SupplierLineBoxes emptyDiscount = boxesOf(QStringLiteral("100.5"));
  emptyDiscount.discount2.clear();
  EXPECT_EQ(computeLineCost(emptyDiscount), LineField::Discount2);
  EXPECT_EQ(emptyDiscount.base, "100.5") << "the base as typed";

  SupplierLineBoxes letterLevy = boxesOf(QStringLiteral("100.5"));
  letterLevy.levy = QStringLiteral("x");
  letterLevy.finished = QStringLiteral("9");
  EXPECT_EQ(computeLineCost(letterLevy), LineField::Levy);
  EXPECT_EQ(letterLevy.base, "100,500") << "a point read as the decimal comma";
  EXPECT_EQ(letterLevy.finished, "9");

  // Two numbers that add up to nothing leave nothing to divide by.
  for (const char* goods : {"5+-5", "-2+2"}) {
    SupplierLineBoxes b = boxesOf(QStringLiteral("100"), QString::fromUtf8(goods));
    EXPECT_EQ(computeLineCost(b), LineField::GoodsDiscount) << goods;
    EXPECT_TRUE(b.finished.isEmpty()) << goods;
  }

  SupplierLineBoxes noOrder = boxesOf(QStringLiteral("100"));
  noOrder.ordered.clear();
  EXPECT_EQ(computeLineCost(noOrder), LineField::Ordered);
}

TEST(SupplierLineCostTest, MarkupAndPricesReadAPointAsTheDecimalComma) {
  SupplierLineBoxes b = boxesOf(QStringLiteral("100"));
  b.markup = QStringLiteral("12.5");
  b.price = QStringLiteral("0.00");
  ASSERT_EQ(computeLineCost(b), LineField::None);
  EXPECT_EQ(b.price, "112,50");
  EXPECT_EQ(b.markup, "12,50");

  // A base of many decimals is read as typed once, then as it is shown.
  SupplierLineBoxes fine = boxesOf(QStringLiteral("1,23456"));
  fine.markup = QStringLiteral("0");
  ASSERT_EQ(computeLineCost(fine), LineField::None);
  EXPECT_EQ(fine.base, "1,235");
  EXPECT_EQ(fine.finished, "1,235");
}

}  // namespace
}  // namespace orva::purchase
