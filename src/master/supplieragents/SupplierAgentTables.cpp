#include "data/Schemas.h"

namespace orva::master {

void declareSupplierAgentTables(db::Schema&) {}

}  // namespace orva::master
