#pragma once

namespace orva::print {

struct DocumentLayout;

// The listings of the delivery routes, on a logical page of 450 x 650. The
// document they print is a route: its header row names the route
// ("agente", "dagesel") and today ("oggi"); its lines are the rows listed.

// The route sheet (`prt16`): one row per route row (customer, its place on
// the route, address, phone, item and price), 46 rows to a page under the
// page's header with its number.
const DocumentLayout& routeSheetLayout();

// The truck load (`creacar`'s print): one row per item with what remains on
// the van, 26 rows to a page, closed by the carton totals (the header's
// "ctqin" .. "ctqri"); the period ("dal", "al") when one was chosen.
const DocumentLayout& truckLoadLayout();

}  // namespace orva::print
