#pragma once

#include "platform/forms/FormWidgets.h"
#include "sales/lists/CheckListForm.h"

namespace orva::sales {

// The check list of the document check by carrier (`FIL02`): the check list
// and the batch reprint of every listed document in the layout-8 print
// forms, invoices of the series "FA" to "FE" through `prt10c`, delivery notes
// of "BA" to "BE" through `prt11c`.
class fil03 : public CheckListForm {
 public:
  explicit fil03(Context& ctx);

  QPushButton* Command1;  // "Stampa documenti"
  QPushButton* Command6;  // no action
  QProgressBar* ProgressBar1;
  QPushButton* stopw;     // "Interrompi": ends the reprint after the document in hand

  // "Stampa documenti": asks, then prints every listed document on the
  // printer in use, or, when there is none, on the printer the clerk
  // chooses once for the run (Context::printerForPrint; closed without a
  // choice, nothing prints).
  void stampaDocumenti();

 protected:
  void onLoad() override;

 private:
  // Prints every listed document in list order on `printer`, until
  // "Interrompi" or a document that does not print; the documents no
  // longer in the archive are skipped and named at the end. The working
  // year stays what it was. Closes the print forms and this list when
  // done.
  void reprint(const QString& printer);

  int company_ = 0;  // the company whose documents the check listed
};

// The print form of the batch reprint for a numbering series; empty for a
// series it does not print.
QString batchReprintForm(const QString& series);

}  // namespace orva::sales
