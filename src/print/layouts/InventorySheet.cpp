#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/InventoryLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace inventory_sheet {

// The finished cost, to five decimals.
constexpr const char* kCostPattern = "###,##0.00000";
// Rows stop at the item frame: at 38 rows a page they would run on into
// the VAT table, so a full frame breaks the page before the count does.
constexpr double kItemFrameBottom = 540;

const PageFrame& frame() {
  static const PageFrame block(
      "TERMINAL", 4,
      QList<FramedBox>{box(2, 10, 350, 100), box(352, 10, 510, 100), caption(355, 40, "NUMERO", 10),
                       caption(355, 60, "DEL", 10), caption(460, 90, "PAGINA", 8)} +
          itemTableBoxes({{2, 70, 4, " COD.ARTICOLO"},
                          {70, 270, 74, "DESCRIZIONE ARTICOLO"},
                          {270, 290, 272, "U.M."},
                          {290, 350, 292, "QUANTITA'"},
                          {350, 420, 352, "COSTO FINITO"},
                          {420, 490, 422, "IMPORTO"},
                          {490, 510, 492, "IVA"}},
                         8, kItemFrameBottom, 105) +
          vatColumnBoxes(542, 602) +
          QList<FramedBox>{{330, 542, 510, 562, 331, 544, "TOTALE IMPONIBILE", 5},
                           {330, 562, 510, 582, 331, 564, "TOTALE IVA", 5},
                           {430, 562, 510, 582, 431, 564, "QUANTITA)", 5},
                           {330, 582, 510, 602, 331, 584, "TOTALE IMPORTO", 5}});
  return block;
}

const TextBlock& documentData() {
  static const TextBlock block("TERMINAL", 0, {
      TextRow(RowY::at(40), {{Place::at(400), 10, Style::Plain, "{doc.numero:n}"}}),
      TextRow(RowY::at(60), {{Place::at(400), 10, Style::Plain, "{doc.dataor}"}}),
      TextRow(RowY::at(90), {{Place::at(495), 8, Style::Plain, "{page.npag:n}"}}),
  });
  return block;
}

// Each line of the letterhead 2 below where the one before left the
// print position; the rows start one empty line 15 below the last.
const TextBlock& letterhead() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(22), {{Place::at(15), 20, Style::Bold, "{company.dscutente}"}}),
      TextRow(RowY::below(20), {{Place::at(15), 10, Style::Plain, "{company.indirizzo}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "{company.cap}     {company.località}  {company.pr}"}}),
      TextRow(RowY::below(2), {{Place::at(245), 10, Style::Plain, " ", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain,
                                "Tel.  {company.telefono1:15}  Fax  {company.fax:15}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "P.Iva :     {company.piva}", End::LineEnd}}),
      TextRow(RowY::below(15), {{Place::at(0), 10, Style::Plain, "", End::LineEnd}}),
  });
  return block;
}

const TextBlock& totals() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(546), {{Place::at(450), 10, Style::Plain, "{vat.totimp:a}", End::LineEnd}}),
      TextRow(RowY::at(566), {{Place::at(385), 10, Style::Plain, "{vat.totiva:a}"},
                              {Place::at(470), 10, Style::Plain, "{totals.totqta:a}"}}),
      TextRow(RowY::at(586), {{Place::at(450), 10, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
  });
  return block;
}

// Every slot with an amount: five rows at their pitch, more close up
// inside the table.
const VatTable& vatTable() {
  static const VatTable block(550, 10, 590, 10, {
      {VatColumn::Field::Code, 5, 30},
      {VatColumn::Field::Description, 35, 130},
      {VatColumn::Field::Taxable, 171, 230},
      {VatColumn::Field::Tax, 271, 330},
  });
  return block;
}

}  // namespace inventory_sheet

// The inventory on an A4 sheet: the title of its document type over its
// number, date and page at the top right, the company's letterhead at the
// top left; the item table with its headings at Y 105, the VAT table and
// the totals boxes under it; rows of code, description, unit, quantity,
// finished cost, amount and VAT code, 38 to a page as far as the item frame
// holds them (35), in item-code order; on
// the last page every VAT slot holding an amount, the stored totals and
// the sum of the quantities.
const DocumentLayout& inventorySheetLayout() {
  namespace blocks = inventory_sheet;
  using inventory_sheet::kCostPattern;
  using inventory_sheet::kItemFrameBottom;
  static const TextBlock title("times new roman", 0, {
      TextRow(RowY::at(15), {{Place::at(360), 12, Style::Plain, "{type.testos:25}", End::LineEnd}}),
  });
  static const DocumentLayout layout{
      QStringLiteral("Inventario"),
      {&title, &blocks::frame(), &blocks::documentData(), &blocks::letterhead()},
      std::nullopt,
      LineRows{"times new roman", RowY::below(4), 38, {
          Column(Place::at(4), Content::of("{line.articoli}"), 8, Bold::Reference).within(70),
          Column(Place::at(72), Content::of("{line.descrizione}"), 8, Bold::Keep).within(270),
          Column(Place::at(272), Content::of("{line.unitam}"), 8, Bold::Keep, nullptr, End::LineEnd).within(290),
          Column(Place::at(310), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 8, Bold::Keep,
                 "line.quantita#").within(350),
          Column(Place::at(380), Content::number("line.prezzo", kCostPattern), 8, Bold::Keep,
                 "line.quantita# line.prezzo#").within(420),
          Column(Place::at(402), Content::number("line.sconto", kAmountPattern), 8, Bold::Keep,
                 "line.quantita# line.sconto#").within(420),
          Column(Place::at(402), Content::of("OM"), 8, Bold::Keep, "line.quantita# !line.sconto# line.bflag1=O",
                 End::LineEnd).within(420),
          Column(Place::at(402), Content::of("SM"), 8, Bold::Keep, "line.quantita# !line.sconto# line.bflag1=S",
                 End::LineEnd).within(420),
          Column(Place::at(430), Content::of("Sconto Merce"), 8, Bold::Keep, "line.quantita# line.bflag1=S",
                 End::LineEnd).within(490),
          Column(Place::at(430), Content::of("OMAGGIO"), 8, Bold::Keep, "line.quantita# line.bflag1=O", End::LineEnd)
              .within(490),
          Column(Place::at(430), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 8, Bold::Keep,
                 "line.quantita# !line.bflag1=O !line.bflag1=S").within(490),
          Column(Place::at(492), Content::of("{line.iva}"), 8, Bold::Keep, "line.quantita# line.totrig#",
                 End::LineEnd).within(510),
          Column(Place::at(492), Content::of("  "), 8, Bold::Keep, "line.quantita# !line.totrig#", End::LineEnd),
      }, std::nullopt, kItemFrameBottom},
      std::nullopt,
      {&blocks::totals(), &blocks::vatTable()},
  };
  return layout;
}

}  // namespace orva::print
