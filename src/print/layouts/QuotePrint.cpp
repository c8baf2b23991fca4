#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/OrderLayouts.h"
#include "print/layouts/OrderParts.h"

namespace orva::print {

const DocumentLayout& quoteLayout() {
  static const QList<OrderColumn> columns{
      {10, 50, "Codice", Content::of("{line.articoli}")},
      {50, 120, " Barcode ", Content::of("{line.eanrig}")},
      {120, 250, " Descrizione", Content::of("{line.descrizione}")},
      {250, 270, " UM", Content::of("{line.unitam}")},
      {270, 310, " Quantità", Content::of("{line.quantita}")},
      {310, 340, "colli", Content::of("{line.colli}")},
      {340, 380, "Prezzo V.", Content::number("line.prezzo", kQuantityPattern)},
      {380, 430, "Importo", Content::number("line.importo", kAmountPattern)},
  };
  static const BoxRows header("times new roman", 3,
                              {orderTitleRow("PREVENTIVO Nr.   {doc.numero}  Del  {doc.dataor}"),
                               orderCustomerRow("Note"), orderHeadings(RowY::next(40), 15, 10, columns)},
                              15);
  // An order without lines is a quote of its header alone.
  static const BoxRows totals("times new roman", 1, {
      orderQuantityTotals(RowY::below(0), "Firma per accettazione", "doc.righe#"),
      BoxRow{RowY::next(20), 20, {totalCell(40, 120, "Imponibile =", 90, "{doc.totlordo:a}"),
                                  totalCell(120, 200, "Sconto =", 170, "{doc.totsconto:a}"),
                                  totalCell(200, 290, "Imp.netto= ", 250, "{doc.totnetto:a}"),
                                  totalCell(290, 340, "Iva = ", 320, "{doc.totiva:a}"),
                                  totalCell(340, 430, "TOTALE = ", 390, "{doc.totale:a}")},
             "doc.righe#"},
  });
  static const DocumentLayout layout{
      QStringLiteral("Preventivo"), {&header}, std::nullopt, orderLineRows(columns, 20, 10, 27, std::nullopt),
      std::nullopt,                 {&totals}, 450,          650,
  };
  return layout;
}

}  // namespace orva::print
