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

// The received-line editors' cost: five decimals, shown and stored.
TEST(ReceivedLineCostTest, TheWorkedExamplesGiveFiveDecimals) {
  const struct {
    const char *base, *d1, *d2, *d3, *goods, *levy, *finished, *baseShown;
  } cases[] = {
      {"100", "10", "5", "0", "", "0", "85,50000", "100,00000"},
      {"11", "0", "0", "0", "10+1", "0", "10,00000", "11,00000"},
      {"12", "0", "0", "0", "5+1", "0,5", "10,50000", "12,00000"},
      {"100", "0", "0", "0", "OM", "1", "101,00000", "100,00000"},
      {"1500", "0", "0", "0", "", "0", "1.500,00000", "1.500,00000"},
      // 85,5 x 10 / 11 = 77,72727 (five decimals), + 0,5.
      {"100", "10", "5", "0", "10+1", "0,5", "78,22727", "100,00000"},
      // 1.350,675 less 33,333 % = 900,45450225; x 5 / 6 = 750,37875; + 1.
      {"1.500,75", "10", "33,333", "0", "5+1", "1", "751,37875", "1.500,75000"},
      // An empty base reads 0: the levy alone; an empty discount reads 0.
      {"", "", "0", "0", "", "0,25", "0,25000", "0,00000"},
      // "+1" buys nothing, "10+" gives nothing free.
      {"10", "0", "0", "0", "+1", "0", "10,00000", "10,00000"},
      {"10", "0", "0", "0", "3+2+1", "0", "6,00000", "10,00000"},
  };
  for (const auto& c : cases) {
    SupplierLineBoxes b;
    b.base = QString::fromUtf8(c.base);
    b.discount1 = QString::fromUtf8(c.d1);
    b.discount2 = QString::fromUtf8(c.d2);
    b.discount3 = QString::fromUtf8(c.d3);
    b.goods = QString::fromUtf8(c.goods);
    b.levy = QString::fromUtf8(c.levy);
    ASSERT_FALSE(computeReceivedLineCost(b, false)) << c.base << " " << c.goods;
    EXPECT_EQ(b.finished, QString::fromUtf8(c.finished)) << c.base << " " << c.goods;
    EXPECT_EQ(b.base, QString::fromUtf8(c.baseShown)) << c.base;
  }
}

TEST(ReceivedLineCostTest, ABaseBeginningWithABlankIsZeroOnlyForTheOrdersEditor) {
  for (const bool orders : {true, false}) {
    SupplierLineBoxes b;
    b.base = QStringLiteral(" 12");
    b.levy = QStringLiteral("1");
    ASSERT_FALSE(computeReceivedLineCost(b, orders));
    EXPECT_EQ(b.finished, orders ? "1,00000" : "13,00000");
  }
}

// A cost below zero or a discount above 100% would reach the item card as
// a negative cost: refused at the box that holds it, naming it, in every
// purchase line editor's cost.
TEST(ReceivedLineCostTest, NegativeCostsAndDiscountsAbove100AreRefusedNamingTheBox) {
  const struct {
    const char* name;
    const char *base, *d1, *levy, *goods;
    LineField box;
    QString message;
  } cases[] = {
      {"negative base", "-0,95", "0", "0", "", LineField::Base,
       QStringLiteral("ATTENZIONE !!!! Campo Costo Base: il costo non può essere negativo ...")},
      {"discount of 150%", "10", "150", "0", "", LineField::Discount1,
       QStringLiteral("ATTENZIONE !!!! Campo 1° Sc.: lo sconto non può superare il 100% ...")},
      {"negative levy", "10", "0", "-1", "", LineField::Levy,
       QStringLiteral("ATTENZIONE !!!! Campo Conai: il costo non può essere negativo ...")},
      {"a goods discount giving a negative cost", "10", "0", "0", "5+-10", LineField::Finished,
       QStringLiteral("ATTENZIONE !!!! Campo Costo Finito: il costo non può essere negativo ...")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto boxes = [&] {
      SupplierLineBoxes b = boxesOf(QString::fromUtf8(c.base), QString::fromUtf8(c.goods));
      b.discount1 = QString::fromUtf8(c.d1);
      b.levy = QString::fromUtf8(c.levy);
      return b;
    };
    SupplierLineBoxes received = boxes();
    const LineCostRefusal r = computeReceivedLineCost(received, false);
    EXPECT_EQ(r, c.box);
    EXPECT_EQ(lineCostMessage(r), c.message);
    SupplierLineBoxes priced = boxes();
    EXPECT_EQ(computeLineCost(priced), c.box) << "the editor with the price lists refuses it alike";
    EXPECT_TRUE(priced.price.isEmpty()) << "no sale price from a refused cost";
  }
  // A negative discount raises the cost, as it always did.
  SupplierLineBoxes raised = boxesOf(QStringLiteral("10"));
  raised.discount1 = QStringLiteral("-10");
  EXPECT_FALSE(computeReceivedLineCost(raised, false));
  EXPECT_EQ(raised.finished, "11,00000");
  // A line whose total an amount cannot hold names the larger factor.
  EXPECT_EQ(checkLineTotal(Decimal(999999), Decimal(999999999), LineField::Received), LineField::Received);
  EXPECT_EQ(lineCostMessage(checkLineTotal(Decimal(999999999), Decimal(999999), LineField::Received)),
            "ATTENZIONE !!!! Campo Costo Finito: il totale della riga supererebbe l'importo massimo ammesso ...");
  EXPECT_FALSE(checkLineTotal(Decimal(1000), Decimal(1000), LineField::Ordered));
}

}  // namespace
}  // namespace orva::purchase
