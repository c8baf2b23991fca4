#include "data/Schemas.h"

namespace orva::master {

void declareSupplierTables(db::Schema&) {}

}  // namespace orva::master
