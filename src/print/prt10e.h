#pragma once

#include "print/Layout89InvoiceForm.h"

namespace orva::print {

// "Prt10e-Stampa Fatture e Note di Credito  210X305" of the invoice layout
// "9": its continuous form (a sheet of 210 x 305 mm) carries the Art. 62
// notice when "Stampa" of the frame "Stampa Art. 62" is ticked, as it is at
// every opening.
class prt10e : public Layout89InvoiceForm {
 public:
  explicit prt10e(Context& ctx);

 protected:
  void onLoad() override;
  bool continuousNotice() const override;
};

}  // namespace orva::print
