#include "data/Schemas.h"

namespace orva::master {

using namespace db;

// The sales agents, who are also the drivers of the delivery routes; shared
// by every company of the data database.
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
}

}  // namespace orva::master
