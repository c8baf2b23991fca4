#pragma once

#include "documents/DocumentTables.h"

namespace orva::documents {

// A print form whose public procedure prints one document without the form
// being shown (the batch reprint of the document check calls it for every
// listed document): the document of `key`, one copy, on the printer of
// device name `printer`, the one the run prints on. False when it did not
// print (no such document, a printer that refuses: the form said why).
class SingleDocumentPrint {
 public:
  virtual ~SingleDocumentPrint() = default;
  virtual bool printDocument(const DocumentKey& key, const QString& printer) = 0;
};

}  // namespace orva::documents
