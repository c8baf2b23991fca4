#include "data/Schemas.h"

namespace orva::sales {

using namespace db;

// Loose parameters, one row per set, named by a short key: the companies'
// settings rows ("01A".."09A", "012A", "0100A"; older archives keep
// two-digit companies under "012"...) and the last selection of the
// deferred invoicing ("01F").
void declareSalesTables(Schema& s) {
  s.add({QStringLiteral("parametri"), {
      textCol("tipo", 8), textCol("gesart", 1),
      // Copies to print; read by its leading number, so it is kept as text.
      textCol("sesso", 10),
      // Dates as typed in the deferred-invoicing form: dd/mm/yyyy at most.
      textCol("datafa", 10), textCol("data1", 10), textCol("data2", 10),
      longCol("cliente"), integerCol("sede"),
  }, {{QStringLiteral("primary"), {QStringLiteral("tipo")}, true}}});

  // The documents of the last check: the delivery notes deferred invoicing
  // would take, each "O.K." or "ERRATA"; the export checks of the retail
  // chains fill it from invoices. Emptied and refilled by every check.
  const QVariant none;
  s.add({QStringLiteral("ctrbolle"), {
      longCol("numero", none), integerCol("anno", none), dateCol("dataor"),
      textCol("dsccliente", 45), textCol("dscsede", 45),
      integerCol("codutente", none), textCol("codlis", 2), longCol("agente", none),
      longCol("cliente", none), integerCol("codsede", none),
      textCol("stato", 6), textCol("tipodoc", 13), textCol("codtipdoc", 2),
  }, {}});
}

}  // namespace orva::sales
