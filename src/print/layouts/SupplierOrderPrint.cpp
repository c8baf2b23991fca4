/*
 * Lays out the plain supplier order: a title row, the supplier beside the delivery address, the
 * lines, the totals and the supplier's note. The static blocks are built on the first call, and
 * the layout then refers to them by address. Headings, row boxes and totals come from the shared
 * supplier-order builders, so the places of the texts here have to suit those column edges. The
 * cost is printed as received, which leaves its rounding to whatever fills `line.costo`.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/SupplierOrderLayouts.h"
#include "print/layouts/SupplierOrderParts.h"

namespace orva::print {

// The delivery address is chosen by `company.dint` alone: three lines print when it is there and
// three others, at the same offsets 15, 25 and 35, when it is not, so the two sets must keep
// opposite conditions. The note is paired the same way on `doc.righe#`: at 595 under totals that
// end at 590, or at 115 under captions that end at 95 + 15 = 110.
const DocumentLayout& supplierOrderLayout() {
  using T = PlacedText;
  // The supplier beside where the goods go: the company's delivery address,
  // or its own when it has none. The captions end at 110, so 29 rows of 15
  // fill the page down to the totals at 550.
  static const BoxRows header("TERMINAL", 3, {
      BoxRow{RowY::at(25), 20, {
          {10, 100, {T(Place::at(35), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
          {100, 300, {T(Place::at(125), 14, Style::Bold, "ORDINE Nr.   {doc.numero}  Del  {doc.dataor}",
                        End::KeepLine, nullptr, 5)}},
          {300, 440, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
      }},
      BoxRow{RowY::at(45), 50, {
          {10, 200, {T(Place::at(15), 10, Style::Bold, "Spett: {party.codfornitore:n}{party.dscfornitore:45}",
                       End::KeepLine, nullptr, 5),
                     T(Place::at(15), 10, Style::Bold, "        {party.indirizzo}", End::KeepLine, nullptr, 15),
                     T(Place::at(15), 10, Style::Bold, "        {party.cap}  {party.citta} {party.provincia}",
                       End::KeepLine, nullptr, 25),
                     T(Place::at(15), 10, Style::Bold, "Tel: {party.telefono1}  Fax:  {party.fax}", End::KeepLine,
                       nullptr, 35)}},
          {250, 440, {T(Place::at(255), 10, Style::Bold, "Consegna entro il: {doc.dataco}", End::KeepLine, nullptr, 5),
                      T(Place::at(255), 10, Style::Bold, "A:  {company.dint}", End::KeepLine, "company.dint", 15),
                      T(Place::at(255), 10, Style::Bold, "     {company.dest}", End::KeepLine, "company.dint", 25),
                      T(Place::at(255), 10, Style::Bold, "     {company.dcap}  {company.dloc}  {company.dpr}",
                        End::KeepLine, "company.dint", 35),
                      T(Place::at(255), 10, Style::Bold, "A:  {company.dscutente}", End::KeepLine, "!company.dint", 15),
                      T(Place::at(255), 10, Style::Bold, "     {company.indirizzo}", End::KeepLine, "!company.dint", 25),
                      T(Place::at(255), 10, Style::Bold, "     {company.cap}  {company.località}  {company.pr}",
                        End::KeepLine, "!company.dint", 35)}},
      }},
      supplierOrderHeadings(RowY::at(95)),
  });
  // The bare numbers as they stand, the cost rounded to three decimals.
  static const QList<Column> columns{
      Column(Place::at(12), Content::of("{line.articoli}"), 10, Bold::Off),
      Column(Place::at(62), Content::of("{line.descrizione:30}"), 9, Bold::Off),
      Column(Place::at(202), Content::of("{line.quantita:n}"), 10, Bold::Off),
      Column(Place::at(242), Content::of("{line.unitam}"), 10, Bold::Off),
      Column(Place::at(262), Content::of("{line.quanci:n}"), 10, Bold::Off),
      Column(Place::at(312), Content::of("{line.costo:n}"), 10, Bold::Off),
      Column(Place::at(362), Content::number("line.totrig", "###,###,##0.00"), 10, Bold::Off),
      Column(Place::at(422), Content::of("{line.iva}"), 10, Bold::Off),
  };
  // The supplier's own note under the totals, or under the captions of an
  // order without lines.
  static const BoxRows note("TERMINAL", 1, {
      BoxRow{RowY::at(595), 0, {{0, 0, {T(Place::at(7), 10, Style::Bold, "{party.note}")}}}, "doc.righe#"},
      BoxRow{RowY::at(115), 0, {{0, 0, {T(Place::at(7), 8, Style::Plain, "{party.note}")}}}, "!doc.righe#"},
  });
  // 95.0 is the top of the headings and the rows start 20 below it, at 115, so 29 rows of 15 end
  // exactly at 115 + 435 = 550. The closing 550.0 matches the top of the totals in
  // supplierOrderTotals; moving the header, the row count or the totals means working this sum
  // again.
  static const DocumentLayout layout{
      QStringLiteral("Ordine fornitore"), {&header}, 95.0, supplierOrderRows(columns, 29), std::nullopt,
      {&supplierOrderTotals(), &note}, 450, 650, 550.0,
  };
  return layout;
}

}  // namespace orva::print
