#pragma once

#include <QString>
#include <optional>

#include "documents/DocumentTables.h"

namespace orva {

// What a document's entry form is opened on: the document by its key
// (company, year, number and series; a blank series is the type's own) and
// its type (`tipodoc.coddoc`). A number with no stored header starts a new
// document under it. An opener that takes the clerk back to itself when
// the entry is left names itself in `showOnLeaving`; left unnamed, the
// entry goes where it always went.
struct DocumentOpening {
  documents::DocumentKey key;
  QString type;
  std::optional<QString> showOnLeaving = std::nullopt;
  bool operator==(const DocumentOpening&) const = default;
};

}  // namespace orva
