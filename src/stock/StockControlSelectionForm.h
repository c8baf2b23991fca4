#pragma once

#include "stock/ItemSelectionForm.h"
#include "stock/StockLists.h"

#include <optional>

class QLineEdit;

namespace orva::stock {

// The stock control selections: `lis02` (every item) and `lis02a` (items
// below their minimum stock, no stock choice). They open the list on the
// choice.
class lis02 : public ItemSelectionForm {
 public:
  lis02(Context& ctx, StockList list);

  QLineEdit *codforw, *desforw, *indirw, *capw, *localiw;
  QLineEdit *codar1w, *desar1w, *codar2w, *desar2w;

  void anagr();  // the supplier of `codforw`, when it may be chosen
  // What the list is opened on: the options, the supplier and the range.
  StockSelection selection() const;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  void openList(FormRegistry& forms, const QString& list) override;

 private:
  // The active supplier whose code `codforw` shows: its code and name.
  struct ChosenSupplier {
    int32_t code = 0;
    QString name, address, postCode, town;
  };
  std::optional<ChosenSupplier> shownSupplier() const;
  StockList list_;
};

}  // namespace orva::stock
