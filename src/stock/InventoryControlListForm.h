#pragma once

#include <memory>

#include "stock/InventoryControl.h"
#include "stock/ItemListForm.h"

namespace orva::stock {

// The inventory control list `art09b`: the chosen items' counts against
// their stock, the differences written into the items, searches, header
// sorts, totals and the printout with the reserve notes.
class art09b : public ItemListForm {
 public:
  explicit art09b(Context& ctx);

  QLineEdit* deslisw;
  QLineEdit* gruw;  // by group
  QLineEdit *tacqw, *tgiaw, *tvenw, *tresw;
  QPushButton *Command1, *Command4, *Cmdesc;

  // What the list shows, handed by its selection before its load.
  void openOn(const InventoryControlSelection& selection) { selection_ = selection; }
  void headerClicked(int column);
  void cambia();
  void stampa();

 protected:
  void onLoad() override;
  bool search(QLineEdit* box, const QString& text) override;
  documents::ListQuery shownQuery() const override;

 private:
  InventoryControlSelection selection_;
  std::unique_ptr<InventoryControlQuery> query_;
};

}  // namespace orva::stock
