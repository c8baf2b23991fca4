#include "data/Schemas.h"

namespace orva::app {

void declareOperatorTables(db::Schema&) {}

}  // namespace orva::app
