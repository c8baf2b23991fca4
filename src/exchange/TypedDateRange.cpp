/*
 * Turns the two date boxes of a form into day-number bounds, starting from the held ones and
 * overwriting each bound whose box is filled with a date.
 */
#include "exchange/TypedDateRange.h"

#include "platform/format/ItalianDate.h"

namespace orva::exchange {

TypedDateRange typedDateRange(const QString& fromBox, const QString& toBox, int workingYear, int32_t heldFrom,
                              int32_t heldTo) {
  TypedDateRange range{heldFrom, heldTo, 0};
  const auto take = [&](const QString& text, int32_t& bound, int box) {
    if (text.trimmed().isEmpty()) return true;
    const std::optional<QDate> date = parseTypedDate(text, workingYear);
    if (!date) {
      range.badBox = box;
      return false;
    }
    bound = dayNumber(*date);
    return true;
  };
  // A bad first box leaves the second unread, so `to` keeps its held value.
  if (take(fromBox, range.from, 1)) take(toBox, range.to, 2);
  return range;
}

}  // namespace orva::exchange
