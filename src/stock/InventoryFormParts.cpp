/*
 * Reads the number boxes, shows amounts and looks up counter series for the inventory forms.
 */
#include "stock/InventoryFormParts.h"

#include <cmath>
#include <optional>

#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::stock {

// The whole text is parsed and rounded, so 12.6 gives 13; unreadable, negative or beyond
// 2147483647 gives 0, which keeps the narrowing to int32_t within range.
int32_t leadingNumber(const QString& text) {
  const std::optional<double> n = parseNumber(text.trimmed());
  if (!n || *n < 0 || *n > 2147483647.0) return 0;
  return int32_t(std::llround(*n));
}

QString moneyText(Currency c) { return formatNumber(c, QStringLiteral("###,##0.00")); }
QString moneyText(const QVariant& v) { return moneyText(Currency::fromVariant(v)); }

QString documentTypeSeries(db::Database& data, const QString& type) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT numeratore FROM tipodoc WHERE coddoc = ?"),
                                 {type.trimmed()});
  return rs.eof() ? QString() : rs.text(QStringLiteral("numeratore"));
}

}  // namespace orva::stock
