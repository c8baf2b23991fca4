/*
 * Reads and writes numbers with a decimal comma and points between thousands. For reading,
 * plainText() turns a text into one with a decimal point, which parseNumber() and parseDecimal()
 * convert. For pattern output, digitsOf() turns a double, Currency or Decimal into decimal digits,
 * and render() rounds and lays them out; working on digits lets all three types round alike. The
 * plain forms skip the patterns and go through Decimal's own text.
 */
#include "platform/format/ItalianNumber.h"

#include <QVariant>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace orva {

// Named, not anonymous: the library is built in unity batches, where
// anonymous helpers of different files would meet in one unit.
namespace italian_number {

// QChar::isDigit() would also accept the digits of other scripts, which std::from_chars cannot
// read.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "1.234.567": a first group of one to three digits not starting with 0,
// then groups of exactly three.
bool isThousandsGrouping(const QString& s) {
  // Empty groups are kept by split(), so "1..234" fails on its middle one. The characters
  // themselves are not checked here: plainText() has already let only digits, points and commas
  // through.
  const QStringList groups = s.split(QLatin1Char('.'));
  if (groups.size() < 2) return false;
  const QString& first = groups.front();
  if (first.isEmpty() || first.size() > 3 || first.front() == QLatin1Char('0')) return false;
  for (qsizetype i = 1; i < groups.size(); ++i)
    if (groups[i].size() != 3) return false;
  return true;
}

// A magnitude as decimal digits: no leading zeros in the integer part (it
// may be empty), no trailing zeros in the fraction.
struct Digits {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

// Zero ends as two empty strings, which is how render() recognises it.
void trim(Digits& d) {
  const auto firstNonZero = d.whole.find_first_not_of('0');
  d.whole.erase(0, firstNonZero == std::string::npos ? d.whole.size() : firstNonZero);
  const auto lastNonZero = d.fraction.find_last_not_of('0');
  d.fraction.erase(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
}

// The value's 15 significant digits: what a double holds reliably, and what
// the old runtime looked at when it rounded for display.
Digits digitsOf(double value) {
  char buf[64];
  // One digit before the point and 14 after it make the 15. A double typed as 1.005 lies slightly
  // below that, yet its 15 digits are 1.00500000000000, so it rounds to 1,01 at two decimals.
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  const std::string text(buf, res.ptr);  // "-1.23450000000000e+02"
  Digits d;
  std::size_t pos = 0;
  if (text[pos] == '-') { d.negative = true; ++pos; }
  std::string mantissa;
  const std::size_t e = text.find('e');
  for (std::size_t i = pos; i < e; ++i)
    if (text[i] != '.') mantissa += text[i];
  const int exponent = std::stoi(text.substr(e + 1));
  // For 123.45 the exponent is 2, so three digits stand before the point. For 0.05 it is -2, point
  // is -1, and one zero is put before the mantissa to give the fraction "05".
  const int point = exponent + 1;  // digits before the decimal point
  const int n = static_cast<int>(mantissa.size());
  if (point <= 0) {
    d.fraction = std::string(-point, '0') + mantissa;
  } else if (point >= n) {
    d.whole = mantissa + std::string(point - n, '0');
  } else {
    d.whole = mantissa.substr(0, point);
    d.fraction = mantissa.substr(point);
  }
  trim(d);
  return d;
}

Digits digitsOf(const Currency& value) {
  const int64_t raw = value.raw();
  Digits d;
  d.negative = raw < 0;
  // Negated as unsigned, because the lowest int64_t has no positive counterpart.
  const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  const uint64_t scale = static_cast<uint64_t>(Currency::kScale);
  d.whole = std::to_string(magnitude / scale);
  std::string fraction = std::to_string(magnitude % scale);
  // The remainder loses its leading zeros as a number: 500 ten-thousandths must become "0500", not
  // "500".
  d.fraction = std::string(4 - fraction.size(), '0') + fraction;
  trim(d);
  return d;
}

Digits digitsOf(const Decimal& value) {
  Digits d;
  d.negative = value.isNegative();
  // The sign is kept apart, so the text split here must carry no minus.
  const QString plain = (d.negative ? -value : value).toString();
  const qsizetype point = plain.indexOf(QLatin1Char('.'));
  d.whole = (point < 0 ? plain : plain.left(point)).toStdString();
  if (point >= 0) d.fraction = plain.mid(point + 1).toStdString();
  trim(d);
  return d;
}

// Rounds to `decimals` places, halves away from zero (on the magnitude a
// half rounds up).
void roundTo(Digits& d, int decimals) {
  if (static_cast<int>(d.fraction.size()) <= decimals) return;
  // The first digit dropped decides alone; those after it cannot change the outcome of rounding a
  // half up.
  const bool up = d.fraction[decimals] >= '5';
  d.fraction.resize(decimals);
  if (up) {
    // Whole and fraction are joined so that a carry can cross the point. 9.995 to two places gives
    // "999", then "000", then "1000".
    std::string all = d.whole + d.fraction;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[i] == '9') all[i--] = '0';
    if (i >= 0) ++all[i];
    else all.insert(all.begin(), '1');
    // Split counting from the right, since a carry may have added a digit on the left: "1000"
    // becomes "10" and "00".
    d.whole = all.substr(0, all.size() - decimals);
    d.fraction = all.substr(all.size() - decimals);
  }
  trim(d);
}

struct Pattern {
  QString prefix;
  QString suffix;
  int minWhole = 0;     // integer digits always shown ('0' from the first one on)
  bool grouping = false;
  bool point = false;
  int minFraction = 0;  // up to the last '0' after the point
  int maxFraction = 0;  // every placeholder after the point
};

bool isPatternChar(QChar c) {
  return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') ||
         c == QLatin1Char('.');
}

// Splits a pattern into the literal text around it and the rules for the digits. Patterns are
// written with a comma for thousands and a point for decimals, the reverse of the output.
// "#,##0.00" asks for grouping, at least one whole digit and exactly two decimals; "0.0#" for one
// or two decimals.
Pattern parsePattern(const QString& text) {
  Pattern p;
  qsizetype first = 0;
  while (first < text.size() && !isPatternChar(text[first])) ++first;
  // The body runs to the last pattern character, so a point or comma in a suffix would be taken
  // into it, and other characters caught inside the body are not printed.
  qsizetype last = text.size() - 1;
  while (last >= first && !isPatternChar(text[last])) --last;
  p.prefix = text.left(first);
  p.suffix = text.mid(last + 1);
  const QString body = text.mid(first, last + 1 - first);

  const qsizetype dot = body.indexOf(QLatin1Char('.'));
  const QString whole = dot < 0 ? body : body.left(dot);
  // One comma anywhere before the point turns grouping on; its place does not matter, as groups
  // are of three.
  p.grouping = whole.contains(QLatin1Char(','));
  bool zeroSeen = false;
  for (QChar c : whole) {
    if (c == QLatin1Char('0')) zeroSeen = true;
    if (zeroSeen && (c == QLatin1Char('0') || c == QLatin1Char('#'))) ++p.minWhole;
  }
  if (dot >= 0) {
    p.point = true;
    int placeholder = 0;
    for (QChar c : body.mid(dot + 1)) {
      if (c != QLatin1Char('0') && c != QLatin1Char('#')) continue;
      ++placeholder;
      if (c == QLatin1Char('0')) p.minFraction = placeholder;
    }
    p.maxFraction = placeholder;
  }
  return p;
}

// Takes the digits by value because rounding changes them. 1234.5 with "#,##0.00" gives
// "1.234,50".
QString render(Digits d, const QString& patternText) {
  const Pattern p = parsePattern(patternText);
  roundTo(d, p.maxFraction);

  std::string fraction = d.fraction;
  // After roundTo() the fraction is no longer than this, so resize() only adds zeros; the loop
  // then takes back those the pattern does not insist on.
  fraction.resize(p.maxFraction, '0');
  while (static_cast<int>(fraction.size()) > p.minFraction && fraction.back() == '0')
    fraction.pop_back();

  std::string whole = d.whole;
  // Zero has no whole digits, so it shows one only when the pattern has a '0' before its point.
  if (static_cast<int>(whole.size()) < p.minWhole)
    whole.insert(0, p.minWhole - whole.size(), '0');
  if (p.grouping) {
    // Going from right to left keeps the positions still to come valid: "1234567" gets its points
    // at 4, then at 1. Stopping above 0 avoids a leading point.
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, 1, '.');
  }

  // Judged after rounding, so that -0.004 at two decimals shows as "0,00" without a minus.
  const bool zero = d.whole.empty() && d.fraction.empty();
  QString out = p.prefix;
  if (d.negative && !zero) out += QLatin1Char('-');
  out += QString::fromLatin1(whole.data(), static_cast<qsizetype>(whole.size()));
  // The comma follows the pattern's point, even when no decimals remain: 5 with "0.##" gives "5,".
  if (p.point) {
    out += QLatin1Char(',');
    out += QString::fromLatin1(fraction.data(), static_cast<qsizetype>(fraction.size()));
  }
  out += p.suffix;
  return out;
}

// The one reading of a number text (see parseNumber), as a plain text with
// a point: "-1234.5" for "-1.234,5". No value when it is not a number.
std::optional<std::string> plainText(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool negative = false;
  QString body = t;
  // A single sign is taken off; a second one, or a blank after it, is refused by the loop below.
  if (body.front() == QLatin1Char('-') || body.front() == QLatin1Char('+')) {
    negative = body.front() == QLatin1Char('-');
    body.remove(0, 1);
  }
  bool anyDigit = false;
  for (QChar c : body) {
    if (isAsciiDigit(c)) anyDigit = true;
    else if (c != QLatin1Char('.') && c != QLatin1Char(',')) return std::nullopt;
  }
  // Refuses a sign, point or comma standing alone.
  if (!anyDigit) return std::nullopt;

  QString whole;
  QString fraction;
  const qsizetype commas = body.count(QLatin1Char(','));
  if (commas > 1) return std::nullopt;
  if (commas == 1) {
    const qsizetype comma = body.indexOf(QLatin1Char(','));
    whole = body.left(comma);
    fraction = body.mid(comma + 1);
    // With a comma present, points can only separate thousands, so "1,234.5" and "12.34,5" are no
    // numbers.
    if (fraction.contains(QLatin1Char('.'))) return std::nullopt;
    if (whole.contains(QLatin1Char('.'))) {
      if (!isThousandsGrouping(whole)) return std::nullopt;
      whole.remove(QLatin1Char('.'));
    }
  } else {
    const qsizetype points = body.count(QLatin1Char('.'));
    // Without a comma a point is ambiguous, and grouping is tried first: "1.234" is 1234, while
    // "1.23", "0.125" and "1234.5" do not fit the groups and are read as decimals.
    if (points == 0) {
      whole = body;
    } else if (isThousandsGrouping(body)) {
      whole = body;
      whole.remove(QLatin1Char('.'));
    } else if (points == 1) {
      const qsizetype point = body.indexOf(QLatin1Char('.'));
      whole = body.left(point);
      fraction = body.mid(point + 1);
    } else {
      return std::nullopt;
    }
  }
  // Both sides get at least one digit: ",5" becomes "0.5" and "5," becomes "5.0".
  return std::string(negative ? "-" : "") + (whole.isEmpty() ? std::string("0") : whole.toStdString()) + "." +
         (fraction.isEmpty() ? std::string("0") : fraction.toStdString());
}

}  // namespace italian_number

std::optional<double> parseNumber(const QString& text) {
  const std::optional<std::string> plain = italian_number::plainText(text);
  if (!plain) return std::nullopt;
  double value = 0;
  // from_chars always reads a decimal point, whatever the locale. A value outside the range of a
  // double comes back as an error and gives no number.
  const auto res = std::from_chars(plain->data(), plain->data() + plain->size(), value);
  if (res.ec != std::errc() || res.ptr != plain->data() + plain->size()) return std::nullopt;
  if (value == 0) return 0.0;  // no negative zero
  return value;
}

std::optional<Decimal> parseDecimal(const QString& text) {
  const std::optional<std::string> plain = italian_number::plainText(text);
  if (!plain) return std::nullopt;
  // The digits go over as text, without passing through a double.
  return Decimal::fromText(*plain);
}

std::optional<Currency> parseTypedAmount(const QString& text) {
  const std::optional<Decimal> n = parseDecimal(text);
  // Amounts are 64-bit counts of ten-thousandths: about 9,2e14 units.
  if (!n || !n->fitsCurrency()) return std::nullopt;
  return n->toCurrency();
}

QString formatNumber(double value, const QString& pattern) {
  if (!std::isfinite(value)) return {};
  return italian_number::render(italian_number::digitsOf(value), pattern);
}

QString formatNumber(const Currency& value, const QString& pattern) {
  return italian_number::render(italian_number::digitsOf(value), pattern);
}

QString formatNumber(const Decimal& value, const QString& pattern) {
  return italian_number::render(italian_number::digitsOf(value), pattern);
}

QString formatPlain(const Decimal& value) { return value.toString().replace(u'.', u','); }

QString plainNumber(double value) { return formatPlain(Decimal::fromDouble(value)); }

QString amountCell(double value) { return formatNumber(value, QString::fromLatin1(kAmountPattern)); }

// Rounded to four places first, to match the scale of the Currency overload, which needs no
// rounding.
QString fourDecimalNumber(double value) { return formatPlain(Decimal::fromDouble(value).rounded(4)); }

QString fourDecimalNumber(Currency value) { return formatPlain(Decimal(value)); }

QString plainNumber(Currency value) { return formatPlain(Decimal(value)); }

QString plainNumber(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  bool ok = false;
  const double d = value.toDouble(&ok);
  // A value that does not convert to a number is shown as its own text.
  if (!ok) return value.toString();
  return plainNumber(d);
}

}  // namespace orva
