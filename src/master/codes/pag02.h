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

// "Gestione Modalità Pagamenti": picks a payment mode from its list, shows
// it, saves the changes (the form then starts afresh) or deletes it; "new"
// hands over to `pag02a`.
class pag02 : public Form {
 public:
  explicit pag02(Context& ctx);

  QComboBox* DBCombo1;    // "Pagamento": the modes; its text is the description written back
  QLineEdit* nratew;      // "Numero Rate:"
  QLineEdit* priw;        // "Giorni Rate:"
  QPlainTextEdit* notew;  // "Note"
  QComboBox* DBCombo2;    // "Banca/Cassa"
  QPushButton* Command4;  // save
  QPushButton* Command3;  // "Elimina"
  QPushButton* Command1;  // new mode
  QPushButton* Command6;  // close

  int32_t code() const { return code_; }
  int32_t bank() const { return bank_; }

  // A click on the list of modes: the mode it shows is loaded.
  void modeChosen();
  // A click on the list of banks.
  void bankChosen();
  void aggiorna();
  void elimina();
  void nuovo();
  void azzera();
  void chiaro() override;

  static const QString kAskDelete;

 protected:
  void onLoad() override;

 private:
  void fillLists();
  void refuse(const QString& message, QWidget* box);
  Context& ctx_;
  ClickHighlight* highlight_;
  int32_t code_ = 0;  // the mode chosen; 0 = none
  int32_t bank_ = 0;
};

}  // namespace orva
