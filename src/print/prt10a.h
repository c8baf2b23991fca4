#pragma once

#include "documentforms/DocumentSelection.h"
#include "print/RangePrintForm.h"

class QRadioButton;

namespace orva::print {

struct DocumentLayout;
struct DocumentRun;
struct InvoiceSelection;

// "Stampa Fatture e Note di Credito": the reprint of the invoices and credit
// notes of one year that the invoice list opens, handed the invoice chosen
// (the first number proposed, its type the type shown). The run is narrowed by
// number and date bounds (on each side a number bounds instead of the date),
// document type and customer, sorted by number or by payment code, customer
// and number, and printed on the printer chosen, each invoice a job of its
// own, on continuous forms (" Modulo Continuo") or on A4 sheets ("Stampa su
// Foglio A4", `copiew` copies). A payment term chosen in "Tipo Pagamento"
// prints on every invoice in place of its own. Both runs read every box as
// it is shown: an empty box bounds nothing.
class prt10a : public RangePrintForm, public DocumentSelectionBoxes {
 public:
  explicit prt10a(Context& ctx);

  QComboBox* DBCombo2;     // "Tipo documento": the sales invoice types
  QComboBox* DBCombo3;     // "Tipo Pagamento": the term printed in place of each invoice's own
  QRadioButton* num;       // "Per Numero Fattura"
  QRadioButton* pag;       // "Per codice Pagamento"

  // The selection the boxes show; false, after the date message, when a
  // date box holds something that is not a date.
  bool readSelection(InvoiceSelection* selection);
  void stampa();   // the continuous-form run
  void stampa2();  // the A4 run

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  // Prints the selection in `layout`; the form closes after a run.
  void printSelection(const DocumentLayout& layout, int copies);
  // The customer `customer` into the customer boxes.
  void anagr1(int32_t customer);

  // The document type printed: the one the list handed over when the form
  // opened, or the one chosen in "Tipo documento" since.
  QString type_;
  // The payment term chosen, whose text the invoices print; 0: their own.
  int32_t paymentTerm_ = 0;
};

}  // namespace orva::print
