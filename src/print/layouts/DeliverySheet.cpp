#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/RowBlock.h"
#include "print/blocks/TextBlock.h"
#include "print/layouts/SheetLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace delivery_sheet_layout {

// The cells of a row across the page: the day, the nine columns, the lot
// and the signature.
const QList<double>& cellEdges() {
  static const QList<double> edges{10, 35, 70, 105, 140, 175, 210, 245, 280, 315, 350, 395, 445};
  return edges;
}

// The nine quantity columns of a row: `fields` in `pattern`, two units
// into each cell, the first one setting the bold the others keep.
QList<Column> quantityColumns(const char* const (&fields)[9], const char* pattern, Bold bold) {
  QList<Column> columns;
  for (int k = 0; k < 9; ++k)
    columns << Column(Place::at(cellEdges().at(k + 1) + 2), Content::number(fields[k], pattern), 10,
                      k == 0 ? bold : Bold::Keep);
  return columns;
}

QList<FramedBox> frameBoxes() {
  QList<FramedBox> boxes{
      box(200, 15, 450, 55, kBlack),   // title
      box(200, 55, 450, 75, kBlue),    // number, month, year
      box(200, 75, 450, 95, kBlack),   // vehicles
      box(10, 95, 250, 135, kBlack),   // customer
      box(250, 95, 430, 135, kBlack),  // site
      box(430, 95, 450, 135, kBlack),  // route
  };
  return boxes + deliverySheetHeadingBand(cellEdges());
}

PlacedText heading(double x, const char* text) { return deliverySheetHeading(x, text, cellEdges()); }

bool batch(SheetPrinter printer) { return printer == SheetPrinter::Batch; }

QList<TextRow> letterheadRows(SheetPrinter printer) {
  // The batch names the firm's kind "AZIENDA AGRICOLA" when the company
  // states none of its own.
  QList<TextRow> kind{TextRow(RowY::at(10), {PlacedText(Place::at(50), 10, Style::Bold, "{company.attività}").inked(kGreen)},
                              batch(printer) ? "company.attività" : nullptr)};
  if (batch(printer))
    kind << TextRow(RowY::at(10), {PlacedText(Place::at(50), 10, Style::Bold, "AZIENDA AGRICOLA").inked(kGreen)},
                    "!company.attività");
  // The brand is the company's name when the company has no brand of its
  // own; a long one is set smaller rather than run into the title block.
  constexpr double kBrandRight = 198;
  return kind + QList<TextRow>{
      TextRow(RowY::at(20),
              {PlacedText(Place::at(20), 26, Style::Bold, "{company.marchio}").inked(kGreen).fitting(kBrandRight)},
              "company.marchio"),
      TextRow(RowY::at(20),
              {PlacedText(Place::at(20), 26, Style::Bold, "{company.dscutente}").inked(kGreen).fitting(kBrandRight)},
              "!company.marchio"),
      TextRow(RowY::at(45), {PlacedText(Place::at(10), 10, Style::Plain, "{company.dscutente}").inked(kBlue)}),
      TextRow(RowY::at(55), {PlacedText(Place::at(10), 10, Style::Plain,
                                        "{company.indirizzo}  {company.cap}  {company.località}  Tel. {company.telefono1}")
                                 .inked(kBlue)}),
      TextRow(RowY::at(65), {PlacedText(Place::at(10), 10, Style::Plain, "E-mail: {company.email}").inked(kBlue)}),
      TextRow(RowY::at(75), {PlacedText(Place::at(10), 10, Style::Plain,
                                        "P.IVA {company.piva}   Cod.Fisc. {company.codfis}")
                                 .inked(kBlue)}),
  };
}

const TextBlock& letterhead(SheetPrinter printer) {
  static const TextBlock entry("times new roman", 0, letterheadRows(SheetPrinter::Entry));
  static const TextBlock batchCopy("times new roman", 0, letterheadRows(SheetPrinter::Batch));
  return batch(printer) ? batchCopy : entry;
}

TextRow numberLine(SheetPrinter printer) {
  if (batch(printer))
    // The labels, then the values from the same X over them: the blanks
    // put each value in the gap after its label, and a value its blanks
    // would start over its label (bold is wider) stands a blank after it.
    return TextRow(RowY::at(60), {
        PlacedText(Place::at(205), 10, Style::Plain, "D.d.C.               ").inked(kBlue),
        PlacedText(Place::cursor(), 10, Style::Plain, "Mese                          ").inked(kBlue),
        PlacedText(Place::cursor(), 10, Style::Plain, "Anno  ").inked(kBlue),
        PlacedText(Place::at(205), 10, Style::Bold, "          {doc.numero:n}").inked(kBlack).clearOf(0),
        PlacedText(Place::cursor(), 10, Style::Bold, "                    {doc.desmese:12}").inked(kBlack).clearOf(1),
        PlacedText(Place::cursor(), 10, Style::Bold, "            {doc.anno:n}").inked(kBlack).clearOf(2),
    });
  // Each value stands after its label.
  return TextRow(RowY::at(60), {
      PlacedText(Place::at(205), 10, Style::Plain, "D.d.C.").inked(kBlue),
      PlacedText(Place::after(6), 10, Style::Bold, "{doc.numero}").inked(kBlack),
      PlacedText(Place::at(272), 10, Style::Plain, "Mese ").inked(kBlue),
      PlacedText(Place::after(4), 10, Style::Bold, "{doc.desmese}").inked(kBlack),
      PlacedText(Place::at(385), 10, Style::Plain, "Anno  ").inked(kBlue),
      PlacedText(Place::after(2), 10, Style::Bold, "{doc.anno}").inked(kBlack),
  });
}

const TextBlock& sheetBlock(SheetPrinter printer) {
  const auto rows = [](SheetPrinter p) {
    return QList<TextRow>{
        numberLine(p),
        TextRow(RowY::at(77), {PlacedText(Place::at(205), 5, Style::Bold, "AUTOMEZZI PREPOSTI ALLA CONSEGNA:")
                                   .inked(kBlue)
                                   .inFace("TERMINAL")}),
        TextRow(RowY::at(83), {{Place::at(205), 10, Style::Plain, "{company.targhe}"}}),
    };
  };
  static const TextBlock entry("times new roman", 0, rows(SheetPrinter::Entry));
  static const TextBlock batchCopy("times new roman", 0, rows(SheetPrinter::Batch));
  return batch(printer) ? batchCopy : entry;
}

// The customer, the site (or the customer's own address, "I D E M") and
// the route with the stop's place on it: the site's when the sheet has
// one, the customer's otherwise.
QList<TextRow> partiesRows(SheetPrinter printer) {
  const PlacedText customerName = PlacedText(Place::at(15), 10, Style::Plain, "{doc.dsccliente}").fitting(248);
  const PlacedText customerAddress =
      PlacedText(Place::at(15), 10, Style::Plain, "{party.indirizzo}  {party.cap}  {party.citta}  {party.provincia}")
          .fitting(248);
  const PlacedText siteLine =
      PlacedText(Place::at(252), 10, Style::Plain, "{site.desede}  Tel. {site.telefono1}", End::KeepLine, "site")
          .fitting(428);
  const auto idem = [](const char* text) {
    return PlacedText(Place::at(252), 10, Style::Plain, text, End::KeepLine, "!site").fitting(428);
  };
  const auto routeStop = [](double y) {
    return TextRow(RowY::at(y), {{Place::at(434), 10, Style::Plain, "{site.sgiros}", End::KeepLine, "site"},
                                 {Place::at(434), 10, Style::Plain, "{party.sgiro}", End::KeepLine, "!site"}});
  };
  QList<TextRow> rows{
      TextRow(RowY::at(100), {
          PlacedText(Place::at(15), 8, Style::Plain, "CLIENTE").inked(kBlue).inFace("TERMINAL"),
          PlacedText(Place::at(255), 8, Style::Plain, "SEDE DI CONSEGNA").inked(kBlue).inFace("TERMINAL"),
          PlacedText(Place::at(432), 8, Style::Plain, "GIRO").inked(kBlue).inFace("TERMINAL"),
      }),
      TextRow(RowY::at(110), {customerName, siteLine,
                              idem(batch(printer) ? "   I D E M   Tel. {party.telefono1}"
                                                  : " I D E M  Tel. {party.telefono1}")}),
      TextRow(RowY::at(108), {
          {Place::at(434), 10, Style::Plain, "{site.agente}", End::KeepLine, "site"},
          {Place::at(434), 10, Style::Plain, "{party.agente}", End::KeepLine, "!site"},
      }),
  };
  if (!batch(printer)) {
    TextRow address = routeStop(118);
    address.texts = QList<PlacedText>{customerAddress,
                                      PlacedText(Place::at(252), 10, Style::Plain, "{site.indirizzo}  {site.citta}",
                                                 End::KeepLine, "site")
                                          .fitting(428)} +
                    address.texts;
    return rows << address;
  }
  return rows << TextRow(RowY::at(115), {{Place::at(434), 10, Style::Plain, "---"}})
              << TextRow(RowY::at(118), {customerAddress,
                                         PlacedText(Place::at(252), 10, Style::Plain, "{site.indirizzo}",
                                                    End::KeepLine, "site")
                                             .fitting(428)})
              << routeStop(121)
              << TextRow(RowY::at(126), {PlacedText(Place::at(255), 10, Style::Plain, "{site.citta}", End::KeepLine,
                                                    "site")
                                             .fitting(428)});
}

const TextBlock& parties(SheetPrinter printer) {
  static const TextBlock entry("times new roman", 0, partiesRows(SheetPrinter::Entry));
  static const TextBlock batchCopy("times new roman", 0, partiesRows(SheetPrinter::Batch));
  return batch(printer) ? batchCopy : entry;
}

QList<TextRow> headingRows(const char* lot, const char* signature) {
  return {
      TextRow(RowY::at(137), {heading(12, "GG"), heading(37, " UOVA "), heading(72, " UOVA "), heading(107, " UOVA "),
                              heading(142, " UOVA "), heading(177, " UOVA "), heading(212, " UOVA "),
                              heading(247, " UOVA "), heading(282, " UOVA "), heading(317, " UOVA "),
                              heading(352, lot), heading(397, signature)}),
      TextRow(RowY::at(145), {heading(37, " CONF. "), heading(72, " CONF. "), heading(107, " SFUSE "),
                              heading(142, " BABY "), heading(177, " EXTRA "), heading(212, " MAXI "),
                              heading(247, " TERRA "), heading(282, " MEDIE "), heading(317, " P. "),
                              heading(397, " COND.TE ")}),
      TextRow(RowY::at(153), {heading(37, " GRANDI "), heading(72, " MEDIE "), heading(107, " GRANDI "),
                              heading(142, " 3X4 "), heading(177, " DEP/NE "), heading(212, " DEP/NE "),
                              heading(247, " DEP/NE "), heading(282, " CNFX10 "), heading(317, " GIALLA"),
                              heading(397, " DEST. ")}),
  };
}

const TextBlock& headings(SheetPrinter printer) {
  static const TextBlock entry("times new roman", 0, headingRows("LOTTO ", "FIRMA "));
  static const TextBlock batchCopy("times new roman", 0, headingRows(" LOTTO ", " FIRMA "));
  return batch(printer) ? batchCopy : entry;
}

const char* const kDayFields[9] = {"line.qta01", "line.qta02", "line.qta03", "line.qta04", "line.qta05",
                                   "line.qta06", "line.qta07", "line.qta08", "line.qta09"};
const char* const kTotals[9] = {"totals.qta01", "totals.qta02", "totals.qta03", "totals.qta04", "totals.qta05",
                                "totals.qta06", "totals.qta07", "totals.qta08", "totals.qta09"};

// A boxed row per day: the day bold, its quantities plain, and the lot the
// day holds, which only the entry prints (the batch's sheet leaves the lot
// to be written by hand).
LineRows dayRows(SheetPrinter printer) {
  QList<Column> columns{Column(Place::at(20), Content::of("{line.bns:n}"), 10, Bold::On)};
  columns += quantityColumns(kDayFields, "##,###", Bold::Off);
  if (!batch(printer)) columns << Column(Place::at(352), Content::of("{line.lotto}"), 10, Bold::Off, "line.lotto");
  return LineRows{"times new roman", RowY::step(15), 0, columns, RowBoxes::between(cellEdges(), 15, 2, 13)};
}

DocumentLayout makeLayout(SheetPrinter printer) {
  static const PageFrame frame("times new roman", 3, frameBoxes());
  static const TextBlock title("times new roman", 0, {
      TextRow(RowY::at(20), {{Place::at(205), 10, Style::Bold, "SCHEDA TENTATA VENDITA - DOCUMENTO DI CONSEGNA"}}),
      TextRow(RowY::at(30), {{Place::at(205), 10, Style::Bold, "CODICI DI TRACCIABILITA' NOSTRE UOVA:"}}),
      TextRow(RowY::at(45), {{Place::at(205), 10, Style::Bold, "{company.tracciab}"}}),
  });
  // A day's quantity of 0 leaves its cell empty; a total of 0 shows "0".
  static const RowBlock totals(LineRows{
      "times new roman", RowY::step(15), 0,
      QList<Column>{Column(Place::at(12), Content::of("Tot."), 10, Bold::On)} + quantityColumns(kTotals, "###,##0", Bold::Keep),
      RowBoxes::between(cellEdges(), 15, 2, 13)});
  static const RowBlock note(LineRows{
      "times new roman", RowY::step(15), 0, {Column(Place::at(10), Content::of("{party.note}"), 10, Bold::On)}});
  return DocumentLayout{
      QStringLiteral("DdC"),
      {&frame, &title, &letterhead(printer), &sheetBlock(printer), &parties(printer), &headings(printer)},
      // The rows stand under the headings, each text two units into its
      // boxes; with no day rows the totals come right under the headings.
      152,
      dayRows(printer),
      std::nullopt,
      {&totals, &note},
      450,
      655,
  };
}

}  // namespace delivery_sheet_layout

const DocumentLayout& deliverySheetLayout(SheetPrinter printer) {
  static const DocumentLayout entry = delivery_sheet_layout::makeLayout(SheetPrinter::Entry);
  static const DocumentLayout batchCopy = delivery_sheet_layout::makeLayout(SheetPrinter::Batch);
  return printer == SheetPrinter::Batch ? batchCopy : entry;
}

}  // namespace orva::print
