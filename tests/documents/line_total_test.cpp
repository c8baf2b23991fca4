#include <gtest/gtest.h>

#include "documents/DocumentVariants.h"
#include "documents/LineTotal.h"
#include "support/Money.h"

namespace orva::documents {
namespace {

Currency c(const char* text) { return Currency::fromRaw(static_cast<int64_t>(std::llround(std::stod(text) * 10000))); }

struct LineCase {
  const char* name;
  LineTotalRule rule;
  const char* quantity;
  const char* price;
  const char* discount;
  const char* discount2;
  const char* total;
};

class LineTotalTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTotalTest, EachKindValuesItsLinesByItsOwnRule) {
  const LineCase& k = GetParam();
  EXPECT_EQ(test::money(lineTotal(c(k.quantity), c(k.price), c(k.discount), c(k.discount2), k.rule)), k.total)
      << k.name;
  EXPECT_EQ(test::money(checkedLineTotal(c(k.quantity), c(k.price), c(k.discount), c(k.discount2), k.rule).value()),
            k.total)
      << k.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineTotalTest,
    ::testing::Values(
        // Delivery notes: quantity x price to the cent, less the discount's
        // own amount to the cent, halves to the even cent each time.
        LineCase{"note with discount", kDeliveryNoteVariants.itemLine, "3", "10.50", "10", "0", "28.3500"},
        LineCase{"half goes to the even cent, down", kDeliveryNoteVariants.itemLine, "1", "0.125", "0", "0", "0.1200"},
        LineCase{"half goes to the even cent, up", kDeliveryNoteVariants.itemLine, "1", "0.375", "0", "0", "0.3800"},
        // 289,6647 is 289,66; its 7,75% an exact 22,44865, taken off as 22,45.
        LineCase{"note, both amounts to the cent", kDeliveryNoteVariants.itemLine, "1.275", "227.188", "7.75", "0",
                 "267.2100"},
        // The discount's amount on a tie goes to the even cent: 0,735 is
        // 0,74, 0,125 is 0,12, 0,225 is 0,22.
        LineCase{"note discount tie, up", kDeliveryNoteVariants.itemLine, "3.5", "2.10", "10", "0", "6.6100"},
        LineCase{"note discount tie, down", kDeliveryNoteVariants.itemLine, "1", "0.25", "50", "0", "0.1300"},
        LineCase{"note discount tie, down again", kDeliveryNoteVariants.itemLine, "1", "0.45", "50", "0", "0.2300"},
        LineCase{"note discount tie, negative", kDeliveryNoteVariants.itemLine, "-1", "0.25", "50", "0", "-0.1300"},
        // 0,265 is 0,26; its quarter 0,065 is 0,06.
        LineCase{"note, a tie in both", kDeliveryNoteVariants.itemLine, "0.5", "0.53", "25", "0", "0.2000"},
        // 1,5075 is no tie: 1,51.
        LineCase{"note discount past the half", kDeliveryNoteVariants.itemLine, "1", "10.05", "15", "0", "8.5400"},
        LineCase{"note, whole discount", kDeliveryNoteVariants.itemLine, "3.5", "2.10", "100", "0", "0.0000"},
        // The exact product 0,12505 is above the half: rounding it first to
        // four decimals (0,1250) would wrongly give 0,12.
        LineCase{"one rounding of the exact product", kDeliveryNoteVariants.itemLine, "0.5", "0.2501", "0", "0", "0.1300"},
        LineCase{"negative quantity", kDeliveryNoteVariants.itemLine, "-3", "10.50", "10", "0", "-28.3500"},
        // Orders and invoices: the discounts come off exactly and the amount is
        // rounded once. A discount of 1,5075 is not rounded on its own first.
        LineCase{"order, discount not rounded on its own", kCustomerOrderVariants.itemLine, "1", "10.05", "15", "0",
                 "8.5425"},
        // 0,25 less half is 0,125; a discount rounded first (0,12) left 0,13.
        LineCase{"invoice, half a quarter", kInvoiceVariants.itemLine, "1", "0.25", "50", "0", "0.1250"},
        LineCase{"order with discount", kCustomerOrderVariants.itemLine, "2", "10", "10", "0", "18.0000"},
        LineCase{"order, half to even", kCustomerOrderVariants.itemLine, "3", "0.125", "0", "0", "0.3800"},
        LineCase{"invoice, both discounts", kInvoiceVariants.itemLine, "10", "10", "10", "5", "85.5000"},
        // 0,25 less 15% is 0,2125, less 10% an exact 0,19125: rounded once it
        // is 0,1912; the first discount's amount rounded on its way gave 0,1913.
        LineCase{"two discounts on a tie", kInvoiceVariants.itemLine, "1", "0.25", "15", "10", "0.1912"},
        // 1 x 0,07 less 25% and 10% is an exact 0,04725.
        LineCase{"two discounts on a tie, even", kInvoiceVariants.itemLine, "1", "0.07", "25", "10", "0.0472"},
        // Credit notes: nothing rounded but the amount stored. 0,5 x 0,0006
        // less 50% is an exact 0,00015; the product rounded first left 0,0001.
        LineCase{"credit note on a tie", kCreditNoteVariants.itemLine, "0.5", "0.0006", "50", "0", "0.0002"},
        LineCase{"credit note", kCreditNoteVariants.itemLine, "3", "10", "10", "0", "27.0000"},
        LineCase{"text line", kDeliveryNoteVariants.textLine, "3", "0.125", "10", "0", "0.3375"},
        LineCase{"text line without price", kDeliveryNoteVariants.textLine, "5", "0", "0", "0", "0.0000"}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(LineTotalRangeTest, ALineBeyondTheMoneyRangeIsRefusedAndNeverWraps) {
  // 100 000 000 x 10 000 000 is 10^15, beyond the eleven whole digits an amount holds.
  EXPECT_FALSE(checkedLineTotal(c("100000000"), c("10000000"), {}, {}, kRoundedLine));
  EXPECT_GT(lineTotal(c("100000000"), c("10000000"), {}, kRoundedLine), Currency());
  EXPECT_FALSE(lineTotal(c("100000000"), c("10000000"), {}, kRoundedLine).inRange());
  EXPECT_LT(lineTotal(c("-100000000"), c("10000000"), {}, kRoundedLine), Currency());
  // A full discount leaves nothing, but the amount it is taken from must be held.
  EXPECT_FALSE(checkedLineTotal(c("100000000"), c("10000000"), c("100"), {}, kRoundedLine));
  const Currency top = Currency::fromRaw(Currency::kMaxRaw);
  EXPECT_EQ(checkedLineTotal(Currency::fromInt(1), top, {}, {}, kUnroundedLine), top);
  EXPECT_EQ(checkedLineTotal(Currency::fromInt(-1), top, {}, {}, kUnroundedLine), -top);
  EXPECT_FALSE(checkedLineTotal(Currency::fromInt(1), top + Currency::fromRaw(1), {}, {}, kUnroundedLine));
  EXPECT_FALSE(checkedLineTotal(Currency::fromInt(2), Currency::fromInt(Currency::kMaxUnits / 2 + 1), {}, {},
                                kUnroundedLine));
}

TEST(PackedLineTotalTest, PricesTheExactQuotientOnce) {
  struct Case {
    const char* name;
    const char* count;
    int perPack;
    const char* price;
    LineTotalRule rule;
    const char* total;
  } cases[] = {
      {"20 by the 6", "20", 6, "1.50", kSheetInvoiceVariants.itemLine, "5.0000"},
      // The quantity rounded first would give 3,3333 x 300 = 999,99.
      {"10 by the 3", "10", 3, "300", kSheetInvoiceVariants.itemLine, "1000.0000"},
      // 7 x 0,01 / 2 = 0,035: half to the even cent.
      {"half to even", "7", 2, "0.01", kSheetInvoiceVariants.itemLine, "0.0400"},
      {"half to even, down", "5", 2, "0.01", kSheetInvoiceVariants.itemLine, "0.0200"},
      {"no pack", "1", 0, "0.125", kSheetInvoiceVariants.itemLine, "0.1200"},
      {"pack of one", "3", 1, "0.125", kSheetInvoiceVariants.itemLine, "0.3800"},
      {"unrounded rule", "10", 3, "1", kUnroundedLine, "3.3333"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(test::money(packedLineTotal(c(k.count), k.perPack, c(k.price), k.rule)), k.total) << k.name;
}

TEST(CurrencyProductTest, RoundsTheExactProductOnceAtTheGivenPlace) {
  EXPECT_EQ(test::money(c("0.5").times(c("0.2501"), 2)), "0.1300");
  EXPECT_EQ(test::money(c("0.5").times(c("0.2501"), 4)), "0.1250");  // 0,12505: half to even
  EXPECT_EQ(test::money(c("2").times(c("0.0001"), 0)), "0.0000");
  EXPECT_EQ(test::money(c("2.5").times(c("1"), 0)), "2.0000");
  EXPECT_EQ(test::money(c("3.5").times(c("1"), 0)), "4.0000");
  EXPECT_EQ(test::money(c("200").percent(c("12.5"))), "25.0000");
  EXPECT_EQ(test::money(c("0.1").percent(c("5"), 2)), "0.0000");   // 0,005: half to even
  EXPECT_EQ(test::money(c("0.3").percent(c("5"), 2)), "0.0200");   // 0,015: half to even
  EXPECT_EQ(test::money(c("-0.3").percent(c("5"), 2)), "-0.0200");
}

}  // namespace
}  // namespace orva::documents
