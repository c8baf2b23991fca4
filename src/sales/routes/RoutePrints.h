#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "print/PrintedDocument.h"

namespace orva::print {
struct DocumentLayout;
}

namespace orva {
class Context;
}

namespace orva::sales {

// What the route listings print, read before their first page: the route
// (`agente`, `dagesel`), today (`oggi`) and the company's name in the
// header; the rows as the listing shows them.
struct RouteListingHeader {
  int32_t route = 0;
  QString routeName;
  QString companyName;
  QDate today;
};
// The names of that header ("doc") and of the company ("company": its name alone).
inline constexpr const char* kRouteListingHeaderFields[] = {"agente", "dagesel", "oggi"};
inline constexpr const char* kRouteListingCompanyFields[] = {"dscutente"};

// The route sheet: every row of the route in visit order. None when the
// route has no rows.
std::optional<print::PrintedDocument> routeSheetDocument(db::Database& data, const RouteListingHeader& header);
// The query of its rows, the route bound: each row ("line") holds its fields.
QString routeSheetSql();

// The truck load: the route's load rows by unit (Z to A) and item, those
// with nothing remaining left out; the carton totals of the rows printed
// (`ctqin` .. `ctqri`). None when the route has no load at all.
std::optional<print::PrintedDocument> truckLoadDocument(db::Database& data, const RouteListingHeader& header);
// The query of its rows, the route bound, and the names of its carton totals ("doc").
QString truckLoadSql();
inline constexpr const char* kTruckLoadTotalsFields[] = {"ctqin", "ctqgi", "ctqfa", "ctqco", "ctqri"};

// Prints `doc` in `layout` on the printer of the device name `wanted`, or
// with none named on the printer in use, asked for when there is none
// (Context::printerForPrint), telling the user what stopped it (none
// chosen, a printer the system does not list, a failed job). True when it
// printed.
bool printRouteListing(Context& ctx, const print::DocumentLayout& layout, const print::PrintedDocument& doc,
                       const QString& wanted);

}  // namespace orva::sales
