#pragma once

#include "master/codes/BankForm.h"
#include "master/codes/CodeMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

// "Gestione Banche": picks a bank (or the cash) by name, shows it, saves the
// changes (the form then starts afresh) or deletes it; the cash, code 1, is
// never deleted. "Nuovo" hands over to `ban01a`.
class ban01 : public BankForm {
 public:
  explicit ban01(Context& ctx);

  QComboBox* DBCombo1;    // "Banca ": the banks by name; its text is the name written back
  QPushButton* Command1;  // "Nuovo"
  QPushButton* Command3;  // "Elimina"
  QPushButton* Command4;  // "Conferma"
  QPushButton* Command6;  // "Uscita"

  int32_t heldCode() const { return held_; }
  // What was edited for the record chosen; with none chosen the list box's
  // text is only a search, and the save writes nothing.
  bool holdsUnsavedEdit() const override { return held_ != 0 && Form::holdsUnsavedEdit(); }

  // A click on the list: the bank it shows is loaded.
  void bankChosen();
  // Checks the typed bank and rewrites the chosen one.
  void conferma();
  // Deletes the chosen bank after asking (never the cash), then closes.
  void elimina();
  // Closes the form and opens the insert form of a new bank.
  void nuovo();

 protected:
  void onLoad() override;

 private:
  void clearAll();
  int32_t held_ = 0;  // the bank chosen; 0 = none
};

}  // namespace orva
