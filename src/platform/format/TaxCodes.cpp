#include "platform/format/TaxCodes.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace tax_codes {

bool allDigits(const QString& s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return !s.isEmpty();
}

bool isLetter(QChar c) { return c >= u'A' && c <= u'Z'; }

// Another European country's VAT number: its two letters (not IT), then two
// to twelve letters and digits, at least one a digit ("DE123456789",
// "ATU12345678").
bool foreignVatNumber(const QString& t) {
  if (t.size() < 4 || t.size() > 14 || !isLetter(t[0]) || !isLetter(t[1]) || t.startsWith(u"IT")) return false;
  bool digit = false;
  for (qsizetype i = 2; i < t.size(); ++i) {
    if (t[i].isDigit()) digit = true;
    else if (!isLetter(t[i])) return false;
  }
  return digit;
}

// The letters that stand for the digits 0-9 in a shared code's digit places.
bool isDigitPlace(QChar c) { return (c >= u'0' && c <= u'9') || QStringLiteral("LMNPQRSTUV").contains(c); }

// The value of a character in an odd place (first, third, ...) of a codice
// fiscale; a digit counts as the letter of the same rank.
int oddValue(QChar c) {
  static const int kOdd[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
  const int rank = c.isDigit() ? c.unicode() - u'0' : c.unicode() - u'A';
  return kOdd[rank];
}

int evenValue(QChar c) { return c.isDigit() ? c.unicode() - u'0' : c.unicode() - u'A'; }

}  // namespace tax_codes

TaxCodeCheck checkPartitaIva(const QString& text) {
  QString t = text.trimmed().toUpper();
  if (t.isEmpty()) return TaxCodeCheck::Empty;
  if (tax_codes::foreignVatNumber(t)) return TaxCodeCheck::Foreign;
  // Written with its country's letters, as on European papers.
  if (t.size() == 13 && t.startsWith(u"IT")) t = t.mid(2);
  if (t.size() != 11 || !tax_codes::allDigits(t)) return TaxCodeCheck::BadShape;
  int sum = 0;
  for (int i = 0; i < 10; ++i) {
    const int d = t[i].unicode() - u'0';
    if (i % 2 == 0) {
      sum += d;
    } else {
      const int twice = 2 * d;
      sum += twice > 9 ? twice - 9 : twice;
    }
  }
  const int check = (10 - sum % 10) % 10;
  return check == t[10].unicode() - u'0' ? TaxCodeCheck::Valid : TaxCodeCheck::WrongCheck;
}

TaxCodeCheck checkCodiceFiscale(const QString& text) {
  const QString t = text.trimmed().toUpper();
  if (t.isEmpty()) return TaxCodeCheck::Empty;
  // A firm's tax code is its VAT number (never a foreign one).
  if (t.size() == 11) return tax_codes::allDigits(t) ? checkPartitaIva(t) : TaxCodeCheck::BadShape;
  if (t.size() != 16) return TaxCodeCheck::BadShape;
  static const QString kMonths = QStringLiteral("ABCDEHLMPRST");
  for (int i = 0; i < 16; ++i) {
    const QChar c = t[i];
    const bool digitPlace = (i >= 6 && i <= 7) || (i >= 9 && i <= 10) || (i >= 12 && i <= 14);
    if (digitPlace ? !tax_codes::isDigitPlace(c) : !tax_codes::isLetter(c)) return TaxCodeCheck::BadShape;
  }
  if (!kMonths.contains(t[8])) return TaxCodeCheck::BadShape;
  int sum = 0;
  for (int i = 0; i < 15; ++i) sum += i % 2 == 0 ? tax_codes::oddValue(t[i]) : tax_codes::evenValue(t[i]);
  return QChar(u'A' + sum % 26) == t[15] ? TaxCodeCheck::Valid : TaxCodeCheck::WrongCheck;
}

}  // namespace orva
