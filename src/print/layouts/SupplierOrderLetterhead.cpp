/*
 * Lays out a supplier order under the company's picture: the supplier's address, the delivery date
 * and order number, the company beside the goods' destination, then the lines, the totals and a
 * delivery request. Header and closing stand at fixed positions, while the headings, line boxes
 * and totals come from builders shared with the other supplier orders. Fields are named in braces,
 * and conditions beside some texts choose between alternatives for the same purpose.
 */
#include "print/DocumentLayout.h"
#include "print/blocks/PictureBlock.h"
#include "print/layouts/SupplierOrderLayouts.h"
#include "print/layouts/SupplierOrderParts.h"

namespace orva::print {

// Alternatives are paired by opposite conditions: `site` and `!site` fill the destination at the
// same offsets 15, 25 and 35, and `doc.righe#` and `!doc.righe#` put the request at 594 or 234, so
// a pair must be changed together or both texts print. 594 lies below the totals, which end at
// 590, and 234 below the captions, which end at 210 + 15 = 225. Figures start at their place plus
// a move: 1234 has four integer digits, so 202 - 4 = 198, which supplierOrderRows brings back into
// the box starting at 200.
const DocumentLayout& supplierOrderLetterheadLayout() {
  using T = PlacedText;
  // The rectangle is x, y, width and height, so the picture's area ends at x 230, short of the
  // supplier's box at 250.
  static const PictureBlock logo("doc.logo", QRectF(10, 2, 220, 170));
  // The company orders (it is the supplier's customer); the goods go to the
  // order's site, else to its customer.
  static const BoxRows header("TERMINAL", 3, {
      BoxRow{RowY::at(20), 115, {
          {250, 440, {T(Place::at(255), 10, Style::Plain, "Spett.le ", End::KeepLine, nullptr, 15),
                      T(Place::at(255), 10, Style::Plain, "{party.dscfornitore:45}", End::KeepLine, nullptr, 35),
                      T(Place::at(255), 10, Style::Plain, "{party.indirizzo}", End::KeepLine, nullptr, 50),
                      T(Place::at(255), 10, Style::Plain, "{party.cap}  {party.citta}  {party.provincia}",
                        End::KeepLine, nullptr, 65),
                      T(Place::at(255), 10, Style::Plain, "Tel:   {party.telefono1}", End::KeepLine, nullptr, 80),
                      T(Place::at(255), 10, Style::Plain, "Fax:  {party.fax}", End::KeepLine, nullptr, 90)}},
      }},
      BoxRow{RowY::at(140), 20, {
          {10, 100, {T(Place::at(35), 10, Style::Bold, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
          {100, 300, {T(Place::at(125), 14, Style::Bold, "CONSEGNA IL  {doc.dataco}", End::KeepLine, nullptr, 5)}},
          {300, 440, {T(Place::at(330), 14, Style::Bold, "ORDINE Nr.   {doc.numero}", End::KeepLine, nullptr, 5)}},
      }},
      BoxRow{RowY::at(160), 50, {
          {10, 250, {T(Place::at(15), 10, Style::Bold, "Cliente: {company.dscutente}", End::KeepLine, nullptr, 5),
                     T(Place::at(15), 10, Style::Bold, "        {company.indirizzo}", End::KeepLine, nullptr, 15),
                     T(Place::at(15), 10, Style::Bold, "        {company.cap}  {company.località} {company.pr}",
                       End::KeepLine, nullptr, 25),
                     T(Place::at(15), 10, Style::Bold, "        P.iva: {company.piva}", End::KeepLine, nullptr, 35)}},
          {250, 440, {T(Place::at(255), 10, Style::Bold, "Destinazione: ", End::KeepLine, nullptr, 5),
                      T(Place::at(255), 10, Style::Bold, "A:  {site.desede}", End::KeepLine, "site", 15),
                      T(Place::at(255), 10, Style::Bold, "    {site.indirizzo}", End::KeepLine, "site", 25),
                      T(Place::at(255), 10, Style::Bold, "    {site.cap}  {site.citta}  {site.provincia}",
                        End::KeepLine, "site", 35),
                      T(Place::at(255), 10, Style::Bold, "A:  {customer.dsccliente}", End::KeepLine, "!site", 15),
                      T(Place::at(255), 10, Style::Bold, "    {customer.indirizzo}", End::KeepLine, "!site", 25),
                      T(Place::at(255), 10, Style::Bold,
                        "    {customer.cap}  {customer.citta}  {customer.provincia}", End::KeepLine, "!site", 35)}},
      }},
      supplierOrderHeadings(RowY::at(210)),
  });
  // Figures right-aligned in twelve characters and moved by their digits;
  // a quantity or cost of 0 leaves its box empty.
  static const QList<Column> columns{
      Column(Place::at(12), Content::of("{line.articoli}"), 10, Bold::Off),
      Column(Place::at(62), Content::of("{line.descrizione:32}"), 9, Bold::Off),
      Column(Place::at(202), Content::field("line.quantita", "###,##0.000", kSupplierOrderShifts, 12), 10, Bold::Off,
             "line.quantita#"),
      Column(Place::at(242), Content::of("{line.unitam}"), 10, Bold::Off),
      Column(Place::at(262), Content::field("line.quanci", "###,##0.000", kSupplierOrderShifts, 12), 10, Bold::Off,
             "line.quanci#"),
      Column(Place::at(312), Content::field("line.costo", "###,##0.000", kSupplierOrderShifts, 12), 10, Bold::Off,
             "line.costo#"),
      Column(Place::at(362), Content::field("line.totrig", "###,##0.000", kSupplierOrderShifts, 12), 10, Bold::Off),
      Column(Place::at(422), Content::of("{line.iva}"), 10, Bold::Off),
  };
  // The delivery request, with the company's fax, under the totals or
  // under the captions of an order without lines.
  static const BoxRows note("TERMINAL", 1, {
      BoxRow{RowY::at(594), 0, {{0, 0, {
          T(Place::at(12), 10, Style::Bold,
            "NOTE: SI PREGA CONSEGNARE CON DDT SENZA PREZZI E INVIARE COPIA DELLO STESSO ALLO {company.fax}"),
          T(Place::at(37), 10, Style::Bold, "IL GIORNO STESSO DELLA CONSEGNA. GRAZIE", End::KeepLine, nullptr, 10)}}},
             "doc.righe#"},
      BoxRow{RowY::at(234), 0, {{0, 0, {
          T(Place::at(12), 8, Style::Plain,
            "NOTE: SI PREGA CONSEGNARE CON DDT SENZA PREZZI E INVIARE COPIA DELLO STESSO ALLO {company.fax}"),
          T(Place::at(37), 8, Style::Plain, "IL GIORNO STESSO DELLA CONSEGNA. GRAZIE", End::KeepLine, nullptr, 10)}}},
             "!doc.righe#"},
  });
  // 210.0 repeats the top of the headings, and the first row starts 20 below it, at 230. The 21
  // rows of 15 then end at 230 + 315 = 545, inside the frame that closes at 550; a 22nd would end
  // at 560, over the totals. The blocks are held by address, which is why they are static.
  static const DocumentLayout layout{
      QStringLiteral("Ordine fornitore"), {&logo, &header}, 210.0, supplierOrderRows(columns, 21), std::nullopt,
      {&supplierOrderTotals(), &note}, 450, 650, 550.0,
  };
  return layout;
}

}  // namespace orva::print
