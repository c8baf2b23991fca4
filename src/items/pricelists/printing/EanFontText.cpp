/*
 * Encodes bare EAN digits as strings of the barcode font and reads such strings back. The two
 * encoders check the length, append the check digit and map each digit to a character; the reader
 * inverts the mapping and then encodes its result again, so both directions share one definition
 * of a valid string. Shelf labels enter through the last function, which picks the encoder from
 * the shape of the stored code.
 */
#include "items/pricelists/printing/EanFontText.h"

#include "app/procedures/Ean.h"
#include "items/barcodes/EanBars.h"

namespace orva::items {

namespace {

// The characters of the font's sets for digit 0.
constexpr char16_t kFontSetA = u'A';
constexpr char16_t kFontSetB = u'K';
constexpr char16_t kFontSetC = u'a';

bool fontTextAllDigits(const QString& code, qsizetype length) {
  if (code.size() != length) return false;
  // The range test admits ASCII digits only; fontTextDigit() relies on it, since subtracting '0'
  // from another script's digit would give a wrong value.
  for (QChar c : code)
    if (c < u'0' || c > u'9') return false;
  return true;
}

int fontTextDigit(const QString& code, qsizetype i) { return code[i].unicode() - u'0'; }

QChar inFontSet(char16_t set, int digit) { return QChar(char16_t(set + digit)); }

// The digit a character of a set stands for, or -1.
int fontSetDigit(QChar c, char16_t set) {
  const int d = c.unicode() - set;
  return d >= 0 && d <= 9 ? d : -1;
}

}  // namespace

QString ean13(const QString& code) {
  if (!fontTextAllDigits(code, 12)) return {};
  const QString digits = code + ean13CheckDigit(code);
  // One letter for each of digits 1 to 6. "123456789012" gets check digit 8, and its leading 1 has
  // the pattern LLGLGG, which gives "1CDOFQR*ijabci+".
  const QString sets = ean13LeftSets(fontTextDigit(digits, 0));
  QString text = digits.left(1);
  for (int i = 1; i <= 6; ++i)
    text += inFontSet(sets[i - 1] == u'G' ? kFontSetB : kFontSetA, fontTextDigit(digits, i));
  text += u'*';
  for (int i = 7; i <= 12; ++i) text += inFontSet(kFontSetC, fontTextDigit(digits, i));
  text += u'+';
  return text;
}

QString EAN8(const QString& code) {
  if (!fontTextAllDigits(code, 7)) return {};
  const QString digits = code + ean8CheckDigit(code);
  // "1234567" gets check digit 0 and becomes ":BCDE*fgha+".
  QString text(1, u':');
  for (int i = 0; i < 4; ++i) text += inFontSet(kFontSetA, fontTextDigit(digits, i));
  text += u'*';
  for (int i = 4; i < 8; ++i) text += inFontSet(kFontSetC, fontTextDigit(digits, i));
  text += u'+';
  return text;
}

QString eanFontDigits(const QString& fontText) {
  QString digits;
  if (fontText.size() == 15) {
    digits = fontText.left(1);
    for (int i = 1; i <= 6; ++i) {
      int d = fontSetDigit(fontText[i], kFontSetA);
      if (d < 0) d = fontSetDigit(fontText[i], kFontSetB);
      if (d < 0) return {};
      digits += QChar(char16_t(u'0' + d));
    }
    // Index 7, the centre guard, is skipped here; the comparison below covers it.
    for (int i = 8; i <= 13; ++i) {
      const int d = fontSetDigit(fontText[i], kFontSetC);
      if (d < 0) return {};
      digits += QChar(char16_t(u'0' + d));
    }
    // Guards, sets and check digit exactly as ean13() writes them.
    return ean13(digits.left(12)) == fontText ? digits : QString();
  }
  if (fontText.size() == 11) {
    for (int i = 1; i <= 4; ++i) {
      const int d = fontSetDigit(fontText[i], kFontSetA);
      if (d < 0) return {};
      digits += QChar(char16_t(u'0' + d));
    }
    for (int i = 6; i <= 9; ++i) {
      const int d = fontSetDigit(fontText[i], kFontSetC);
      if (d < 0) return {};
      digits += QChar(char16_t(u'0' + d));
    }
    return EAN8(digits.left(7)) == fontText ? digits : QString();
  }
  return {};
}

QString shelfLabelBarcodeText(const QString& storedCode) {
  // Padding goes first, or "12345670" followed by blanks would fail the eight-digit test.
  const QString code = storedCode.trimmed();
  if (fontTextAllDigits(code, 8)) return EAN8(code.left(7));
  return ean13(storedCode.left(12));
}

}  // namespace orva::items
