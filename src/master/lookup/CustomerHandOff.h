#pragma once

#include <QString>
#include <optional>

#include "master/lookup/LookupCaller.h"
#include "master/lookup/LookupMessages.h"

namespace orva {

class Context;
struct CustomerRow;

// The customer look-up's hand-off (`anagr`): what happens once the user has
// chosen a customer, or one of its delivery sites. Reads `clisel` and
// `sedsel` (0 after a customer row) from the working state, and serves the
// callers marked when the look-up was opened (`callers`).
//  1. A suspended customer is refused with a notice; `statosel` becomes "S"
//     and nothing else changes.
//  2. Every caller marked receives the customer's fields,
//     in the order of customerLookupCallers(); `dclisel` and `lisatt` take
//     the customer's name and price list.
//  3. The chosen site (if any) goes to the callers that take a site, then
//     the description of the new `lisatt` to those that take it.
//  4. When the route form is the caller marked, the customer is added to
//     its route table at the route stop the look-up was opened on (without
//     one, for the carrier `agesel` at the sequence `sgirosel`).
// Callers that are not open receive nothing; the working state is written
// all the same.
class CustomerHandOff {
 public:
  CustomerHandOff(Context& ctx, const CallerMarks& callers,
                  const std::optional<CustomerRouteStop>& routeStop = std::nullopt)
      : ctx_(ctx), callers_(callers), routeStop_(routeStop) {}

  struct Result {
    bool accepted = false;
    // A route row was added: the route form showing the carrier's route
    // hears of it when the write commits.
    bool routeRowAdded = false;
  };
  Result anagr(const CustomerRow& customer);

 private:
  void serveCallers(const CustomerRow& customer);
  void serveSite();
  void serveListName();
  bool addToRoute(const CustomerRow& customer);
  Context& ctx_;
  CallerMarks callers_;
  std::optional<CustomerRouteStop> routeStop_;
};

}  // namespace orva
