#pragma once

#include "documents/DocumentTables.h"

namespace orva::documents {

// A print form whose public procedure prints one document without the form
// being shown (the batch reprint of the document check calls it for every
// listed document): the document of `key`, one copy, on the printer the
// form chose when it loaded. False, nothing printed, when there is no such
// document.
class SingleDocumentPrint {
 public:
  virtual ~SingleDocumentPrint() = default;
  virtual bool printDocument(const DocumentKey& key) = 0;
};

}  // namespace orva::documents
