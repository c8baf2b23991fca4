#pragma once

#include <QString>
#include <cstdint>

namespace orva::sales {

// The route the route form hands the forms it opens on it: the agent's
// code and the name the route list shows.
struct RouteOpening {
  int32_t route = 0;
  QString name;

  // The name as the route's titles and printouts set it: 35 wide.
  QString shownName() const { return name.leftJustified(35, u' ', true); }
  bool operator==(const RouteOpening&) const = default;
};

}  // namespace orva::sales
