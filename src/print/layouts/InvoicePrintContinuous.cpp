#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/InvoicePrintLayouts.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/InvoicePrintParts.h"

namespace orva::print {

// The invoice on continuous stationery, values only: the head of every
// page down to Y 225, where the rows begin; each row 2 units under the line
// before (a delivery note's reference row 10), 16 rows to a page counting
// the reference rows; on the last page the taxable total at (70, 420),
// every VAT slot with an amount from Y 441 ten apart (taxable at 70, code
// at 116, tax at 176), the totals row at 521, the total again at 581 and
// the closing mark 20 under it, all in bold.
const DocumentLayout& invoicePrintContinuousLayout() {
  static const TextBlock header("times new roman", 0, invoicePrintHeadRows() + QList<TextRow>{
      TextRow(RowY::below(20), {
          {Place::at(15), 10, Style::Plain, "{company.banca}"},
          {Place::at(115), 10, Style::Plain, "Abi: {company.abi}"},
          {Place::at(165), 10, Style::Plain, "Cab: {company.cab}"},
          {Place::at(215), 10, Style::Plain, "Cin: {company.cin}"},
          {Place::at(265), 10, Style::Plain, "C/C: {company.ccbanca}"},
          {Place::at(385), 10, Style::Plain, "{doc.dataor}"},
          {Place::at(465), 10, Style::Plain, "{doc.numero}"},
          {Place::at(515), 10, Style::Plain, "{page.npag}", End::LineEnd},
      }),
      TextRow(RowY::below(14), {
          {Place::at(15), 10, Style::Plain, "{doc.cliente}"},
          {Place::at(245), 10, Style::Plain, "{party.piva}", End::LineEnd},
      }),
      TextRow(RowY::below(10), {{Place::at(15), 10, Style::Plain, "{terms.pagamento}", End::LineEnd}}),
      // The rows begin one line under Y 225 whatever the lines above took.
      TextRow(RowY::at(225), {{Place::at(15), 10, Style::Plain, "", End::LineEnd}}),
  });
  static const LineRows rows{
      "times new roman", RowY::below(2), 16, {
          invoiceNoteReferenceColumn(97, 8, 10),
          Column(Place::at(17), Content::of("{line.articoli}"), 10, Bold::Off, "!line.rifddt").within(95),
          Column(Place::at(97), Content::of("{line.descrizione}"), 10, Bold::Off, "!line.rifddt").wrapping(235),
          Column(Place::at(237), Content::of("{line.unitam}"), 10, Bold::Off, "!line.rifddt").within(295),
          Column(Place::at(297), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 10, Bold::Off,
                 "!line.rifddt").within(365),
          Column(Place::at(367), Content::number("line.prezzo", "###,##0.00000", Align::Pad, 10), 10, Bold::Off,
                 "!line.rifddt").within(465),
          Column(Place::at(467), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 10, Bold::Off,
                 "!line.rifddt").within(507),
          Column(Place::at(509), Content::of("{line.iva}"), 10, Bold::Off, "!line.rifddt", End::LineEnd),
      }};
  static const VatTable vatTable(441, 10, 511, 10, {
      {VatColumn::Field::Taxable, 70, 114},
      {VatColumn::Field::Code, 116, 174},
      {VatColumn::Field::Tax, 176, 260},
  });
  static const TextBlock totals("times new roman", 0, {
      TextRow(RowY::at(420), {{Place::at(70), 10, Style::Bold, "{vat.totimp:a}", End::LineEnd}}),
      TextRow(RowY::at(521), {
          {Place::at(70), 10, Style::Bold, "{vat.totimp:a}"},
          {Place::at(176), 10, Style::Bold, "{vat.totiva:a}"},
          PlacedText(Place::at(486), 10, Style::Bold, "{vat.totale:a}", End::LineEnd).fitting(519),
      }),
      TextRow(RowY::at(581), {PlacedText(Place::at(486), 10, Style::Bold, "{vat.totale:a}", End::LineEnd).fitting(519)}),
      TextRow(RowY::below(20), {{Place::at(486), 10, Style::Bold, " .", End::LineEnd}}),
  });
  static const DocumentLayout layout{
      QStringLiteral("Fattura"), {&header}, std::nullopt, rows, std::nullopt, {&vatTable, &totals},
  };
  return layout;
}

}  // namespace orva::print
