#pragma once

#include "print/InvoiceRangeForm.h"

namespace orva::print {

// "DDC05-Stampa Fatture e Note di Credito" of the invoice layout "2", the
// firms that deliver with monthly delivery sheets: the invoices and credit
// notes of a range on A4 sheets ("Stampa ", `copiew` copies, after asking
// company 1) with the company's logo, or on continuous stationery
// (" Modulo Continuo", one copy). It opens with no printer shown. Opened on
// the invoice just made from a delivery sheet, a run ends by showing the
// selection of the sheets again.
class ddc05 : public InvoiceRangeForm {
 public:
  explicit ddc05(Context& ctx);

  void stampa();   // the continuous-form run
  void stampa2();  // the A4 run

 protected:
  void onLoad() override;

 private:
  // Opened on a sheet invoice (its opening's `after`): back to the sheets.
  void afterRun();
  bool backToSheets_ = false;
};

}  // namespace orva::print
