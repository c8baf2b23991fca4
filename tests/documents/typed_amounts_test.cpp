/*
 * Runs text as a clerk types it through the checks a document line must pass before it is stored.
 * One table drives checkTypedAmounts over the four amount boxes. The refusal it can return, a box
 * with a fault, is then turned by amountRefusal into a sentence and a focus name.
 * checkDiscountOnLines applies the same limits to one discount over lines already stored, so that
 * test writes its own rows first. The last test covers VAT codes, which are checked against a rate
 * table rather than by size.
 */
#include <gtest/gtest.h>

#include "documents/AmountMessages.h"
#include "documents/DocumentStore.h"
#include "documents/LineWrite.h"
#include "documents/TypedAmounts.h"
#include "documents/TypedVatCode.h"
#include "documents/VatBreakdown.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"

namespace orva::documents {
namespace {

// One row of the table below. The texts in typed stand in the order quantity, price, discount,
// second discount. With secondDiscountOff false the second discount stays out of the total but
// must still not exceed 100. An empty refusal means the line is taken.
struct TypedCase {
  const char* name;
  TypedAmounts typed;
  bool secondDiscountOff;
  std::optional<AmountRefusal> refusal;
};

constexpr auto Q = AmountBox::Quantity;
constexpr auto P = AmountBox::Price;
constexpr auto D = AmountBox::Discount;
constexpr auto D2 = AmountBox::Discount2;
constexpr auto Digits = AmountFault::TooManyDigits;
constexpr auto Above = AmountFault::DiscountAbove100;
constexpr auto Range = AmountFault::TotalOutOfRange;

// The largest amount there is: eleven whole digits and four decimals,
// 99.999.999.999,9999, as the refusal says.
TEST(TypedAmounts, EachBoxIsRefusedForWhatItsNumberWouldDoToTheLine) {
  const TypedCase cases[] = {
      {"an ordinary line", {"10", "1,50", "10", "5"}, true, std::nullopt},
      {"empty boxes are zeros", {"3", "", "", ""}, true, std::nullopt},
      {"letters are the kind's to refuse", {"tre", "1", "x", ""}, true, std::nullopt},
      {"a full box of digits is taken whole", {"1", "99.999.999.999", "", ""}, true, std::nullopt},
      {"four decimals are kept", {"0,0001", "1,2345", "12,5", "0,0001"}, true, std::nullopt},
      // Never cut: neither the decimals nor the digits beyond the range.
      {"a fifth decimal", {"1", "0,00125", "", ""}, true, AmountRefusal{P, Digits}},
      {"a fifth decimal of a discount", {"1", "1", "", "10,00001"}, true, AmountRefusal{D2, Digits}},
      {"twenty digits", {"12345678901234567890", "1", "", ""}, true, AmountRefusal{Q, Digits}},
      {"eleven digits and four decimals", {"1", "99999999999,0001", "", ""}, true, std::nullopt},
      {"the range's last amount", {"1", "99.999.999.999,9999", "", ""}, true, std::nullopt},
      {"just beyond the range", {"1", "100.000.000.000", "", ""}, true, AmountRefusal{P, Digits}},
      {"a twelfth whole digit", {"100000000000,0001", "1", "", ""}, true, AmountRefusal{Q, Digits}},
      {"the quantity before the price", {"1e3", "0,123456", "", ""}, true, AmountRefusal{P, Digits}},
      // A discount of 100% makes the line free; above it, negative.
      {"the whole line off", {"2", "10", "100", "100"}, true, std::nullopt},
      {"above 100%", {"2", "10", "100,01", ""}, true, AmountRefusal{D, Above}},
      {"the second above 100%", {"2", "10", "50", "150"}, true, AmountRefusal{D2, Above}},
      {"two above 100% would multiply back to positive", {"2", "10", "150", "150"}, true, AmountRefusal{D, Above}},
      {"a stored second discount still not above 100%", {"2", "10", "", "101"}, false, AmountRefusal{D2, Above}},
      {"a negative discount adds", {"2", "10", "-20", "-5"}, true, std::nullopt},
      // The total: quantity x price, less the discounts, exactly.
      {"an absurd line that once stored a negative invoice", {"100000000", "10000000", "", ""}, true, AmountRefusal{Q, Range}},
      {"a huge price", {"2", "90.000.000.000", "", ""}, true, AmountRefusal{P, Range}},
      {"negative lines too", {"-2", "90.000.000.000", "", ""}, true, AmountRefusal{P, Range}},
      {"at the range's end", {"2", "49.999.999.999,5", "", ""}, true, std::nullopt},
      {"a negative discount past the end", {"1", "99.000.000.000", "-3", ""}, true, AmountRefusal{D, Range}},
      {"the second discount past the end", {"1", "99.000.000.000", "", "-3"}, true, AmountRefusal{D2, Range}},
      {"a second discount that stays off the total", {"1", "99.000.000.000", "", "-3"}, false, std::nullopt},
      {"no discount brings a total back", {"2", "50.000.000.000", "10", ""}, true, AmountRefusal{P, Range}},
  };
  for (const TypedCase& c : cases) {
    // Comparing the optionals checks box and fault together, and the row's name tells which case
    // failed, since the loop goes on after a failure.
    EXPECT_EQ(checkTypedAmounts(c.typed, c.secondDiscountOff), c.refusal) << c.name;
  }
}

TEST(TypedAmounts, TheRefusalNamesItsBoxAndPutsTheFocusThere) {
  const struct {
    AmountRefusal refusal;
    QString sentence;
    const char* focus;
  } cases[] = {
      {{Q, Range}, kMsgAmountLineTooLarge.arg(kBoxQuantity), "quanw"},
      {{P, Digits}, kMsgAmountTooManyDigits.arg(kBoxPrice), "prezzow"},
      {{D, Above}, kMsgAmountDiscountAbove100.arg(kBoxDiscount), "scow"},
      {{D2, Range}, kMsgAmountLineTooLarge.arg(kBoxDiscount2), "sco2w"},
  };
  for (const auto& c : cases) {
    const LineRefusal said = amountRefusal(c.refusal);
    EXPECT_EQ(said.message, c.sentence);
    // The expected sentence is built from the same constants as the code's, so this literal is
    // what pins some of the actual wording.
    EXPECT_TRUE(said.message.contains(QStringLiteral("Campo ")));
    EXPECT_FALSE(said.notice);
    EXPECT_EQ(said.focus, QString::fromLatin1(c.focus));
  }
}

// A discount for every stored line at once: the number first, then each
// line's total at that discount.
TEST(TypedAmounts, ADiscountForEveryLineIsCheckedOnEachStoredLine) {
  test::AppFixture app;
  db::Database& data = app.withDataDb();
  // The first three values match the codute, bannoc and bnumer that the insert below writes; with
  // others the check would find no lines.
  const DocumentKey key{1, 2012, 7, {}};
  // ASSERT_TRUE needs a function returning void, and a failure leaves only this lambda, not the
  // test.
  const auto line = [&](int bns, const char* quantity, const char* price) {
    ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO movimenti (codute, bannoc, bnumer, bns, quantita, prezzo) "
                                         "VALUES (1, 2012, 7, ?, ?, ?)"),
                          {bns, QString::fromLatin1(quantity).toDouble(), QString::fromLatin1(price).toDouble()}));
  };
  line(1, "2", "10");
  line(2, "1", "40000000000");
  const DocumentStore orders(data, kCustomerOrders);
  EXPECT_EQ(checkDiscountOnLines(orders, key, QStringLiteral("10")), std::nullopt);
  EXPECT_EQ(checkDiscountOnLines(orders, key, QStringLiteral("-100")), std::nullopt);
  // The parentheses around the expected value keep the macro from splitting it at the comma inside
  // the braces.
  EXPECT_EQ(checkDiscountOnLines(orders, key, QStringLiteral("100,5")), (AmountRefusal{D, Above}));
  EXPECT_EQ(checkDiscountOnLines(orders, key, QStringLiteral("10,123456")), (AmountRefusal{D, Digits}));
  // At -200% the second line's total would triple past the range's end.
  EXPECT_EQ(checkDiscountOnLines(orders, key, QStringLiteral("-200")), (AmountRefusal{D, Range}));
  // Document 8 has no lines, so the discount that document 7 refuses has no total to push out of
  // range.
  EXPECT_EQ(checkDiscountOnLines(orders, {1, 2012, 8, {}}, QStringLiteral("-200")), std::nullopt);
}

// The check asks only whether something extra was typed, not whether the code exists: "99" is
// unknown to the table and still gives false.
TEST(TypedVatCode, OnlyACodeAsTheTableHoldsItIsTaken) {
  VatRates rates;
  rates.add(QStringLiteral("04"), 4, QStringLiteral("IVA 4%"));
  rates.add(QStringLiteral("ES"), 0, QStringLiteral("Esente"));
  // A digit followed by a letter is fine when the table holds it, which is what separates "4A"
  // from "4x" in the cases.
  rates.add(QStringLiteral("4A"), 4, QStringLiteral("IVA 4% agricola"));
  const struct {
    const char* typed;
    bool extra;
  } cases[] = {
      {"04", false}, {" 04 ", false}, {"4", false},   {"99", false}, {"", false},
      {"ES", false}, {"A1", false},   {"4A", false},  {"04x", true}, {"041", true},
      {"4x", true},  {"4 x", true},   {"ESX", true},
  };
  // Blanks around a code do not count, so " 04 " passes, but "4 x" has one inside and is reported.
  for (const auto& c : cases)
    EXPECT_EQ(vatCodeHasExtraCharacters(QString::fromLatin1(c.typed), rates), c.extra) << c.typed;
}

}  // namespace
}  // namespace orva::documents
