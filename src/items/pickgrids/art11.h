#pragma once

#include "items/pickgrids/BarcodePickGrid.h"
#include "items/pickgrids/ReturnPick.h"

namespace orva {
class FormRegistry;
}

namespace orva::items {

// What the return entry hands the return pick grid when it opens it.
struct ReturnPickOpening {
  PickedDocument doc;  // the return
  QString list;        // its supplier's list
  QString supplier;    // its supplier's name, as its header holds it
  QString search;      // the first description search
  QString backTo;      // the form brought back when the grid closes; none: nothing
  // The return's writer of a piece: the line the entry writes for the same
  // item and barcode typed, with quantity 1 (its refusal in the entry's
  // words).
  PicksWriter write;
};

// The EAN-variant return pick grid "Immissione Articoli  Reso 4/2012" (the
// return it was opened for): the barcodes of the
// supplier's items in the return's list. Choosing a row (Enter or a double
// click on it) adds one piece of that code to the return it was opened on,
// written by the return as the same barcode typed (priced from the
// supplier's list, its goods leaving the item and the barcode), and closes
// the form. A piece the return refuses is told in the return's words and
// nothing is written. The form it was opened from comes back; when it takes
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
  // The return's list is its supplier's own.
  QString listsTable() const override { return QStringLiteral("fistini"); }
  bool enterPressed(QWidget* field) override;
  bool queryClose() override;

 private:
  QString supplier() const { return opening_.supplier.trimmed(); }
  ReturnPickOpening opening_;
  bool written_ = false;
};

// Opens the return pick grid anew on `opening`.
art11* openReturnPick(FormRegistry& forms, const ReturnPickOpening& opening);
// The same for the return's window `opener`: the grid goes with it.
art11* openReturnPick(Form& opener, const ReturnPickOpening& opening);

}  // namespace orva::items
