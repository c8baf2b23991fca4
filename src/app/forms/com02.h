#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

// The log-in: operator, company, year and password; "Accedi" records the
// log-in and opens the main menu, which it keeps behind it for the run.
class com02 : public Form {
 public:
  explicit com02(Context& ctx);

  QComboBox* DBCombo1;   // operators
  QComboBox* DBCombo2;   // companies
  QComboBox* DBCombo3;   // years
  QLineEdit* passw;
  QLabel* percorso;
  QPushButton* Command4; // "Accedi"
  QPushButton* Command1; // "Uscita"

  void chiaro() override;
  // Nothing to clear here.
  void azzera() {}

  // The handlers, public so the main menu and tests drive the same paths.
  void operatorChosen(int row);
  void companyChosen(int row);
  // Logs the operator in when the password is accepted and opens the main menu.
  void accedi();
  // Leaving the main menu: whoever comes back to the log-in types the
  // password again.
  void forgetPassword();

 protected:
  bool enterPressed(QWidget* field) override;
  bool queryClose() override;

 private:
  void loadLists();
  void arrangeBoxes();
  // The password check with its messages; true when it passes.
  bool passwordAccepted();
  bool operatorMissing();

  Context& ctx_;
  QString storedHash_;   // password hash of the operator last chosen
};

}  // namespace orva
