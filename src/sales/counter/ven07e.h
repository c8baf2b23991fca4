#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "sales/counter/CounterSale.h"

namespace orva {

class Context;

namespace sales {

// The line of a counter sale `ven07` hands `ven07e`, as its grid shows it.
struct CounterLineOpening {
  CounterSale sale;
  int lineNo = 0;
  float quantity = 0;  // as the sale's grid hands it on
  QString description;
  QString item;
  bool operator==(const CounterLineOpening&) const = default;
};

// "Modifica Quantità": the line of the counter sale picked in `ven07`
// (the line it is handed): a new quantity (its total and the stock
// follow the difference), a new price or line discount, or the line
// deleted with its stock given back. The sale's totals follow in `ven07`.
class ven07e : public Form {
 public:
  explicit ven07e(Context& ctx);

  // The line to change, handed before the form's load.
  void openOn(const CounterLineOpening& opening) { opening_ = opening; }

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
  CounterLineOpening opening_;
  int lineNo_ = 0;  // the line shown, as the form loaded it
};

}  // namespace sales
}  // namespace orva
