/*
 * Turns an optional amount into plain box text, with zero standing in for Null.
 */
#include "items/supplierrows/ItemBoxTexts.h"

#include "platform/format/ItalianNumber.h"
#include "platform/types/Decimal.h"

namespace orva::items {

QString numberBoxText(const std::optional<Currency>& value) { return formatPlain(value.value_or(Currency())); }

}  // namespace orva::items
