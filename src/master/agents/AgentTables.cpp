#include "data/Schemas.h"

namespace orva::master {

using namespace db;

// The sales agents, who are also the drivers of the delivery routes, and
// their commission percentages; shared by every company of the data
// database.
void declareAgentTables(Schema& s) {
  s.add({QStringLiteral("agenti"), {
      longCol("codage"), textCol("dscagente", 45),
      textCol("codfis", 16), textCol("piva", 11),
      textCol("indirizzo", 30), textCol("cap", 5), textCol("citta", 20), textCol("provincia", 2),
      textCol("note"),
      textCol("banca"), textCol("abi"), textCol("cab"), textCol("cc"), textCol("cin", 5),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codage")}, true},
      {QStringLiteral("dscagente"), {QStringLiteral("dscagente")}, false},
  }});

  // One commission percentage per agent and sale price list.
  s.add({QStringLiteral("provvigioni"), {
      longCol("codage"), textCol("codlis", 2),
      // The list's description as it was when the row was written.
      textCol("dsclistino", 45),
      doubleCol("provvi"),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codage"), QStringLiteral("codlis")}, true},
  }});

  // Within one list, an agent's commission item by item: a minimum price and
  // three pairs of percentage and price.
  s.add({QStringLiteral("provviart"), {
      longCol("codage"), textCol("codlis", 2), textCol("dsclistino", 25),
      textCol("codart", 15), textCol("desart"),
      doubleCol("premi"),
      doubleCol("pro1"), doubleCol("pre1"),
      doubleCol("pro2"), doubleCol("pre2"),
      doubleCol("pro3"), doubleCol("pre3"),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codage"), QStringLiteral("codlis"), QStringLiteral("codart")}, true},
  }});
}

}  // namespace orva::master
