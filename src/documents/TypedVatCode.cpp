#include "documents/TypedVatCode.h"

#include <algorithm>

#include "documents/VatBreakdown.h"

namespace orva::documents {

bool vatCodeHasExtraCharacters(const QString& typed, const VatRates& rates) {
  const QString code = typed.trimmed();
  if (code.size() > 2) return true;
  if (code.isEmpty() || !code.front().isDigit()) return false;
  const bool number = std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); });
  return !number && !rates.find(code);
}

}  // namespace orva::documents
