#pragma once

#include "print/InvoiceRangeForm.h"

namespace orva::print {

// "DDC05-Stampa Fatture e Note di Credito" of the invoice layout "A": the
// invoices and credit notes of a range on A4 sheets ("Stampa ", one copy
// proposed, after asking company 1) with the company's logo. It opens ready
// to print on the default printer. Closed in any way, it gives the entry
// of the four-column delivery sheets (`ddc02a`) back.
class ddc05a : public InvoiceRangeForm {
 public:
  explicit ddc05a(Context& ctx);

  void stampa2();

 protected:
  void onLoad() override;
  bool queryClose() override;
};

}  // namespace orva::print
