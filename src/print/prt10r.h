#pragma once

#include "print/InvoiceRangeForm.h"

namespace orva::print {

// "Stampa Ritenuta": the agent's invoices of a range, on A4 sheets, with
// the withholding tax and the ENASARCO contribution deducted from their
// total. The invoice entry's "Pagamento con Assegno" opens it on the
// invoice it shows. The letterhead is the picture kWithholdingLetterhead
// beside the company's archive.
class prt10r : public InvoiceRangeForm {
 public:
  explicit prt10r(Context& ctx);

  // Prints the range, then closes.
  void stampa2();
};

}  // namespace orva::print
