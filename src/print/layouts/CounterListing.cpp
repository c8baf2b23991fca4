/*
 * Lays out the two printed lists of counter sales, one by sale and one by line. Both take the same
 * path: a column table feeds the heading and the rows, and the layout joins these with one totals
 * strip that both lists share. They differ only in the heading and field of the third column. Each
 * layout is built on the first call and kept, so later calls return the same object.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/CounterLayouts.h"
#include "print/layouts/ListingParts.h"

namespace orva::print {

namespace counter_listing {

// The list's columns, the third headed `named` over `name`. The rows end
// under the net amount; the two last headings stand over no row.
QList<OrderColumn> columns(const char* named, const char* name) {
  return {
      {2, 40, "Numero", Content::of("{line.numero:n}")},
      {40, 80, " Data ", Content::of("{line.data}")},
      {80, 190, named, Content::of(name)},
      {190, 290, " Importo lordo", Content::of("{line.lordo:a}")},
      {290, 330, " Sconto", Content::of("{line.sconto:a}")},
      {330, 370, " Netto", Content::of("{line.netto:a}")},
      {370, 410, ""},
      {410, 445, ""},
  };
}

// The layout keeps the addresses of `header` and `totals`, so both must outlive it; the callers
// pass statics for this reason. `mid(0, 6)` drops the two columns without content, so the rows end
// at 370 while the headings run on to 445.
DocumentLayout layout(const QList<OrderColumn>& columns, const BoxRows& header, const BoxRows& totals) {
  return {QStringLiteral("Elenco vendite"), {&header}, std::nullopt, listingRows(columns.mid(0, 6)), std::nullopt,
          {&totals}, 450, 650};
}

// The gross amount stands clear of its caption, which reaches past 190.
const BoxRows& totals() {
  static const BoxRows rows = listingTotals({totalCell(2, 70, " Totali "), totalCell(70, 140, ""),
                                             totalCell(140, 240, "Importo lordo=", 202, "{doc.totlordo}"),
                                             totalCell(240, 340, " Sconto=", 290, "{doc.totsconto}"),
                                             totalCell(340, 445, "Importo Netto=", 400, "{doc.totnetto}")});
  return rows;
}

}  // namespace counter_listing

const DocumentLayout& counterSaleListLayout() {
  static const QList<OrderColumn> columns = counter_listing::columns(" Cliente  ", "{line.ragsoc:30}");
  static const BoxRows header = listingHeader(" ELENCO VENDITE ", columns);
  static const DocumentLayout layout = counter_listing::layout(columns, header, counter_listing::totals());
  return layout;
}

const DocumentLayout& counterLineListLayout() {
  static const QList<OrderColumn> columns = counter_listing::columns(" Articolo ", "{line.descrizione:30}");
  static const BoxRows header = listingHeader(" ELENCO VENDITE ", columns);
  static const DocumentLayout layout = counter_listing::layout(columns, header, counter_listing::totals());
  return layout;
}

}  // namespace orva::print
