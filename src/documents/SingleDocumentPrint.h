#pragma once

#include <QString>

#include "documents/DocumentTables.h"

namespace orva::documents {

// What a batch reprint hands a print form for one document: the document
// and the printer (device name) the run prints on.
struct SingleDocumentOpening {
  DocumentKey key;
  QString printer;
  bool operator==(const SingleDocumentOpening&) const = default;
};

// A print form whose public procedure prints one document without the form
// being shown (the batch reprint of the document check loads it on every
// listed document in turn): the document of `key`, one copy, on the printer
// of device name `printer`, the one the run prints on. False when it did not
// print (no such document, a printer that refuses: the form said why).
class SingleDocumentPrint {
 public:
  virtual ~SingleDocumentPrint() = default;
  virtual bool printDocument(const DocumentKey& key, const QString& printer) = 0;

  // Keeps the document and printer it is loaded on (the registry's
  // `load<SingleDocumentPrint>(name, opening)`); printOpened() prints them.
  void openOn(const SingleDocumentOpening& opening) { opening_ = opening; }
  bool printOpened() { return printDocument(opening_.key, opening_.printer); }

 private:
  SingleDocumentOpening opening_;
};

}  // namespace orva::documents
