/*
 * Checks the EAN-8 and EAN-13 encoding on its own, before any drawing: check digits, module
 * patterns, guard marks and quiet zones. Symbols come from eanSymbol, which gives no value for
 * unsuitable text, so tests assert has_value before reading one. Module lists are turned into
 * strings of 1 for dark and 0 for light, to be compared with written patterns or cut into digits.
 */
#include <gtest/gtest.h>

#include "items/barcodes/EanBars.h"

namespace orva::items {
namespace {

QString bits(const QList<bool>& modules) {
  QString s;
  for (bool m : modules) s += m ? u'1' : u'0';
  return s;
}

// Weights run 3, 1, 3 and so on from the left: 9638507 sums to 86, so 4 completes it to 90.
// 1234567 sums to 60 and must give 0, not 10.
TEST(EanBarsTest, Ean8CheckDigit) {
  EXPECT_EQ(ean8CheckDigit("9638507"), QStringLiteral("4"));
  EXPECT_EQ(ean8CheckDigit("1234567"), QStringLiteral("0"));
  EXPECT_EQ(ean8CheckDigit("4017072"), QStringLiteral("5"));
  EXPECT_TRUE(isValidEan8("96385074"));
  EXPECT_FALSE(isValidEan8("96385075"));
  EXPECT_FALSE(isValidEan8("9638507"));
  EXPECT_TRUE(isValidEan13("8001234567897"));
  EXPECT_FALSE(isValidEan13("8001234567890"));
  EXPECT_FALSE(isValidEan13("80012345678A7"));
}

// Only twelve digits have bars of their own; the leading 4 shows solely in the choice of sets. The
// length is 3 + 42 + 5 + 42 + 3 = 95 modules.
TEST(EanBarsTest, Ean13ModulePattern) {
  const auto symbol = eanSymbol("4006381333931");
  ASSERT_TRUE(symbol.has_value());
  // First digit 4: the left half in sets L G L L G G.
  EXPECT_EQ(bits(symbol->modules),
            QStringLiteral("101"
                           "0001101" "0100111" "0101111" "0111101" "0001001" "0110011"
                           "01010"
                           "1000010" "1000010" "1000010" "1110100" "1000010" "1100110"
                           "101"));
  EXPECT_EQ(symbol->quietLeft, 11);
  EXPECT_EQ(symbol->quietRight, 7);
  EXPECT_EQ(symbol->digits, QStringLiteral("4006381333931"));
}

// Four digits a side give 3 + 28 + 5 + 28 + 3 = 67 modules, and the left digits all use set L.
TEST(EanBarsTest, Ean8ModulePattern) {
  const auto symbol = eanSymbol("96385074");
  ASSERT_TRUE(symbol.has_value());
  EXPECT_EQ(bits(symbol->modules), QStringLiteral("101"
                                                  "0001011" "0101111" "0111101" "0110111"
                                                  "01010"
                                                  "1001110" "1110010" "1000100" "1011100"
                                                  "101"));
  EXPECT_EQ(symbol->quietLeft, 7);
  EXPECT_EQ(symbol->quietRight, 7);
}

// Whatever the digits, each digit is 7 modules in two bars and two spaces;
// the left digits follow the parity the first digit chooses (L odd, G even),
// the right ones are even, and only the guards are marked as guards.
TEST(EanBarsTest, DigitParityFollowsTheFirstDigit) {
  // Indexed by first digit, then by left position; O is an odd count of dark modules, E an even
  // one.
  const char* parity[] = {"OOOOOO", "OOEOEE", "OOEEOE", "OOEEEO", "OEOOEE",
                          "OEEOOE", "OEEEOO", "OEOEOE", "OEOEEO", "OEEOEO"};
  for (int first = 0; first <= 9; ++first) {
    // The final 2 is the correct check digit only after a leading 0, so the loop relies on
    // eanSymbol accepting 13 digits whose check digit does not match.
    const QString code = QString::number(first) + QStringLiteral("123456789012");
    const auto symbol = eanSymbol(code);
    ASSERT_TRUE(symbol.has_value());
    ASSERT_EQ(symbol->modules.size(), 95);
    const QString m = bits(symbol->modules);
    const QString guard = bits(symbol->guard);
    EXPECT_EQ(guard, QStringLiteral("111") + QString(42, u'0') + QStringLiteral("11111") + QString(42, u'0') +
                         QStringLiteral("111"));
    for (int d = 0; d < 12; ++d) {
      // The right half begins after the start guard, six digits and the middle guard: 3 + 42 + 5 =
      // 50. Digit 2 thus starts at 17 and digit 11 at 85.
      const int start = d < 6 ? 3 + 7 * d : 50 + 7 * (d - 6);
      const QString digit = m.mid(start, 7);
      const int dark = int(digit.count(u'1'));
      // Counting starts at one and grows with each colour change: 0001101 splits into 000, 11, 0,
      // 1, which is four runs.
      int runs = 1;
      for (int i = 1; i < 7; ++i) runs += digit[i] != digit[i - 1];
      EXPECT_EQ(runs, 4) << code.toStdString() << " digit " << d;
      const bool odd = dark % 2 == 1;
      if (d < 6) EXPECT_EQ(odd, parity[first][d] == 'O') << code.toStdString() << " digit " << d;
      else EXPECT_FALSE(odd) << code.toStdString() << " digit " << d;
      // Left digits start light, right digits start dark.
      EXPECT_EQ(digit[0], d < 6 ? u'0' : u'1');
    }
  }
}

// Twelve or seven digits are refused, not completed with a check digit, and a letter in the last
// place fails even at the right length.
TEST(EanBarsTest, OnlyThirteenOrEightDigitsMakeASymbol) {
  for (const char* code : {"", "800123456789", "80012345678970", "800123456789A", "9638507", "9638507X"})
    EXPECT_FALSE(eanSymbol(code).has_value()) << code;
}

}  // namespace
}  // namespace orva::items
