#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace orva::items {

// The EAN-8 check digit of a 7-character body: weights 3 and 1 alternately
// from the left, a character that is not a digit counting as 0 (the EAN-13
// rule of app/procedures/Ean.h, for the shorter code).
QString ean8CheckDigit(const QString& body7);

// The sets of the six left digits of an EAN-13 whose first digit is
// `firstDigit` (0 to 9), one letter each, "L" or "G": "LLGLGG" for 1.
QString ean13LeftSets(int firstDigit);

// True when `code` is 13 (or 8) digits whose last is the check digit.
bool isValidEan13(const QString& code);
bool isValidEan8(const QString& code);

// The modules of an EAN-13 or EAN-8 symbol, left to right, without quiet
// zones: start guard 101, the left digits in sets L and G (EAN-13: the first
// digit chooses which, and is shown but not encoded), centre guard 01010, the
// right digits in set R, end guard 101. 95 modules for EAN-13, 67 for EAN-8.
struct EanSymbol {
  QList<bool> modules;   // true = dark
  QList<bool> guard;     // true for the modules of the three guards (drawn longer)
  QString digits;        // the code, for the human-readable line
  int quietLeft = 11;    // light modules the symbol needs on each side
  int quietRight = 7;
};

// The symbol of a 13- or 8-digit code (the check digit is drawn as given);
// nothing for any other text.
std::optional<EanSymbol> eanSymbol(const QString& code);

}  // namespace orva::items
