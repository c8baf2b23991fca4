#include "data/Schemas.h"

namespace orva::master {

using namespace db;

// The suppliers' agents, their commissions per supplier price list and per
// item, and the supplier price-list headers; shared by every company of the
// data database. Supplier agents are numbered apart from the sales agents.
void declareSupplierAgentTables(Schema& s) {
  s.add({QStringLiteral("agentif"), {
      longCol("codage"), textCol("dscagente", 45),
      textCol("codfis", 16), textCol("piva", 11),
      textCol("indirizzo", 30), textCol("cap", 5), textCol("citta", 20), textCol("provincia", 2),
      textCol("note"),
      textCol("banca"), textCol("abi"), textCol("cab"), textCol("cc"), textCol("cin", 5),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codage")}, true},
      {QStringLiteral("dscagente"), {QStringLiteral("dscagente")}, false},
  }});

  // One commission percentage per supplier agent and supplier list; the
  // list's description is copied in when the row is written.
  s.add({QStringLiteral("provvigionif"), {
      longCol("codage"), textCol("codlis", 2), textCol("dsclistino", 45), doubleCol("provvi"),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codage"), QStringLiteral("codlis")}, true},
  }});

  // Per item of a supplier list: a minimum price and three pairs of
  // commission percentage and price. The purchase statistics read pro1.
  s.add({QStringLiteral("provviartf"), {
      longCol("codage"), textCol("codlis", 2), textCol("dsclistino", 45),
      textCol("codart", 15), textCol("desart", 70),
      doubleCol("premi"), doubleCol("pro1"), doubleCol("pre1"),
      doubleCol("pro2"), doubleCol("pre2"), doubleCol("pro3"), doubleCol("pre3"),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codage"), QStringLiteral("codlis"), QStringLiteral("codart")}, true},
  }});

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
