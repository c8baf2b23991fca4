#pragma once

#include "documents/SingleDocumentPrint.h"
#include "print/InvoiceRangeForm.h"

namespace orva::print {

// The invoice print dialog of the company layouts "8" and "9": the range
// the opener handed, the year (typed over: the year typed is
// the year printed), the copies and the printer. "Stampa su Foglio A4"
// prints the range on A4 sheets (`copiew` copies, at least one), " Modulo
// Continuo" on the layout's own continuous form (one copy, with the
// customer's open balance); each invoice a job of its own, with progress
// and a stop button; then the form closes. After an A4 run started from the
// counter-sale list, that list comes back. The check list's batch reprint
// prints one document at a time on the continuous form (printDocument).
class Layout89InvoiceForm : public InvoiceRangeForm, public documents::SingleDocumentPrint {
 public:
  void stampa();   // the continuous-form run
  void stampa2();  // the A4 run

  // One invoice on the continuous form, one copy, on `printer`; false when
  // it did not print.
  bool printDocument(const documents::DocumentKey& key, const QString& printer) override;

 protected:
  Layout89InvoiceForm(Context& ctx, const QString& name, const QString& caption, const DocumentLayout& continuous);

  void onLoad() override;
  // Whether the continuous form prints the Art. 62 notice.
  virtual bool continuousNotice() const = 0;

 private:
  Completion openBalance();
  const DocumentLayout& continuous_;
};

}  // namespace orva::print
