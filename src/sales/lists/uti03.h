#pragma once

#include "documentforms/DocumentSelectionForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace sales {

// "Sblocca Documenti": makes the invoices of a selection editable again
// (`fl1ts` "F") after they were locked as sent to general accounting. The
// selection is the sales-document selection's: type, year, dates, numbers,
// customer; "Elabora" asks and runs with a progress bar.
class uti03 : public DocumentSelectionForm {
 public:
  explicit uti03(Context& ctx);

  QComboBox* DBCombo1;
  QLineEdit* Annow;
  // The number and date bounds and the customer: DocumentSelectionBoxes.
  QPushButton* Command1;  // "Elabora"
  QPushButton* Command3;  // "Uscita"
  QProgressBar* ProgressBar1;

  void typeChosen(int row);
  // "Elabora": the hand-over, the question, the run; the invoices changed
  // (-1 when nothing ran).
  int elabora();

 protected:
  void onLoad() override;
  void beforeCustomerLookUp() override;

 private:
  // The invoice type the form shows and its series, taken at its load and
  // when a type is picked: the run's.
  QString type_;
  QString series_;
};

}  // namespace sales
}  // namespace orva
