#pragma once

#include "print/InvoiceRangeForm.h"

namespace orva::print {

// "Tosk01-Stampa Fatture e Note di Credito" of the invoice layout "7": the
// invoices and credit notes of a range on A4 sheets ("Stampa"), with the
// letterhead picture kLayout7Letterhead beside the company's archive.
class tosk01 : public InvoiceRangeForm {
 public:
  explicit tosk01(Context& ctx);

  void stampa2();
};

}  // namespace orva::print
