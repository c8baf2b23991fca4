#pragma once

#include <QString>

#include "documents/DocumentTables.h"

namespace orva {

// What a document's entry form is opened on: the document by its key
// (company, year, number and series; a blank series is the type's own) and
// its type (`tipodoc.coddoc`). A number with no stored header starts a new
// document under it.
struct DocumentOpening {
  documents::DocumentKey key;
  QString type;
};

}  // namespace orva
