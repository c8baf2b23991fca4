/*
 * Reads one VAT code by index seek and copies rate and description out, so the result does not
 * depend on the local recordset.
 */
#include "app/procedures/VatCheck.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

std::optional<VatCode> findVatCode(db::Database& data, const QString& code) {
  auto rs = db::Recordset::table(data, QStringLiteral("aliquote"), QStringLiteral("codali"));
  if (!rs.seek(code)) return std::nullopt;
  return VatCode{rs.real(QStringLiteral("perce")), rs.text(QStringLiteral("dscaliquo"))};
}

}  // namespace orva
