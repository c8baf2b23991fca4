/*
 * Supplies the boxes, notices, data rows, item rows and closing totals from which an invoice page
 * is put together. Boxes and the values that fill them come from separate functions tied only by
 * their coordinates, so a box moved in one needs its value moved in the other. The data rows end
 * by setting the print position from which the item rows go on. The notices and totals are static
 * blocks built once; the other functions build their result anew on each call.
 */
#include "print/layouts/DeliveryInvoiceParts.h"

#include "platform/format/ItalianNumber.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

// Each caption stands 1 unit right of its box's left edge and 2 under its top, as (3, 172) in the
// box from (2, 170). `deliveryInvoiceDataRows` prints the values 7 under the tops, at 177 and 197,
// and takes the right edges 200, 300 and 170 as limits for its longer texts.
QList<FramedBox> deliveryInvoiceStripBoxes() {
  return {
      {2, 170, 50, 190, 3, 172, "COD.CLIENTE", 5},
      {50, 170, 80, 190, 51, 172, "COD.AG.", 5},
      {80, 170, 200, 190, 81, 172, "PARTITA IVA E CODICE FISCALE CLIENTE", 5},
      {200, 170, 300, 190, 201, 172, "CAUSALE DEL TRASPORTO", 5},
      {300, 170, 400, 190, 301, 172, "DATA", 5},
      {400, 170, 480, 190, 401, 172, "NUMERO", 5},
      {480, 170, 510, 190, 481, 172, "PAGINA", 5},
      {2, 190, 170, 210, 3, 192, "MODALITA DI PAGAMENTO", 5},
      {170, 190, 510, 210, 171, 192, "BANCA D'APPOGGIO", 5},
  };
}

// The VAT columns span 562 to 622, the height of the three rows of 20 beside them, so the notice
// box can start at 622 across the full width. `deliveryInvoiceTotals` sets its amounts 4 under the
// tops of the boxes, at 566, 586 and 606.
QList<FramedBox> deliveryInvoiceClosingBoxes() {
  return vatColumnBoxes(562, 622) + QList<FramedBox>{
      {330, 562, 510, 582, 331, 564, "TOTALE IMPONIBILE", 5},
      {330, 582, 430, 602, 331, 584, "TOTALE IVA", 5},
      {430, 582, 510, 602, 431, 584, "BOLLI(Es.ART.15)", 5},
      {330, 602, 510, 622, 331, 604, "NETTO A PAGARE", 5},
      box(2, 622, 510, 662),
  };
}

const TextBlock& deliveryInvoiceNotices() {
  static const TextBlock block("TERMINAL", 0, {
      TextRow(RowY::at(624), {{Place::at(220), 5, Style::Bold, "PRIVACY Art.13,D.Lgs. 30/06/2003 n.196"}}),
      TextRow(RowY::at(634), {{Place::at(100), 5, Style::Bold,
                               "I VOSTRI DATI ANAGRAFICI RIPORTATI NEL PRESENTE DOCUMENTO SARANNO DA NOI UTILIZZATI "
                               "AI SOLI FINI FISCALI E CONTABILI."}}),
      TextRow(RowY::at(644), {{Place::at(80), 5, Style::Bold,
                               "CON QUESTO AVVISO RITENIAMO ESPRESSO IL VOSTRO FAVOREVOLE CONSENSO,CONTRIARIAMENTE "
                               "ATTENDIAMO NOTIFICA DEL VOSTRO DINIEGO."}}),
      TextRow(RowY::at(654), {{Place::at(220), 5, Style::Bold, "CONTRIBUTO CONAI ASSOLTO COME DOVUTO"}}),
  });
  return block;
}

QList<TextRow> deliveryInvoiceDataRows(double codeSize, Style dateStyle) {
  // The row at 212 has no text and is there to end the line: the item rows are placed relative to
  // the line last ended, so it has to stay last.
  return {
      TextRow(RowY::at(177), {
          {Place::at(5), codeSize, Style::Plain, "{doc.cliente:n}"},
          PlacedText(Place::at(85), 7, Style::Plain, "{party.piva}  {party.codfis}", End::KeepLine, nullptr, 3)
              .inFace("TERMINAL")
              .fitting(200),
          PlacedText(Place::at(220), 8, Style::Plain, "{doc.causa}").fitting(300),
          {Place::at(325), 8, dateStyle, "{doc.dataor}"},
          {Place::at(425), 8, dateStyle, "{doc.numero:n}"},
          {Place::at(485), 8, Style::Plain, "{page.npag:n}", End::LineEnd},
      }),
      TextRow(RowY::at(197), {PlacedText(Place::at(5), 8, Style::Plain, "{terms.pagamento}").fitting(170)}),
      bankCodesRow(197, nullptr, 8),
      TextRow(RowY::at(212), {{Place::at(0), 8, Style::Plain, "", End::LineEnd}}),
  };
}

LineRows deliveryInvoiceRows(const DeliveryRowPlaces& p) {
  QList<Column> columns{
      Column(Place::at(4), Content::of("{line.articoli}"), 10, Bold::Reference).within(p.codeRight),
      Column(Place::at(72), Content::of("{line.descrizione}"), 10, Bold::Reference).wrapping(p.descriptionRight),
  };
  // The lot is kept left of the unit, so a layout with a lot column needs `lot` smaller than
  // `unit`.
  if (p.lot > 0)
    columns << Column(Place::at(p.lot), Content::of("{line.lotto}"), 10, Bold::Reference, "line.lotto")
                   .within(p.unit);
  // The unit ends the line because nothing after it prints on a line without a quantity. With one,
  // the conditions pick a single text for each shared place: discount, "OM" or "SM"; "Sconto
  // Merce", "OMAGGIO" or the amount; VAT code or blanks, either of which ends the line. Quantity
  // 10, no discount and flag S give "SM" and "Sconto Merce"; with a discount of 5 the figure
  // replaces "SM", but "Sconto Merce" stays. A new flag value would print the plain amount unless
  // it is excluded there too.
  columns << QList<Column>{
      Column(Place::at(p.unit), Content::of("{line.unitam}"), 10, Bold::Reference, nullptr, End::LineEnd)
          .within(p.unitRight),
      Column(Place::at(p.quantityX), p.quantity, 10, Bold::Reference, "line.quantita#").within(p.quantityRight),
      Column(Place::at(p.price), Content::number("line.prezzo", "###,##0.0000"), 10, Bold::Reference,
             "line.quantita# line.prezzo#").within(p.priceRight),
      Column(Place::at(p.discount), Content::discounts(kAmountPattern), 10, Bold::Reference,
             "line.quantita# line.sconto#").inside(p.discount - 1, p.discountRight - 1),
      Column(Place::at(p.discount), Content::of("OM"), 10, Bold::Reference,
             "line.quantita# !line.sconto# line.bflag1=O").within(p.discountRight),
      Column(Place::at(p.discount), Content::of("SM"), 10, Bold::Reference,
             "line.quantita# !line.sconto# line.bflag1=S").within(p.discountRight),
      Column(Place::at(p.amount), Content::of("Sconto Merce"), 10, Bold::Reference, "line.quantita# line.bflag1=S")
          .within(p.amountRight),
      Column(Place::at(p.amount), Content::of("OMAGGIO"), 10, Bold::Reference, "line.quantita# line.bflag1=O")
          .within(p.amountRight),
      Column(Place::at(p.amount), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 10,
             Bold::Reference, "line.quantita# !line.bflag1=O !line.bflag1=S")
          .within(p.amountRight),
      Column(Place::at(492), Content::of("{line.iva}"), 10, Bold::Reference, "line.quantita# line.totrig#",
             End::LineEnd).within(510),
      Column(Place::at(492), Content::of("  "), 10, Bold::Reference, "line.quantita# !line.totrig#", End::LineEnd),
  };
  return LineRows{"times new roman", RowY::below(4), 23, columns, std::nullopt, 560};
}

const TextBlock& deliveryInvoiceTotals() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(kBatchSummaryY),
              {PlacedText(Place::at(10), 10, Style::Plain, "Riepilogo lotti consegnati:  {doc.note}")
                   .shrinkingThenCut(510)},
              "doc.note"),
      TextRow(RowY::at(566), {{Place::at(410), 10, Style::Plain, "{vat.totimp:a}"}}),
      TextRow(RowY::at(586), {
          {Place::at(380), 10, Style::Plain, "{vat.totiva:a}"},
          {Place::at(475), 10, Style::Plain, "{vat.bolli:a}"},
      }),
      TextRow(RowY::at(606), {{Place::at(410), 10, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
  });
  return block;
}

}  // namespace orva::print
