#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {
class Context;
}

namespace orva::exchange {

// "Cancellazione Archivi": a year's supplier or customer due dates or
// first-note rows of the company, and the customers and suppliers no
// record names any more, deleted in one press after a question.
class Uti01 : public Form {
 public:
  explicit Uti01(Context& ctx);

  QCheckBox* Check1;     // "Clienti"
  QCheckBox* Check2;     // "Fornitori"
  QCheckBox* Check3;     // "Scadenze Fornitori"
  QCheckBox* Check4;     // "Scadenze Clienti"
  QCheckBox* Check5;     // "Prima Nota"
  QComboBox* DBCombo1;   // year of the supplier due dates
  QComboBox* DBCombo2;   // year of the customer due dates
  QComboBox* DBCombo3;   // year of the first note
  QLabel* Label1;        // "Fatto !" beside each choice, Check1..Check5
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QPushButton* Command1;  // OK
  QPushButton* Command2;  // closes the form

  void cancella();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

}  // namespace orva::exchange
