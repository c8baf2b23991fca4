#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/ReturnLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace return_continuous {

// The row of the first VAT slot, beside the carriage terms, and the rows
// the later slots share under it: the totals row stands 18 under the last.
constexpr double kFirstSlotY = 497;
constexpr double kLaterSlotsTop = 509;
constexpr double kLaterSlotsBottom = 529;

const TextBlock& header() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::below(85), {
          {Place::at(15), 10, Style::Plain, "{site.desede}", End::KeepLine, "site"},
          {Place::at(15), 10, Style::Plain, "I D E M", End::KeepLine, "!site"},
          PlacedText(Place::at(285), 10, Style::Bold, "{party.dsccliente}", End::LineEnd).fitting(518),
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.indirizzo}", End::KeepLine, "site"},
          {Place::at(285), 10, Style::Plain, "{party.indirizzo}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.cap}     {site.citta}", End::KeepLine, "site"},
          {Place::at(285), 10, Style::Plain, "{party.cap}     {party.citta}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
          {Place::at(285), 10, Style::Plain, "{party.provincia}", End::LineEnd},
      }),
      TextRow(RowY::below(17), {
          {Place::at(15), 10, Style::Plain, "{doc.cliente:n}"},
          {Place::at(185), 10, Style::Plain, "{party.piva}"},
          {Place::at(285), 10, Style::Plain, "{doc.causa}"},
          {Place::at(385), 10, Style::Plain, "{doc.dataor}"},
          {Place::at(465), 10, Style::Plain, "{doc.numero:n}"},
          {Place::at(515), 10, Style::Plain, "{page.npag:n}", End::LineEnd},
      }),
      TextRow(RowY::below(10), {
          {Place::at(15), 10, Style::Plain, "{terms.pagamento}"},
          // The bank's name in a smaller type rather than over its codes;
          // the account number likewise rather than past the paper's edge.
          PlacedText(Place::at(265), 10, Style::Plain, "{company.banca}").fitting(313),
          {Place::at(315), 10, Style::Plain, "Abi: {company.abi}"},
          {Place::at(365), 10, Style::Plain, "Cab: {company.cab}"},
          {Place::at(415), 10, Style::Plain, "Cin: {company.cin}"},
          PlacedText(Place::at(465), 10, Style::Plain, "C/C: {company.ccbanca}").fitting(520),
      }),
  });
  return block;
}

// The taxable total alone and the stamp duty; the first slot beside the
// carriage terms; the totals row; the transport data and the note when
// the type carries them.
const TextBlock& closing() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(475), {
          {Place::at(70), 10, Style::Plain, "{vat.totimp:a}", End::LineEnd},
          {Place::at(455), 10, Style::Plain, "{vat.bolli:a}", End::LineEnd},
      }),
      TextRow(RowY::at(kFirstSlotY), {
          {Place::at(120), 10, Style::Plain, "{doc.imp01:a}", End::KeepLine, "doc.imp01#"},
          {Place::at(170), 10, Style::Plain, "{doc.iva01}", End::KeepLine, "doc.imp01#"},
          {Place::at(230), 10, Style::Plain, "{doc.ims01:a}", End::KeepLine, "doc.imp01#"},
          {Place::at(435), 10, Style::Plain, "{doc.porto}", End::LineEnd, "doc.porto"},
          {Place::at(435), 10, Style::Plain, " ", End::LineEnd, "!doc.porto"},
      }),
      TextRow(RowY::at(kLaterSlotsBottom + 18), {
          {Place::at(280), 10, Style::Plain, "{vat.totimp:a}"},
          {Place::at(380), 10, Style::Plain, "{vat.totiva:a}"},
          {Place::at(480), 10, Style::Plain, "{vat.totale:a}", End::LineEnd},
      }),
      TextRow(RowY::below(20), {
          {Place::at(115), 10, Style::Plain, "{doc.acura}"},
          {Place::at(210), 10, Style::Plain, "{doc.aspetto}"},
          {Place::at(346), 10, Style::Plain, "{doc.colli}"},
          {Place::at(380), 10, Style::Plain, "{doc.peso}"},
          {Place::at(405), 10, Style::Plain, "{doc.dataus}"},
          {Place::at(480), 10, Style::Plain, "{doc.oraus}", End::LineEnd},
      }, "type.stafi=SI"),
      TextRow(RowY::next(30), {{Place::at(118), 10, Style::Plain, "{doc.note}", End::LineEnd}}, "type.stafi=SI"),
  });
  return block;
}

// The slots after the first, each holding an amount, at their places
// under it; more than three close up in a smaller type above the totals.
const VatTable& laterSlots() {
  static const VatTable block(kLaterSlotsTop, 10, kLaterSlotsBottom, 10, {
      {VatColumn::Field::Taxable, 70, 114},
      {VatColumn::Field::Code, 116, 174},
      {VatColumn::Field::Tax, 176, 278},
  });
  return block;
}

}  // namespace return_continuous

// The return on continuous stationery. Each page: the type's title with the
// legal reference, the destination (the site, or "I D E M") beside the
// addressee (bold name), the party's code, VAT number, the reason, date,
// number and page, then the payment terms with the company's bank. Rows of
// 8 points from Y 260, 10 apart, 19 to a page: code and description (bold
// on a reference line), unit, quantity lined up by blanks (also 0), price,
// discount or the free-goods and goods-discount marks, the amount lined up
// or "Sconto Merce", the VAT code. The totals once, on the last page.
const DocumentLayout& returnContinuousLayout() {
  namespace blocks = return_continuous;
  using namespace return_continuous;
  static const DocumentLayout layout{
      QStringLiteral("Documento"),
      {&documentTypeTitles(), &blocks::header()},
      250,
      LineRows{"times new roman", RowY::step(10), 19, {
          Column(Place::at(17), Content::of("{line.articoli}"), 8, Bold::Reference).within(87),
          Column(Place::at(87), Content::of("{line.descrizione}"), 8, Bold::Reference).wrapping(269),
          Column(Place::at(269), Content::of("{line.unitam}"), 8, Bold::Off).within(290),
          Column(Place::at(290), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 8, Bold::Off,
                 "line.quantita"),
          Column(Place::at(370), Content::number("line.prezzo", kReturnPricePattern), 8, Bold::Off,
                 "line.prezzo#").within(420),
          Column(Place::at(420), Content::number("line.sconto", kAmountPattern), 8, Bold::Off, "line.sconto#")
              .within(463),
          Column(Place::at(420), Content::of("OM"), 8, Bold::Off, "!line.sconto# line.bflag1=O"),
          Column(Place::at(420), Content::of("SM"), 8, Bold::Off, "!line.sconto# line.bflag1=S"),
          Column(Place::at(463), Content::of("Sconto Merce"), 8, Bold::Off, "line.totrig# line.bflag1=S"),
          Column(Place::at(463), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 8, Bold::Off,
                 "line.totrig# !line.bflag1=S").within(510),
          Column(Place::at(510), Content::of("{line.iva}"), 8, Bold::Off, nullptr, End::LineEnd),
      }},
      std::nullopt,
      {&blocks::closing(), &blocks::laterSlots()},
  };
  return layout;
}

}  // namespace orva::print
