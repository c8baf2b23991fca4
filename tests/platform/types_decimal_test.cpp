#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <vector>

#include "platform/types/Decimal.h"
#include "platform/types/Val.h"
#include "support/Money.h"

namespace orva {
namespace {

using test::dec;

TEST(DecimalTest, ReadsPlainTextExactly) {
  EXPECT_EQ(dec("2851.475").toString(), "2851.475");
  EXPECT_EQ(dec("-0.0005").toString(), "-0.0005");
  EXPECT_EQ(dec("+7").toString(), "7");
  EXPECT_EQ(dec(".5").toString(), "0.5");
  EXPECT_EQ(dec("12.").toString(), "12");
  // trailing and leading zeros do not make another value
  EXPECT_EQ(dec("0012.5000"), dec("12.5"));
  EXPECT_EQ(dec("-0.000"), Decimal());
  for (const char* bad : {"", "-", ".", "1.2.3", "1,5", "1e5", " 1", "abc"})
    EXPECT_FALSE(Decimal::fromText(bad).has_value()) << bad;
  // 38 digits are kept; what goes past them is rounded, halves to even
  EXPECT_EQ(dec("0.12345678901234567890123456789012345678").scale(), 38);
  EXPECT_EQ(dec("1.00000000000000000000000000000000000005"), dec("1.0000000000000000000000000000000000000"));
  EXPECT_EQ(dec("1.00000000000000000000000000000000000015"), dec("1.0000000000000000000000000000000000002"));
}

TEST(DecimalTest, ArithmeticIsExact) {
  // the binary fractions a double would carry are not there
  EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
  EXPECT_EQ(dec("2851.475") - Decimal(2851), dec("0.475"));
  EXPECT_EQ(dec("1605.56").percent(48), dec("770.6688"));
  EXPECT_EQ(dec("2376.229") * dec("1.2"), dec("2851.4748"));
  EXPECT_EQ(dec("81") * 10, Decimal(810));
  EXPECT_EQ(-dec("1.5"), dec("-1.5"));
  // a cost less three discounts keeps every decimal
  Decimal c = dec("123.4567");
  for (const char* d : {"12.5", "7.25", "3.3333"}) c = c - c.percent(dec(d));
  EXPECT_EQ(c.toString(), "96.85310055490103125");
  // fixed-point amounts mix in
  EXPECT_EQ(Currency::fromRaw(15) + dec("0.00005"), dec("0.00155"));
}

TEST(DecimalTest, RoundsTiesAsAsked) {
  struct Case {
    const char* value;
    int decimals;
    const char* even;
    const char* away;
  };
  const Case cases[] = {
      {"0.475", 2, "0.48", "0.48"},     {"0.465", 2, "0.46", "0.47"},     {"2851.4745", 3, "2851.474", "2851.475"},
      {"-0.125", 2, "-0.12", "-0.13"},  {"-0.135", 2, "-0.14", "-0.14"},  {"2.5", 0, "2", "3"},
      {"3.5", 0, "4", "4"},             {"-2.5", 0, "-2", "-3"},          {"0.00015", 4, "0.0002", "0.0002"},
      {"0.00025", 4, "0.0002", "0.0003"}, {"73.636365", 5, "73.63636", "73.63637"},
      {"1.12345", 4, "1.1234", "1.1235"}, {"9.9995", 3, "10", "10"},
      // not a tie: the digits past the half decide
      {"0.4650000001", 2, "0.47", "0.47"}, {"0.4649999999", 2, "0.46", "0.46"},
      // fewer decimals than asked: unchanged
      {"1.5", 3, "1.5", "1.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dec(c.value).rounded(c.decimals), dec(c.even)) << c.value;
    EXPECT_EQ(dec(c.value).rounded(c.decimals, Rounding::HalfAwayFromZero), dec(c.away)) << c.value;
  }
}

TEST(DecimalTest, QuotientsRoundWhereTheyAreTaken) {
  // 81 x 10 / 11 = 73.636363...
  EXPECT_EQ(Decimal::quotient(Decimal(810), 11, 5), dec("73.63636"));
  // (2 - 1.9997) / 2 = 0.00015 exactly: a tie, to even
  EXPECT_EQ(Decimal::quotient(Decimal(2) - dec("1.9997"), 2, 4), dec("0.0002"));
  EXPECT_EQ(Decimal::quotient(dec("0.0005"), 2, 4), dec("0.0002"));
  EXPECT_EQ(Decimal::quotient(dec("0.0005"), 2, 4, Rounding::HalfAwayFromZero), dec("0.0003"));
  EXPECT_EQ(Decimal::quotient(dec("-0.0003"), 60, 4), Decimal());
  EXPECT_EQ(Decimal::quotient(1, 3, 10), dec("0.3333333333"));
  EXPECT_EQ(Decimal::quotient(2, 3, 0), Decimal(1));
  EXPECT_EQ(Decimal::quotient(-7, 2, 0), Decimal(-4));
  EXPECT_EQ(Decimal::quotient(7, dec("-0.5"), 2), Decimal(-14));
  EXPECT_EQ(Decimal::quotient(7, Decimal(), 2), Decimal());
}

TEST(DecimalTest, FloorCompareAndConversions) {
  EXPECT_EQ(dec("2851.475").floor(), Decimal(2851));
  EXPECT_EQ(dec("-0.5").floor(), Decimal(-1));
  EXPECT_EQ(dec("-2").floor(), Decimal(-2));
  EXPECT_LT(dec("0.4649999"), dec("0.465"));
  EXPECT_GT(dec("-0.1"), dec("-0.11"));
  EXPECT_EQ(dec("12.5"), Currency::fromRaw(125000));
  // to a fixed-point amount: four decimals, halves to even
  EXPECT_EQ(dec("1.23445").toCurrency(), Currency::fromRaw(12344));
  EXPECT_EQ(dec("1.23455").toCurrency(), Currency::fromRaw(12346));
  EXPECT_EQ(dec("-0.00005").toCurrency(), Currency());
  EXPECT_EQ(Decimal(Currency::fromRaw(-12345)).toString(), "-1.2345");
  // a stored double reads as the decimal it was written from
  EXPECT_EQ(Decimal::fromDouble(1.9997), dec("1.9997"));
  EXPECT_EQ(Decimal::fromDouble(1.12346), dec("1.12346"));
  EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2), dec("0.3"));
  EXPECT_EQ(Decimal::fromDouble(-1234567.25), dec("-1234567.25"));
  EXPECT_EQ(Decimal::fromDouble(1e-7), dec("0.0000001"));
  EXPECT_EQ(Decimal::fromDouble(2e20), dec("200000000000000000000"));
  // whole numbers and up to four decimals, and past them: always the value's
  // first 15 significant digits
  EXPECT_EQ(Decimal::fromDouble(5.0), dec("5"));
  EXPECT_EQ(Decimal::fromDouble(2.675), dec("2.675"));
  EXPECT_EQ(Decimal::fromDouble(-0.0001), dec("-0.0001"));
  EXPECT_EQ(Decimal::fromDouble(99999999999999.9), dec("99999999999999.9"));
  EXPECT_EQ(Decimal::fromDouble(123456789012.3456), dec("123456789012.346"));
  EXPECT_EQ(Decimal::fromDouble(1e14 + 0.25), dec("100000000000000"));
  EXPECT_EQ(Decimal::fromDouble(1.0 / 3), dec("0.333333333333333"));
  EXPECT_EQ(Decimal::fromDouble(-2851.495), dec("-2851.495"));
  EXPECT_EQ(dec("1.12346").toDouble(), 1.12346);
  EXPECT_EQ(dec("-2851.495").toDouble(), -2851.495);
  // a value read from a row: Null and no value count 0, a REAL as above
  EXPECT_EQ(Decimal::fromVariant(QVariant()), Decimal());
  EXPECT_EQ(Decimal::fromVariant(QVariant(QMetaType(QMetaType::Double))), Decimal());
  EXPECT_EQ(Decimal::fromVariant(QVariant(0.1 + 0.2)), dec("0.3"));
  EXPECT_EQ(Decimal::fromVariant(QVariant(qlonglong(-7))), dec("-7"));
}

TEST(DecimalTest, PastThirtyEightDigitsTheLastDecimalsGiveWay) {
  // a product that would need more digits keeps its leading ones: the
  // exact square is 15241578753183967093650.4075...
  const Decimal big = dec("123456789012.1234567890123456789");
  EXPECT_EQ(Decimal::quotient(big * big, 1000000, 0), dec("15241578753183967"));
  // whole numbers past 38 digits saturate rather than wrap around
  const Decimal huge = dec("99999999999999999999999999999999999999");
  EXPECT_GT(huge * 10, huge);
  EXPECT_LT(-huge * 10, -huge);
}

// A stored double reads as its first 15 significant digits, whichever way
// it is found: amounts, prices and quantities of up to four decimals (read
// in one step), more decimals, and values near the largest read in one step.
TEST(DecimalTest, AStoredDoubleReadsAsItsFifteenDigits) {
  const auto fifteenDigits = [](double v) {
    char sci[64];
    const auto end = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 14).ptr;
    *end = 0;
    const int exponent = std::atoi(std::strchr(sci, 'e') + 1);
    char plain[128];
    std::snprintf(plain, sizeof plain, "%.*f", std::max(0, 14 - exponent), v);
    return dec(plain);
  };
  std::vector<double> values;
  for (const double scale : {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1e7})
    for (long long units = 1; units < 200000; units += 613) values.push_back(double(units) / scale);
  for (const double v : {0.1 + 0.2, 1.0 / 3, 2.675, 1.9997, 0.00005, 99999999999.9999, 99999999999.99995,
                         123456789012.3456, 1e11 + 0.5, 1e14 + 0.25, 5e-5, 1.5e-4})
    values.push_back(v);
  for (const double v : values) {
    EXPECT_EQ(Decimal::fromDouble(v), fifteenDigits(v)) << std::setprecision(17) << v;
    EXPECT_EQ(Decimal::fromDouble(-v), -fifteenDigits(v)) << std::setprecision(17) << v;
  }
}

// Sums of a batch stay within 64 bits and are rounded there; the values
// just past them round the same way.
TEST(DecimalTest, RoundsAndDropsZerosAlikeEachSideOfSixtyFourBits) {
  struct Case {
    __int128 units;
    int scale, decimals;
    const char* rounded;
  };
  const __int128 top = std::numeric_limits<int64_t>::max(), bottom = std::numeric_limits<int64_t>::min();
  const Case cases[] = {
      {top, 4, 2, "922337203685477.58"},
      {top + 1, 4, 2, "922337203685477.58"},
      {9223372036854775750, 2, 0, "92233720368547758"},    // a half, up to the even
      {top + 43, 2, 0, "92233720368547758"},                // ...58.50: a half, down to the even
      {-9223372036854775750, 2, 0, "-92233720368547758"},
      {bottom, 1, 0, "-922337203685477581"},
      {bottom - 2, 1, 0, "-922337203685477581"},
      {bottom, 3, 3, "-9223372036854775.808"},
      {9223372036854775800, 2, 2, "92233720368547758"},   // zeros dropped: a whole number
      {(top + 1) * 10, 3, 3, "92233720368547758.08"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Decimal::fromUnits(c.units, c.scale).rounded(c.decimals).toString().toStdString(), c.rounded)
        << c.rounded;
  EXPECT_EQ(Decimal::fromUnits(9223372036854775800, 2), Decimal(92233720368547758LL));
  EXPECT_EQ(Decimal::fromUnits(9223372036854775800, 2).scale(), 0);
}

TEST(ValDecimalTest, ReadsAsValReadsExactly) {
  EXPECT_EQ(valDecimal("22"), Decimal(22));
  EXPECT_EQ(valDecimal("04"), Decimal(4));
  EXPECT_EQ(valDecimal("E1"), Decimal());
  EXPECT_EQ(valDecimal(" 1 0+1"), Decimal(10));
  EXPECT_EQ(valDecimal("-2.5x"), dec("-2.5"));
  EXPECT_EQ(valDecimal(""), Decimal());
}

}  // namespace
}  // namespace orva
