#include "demo/DemoRows.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

bool addRowUnlessThere(db::Database& data, const QString& table, const QString& index, const QVariantList& key,
                       const QVariantMap& row) {
  auto rs = db::Recordset::table(data, table, index);
  if (rs.seek(key)) return true;
  rs.addNew();
  for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
  return rs.update();
}

bool addDemoChartRows(db::Database& data, int company, std::span<const DemoChartRow> rows) {
  for (const DemoChartRow& r : rows) {
    const QVariantMap row{
        {QStringLiteral("codutente"), company},
        {QStringLiteral("gruppo"), r.group},
        {QStringLiteral("conto"), r.account},
        {QStringLiteral("sottoco"), r.subAccount},
        {QStringLiteral("stato"), QString::fromLatin1(r.level)},
        {QStringLiteral("clifo"), QString::fromLatin1(r.kind)},
        {QStringLiteral("descrizione"), demoText(r.description)},
    };
    if (!addRowUnlessThere(data, QStringLiteral("pconti"), QStringLiteral("primary"),
                           {company, r.group, r.account, r.subAccount, QString::fromLatin1(r.level)}, row)) {
      return false;
    }
  }
  return true;
}

}  // namespace orva::admin
