/*
 * Builds the bars of EAN-13 and EAN-8 codes as a row of dark and light modules, and tests their
 * check digits. The symbol is put together from left to right out of guards and digits; both
 * helpers append to `modules` and `guard` together, so the two lists stay equally long and one
 * index serves both. Building asks only for 13 or 8 digits; whether the check digit is right is
 * answered by the two validity tests.
 */
#include "items/barcodes/EanBars.h"

#include <array>

#include "app/procedures/Ean.h"

namespace orva::items {

namespace {

// Set L of each digit (odd parity, starting light); set R is its complement
// and set G the reverse of set R.
constexpr std::array<const char*, 10> kEanSetL = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                               "0110001", "0101111", "0111011", "0110111", "0001011"};

// Which of the six left digits of an EAN-13 use set G, by the first digit.
constexpr std::array<const char*, 10> kEanParityOfFirst = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                                        "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

bool eanAllDigits(const QString& s, int length) {
  if (s.size() != length) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

void appendEanDigit(EanSymbol& symbol, int digit, QChar set) {
  const char* l = kEanSetL[digit];
  for (int i = 0; i < 7; ++i) {
    bool dark = l[i] == '1';
    if (set == u'R') dark = !dark;
    // Digit 0 is 0001101 in set L, so 1110010 in set R and 0100111 in set G.
    if (set == u'G') dark = l[6 - i] == '0';  // set R read backwards
    symbol.modules.append(dark);
    symbol.guard.append(false);
  }
}

void appendEanGuard(EanSymbol& symbol, const char* bits) {
  for (const char* b = bits; *b; ++b) {
    symbol.modules.append(*b == '1');
    symbol.guard.append(true);
  }
}

int eanDigitAt(const QString& code, int i) { return code[i].unicode() - u'0'; }

}  // namespace

QString ean8CheckDigit(const QString& body7) {
  int sum = 0;
  for (int i = 0; i < 7 && i < body7.size(); ++i) {
    const QChar c = body7[i];
    // A character that is no digit counts as 0, as does a missing one.
    const int digit = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
    sum += digit * (i % 2 == 0 ? 3 : 1);
  }
  // The outer remainder turns 10 into 0: "1234567" adds up to 60 and gets the digit 0.
  return QString::number((10 - sum % 10) % 10);
}

QString ean13LeftSets(int firstDigit) {
  if (firstDigit < 0 || firstDigit > 9) return {};
  return QString::fromLatin1(kEanParityOfFirst[firstDigit]);
}

bool isValidEan13(const QString& code) {
  return eanAllDigits(code, 13) && ean13CheckDigit(code.left(12)) == code.right(1);
}

bool isValidEan8(const QString& code) {
  return eanAllDigits(code, 8) && ean8CheckDigit(code.left(7)) == code.right(1);
}

std::optional<EanSymbol> eanSymbol(const QString& code) {
  EanSymbol symbol;
  symbol.digits = code;
  if (eanAllDigits(code, 13)) {
    // The first digit gets no bars of its own; it shows only in the choice of sets, LGGLLG for a
    // 5. The symbol has 3 + 42 + 5 + 42 + 3 = 95 modules.
    const char* parity = kEanParityOfFirst[eanDigitAt(code, 0)];
    appendEanGuard(symbol, "101");
    for (int i = 1; i <= 6; ++i) appendEanDigit(symbol, eanDigitAt(code, i), QChar(parity[i - 1]));
    appendEanGuard(symbol, "01010");
    for (int i = 7; i <= 12; ++i) appendEanDigit(symbol, eanDigitAt(code, i), u'R');
    appendEanGuard(symbol, "101");
    return symbol;
  }
  if (eanAllDigits(code, 8)) {
    // All eight digits have bars here and set G is not used; the symbol has 67 modules.
    symbol.quietLeft = 7;
    appendEanGuard(symbol, "101");
    for (int i = 0; i < 4; ++i) appendEanDigit(symbol, eanDigitAt(code, i), u'L');
    appendEanGuard(symbol, "01010");
    for (int i = 4; i < 8; ++i) appendEanDigit(symbol, eanDigitAt(code, i), u'R');
    appendEanGuard(symbol, "101");
    return symbol;
  }
  return std::nullopt;
}

}  // namespace orva::items
