#pragma once

#include "platform/forms/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orva {

class Context;

// The suppliers menu "Fornitori": which suppliers the supplier grid lists
// (all, active, suspended: handed over in `tiposel`), the grid itself, and
// the card for a new supplier.
class for02 : public Form {
 public:
  explicit for02(Context& ctx);

  QLabel* Label2;
  QGroupBox* Frame1;
  QRadioButton* Option1;  // "Attivi"
  QRadioButton* Option2;  // "Sospesi"
  QRadioButton* Option3;  // "Tutti"
  QPushButton* Command1;  // "Elenco"
  QPushButton* Command3;  // "Nuovo"
  QPushButton* Command2;  // exit

  void activeChosen();
  void suspendedChosen();
  void allChosen();
  void elenco();
  void nuovo();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

}  // namespace orva
