#include "stats/PeriodBound.h"

#include "platform/format/ItalianDate.h"

namespace orva::stats {

std::optional<int32_t> periodBound(const QString& text) {
  if (text.trimmed().isEmpty()) return 0;
  if (const std::optional<QDate> d = parseDate(text.trimmed())) return dayNumber(*d);
  return std::nullopt;
}

}  // namespace orva::stats
