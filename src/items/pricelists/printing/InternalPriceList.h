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

// The internal-use price list "  LISTINO USO INTERNO  ": per row the item
// code, description, unit, the cost stored in the row ("Ultimo Costo"), the
// sale price (both "###,##0.000"), the margin of the price over that cost
// ("##0.00", percent of the price) and the VAT code. With `supplierLines`
// each item is followed by one line per supplier price-list row of the item
// (`listi02`): the supplier list's description, its cost and the margin of
// the item's sale price over it. The order "Per importanza" is not one of
// this list's: the caller passes the code or description order instead.
//
// Item lines and group headings break the page at 625 (525 for the company
// layout "8"), supplier lines at 625. An empty selection starts no print
// job. Amounts that hold no value leave their cell, and the margins that
// need them, empty.
PriceListPrint printInternalPriceList(PrintSurface& surface, db::Database& data, const PriceListSelection& selection,
                                      const PriceListHeading& heading, bool supplierLines);

}  // namespace orva::items
