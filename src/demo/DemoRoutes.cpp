/*
 * Puts demo goods on the stops of routes 1 and 2, where the route number is also the agent's code.
 * The stops are built first, then each item is added to its stop and given its quantity by a
 * separate update. Stops and items share the table sgiro, where `stampa` = 'S' marks a stop.
 */
#include "demo/DemoRoutes.h"

#include "master/agents/AgentStore.h"
#include "platform/db/Database.h"
#include "platform/types/Currency.h"
#include "sales/routes/RouteTable.h"

namespace orva::admin {

namespace demo_routes {

struct DemoRouteItem {
  int route;
  int customer;
  int site;
  const char* item;
  const char16_t* description;
  double quantity;
  double price;
};

constexpr DemoRouteItem kItems[] = {
    {1, 2, 0, "9", u"UOVA FRESCHE CAT. A 30 PZ", 2, 4.80},
    {1, 2, 0, "5", u"ACQUA MINERALE NATURALE 1,5 L", 12, 0.40},
    {1, 1, 1, "1", u"PASTA DI SEMOLA SPAGHETTI 500 G", 48, 0.85},
    {1, 1, 1, "9", u"UOVA FRESCHE CAT. A 30 PZ", 5, 4.80},
    {1, 1, 2, "4", u"PARMIGIANO REGGIANO 24 MESI", 3.5, 18.50},
    {2, 3, 0, "6", u"VINO ROSSO DOC 0,75 L", 6, 4.50},
    {2, 3, 0, "9", u"UOVA FRESCHE CAT. A 30 PZ", 3, 4.80},
    {2, 4, 1, "3", u"OLIO EXTRAVERGINE DI OLIVA 1 L", 4, 7.20},
};

}  // namespace demo_routes

bool addDemoRoutes(db::Database& data) {
  using namespace demo_routes;
  for (int route : {1, 2}) {
    if (!master::readAgent(data, route)) continue;
    // Rows other than stops are goods, so a route that already has some is left as it is, and a
    // second run adds nothing twice.
    if (data.scalar(QStringLiteral("SELECT COUNT(*) FROM sgiro WHERE agente = ? AND stampa <> 'S'"), {route}).toInt() > 0)
      continue;
    if (!sales::buildRouteStops(data, route)) return false;
    for (const DemoRouteItem& d : kItems) {
      if (d.route != route) continue;
      const sales::RouteStop stop{d.route, d.customer, d.site};
      const QVariant sequence = data.scalar(
          QStringLiteral("SELECT sgiro FROM sgiro WHERE agente = ? AND codcliente = ? AND codsede = ? AND stampa = 'S'"),
          {d.route, d.customer, d.site});
      if (!sequence.isValid()) continue;  // the stop is not on the route
      // A stop may exist with a null sequence. It still gets its goods, with no position passed
      // on.
      const std::optional<int> at = sequence.isNull() ? std::nullopt : std::optional<int>(sequence.toInt());
      const sales::RouteItem item{QString::fromLatin1(d.item), QString::fromUtf16(d.description),
                                  Currency::fromDouble(d.price)};
      if (!sales::addRouteItem(data, stop, at, item)) return false;
      // The item was added without a quantity. The update finds it as the stop's highest rowid, so
      // it has to follow the insert directly, before another row is added for that stop.
      if (!data.exec(QStringLiteral("UPDATE sgiro SET quantita = ? WHERE rowid = (SELECT MAX(rowid) FROM sgiro WHERE "
                                    "agente = ? AND codcliente = ? AND codsede = ?)"),
                     {d.quantity, d.route, d.customer, d.site}))
        return false;
    }
  }
  return true;
}

}  // namespace orva::admin
