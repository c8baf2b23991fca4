#include "data/Schemas.h"

namespace orva::items {

void declareLogisticTables(db::Schema&) {}

}  // namespace orva::items
