#pragma once

#include "print/Layout89InvoiceForm.h"

namespace orva::print {

// "Prt10-Stampa Fatture e Note di Credito" of the invoice layout "8": its
// continuous form always carries the Art. 62 notice under the rows.
class prt10c : public Layout89InvoiceForm {
 public:
  explicit prt10c(Context& ctx);

 protected:
  bool continuousNotice() const override { return true; }
};

}  // namespace orva::print
