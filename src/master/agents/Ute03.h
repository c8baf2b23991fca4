#pragma once

#include "master/commissions/ListCommissionForm.h"

namespace orva {

// "Provvigioni Agente": the sales agent's commission per sale price list
// (`provvigioni`). Opened by the agents forms and the carrier card; closing
// shows the agents form `ute02` again.
class Ute03 : public ListCommissionForm {
 public:
  explicit Ute03(Context& ctx);
};

}  // namespace orva
