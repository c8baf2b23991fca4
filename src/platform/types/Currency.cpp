#include "platform/types/Currency.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <cstdlib>

namespace orva {

namespace {

// Divides with rounding to the nearest integer, exact halves to even.
int64_t divRoundHalfEven(__int128 num, int64_t den) {
  __int128 q = num / den;
  __int128 r = num % den;
  if (r == 0) return static_cast<int64_t>(q);
  __int128 twice = r * 2;
  if (twice < 0) twice = -twice;
  const bool negative = (num < 0) != (den < 0);
  if (twice > den || (twice == den && (q % 2 != 0))) q += negative ? -1 : 1;
  return static_cast<int64_t>(q);
}

}  // namespace

double roundHalfEven(double value, int decimals) {
  if (!std::isfinite(value) || value == 0) return value;
  // 15 significant digits is what a double holds exactly in decimal; those
  // digits decide ties the way a person reading the number would. Done on
  // the decimal digits themselves, so no locale can change the result.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const std::string text(buf, res.ptr);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // 15 digits
  const int exponent = std::stoi(text.substr(e + 1));
  const int keep = exponent + 1 + decimals;  // digits left of the rounding place
  if (keep >= static_cast<int>(digits.size())) return value;
  if (keep < 0) return 0.0;
  std::string kept = digits.substr(0, keep);
  const std::string rest = digits.substr(keep);
  std::string half(rest.size(), '0');  // 5 then zeros: exactly half a unit
  half.front() = '5';
  const bool lastOdd = !kept.empty() && ((kept.back() - '0') % 2 == 1);
  long long whole = kept.empty() ? 0 : std::stoll(kept);
  if (rest > half || (rest == half && lastOdd)) ++whole;
  // whole x 10^-decimals, read back exactly as a decimal text.
  const std::string scaled = std::to_string(whole) + "e" + std::to_string(-decimals);
  double out = 0;
  std::from_chars(scaled.data(), scaled.data() + scaled.size(), out);
  return value < 0 ? -out : out;
}

bool Currency::holds(double v) {
  // The double nearest the range's end is the end itself: a stored amount of
  // eleven nines and four is held, the next one a double can be is not.
  static const double kEnd = double(kMaxRaw) / double(kScale);
  return std::isfinite(v) && std::fabs(v) <= kEnd;
}

Currency Currency::fromDouble(double v) {
  if (std::isnan(v)) return {};
  if (!holds(v)) return fromRaw(v > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min());
  // Away from an exact half of the last place plain arithmetic decides the
  // same way, without the decimal-text path.
  const double scaled = v * kScale;
  if (std::fabs(scaled) < 1e14) {
    const double frac = scaled - std::floor(scaled);
    if (std::fabs(frac - 0.5) > 1e-6) return fromRaw(static_cast<int64_t>(std::llround(scaled)));
  }
  // The whole units and the fraction apart: a product beyond 2^53 would
  // lose the last digits of a large amount.
  const double rounded = roundHalfEven(v, 4);
  const double whole = std::trunc(rounded);
  return fromRaw(static_cast<int64_t>(whole) * kScale + static_cast<int64_t>(std::llround((rounded - whole) * kScale)));
}

Currency Currency::fromVariant(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return {};
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? fromDouble(d) : Currency{};
}

Currency Currency::round2() const { return fromRaw(divRoundHalfEven(raw_, 100) * 100); }

Currency Currency::round2AwayFromZero() const {
  const int64_t magnitude = raw_ < 0 ? -raw_ : raw_;
  const int64_t cents = (magnitude + 50) / 100;
  return fromRaw((raw_ < 0 ? -cents : cents) * 100);
}

int64_t Currency::roundToInt() const { return divRoundHalfEven(raw_, kScale); }

Currency Currency::operator*(Currency o) const {
  return fromRaw(divRoundHalfEven(static_cast<__int128>(raw_) * o.raw_, kScale));
}

namespace {

// A raw product carrying `extraScale` more than four decimals, rounded to
// `decimals` places and brought back to four, in raw units: it may lie
// beyond what a Currency holds.
__int128 roundedProductRaw(__int128 product, int64_t extraScale, int decimals) {
  const int64_t drop = Currency::rawUnitOfDecimals(decimals);
  const __int128 den = static_cast<__int128>(extraScale) * drop;
  __int128 q = product / den;
  const __int128 r = product % den;
  if (r != 0) {
    const __int128 twice = (r < 0 ? -r : r) * 2;
    if (twice > den || (twice == den && (q % 2 != 0))) q += product < 0 ? -1 : 1;
  }
  return q * drop;
}

Currency roundedProduct(__int128 product, int64_t extraScale, int decimals) {
  return Currency::fromRaw(static_cast<int64_t>(roundedProductRaw(product, extraScale, decimals)));
}

}  // namespace

Currency Currency::times(Currency o, int decimals) const {
  return roundedProduct(static_cast<__int128>(raw_) * o.raw_, kScale, decimals);
}

Currency Currency::percent(Currency rate, int decimals) const {
  return roundedProduct(static_cast<__int128>(raw_) * rate.raw_, kScale * 100, decimals);
}

Currency CheckedMoney::take(__int128 raw) {
  if (raw > Currency::kMaxRaw || raw < -Currency::kMaxRaw) {
    inRange_ = false;
    return Currency::fromRaw(raw > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min());
  }
  return Currency::fromRaw(static_cast<int64_t>(raw));
}

Currency CheckedMoney::checked(Currency value) { return take(value.raw()); }

Currency CheckedMoney::sum(Currency a, Currency b) {
  return take(static_cast<__int128>(checked(a).raw()) + checked(b).raw());
}

Currency CheckedMoney::difference(Currency a, Currency b) {
  return take(static_cast<__int128>(checked(a).raw()) - checked(b).raw());
}

Currency CheckedMoney::times(Currency a, Currency b, int decimals) {
  return take(roundedProductRaw(static_cast<__int128>(checked(a).raw()) * checked(b).raw(), Currency::kScale,
                                decimals));
}

Currency CheckedMoney::percent(Currency amount, Currency rate, int decimals) {
  return take(roundedProductRaw(static_cast<__int128>(checked(amount).raw()) * checked(rate).raw(),
                                Currency::kScale * 100, decimals));
}

QString Currency::toString() const {
  const int64_t a = std::llabs(raw_);
  return QStringLiteral("%1%2.%3")
      .arg(raw_ < 0 ? QStringLiteral("-") : QString())
      .arg(a / kScale)
      .arg(a % kScale, 4, 10, QChar(u'0'));
}

}  // namespace orva
