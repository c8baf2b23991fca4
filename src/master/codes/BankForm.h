#pragma once

#include <cstdint>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/TaxNumberBoxes.h"

class QGridLayout;

namespace orva {

class Context;
class ClickHighlight;

namespace master {
struct BankText;
}

// What the two bank forms (`ban01`, `ban01a`) share: the boxes of a bank,
// laid out in the same order, and the click highlight over them.
class BankForm : public Form {
 public:
  QLineEdit* codicew;     // "Codice", shown only
  QLineEdit* codfiw;      // "Codice Fiscale"
  QLineEdit* pivaw;       // "Partita IVA"
  QLineEdit* tel1w;       // "1° Numero"
  QLineEdit* tel2w;       // "2° Numero"
  QLineEdit* faxw;        // "TeleFax"
  QLineEdit* indirw;      // "Indirizzo"
  QLineEdit* capw;        // "C.A.P."
  QLineEdit* cittaw;      // "Città"
  QLineEdit* Provw;       // "Prov."
  QLineEdit* naziow;      // "e-mail"
  QLineEdit* ccw;         // "C/C"
  QLineEdit* abiww;       // "ABI"
  QLineEdit* cabww;       // "CAB"
  QLineEdit* saldow;      // "Saldo"
  QLineEdit* datasaw;     // "Alla data"
  QPlainTextEdit* notew;  // "Note"

  void chiaro() override;

 protected:
  BankForm(Context& ctx, const QString& name, const QString& caption);
  // Lays the boxes out under the name box and its label; the buttons go
  // below. The name box takes the click highlight with the others.
  void layOut(QWidget* nameBox, const QString& nameLabel, const QList<QWidget*>& buttons);
  // Every box but the code emptied, the balance "0".
  void clearBoxes();
  void showBank(const master::BankText& bank);
  master::BankText typedBank(const QString& name) const;
  TaxNumberBoxes taxNumberBoxes() const { return {pivaw, codfiw, abiww, cabww}; }
  // A refusal's box: the focus and the highlight on it before the message.
  void pointAt(QWidget* box);

  Context& ctx_;
  ClickHighlight* highlight_ = nullptr;

 private:
  QList<QLineEdit*> texts() const;
};

}  // namespace orva
