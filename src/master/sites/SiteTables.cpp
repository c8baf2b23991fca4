#include "data/Schemas.h"

namespace orva::master {

using namespace db;

// The delivery sites of the customers, numbered within each customer from 1.
// Shared by every company of the data database, like the customers.
void declareSiteTables(Schema& s) {
  s.add({QStringLiteral("sedi"), {
      longCol("codcliente"), integerCol("codsed"),
      // The customer's name as it was when the site was created.
      textCol("dsccliente", 45),
      textCol("desede", 45), textCol("desede2", 45),
      textCol("indirizzo", 45), textCol("cap", 5), textCol("citta", 20), textCol("provincia", 2),
      textCol("telefono1", 16), textCol("telefono2", 16), textCol("fax", 16),
      textCol("note"),
      // The agent whose delivery route serves the site; 0 = none.
      longCol("agente"),
      // Position on that route, in digits.
      textCol("sgiros", 4),
      // The customer's own code for this site; 0 = none.
      longCol("codclicli"),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codcliente"), QStringLiteral("codsed")}, true},
      // A customer's sites by name: the site list and the site look-up.
      {QStringLiteral("desede"), {QStringLiteral("codcliente"), QStringLiteral("desede")}, false},
      // The sites on one agent's route.
      {QStringLiteral("agente"), {QStringLiteral("agente")}, false},
  }});
  // The site list searches by a word of the description.
  s.setWordColumns(QStringLiteral("sedi"), {QStringLiteral("desede")});
  // The documents made out to a site, and its stop on a delivery route.
  s.addReferences(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), QStringLiteral("codsed")}, {
      {"bolte", {"cliente", "codsede"}}, {"testa", {"cliente", "codsede"}}, {"fatte", {"cliente", "codsede"}},
      {"ddctes", {"cliente", "codsede"}}, {"testao", {"cliente", "codsede"}},
      {"ventet", {"cliente", "codsede"}}, {"vente", {"cliente", "codsede"}},
      {"sgiro", {"codcliente", "codsede"}},
  }});
}

}  // namespace orva::master
