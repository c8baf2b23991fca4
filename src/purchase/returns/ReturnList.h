#pragma once

#include "documents/ListConditions.h"
#include "purchase/lists/SupplierDocumentLists.h"

namespace orva::purchase {

// The returns to suppliers of the filter's company and year, by number,
// headed Data, Numero, Fornitore, Sede, Imponibile, Iva, Totale, Tipo,
// anno, codlis; the dates bound the return's date, the supplier its
// `cliente`. Every value bound.
documents::ListQuery returnListQuery(const SupplierListFilter& filter);

}  // namespace orva::purchase
