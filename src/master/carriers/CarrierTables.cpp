#include "data/Schemas.h"

namespace orva::master {

void declareCarrierTables(db::Schema&) {}

}  // namespace orva::master
