#include "documents/EmptyDocument.h"

#include "documents/DocumentStore.h"
#include "documents/Numbering.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

EmptyDocumentDrop dropEmptyDocument(db::Database& data, const DocumentTables& tables, const DocumentKey& key,
                                    const EmptyDocumentRule& rule) {
  DocumentStore store(data, tables);
  db::Transaction tx(data);
  {
    const std::optional<db::Recordset> header = store.header(key);
    if (!header) return EmptyDocumentDrop::Kept;
    if (rule.begun && !rule.begun(*header)) return EmptyDocumentDrop::Kept;
  }
  {
    db::Recordset lines = store.lines(key);
    if (!lines.lastError().isEmpty()) return EmptyDocumentDrop::Failed;
    for (; !lines.eof(); lines.moveNext())
      if (!rule.holds || rule.holds(lines)) return EmptyDocumentDrop::Kept;
  }
  if (!store.deleteLines(key) || !store.deleteHeader(key)) return EmptyDocumentDrop::Failed;
  if (Numbering(data).afterDelete(key.counter(), key.number) == CounterChange::Failed)
    return EmptyDocumentDrop::Failed;
  return tx.commit() ? EmptyDocumentDrop::Dropped : EmptyDocumentDrop::Failed;
}

}  // namespace orva::documents
