#pragma once

#include "documentforms/DocumentSelectionForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace sales {

// "Gestione DDT": the front of the delivery notes. The user picks a
// delivery-note type and, optionally, a carrier, a customer, a number and a
// date range and the invoicing state; "Gestione" hands the choice to the
// list `bol10`, "Nuovo" starts the next note of
// the type's series in the entry form `bol04`. Both close this form, which
// the list and the entry form show again.
class bol05 : public DocumentSelectionForm {
 public:
  explicit bol05(Context& ctx);

  QComboBox* DBCombo1;  // "Tipo documento": the delivery-note types
  QLineEdit* ultimow;   // "Ultimo Numero ": the series' counter
  QLineEdit* annow;     // "Anno"
  // Frame "Selezione Trasportatore"
  QLineEdit* codtraw;   // F3 the agent look-up, F4 the agent's card
  QLineEdit* destraw;
  // The customer and the number and date bounds: DocumentSelectionBoxes.
  // Frame "Selezione"
  QRadioButton* Option3;  // "Da fatturare"
  QRadioButton* Option4;  // "Fatturate"
  QRadioButton* Option5;  // "Tutte"
  QPushButton* Command1;  // "Gestione"
  QPushButton* Command2;  // "Nuovo"
  QPushButton* Command3;  // "Uscita"

  // A type picked in the combo.
  void typeChosen(int row);
  void takeType(const QString& code);
  // "Gestione": the list of the chosen notes.
  void gestione();
  // "Nuovo": a new note of the chosen type.
  void nuovo();

 protected:
  void onLoad() override;
  // The selection is the caller its customer look-up answers, whatever
  // window registered since it loaded.
  void beforeCustomerLookUp() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;

 private:
  void showLastNumber();
  QString series_;  // the chosen type's series, trimmed
  QString state_;   // the invoicing state chosen; blank every state
};

}  // namespace sales
}  // namespace orva
