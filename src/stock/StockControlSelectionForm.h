#pragma once

#include "stock/ItemSelectionForm.h"
#include "stock/StockLists.h"

class QLineEdit;

namespace orva::stock {

// The stock control selections: `lis02` (every item) and `lis02a` (items
// below their minimum stock, no stock choice). They hand the choice to the
// list through the working state and open it.
class lis02 : public ItemSelectionForm {
 public:
  lis02(Context& ctx, StockList list);

  QLineEdit *codforw, *desforw, *indirw, *capw, *localiw;
  QLineEdit *codar1w, *desar1w, *codar2w, *desar2w;

  void anagr();               // the supplier of `codforw`, when it may be chosen
  void conferma() override;  // hands the item range on and opens the list

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  StockList list_;
};

}  // namespace orva::stock
