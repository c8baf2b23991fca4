/*
 * Matches a VAT code typed by hand to the table's own spelling. The text is looked up as typed
 * first, and only a code made wholly of digits is then matched by its number. The overload that
 * takes the database loads the rates on each call, so code handling many lines does better to load
 * them once and pass them in.
 */
#include "documents/TypedVatCode.h"

#include <algorithm>

#include "documents/VatBreakdown.h"

namespace orva::documents {

bool vatCodeHasExtraCharacters(const QString& typed, const VatRates& rates) {
  const QString code = typed.trimmed();
  if (code.size() > 2) return true;
  // Only codes that start with a digit go on to the number test, so "A1" passes, while "4x" is
  // reported unless the table holds it.
  if (code.isEmpty() || !code.front().isDigit()) return false;
  const bool number = std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); });
  return !number && !rates.find(code);
}

int leadingCodeValue(const QString& text) {
  int value = 0;
  for (QChar c : text.trimmed()) {
    if (!c.isDigit()) break;
    value = value * 10 + c.digitValue();
    // Stopping past 99999 keeps the value within an int however many digits are typed.
    if (value > 99999) break;
  }
  return value;
}

std::optional<QString> typedVatCode(const QString& typed, const VatRates& rates) {
  const QString code = typed.trimmed();
  if (code.isEmpty()) return std::nullopt;
  if (code.size() <= 2)
    if (const std::optional<VatRate> rate = rates.find(code)) return rate->code.isEmpty() ? code : rate->code;
  const bool digits = std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); });
  if (!digits) return std::nullopt;
  // "004" is too long for the lookup above, but its value 4 finds the table's "04".
  return rates.digitCodeWorth(leadingCodeValue(code));
}

std::optional<QString> typedVatCode(db::Database& data, const QString& typed) {
  if (typed.trimmed().isEmpty()) return std::nullopt;
  return typedVatCode(typed, VatRates::fromTable(data));
}

QString tableVatCode(const QString& code, const VatRates& rates) {
  return typedVatCode(code, rates).value_or(code.trimmed());
}

bool vatCodeOnFile(db::Database& data, const QString& code) { return typedVatCode(data, code).has_value(); }

}  // namespace orva::documents
