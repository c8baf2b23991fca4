/*
 * Reads payment terms and item cards to answer the questions behind setting perishable goods
 * apart: how long a term runs, which 30-day term replaces it, and whether an item is perishable.
 * Each function only reads and keeps no state, so callers may ask in any order.
 */
#include "sales/orders/PerishableGoods.h"

#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

namespace perishable_goods {

// Keeps an empty field apart from a stored 0: first days of 0 count as within 30 days, an empty
// field does not.
std::optional<int> wholeField(const db::Recordset& rs, const QString& name) {
  if (rs.isNull(name)) return std::nullopt;
  return static_cast<int>(rs.number(name));
}

}  // namespace perishable_goods

std::optional<PaymentTerms> readPaymentTerms(db::Database& data, const QVariant& code) {
  if (!code.isValid() || code.isNull() || code.toString().trimmed().isEmpty()) return std::nullopt;
  auto rs = db::Recordset::table(data, QStringLiteral("tabsca"), QStringLiteral("tcod"));
  if (!rs.seek(code)) return std::nullopt;
  return PaymentTerms{perishable_goods::wholeField(rs, QStringLiteral("tnrate")),
                      perishable_goods::wholeField(rs, QStringLiteral("tprima")), rs.text(QStringLiteral("tiporata"))};
}

bool withinThirtyDays(const std::optional<PaymentTerms>& terms) {
  if (!terms) return true;
  // One instalment at 30 days passes; one at 60 or two from 30 do not.
  return terms->instalments && terms->firstDays && *terms->instalments <= 1 && *terms->firstDays <= 30;
}

QVariant thirtyDayTerm(db::Database& data, const QString& kind) {
  auto rs = db::Recordset::query(
      data, QStringLiteral("SELECT tcod FROM tabsca WHERE tiporata = ? AND tnrate = 1 AND tprima = 30 ORDER BY tcod"),
      {kind});
  QVariant code;
  // Rows come in code order and each overwrites the one before, so the last code stays.
  for (; !rs.eof(); rs.moveNext()) code = rs.field(QStringLiteral("tcod"));
  return code;
}

bool isPerishableItem(db::Database& data, const QString& item) {
  if (item.trimmed().isEmpty()) return false;
  const std::optional<items::ItemRecord> card = items::readItem(data, item.trimmed());
  return card && card->dep.value_or(QString()).trimmed() == QStringLiteral("S");
}

QString itemUnit(db::Database& data, const QString& item, const QString& fallback) {
  if (item.trimmed().isEmpty()) return fallback;
  const std::optional<items::ItemRecord> card = items::readItem(data, item.trimmed());
  // A known item with no unit gives an empty text, not the fallback.
  return card ? card->umart.value_or(QString()) : fallback;
}

}  // namespace orva::sales
