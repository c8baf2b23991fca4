#pragma once

#include "items/pickgrids/BarcodePickGrid.h"

namespace orva::items {

// The EAN-variant return pick grid "Immissione Vendita": the barcodes of the
// working sale list `lisatt` that belong to the return's supplier `dforsel`.
// Choosing a row (Enter or a double click on it) adds one piece of that
// code to the return the working state names (`codsoc`, `annolav`, `nrdoc`),
// priced from the list row of its item, moves the stock and closes the
// form; the return entry form `fat07` then loads afresh. The opener sets
// those and the first search text `desric`.
class art11 : public BarcodePickGrid {
 public:
  explicit art11(Context& ctx);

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
  const documents::DocumentTables& documentTables() const override { return documents::kSupplierReturns; }
  PickGridRows openingRows() const override;
  bool enterPressed(QWidget* field) override;
  bool queryClose() override;

 private:
  QString list() const;
  QString supplier() const;
  bool written_ = false;
};

}  // namespace orva::items
