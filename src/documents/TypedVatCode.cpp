#include "documents/TypedVatCode.h"

#include <algorithm>

#include "documents/VatBreakdown.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

bool vatCodeHasExtraCharacters(const QString& typed, const VatRates& rates) {
  const QString code = typed.trimmed();
  if (code.size() > 2) return true;
  if (code.isEmpty() || !code.front().isDigit()) return false;
  const bool number = std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); });
  return !number && !rates.find(code);
}

int leadingCodeValue(const QString& text) {
  int value = 0;
  for (QChar c : text.trimmed()) {
    if (!c.isDigit()) break;
    value = value * 10 + c.digitValue();
    if (value > 99999) break;
  }
  return value;
}

QString tableVatCode(const QString& code, const VatRates& rates, bool byNumber) {
  const QString typed = code.trimmed();
  if (typed.isEmpty()) return typed;
  if (const std::optional<VatRate> rate = rates.find(typed); rate && !rate->code.isEmpty()) return rate->code;
  const bool digits = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
  if (byNumber && digits)
    if (const std::optional<QString> own = rates.digitCodeWorth(leadingCodeValue(typed))) return *own;
  return typed;
}

bool vatCodeOnFile(db::Database& data, const QString& code) {
  auto rs = db::Recordset::table(data, QStringLiteral("aliquote"), QStringLiteral("codali"));
  return rs.seek(code);
}

}  // namespace orva::documents
