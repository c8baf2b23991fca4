#pragma once

#include <cstdint>

#include "documents/DocumentTables.h"
#include "items/pickgrids/PickRun.h"
#include "platform/forms/OpenedOn.h"

namespace orva::items {

// The document a pick grid appends lines to, as its opener names it:
// company, year and number.
struct PickedDocument {
  int company = 0;
  int year = 0;
  int32_t number = 0;

  documents::DocumentKey key() const { return {company, year, number, QString()}; }
  bool operator==(const PickedDocument&) const = default;
};

// What the sale pick grids (`art07`, `art08`) and the inventory one
// (`art07i`) open on, as the document entry that opens them hands it: the
// document they add lines to, the price list whose rows or codes they offer,
// the first description search and the document's writer of what is picked
// (its typed-line builder).
struct PickGridOpening {
  PickedDocument doc;
  QString list;
  QString search;
  PicksWriter write;
};

// A pick grid opened on a PickGridOpening: it keeps what it is handed for
// its load and its confirmation. Opened again for the document and list it
// is open on, it is shown as it stands, with the quantities typed in it.
class PickGridOpened : public OpenedOn<PickGridOpening> {
 public:
  virtual bool isOn(const PickGridOpening& opening) const = 0;
};

// A document entry a pick grid brings back after writing lines into its
// document: it shows them with the document's totals and takes the focus.
class PickedLinesReceiver {
 public:
  virtual ~PickedLinesReceiver() = default;
  virtual void linesPicked(const PickedDocument& doc) = 0;
};

// The entry form a sale pick grid opens afresh on the document it wrote
// lines into (the customer order), shown with them.
using PickedDocumentEntry = OpenedOn<PickedDocument>;

}  // namespace orva::items
