#include "data/Schemas.h"

namespace orva::exchange {

using namespace db;

// The parties an accounting export wrote a master record for in its last run.
void declareExchangeTables(Schema& s) {
  s.add({QStringLiteral("ctrcli"), {longCol("codcliente", QVariant())}, {
      {QStringLiteral("primary"), {QStringLiteral("codcliente")}, true},
  }});
}

}  // namespace orva::exchange
