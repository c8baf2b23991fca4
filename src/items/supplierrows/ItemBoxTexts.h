#pragma once

#include <QString>
#include <optional>

#include "platform/types/Currency.h"

namespace orva::items {

// An item field as an entry box receives it when the item is copied into a
// price-list row: numbers without a format (decimal comma, no thousands
// points, no trailing zeros), a Null number as "0" so that the row can be
// computed at once; a Null text as an empty box.
QString numberBoxText(const std::optional<Currency>& value);
inline QString textBoxText(const std::optional<QString>& value) { return value.value_or(QString()); }

}  // namespace orva::items
