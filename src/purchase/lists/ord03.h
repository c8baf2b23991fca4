#pragma once

#include "purchase/lists/SupplierSelectionForm.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace orva {

class Context;

namespace purchase {

// "Gestione Ordini a Fornitori": the front of the supplier orders. The user
// picks the orders' state, the document type (it shows the last number of
// the type's series in the year) and the bounds; "Gestione" hands the
// choice to the list `ord05`, whose orders open showing the list again
// when they close; "Nuovo" starts a new order of the year in the order
// form of the company's layout, which shows this form again when it
// closes.
class ord03 : public SupplierSelectionForm {
 public:
  explicit ord03(Context& ctx);

  QPushButton* Command2;  // "Nuovo"
  QComboBox* DBCombo1;    // "Tipo documento"
  QLineEdit* ultimow;     // "Ultimo Numero "
  QGroupBox* Frame3;      // "Tipo Selezione Ordini"
  QRadioButton* Option1;  // "In corso"
  QRadioButton* Option2;  // "Bollettati"
  QRadioButton* Option3;  // "Fatturati"
  QRadioButton* tut;      // "Tutti"

  void gestione() override;
  // "Nuovo": a new order of the year in the box.
  void nuovo();
  void typeChosen(int row);
  // The orders the options choose ("Tutti" when none is checked).
  QString chosenOrders() const;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  // The counter of the chosen type's series in the year the form opened
  // on; empty when the year has none.
  void showLastNumber();
  int year_ = 0;
};

}  // namespace purchase
}  // namespace orva
