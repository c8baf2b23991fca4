#pragma once

#include <cstdint>

#include "platform/forms/Form.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orva {

class Context;
class ClickHighlight;

// "Inserimento  Modalità Pagamenti": enters a new payment mode under the
// highest code + 1, fixed when the form opens. Saving or leaving shows the
// management form `pag02` again.
class pag02a : public Form {
 public:
  explicit pag02a(Context& ctx);

  QLineEdit* despaw;      // "Pagamento :"
  QLineEdit* nratew;      // "Numeo rate:"
  QLineEdit* priw;        // "Giorni Rate:"
  QPlainTextEdit* notew;  // "Note :"
  QComboBox* DBCombo2;    // "Banca/Cassa"
  QPushButton* Command4;  // save
  QPushButton* Command6;  // close

  int32_t code() const { return code_; }
  int32_t bank() const { return bank_; }

  void bankChosen();
  // Save: a refusal keeps this form open behind the management form.
  bool salva();
  void uscita();
  void chiaro() override;

 protected:
  void onLoad() override;

 private:
  void refuse(const QString& message, QWidget* box);
  Context& ctx_;
  ClickHighlight* highlight_;
  int32_t code_ = 0;
  int32_t bank_ = 0;
};

}  // namespace orva
