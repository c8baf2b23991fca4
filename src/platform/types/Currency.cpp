#include "platform/types/Currency.h"

#include <cmath>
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
  if (!std::isfinite(value)) return value;
  // 15 significant digits is what a double holds exactly in decimal; the
  // printed text then decides ties the way a person reading it would.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", 14, value);
  const long double exact = std::strtold(buf, nullptr);
  const long double scale = std::pow(10.0L, decimals);
  const long double scaled = exact * scale;
  long double floorPart = std::floor(scaled);
  const long double diff = scaled - floorPart;
  const long double eps = 1e-9L * (std::fabs(scaled) + 1);
  long double rounded;
  if (std::fabs(diff - 0.5L) <= eps) {
    rounded = (std::fmod(floorPart, 2.0L) == 0) ? floorPart : floorPart + 1;
  } else {
    rounded = std::round(scaled);
  }
  return static_cast<double>(rounded / scale);
}

Currency Currency::fromDouble(double v) {
  return fromRaw(static_cast<int64_t>(std::llround(roundHalfEven(v, 4) * kScale)));
}

Currency Currency::fromVariant(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return {};
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? fromDouble(d) : Currency{};
}

Currency Currency::round2() const { return fromRaw(divRoundHalfEven(raw_, 100) * 100); }

int64_t Currency::roundToInt() const { return divRoundHalfEven(raw_, kScale); }

Currency Currency::operator*(Currency o) const {
  return fromRaw(divRoundHalfEven(static_cast<__int128>(raw_) * o.raw_, kScale));
}

QString Currency::toString() const {
  const int64_t a = std::llabs(raw_);
  return QStringLiteral("%1%2.%3")
      .arg(raw_ < 0 ? QStringLiteral("-") : QString())
      .arg(a / kScale)
      .arg(a % kScale, 4, 10, QChar(u'0'));
}

}  // namespace orva
