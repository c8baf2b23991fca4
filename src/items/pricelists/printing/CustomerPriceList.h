#pragma once

#include "items/pricelists/printing/PriceListPrint.h"
#include "items/pricelists/printing/PriceListRows.h"

namespace orva {
class PrintSurface;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::items {

// The customer price list "  LISTINO CLIENTI  ": per row the item code,
// description, unit, sale price without VAT ("###,##0.000") and VAT code,
// in the selection's order; in the group order a heading opens each new
// goods group. Pages break after the row whose top reaches 625 (525 for the
// company layout "8"), and every page starts with the header.
//
// An empty selection starts no print job. A row without a sale price ends
// the print there, after its code, description and unit: the pages so far
// are sent and the outcome names the item.
PriceListPrint printCustomerPriceList(PrintSurface& surface, db::Database& data, const PriceListSelection& selection,
                                      const PriceListHeading& heading);

}  // namespace orva::items
