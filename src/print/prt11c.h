#pragma once

#include "print/Layout89NoteForm.h"

namespace orva::print {

// "Prt11c-Stampa DDT" of the delivery-note layout "8": its continuous form
// always carries the Art. 62 notice, its A4 sheet never.
class prt11c : public Layout89NoteForm {
 public:
  explicit prt11c(Context& ctx);

 protected:
  bool continuousNotice() const override { return true; }
  bool sheetNotice() const override { return false; }
};

}  // namespace orva::print
