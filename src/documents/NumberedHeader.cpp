/*
 * Writes a document header and its counter in one transaction, creating or rewriting according to
 * whether the key already has a header. The header rows, not the counter, decide whether a number
 * is taken; the counter only gives a proposal its starting point.
 */
#include "documents/NumberedHeader.h"

#include <limits>

#include "documents/Numbering.h"
#include "documents/DocumentStore.h"
#include "documents/HeldDocument.h"
#include "platform/db/Database.h"

namespace orva::documents {

bool numberUsedByAnother(db::Database& data, const DocumentTables& tables, const DocumentKey& key,
                         int32_t heldNumber) {
  return key.number != 0 && key.number != heldNumber && DocumentStore(data, tables).headerExists(key);
}

std::optional<int32_t> nextFreeNumber(db::Database& data, const DocumentTables& tables, const DocumentKey& key) {
  const std::optional<int32_t> next = Numbering(data).proposeNext(key.counter());
  if (!next) return std::nullopt;
  DocumentStore store(data, tables);
  DocumentKey candidate = key;
  // With the counter at 11 and headers 12 and 13 present, the search starts at 12 and answers 14.
  // The limit is tested before the increment, which would otherwise overflow.
  for (candidate.number = *next; store.headerExists(candidate); ++candidate.number)
    if (candidate.number == std::numeric_limits<int32_t>::max()) return std::nullopt;
  return candidate.number;
}

NumberedHeaderOutcome saveNumberedHeader(db::Database& data, const DocumentTables& tables,
                                         const NumberedHeaderWrite& write) {
  if (write.key.number <= 0) return NumberedHeaderOutcome::ZeroNumber;
  if (write.key.year == 0) return NumberedHeaderOutcome::ZeroYear;
  db::Transaction tx(data);
  DocumentStore store(data, tables);
  // Tested before existence: a held header deleted meanwhile would otherwise look new and be
  // created again.
  if (documentGone(store, heldDocument(write.key, write.heldNumber))) return NumberedHeaderOutcome::DocumentGone;
  const bool exists = store.headerExists(write.key);
  if (exists && write.key.number != write.heldNumber) return NumberedHeaderOutcome::NumberUsed;
  FieldValues values;
  if (!exists) values = write.onCreate;
  for (const QString& name : write.fields.names()) values.set(name, write.fields.value(name));
  if (!(exists ? store.saveHeader(write.key, values) : store.createHeader(write.key, values)))
    return NumberedHeaderOutcome::Failed;
  // A year without a counter row is no failure: the header is still committed, and only a refused
  // counter write stops the save.
  if (!exists &&
      documents::Numbering(data).afterSave(write.key.counter(), write.key.number) == documents::CounterChange::Failed)
    return NumberedHeaderOutcome::Failed;
  if (!tx.commit()) return NumberedHeaderOutcome::Failed;
  return exists ? NumberedHeaderOutcome::Rewritten : NumberedHeaderOutcome::Created;
}

}  // namespace orva::documents
