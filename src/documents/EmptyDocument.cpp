/*
 * Tests whether a document is still a bare header and, if so, deletes its rows and settles its
 * counter, all inside one transaction that only the last step commits.
 */
#include "documents/EmptyDocument.h"

#include "documents/DocumentStore.h"
#include "documents/Numbering.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

std::optional<bool> holdsNothing(db::Database& data, const DocumentTables& tables, const DocumentKey& key,
                                 const EmptyDocumentRule& rule) {
  DocumentStore store(data, tables);
  {
    const std::optional<db::Recordset> header = store.header(key);
    if (!header) return false;
    if (rule.begun && !rule.begun(*header)) return false;
  }
  db::Recordset lines = store.lines(key);
  // Checked before the loop, because a failed read could pass for a document without rows and lead
  // to its deletion.
  if (!lines.lastError().isEmpty()) return std::nullopt;
  // Without `holds` the first row already answers false; with no rows the loop is skipped and the
  // answer is true.
  for (; !lines.eof(); lines.moveNext())
    if (!rule.holds || rule.holds(lines)) return false;
  return true;
}

EmptyDocumentDrop dropEmptyDocument(db::Database& data, const DocumentTables& tables, const DocumentKey& key,
                                    const EmptyDocumentRule& rule) {
  db::Transaction tx(data);
  const std::optional<bool> empty = holdsNothing(data, tables, key, rule);
  if (!empty) return EmptyDocumentDrop::Failed;
  if (!*empty) return EmptyDocumentDrop::Kept;
  DocumentStore store(data, tables);
  if (!store.deleteLines(key) || !store.deleteHeader(key)) return EmptyDocumentDrop::Failed;
  // Only Failed stops here; any other result goes on to the commit.
  if (Numbering(data).afterDelete(key.counter(), key.number) == CounterChange::Failed)
    return EmptyDocumentDrop::Failed;
  return tx.commit() ? EmptyDocumentDrop::Dropped : EmptyDocumentDrop::Failed;
}

}  // namespace orva::documents
