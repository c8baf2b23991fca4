#pragma once

#include "platform/forms/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orva {

class Context;

// The customers menu: which customers the customer list shows (all, active,
// suspended), the list itself, and the card for a new customer.
class cli02 : public Form {
 public:
  explicit cli02(Context& ctx);

  QLabel* Label2;
  QLabel* Picture1;
  QGroupBox* Frame4;
  QRadioButton* Option3;  // "Tutti"
  QRadioButton* Option1;  // "Attivi"
  QRadioButton* Option2;  // "Sospesi"
  QPushButton* Command1;  // "Elenco"
  QPushButton* Command2;  // "Nuovo"
  QPushButton* Command3;  // "Uscita"

  void allChosen();
  void activeChosen();
  void suspendedChosen();
  void elenco();
  void nuovo();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

}  // namespace orva
