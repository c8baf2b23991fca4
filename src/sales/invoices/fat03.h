#pragma once

#include "documentforms/DocumentSelectionForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace sales {

// "Gestione Documenti": the front of the sales invoices. The user picks a
// sales-document type (`tipodoc.posi` "V") and sees the last number of its
// series in the year; "Nuovo Documento" opens the invoice entry `fat02` on
// the next number, "Gestione" hands a selection (dates, numbers, customer)
// to the invoice list `fat01` when it is part of the program. Both close
// this form, which the entry form shows again on leaving.
class fat03 : public DocumentSelectionForm {
 public:
  explicit fat03(Context& ctx);

  QComboBox* DBCombo1;  // "Tipo documento"
  QLineEdit* ultimow;   // "Ultimo Numero "
  QLineEdit* Annow;     // "Anno"
  // The number and date bounds and the customer: DocumentSelectionBoxes.
  QRadioButton* sin;    // "Singolo"
  QRadioButton* rag;    // "Raggr."
  QPushButton* Command1;  // "Gestione"
  QPushButton* Command2;  // "Nuovo Documento"
  QPushButton* Command3;  // "Uscita"

  void typeChosen(int row);
  // "Gestione": the list of the chosen invoices.
  void gestione();
  // "Nuovo": a new invoice of the chosen type, after the last number.
  void nuovoDocumento();

 protected:
  void onLoad() override;
  void beforeCustomerLookUp() override;

 private:
  void showLastNumber();
  // The type of the list's row `row` chosen, with its series when it has one.
  void takeType(int row);

  // The type the list shows and its series: the list's keys and the new
  // invoice's.
  QString type_;
  QString series_;
};

}  // namespace sales
}  // namespace orva
