#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

// Printer choice: the printer on which the next print goes.
class prtscr : public Form {
 public:
  explicit prtscr(Context& ctx);

  QComboBox* DBCombo1;
  QPushButton* Command2;  // "Stampa"
  QPushButton* Command6;  // close

  void printerChosen(int row);
  // Makes the chosen printer the current one, then closes.
  void stampa();

 private:
  Context& ctx_;
};

}  // namespace orva
