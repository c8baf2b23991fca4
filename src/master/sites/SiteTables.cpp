#include "data/Schemas.h"

namespace orva::master {

void declareSiteTables(db::Schema&) {}

}  // namespace orva::master
