#include "data/Schemas.h"

namespace orva::master {

using namespace db;

// The payment terms (instalment schemes), shared by every company of the
// data database. Customers, suppliers and documents name a term by tcod.
void declarePaymentTables(Schema& s) {
  s.add({QStringLiteral("tabsca"), {
      longCol("tcod"), textCol("tdsc", 50),
      integerCol("tnrate", 1),
      // Day offsets of instalments 1 to 6, each counted from the same start:
      // three monthly instalments are 30, 60, 90.
      integerCol("tprima"), integerCol("tseconda"), integerCol("tterza"),
      integerCol("tquarta"), integerCol("tquinta"), integerCol("tsesta"),
      textCol("finemese", 2, QStringLiteral("No")),
      integerCol("saldo"),
      // Payment kind: CO, TS, RD, BO, RB...
      textCol("tiporata", 2),
      textCol("note"),
  }, {
      {QStringLiteral("tcod"), {QStringLiteral("tcod")}, true},
      {QStringLiteral("tdsc"), {QStringLiteral("tdsc")}, false},
  }});
  // Customers, suppliers, documents and due dates name their payment terms.
  s.addReferences(QStringLiteral("tabsca"), {{QStringLiteral("tcod")}, {
      {"clienti", {"codpagamento"}}, {"clienti", {"codpagamento2"}}, {"fornitori", {"codpagamento"}},
      {"bolte", {"codpagamento"}}, {"testa", {"codpagamento"}}, {"fatte", {"codpagamento"}},
      {"ddctes", {"codpagamento"}}, {"ventet", {"codpagamento"}}, {"vente", {"codpagamento"}},
      {"reste", {"codpagamento"}},
      {"scadenze", {"codpagamento"}}, {"pnota", {"codpagamento"}},
  }});
}

}  // namespace orva::master
