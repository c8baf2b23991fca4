#include "app/procedures/VatCheck.h"

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

std::optional<VatCode> findVatCode(Context& ctx, const QString& code) {
  db::Database* data = ctx.dataDb();
  if (!data) return std::nullopt;
  return findVatCode(*data, code);
}

std::optional<VatCode> findVatCode(db::Database& data, const QString& code) {
  auto rs = db::Recordset::table(data, QStringLiteral("aliquote"), QStringLiteral("codali"));
  if (!rs.seek(code)) return std::nullopt;
  return VatCode{rs.real(QStringLiteral("perce")), rs.text(QStringLiteral("dscaliquo"))};
}

void ctriva(Context& ctx) {
  WorkingState& ws = ctx.ws();
  if (!findVatCode(ctx, ws.ivasel.str())) ws.ivaerr = "S";
}

}  // namespace orva
