#pragma once

#include "purchase/lists/SupplierSelectionForm.h"

namespace orva {

class Context;

namespace purchase {

// "Gestione Bolle  Fornitori": the front of the supplier delivery notes
// (type "DDTACQ"). "Gestione" hands the choice to the list `ord15`. In the
// supplier code, any key pressed in the empty box first puts "0" into it;
// F3 in the name looks the supplier up by the name typed.
class ord14 : public SupplierSelectionForm {
 public:
  explicit ord14(Context& ctx);

  void gestione() override;

 protected:
  void onLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace purchase
}  // namespace orva
