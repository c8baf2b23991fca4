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
}

}  // namespace orva::sales
