#include "data/Schemas.h"

namespace orva::master {

void declareCustomerTables(db::Schema&) {}

}  // namespace orva::master
