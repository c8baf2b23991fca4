#include "data/Schemas.h"

namespace orva::app {

void declareNumberingTables(db::Schema&) {}

}  // namespace orva::app
