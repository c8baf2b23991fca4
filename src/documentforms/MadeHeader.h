#pragma once

#include <optional>

#include "documents/DocumentTables.h"
#include "documents/EmptyDocument.h"

class QString;

namespace orva {

class Form;
namespace db {
class Database;
}

// The header an entry form made for a new document (its party confirmed,
// its number taken), which the entry gives back when the clerk leaves the
// document without a line: the header goes and its number comes back
// (documents::dropEmptyDocument, the kind's rule saying what counts as a
// line). A document the entry opened stored, or left with a line, stays.
class MadeHeader {
 public:
  explicit MadeHeader(const documents::DocumentTables& tables, const documents::EmptyDocumentRule& rule = {})
      : tables_(&tables), rule_(rule) {}

  // The entry stored a new document's header under `key`.
  void made(const documents::DocumentKey& key) { made_ = key; }
  // The entry holds another document, or one it did not make.
  void forget() { made_.reset(); }
  bool pending() const { return made_.has_value(); }

  // The clerk hands the document to another window (its invoice, its
  // finishing, its print): a header made that holds nothing would be given
  // back as the entry closes or later, under the window working on it, so
  // it is not handed on. True when refused, `refusal` said to the clerk;
  // the entry stays as it is, for its first line.
  bool refusesHandingOn(const Form& form, db::Database* data, const QString& refusal) const;

  // The clerk leaves the document: the header made goes when it holds no
  // line. A store that refused is said and logged as `form`'s failed
  // deletion (`writeFailed`), and the header is tried again at the next
  // leaving; otherwise the entry holds no header it made any more.
  documents::EmptyDocumentDrop leave(const Form& form, db::Database* data, const QString& writeFailed);

 private:
  const documents::DocumentTables* tables_;
  documents::EmptyDocumentRule rule_;
  std::optional<documents::DocumentKey> made_;
};

}  // namespace orva
