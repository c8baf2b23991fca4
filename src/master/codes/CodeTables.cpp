#include "data/Schemas.h"

namespace orva::master {

void declareCodeTables(db::Schema&) {}

}  // namespace orva::master
