/*
 * Tests for a blank box before asking the form for a date, so blanks give 0 and only unreadable
 * text gives no value.
 */
#include "stats/PeriodBound.h"

#include <QLineEdit>

#include "platform/format/ItalianDate.h"
#include "platform/forms/Form.h"

namespace orva::stats {

std::optional<int32_t> periodBound(const Form& form, const QLineEdit* box) {
  if (box->text().trimmed().isEmpty()) return 0;
  if (const std::optional<QDate> d = form.typedDate(box)) return dayNumber(*d);
  return std::nullopt;
}

}  // namespace orva::stats
