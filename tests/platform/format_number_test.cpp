#include "platform/format/ItalianNumber.h"

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"
#include "support/Money.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace orva {
namespace {

struct ParseCase {
  const char* text;
  double value;
};

class ParseNumberValid : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberValid, ReadsItalianText) {
  const ParseCase c = GetParam();
  const auto v = parseNumber(QString::fromUtf8(c.text));
  ASSERT_TRUE(v.has_value()) << c.text;
  EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumberValid,
    ::testing::Values(ParseCase{"1.234,56", 1234.56}, ParseCase{"1234,5", 1234.5},
                      ParseCase{"12,50", 12.5}, ParseCase{"-3", -3}, ParseCase{"+7", 7},
                      ParseCase{"0", 0}, ParseCase{"-0,5", -0.5}, ParseCase{"0,00", 0},
                      ParseCase{"30,5", 30.5}, ParseCase{"1.000", 1000},
                      ParseCase{"1.000,5", 1000.5}, ParseCase{"1.000.000,00", 1000000},
                      ParseCase{"-1.234", -1234}, ParseCase{"12.345.678", 12345678},
                      ParseCase{",5", 0.5}, ParseCase{"12,", 12}, ParseCase{"  42  ", 42},
                      // a lone point that cannot group thousands is a decimal point
                      ParseCase{"30.5", 30.5}, ParseCase{"0.125", 0.125}, ParseCase{"1.5", 1.5},
                      ParseCase{"1234.56", 1234.56}, ParseCase{"007", 7}));

class ParseNumberInvalid : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseNumberInvalid, GivesNoValue) {
  EXPECT_FALSE(parseNumber(QString::fromUtf8(GetParam())).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Table, ParseNumberInvalid,
                         ::testing::Values("", "   ", "abc", "12a", "-", "+", ",", ".", "--3",
                                           "1,2,3", "1.23,5", "1,5.0", "1.2.3", "0.100.000",
                                           "1e5", "1 000", "3-", "\u0663", "12,5%"));

struct FormatCase {
  double value;
  const char* pattern;
  const char* text;
};

class FormatNumberTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, ShowsItalianText) {
  const FormatCase c = GetParam();
  EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)), QString::fromUtf8(c.text))
      << c.value << " with " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatNumberTable,
    ::testing::Values(FormatCase{1234.56, "###,##0.00", "1.234,56"},
                      FormatCase{0, "###,##0.00", "0,00"},
                      FormatCase{-1234.5, "###,##0.00", "-1.234,50"},
                      FormatCase{1000000, "###,##0.00", "1.000.000,00"},
                      FormatCase{123456789012.34, "###,##0.00", "123.456.789.012,34"},
                      FormatCase{999.995, "###,##0.00", "1.000,00"},
                      FormatCase{-999999.999, "###,##0.00", "-1.000.000,00"},
                      FormatCase{0.5, "###,##0.00", "0,50"},
                      FormatCase{12.3456, "###,##0.000", "12,346"},
                      FormatCase{1234567.891, "###,##0.000", "1.234.567,891"},
                      FormatCase{5, "##0.00", "5,00"},
                      FormatCase{22.5, "##0.00", "22,50"},
                      FormatCase{1234.5, "##0.00", "1234,50"}));

// Ties go away from zero, judged on the number as written.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatNumberTable,
    ::testing::Values(FormatCase{2.5, "0", "3"}, FormatCase{3.5, "0", "4"},
                      FormatCase{-2.5, "0", "-3"}, FormatCase{0.5, "#0", "1"},
                      FormatCase{0.125, "0.00", "0,13"}, FormatCase{-0.125, "0.00", "-0,13"},
                      FormatCase{2.675, "0.00", "2,68"}, FormatCase{1.005, "0.00", "1,01"},
                      FormatCase{0.0005, "###,##0.000", "0,001"},
                      FormatCase{2.4999, "0", "2"}, FormatCase{9.5, "#0", "10"},
                      // rounds to zero: no minus sign in front of it
                      FormatCase{-0.001, "###,##0.00", "0,00"},
                      FormatCase{-0.4, "#0", "0"}, FormatCase{1e-7, "0.00", "0,00"}));

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTable,
    ::testing::Values(FormatCase{7, "#0", "7"}, FormatCase{0, "#0", "0"},
                      FormatCase{123456789, "#0", "123456789"}, FormatCase{0, "#", ""},
                      FormatCase{7, "0000", "0007"}, FormatCase{5, "#.##", "5,"},
                      FormatCase{5.1, "0.0#", "5,1"}, FormatCase{5.126, "0.0#", "5,13"},
                      FormatCase{5, "0.0#", "5,0"}, FormatCase{0.5, "#.00", ",50"},
                      FormatCase{1500, "Lit ###,##0", "Lit 1.500"},
                      FormatCase{3.5, "##0.00 %", "3,50 %"}));

TEST(FormatNumber, CurrencyUsesItsExactDigits) {
  EXPECT_EQ(formatNumber(Currency::fromRaw(-12345678), kAmountPattern), "-1.234,57");
  EXPECT_EQ(formatNumber(Currency::fromRaw(25000), "0"), "3");
  EXPECT_EQ(formatNumber(Currency::fromRaw(12345), kQuantityPattern), "1,235");
  EXPECT_EQ(formatNumber(Currency::fromInt(1000000), kAmountPattern), "1.000.000,00");
  EXPECT_EQ(formatNumber(Currency(), kPercentPattern), "0,00");
  EXPECT_EQ(formatNumber(Currency::fromRaw(-49), "0.00"), "0,00");
}

TEST(FormatNumber, AnAmountInAnEditingBoxKeepsEveryDigit) {
  // A count of ten-thousandths may have more digits than a double holds.
  EXPECT_EQ(plainNumber(Currency::fromRaw(9223372036854771234)), "922337203685477,1234");
  EXPECT_EQ(plainNumber(Currency::fromRaw(-15000)), "-1,5");
  EXPECT_EQ(plainNumber(Currency::fromInt(10)), "10");
  EXPECT_EQ(plainNumber(Currency()), "0");
}

TEST(FormatNumber, NotFiniteGivesEmptyText) {
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), kAmountPattern), "");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), kAmountPattern), "");
}

TEST(FormatNumber, ShownTextReadsBackToTheRoundedValue) {
  for (double v : {0.0, 1234.56, -98765.43, 1000000.0, 0.01}) {
    const auto back = parseNumber(formatNumber(v, kAmountPattern));
    ASSERT_TRUE(back.has_value()) << v;
    EXPECT_DOUBLE_EQ(*back, v);
  }
}

// A machine set to English (or any other locale) must read and show the
// same Italian text.
TEST(FormatNumber, IgnoresTheMachineLocale) {
  const QLocale saved;
  for (const QLocale& l : {QLocale(QLocale::English, QLocale::UnitedStates),
                           QLocale(QLocale::German, QLocale::Switzerland), QLocale::c()}) {
    QLocale::setDefault(l);
    EXPECT_EQ(formatNumber(1234.5, kAmountPattern), "1.234,50") << l.name().toStdString();
    EXPECT_DOUBLE_EQ(parseNumber("1.234,5").value_or(-1), 1234.5);
    EXPECT_DOUBLE_EQ(parseNumber("1,5").value_or(-1), 1.5);
  }
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace orva

namespace orva {
namespace {

// The exact reading is the same reading: the same texts, the same values,
// digit for digit.
TEST_P(ParseNumberValid, TheExactReadingIsTheSame) {
  const ParseCase c = GetParam();
  const auto exact = parseDecimal(QString::fromUtf8(c.text));
  ASSERT_TRUE(exact.has_value()) << c.text;
  EXPECT_EQ(exact->toDouble(), c.value) << c.text;
}

TEST_P(ParseNumberInvalid, TheExactReadingGivesNoValueEither) {
  EXPECT_FALSE(parseDecimal(QString::fromUtf8(GetParam())).has_value()) << GetParam();
}

// One reading for every box: a point groups thousands where it can ("1.500"
// is what a whole-number box shows for fifteen hundred), and is the decimal
// comma where it cannot ("1.5", "12.125" are what a hand types).
TEST(ParseNumber, OneRuleForTypedAndShownText) {
  EXPECT_EQ(parseDecimal("1.500"), Decimal(1500));
  EXPECT_EQ(parseDecimal("1.000.000"), Decimal(1000000));
  EXPECT_EQ(parseDecimal("1.5")->toString(), "1.5");
  EXPECT_EQ(parseDecimal("12.1250")->toString(), "12.125");
  EXPECT_EQ(parseDecimal("-0.25")->toString(), "-0.25");
  EXPECT_EQ(parseDecimal("1.234,56")->toString(), "1234.56");
  EXPECT_EQ(parseDecimal("2.851,475")->toString(), "2851.475");
  // every digit typed counts: no binary fraction in between
  EXPECT_EQ(parseDecimal("0,1")->toString(), "0.1");
  EXPECT_EQ(parseDecimal("12345678901,123456789")->toString(), "12345678901.123456789");
}

// A typed amount is held to what an amount holds: beyond it, no value.
TEST(ParseTypedAmount, BeyondTheRangeGivesNoValue) {
  EXPECT_EQ(parseTypedAmount("99.999.999.999"), Currency::fromInt(99999999999));
  EXPECT_EQ(parseTypedAmount("-99999999999"), Currency::fromInt(-99999999999));
  // Eleven whole digits with their four decimals.
  EXPECT_EQ(parseTypedAmount("99.999.999.999,0001"), Currency::fromRaw(999999999990001));
  EXPECT_EQ(parseTypedAmount("-99.999.999.999,9999"), Currency::fromRaw(-Currency::kMaxRaw));
  // Beyond it the archive would not keep the amount as typed: the cents of
  // 70.368.744.177.663,99 or 99.999.999.999.999,99 came back changed.
  for (const char* typed : {"99999999999999999999", "100000000000", "100.000.000.000,0001", "70.368.744.177.663,99",
                            "99.999.999.999.999,99", "500.000.000.000.000,03", "922.337.203.685.477",
                            "-1.000.000.000.000.000", "1e20"})
    EXPECT_FALSE(parseTypedAmount(typed).has_value()) << typed;
  EXPECT_EQ(parseTypedAmount("12,34565"), Currency::fromRaw(123456));
}

// What a field shows for a stored number reads back as the same number.
TEST(FormatPlain, StoredNumbersShowWithTheDecimalCommaAndReadBack) {
  EXPECT_EQ(formatPlain(Decimal::fromDouble(7.35)), "7,35");
  EXPECT_EQ(formatPlain(Decimal(10)), "10");
  EXPECT_EQ(formatPlain(Decimal()), "0");
  EXPECT_EQ(formatPlain(Decimal::fromDouble(-1.5)), "-1,5");
  EXPECT_EQ(formatPlain(Decimal::fromDouble(1234.56789)), "1234,56789");
  EXPECT_EQ(formatPlain(Decimal::fromDouble(0.00001)), "0,00001");
  for (double v : {7.35, 12.125, 1500.0, 0.001, -1234.5678, 1.12346}) {
    const Decimal shown = Decimal::fromDouble(v);
    EXPECT_EQ(parseDecimal(formatPlain(shown)), shown) << v;
  }
}

// The display rounding of an exact value is made on all its digits: halves
// away from zero, and a value a hair below a half stays below.
TEST(FormatNumber, ExactValuesRoundOnEveryDigit) {
  const auto exact = [](const char* t) { return Decimal::fromText(t).value(); };
  EXPECT_EQ(formatNumber(exact("2851.495"), kAmountPattern), "2.851,50");
  EXPECT_EQ(formatNumber(exact("74.1365"), kQuantityPattern), "74,137");
  EXPECT_EQ(formatNumber(exact("-74.1365"), kQuantityPattern), "-74,137");
  EXPECT_EQ(formatNumber(exact("1.00049999999999999999"), kQuantityPattern), "1,000");
  EXPECT_EQ(formatNumber(exact("1.0005"), kQuantityPattern), "1,001");
  EXPECT_EQ(formatNumber(exact("0.0049"), kPercentPattern), "0,00");
  EXPECT_EQ(formatNumber(exact("-0.004"), kPercentPattern), "0,00");
  EXPECT_EQ(formatNumber(exact("999999.9995"), kQuantityPattern), "1.000.000,000");
}

}  // namespace
}  // namespace orva
