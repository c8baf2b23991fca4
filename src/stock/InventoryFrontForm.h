#pragma once

#include <QString>

#include "platform/forms/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orva {
class Context;
}

namespace orva::stock {

// "Gestione Inventari": the document type and its last number, the kind of
// a new inventory (and the group of a whole one), the selection the list
// opens with.
class inv03 : public Form {
 public:
  explicit inv03(Context& ctx);
  QComboBox* DBCombo1;  // document type
  QLineEdit* ultimow;   // "Ultimo Numero "
  QRadioButton* tut;    // "Tutti articoli"
  QRadioButton* sin;    // "Singolo art."
  QComboBox* DBCombo2;  // item group of a whole inventory
  QLineEdit *data1w, *data2w, *numer1w, *numer2w, *annow;
  QPushButton *Command1, *Command2, *Command3;

  void gestione();
  void nuovo();

 protected:
  void onLoad() override;

 private:
  void layOut();
  void showLastNumber();
  Context& ctx_;
  QString type_;    // the document type chosen
  QString series_;  // the counter series a new inventory takes
  int group_ = 0;   // the item group of a new whole inventory; 0 every group
};

}  // namespace orva::stock
