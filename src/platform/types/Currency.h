#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <compare>

namespace orva {

// Fixed-point money and quantity: a 64-bit count of ten-thousandths, as the
// old runtime's currency type. Conversions from floating point round to the
// nearest 0.0001 with exact halves to even.
//
// The range is every amount of at most eleven whole digits and four
// decimals, +-99.999.999.999,9999: the archive keeps an amount as a double,
// which holds 15 significant digits exactly, so with four decimals no more
// than eleven whole digits read back as they were written (the 64-bit count
// itself would reach about 9.22e14, where cents are lost on the way to the
// disk). A conversion never wraps round: a value beyond the
// range saturates at its end (and one that is no number gives 0). Saturating keeps a computation from turning a huge amount into a
// negative one, but the value is still wrong: whatever takes a number typed
// by the user or read from a file checks `holds` first (or reads with
// `parseTypedAmount`) and refuses it, and a Currency column of the database
// refuses a value it cannot hold (a saturated end among them: both lie just
// beyond `holds`).
class Currency {
 public:
  static constexpr int64_t kScale = 10000;
  // The largest whole number of units every conversion, and the archive's
  // storage, takes exactly to the fourth decimal: eleven whole digits.
  static constexpr int64_t kMaxUnits = 99999999999;
  // The largest magnitude within the range, in ten-thousandths: kMaxUnits
  // and four decimals, 99.999.999.999,9999.
  static constexpr int64_t kMaxRaw = kMaxUnits * kScale + (kScale - 1);
  // The raw units of one at the last of `decimals` places (0 to 4, a value
  // outside taken as the nearer end): 10000 for whole units, 1 for four.
  static constexpr int64_t rawUnitOfDecimals(int decimals) {
    constexpr int64_t units[] = {10000, 1000, 100, 10, 1};
    return units[decimals < 0 ? 0 : decimals > 4 ? 4 : decimals];
  }

  constexpr Currency() = default;
  static constexpr Currency fromRaw(int64_t raw) { Currency c; c.raw_ = raw; return c; }
  // True when `v` is a number within the range (|v| up to kMaxRaw's amount).
  static bool holds(double v);
  // Rounded to four decimals; saturates beyond the range (see above).
  static Currency fromDouble(double v);
  static constexpr Currency fromInt(int64_t units) { return fromRaw(units * kScale); }
  // A Null or non-numeric value reads as 0.
  static Currency fromVariant(const QVariant& v);

  constexpr int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  QVariant toVariant() const { return QVariant(toDouble()); }

  // Rounded to 2 decimals, exact halves to even (the old Round(x, 2)).
  Currency round2() const;
  // Rounded to 2 decimals, exact halves away from zero (what formatting
  // with two decimals and reading the text back gives).
  Currency round2AwayFromZero() const;
  // Rounded to a whole number, exact halves to even.
  int64_t roundToInt() const;

  // Plain decimal text with a point and 4 decimals, for logs and tests.
  QString toString() const;

  constexpr Currency operator-() const { return fromRaw(-raw_); }
  constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
  constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
  Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
  Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
  // Product of two currencies, rounded back to four decimals (halves to even).
  Currency operator*(Currency o) const;
  // The exact product rounded once to `decimals` places (0 to 4), halves to
  // even: rounding the four-decimal product again could move a tie.
  Currency times(Currency o, int decimals) const;
  // `rate` percent of this amount (amount x rate / 100), rounded to
  // `decimals` places (0 to 4), halves to even.
  Currency percent(Currency rate, int decimals = 4) const;

  constexpr bool isZero() const { return raw_ == 0; }
  // Within the range every conversion takes (up to kMaxRaw either way);
  // the saturated ends lie beyond it.
  constexpr bool inRange() const { return raw_ >= -kMaxRaw && raw_ <= kMaxRaw; }
  constexpr auto operator<=>(const Currency&) const = default;

 private:
  int64_t raw_ = 0;
};

// Sums and products of amounts that never wrap round. Each step gives the
// exact result (a product rounded as Currency::times and Currency::percent
// round it) while it stays within the range; a step whose operand or result
// lies beyond it marks the whole computation out of range, and its result is
// then the saturated end of its sign. A computation runs every step through
// one CheckedMoney and asks inRange() once, before it uses or stores what it
// computed.
class CheckedMoney {
 public:
  Currency sum(Currency a, Currency b);
  Currency difference(Currency a, Currency b);
  Currency times(Currency a, Currency b, int decimals);
  Currency percent(Currency amount, Currency rate, int decimals = 4);
  // `into` += `amount`.
  void add(Currency& into, Currency amount) { into = sum(into, amount); }
  // `value` as it is, marking the computation when it lies beyond the range.
  Currency checked(Currency value);
  bool inRange() const { return inRange_; }

 private:
  Currency take(__int128 raw);
  bool inRange_ = true;
};

// Rounds a double to `decimals` places, exact halves to even (the old
// runtime's Round). Works on the decimal text of the value so that 2.675,
// stored a hair below, still rounds as written.
double roundHalfEven(double value, int decimals);

}  // namespace orva
