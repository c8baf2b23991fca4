#pragma once

#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"
#include "platform/forms/OpenedOn.h"

namespace orva::db {
class Database;
}

namespace orva::documents {
struct RunLine;
}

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
// document they add lines to, the price list whose rows or codes they offer
// and the first description search.
struct PickGridOpening {
  PickedDocument doc;
  QString list;
  QString search;
  bool operator==(const PickGridOpening&) const = default;
};

// A pick grid opened on a PickGridOpening: it keeps what it is handed for
// its load and its confirmation.
using PickGridOpened = OpenedOn<PickGridOpening>;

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

// The number (`bns`) of the document's last line in `tables`: 0 when it has
// none.
int lastLineNumber(db::Database& db, const documents::DocumentTables& tables, const PickedDocument& doc);

// The discount of the customer of the customer order `doc`, as its card
// has it: what the order proposes on a line typed by hand (0 without a
// customer or a discount).
int orderCustomerDiscount(db::Database& db, const documents::DocumentTables& orders, const PickedDocument& doc);

// Gives the line numbers of one run: on from the last line number the grid
// knows of its document (`numrig`'s role), or from the document's last
// stored line when another form has added lines since the grid read it, so
// that no number is given twice.
class LineNumbers {
 public:
  LineNumbers(db::Database& db, const documents::DocumentTables& tables, const PickedDocument& doc, int knownLast);
  // The next number; none when the document has no number left.
  std::optional<int> next();
  // Puts `line` under `doc` with the next number; false, leaving it as it
  // was, when the document has no number left.
  bool numberLine(const PickedDocument& doc, documents::RunLine* line);
  int last() const { return last_; }

 private:
  int last_ = 0;
};

}  // namespace orva::items
