#include "data/Schemas.h"
#include "master/agents/AgentTableLayouts.h"

namespace orva::master {

// The sales agents, who are also the drivers of the delivery routes, and
// their commission percentages per sale price list and per item; shared by
// every company of the data database.
void declareAgentTables(db::Schema& s) {
  s.add(agentTable(QStringLiteral("agenti")));
  s.add(listCommissionTable(QStringLiteral("provvigioni")));
  s.add(itemCommissionTable(QStringLiteral("provviart"), 25, 0));
  // Customers, sites and documents name a sales agent; its commissions go
  // with it.
  s.addReferences(QStringLiteral("agenti"), {{QStringLiteral("codage")}, {
      {"clienti", {"agente"}}, {"sedi", {"agente"}},
      {"bolte", {"agente"}}, {"fatte", {"agente"}}, {"testa", {"agente"}}, {"ddctes", {"agente"}},
      {"vente", {"agente"}}, {"ventet", {"agente"}}, {"invte", {"agente"}},
      // The agent's delivery route and the load of its van.
      {"sgiro", {"agente"}}, {"carico", {"agente"}},
      // The driver whose van stock an inventory counts.
      {"invte", {"codtra"}},
  }});
}

}  // namespace orva::master
