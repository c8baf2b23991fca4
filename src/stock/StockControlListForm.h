#pragma once

#include <memory>

#include "stock/ItemListForm.h"
#include "stock/StockLists.h"

class QLabel;

namespace orva::stock {

// The stock lists `art09` and `art09a`: the chosen items with their
// counters, searches, totals, the barcodes of a row and the printout.
class art09 : public ItemListForm {
 public:
  art09(Context& ctx, StockList list);

  QLabel* deslisw;
  QLineEdit *tinvw, *tacqw, *tresw, *tvenw, *tgiaw, *tvgiaw;
  QPushButton *Command1, *Command3, *Command4, *Cmdesc;

  // What the list shows, handed by its selection (or by "Cambia") before
  // its load.
  void openOn(const StockSelection& selection) { selection_ = selection; }
  const StockTotals& totals() const { return totals_; }
  void cambia();
  void barcode();
  void stampa();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool search(QLineEdit* box, const QString& text) override;
  documents::ListQuery shownQuery() const override;

 private:
  void layOutTotals();
  void caltot();
  StockList list_;
  StockSelection selection_;
  std::unique_ptr<StockListQuery> query_;
  StockTotals totals_;
};

}  // namespace orva::stock
