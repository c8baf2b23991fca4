#pragma once

#include "documents/DocumentTables.h"
#include "platform/forms/RecordChange.h"

namespace orva::documents {

// The change a write of the document `key` announces to the open forms:
// its header table and its company, year, number and series (blank for the
// kinds without series). The document store names it for every write of
// its header or lines.
inline RecordChange documentChange(const DocumentTables& tables, const DocumentKey& key) {
  return {QString::fromLatin1(tables.header),
          {key.company, key.year, key.number, tables.hasSeries() ? key.series.trimmed() : QString()}};
}

// Many documents of a kind at once (a batch run, a deletion of a range).
inline RecordChange documentsChange(const DocumentTables& tables) { return {QString::fromLatin1(tables.header), {}}; }

// True when `change` is of rows of the kind's lines written as many (a run
// adding, editing or deleting lines through its own statements).
inline bool changesLinesOfKind(const RecordChange& change, const DocumentTables& tables) {
  return change.key.isEmpty() && change.table == QLatin1StringView(tables.lines);
}

// True when `change` is of the document `key`, or of many of its kind.
inline bool changes(const RecordChange& change, const DocumentTables& tables, const DocumentKey& key) {
  const RecordChange own = documentChange(tables, key);
  return change.touches(own.table, own.key) || changesLinesOfKind(change, tables);
}

// True when `change` is of any document of the kind.
inline bool changesKind(const RecordChange& change, const DocumentTables& tables) {
  return change.table == QLatin1StringView(tables.header) || changesLinesOfKind(change, tables);
}

}  // namespace orva::documents
