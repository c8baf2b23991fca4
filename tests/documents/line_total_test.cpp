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
  const char* total;
};

class LineTotalTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTotalTest, AmountLessDiscountRoundedAsTheDocumentSays) {
  const LineCase& k = GetParam();
  EXPECT_EQ(test::money(lineTotal(c(k.quantity), c(k.price), c(k.discount), k.rule)), k.total) << k.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineTotalTest,
    ::testing::Values(
        // Delivery notes: the amount and the discount each rounded to cents.
        LineCase{"note with discount", kDeliveryNoteVariants.itemLine, "3", "10.50", "10", "28.3500"},
        LineCase{"half goes to the even cent, down", kDeliveryNoteVariants.itemLine, "1", "0.125", "0", "0.1200"},
        LineCase{"half goes to the even cent, up", kDeliveryNoteVariants.itemLine, "1", "0.375", "0", "0.3800"},
        LineCase{"discount rounded to cents", kDeliveryNoteVariants.itemLine, "1", "10.05", "15", "8.5400"},
        // The exact product 0,12505 is above the half: rounding it first to
        // four decimals (0,1250) would wrongly give 0,12.
        LineCase{"one rounding of the exact product", kDeliveryNoteVariants.itemLine, "0.5", "0.2501", "0", "0.1300"},
        LineCase{"negative quantity", kDeliveryNoteVariants.itemLine, "-3", "10.50", "10", "-28.3500"},
        // Orders: the discount amount is not rounded.
        LineCase{"order with discount", kCustomerOrderVariants.itemLine, "2", "10", "10", "18.0000"},
        LineCase{"order, unrounded discount", kCustomerOrderVariants.itemLine, "1", "10.05", "15", "8.5425"},
        LineCase{"order, half to even", kCustomerOrderVariants.itemLine, "3", "0.125", "0", "0.3800"},
        // Text lines: nothing rounded.
        LineCase{"text line", kDeliveryNoteVariants.textLine, "3", "0.125", "10", "0.3375"},
        LineCase{"text line without price", kDeliveryNoteVariants.textLine, "5", "0", "0", "0.0000"}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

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
