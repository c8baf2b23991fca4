#include "platform/types/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace decimal_detail {

constexpr int kMaxScale = 38;
constexpr __int128 kMax = static_cast<__int128>((~static_cast<unsigned __int128>(0)) >> 1);

constexpr auto kPowersOf10 = [] {
  std::array<__int128, kMaxScale + 1> p{};
  p[0] = 1;
  for (int i = 1; i <= kMaxScale; ++i) p[size_t(i)] = p[size_t(i - 1)] * 10;
  return p;
}();

__int128 pow10(int n) {
  if (n >= 0 && n <= kMaxScale) return kPowersOf10[size_t(n)];
  __int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

bool fitsInt64(__int128 v) {
  return v >= std::numeric_limits<int64_t>::min() && v <= std::numeric_limits<int64_t>::max();
}

// divRound on values that fit 64 bits: the same steps without the slow
// 128-bit division, which every rounding of a batch sum would pay.
int64_t divRound64(int64_t num, int64_t den, Rounding how) {
  int64_t q = num / den;
  const int64_t r = num % den;
  if (r == 0) return q;
  const int64_t rest = r < 0 ? -r : r;
  const int64_t other = den - rest;
  const bool away = rest > other || (rest == other && (how == Rounding::HalfAwayFromZero || q % 2 != 0));
  if (away) q += num < 0 ? -1 : 1;
  return q;
}

// num / den (den > 0) to the nearest whole number, a half as `how` says.
__int128 divRound(__int128 num, __int128 den, Rounding how) {
  if (fitsInt64(num) && fitsInt64(den)) return divRound64(int64_t(num), int64_t(den), how);
  __int128 q = num / den;
  const __int128 r = num % den;
  if (r == 0) return q;
  const __int128 rest = r < 0 ? -r : r;
  // Compared as den - rest against rest, which cannot overflow.
  const __int128 other = den - rest;
  const bool beyondHalf = rest > other;
  const bool half = rest == other;
  const bool away = beyondHalf || (half && (how == Rounding::HalfAwayFromZero || q % 2 != 0));
  if (away) q += num < 0 ? -1 : 1;
  return q;
}

// units x 10^n, false when it does not fit.
bool scaledUp(__int128 units, int n, __int128* out) {
  if (n > kMaxScale) return units == 0 ? (*out = 0, true) : false;
  return !__builtin_mul_overflow(units, pow10(n), out);
}

std::string digitsOf(__int128 units) {
  unsigned __int128 m = units < 0 ? static_cast<unsigned __int128>(-(units + 1)) + 1 : static_cast<unsigned __int128>(units);
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m != 0);
  return s;
}

}  // namespace decimal_detail

Decimal::Decimal(Currency c) { *this = fromUnits(c.raw(), 4); }

Decimal Decimal::fromUnits(__int128 units, int scale) {
  using namespace decimal_detail;
  if (scale < 0) {
    __int128 up = 0;
    if (!scaledUp(units, -scale, &up)) up = units < 0 ? -kMax : kMax;
    units = up;
    scale = 0;
  }
  if (scale > kMaxScale) {
    units = scale - kMaxScale > kMaxScale ? 0 : divRound(units, pow10(scale - kMaxScale), Rounding::HalfEven);
    scale = kMaxScale;
  }
  if (fitsInt64(units)) {
    // The trailing zeros dropped in 64 bits, where a division by ten is cheap.
    int64_t small = int64_t(units);
    while (scale > 0 && small % 10 == 0) {
      small /= 10;
      --scale;
    }
    units = small;
  } else {
    while (scale > 0 && units % 10 == 0) {
      units /= 10;
      --scale;
    }
  }
  Decimal d;
  d.units_ = units;
  d.scale_ = units == 0 ? 0 : scale;
  return d;
}

std::optional<Decimal> Decimal::fromText(std::string_view text) {
  using namespace decimal_detail;
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  std::string whole, fraction;
  bool point = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      (point ? fraction : whole) += c;
    } else {
      return std::nullopt;
    }
  }
  if (whole.empty() && fraction.empty()) return std::nullopt;
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  const std::size_t lastDigit = fraction.find_last_not_of('0');
  fraction.erase(lastDigit == std::string::npos ? 0 : lastDigit + 1);
  if (whole.size() > static_cast<std::size_t>(kMaxScale)) return std::nullopt;

  // What does not fit in 38 digits is rounded off, halves to even.
  const std::size_t room = kMaxScale - whole.size();
  std::string rest;
  if (fraction.size() > room) {
    rest = fraction.substr(room);
    fraction.resize(room);
  }
  __int128 units = 0;
  for (const char c : whole + fraction) units = units * 10 + (c - '0');
  if (!rest.empty()) {
    std::string half(rest.size(), '0');  // 5 then zeros: exactly half a unit
    half.front() = '5';
    if (rest > half || (rest == half && units % 2 != 0)) ++units;
  }
  return fromUnits(negative ? -units : units, static_cast<int>(fraction.size()));
}

Decimal Decimal::fromVariant(const QVariant& value) {
  if (value.isNull() || !value.isValid()) return {};
  bool ok = false;
  const double d = value.toDouble(&ok);
  return ok ? fromDouble(d) : Decimal();
}

Decimal Decimal::fromDouble(double value) {
  if (!std::isfinite(value) || value == 0) return {};
  // A value that is the nearest double of a decimal of at most four
  // decimals and 15 digits (most amounts, prices and quantities) is that
  // decimal: it lies within half a unit of its 15th digit. Found without
  // printing the double, which batch sums do for every line.
  static constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
  // Four decimals tried first, in one step: below 1e11 two decimals of four
  // places are further apart than two doubles, so the decimal found there
  // is the one fewer places would find (fromUnits drops its zeros).
  if (const double scaled = value * kPowers[4]; std::fabs(scaled) < 1e15) {
    const double whole = std::nearbyint(scaled);
    if (whole / kPowers[4] == value) return fromUnits(static_cast<int64_t>(whole), 4);
  }
  // Fewer places are left for the values too large for four.
  for (int k = 0; k < 4; ++k) {
    const double scaled = value * kPowers[k];
    if (std::fabs(scaled) >= 1e15) break;
    const double whole = std::nearbyint(scaled);
    // |whole| < 1e15: it converts through 64 bits exactly.
    if (whole / kPowers[k] == value) return fromUnits(static_cast<int64_t>(whole), k);
  }
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  const std::string text(buf, res.ptr);  // "-1.23450000000000e+02"
  const std::size_t e = text.find('e');
  std::string mantissa;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.' && text[i] != '-') mantissa += text[i];
  __int128 units = 0;
  for (const char c : mantissa) units = units * 10 + (c - '0');
  const int exponent = std::stoi(text.substr(e + 1));
  return fromUnits(value < 0 ? -units : units, 14 - exponent);
}

Decimal Decimal::operator-() const { return fromUnits(-units_, scale_); }

Decimal Decimal::plus(const Decimal& o) const {
  using namespace decimal_detail;
  Decimal a = *this, b = o;
  for (;;) {
    const int scale = std::max(a.scale_, b.scale_);
    __int128 ua = 0, ub = 0, sum = 0;
    if (scaledUp(a.units_, scale - a.scale_, &ua) && scaledUp(b.units_, scale - b.scale_, &ub) &&
        !__builtin_add_overflow(ua, ub, &sum))
      return fromUnits(sum, scale);
    if (a.scale_ == 0 && b.scale_ == 0) return fromUnits(a.units_ < 0 ? -kMax : kMax, 0);
    // Too many digits: the finer operand gives up its last decimal.
    if (a.scale_ >= b.scale_) a = a.rounded(a.scale_ - 1);
    else b = b.rounded(b.scale_ - 1);
  }
}

Decimal Decimal::times(const Decimal& o) const {
  using namespace decimal_detail;
  Decimal a = *this, b = o;
  for (;;) {
    __int128 product = 0;
    if (!__builtin_mul_overflow(a.units_, b.units_, &product)) return fromUnits(product, a.scale_ + b.scale_);
    if (a.scale_ == 0 && b.scale_ == 0) return fromUnits((a.units_ < 0) != (b.units_ < 0) ? -kMax : kMax, 0);
    if (a.scale_ >= b.scale_) a = a.rounded(a.scale_ - 1);
    else b = b.rounded(b.scale_ - 1);
  }
}

Decimal Decimal::percent(const Decimal& p) const {
  const Decimal product = *this * p;
  return fromUnits(product.units_, product.scale_ + 2);
}

Decimal Decimal::rounded(int decimals, Rounding how) const {
  using namespace decimal_detail;
  decimals = std::max(decimals, 0);
  if (decimals >= scale_) return *this;
  return fromUnits(divRound(units_, pow10(scale_ - decimals), how), decimals);
}

Decimal Decimal::quotient(const Decimal& numerator, const Decimal& denominator, int decimals, Rounding how) {
  using namespace decimal_detail;
  if (denominator.isZero()) return {};
  decimals = std::clamp(decimals, 0, kMaxScale);
  Decimal n = numerator, d = denominator;
  for (;;) {
    // n / d x 10^decimals = n.units x 10^(d.scale + decimals - n.scale) / d.units
    const int shift = d.scale_ + decimals - n.scale_;
    __int128 num = n.units_, den = d.units_;
    const bool fits = shift >= 0 ? scaledUp(num, shift, &num) : scaledUp(den, -shift, &den);
    if (fits) {
      if (den < 0) {
        num = -num;
        den = -den;
      }
      return fromUnits(divRound(num, den, how), decimals);
    }
    if (n.scale_ == 0 && d.scale_ == 0) return shift >= 0 ? fromUnits((num < 0) != (den < 0) ? -kMax : kMax, 0) : Decimal();
    if (n.scale_ >= d.scale_) n = n.rounded(n.scale_ - 1);
    else d = d.rounded(d.scale_ - 1);
  }
}

Decimal Decimal::floor() const {
  using namespace decimal_detail;
  if (scale_ == 0) return *this;
  const __int128 p = pow10(scale_);
  __int128 whole = units_ / p;
  if (units_ % p < 0) --whole;
  return fromUnits(whole, 0);
}

Currency Decimal::toCurrency() const {
  using namespace decimal_detail;
  const Decimal r = rounded(4);
  __int128 raw = 0;
  if (!scaledUp(r.units_, 4 - r.scale_, &raw)) raw = r.units_ < 0 ? -kMax : kMax;
  raw = std::clamp<__int128>(raw, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
  return Currency::fromRaw(static_cast<int64_t>(raw));
}

bool Decimal::fitsCurrency() const {
  static const Decimal kLimit = fromUnits(Currency::kMaxRaw, 4);
  return *this <= kLimit && *this >= -kLimit;
}

double Decimal::toDouble() const {
  // The decimal text read back: the double nearest to the exact value.
  const std::string text = decimal_detail::digitsOf(units_) + "e-" + std::to_string(scale_);
  double out = 0;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return units_ < 0 ? -out : out;
}

std::strong_ordering Decimal::operator<=>(const Decimal& o) const {
  using namespace decimal_detail;
  const int scale = std::max(scale_, o.scale_);
  __int128 a = 0, b = 0;
  // A value that cannot be brought to the finer scale is the larger in size.
  if (!scaledUp(units_, scale - scale_, &a)) return units_ < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  if (!scaledUp(o.units_, scale - o.scale_, &b))
    return o.units_ < 0 ? std::strong_ordering::greater : std::strong_ordering::less;
  return a <=> b;
}

QString Decimal::toString() const {
  std::string digits = decimal_detail::digitsOf(units_);
  if (scale_ > 0) {
    if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
    digits.insert(digits.size() - scale_, 1, '.');
  }
  if (units_ < 0) digits.insert(0, 1, '-');
  return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

}  // namespace orva
