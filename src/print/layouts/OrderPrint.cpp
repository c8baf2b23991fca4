/*
 * Describes the order sheet for preparing the goods, built once as a static layout from the shared
 * order pieces: title and customer boxes, boxed line rows and two rows of totals.
 */
#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/OrderLayouts.h"
#include "print/layouts/OrderParts.h"

namespace orva::print {

const DocumentLayout& orderPrintLayout() {
  // The last column has a blank heading and no content: each line gets an empty box from 390 to
  // 430, which also brings the table to the right edge of the title and totals rows.
  static const QList<OrderColumn> columns{
      {10, 50, "Codice", Content::of("{line.articoli}")},
      {50, 100, " Barcode ", Content::of("{line.eanrig}")},
      {100, 230, " Descrizione", Content::of("{line.descrizione}")},
      {230, 250, " UM", Content::of("{line.unitam}")},
      {250, 290, " Quantità", Content::of("{line.quantita}")},
      {290, 310, "Colli", Content::of("{line.colli}")},
      {310, 350, "Lotto", Content::of("{line.lotto}")},
      {350, 390, "Prezzo V.", Content::number("line.prezzo", kAmountPattern)},
      {390, 430, " "},
  };
  // The headings step down by 40, the height `orderCustomerRow` gives its boxes, so the two
  // numbers have to change together.
  static const BoxRows header("times new roman", 3,
                              {orderTitleRow(" ORDINE Nr.   {doc.numero}  Del  {doc.dataor}"),
                               orderCustomerRow("Preparatore"), orderHeadings(RowY::next(40), 15, 10, columns)},
                              15);
  static const BoxRows totals("times new roman", 1,
                              {orderQuantityTotals(RowY::below(5), "Controllo "),
                               orderMoneyTotals("{doc.totlordo:a}", "{doc.totsconto:a}", "{doc.totnetto:a}",
                                                "{doc.totiva:a}", "{doc.totale:a}")});
  static const DocumentLayout layout{
      QStringLiteral("Ordine"), {&header}, std::nullopt, orderLineRows(columns, 20, 10, 0, 600.0),
      std::nullopt,             {&totals}, 450,          650,
  };
  return layout;
}

}  // namespace orva::print
