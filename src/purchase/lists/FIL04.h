#pragma once

#include "platform/forms/Form.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::purchase {

// "Ricerche acquisti": the purchase search. Supplier orders, their delivery
// notes and the counter-invoices of one year by the supplier's document
// dates and numbers, the type, the supplier and an item range; the search
// writes what it finds into `stati01` under the clerk's code and shows the
// line list `bol06a`.
class FIL04 : public Form {
 public:
  explicit FIL04(Context& ctx);

  QComboBox* DBCombo1;  // "Tipo Documento"
  QLineEdit* numdaw;    // "Dal Numero"
  QLineEdit* numaaw;    // "Al Numero"
  QLineEdit* data1w;    // "Dalla Data Documento"
  QLineEdit* data2w;    // "Alla Data"
  QLineEdit* codforw;   // "Codice"
  QLineEdit* desforw;
  QLineEdit* indirw;
  QLineEdit* capw;
  QLineEdit* cittaw;
  QLineEdit* prw;
  QLineEdit* codar1w;   // "Dall'Articolo"
  QLineEdit* desar1w;
  QLineEdit* codar2w;   // "All'Articolo"
  QLineEdit* desar2w;
  QProgressBar* ProgressBar1;
  QPushButton* Command1;  // the search ("Visualizza Listino")
  QPushButton* stopw;     // "Interrompi": ends a search, the earlier results kept
  QPushButton* Command2;  // exit

  void typeChosen(int row);
  // The supplier of `forsel` into its boxes; with `withItem` the item of
  // `artsel` too: its description, empty when it is not in the archive.
  QString anagr(bool withItem);
  // The search; false when refused, stopped or failed.
  bool cerca();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool queryClose() override;

 private:
  Context& ctx_;
};

}  // namespace orva::purchase
