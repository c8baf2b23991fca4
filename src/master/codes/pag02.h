#pragma once

#include "master/codes/CodeMessages.h"
#include "master/codes/PaymentModeForm.h"

namespace orva {

// "Gestione Modalità Pagamenti": picks a payment mode from its list, shows
// it, saves the changes (the form then starts afresh) or deletes it; "new"
// hands over to `pag02a`.
class pag02 : public PaymentModeForm {
 public:
  explicit pag02(Context& ctx);

  QComboBox* DBCombo1;    // "Pagamento": the modes; its text is the description written back
  QPushButton* Command3;  // "Elimina"
  QPushButton* Command1;  // new mode

  // A click on the list of modes: the mode it shows is loaded.
  void modeChosen();
  // A click on the list of banks.
  void bankChosen() { takeShownBank(); }
  // Checks the typed mode and rewrites the chosen one, then reloads the form.
  void aggiorna();
  // Deletes the chosen mode after asking (not one in use), then lists again.
  void elimina();
  // Closes the form and opens the insert form of a new mode.
  void nuovo();
  // Empties the instalments, priority and note boxes.
  void azzera();
  // What was edited for the record chosen; with none chosen the list box's
  // text is only a search, and the save writes nothing.
  bool holdsUnsavedEdit() const override { return code() != 0 && Form::holdsUnsavedEdit(); }

 protected:
  void onLoad() override;

 private:
  void fillModes();
};

}  // namespace orva
