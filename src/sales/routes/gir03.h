#pragma once

#include "sales/routes/RouteMoveForm.h"

namespace orva::sales {

// "Chiusura Giro": what remains on the van of the route in force becomes
// the initial load of the route picked, the route's load is emptied and
// its sold quantities cleared; the truck-load form closes with it.
class gir03 : public RouteMoveForm {
 public:
  explicit gir03(Context& ctx);

 protected:
  // Closes the route, its remaining load carried onto route `to`, and closes the load form.
  bool carica(int32_t to) override;
};

}  // namespace orva::sales
