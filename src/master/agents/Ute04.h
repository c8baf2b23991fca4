#pragma once

#include "master/commissions/ItemCommissionForm.h"
#include "master/commissions/ItemCommissions.h"

namespace orva {

// "Provvigioni Agente" of a sales agent, item by item within one sale price
// list (`provviart`): the supplier agents' per-item form over the sales
// agents' table. `Ute03` opens it for its agent and list.
class Ute04 : public ItemCommissionForm {
 public:
  explicit Ute04(Context& ctx)
      : ItemCommissionForm(ctx, QStringLiteral("Ute04"), kSalesItemCommissions, QStringLiteral("Provvigioni Agente")) {}

 protected:
  // The code, description, minimum price and first percentage; the other
  // pairs stay as they were shown.
  QList<QLineEdit*> emptiedOnDelete() const override { return {codarw, desarw, premiw, pro1w}; }
};

}  // namespace orva
