#pragma once

#include <memory>

#include "stock/ItemListForm.h"
#include "stock/StockCheckGrid.h"

namespace orva::stock {

// The stock check grid `art18`: the items to count with their stock, three
// searches, the totals, the barcodes of a row and the count sheet.
class art18 : public ItemListForm {
 public:
  explicit art18(Context& ctx);

  QLineEdit* deslisw;
  QLineEdit *tgiaw, *tacqw;
  QPushButton *Command3, *Command4, *Cmdesc;

  // What the grid shows, handed by its selection before its load.
  void openOn(const StockCheckSelection& selection) { selection_ = selection; }
  void barcode();
  void stampa();

 protected:
  void onLoad() override;
  bool search(QLineEdit* box, const QString& text) override;
  documents::ListQuery shownQuery() const override;

 private:
  StockCheckSelection selection_;
  std::unique_ptr<StockCheckGridQuery> query_;
};

}  // namespace orva::stock
