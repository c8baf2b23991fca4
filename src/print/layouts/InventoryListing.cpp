#include "print/DocumentLayout.h"
#include "print/layouts/InventoryLayouts.h"
#include "print/layouts/ListingParts.h"

namespace orva::print {

// The inventories' kind stands where a list of sales shows the customer;
// an inventory has no delivery site, so that column stays empty.
const DocumentLayout& inventoryListLayout() {
  static const QList<OrderColumn> columns{
      {2, 40, "Numero", Content::of("{line.numero:n}")},
      {40, 80, " Data ", Content::of("{line.data}")},
      {80, 190, " Cliente  ", Content::of("{line.cliente:30}")},
      {190, 290, "  Sede   "},
      {290, 330, " Imponibile", Content::of("{line.imponibile:n}")},
      {330, 370, "  Iva  ", Content::of("{line.iva:n}")},
      {370, 410, " Totale ", Content::of("{line.totale:n}")},
      {410, 445, "  Tipo ", Content::of("{line.tipo}")},
  };
  static const BoxRows header = listingHeader(" ELENCO INVENTARI ", columns, ListingPeriod::BothSides);
  static const BoxRows totals = listingAmountTotals();
  static const DocumentLayout layout{
      QStringLiteral("Elenco inventari"), {&header}, std::nullopt, listingRows(columns), std::nullopt,
      {&totals}, 450, 650,
  };
  return layout;
}

}  // namespace orva::print
