#pragma once

#include <optional>

#include "documents/DocumentTables.h"

namespace orva::db {
class Database;
class Recordset;
}  // namespace orva::db

namespace orva::documents {

// A new document whose entry made its header (a party confirmed, its
// number taken) and which the clerk left without a line is no document:
// its header goes, and its number with it, as when it is deleted.

// What a kind counts as more than a header its entry made.
struct EmptyDocumentRule {
  // A row of the lines table that holds something; none: every row does (a
  // kind whose rows are made with its header, a sheet's days, says which
  // of them the clerk filled).
  bool (*holds)(const db::Recordset& line) = nullptr;
  // The header still as its entry began it; none: any header is. A header
  // the clerk or a run took further without a line (confirmed, blocked,
  // registered as paid, invoiced) is the clerk's and stays.
  bool (*begun)(const db::Recordset& header) = nullptr;
};

enum class EmptyDocumentDrop {
  Dropped,  // the header (and its rows that held nothing) deleted
  Kept,     // no such header, a row that holds something (another clerk's
            // line meanwhile too), or a header taken further: nothing changed
  Failed,   // the store refused: nothing changed
};

// Whether the document `key` of `tables` is, by `rule`, a header still as
// begun that holds no line: false when there is no such header, or it
// holds a line or was taken further; none when its lines could not be read.
std::optional<bool> holdsNothing(db::Database& data, const DocumentTables& tables, const DocumentKey& key,
                                 const EmptyDocumentRule& rule = {});

// Deletes the document `key` of `tables` when, by `rule`, it holds no line
// and is still as begun, and lowers its counter when the counter stands at
// its number: a document another clerk numbered after it meanwhile leaves
// the gap. One transaction, which reads the lines it decides on.
EmptyDocumentDrop dropEmptyDocument(db::Database& data, const DocumentTables& tables, const DocumentKey& key,
                                    const EmptyDocumentRule& rule = {});

}  // namespace orva::documents
