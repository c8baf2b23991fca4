/*
 * Lays out a supplier order as a commission proposal: logo, commissioning customer and delivery
 * place, title and number, supplier, goods, totals and notes. The header, the columns and the
 * notes are each built by a function on its first call and kept as statics, since the layout
 * stores pointers to the header and the notes. The headings, the row block and the totals come
 * from the shared supplier order parts. Alternative texts stand at the same place under opposite
 * conditions, so that they never print over each other.
 */
#include "print/DocumentLayout.h"
#include "print/blocks/PictureBlock.h"
#include "print/layouts/SupplierOrderLayouts.h"
#include "print/layouts/SupplierOrderParts.h"

namespace orva::print {

namespace commission_proposal_blocks {

using T = PlacedText;

// The customer who commissions the goods, with the site's address when
// the order names one; then when and where they are delivered.
const BoxRows& header() {
  // The rows stand at fixed heights that meet: 140 + 20 = 160 and 160 + 50 = 210, where the
  // headings begin and which the layout gives again as 210.0. Changing one height means moving
  // what follows. The last number of a text is its distance from the top of its row: the address
  // starts at 15 + 25 = 40, the site's when there is one, otherwise the customer's. At 70 the
  // delivery note, when filled, takes the place of the delivery date.
  static const BoxRows block("TERMINAL", 3, {
      BoxRow{RowY::at(15), 120, {
          {230, 440, {
              T(Place::at(235), 10, Style::Plain, "COMMITTENTE: ", End::KeepLine, nullptr, 5),
              T(Place::at(265), 10, Style::Plain, "A:  {customer.dsccliente}", End::KeepLine, "customer.dsccliente", 15),
              T(Place::at(265), 10, Style::Plain, "     {site.indirizzo}", End::KeepLine, "site", 25),
              T(Place::at(265), 10, Style::Plain, "     {site.cap}  {site.citta}  {site.provincia}", End::KeepLine,
                "site", 35),
              T(Place::at(265), 10, Style::Plain, "     {customer.indirizzo}", End::KeepLine, "!site", 25),
              T(Place::at(265), 10, Style::Plain, "     {customer.cap}  {customer.citta}  {customer.provincia}",
                End::KeepLine, "!site", 35),
              T(Place::at(265), 10, Style::Plain, "     P.iva: {customer.piva}", End::KeepLine, nullptr, 45),
              T(Place::at(265), 10, Style::Plain, "     Tel: {customer.telefono1}  Fax: {customer.fax}", End::KeepLine,
                nullptr, 55),
              T(Place::at(235), 10, Style::Plain, "Consegna: {doc.notec}", End::KeepLine, "doc.notec", 70),
              T(Place::at(235), 10, Style::Plain, "Consegna il: {doc.dataco}  ", End::KeepLine, "!doc.notec", 70),
              T(Place::at(265), 10, Style::Plain, "A:  {site.desede}", End::KeepLine, "doc.sedi#", 80),
              T(Place::at(265), 10, Style::Plain, "     {site.indirizzo}", End::KeepLine, "doc.sedi#", 90),
              T(Place::at(265), 10, Style::Plain, "     {site.cap}  {site.citta}  {site.provincia}", End::KeepLine,
                "doc.sedi#", 100),
              T(Place::at(265), 10, Style::Plain, "I D E M", End::KeepLine, "!doc.sedi#", 80),
          }},
      }},
      BoxRow{RowY::at(140), 20, {
          {10, 100, {T(Place::at(35), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
          // The title inside its box; the number in the box beside it,
          // where the title's line runs on to.
          {100, 300, {T(Place::at(125), 14, Style::Bold, "PROPOSTA DI COMMISSIONE", End::KeepLine, nullptr, 5)}},
          {300, 440, {T(Place::at(305), 12, Style::Bold, " Nr.   {doc.numero}  ", End::KeepLine, nullptr, 5)}},
      }},
      BoxRow{RowY::at(160), 50, {
          {10, 440, {
              T(Place::at(15), 10, Style::Bold, "Spett: {party.codfornitore:n}{party.dscfornitore:45}", End::KeepLine,
                nullptr, 5),
              T(Place::at(15), 10, Style::Bold, "        {party.indirizzo}", End::KeepLine, nullptr, 15),
              T(Place::at(15), 10, Style::Bold, "        {party.cap}  {party.citta} {party.provincia}", End::KeepLine,
                nullptr, 25),
              T(Place::at(15), 10, Style::Bold,
                "        P.Iva :{party.piva}  C.F. {party.codfis}          Tel: {party.telefono1}  Fax:  {party.fax}",
                End::KeepLine, nullptr, 35),
          }},
      }},
      supplierOrderHeadings(RowY::at(210)),
  });
  return block;
}

// Figures right-aligned in eleven characters and moved by their digits.
const QList<Column>& columns() {
  // The titles come from supplierOrderHeadings(), not from this list, so moving a column here does
  // not move its title. In "###,##0.000" a quantity of 1234.5 takes nine characters and gets two
  // blanks before it to make eleven.
  static const QList<Column> block{
      Column(Place::at(12), Content::of("{line.articoli}"), 10, Bold::Off),
      Column(Place::at(62), Content::of("{line.descrizione:30}"), 9, Bold::Off),
      Column(Place::at(200), Content::field("line.quantita", "###,##0.000", kSupplierOrderShifts, 11), 10, Bold::Off),
      Column(Place::at(242), Content::of("{line.unitam}"), 10, Bold::Off),
      Column(Place::at(260), Content::field("line.quanci", "###,##0.000", kSupplierOrderShifts, 11), 10, Bold::Off),
      Column(Place::at(310), Content::field("line.costo", "#,###,##0.000", kSupplierOrderShifts, 11), 10, Bold::Off),
      Column(Place::at(360), Content::field("line.totrig", "###,###,##0.00", kSupplierOrderShifts, 11), 10, Bold::Off),
      Column(Place::at(422), Content::of("{line.iva}"), 10, Bold::Off),
  };
  return block;
}

// The notes typed in the print form, 70 characters a line.
const BoxRows& note() {
  // When `doc.righe#` holds, the notes stand at 592 and 602, near the foot. Otherwise they move up
  // to 232 and 242, into the space under the headings, in smaller plain type.
  static const BoxRows block("TERMINAL", 1, {
      BoxRow{RowY::at(592), 0, {{0, 0, {
          T(Place::at(10), 10, Style::Bold, "Note: {doc.nota1}"),
          T(Place::at(10), 10, Style::Bold, "{doc.nota2}", End::KeepLine, nullptr, 10)}}},
             "doc.righe#"},
      BoxRow{RowY::at(232), 0, {{0, 0, {
          T(Place::at(10), 8, Style::Plain, "Note: {doc.nota1}"),
          T(Place::at(10), 8, Style::Plain, "{doc.nota2}", End::KeepLine, nullptr, 10)}}},
             "!doc.righe#"},
  });
  return block;
}

}  // namespace commission_proposal_blocks

const DocumentLayout& commissionProposalLayout() {
  namespace blocks = commission_proposal_blocks;
  // The picture's area ends at x 10 + 220 = 230, where the customer's box begins.
  static const PictureBlock logo("doc.logo", QRectF(10, 20, 220, 200));
  static const DocumentLayout layout{
      QStringLiteral("Proposta di commissione"), {&logo, &blocks::header()}, 210.0,
      supplierOrderRows(blocks::columns(), 21),
      std::nullopt, {&supplierOrderTotals(), &blocks::note()}, 450, 650, 550.0,
  };
  return layout;
}

}  // namespace orva::print
