#pragma once

#include "platform/forms/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orva {

class Context;

namespace sales {

// "Gestione Documenti": the front of the sales invoices. The user picks a
// sales-document type (`tipodoc.posi` "V") and sees the last number of its
// series in the year; "Nuovo Documento" opens the invoice entry `fat02` on
// the next number, "Gestione" hands a selection (dates, numbers, customer)
// to the invoice list `fat01` when it is part of the program. Both close
// this form, which the entry form shows again on leaving.
class fat03 : public Form {
 public:
  explicit fat03(Context& ctx);

  QComboBox* DBCombo1;  // "Tipo documento"
  QLineEdit* ultimow;   // "Ultimo Numero "
  QLineEdit* Annow;     // "Anno"
  QLineEdit* data1w;    // "Dalla Data"
  QLineEdit* data2w;    // "Alla Data"
  QLineEdit* numer1w;   // "Dal Numero"
  QLineEdit* numer2w;   // "Al Numero"
  QLineEdit* codcliw;   // F3 the customer look-up from the code
  QLineEdit* descliw;   // F3 the customer look-up from the name
  QLineEdit* indirw;
  QLineEdit* capw;
  QLineEdit* localiw;
  QRadioButton* sin;    // "Singolo"
  QRadioButton* rag;    // "Raggr."
  QPushButton* Command1;  // "Gestione"
  QPushButton* Command2;  // "Nuovo Documento"
  QPushButton* Command3;  // "Uscita"

  void typeChosen(int row);
  void gestione();
  void nuovoDocumento();
  void anagr();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  void showLastNumber();
  void dateTyped(QLineEdit* box, QWidget* next);

  Context& ctx_;
};

}  // namespace sales
}  // namespace orva
