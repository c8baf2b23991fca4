#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/ListLayouts.h"
#include "print/layouts/ListingParts.h"

namespace orva::print {

const DocumentLayout& invoiceListLayout() {
  // The taxable amount from 10 into its box, the VAT from its edge, each
  // moved by its figures; the total 2 into its box as it stands.
  static const QList<OrderColumn> columns{
      {2, 40, "Numero", Content::of("{line.numero:n}")},
      {40, 80, " Data ", Content::of("{line.data}")},
      {80, 190, " Cliente  ", Content::of("{line.cliente:30}")},
      {190, 290, "  Sede   ", Content::of("{line.sede:25}")},
      {290, 330, " Imponibile", Content::field11("line.imponibile", kAmountPattern, kListingFieldShifts), 10},
      {330, 370, "  Iva  ", Content::field11("line.iva", kAmountPattern, kListingFieldShifts), 0},
      {370, 410, " Totale ", Content::field11("line.totale", kAmountPattern, kNoFieldShifts)},
      {410, 445, "  Tipo ", Content::of("{line.tipo}")},
  };
  static const BoxRows header = listingHeader(" ELENCO FATTURE ", columns);
  static const BoxRows totals = listingAmountTotals();
  static const DocumentLayout layout{
      QStringLiteral("Elenco fatture"), {&header}, std::nullopt, listingRows(columns), std::nullopt, {&totals}, 450, 650,
  };
  return layout;
}

}  // namespace orva::print
