/*
 * Adds no tables: the schema it receives is left unchanged.
 */
#include "data/Schemas.h"

namespace orva::items {

void declareSupplierListTables(db::Schema&) {}

}  // namespace orva::items
