#pragma once

#include "platform/forms/RecordChange.h"

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The truck load `carico`: per route and item the quantity on the van at
// the start (`qin`), what the route's stops need (`qgi`), what is to load
// (`qfa`, never below 0), what was sold (`qco`) and what remains (`qri` =
// `qin` + `qfa` - `qco`). Every function names its route; at most one row
// per route and item.

// Rebuilds the route and sold quantities of the route's load from every
// item row of the route (`calcolo_carico`): rows of items the route no
// longer carries keep their initial quantity with route and sold 0; the
// initial quantities typed stay. One transaction; false when the store
// refused (nothing written).
bool computeTruckLoad(db::Database& data, int32_t route);
// What a load computed anew announces to the forms showing it.
inline RecordChange truckLoadChange(int32_t route) { return {QStringLiteral("carico"), {route}}; }

// The initial quantity typed for an item of the load: the need follows.
// False when the route's load has no row for the item or the store refused.
bool setInitialQuantity(db::Database& data, int32_t route, const QString& item, Currency quantity);

// Recomputes the remaining quantity of every row of the route's load.
bool recomputeRemaining(db::Database& data, int32_t route);

// An item the route does not need, added by hand with its initial
// quantity. Nothing is written when the load has the item already.
struct LoadItem {
  QString code, description, unit;
  Currency initial;
};
enum class LoadItemAdd { Added, AlreadyThere, Failed };
LoadItemAdd addLoadItem(db::Database& data, int32_t route, const LoadItem& item);

// The totals of the carton items (unit exactly "CT") of the route's load;
// none when the load has no rows at all.
struct CartonTotals {
  Currency initial, route, need, sold, remaining;
};
std::optional<CartonTotals> cartonTotals(db::Database& data, int32_t route);

// Closes the route `from` into `to` (`gir03`): the sold quantities of the
// route's rows are cleared (and the record of the documents made, the day
// being over), and what remains on the van becomes the initial quantity of
// the same item on `to`, whose other quantities stay. The closed route's
// load rows go. Closing a route into itself keeps its load: each remaining
// quantity becomes its initial quantity, and the route, need and sold
// quantities start again from 0. One transaction.
bool closeRoute(db::Database& data, int32_t from, int32_t to);

}  // namespace orva::sales
