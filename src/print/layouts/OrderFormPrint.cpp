/*
 * Describes the customer-order form on a 450 by 650 page: picture or written letterhead, title and
 * customer boxes, boxed line rows, then the totals. Headings and rows come from the same column
 * list through the shared helpers, so they stay aligned. The layout stores pointers to its blocks,
 * which therefore have to be static and are built before it on the first call.
 */
#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PictureBlock.h"
#include "print/layouts/NoteSheetParts.h"
#include "print/layouts/OrderLayouts.h"
#include "print/layouts/OrderParts.h"

namespace orva::print {

// The company's letterhead picture in the 220 x 170 frame at the top left;
// a company without one has its letterhead written there.
const DocumentLayout& orderFormLayout() {
  using T = PlacedText;
  static const QList<OrderColumn> columns{
      {10, 50, "Codice", Content::of("{line.articoli}")},
      {50, 120, " Barcode ", Content::of("{line.eanrig}")},
      {120, 250, " Descrizione", Content::of("{line.descrizione}")},
      {250, 270, " UM", Content::of("{line.unitam}")},
      {270, 310, " Quantità", Content::of("{line.quantita}")},
      {310, 340, "colli", Content::of("{line.colli}")},
      {340, 390, "Prezzo V.", Content::number("line.prezzo", kAmountPattern)},
      {390, 430, " ", Content::number("line.totrig", kAmountPattern)},
  };
  static const PictureBlock logo("doc.logo", QRectF(10, 2, 220, 170));
  // The condition is the opposite of the picture's field, so the two do not print over each other
  // in the same corner.
  static const TextBlock letterhead = noteSheetLetterhead(14, "!doc.logo");
  // The title row at Y 175 clears the picture frame, which ends at 2 + 170 = 172. Captions at X 15
  // and values at X 70 are separate texts so that the values line up; 5, 15 and 25 are their
  // heights inside the 40-high box.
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
  static const BoxRows totals("times new roman", 1,
                              {orderQuantityTotals(RowY::below(5), "Controllo "),
                               orderMoneyTotals("{doc.imponibile:a}", "{doc.totsconto:a}", "{doc.imponibile:a}",
                                                "{doc.totiva:a}", "{doc.totfattura:a}")});
  // A row count of 0 sets no limit, so pages break on height alone, once a row reaches Y 600.
  static const DocumentLayout layout{
      QStringLiteral("Ordine cliente"), {&logo, &letterhead, &header}, std::nullopt, orderLineRows(columns, 20, 10, 0, 600.0),
      std::nullopt,                     {&totals},              450,          650,
  };
  return layout;
}

}  // namespace orva::print
