#pragma once

#include <optional>

#include "items/lookup/ItemCallers.h"
#include "master/lookup/LookupCaller.h"
#include "items/lookup/ItemSearch.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace items {

// What the two item look-ups "Gestione Articolo" share: the search boxes
// above the barcode grid, a search per keystroke, Enter on the grid to
// choose, Escape to leave. Opened on the code typed in the caller
// (ItemLookupOpening); shown modeless beside the caller.
class ItemLookupForm : public Form, public ItemLookupTarget {
 public:
  // Where the search starts: the code the look-up then stands on (`artsel`).
  // Shown without one, it starts from the item of the working state.
  void openOn(const ItemLookupOpening& opening) override { opening_ = opening; }

  QTabWidget* SSTab1;
  QLineEdit* codarw;            // search by code
  QLineEdit* desarw;            // search by description; Enter: word search
  QLineEdit* Eanw = nullptr;    // search by EAN code (Art14 only)
  QLineEdit* forw = nullptr;    // search by supplier name (Art14 only)
  QTableView* flex1;            // the barcode rows found
  QTableView* flex2;            // "Listini": the same rows, for reading only

  void codeChanged();
  void descriptionChanged();
  void eanChanged();
  void supplierChanged();
  void wordSearch();
  // Enter on the grid: the row's item goes to the callers, the look-up
  // closes and the focus moves on in the caller. A row that is not a data
  // row (an empty grid) chooses nothing.
  void choose(int row);

  // The grid's column widths.
  void vedo();
  const ItemSearch& search() const { return search_; }

 protected:
  ItemLookupForm(Context& ctx, const QString& name, ItemSearch::Kind kind);

  // The chosen row into the working state, then the hand-off.
  virtual void handOff(const ItemSearch::Row& row) = 0;
  // The callers the choice goes to: those of the window that opened the
  // look-up.
  CallerMarks answeredCallers() const;
  // The document the item goes into, as the look-up was opened for it.
  std::optional<LookupDocument> openedDocument() const { return opening_ ? opening_->document : std::nullopt; }
  virtual const QList<ItemLookupFocus>& focusAfterChoice() const = 0;

  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  void fieldEntered(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  Context& ctx_;

 private:
  std::optional<ItemLookupOpening> opening_;
  void afterSearch();
  bool documents() const { return search_.kind() == ItemSearch::Kind::Documents; }
  ItemSearch search_;
};

}  // namespace items
}  // namespace orva
