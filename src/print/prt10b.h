#pragma once

#include "print/InvoiceRangeForm.h"

namespace orva::print {

// "Prt10-Stampa Fatture e Note di Credito" of the invoice layout "3": the
// invoices and credit notes of a range on continuous forms (" Modulo
// Continuo", one copy) or on A4 sheets ("Stampa su Foglio A4", `copiew`
// copies, after asking company 1). After an A4 run opened from the
// customer orders, the order list follows.
class prt10b : public InvoiceRangeForm {
 public:
  explicit prt10b(Context& ctx);

  void stampa();   // the continuous-form run
  void stampa2();  // the A4 run
};

}  // namespace orva::print
