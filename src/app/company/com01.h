#pragma once

#include "app/company/OperatorRightsBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

// The operators: choose one in the list, change its name, rights and
// password, or delete it; "Inserisci" makes way for the insert form com01a.
// The form keeps its choice to itself: the working state of the log-in is
// not touched.
class com01 : public Form {
 public:
  explicit com01(Context& ctx);

  QComboBox* DBCombo1;      // operators by name; its text is the name saved
  OperatorRightsBox rights; // Check1 .. Check13
  QLineEdit* passw;         // old password, hidden until a change starts
  QLineEdit* npassw;        // new password, hidden until the old one is accepted
  QLabel* pwdstato;         // whether the chosen operator has a password
  QPushButton* Command2;    // change password
  QPushButton* Command4;    // save
  QPushButton* Command3;    // "Elimina"
  QPushButton* Command1;    // insert form
  QPushButton* Command6;    // exit

  // The code of the chosen operator; 0 when none is chosen.
  int chosenCode() const { return code_; }
  // What was edited for the record chosen; with none chosen the list box's
  // text is only a search, and the save writes nothing.
  bool holdsUnsavedEdit() const override { return code_ != 0 && Form::holdsUnsavedEdit(); }

  // The handlers, public so tests drive the same paths as the user.
  void operatorChosen();      // a click in the combo
  void cambiaPassword();      // Command2
  void oldPasswordEntered();  // Enter in the old-password box
  void salva();               // Command4
  void elimina();             // Command3
  void inserisci();           // Command1

  void chiaro() override;

 protected:
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadList();
  // Forgets the chosen operator's password state, clears the rights and
  // hides the password boxes.
  void reset();
  void highlight(QWidget* w);

  Context& ctx_;
  QLabel* passwLabel_;
  QLabel* npasswLabel_;
  int code_ = 0;
  QString storedHash_;
  bool oldAccepted_ = false;
};

}  // namespace orva
