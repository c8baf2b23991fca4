#pragma once

#include "documentforms/DocumentSelectionForm.h"
#include "platform/forms/FormWidgets.h"
#include "sales/sheets/SheetList.h"

namespace orva {

class Context;

namespace sales {

// "Gestione Documenti di Consegna": the front of the monthly delivery
// sheets. The user picks the type, the month, the state, a number and date
// range, a route and a customer; "Gestione" hands the choice to the list
// `ddc01` (and leaves it in the working state for the forms that follow),
// "Crea DDC" starts a new sheet of the
// month in the entry `ddc02` (the four-column entry `ddc02a` when the
// company's layout is "A"). Every button closes the form; the list shows it
// again when it closes.
class ddc03 : public DocumentSelectionForm {
 public:
  explicit ddc03(Context& ctx);

  QComboBox* DBCombo1;  // "Tipo documento": the sales types
  QLineEdit* ultimow;   // "Ultimo Numero" of the type's series
  QComboBox* DBCombo2;  // "Mese "
  QComboBox* DBCombo3;  // "Giro": the routes (agents)
  // The customer and the number and date bounds: DocumentSelectionBoxes.
  QRadioButton* Option3;  // "In corso"
  QRadioButton* Option4;  // "Bollettati"
  QRadioButton* Option5;  // "Fatturati"
  QPushButton* Command1;  // "Gestione"
  QPushButton* Command2;  // "Crea DDC"
  QPushButton* Command3;  // "Uscita"

  void typeChosen(int row);
  void monthChosen(int row);
  void routeChosen(int row);
  // "Gestione": the list of the chosen sheets.
  void gestione();
  // "Crea DDC": a new sheet of the chosen month.
  void creaDdc();
  // Closes the form and forgets the chosen type.
  void uscita();

 protected:
  void onLoad() override;
  void beforeCustomerLookUp() override;

 private:
  void showLastNumber();
  // The sheets the form's boxes and choices select.
  SheetListFilter chosenSheets() const;

  // What the form chose, its own whatever another window leaves in the
  // working state: the year it opened in, the type and its series, the
  // month, the state and the route.
  int year_ = 0;
  QString type_;
  QString series_;
  int month_ = 0;
  QString monthName_;
  QString state_;
  int32_t route_ = 0;
};

}  // namespace sales
}  // namespace orva
