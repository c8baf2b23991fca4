#pragma once

#include "platform/forms/Form.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace orva {

class Context;

namespace sales {

// "Ricerche ": the sales document search. Delivery notes and invoices of
// the company by number, date, type, customer and item range; "Visualizza"
// writes what it finds into `stati01` under the clerk's code and shows the
// line list `bol06` (an item range) or the document list `bol09`.
class FIL01 : public Form {
 public:
  explicit FIL01(Context& ctx);

  QLineEdit* numdaw;   // "Dal Numero"
  QLineEdit* numaaw;   // "Al Numero"
  QLineEdit* data1w;   // "Dalla Data"
  QLineEdit* data2w;   // "Alla Data"
  QComboBox* DBCombo1; // "Tipo Documento"
  QLineEdit* codcliw;  // "Codice"
  QLineEdit* descliw;
  QLineEdit* indirw;
  QLineEdit* capw;
  QLineEdit* cittaw;
  QLineEdit* prw;
  QLineEdit* codar1w;  // "Dall'Articolo"
  QLineEdit* desar1w;
  QLineEdit* codar2w;  // "All'Articolo"
  QLineEdit* desar2w;
  QPushButton* Command1;  // "Visualizza"
  QPushButton* Command2;  // "Uscita"
  QProgressBar* ProgressBar1;

  void typeChosen(int row);
  // The customer of `clisel` and the item of `artsel`; the item's
  // description, empty when the item is not in the archive.
  QString anagr();
  // "Visualizza"; false when refused.
  bool visualizza();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  Context& ctx_;
};

}  // namespace sales
}  // namespace orva
