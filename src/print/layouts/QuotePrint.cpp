#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/OrderLayouts.h"
#include "print/layouts/OrderParts.h"

namespace orva::print {

const DocumentLayout& quoteLayout() {
  using T = PlacedText;
  static const QList<OrderColumn> columns{{10, 50, "Codice"},   {50, 120, " Barcode "},  {120, 250, " Descrizione"},
                                          {250, 270, " UM"},    {270, 310, " Quantità"}, {310, 340, "colli"},
                                          {340, 380, "Prezzo V."}, {380, 430, "Importo"}};
  static const BoxRows header("times new roman", 3, {
      BoxRow{RowY::at(25), 20, {
          printDateCell(10, 100, 15, 60, 5),
          {100, 300, {T(Place::at(105), 14, Style::Bold, "PREVENTIVO Nr.   {doc.numero}  Del  {doc.dataor}",
                        End::KeepLine, nullptr, 5)}},
          {300, 430, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
      }},
      BoxRow{RowY::below(5), 40, {
          {10, 300, {T(Place::at(15), 10, Style::Bold, "Cliente      : {party.dsccliente:45}", End::LineEnd, nullptr, 5),
                     T(Place::at(15), 10, Style::Bold,
                       "sede Consegna: {site.desede}                    Tel. {site.telefono1}", End::LineEnd, nullptr, 15),
                     T(Place::at(15), 10, Style::Bold, "Indirizzo    : {site.indirizzo}  {site.citta}", End::LineEnd,
                       nullptr, 25)}},
          {300, 430, {T(Place::at(305), 10, Style::Bold, "Note", End::LineEnd, nullptr, 5)}},
      }},
      orderHeadings(RowY::next(40), 15, 10, columns),
  }, 15);
  // An order without lines is a quote of its header alone.
  static const BoxRows totals("times new roman", 1, {
      BoxRow{RowY::below(0), 20, {totalCell(10, 40, " Totali "), totalCell(40, 140, "Quantità =", 90, "{doc.totqta:a}"),
                                  totalCell(140, 240, "Colli =", 190, "{doc.totcolli:a}"),
                                  totalCell(240, 430, "Firma per accettazione")},
             "doc.righe#"},
      BoxRow{RowY::next(20), 20, {totalCell(40, 120, "Imponibile =", 90, "{doc.totlordo:a}"),
                                  totalCell(120, 200, "Sconto =", 170, "{doc.totsconto:a}"),
                                  totalCell(200, 290, "Imp.netto= ", 250, "{doc.totnetto:a}"),
                                  totalCell(290, 340, "Iva = ", 320, "{doc.totiva:a}"),
                                  totalCell(340, 430, "TOTALE = ", 390, "{doc.totale:a}")},
             "doc.righe#"},
  });
  static const DocumentLayout layout{
      QStringLiteral("Preventivo"),
      {&header},
      std::nullopt,
      LineRows{"times new roman", RowY::step(20), 27, {
          Column(Place::at(12), Content::of("{line.articoli}"), 10, Bold::Off),
          Column(Place::at(52), Content::of("{line.eanrig}"), 10, Bold::Off),
          Column(Place::at(122), Content::of("{line.descrizione}"), 10, Bold::Off),
          Column(Place::at(252), Content::of("{line.unitam}"), 10, Bold::Off),
          Column(Place::at(272), Content::of("{line.quantita}"), 10, Bold::Off),
          Column(Place::at(312), Content::of("{line.colli}"), 10, Bold::Off),
          Column(Place::at(342), Content::number("line.prezzo", kQuantityPattern), 10, Bold::Off),
          Column(Place::at(382), Content::number("line.importo", kAmountPattern), 10, Bold::Off),
      }, RowBoxes{orderCells(columns), 20, 2, 5, std::nullopt}},
      std::nullopt,
      {&totals},
      450,
      650,
  };
  return layout;
}

}  // namespace orva::print
