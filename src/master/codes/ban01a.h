#pragma once

#include "master/codes/BankForm.h"
#include "master/codes/CodeMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

// "Inserimento  Banche": adds a bank under the highest code + 1, fixed when
// the form opens (the first bank of an empty table is the cash, code 1).
// Saving shows the management form `ban01` again; leaving does not.
class ban01a : public BankForm {
 public:
  explicit ban01a(Context& ctx);

  QLineEdit* desclw;      // "Descrizione"
  QPushButton* Command4;  // "Conferma"
  QPushButton* Command6;  // "Uscita"

  int32_t code() const { return code_; }
  // Checks the typed bank and adds it; false after a refusal (shown).
  bool conferma();

 protected:
  void onLoad() override;

 private:
  int32_t code_ = 0;
};

}  // namespace orva
