#pragma once

#include <QString>
#include <optional>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva::documents {

struct LineRefusal;
class DocumentStore;
struct DocumentKey;

// The numbers a clerk types into the boxes of a document line, checked
// before any of them is read as an amount: a number the box cannot hold,
// a discount above 100% or a line whose total an amount cannot hold is
// refused, naming the box, and nothing is written. Every sale document
// entry (invoices, credit notes, delivery notes, orders, counter sales)
// checks its line here, so no amount is ever cut, wrapped or turned
// negative by its discount.

// The boxes of a line whose numbers make its amount.
enum class AmountBox { Quantity, Price, Discount, Discount2 };

// A line's numbers as typed; a box the form lacks stays empty, and an
// empty box counts as 0 here (the kind says whether it may be empty).
struct TypedAmounts {
  QString quantity;
  QString price;
  QString discount;
  QString discount2;
};

// A number typed into a box, read once: the text as typed and the number
// it holds, exactly (none when it holds none: letters; a blank box holds
// none either, and counts as 0 wherever a blank may stand).
struct TypedNumber {
  QString text;
  std::optional<Decimal> value;
  bool blank() const { return text.trimmed().isEmpty(); }
  // The number as an amount: none when the box holds no number or one
  // beyond what an amount holds (more decimals are rounded to four).
  std::optional<Currency> amount() const;
  // The amount, 0 for a blank box or one without a number.
  Currency amountOrZero() const { return amount().value_or(Currency()); }
  // The number exactly, 0 for a blank box or one without a number.
  Decimal numberOrZero() const { return blank() || !value ? Decimal() : *value; }
};
TypedNumber readTypedNumber(const QString& text);

// Why the text of a box that takes an amount is none: it holds no number
// (letters, or nothing), or a number of more whole digits than an amount
// holds, which is too large rather than something other than a number.
enum class NumberFault { NotNumeric, TooLarge };
// None when `text` holds a number an amount holds.
std::optional<NumberFault> amountTextFault(const QString& text);
// The refusal of a number box as every form says it, naming the box by
// its caption (`box`): no number (kMsgBoxNotNumeric) or too large
// (kMsgAmountTooManyDigits).
QString numberBoxMessage(NumberFault fault, const QString& box);

// A line's numbers as typed, each read once; a box the form lacks stays blank.
struct TypedLine {
  TypedNumber quantity, price, discount, discount2, parcels;
};
TypedLine readTypedLine(const TypedAmounts& typed, const QString& parcels = {});

// A line's numbers as read, exactly.
struct LineNumbers {
  Decimal quantity;
  Decimal price;
  Decimal discount;
  Decimal discount2;
};

enum class AmountFault {
  TooManyDigits,     // more than four decimals, or beyond what an amount holds
  DiscountAbove100,  // a discount above 100%, which would turn the line negative
  TotalOutOfRange,   // quantity x price less the discounts beyond what an amount holds
};

struct AmountRefusal {
  AmountBox box = AmountBox::Quantity;
  AmountFault fault = AmountFault::TooManyDigits;
  bool operator==(const AmountRefusal&) const = default;
};

// The first fault of the typed numbers: each box in turn for a number
// longer than an amount keeps, then each discount above 100%, then the
// line's total. A box that holds no number at all (letters) is left to the
// kind's own refusal and counts as 0 here. `secondDiscountOff`
// says whether the second discount comes off the total (a kind that only
// stores it still may not exceed 100%).
// Does a typed box read zero: empty, blank, not a number, or a number
// worth zero? The item readings fill such a price from the list.
bool typedReadsZero(const QString& typed);

// Does an amount keep `value` whole: four decimals at most, within range?
bool fitsAnAmount(const Decimal& value);

std::optional<AmountRefusal> checkTypedAmounts(const TypedAmounts& typed, bool secondDiscountOff = true);
// The same over a line already read.
std::optional<AmountRefusal> checkTypedLine(const TypedLine& line, bool secondDiscountOff = true);

// The discounts and the total of numbers already read (a stored line given
// a new discount): a discount above 100%, then quantity x price less the
// discounts, every step exact, beyond what an amount holds. A total out of
// range names the larger of quantity and price, or the discount that takes
// it there (a negative discount adds).
std::optional<AmountRefusal> checkLineNumbers(const LineNumbers& numbers, bool secondDiscountOff = true);

// A discount typed for every line of a stored document at once (the
// whole-order discount, the counter sale's overall discount): the number
// as a typed discount, then the total of each line at that discount.
std::optional<AmountRefusal> checkDiscountOnLines(const DocumentStore& store, const DocumentKey& key,
                                                  const QString& typedDiscount);

// The refusal as the entry forms say it: the sentence naming the box, and
// the box to correct by its name in the line row (`quanw`, `prezzow`,
// `scow`, `sco2w`).
LineRefusal amountRefusal(const AmountRefusal& refusal);

}  // namespace orva::documents
