#include "print/DocumentLayout.h"
#include "print/layouts/ListLayouts.h"
#include "print/layouts/ListingParts.h"

namespace orva::print {

const DocumentLayout& returnListLayout() {
  // Every number as it stands, its sign a blank.
  static const QList<OrderColumn> columns{
      {2, 40, "Numero", Content::of("{line.numero:n}")},
      {40, 80, " Data ", Content::of("{line.data}")},
      {80, 190, " Cliente  ", Content::of("{line.fornitore:30}")},
      {190, 290, "  Sede   ", Content::of("{line.sede:25}")},
      {290, 330, " Imponibile", Content::of("{line.imponibile:n}")},
      {330, 370, "  Iva  ", Content::of("{line.iva:n}")},
      {370, 410, " Totale ", Content::of("{line.totale:n}")},
      {410, 445, "  Tipo ", Content::of("{line.tipo}")},
  };
  static const BoxRows header = listingHeader(" ELENCO FATTURE ", columns, ListingPeriod::BothSides);
  static const BoxRows totals = listingAmountTotals();
  static const DocumentLayout layout{
      QStringLiteral("Elenco resi a fornitori"), {&header}, std::nullopt, listingRows(columns), std::nullopt,
      {&totals}, 450, 650,
  };
  return layout;
}

}  // namespace orva::print
