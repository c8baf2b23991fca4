#include "print/layouts/SheetParts.h"

namespace orva::print {

const TextBlock& documentTypeTitles() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(45), {{Place::at(300), 15, Style::Plain, "{type.testos:25}", End::LineEnd}}),
      TextRow(RowY::at(60), {{Place::at(300), 8, Style::Plain, "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)",
                              End::LineEnd}}),
  });
  return block;
}

QList<FramedBox> sheetHeadBoxes(double partyCodesEnd, const char* partyCodesCaption) {
  return {
      {2, 100, 250, 170, 3, 102, "LUOGO DI DESTINAZIONE", 5},
      {250, 100, 510, 170, 251, 102, "CESSIONARIO:DOMICILIO O RESIDENZA", 5},
      {2, 170, 50, 190, 3, 172, "COD.CLIENTE", 5},
      {50, 170, 80, 190, 51, 172, "COD.AG.", 5},
      {80, 170, partyCodesEnd, 190, 81, 172, partyCodesCaption, 5},
      {partyCodesEnd, 170, 300, 190, partyCodesEnd + 1, 172, "CAUSALE DEL TRASPORTO", 5},
      {300, 170, 400, 190, 301, 172, "DATA", 5},
      {400, 170, 480, 190, 401, 172, "NUMERO", 5},
      {480, 170, 510, 190, 481, 172, "PAGINA", 5},
      {2, 190, 170, 210, 3, 192, "MODALITA DI PAGAMENTO", 5},
      {170, 190, 510, 210, 171, 192, "BANCA D'APPOGGIO", 5},
  };
}

QList<FramedBox> itemTableBoxes(const QList<TableColumn>& columns, double headingSize, double bottom, double top) {
  QList<FramedBox> boxes;
  for (const TableColumn& c : columns)
    boxes.append({c.x1, top, c.x2, top + 10, c.headingX, top + 2, c.heading, headingSize, boxes.isEmpty()});
  for (const TableColumn& c : columns) boxes.append({c.x1, top + 10, c.x2, bottom, 0, 0, nullptr, 5});
  return boxes;
}

QList<FramedBox> vatColumnBoxes(double top, double bottom) {
  return {
      {2, top, 30, bottom, 3, top + 2, "COD.IVA", 5},
      {30, top, 130, bottom, 31, top + 2, "DESCRIZIONE", 5},
      {130, top, 230, bottom, 131, top + 2, "IMPONIBILE", 5},
      {230, top, 330, bottom, 231, top + 2, "IMPOSTA", 5},
  };
}

QList<FramedBox> sheetVatBoxes() {
  return vatColumnBoxes(512, 572) + QList<FramedBox>{
      {330, 512, 510, 532, 331, 514, "TOTALE IMPONIBILE", 5},
      {330, 532, 510, 552, 331, 534, "TOTALE IVA", 5},
      // The stamp duty's caption stands in the right part of the VAT row
      // that the next box cuts off; "NETTO A PAGARE" in the row below.
      {330, 552, 510, 572, 431, 534, "BOLLI(Es.ART.15)", 5},
      {430, 532, 510, 552, 331, 554, "NETTO A PAGARE", 5},
  };
}

QList<FramedBox> sheetFootBoxes() {
  return {
      {2, 572, 120, 592, 3, 574, "ASPETTO ESTERIORE DEI BENI", 5},
      {120, 572, 240, 592, 121, 574, "NUMERO COLLI", 5},
      {240, 572, 300, 592, 241, 574, "PESO KG", 5},
      {300, 572, 400, 592, 301, 574, "PORTO", 5},
      {2, 592, 150, 612, 3, 594, "TRASPORTO A CURA DEL", 5},
      {150, 592, 300, 612, 151, 594, "DATA RITIRO-INIZIO TRASPORTO", 5},
      {300, 592, 400, 612, 301, 594, "ORA DEL RITIRO", 5},
      {400, 572, 510, 612, 401, 574, "FIRMA DEL VETTORE O DEL CONDUCENTE", 5},
      {2, 612, 200, 652, 3, 614, "VETTORE CONDUCENTE", 5},
      {200, 612, 400, 652, 201, 614, "ANNOTAZIONI-VARIAZIONI", 5},
      {400, 612, 510, 652, 401, 614, "FIRMA DEL CESSIONARIO", 5},
  };
}

QList<FramedBox> deliverySheetHeadingBand(const QList<double>& edges) {
  QList<FramedBox> boxes;
  for (qsizetype i = 0; i + 1 < edges.size(); ++i)
    boxes << box(edges.at(i), 135, edges.at(i + 1), 165, i == 0 ? kBlack : kBlue);
  return boxes;
}

PlacedText deliverySheetHeading(double x, const char* text) {
  return PlacedText(Place::at(x), 10, Style::Bold, text).inked(kBlue);
}

}  // namespace orva::print
