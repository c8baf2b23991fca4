#pragma once

#include "master/commissions/ListCommissionForm.h"

namespace orva {

// "Provvigioni Agente Fornitore": the supplier agent's commission per
// supplier price list (`provvigionif`), the list picked with the look-up
// `lis09f`. Closing shows the supplier-agents form `ute05`.
class Ute03a : public ListCommissionForm {
 public:
  explicit Ute03a(Context& ctx);

  QPushButton* Command4;  // "Conferma dati": the save, as Enter in the percentage box
};

}  // namespace orva
