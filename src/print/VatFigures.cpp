/*
 * Turns the stored VAT totals into a row of named values.
 */
#include "print/VatFigures.h"

#include <iterator>

namespace orva::print {

StoredRow VatFigures::totals() const {
  const Currency values[] = {taxable, tax, total, stampDuty};
  // Only the count is checked: the values must also stand in the order of kVatTotalsFields.
  static_assert(std::size(values) == std::size(kVatTotalsFields));
  StoredRow row;
  for (size_t k = 0; k < std::size(values); ++k) row.set(QLatin1String(kVatTotalsFields[k]), values[k].toVariant());
  return row;
}

}  // namespace orva::print
