#pragma once

#include "master/codes/PaymentModeForm.h"

namespace orva {

// "Inserimento  Modalità Pagamenti": enters a new payment mode under the
// highest code + 1, fixed when the form opens. Saving or leaving shows the
// management form `pag02` again.
class pag02a : public PaymentModeForm {
 public:
  explicit pag02a(Context& ctx);

  QLineEdit* despaw;  // "Pagamento :"

  void bankChosen() { takeShownBank(); }
  // Save: a refusal keeps this form open behind the management form.
  bool salva();
  // Closes the form and shows the management form again.
  void uscita();

 protected:
  void onLoad() override;
};

}  // namespace orva
