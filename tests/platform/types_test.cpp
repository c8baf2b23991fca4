#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"
#include "platform/types/FixedText.h"
#include "platform/types/Val.h"

namespace orva {
namespace {

TEST(FixedTextTest, FreshHoldsNulsAndNeverEqualsEmptyOrBlanks) {
  FixedText<128> path;
  EXPECT_EQ(path.str().size(), 128);
  EXPECT_EQ(path.str(), QString(128, QChar(u'\0')));
  EXPECT_FALSE(path == "");
  EXPECT_FALSE(path == QString(128, u' '));
  EXPECT_TRUE(path.neverAssigned());
  EXPECT_EQ(path.trimmed(), "");
  // A box shows it as blanks, never as NULs, and keeps the assigned blanks.
  EXPECT_EQ(path.shown(), QString(128, u' '));
  FixedText<4> list("02");
  EXPECT_EQ(list.shown(), "02  ");
}

// What a column stores and a print shows of a fixed text: the text it
// holds with its blanks, nothing of one never assigned, never a NUL.
TEST(FixedTextTest, TheTextStoredHoldsNoNul) {
  FixedText<2> unset;
  EXPECT_EQ(unset.text(), "");
  EXPECT_EQ(unset.trimmed(), "");
  FixedText<4> list("02");
  EXPECT_EQ(list.text(), "02  ");
  EXPECT_EQ(list.trimmed(), "02");
  FixedText<2> blanks("");
  EXPECT_EQ(blanks.text(), "  ");
  EXPECT_EQ(blanks.trimmed(), "");
  // A wider text that took a text never assigned keeps its NUL, then the
  // blanks of its width; what is stored of it has none.
  FixedText<3> wider;
  wider = FixedText<1>();
  ASSERT_EQ(wider.str(), QString(QChar(u'\0')) + QStringLiteral("  "));
  EXPECT_EQ(wider.text(), "  ");
  EXPECT_EQ(wider.trimmed(), "");
  FixedText<3> inside(QStringLiteral("A") + QChar(u'\0') + QStringLiteral("B"));
  EXPECT_EQ(inside.text(), "AB");
  EXPECT_EQ(inside.trimmed(), "AB");
}

TEST(FixedTextTest, AssignmentPadsAndCuts) {
  FixedText<13> docsel;
  docsel = "DDTVEN";
  EXPECT_EQ(docsel.str(), "DDTVEN       ");
  EXPECT_TRUE(docsel == "DDTVEN       ");
  EXPECT_FALSE(docsel == "DDTVEN");
  EXPECT_EQ(docsel.trimmed(), "DDTVEN");

  FixedText<30> dessoc;
  dessoc = QString(50, u'x');
  EXPECT_EQ(dessoc.str(), QString(30, u'x'));

  FixedText<2> empty;
  empty = "";
  EXPECT_EQ(empty.str(), "  ");
  EXPECT_TRUE(empty.isBlank());
  EXPECT_FALSE(empty.neverAssigned());

  // Assigning one width to another goes through the text.
  FixedText<5> a("ab");
  FixedText<3> b;
  b = a;
  EXPECT_EQ(b.str(), "ab ");
  FixedText<1> nullField;
  nullField.assignVariant(QVariant());
  EXPECT_EQ(nullField.str(), " ");
}

TEST(CurrencyTest, ConversionRoundsHalvesToEven) {
  struct Case { double in; int64_t raw; };
  const Case cases[] = {
      {0.00005, 0},        // a half at the fifth decimal goes to the even 0
      {0.00015, 2},        // and to the even 2
      {0.00025, 2},
      {1.23456, 12346},
      {-0.00015, -2},
      {2.6666666, 26667},
      {0.3333 * 20 / 100, 667},
  };
  for (const Case& c : cases) EXPECT_EQ(Currency::fromDouble(c.in).raw(), c.raw) << c.in;
}

TEST(CurrencyTest, Round2AwayFromZeroTakesHalvesOutward) {
  struct Case {
    double in;
    const char* out;
  } cases[] = {{10.025, "10.0300"}, {10.035, "10.0400"}, {10.0249, "10.0200"}, {-1.005, "-1.0100"},
               {-1.0049, "-1.0000"}, {0.005, "0.0100"}, {7, "7.0000"}};
  for (const Case& c : cases) EXPECT_EQ(Currency::fromDouble(c.in).round2AwayFromZero().toString().toStdString(), c.out) << c.in;
}

TEST(CurrencyTest, ConversionBeyondTheRangeSaturatesAndIsNotHeld) {
  constexpr int64_t top = std::numeric_limits<int64_t>::max();
  struct Case { double in; int64_t raw; bool held; };
  const Case cases[] = {
      {1e20, top, false},
      {99999999999999999999.0, top, false},
      {-1e20, -top - 1, false},
      {99999999999.0, 999999999990000, true},
      {-99999999999.0, -999999999990000, true},
      // Eleven whole digits keep their four decimals.
      {99999999999.9999, 999999999999999, true},
      {-99999999999.0001, -999999999990001, true},
      {99999999999.99995, top, false},
      {100000000000.0, top, false},
      {922337203685477.0, top, false},
      {std::numeric_limits<double>::infinity(), top, false},
      {std::numeric_limits<double>::quiet_NaN(), 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Currency::fromDouble(c.in).raw(), c.raw) << c.in;
    EXPECT_EQ(Currency::holds(c.in), c.held) << c.in;
  }
  // Never a negative amount for a positive one read from a stored value.
  EXPECT_GT(Currency::fromVariant(QVariant(1e20)).raw(), 0);
  EXPECT_GT(Decimal::fromUnits(99999999999999999, 0).toCurrency().raw(), 0);
  EXPECT_FALSE(Decimal::fromUnits(100000000000, 0).fitsCurrency());
  EXPECT_TRUE(Decimal::fromUnits(-99999999999, 0).fitsCurrency());
}

TEST(CheckedMoneyTest, StepsWithinTheRangeAreExactAndAStepBeyondMarksTheComputation) {
  const Currency top = Currency::fromRaw(Currency::kMaxRaw);
  const Currency cent = Currency::fromRaw(100);
  const Currency hundredMillion = Currency::fromInt(100000000);
  const Currency tenMillion = Currency::fromInt(10000000);
  struct Case {
    const char* name;
    std::function<Currency(CheckedMoney&)> step;
    int64_t raw;  // the result, when in range
    bool inRange;
  };
  const Case cases[] = {
      {"sum up to the end", [&](CheckedMoney& m) { return m.sum(top - cent, cent); }, Currency::kMaxRaw, true},
      {"sum past the end", [&](CheckedMoney& m) { return m.sum(top, cent); }, 0, false},
      {"difference past the other end", [&](CheckedMoney& m) { return m.difference(-top, cent); }, 0, false},
      // 0,5 x 0,2501 = 0,12505, rounded once to the cent.
      {"product rounded once", [](CheckedMoney& m) { return m.times(Currency::fromRaw(5000), Currency::fromRaw(2501), 2); },
       1300, true},
      // 100 000 000 x 10 000 000: a plain product wraps round to a negative amount.
      {"product past the end", [&](CheckedMoney& m) { return m.times(hundredMillion, tenMillion, 2); }, 0, false},
      {"percent", [](CheckedMoney& m) { return m.percent(Currency::fromInt(200), Currency::fromRaw(125000)); }, 250000,
       true},
      {"percent past the end", [&](CheckedMoney& m) { return m.percent(top, Currency::fromInt(101)); }, 0, false},
      {"a saturated operand", [](CheckedMoney& m) { return m.sum(Currency::fromDouble(1e20), Currency::fromInt(1)); }, 0,
       false},
  };
  for (const Case& c : cases) {
    CheckedMoney m;
    const Currency result = c.step(m);
    EXPECT_EQ(m.inRange(), c.inRange) << c.name;
    if (c.inRange) EXPECT_EQ(result.raw(), c.raw) << c.name;
    else EXPECT_FALSE(result.inRange()) << c.name;
  }
  // Beyond the range a result keeps the sign of the true one, and the
  // computation stays marked whatever follows.
  CheckedMoney m;
  EXPECT_LT(m.times(-hundredMillion, tenMillion, 4).raw(), 0);
  Currency total = top;
  m.add(total, -top);
  EXPECT_FALSE(m.inRange());
}

TEST(CurrencyTest, Round2AndArithmetic) {
  EXPECT_EQ(Currency::fromDouble(10.035).round2().raw(), 100400);  // half to even: 10.04
  EXPECT_EQ(Currency::fromDouble(10.045).round2().raw(), 100400);  // half to even: 10.04
  EXPECT_EQ(Currency::fromDouble(10.0451).round2().raw(), 100500);
  EXPECT_EQ(Currency::fromDouble(-2.125).round2().raw(), -21200);
  EXPECT_EQ((Currency::fromInt(8) * Currency::fromDouble(1.255)).round2().toString(), "10.0400");
  EXPECT_EQ((Currency::fromDouble(0.5)).roundToInt(), 0);
  EXPECT_EQ((Currency::fromDouble(1.5)).roundToInt(), 2);
  EXPECT_EQ((Currency::fromDouble(4.5)).roundToInt(), 4);
  EXPECT_EQ((Currency::fromDouble(5.5)).roundToInt(), 6);
  EXPECT_EQ(Currency::fromVariant(QVariant()).raw(), 0);
  EXPECT_EQ(Currency::fromVariant(QVariant("abc")).raw(), 0);
  EXPECT_EQ(Currency::fromDouble(-3.5).toString(), "-3.5000");
}

TEST(RoundHalfEvenTest, DecidesTiesAsWritten) {
  EXPECT_DOUBLE_EQ(roundHalfEven(2.675, 2), 2.68);  // 2.675 is stored a hair below
  EXPECT_DOUBLE_EQ(roundHalfEven(2.665, 2), 2.66);
  EXPECT_DOUBLE_EQ(roundHalfEven(10.04, 2), 10.04);
  EXPECT_DOUBLE_EQ(roundHalfEven(-0.125, 2), -0.12);
}

TEST(ValTest, LeadingNumberOnly) {
  struct Case { const char* text; double value; };
  const Case cases[] = {{"3", 3}, {"3 copie", 3}, {"  12", 12}, {"abc", 0}, {"", 0},
                        {"-2", -2}, {"1.5", 1.5}, {"1,5", 1}, {"2 0 1 2", 2012}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.value) << c.text;
}

}  // namespace
}  // namespace orva
