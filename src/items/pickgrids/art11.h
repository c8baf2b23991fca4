#pragma once

#include <functional>

#include "documents/LineCheck.h"
#include "documents/LineWrite.h"
#include "items/pickgrids/BarcodePickGrid.h"
#include "items/pickgrids/ReturnPick.h"

namespace orva {
class FormRegistry;
}

namespace orva::items {

// What the return entry hands the return pick grid when it opens it.
struct ReturnPickOpening {
  PickedDocument doc;  // the return
  QString list;        // its price list
  QString supplier;    // its supplier's name, as its header holds it
  QString search;      // the first description search
  QString backTo;      // the form brought back when the grid closes; none: nothing
  // The return's words for a piece its line check refuses, as its typed
  // lines hear them (`vatCode`: the code the check read); none: the grid
  // says only that the piece was not written.
  std::function<documents::LineRefusal(const documents::LineCheckRefusal&, const QString& vatCode)> refusal;
  bool operator==(const ReturnPickOpening&) const = default;
};

// The EAN-variant return pick grid "Immissione Vendita": the barcodes of the
// return's price list that belong to its supplier. Choosing a row (Enter or
// a double click on it) adds one piece of that code to the return it was
// opened on, priced from the list row of its item, moves the stock and
// closes the form. A piece the return's line check refuses is told in the
// return's words and nothing is written. The form it was opened from comes back; when it takes
// picked lines (PickedLinesReceiver) it is told the grid wrote one.
class art11 : public BarcodePickGrid {
 public:
  explicit art11(Context& ctx);

  // The return the grid works on, handed by its opener before its load.
  void openOn(const ReturnPickOpening& opening) { opening_ = opening; }

  // The grid's columns, with the supplier's code.
  void vedo() override;
  // Change of `ricw` / `codfow`: the codes from the description / the
  // supplier's item code on, within the list and the supplier.
  void descriptionSearch();
  void supplierCodeSearch();
  // One row chosen: one piece returned, then the form closes. A row without
  // a barcode (the grid's blank last line) is no choice.
  void choose(int row);

 protected:
  Opening opening() const override;
  const documents::DocumentTables& documentTables() const override { return documents::kSupplierReturns; }
  PickGridRows openingRows() const override;
  bool enterPressed(QWidget* field) override;
  bool queryClose() override;

 private:
  QString supplier() const { return opening_.supplier.trimmed(); }
  void tellRefusal(const ReturnPickRun& run);
  ReturnPickOpening opening_;
  bool written_ = false;
};

// Opens the return pick grid anew on `opening`.
art11* openReturnPick(FormRegistry& forms, const ReturnPickOpening& opening);
// The same for the return's window `opener`: the grid goes with it.
art11* openReturnPick(Form& opener, const ReturnPickOpening& opening);

}  // namespace orva::items
