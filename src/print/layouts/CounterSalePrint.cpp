/*
 * Builds the printout of one counter sale from a column table, a boxed header and a totals strip.
 * The table makes both the heading row and the line rows, so a changed edge moves the two
 * together. The header and totals are static because the layout stores only their addresses, and
 * everything is built once, on the first call.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/CounterLayouts.h"
#include "print/layouts/ListingParts.h"

namespace orva::print {

const DocumentLayout& counterSaleLayout() {
  using T = PlacedText;
  static const QList<OrderColumn> columns{
      {10, 50, "Codice", Content::of("{line.codice}")},
      {50, 250, " Descrizione", Content::of("{line.descrizione}")},
      {250, 290, "Prezzo Cop.", Content::of("{line.prezzo:a}")},
      {290, 310, "Sconto", Content::of("{line.sconto}")},
      {310, 350, "Prezzo Sc.", Content::of("{line.przsco:a}")},
      {350, 370, "Qtà", Content::of("{line.quantita}")},
      {370, 410, "Importo", Content::of("{line.totale:a}")},
      {410, 430, "Iva", Content::of("{line.iva}")},
  };
  static const BoxRows header("times new roman", 3, {
      BoxRow{RowY::at(25), 20, {
          {10, 100, {T(Place::at(35), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
          {100, 300, {T(Place::at(115), 14, Style::Bold, " VENDITA Nr.   {doc.numero}  Del  {doc.data}", End::KeepLine,
                        nullptr, 5)}},
          {300, 430, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
      }},
      BoxRow{RowY::below(5), 20, {
          {10, 300, {T(Place::at(15), 10, Style::Bold, "Cliente : {doc.dsccliente:45}", End::KeepLine, nullptr, 5)}},
          {300, 430, {T(Place::at(305), 10, Style::Bold, " ", End::LineEnd, nullptr, 5)}},
      }},
      orderHeadings(RowY::below(5), 15, 8, columns),
  }, kListingRowsFrom);
  // These edges are written by hand, not taken from `columns`: they have to span the same 10 to
  // 430 for the strip to line up with the table. In the cell from 70 to 140, for instance, the
  // caption is followed by the quantity at 120.
  static const BoxRows totals = listingTotals({
      totalCell(10, 70, " Totali "), totalCell(70, 140, "Quantità =", 120, "{doc.totqta}"),
      totalCell(140, 240, "Importo =", 190, "{doc.totlordo}"), totalCell(240, 340, " Sconto  =", 290, "{doc.totsconto}"),
      totalCell(340, 430, "Netto =", 390, "{doc.totnetto}"),
  });
  static const DocumentLayout layout{
      QStringLiteral("Vendita"), {&header}, std::nullopt, listingRows(columns), std::nullopt, {&totals}, 450, 650,
  };
  return layout;
}

}  // namespace orva::print
