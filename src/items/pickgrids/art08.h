#pragma once

#include "items/pickgrids/BarcodePickGrid.h"

namespace orva::items {

// The EAN-variant sale pick grid "Immissione Vendita  Ordine Cliente 5/2012"
// (the order it was opened for): one row per barcode (item, model, size)
// with its stock on hand. The quantities typed against the codes are the
// grid's own (never written into `codean`) until "Confermi" (`Cmdesc`)
// turns each into a line of the customer order it was opened on
// (PickGridOpening: the order, the working list, the first
// search text and the order's writer), each the line the order writes for
// that barcode typed: priced by the customer's list, moving no stock.
// Closed holding quantities not confirmed, it asks as any window with an
// unsaved edit; Escape leaves it as its window's close does (a cell being
// typed gives its value back first). Closing it, by any means, brings the
// order entry form `ven02` back.
class art08 : public BarcodePickGrid, public PickGridOpened {
 public:
  explicit art08(Context& ctx);

  void openOn(const PickGridOpening& opening) override { opening_ = opening; }
  bool isOn(const PickGridOpening& opening) const override {
    return opening.doc == opening_.doc && opening.list == opening_.list;
  }

  // The grid's columns, with the ordered quantity.
  void vedo() override;
  // Change of `ricw`: the codes of the working list from the description on.
  void descriptionSearch();
  // Change of `codfow`: the codes of every list from the item code on.
  void codeSearch();
  // "Confermi".
  void conferma();

 protected:
  Opening opening() const override { return opening_; }
  const documents::DocumentTables& documentTables() const override { return documents::kCustomerOrders; }
  PickGridRows openingRows() const override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool queryClose() override;
  // The quantities typed and not confirmed are an edit not saved.
  bool holdsUnsavedEdit() const override;

 private:
  PickGridOpening opening_;
};

}  // namespace orva::items
