#pragma once

#include "print/Layout89NoteForm.h"

namespace orva::print {

// "Prt10e-Stampa Fatture e Note di Credito  210X305", the delivery-note form
// of the layout "9": both its sheets carry the Art. 62 notice when "Stampa"
// of the frame "Stampa Art. 62" is ticked, as it is at every opening; its
// continuous form (210 x 305 mm) prints the customer's open balance.
class prt11e : public Layout89NoteForm {
 public:
  explicit prt11e(Context& ctx);

 protected:
  void onLoad() override;
  bool continuousNotice() const override;
  bool sheetNotice() const override;
};

}  // namespace orva::print
