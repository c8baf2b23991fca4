#pragma once

#include "sales/routes/RouteMoveForm.h"

class QLabel;

namespace orva::sales {

// The move of one customer to another route: the customer named in the
// frame "Cliente" (the stop clicked in the route grid), with its card, the
// sites it had on the route in force and every row it has there.
class gir01 : public RouteMoveForm {
 public:
  explicit gir01(Context& ctx);

  QGroupBox* Frame1;  // "Cliente"
  QLabel* l1;

  // Takes the customer and route the form was handed.
  void takeCustomer();
  int32_t customer() const { return customer_; }

 protected:
  void onLoad() override;
  // Moves the customer from its route to route `to`.
  bool carica(int32_t to) override;

 private:
  int32_t customer_ = 0;
};

}  // namespace orva::sales
