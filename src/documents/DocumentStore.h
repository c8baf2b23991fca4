#pragma once

#include <QList>
#include <QVariantList>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"
#include "platform/db/Recordset.h"

namespace orva::db {
class ChangedRecord;
class Database;
}

namespace orva::documents {

// The rows of one kind of document: its headers and their numbered lines,
// read and written through recordsets with bound values. The writes are
// single rows; a user action that writes several (a header and a line, a
// whole document) holds a db::Transaction around them. Every write is told
// to the open forms as its document's change (`documentChange`) once it is
// committed.
class DocumentStore {
 public:
  DocumentStore(db::Database& db, const DocumentTables& tables) : db_(db), t_(tables) {}

  const DocumentTables& tables() const { return t_; }
  db::Database& database() const { return db_; }

  // The header of `key`, positioned on its row; none when there is none.
  std::optional<db::Recordset> header(const DocumentKey& key) const;
  bool headerExists(const DocumentKey& key) const { return header(key).has_value(); }
  // Writes `values` into the header of `key`, which is edited. The edit
  // path of a document the caller holds; a new document is written with
  // createHeader. A header that is not there (another user deleted the
  // document since the caller read it) is never made again: false, with
  // the refusal noted on the database, so the caller's transaction rolls
  // back. False too on a refusal of the store, and for a blank `tipodoc`
  // in a kind whose headers keep it.
  bool saveHeader(const DocumentKey& key, const FieldValues& values);
  // Adds the header of a new document `key` with its key fields first and
  // `values`. A header already under that key is never written over: false,
  // with the refusal noted on the database, so the caller's transaction
  // rolls back (another user took the number since it was proposed). False
  // too for a blank `tipodoc`, as saveHeader.
  bool createHeader(const DocumentKey& key, const FieldValues& values);
  // Deletes the header of `key`; true when there was none.
  bool deleteHeader(const DocumentKey& key);

  // The lines of `key`, by line number.
  db::Recordset lines(const DocumentKey& key) const;
  // The line `lineNo` of `key`, positioned on its row; none when there is none.
  std::optional<db::Recordset> line(const DocumentKey& key, int lineNo) const;
  // The highest line number of `key`; 0 when it has no line.
  int lastLineNumber(const DocumentKey& key) const;
  // The number a new line takes: the highest plus one, 1 for the first;
  // none when the document has reached the last line number.
  std::optional<int> nextLineNumber(const DocumentKey& key) const;
  // Writes `values` into line `lineNo` of `key`: edited when it exists,
  // added with its key fields first otherwise.
  bool saveLine(const DocumentKey& key, int lineNo, const FieldValues& values);
  // Adds line `lineNo` of a document being created; a line already under
  // that number is never written over (false, the refusal noted).
  bool createLine(const DocumentKey& key, int lineNo, const FieldValues& values);
  // Deletes line `lineNo` of `key`; true when there was none.
  bool deleteLine(const DocumentKey& key, int lineNo);
  // Deletes every line of `key`.
  bool deleteLines(const DocumentKey& key);

 private:
  QString headerWhere() const;
  QVariantList headerParams(const DocumentKey& key) const;
  QString lineWhere() const;
  QVariantList lineParams(const DocumentKey& key) const;
  void setHeaderKey(db::Recordset& rs, const DocumentKey& key) const;
  void setLineKey(db::Recordset& rs, const DocumentKey& key, int lineNo) const;
  bool typeBlank(const FieldValues& values) const;
  bool addHeader(const DocumentKey& key, const FieldValues& values);
  bool addLine(const DocumentKey& key, int lineNo, const FieldValues& values);
  bool refuseTaken();
  db::ChangedRecord writing(const DocumentKey& key) const;

  db::Database& db_;
  DocumentTables t_;
};

}  // namespace orva::documents
