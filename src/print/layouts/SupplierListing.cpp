#include "print/DocumentLayout.h"
#include "print/layouts/ListLayouts.h"
#include "print/layouts/ListingParts.h"

namespace orva::print {

namespace supplier_listing {

DocumentLayout makeLayout(ListedType type) {
  // Every number as it stands, its sign a blank; the site column is always
  // empty, the type's only when the list prints it.
  const QList<OrderColumn> columns{
      {2, 40, "Numero", Content::of("{line.numero:n}")},
      {40, 80, " Data ", Content::of("{line.data}")},
      {80, 190, " Fornitore  ", Content::of("{line.fornitore:30}")},
      {190, 290, "  Sede   "},
      {290, 330, " Imponibile", Content::of("{line.imponibile:n}")},
      {330, 370, "  Iva  ", Content::of("{line.iva:n}")},
      {370, 410, " Totale ", Content::of("{line.totale:n}")},
      {410, 445, "  Tipo ", Content::of(type == ListedType::Printed ? "{line.tipodoc}" : nullptr)},
  };
  // A period side the selection left open prints empty.
  const auto* header = new BoxRows(listingHeader("ELENCO ORDINI FORNITORI", columns, ListingPeriod::BothSides));
  static const BoxRows totals = listingAmountTotals();
  return DocumentLayout{
      QStringLiteral("Elenco documenti fornitori"), {header}, std::nullopt, listingRows(columns), std::nullopt,
      {&totals}, 450, 650,
  };
}

}  // namespace supplier_listing

const DocumentLayout& supplierListLayout(ListedType type) {
  static const DocumentLayout blank = supplier_listing::makeLayout(ListedType::Blank);
  static const DocumentLayout printed = supplier_listing::makeLayout(ListedType::Printed);
  return type == ListedType::Printed ? printed : blank;
}

}  // namespace orva::print
