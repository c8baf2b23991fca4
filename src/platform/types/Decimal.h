#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/types/Currency.h"

namespace orva {

// How a value is brought to a number of decimals: computed roundings go
// halves to even, display formats halves away from zero.
enum class Rounding { HalfEven, HalfAwayFromZero };

// An exact decimal number: a 128-bit count of units of 10^-scale. It holds
// what Currency's four decimals cannot: the steps of a computation before
// the rounding its rule names (a cost less three discounts carries twenty
// decimals, a price times a VAT percent seven). Sums, differences and
// products are exact, and so is a percent of a value; a quotient is rounded
// where it is taken. So a rule written in decimals rounds the value it
// describes, and a value that sits on a half rounds the way the rule says.
//
// Values keep up to 38 significant digits. Past that (never in a price: it
// takes amounts of billions with thirty decimals) the least significant
// decimals of the operands are rounded, halves to even, until the result
// fits; beyond 38 integer digits a value saturates.
class Decimal {
 public:
  constexpr Decimal() = default;
  // Exact; implicit so that amounts and rates mix in one expression.
  Decimal(Currency c);  // NOLINT(google-explicit-constructor)
  template <std::integral T>
  constexpr Decimal(T whole) : units_(whole) {}  // NOLINT(google-explicit-constructor)

  // units x 10^-scale; a scale from 0 to 38.
  static Decimal fromUnits(__int128 units, int scale);
  // A plain text with an optional sign and a decimal point ("-12.345",
  // "0.5", "7"); no value for anything else. Digits past the 38 a value
  // keeps are rounded, halves to even.
  static std::optional<Decimal> fromText(std::string_view text);
  // A number stored as floating point (a REAL column) as the decimal it
  // was written from: its 15 significant digits, which is what a double
  // holds exactly in decimal. Not finite reads as 0.
  static Decimal fromDouble(double value);
  // A value read from a row: Null (or no value) reads as 0, a number as
  // fromDouble.
  static Decimal fromVariant(const QVariant& value);

  Decimal operator-() const;
  // Friends, so that an amount on the left converts as well as one on the
  // right (cost - cost.percent(discount)).
  friend Decimal operator+(const Decimal& a, const Decimal& b) { return a.plus(b); }
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a.plus(-b); }
  friend Decimal operator*(const Decimal& a, const Decimal& b) { return a.times(b); }
  Decimal& operator+=(const Decimal& o) { return *this = plus(o); }
  Decimal& operator-=(const Decimal& o) { return *this = plus(-o); }

  // `percent` per cent of this value, exact: value x percent / 100.
  Decimal percent(const Decimal& percent) const;
  // Rounded to `decimals` places (0 and up).
  Decimal rounded(int decimals, Rounding how = Rounding::HalfEven) const;
  // numerator / denominator rounded to `decimals` places; 0 when the
  // denominator is 0 (callers test for it where the rule says what then).
  static Decimal quotient(const Decimal& numerator, const Decimal& denominator, int decimals,
                          Rounding how = Rounding::HalfEven);
  // The largest whole number not above the value.
  Decimal floor() const;

  // Rounded to four decimals, halves to even, as Currency keeps amounts;
  // beyond Currency's range it saturates at the range's end.
  Currency toCurrency() const;
  // True when the value is within Currency's range (Currency::holds).
  bool fitsCurrency() const;
  // The nearest double: for a REAL column, never for computing.
  double toDouble() const;

  bool isZero() const { return units_ == 0; }
  bool isNegative() const { return units_ < 0; }
  std::strong_ordering operator<=>(const Decimal& o) const;
  bool operator==(const Decimal& o) const { return units_ == o.units_ && scale_ == o.scale_; }

  // The digits: the value is units() x 10^-scale(), without trailing zeros
  // in the decimals (scale() is the number of decimals the value needs).
  __int128 units() const { return units_; }
  int scale() const { return scale_; }

  // Plain text with a point and the decimals the value needs ("-2851.475",
  // "13"), for tests and logs.
  QString toString() const;

 private:
  Decimal plus(const Decimal& o) const;
  Decimal times(const Decimal& o) const;

  // Invariant: units_ has no trailing zero digit while scale_ > 0.
  __int128 units_ = 0;
  int scale_ = 0;
};

}  // namespace orva
