#pragma once

#include "documentforms/DocumentSelectionForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace sales {

// "Gestione Ordini Clienti": the front of the customer orders. The user
// picks the year, a number and date range, a customer and the state of the
// orders; "Gestione" hands the choice to the list `ven06`, "Nuovo" starts a new order of the year in the entry form
// `ven02`. Both close this form, which the list shows again.
class ven05 : public DocumentSelectionForm {
 public:
  explicit ven05(Context& ctx);

  QLineEdit* annow;     // "Anno"
  QComboBox* DBCombo1;  // "Tipo documento"
  // The customer and the number and date bounds: DocumentSelectionBoxes.
  // Frame "Selezione"
  QRadioButton* ape;      // "In corso"
  QRadioButton* fat;      // "Fatturati"
  QRadioButton* bol;      // "Bollettati"
  QRadioButton* Option1;  // no caption: the state "N"
  QRadioButton* tut;      // "Tutti"
  QPushButton* Command1;  // "Gestione"
  QPushButton* Command2;  // "Nuovo"
  QPushButton* Command3;  // "Uscita"

  void typeChosen(int row);
  // "Gestione": the list of the chosen orders.
  void gestione();
  // "Nuovo": a new order of the year.
  void nuovo();

 protected:
  void onLoad() override;
  // The selection is the caller its customer look-up answers, whatever
  // window registered since it loaded.
  void beforeCustomerLookUp() override;

 private:
  // The type a new order is of: the one chosen, else the customer orders',
  // kept as the type chosen last for the forms that follow.
  QString typeOfNewOrder();
  QString state_;  // the order state chosen (`flagfa`); blank every state
  QString type_;   // the document type chosen, the one the orders are listed and started under
};

}  // namespace sales
}  // namespace orva
