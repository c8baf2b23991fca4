#pragma once

#include <cstdint>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;
class ClickHighlight;

namespace master {
struct PaymentTermText;
}

// The payment term the entry form opens on; 0: a new term.
struct PaymentTermOpening {
  int32_t term = 0;
  bool operator==(const PaymentTermOpening&) const = default;
};

// "Inserimento  Pagamenti": enters a new payment term or changes the one it
// was opened on. The code is fixed when the form opens (a new term takes the
// highest + 1) and never typed.
class pag01a : public Form {
 public:
  explicit pag01a(Context& ctx);

  void openOn(const PaymentTermOpening& opening) { opening_ = opening; }

  QLineEdit* despaw;      // "Descrizione"
  QLineEdit* nratew;      // "Numero rate"
  QLineEdit* priw;        // "Giorni Rate:" 1 to 6
  QLineEdit* secw;
  QLineEdit* terw;
  QLineEdit* quaw;
  QLineEdit* quiw;
  QLineEdit* sesw;
  QPlainTextEdit* notew;  // "Note :"
  QComboBox* Combo1;      // "Fine Mese:" Si/No
  QCheckBox* saldo;       // "Saldo Automatico"
  QLineEdit* tiporataw;   // "Tipo pagamento:"
  QPushButton* Command4;  // save
  QPushButton* Command6;  // close

  int32_t code() const { return code_; }

  // Save: checks, writes and closes; a refusal keeps the form as typed.
  bool salva();
  // A click into the number of instalments proposes the day offsets.
  void instalmentsClicked();
  // Shows the payment term of the card's code (empty boxes when there is none).
  void anagr();
  // Empties the instalments, days and note boxes.
  void azzera();
  void chiaro() override;

 protected:
  void onLoad() override;

 private:
  master::PaymentTermText typed() const;
  void arrangeBoxes();
  void refuse(const QString& message, QWidget* box);
  QLineEdit* dayBox(int i) const;
  Context& ctx_;
  PaymentTermOpening opening_;
  ClickHighlight* highlight_;
  int32_t code_ = 0;
};

}  // namespace orva
