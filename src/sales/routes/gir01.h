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

  // The customer to move, handed by the route grid: taken at once by an
  // open form (the customer moved is always the one shown), else at its
  // load.
  void openOn(const RouteMoveOpening& opening);
  // Takes the customer and route the form was handed.
  void takeCustomer();
  int32_t customer() const { return customer_; }

 protected:
  void onLoad() override;
  // Moves the customer from its route to route `to`.
  bool carica(int32_t to) override;

 private:
  int32_t customer_ = 0;
  bool loaded_ = false;
};

}  // namespace orva::sales
