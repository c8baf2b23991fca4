#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/NoteSheetParts.h"
#include "print/layouts/OrderLayouts.h"
#include "print/layouts/OrderParts.h"

namespace orva::print {

// The letterhead stands where the old form drew the company's picture, in
// the 220 x 170 frame at the top left.
const DocumentLayout& orderFormLayout() {
  using T = PlacedText;
  static const QList<OrderColumn> columns{{10, 50, "Codice"},   {50, 120, " Barcode "},  {120, 250, " Descrizione"},
                                          {250, 270, " UM"},    {270, 310, " Quantità"}, {310, 340, "colli"},
                                          {340, 390, "Prezzo V."}, {390, 430, " "}};
  static const TextBlock letterhead = noteSheetLetterhead(14);
  static const BoxRows header("times new roman", 3, {
      BoxRow{RowY::at(175), 20, {
          printDateCell(10, 100, 15, 60, 5),
          {100, 430, {T(Place::at(105), 14, Style::Bold, " ORDINE CLIENTE Nr.   {doc.numero}  Del  {doc.dataor}",
                        End::LineEnd, nullptr, 5)}},
      }},
      BoxRow{RowY::below(5), 40, {
          {10, 300, {T(Place::at(15), 10, Style::Bold, "Cliente ", End::KeepLine, nullptr, 5),
                     T(Place::at(70), 10, Style::Bold, "{party.dsccliente:45}", End::KeepLine, nullptr, 5),
                     T(Place::at(15), 10, Style::Bold, "sede Consegna ", End::KeepLine, nullptr, 15),
                     T(Place::at(70), 10, Style::Bold, "{site.desede}                    Tel. {site.telefono1}",
                       End::KeepLine, nullptr, 15),
                     T(Place::at(15), 10, Style::Bold, "Indirizzo     ", End::KeepLine, nullptr, 25),
                     T(Place::at(70), 10, Style::Bold, "{site.indirizzo}  {site.citta}", End::LineEnd, nullptr, 25)}},
          {300, 430, {T(Place::at(305), 10, Style::Bold, " ", End::LineEnd, nullptr, 5)}},
      }},
      orderHeadings(RowY::next(40), 15, 10, columns),
  }, 15);
  static const BoxRows totals("times new roman", 1, {
      BoxRow{RowY::below(5), 20, {totalCell(10, 40, " Totali "), totalCell(40, 140, "Quantità =", 90, "{doc.totqta:a}"),
                                  totalCell(140, 240, "Colli =", 190, "{doc.totcolli:a}"),
                                  totalCell(240, 430, "Controllo ")}},
      BoxRow{RowY::next(20), 20, {totalCell(40, 120, "Imponibile =", 90, "{doc.imponibile:a}"),
                                  totalCell(120, 180, "Sconto =", 150, "{doc.totsconto:a}"),
                                  totalCell(180, 270, "Imp.netto= ", 230, "{doc.imponibile:a}"),
                                  totalCell(270, 330, "Iva = ", 300, "{doc.totiva:a}"),
                                  totalCell(330, 430, "TOTALE = ", 380, "{doc.totfattura:a}")}},
  });
  static const DocumentLayout layout{
      QStringLiteral("Ordine cliente"),
      {&letterhead, &header},
      std::nullopt,
      LineRows{"times new roman", RowY::step(20), 0, {
          Column(Place::at(12), Content::of("{line.articoli}"), 10, Bold::Off),
          Column(Place::at(52), Content::of("{line.eanrig}"), 10, Bold::Off),
          Column(Place::at(122), Content::of("{line.descrizione}"), 10, Bold::Off),
          Column(Place::at(252), Content::of("{line.unitam}"), 10, Bold::Off),
          Column(Place::at(272), Content::of("{line.quantita}"), 10, Bold::Off),
          Column(Place::at(312), Content::of("{line.colli}"), 10, Bold::Off),
          Column(Place::at(342), Content::number("line.prezzo", kAmountPattern), 10, Bold::Off),
          Column(Place::at(392), Content::number("line.totrig", kAmountPattern), 10, Bold::Off),
      }, RowBoxes{orderCells(columns), 20, 2, 5, 600.0}},
      std::nullopt,
      {&totals},
      450,
      650,
  };
  return layout;
}

}  // namespace orva::print
