#pragma once

#include <QString>
#include <QVariantList>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The route table `sgiro`: per route (an agent, who drives the van) one stop
// row per stop, `stampa` "S", and under it the stop's item rows, `stampa`
// one blank. Every write names its route, so work on one route never
// touches another's rows. Rows are addressed as the user chose them, by
// their row id, or as a whole stop.

// A stop: a customer at its own address (site 0) or at one of its delivery
// sites, on one route.
struct RouteStop {
  int32_t route = 0;
  int32_t customer = 0;
  int site = 0;
};

// A stop as the masters give it, with what a stop row shows of it.
struct MasterStop {
  RouteStop stop;
  QString name, siteName, address, phone, priceList, documentKind;
  QVariant sequence;  // the visit sequence; Null when the master has none
};

// The stops of `route` (every route when none) as the masters give them:
// the route's active customers that have no delivery site, by route,
// sequence and name, then the delivery sites whose route is this one,
// whatever their customer's route or state, in the order they were added.
// A site whose customer is not in the archive is no stop.
std::vector<MasterStop> readMasterStops(db::Database& data, std::optional<int32_t> route);

// Builds the stop rows of `route` from the masters (`crea_sgiro`): the
// route's active customers that have no delivery site, by their sequence,
// then the delivery sites whose route is this one, whatever their
// customer's route or state. A stop without a row gets one; an existing
// stop row has its names, address, phone and document kind refreshed.
// Item rows and rows of stops that left the route are kept. One
// transaction; false when the store refused (nothing written).
bool buildRouteStops(db::Database& data, int32_t route);

// The rows of a route as its grid shows them, by visit sequence, customer
// and row order: the sixteen fields under the captions users know
// (Codice ... ns), the document the route run made for a stop of
// `company` (Documento) and the row id (riga).
struct RouteQuery {
  QString sql;
  QVariantList params;
};
RouteQuery routeGridQuery(int32_t route, int company);

// The stop rows of a route: all of them, those whose document kind is "F"
// (invoice) and those whose kind is "B" (delivery note), the kinds
// compared as written.
struct RouteStopCounts {
  int stops = 0;
  int invoices = 0;
  int notes = 0;
};
RouteStopCounts countRouteStops(db::Database& data, int32_t route);

// The item rows of a route, from its first stop to its last, with what
// the item master says of each item (nothing for an item it does not
// have): what the totals and the truck load count.
struct RouteItemRow {
  int64_t rowId = 0;
  QString item;                  // blank-padded as stored
  Currency quantity, price;
  std::optional<Currency> sold;  // none: never recorded
  QString description, unit, vat;  // `desart`, `umart`, `ivart`
};
std::vector<RouteItemRow> readRouteItemRows(db::Database& data, int32_t route);

// The amounts an entry box writes into an item row.
enum class RouteAmount { Quantity, Sold, Price };
enum class RouteRowWrite { Written, NotANumber, StopRow, NoRow, Failed };
// Writes the typed number (an empty box is 0) into the item row `row`.
// A stop row carries no item: refused.
RouteRowWrite storeRouteAmount(db::Database& data, int64_t row, RouteAmount amount, const QString& typed);

// The sequence typed in the sequence box: its leading number, rounded
// (halves to even); text without one is 0. None for a sequence a stop
// cannot take (below 0 or above 32767).
std::optional<int> typedRouteSequence(const QString& typed);
// Gives every row of the stop (its stop row and item rows) the sequence.
bool setStopSequence(db::Database& data, const RouteStop& stop, int sequence);
// Numbers the stops of the route 1, 2, 3 ... in their present order
// (sequence, customer, row order); item rows take their stop's number.
bool renumberRoute(db::Database& data, int32_t route);

// Adds an item row at the end of the stop, at `sequence` (none: no
// sequence), with quantity 0. False when the stop has no row on the route
// (nothing added) or the store refused.
struct RouteItem {
  QString code;
  QString description;
  Currency price;
};
bool addRouteItem(db::Database& data, const RouteStop& stop, std::optional<int> sequence, const RouteItem& item);

// What a row is.
struct RouteRow {
  RouteStop stop;
  std::optional<int> sequence;
  bool stopRow = false;
  QString item;
};
std::optional<RouteRow> readRouteRow(db::Database& data, int64_t row);

// Deletes the item row `row`; a stop row is refused (false).
bool removeRouteItem(db::Database& data, int64_t row);
// Deletes every row of the stop, stop row and item rows, at any sequence.
bool removeRouteStop(db::Database& data, const RouteStop& stop);
// Deletes every row of the route; the other routes keep theirs.
bool removeRoute(db::Database& data, int32_t route);
// Leaves each stop of the route with one stop row: a stop without item
// rows leaves the route; of several stop rows of one stop the first that
// has item rows under its sequence stays, and item rows under another
// sequence move to it, so none is left without its stop. Item rows keep
// only the item: the names, address and phone stand on the stop row.
bool removeDuplicateStops(db::Database& data, int32_t route);

}  // namespace orva::sales
