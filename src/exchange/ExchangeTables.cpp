#include "data/Schemas.h"

namespace orva::exchange {

using namespace db;

void declareExchangeTables(Schema& s) {
  // The parties an accounting export wrote a master record for in its last run.
  s.add({QStringLiteral("ctrcli"), {longCol("codcliente", QVariant())}, {
      {QStringLiteral("primary"), {QStringLiteral("codcliente")}, true},
  }, {}});
  // The files export runs are writing beside their targets (`nuovo`, the
  // staged file; `file`, the file it replaces) and where each stands: "S"
  // being written, "R" owed its target's place by a committed run.
  s.add({QStringLiteral("trxsost"), {textCol("nuovo"), textCol("file"), textCol("stato", 1)}, {
      {QStringLiteral("primary"), {QStringLiteral("nuovo")}, true},
  }, {}});
}

}  // namespace orva::exchange
