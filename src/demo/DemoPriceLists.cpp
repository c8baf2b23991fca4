#include "demo/DemoPriceLists.h"

#include <QDate>
#include <QVariantMap>

#include "demo/DemoRows.h"
#include "items/pricelists/ListGeneration.h"
#include "items/pricelists/SaleLists.h"
#include "platform/db/Database.h"

namespace orva::admin {

bool addDemoPriceLists(db::Database& data, int currentYear) {
  const QDate from(currentYear, 1, 1);
  const QString code = QStringLiteral("02");
  const QVariantMap header{
      {QStringLiteral("codlis"), code},
      {QStringLiteral("dsclistino"), QStringLiteral("LISTINO RISTORAZIONE E HOTEL")},
      {QStringLiteral("perce"), 25.0}, {QStringLiteral("datval"), from}, {QStringLiteral("sel"), QStringLiteral("Si")},
      {QStringLiteral("agcos"), QStringLiteral("S")}, {QStringLiteral("lisref"), QStringLiteral("N")},
  };
  if (!addRowUnlessThere(data, QStringLiteral("listini"), QStringLiteral("codlis"), {code}, header)) return false;
  const std::optional<items::SaleListHeader> list = items::readSaleList(data, code);
  if (!list) return false;

  items::GenerationTarget target;
  target.list = code;
  target.description = list->dsclistino;
  target.markup = list->perce;
  target.validFrom = from;
  target.today = QDate(currentYear, 1, 2);
  target.decimals = 2;
  target.step = items::CentStep::Five;
  if (!items::generateFromGroups(data, target, {})) return false;
  // The generation copies no stock-management kind; the item cards, saved
  // once by the firm, would give each row its item's. The demo's rows have
  // it from the start, so that the grids of stocked rows offer them.
  return data.exec(QStringLiteral("UPDATE listi01 SET tipges = (SELECT a.tipges FROM articoli a WHERE a.codart = "
                                  "listi01.codart) WHERE codlis = ?"),
                   {code});
}

}  // namespace orva::admin
