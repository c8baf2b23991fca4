#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace sales {

// "Modifica Quantità": the line of the counter sale picked in `ven07`
// (`rigsel` of the sale `numdoc`): a new quantity (its total and the stock
// follow the difference), a new price or line discount, or the line
// deleted with its stock given back. The sale's totals follow in `ven07`.
class ven07e : public Form {
 public:
  explicit ven07e(Context& ctx);

  QLineEdit* quanciw;    // the new quantity
  QLineEdit* prezzow;    // "Prezzo": the unit price with VAT
  QLineEdit* scow;       // "Sconto": the line's discount, whole percent; empty none
  QLabel* Label1;        // the description
  QLabel* Label4;        // the item code
  QPushButton* Command2; // "Confermi modifiche"
  QPushButton* Command3; // "Elimina riga"
  QPushButton* Command1; // "Uscita senza registrare"

  // Writes the boxes into the line; false after a refusal (shown).
  bool carica();
  // Deletes the line, then goes back to the sale.
  void eliminaRiga();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  void backToSale();
  Context& ctx_;
  int lineNo_ = 0;
};

}  // namespace sales
}  // namespace orva
