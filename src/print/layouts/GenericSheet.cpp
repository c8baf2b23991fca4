#include <QByteArray>

#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/PictureBlock.h"
#include "print/blocks/RowBlock.h"
#include "print/blocks/TextBlock.h"
#include "print/layouts/SheetLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace generic_sheet_layout {

// The cells of a row across the page: the day, eight columns (a quantity
// and its lot for each of the four products), the plate and the signature.
const QList<double>& cellEdges() {
  static const QList<double> edges{10, 35, 75, 115, 155, 195, 235, 275, 315, 355, 400, 445};
  return edges;
}
double cellText(int cell) { return cellEdges().at(cell) + 2; }

// A text the layout names once and keeps for the program's life (the
// blocks hold their texts as C strings).
const char* keptText(const QString& text) {
  static QList<QByteArray> kept;
  kept << text.toUtf8();
  return kept.last().constData();
}

QList<FramedBox> frameBoxes() {
  QList<FramedBox> boxes{
      box(300, 15, 445, 55, kBlack),   // title
      box(300, 55, 445, 75, kBlue),    // number
      box(300, 75, 445, 95, kBlack),   // month and year
      box(10, 95, 250, 135, kBlack),   // customer
      box(250, 95, 425, 135, kBlack),  // site
      box(425, 95, 445, 135, kBlack),  // route
  };
  return boxes + deliverySheetHeadingBand(cellEdges());
}

PlacedText heading(double x, const char* text) { return deliverySheetHeading(x, text, cellEdges()); }

// Heading line `line` (1 to 3) of the eight columns: the customer's texts,
// read into the header as `des<line>_<column>`.
QList<PlacedText> columnHeadings(int line) {
  QList<PlacedText> texts;
  for (int k = 1; k <= 8; ++k)
    texts << heading(cellText(k), keptText(QStringLiteral("{doc.des%1_%2}").arg(line).arg(k)));
  return texts;
}

// The eight cells of a day row: the quantity of a product ("##,###": a
// zero leaves the cell empty) and its lot, four times.
QList<Column> filledDayCells() {
  QList<Column> columns;
  for (int product = 1; product <= 4; ++product) {
    const int cell = 2 * product - 1;
    columns << Column(Place::at(cellText(cell)),
                      Content::number(keptText(QStringLiteral("line.qta%1").arg(product, 2, 10, QChar(u'0'))), "##,###"),
                      10, product == 1 ? Bold::Off : Bold::Keep)
            << Column(Place::at(cellText(cell + 1)), Content::of(keptText(QStringLiteral("{line.lo%1}").arg(product))),
                      10, Bold::Keep);
  }
  return columns;
}

// The totals row's cells: each product's total under its quantities, "0"
// under the lots (they add nothing); on a blank form "0" in the eight
// cells and the plate's.
QList<Column> totalCells(SheetContent content) {
  QList<Column> columns{Column(Place::at(12), Content::of("Tot."), 10, Bold::On)};
  for (int cell = 1; cell <= 8; ++cell) {
    const bool quantity = cell % 2 == 1 && content == SheetContent::Filled;
    columns << Column(Place::at(cellText(cell)),
                      quantity ? Content::number(keptText(QStringLiteral("totals.qta%1").arg((cell + 1) / 2, 2, 10,
                                                                                             QChar(u'0'))),
                                                 "###,##0")
                               : Content::of("0"),
                      10, Bold::Keep);
  }
  if (content == SheetContent::Blank) columns << Column(Place::at(cellText(9)), Content::of("0"), 10, Bold::Keep);
  return columns;
}

const TextBlock& title() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(20), {{Place::at(305), 10, Style::Bold, "SCHEDA TENTATA VENDITA "}}),
      TextRow(RowY::at(30), {{Place::at(305), 10, Style::Bold, "DOCUMENTO DI CONSEGNA"}}),
      TextRow(RowY::at(45), {{Place::at(305), 8, Style::Bold, "Art. 1 comma 3 DPR 472/96 Circ. 249/E del 11/10/96"}}),
  });
  return block;
}

const TextBlock& letterhead() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(27), {PlacedText(Place::at(95), 15, Style::Plain, "{company.dscutente}").inked(kBlue)}),
      TextRow(RowY::at(40), {PlacedText(Place::at(95), 10, Style::Plain, "{company.indirizzo}").inked(kBlue)}),
      TextRow(RowY::at(50), {PlacedText(Place::at(95), 10, Style::Plain,
                                        "{company.cap} {company.località} {company.pr}")
                                 .inked(kBlue)}),
      TextRow(RowY::at(60), {PlacedText(Place::at(95), 9, Style::Plain,
                                        "Tel: {company.telefono1} Tel: {company.fax}")
                                 .inked(kBlue)}),
      TextRow(RowY::at(70), {PlacedText(Place::at(95), 9, Style::Plain, "Email: {company.email}").inked(kBlue)}),
      TextRow(RowY::at(78), {PlacedText(Place::at(95), 9, Style::Plain, "{company.sito}").inked(kBlue)}),
  });
  return block;
}

// The number follows ten blanks of its own larger type, on the line of
// its label.
const TextBlock& sheet() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(60), {
          PlacedText(Place::at(335), 10, Style::Plain, "D.d.C.").inked(kBlue),
          PlacedText(Place::at(335), 15, Style::Bold, "          {doc.numero:n}").inked(kBlack),
      }),
      TextRow(RowY::at(83), {PlacedText(Place::at(335), 10, Style::Bold, "{doc.desmese:12}  {doc.anno:n}")
                                 .inked(kBlack)}),
  });
  return block;
}

// The customer, the site (or the customer's own address, "I D E M") and
// the route with the stop's place on it: the site's when the sheet has
// one, the customer's otherwise.
const TextBlock& parties() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(100), {
          PlacedText(Place::at(15), 8, Style::Bold, "CLIENTE").inked(kBlue).inFace("TERMINAL"),
          PlacedText(Place::at(255), 8, Style::Bold, "SEDE DI CONSEGNA").inked(kBlue).inFace("TERMINAL"),
          PlacedText(Place::at(427), 8, Style::Bold, "GIRO").inked(kBlue).inFace("TERMINAL"),
      }),
      TextRow(RowY::at(110), {
          PlacedText(Place::at(15), 10, Style::Plain, "{doc.dsccliente}").inked(kBlack).fitting(249),
          // Inside the site's box, never over the route's.
          PlacedText(Place::at(252), 10, Style::Plain, "{site.desede}  Tel. {site.telefono1}", End::KeepLine, "site")
              .inked(kBlack)
              .fitting(424),
          PlacedText(Place::at(252), 10, Style::Plain, " I D E M  Tel. {party.telefono1}", End::KeepLine, "!site")
              .inked(kBlack)
              .fitting(424),
      }),
      TextRow(RowY::at(108), {
          PlacedText(Place::at(434), 10, Style::Plain, "{site.agente}", End::KeepLine, "site").inked(kBlack),
          PlacedText(Place::at(434), 10, Style::Plain, "{party.agente}", End::KeepLine, "!site").inked(kBlack),
      }),
      TextRow(RowY::at(118), {
          PlacedText(Place::at(15), 10, Style::Plain,
                     "{party.indirizzo}  {party.cap}  {party.citta}  {party.provincia}")
              .inked(kBlack)
              .fitting(249),
          PlacedText(Place::at(252), 10, Style::Plain, "{site.indirizzo}", End::KeepLine, "site")
              .inked(kBlack)
              .fitting(424),
          PlacedText(Place::at(432), 10, Style::Plain, "{site.sgiros}", End::KeepLine, "site").inked(kBlack),
          PlacedText(Place::at(432), 10, Style::Plain, "{party.sgiro}", End::KeepLine, "!site").inked(kBlack),
      }),
      TextRow(RowY::at(126), {
          PlacedText(Place::at(252), 10, Style::Plain, "{site.citta}", End::KeepLine, "site").inked(kBlack).fitting(424),
      }),
  });
  return block;
}

const TextBlock& headings() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(137), QList<PlacedText>{heading(12, "GG")} + columnHeadings(1) +
                                 QList<PlacedText>{heading(357, "TARGA "), heading(402, "FIRMA ")}),
      TextRow(RowY::at(145), columnHeadings(2) +
                                 QList<PlacedText>{heading(357, "{carrier.targa}"), heading(402, "COND.TE ")}),
      TextRow(RowY::at(153), columnHeadings(3) + QList<PlacedText>{heading(402, "DEST. ")}),
  });
  return block;
}

DocumentLayout makeLayout(SheetContent content) {
  // The company's logo in the top left corner, when it has one.
  static const PictureBlock logo("doc.logo", QRectF(0, 0, 100, 100));
  static const PageFrame frame("times new roman", 3, frameBoxes());
  static const RowBlock note(LineRows{
      "times new roman", RowY::step(15), 0, {Column(Place::at(10), Content::of("{party.note}"), 10, Bold::On)}});

  QList<Column> day{Column(Place::at(20), Content::of("{line.bns:n}"), 10, Bold::On)};
  if (content == SheetContent::Filled) day += filledDayCells();
  const RowBlock* totals = new RowBlock(LineRows{"times new roman", RowY::step(15), 0, totalCells(content),
                                                 RowBoxes::between(cellEdges(), 15, 2, 13)});
  return DocumentLayout{
      QStringLiteral("DdC"),
      {&logo, &frame, &title(), &letterhead(), &sheet(), &parties(),
       &headings()},
      // The rows start under the heading band (Y 165), each text two units
      // into its boxes; with no day rows the totals come right under it.
      152,
      LineRows{"times new roman", RowY::step(15), 0, day, RowBoxes::between(cellEdges(), 15, 2, 13)},
      std::nullopt,
      {totals, &note},
      450,
      655,
  };
}

}  // namespace generic_sheet_layout

const DocumentLayout& genericSheetLayout(SheetContent content) {
  static const DocumentLayout filled = generic_sheet_layout::makeLayout(SheetContent::Filled);
  static const DocumentLayout blank = generic_sheet_layout::makeLayout(SheetContent::Blank);
  return content == SheetContent::Filled ? filled : blank;
}

}  // namespace orva::print
