#include "data/Schemas.h"
#include "master/agents/AgentTableLayouts.h"

namespace orva::master {

using namespace db;

// The suppliers' agents, their commissions per supplier price list and per
// item, and the supplier price-list headers; shared by every company of the
// data database. Supplier agents are numbered apart from the sales agents.
void declareSupplierAgentTables(Schema& s) {
  s.add(agentTable(QStringLiteral("agentif")));
  s.add(listCommissionTable(QStringLiteral("provvigionif")));
  // The purchase statistics read pro1.
  s.add(itemCommissionTable(QStringLiteral("provviartf"), 45, 70));
  // The supplier card names its supplier's agent, and so do a supplier
  // order, a counter-invoice and a return.
  s.addReferences(QStringLiteral("agentif"),
                  {{QStringLiteral("codage")},
                   {{"fornitori", {"agefor"}}, {"testao", {"agente"}}, {"testaof", {"agente"}}, {"reste", {"agente"}}}});

  // The supplier price-list headers, one per two-character code; the rows
  // of a list are the listi02 rows under the same code.
  s.add({QStringLiteral("fistini"), {
      textCol("codlis", 2), textCol("dsclistino", 45),
      integerCol("perce"),
      dateCol("datval"),
      textCol("note"),
      // "Si": written when the header is created.
      textCol("sel", 2),
  }, {
      {QStringLiteral("codlis"), {QStringLiteral("codlis")}, true},
      {QStringLiteral("dsclistino"), {QStringLiteral("dsclistino")}, false},
  }});
  // The supplier lists are searched by a word of the description.
  s.setWordColumns(QStringLiteral("fistini"), {QStringLiteral("dsclistino")});
}

}  // namespace orva::master
