#pragma once

#include "platform/forms/Form.h"

class QLineEdit;
class QTableView;

namespace orva {

class GridModel;

class Context;

// "Ricerca Listino": picks a supplier price list by its code, from the
// working list `lisatt` on, and hands it to the supplier-agent commission
// form `Ute03a`, its only caller.
class lis09f : public Form {
 public:
  explicit lis09f(Context& ctx);

  QLineEdit* codlisw;  // search from this code on
  QLineEdit* deslisw;  // takes no part in the search
  QTableView* flex1;

  void search();
  // Chooses the header of a grid row; a row that is not there chooses
  // nothing and the look-up stays open.
  void choose(int row);
  // The grid's column widths.
  void vedo();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Context& ctx_;
  GridModel* headers_;
};

}  // namespace orva
