#include <gtest/gtest.h>

#include "items/card_fixture.h"
#include "items/pricelists/SalePrice.h"
#include "platform/format/ItalianNumber.h"
#include "support/Money.h"

namespace orva::test {
namespace {

using items::CentStep;

// The row editor's computation on the texts of its fields.
struct CalcoCase {
  const char* cost;
  const char* markup;
  const char* price;      // what the sale-price field holds before
  const char* discount;
  const char* publicPrice;  // what the public-price field holds before
  int vat;
  bool manual;
  const char* wantPrice;
  const char* wantDiscounted;
  const char* wantPublic;
};

class CalcoTable : public ::testing::TestWithParam<CalcoCase> {};

TEST_P(CalcoTable, FillsTheFieldsAsShown) {
  const CalcoCase c = GetParam();
  items::RowPriceTexts f;
  f.cost = QString::fromLatin1(c.cost);
  f.markup = QString::fromLatin1(c.markup);
  f.price = QString::fromLatin1(c.price);
  f.discount = QString::fromLatin1(c.discount);
  f.publicPrice = QString::fromLatin1(c.publicPrice);
  const items::RowPriceTexts out = items::calco(f, c.vat, c.manual);
  EXPECT_EQ(out.price, QString::fromLatin1(c.wantPrice));
  EXPECT_EQ(out.discounted, QString::fromLatin1(c.wantDiscounted));
  EXPECT_EQ(out.publicPrice, QString::fromLatin1(c.wantPublic));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CalcoTable,
    ::testing::Values(
        // public price 15.86 raised to 15.90; 12.32 to 12.35; 10.98 to 11.00
        CalcoCase{"10", "30", "", "0", "", 22, false, "13,000", "13,000", "15,90"},
        CalcoCase{"10", "12", "", "0", "", 10, false, "11,200", "11,200", "12,35"},
        CalcoCase{"8", "25", "", "10", "", 22, false, "10,000", "9,000", "11,00"},
        // 9.556: the fraction rounds to .56, 0.04 is added to 9.556
        CalcoCase{"7,35", "25", "", "0", "", 4, false, "9,188", "9,188", "9,60"},
        // a manual-price list keeps the typed price and applies no step
        CalcoCase{"10", "30", "12", "0", "", 22, true, "12,000", "12,000", "14,64"},
        // other lists replace a typed price with cost plus markup
        CalcoCase{"10", "30", "99", "0", "", 22, false, "13,000", "13,000", "15,90"},
        // a manual-price list keeps a public price and only shows it with 2 decimals
        CalcoCase{"10", "30", "12", "0", "20", 22, true, "12,000", "12,000", "20,00"},
        // a manual-price list with an emptied price computes it again
        CalcoCase{"10", "30", "", "0", "", 22, true, "13,000", "13,000", "15,86"},
        // a discount of 100: nothing discounted, the public price from the sale price
        CalcoCase{"10", "30", "", "100", "", 22, false, "13,000", "0,000", "15,90"},
        // the second decimal 0 or 5 stays
        CalcoCase{"10", "0", "", "0", "", 0, false, "10,000", "10,000", "10,00"},
        CalcoCase{"10", "5,5", "", "0", "", 0, false, "10,550", "10,550", "10,55"},
        // a VAT code the table lacks has rate 0
        CalcoCase{"1,5", "0", "", "0", "", 0, false, "1,500", "1,500", "1,50"},
        // a typed point is the decimal comma: 30.5 is thirty and a half
        CalcoCase{"10", "30.5", "", "0", "", 0, false, "13,050", "13,050", "13,05"},
        // the program's own display with a thousands point reads back
        CalcoCase{"1.234,5", "0", "", "0", "", 0, false, "1.234,500", "1.234,500", "1.234,50"}));

TEST(SalePriceRounding, ComputationsRoundHalvesToEvenDisplaysAwayFromZero) {
  // 1 + 12.25% = 1.1225: to 3 decimals halves to even gives 1.122
  // (away from zero would give 1.123).
  items::RowPriceInputs in;
  in.cost = 1;
  in.markup = dec("12.25");
  EXPECT_EQ(items::rowPrices(in).price, dec("1.122"));
  // A public price of 13.725 (11.25 + 22%, kept unstepped in a manual
  // list) is shown as 13,73: the display rounds the half away from zero.
  items::RowPriceTexts f;
  f.cost = QStringLiteral("10");
  f.price = QStringLiteral("11,25");
  const items::RowPriceTexts out = items::calco(f, 22, true);
  EXPECT_EQ(out.publicPrice, QStringLiteral("13,73"));
  EXPECT_EQ(out.price, QStringLiteral("11,250"));
}

TEST(SalePriceFields, EmptyFieldsCountAsZeroAndShowZero) {
  const items::RowPriceTexts out = items::calco({}, 22, false);
  EXPECT_EQ(out.markup, QStringLiteral("0"));
  EXPECT_EQ(out.discount, QStringLiteral("0"));
  EXPECT_EQ(out.cost, QStringLiteral("0,000"));
  EXPECT_EQ(out.price, QStringLiteral("0,000"));
  EXPECT_EQ(out.publicPrice, QStringLiteral("0,00"));
}

TEST(SalePriceFields, MarkupAndDiscountKeepTheirText) {
  items::RowPriceTexts f;
  f.cost = QStringLiteral("8");
  f.markup = QStringLiteral("25,0");
  f.discount = QStringLiteral("10");
  const items::RowPriceTexts out = items::calco(f, 22, false);
  EXPECT_EQ(out.markup, QStringLiteral("25,0"));
  EXPECT_EQ(out.discount, QStringLiteral("10"));
}

struct StepCase {
  const char* before;
  CentStep step;
  const char* after;
};

class CentSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(CentSteps, RaiseToTheNextStep) {
  const StepCase c = GetParam();
  EXPECT_EQ(items::raiseToCentStep(dec(c.before), c.step), dec(c.after)) << c.before;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CentSteps,
    ::testing::Values(StepCase{"1.37", CentStep::Five, "1.40"}, StepCase{"1.32", CentStep::Five, "1.35"},
                      StepCase{"1.35", CentStep::Five, "1.35"}, StepCase{"1.30", CentStep::Five, "1.30"},
                      StepCase{"1.31", CentStep::Ten, "1.40"}, StepCase{"1.99", CentStep::Ten, "2.00"},
                      StepCase{"1.30", CentStep::Ten, "1.30"}, StepCase{"1.35", CentStep::Ten, "1.40"},
                      StepCase{"1.37", CentStep::None, "1.37"}, StepCase{"9.556", CentStep::Five, "9.596"},
                      StepCase{"12.63", CentStep::Five, "12.65"}, StepCase{"12.63", CentStep::Ten, "12.70"}));

// Ties: the fraction is rounded to 2 decimals halves to even before its
// second digit is judged: .475 is .48 (8, up 2 cents), .465 is .46 (6, up
// 4). Many of these came out wrong while the fraction was a binary one.
INSTANTIATE_TEST_SUITE_P(
    Ties, CentSteps,
    ::testing::Values(StepCase{"2851.475", CentStep::Five, "2851.495"}, StepCase{"2351.455", CentStep::Five, "2351.495"},
                      StepCase{"1540.565", CentStep::Five, "1540.605"}, StepCase{"554.605", CentStep::Five, "554.605"},
                      StepCase{"1735.545", CentStep::Five, "1735.555"}, StepCase{"549.205", CentStep::Five, "549.205"},
                      StepCase{"2106.115", CentStep::Five, "2106.145"}, StepCase{"3.015", CentStep::Five, "3.045"},
                      StepCase{"3.005", CentStep::Five, "3.005"},
                      // .995 rounds to a whole unit: its cents digit is 0
                      StepCase{"0.995", CentStep::Five, "0.995"},
                      // the fraction of a negative price is taken from the unit below
                      StepCase{"-1.475", CentStep::Five, "-1.445"},
                      StepCase{"2851.475", CentStep::Ten, "2851.495"}, StepCase{"1.445", CentStep::Ten, "1.505"},
                      StepCase{"1.455", CentStep::Ten, "1.495"}));

TEST(CentSteps, TheCentsBoxOffersFiveAndTen) {
  EXPECT_EQ(items::centStepOf(5), CentStep::Five);
  EXPECT_EQ(items::centStepOf(10), CentStep::Ten);
  EXPECT_EQ(items::centStepOf(0), CentStep::None);
  EXPECT_EQ(items::centStepOf(7), CentStep::None);
}

struct GeneratedCase {
  const char* cost;
  const char* markup;
  const char* vat;
  int decimals;
  int cents;
  const char* price;
  const char* publicPrice;
};

class GeneratedTable : public ::testing::TestWithParam<GeneratedCase> {};

TEST_P(GeneratedTable, PricesARowMadeFromAnItem) {
  const GeneratedCase c = GetParam();
  const auto p = items::generatedPrices(dec(c.cost), dec(c.markup), QString::fromLatin1(c.vat), c.decimals,
                                        items::centStepOf(c.cents));
  EXPECT_EQ(p.price, dec(c.price));
  EXPECT_EQ(p.publicPrice, dec(c.publicPrice));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GeneratedTable,
    ::testing::Values(GeneratedCase{"9", "15", "22", 2, 0, "10.35", "12.63"},   // 12.627 rounded
                      GeneratedCase{"9", "15", "22", 2, 5, "10.35", "12.65"},
                      GeneratedCase{"9", "15", "22", 2, 10, "10.35", "12.70"},
                      GeneratedCase{"10", "30", "20", 2, 0, "13.00", "15.60"},
                      GeneratedCase{"10", "30", "04", 2, 0, "13.00", "13.52"},
                      // codes of 50 or more carry no rate: the sale price to 2 decimals
                      GeneratedCase{"1", "12.345", "55", 4, 0, "1.1234", "1.12"},
                      // sale price to 1 and to 5 decimals, halves to even
                      GeneratedCase{"1", "12.5", "50", 1, 0, "1.1", "1.1"},
                      GeneratedCase{"1", "12.345675", "50", 5, 0, "1.12346", "1.12"},
                      // markup 0 (an item whose group is missing); 8.085 rounds to even
                      GeneratedCase{"7.354", "0", "10", 2, 0, "7.35", "8.08"}));

// Ties: the sale price to its decimals and the public price to the cent,
// halves to even.
INSTANTIATE_TEST_SUITE_P(
    Ties, GeneratedTable,
    ::testing::Values(GeneratedCase{"1", "12.25", "50", 3, 0, "1.122", "1.12"},
                      GeneratedCase{"1", "12.5", "50", 2, 0, "1.12", "1.12"},
                      GeneratedCase{"1", "13.5", "50", 2, 0, "1.14", "1.14"},
                      GeneratedCase{"1", "25", "50", 1, 0, "1.2", "1.2"},
                      GeneratedCase{"2", "0.00025", "50", 5, 0, "2", "2"},
                      GeneratedCase{"2", "0.00075", "50", 5, 0, "2.00002", "2"},
                      GeneratedCase{"7.35", "0", "10", 2, 0, "7.35", "8.08"},
                      GeneratedCase{"7.45", "0", "10", 2, 0, "7.45", "8.20"},
                      GeneratedCase{"7.35", "0", "10", 2, 5, "7.35", "8.10"},
                      GeneratedCase{"7.45", "0", "10", 2, 10, "7.45", "8.20"}));

TEST(CopiedRows, SourcePriceMarkedUpByTheListMarkup) {
  EXPECT_EQ(items::copiedPrice(12, 10, 2), dec("13.20"));
  EXPECT_EQ(items::copiedPrice(dec("1.125"), 0, 2), dec("1.12"));
  EXPECT_EQ(items::copiedPrice(10, -50, 2), 5);
}

TEST(SubgroupRecalculation, PublicPriceFromCostWithTheCodesOwnRate) {
  EXPECT_EQ(items::subgroupPublicPrice(10, 30, QStringLiteral("22")), dec("15.86"));
  EXPECT_EQ(items::subgroupPublicPrice(dec("7.35"), 25, QStringLiteral("10")), dec("10.11"));
  EXPECT_EQ(items::subgroupPublicPrice(2, 0, QStringLiteral("10")), dec("2.2"));
  // every code counts with its own value here, 50 or more too
  EXPECT_EQ(items::subgroupPublicPrice(2, 0, QStringLiteral("55")), dec("3.1"));
  EXPECT_EQ(items::subgroupPublicPrice(2, 0, QStringLiteral("E1")), 2);
}

TEST(ListsOfAnItem, PriceIsCostPlusMarkupUnrounded) {
  EXPECT_EQ(items::markedUp(10, 0), 10);
  EXPECT_EQ(items::markedUp(10, 30), 13);
  EXPECT_EQ(items::markedUp(10, dec("12.5")), dec("11.25"));
  EXPECT_EQ(items::markedUp(dec("7.35"), 25), dec("9.1875"));
  // no rounding at all: every decimal of the product stays
  EXPECT_EQ(items::markedUp(dec("7.3456"), dec("12.345")), dec("8.2524143200"));
}

TEST(OneRowCard, WholeMarkupAndFixedPointShare) {
  EXPECT_EQ(items::markedUpByWholePercent(Currency::fromInt(10), 30), Currency::fromInt(13));
  EXPECT_EQ(items::markedUpByWholePercent(Currency::fromRaw(73500), 25), Currency::fromRaw(91875));
  // 12,5 is taken as 12 and 13,5 as 14 (halves to even)
  EXPECT_EQ(items::markedUpByWholePercent(Currency::fromInt(10), dec("12.5")), Currency::fromRaw(112000));
  EXPECT_EQ(items::markedUpByWholePercent(Currency::fromInt(10), dec("13.5")), Currency::fromRaw(114000));
}

TEST(RaisedPrices, AmountAddedAndPublicPriceToThreeDecimals) {
  const auto r = items::raisedPrices(10, dec("0.55"), 22);
  EXPECT_EQ(r.price, dec("10.55"));
  EXPECT_EQ(r.publicPrice, dec("12.871"));
}

class PriceTablesTest : public ItemFormsTest {};

TEST_F(PriceTablesTest, VatRateFromTheTableRoundedHalfToEven) {
  ASSERT_TRUE(data->exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22', 22), "
                         "('X5', 'MEZZO', 10.5), ('X7', 'MEZZO', 11.5), ('N1', 'QUASI', 12.50004), "
                         "('N2', 'QUASI', 12.49996)"));
  EXPECT_EQ(items::vatTableRate(*data, "22"), 22);
  EXPECT_EQ(items::vatTableRate(*data, "x5"), 10);
  EXPECT_EQ(items::vatTableRate(*data, "X7"), 12);
  EXPECT_EQ(items::vatTableRate(*data, "99"), 0);
  // Only an exact half is a tie: the rate is rounded from its own digits,
  // not from four decimals of them first.
  EXPECT_EQ(items::vatTableRate(*data, "N1"), 13);
  EXPECT_EQ(items::vatTableRate(*data, "N2"), 12);
}

TEST_F(PriceTablesTest, OneRowPerListAndItem) {
  addSaleList(*data, "01", "N");
  addPriceRow(*data, "01", "A1", 1);
  // The same pair, as the database compares texts: case and trailing blanks
  // do not count.
  EXPECT_FALSE(data->exec("INSERT INTO listi01 (codlis, codart) VALUES ('01', 'a1   ')"));
  EXPECT_TRUE(data->exec("INSERT INTO listi01 (codlis, codart) VALUES ('02', 'A1')"));
  EXPECT_EQ(count(*data, "listi01"), 2);
}

TEST_F(PriceTablesTest, ResultTableOfTheSubgroupRecalculation) {
  ASSERT_TRUE(data->exec("INSERT INTO variati (codart, ea1art, przart, prezpub, Offerta, prezoff, bns, datval) "
                         "VALUES ('A1', '8000000000017', 0, 15.86, 'IN OFFERTA', 9.5, 1, '2012-04-30')"));
  EXPECT_DOUBLE_EQ(value(*data, "SELECT prezpub FROM variati").toDouble(), 15.86);
}

TEST_F(PriceTablesTest, GenerationKeepsFiveDecimalsOfTheSalePrice) {
  addSaleList(*data, "01", "N");
  ASSERT_TRUE(data->exec("INSERT INTO listi01 (codlis, codart) VALUES ('01', 'A1')"));
  auto rs = db::Recordset::query(*data, "SELECT * FROM listi01");
  rs.edit();
  rs.setField("przart", 1.12346);
  ASSERT_TRUE(rs.update());
  EXPECT_DOUBLE_EQ(value(*data, "SELECT przart FROM listi01").toDouble(), 1.12346);
}

class RaiseListPricesTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    ASSERT_TRUE(data->exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22', 22), "
                           "('10', 'IVA 10', 10)"));
    addSaleList(*data, "01", "N");
    addSaleList(*data, "02", "N");
    row("01", "A1", 10.0, "22");
    row("01", "A2", 2.5, "10");
    row("01", "A3", QVariant(), "22");
    row("01", "A4", 4.0, "ZZ");
    row("02", "A1", 10.0, "22");
  }
  void row(const QString& list, const QString& item, const QVariant& price, const QString& vat) {
    ASSERT_TRUE(data->exec("INSERT INTO listi01 (codlis, codart, przart, przpub, ivart) VALUES (?, ?, ?, 1, ?)",
                           {list, item, price, vat}));
  }
  QVariant field(const QString& list, const QString& item, const QString& name) {
    return value(*data, QStringLiteral("SELECT %1 FROM listi01 WHERE codlis = ? AND codart = ?").arg(name),
                 {list, item});
  }
  const QString rowSet = QStringLiteral("SELECT * FROM listi01 WHERE codlis = ? ORDER BY codart");
};

TEST_F(RaiseListPricesTest, RaisesTheRowSetAndRecomputesPublicPrices) {
  const auto changed = items::raiseListPrices(*data, rowSet, {"01"}, dec("0.5"));
  ASSERT_TRUE(changed.has_value());
  EXPECT_EQ(*changed, 3);
  EXPECT_DOUBLE_EQ(field("01", "A1", "przart").toDouble(), 10.5);
  EXPECT_DOUBLE_EQ(field("01", "A1", "przpub").toDouble(), 12.81);
  EXPECT_DOUBLE_EQ(field("01", "A2", "przart").toDouble(), 3.0);
  EXPECT_DOUBLE_EQ(field("01", "A2", "przpub").toDouble(), 3.3);
  // an unknown VAT code has rate 0
  EXPECT_DOUBLE_EQ(field("01", "A4", "przpub").toDouble(), 4.5);
  // a row without a sale price is left alone, and so is every other list
  EXPECT_TRUE(field("01", "A3", "przart").isNull());
  EXPECT_DOUBLE_EQ(field("01", "A3", "przpub").toDouble(), 1);
  EXPECT_DOUBLE_EQ(field("02", "A1", "przart").toDouble(), 10.0);
}

TEST_F(RaiseListPricesTest, ZeroKeepsPricesNegativeLowersThem) {
  ASSERT_TRUE(items::raiseListPrices(*data, rowSet, {"01"}, 0).has_value());
  EXPECT_DOUBLE_EQ(field("01", "A1", "przart").toDouble(), 10.0);
  EXPECT_DOUBLE_EQ(field("01", "A1", "przpub").toDouble(), 12.2);
  // 2.35 + 10% = 2.585: three decimals, no step of cents
  ASSERT_TRUE(items::raiseListPrices(*data, rowSet, {"01"}, dec("-0.15")).has_value());
  EXPECT_DOUBLE_EQ(field("01", "A2", "przart").toDouble(), 2.35);
  EXPECT_DOUBLE_EQ(field("01", "A2", "przpub").toDouble(), 2.585);
}

TEST_F(RaiseListPricesTest, ARefusedRowLeavesEveryRowAsItWas) {
  ASSERT_TRUE(data->exec("CREATE TRIGGER refuse_a4 BEFORE UPDATE ON listi01 WHEN OLD.codart = 'A4' "
                         "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  EXPECT_FALSE(items::raiseListPrices(*data, rowSet, {"01"}, 1).has_value());
  EXPECT_DOUBLE_EQ(field("01", "A1", "przart").toDouble(), 10.0);
  EXPECT_DOUBLE_EQ(field("01", "A1", "przpub").toDouble(), 1);
}

TEST_F(RaiseListPricesTest, AnEmptyRowSetWritesNothing) {
  EXPECT_EQ(items::raiseListPrices(*data, rowSet, {"99"}, 1), std::optional<int>(0));
}

}  // namespace
}  // namespace orva::test
