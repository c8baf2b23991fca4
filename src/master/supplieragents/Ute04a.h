#pragma once

#include "master/commissions/ItemCommissionForm.h"
#include "master/commissions/ItemCommissions.h"

namespace orva {

// "Provvigioni Agente" of a supplier agent, item by item within one
// supplier price list (`provviartf`).
class Ute04a : public ItemCommissionForm {
 public:
  explicit Ute04a(Context& ctx)
      : ItemCommissionForm(ctx, QStringLiteral("Ute04a"), kSupplierItemCommissions,
                           QStringLiteral("Provvigioni Agente")) {}
};

}  // namespace orva
