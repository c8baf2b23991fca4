/*
 * Ties the writes made to a master table to the change of one record.
 */
#include "documents/MasterChanges.h"

#include "platform/db/Database.h"

namespace orva::documents {

db::ChangedRecord ChangedTable::writing(db::Database& data, const QVariantList& key) const {
  return db::ChangedRecord(data, record(key), {name});
}

}  // namespace orva::documents
