#pragma once

#include <QString>
#include <optional>

class QVariant;

namespace orva {

class Currency;
class Decimal;

// Numbers as Italian users type and read them, whatever the machine's
// locale: comma for decimals, point for thousands.

// Reads a number typed or shown in a field: the one reading of every entry
// box, grid cell and stored text of the program. It is the form the
// program shows numbers in: a comma for decimals and points between groups
// of three thousands ("1.234,56", "1.000" is a thousand). Accepted: an
// optional sign, digits, at most one comma (the decimal separator) and
// points as thousands separators in groups of three ("1.234,56", "-3",
// "12,50", ",5", "12,", "1.000.000").
// A point that cannot be a thousands separator is the decimal comma typed
// with the point key: a single point not followed by exactly three digits
// in a valid grouping ("30.5", "0.125", "12.3456").
// Blank text, a misplaced point ("1.23,5", "1,5.0"), two commas, letters
// or an exponent give no value: the caller reports the field as not
// numeric, or reads blank as zero where the form does so.
std::optional<double> parseNumber(const QString& text);
// The same reading, exactly: the decimal digits as written, for amounts
// and percentages that a computation rounds by its own rule. (A number of
// more than 38 integer digits has no exact value.)
std::optional<Decimal> parseDecimal(const QString& text);

// The same into a fixed-point amount, to four decimals; no value when the
// text is not a number or the number is beyond what an amount can hold.
std::optional<Currency> parseTypedAmount(const QString& text);

// The display patterns of the program's reports and fields.
inline constexpr const char* kAmountPattern = "###,##0.00";
inline constexpr const char* kQuantityPattern = "###,##0.000";
inline constexpr const char* kPercentPattern = "##0.00";

// Formats with a pattern of '#' (optional digit), '0' (digit always shown),
// ',' (thousands grouping, anywhere in the integer part) and '.' (decimal
// point), as the old Format did: the value is rounded to the pattern's
// decimals, halves away from zero (2.5 -> "3", 0.125 -> "0.13"), judged on
// the value's 15 significant digits so that 2.675 rounds as written;
// decimal places given by '#' drop their trailing zeros. A pattern with a
// point shows the decimal comma even when no decimal is left ("#.##" on 5
// gives "5,"), and '#'-only integer parts show nothing for zero ("#" on 0
// gives ""), both as before. Characters other than the four are copied
// before or after the number as they stand before the first or after the
// last placeholder. The output uses '.' for thousands and ',' for decimals.
// A value that rounds to zero is shown without a minus sign. A value that
// is not finite gives an empty text.
QString formatNumber(double value, const QString& pattern);
// The same for a fixed-point value, from its exact digits.
QString formatNumber(const Currency& value, const QString& pattern);
// The same for an exact decimal: the display rounding is made on every
// digit the value has.
QString formatNumber(const Decimal& value, const QString& pattern);

// A stored number as grids and entry boxes show it for editing: the
// decimal comma, no thousands points, every decimal the value has ("7,35",
// "10", "-1,5", "0,00001"). Read back by parseNumber it is the same value.
QString formatPlain(const Decimal& value);

// A stored number as the grids and the one-row cards show it: the decimal
// comma, no thousands points, no fixed decimals (12,5); a value that is no
// number is its own text, none an empty text.
QString plainNumber(double value);
QString plainNumber(const QVariant& value);
// The same for a fixed-point amount, from its exact digits.
QString plainNumber(Currency value);
// The same rounded to at most four decimals (0,1235), as the query grids
// show amounts and percentages; minus zero reads 0.
QString fourDecimalNumber(double value);
// An amount in a grid cell, "###,##0.00" with the decimal comma.
QString amountCell(double value);
QString fourDecimalNumber(Currency value);

}  // namespace orva
