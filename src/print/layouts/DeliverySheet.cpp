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

PlacedText heading(double x, const char* text) { return deliverySheetHeading(x, text); }

}  // namespace delivery_sheet_layout

const DocumentLayout& deliverySheetLayout() {
  using namespace delivery_sheet_layout;
  static const PageFrame frame("times new roman", 3, frameBoxes());
  static const TextBlock title("times new roman", 0, {
      TextRow(RowY::at(20), {{Place::at(205), 10, Style::Bold, "SCHEDA TENTATA VENDITA - DOCUMENTO DI CONSEGNA"}}),
      TextRow(RowY::at(30), {{Place::at(205), 10, Style::Bold, "CODICI DI TRACCIABILITA' NOSTRE UOVA:"}}),
      TextRow(RowY::at(45), {{Place::at(205), 10, Style::Bold, "{company.tracciab}"}}),
  });
  // The brand is the company's name when the company has no brand of its own.
  static const TextBlock letterhead("times new roman", 0, {
      TextRow(RowY::at(10), {PlacedText(Place::at(50), 10, Style::Bold, "{company.attività}").inked(kGreen)}),
      TextRow(RowY::at(20), {PlacedText(Place::at(20), 26, Style::Bold, "{company.marchio}").inked(kGreen)},
              "company.marchio"),
      TextRow(RowY::at(20), {PlacedText(Place::at(20), 26, Style::Bold, "{company.dscutente}").inked(kGreen)},
              "!company.marchio"),
      TextRow(RowY::at(45), {PlacedText(Place::at(10), 10, Style::Plain, "{company.dscutente}").inked(kBlue)}),
      TextRow(RowY::at(55), {PlacedText(Place::at(10), 10, Style::Plain,
                                        "{company.indirizzo}  {company.cap}  {company.località}  Tel. {company.telefono1}")
                                 .inked(kBlue)}),
      TextRow(RowY::at(65), {PlacedText(Place::at(10), 10, Style::Plain, "E-mail: {company.email}").inked(kBlue)}),
      TextRow(RowY::at(75), {PlacedText(Place::at(10), 10, Style::Plain,
                                        "P.IVA {company.piva}   Cod.Fisc. {company.codfis}")
                                 .inked(kBlue)}),
  });
  // Each value stands after its label.
  static const TextBlock sheet("times new roman", 0, {
      TextRow(RowY::at(60), {
          PlacedText(Place::at(205), 10, Style::Plain, "D.d.C.").inked(kBlue),
          PlacedText(Place::after(6), 10, Style::Bold, "{doc.numero}").inked(kBlack),
          PlacedText(Place::at(272), 10, Style::Plain, "Mese ").inked(kBlue),
          PlacedText(Place::after(4), 10, Style::Bold, "{doc.desmese}").inked(kBlack),
          PlacedText(Place::at(385), 10, Style::Plain, "Anno  ").inked(kBlue),
          PlacedText(Place::after(2), 10, Style::Bold, "{doc.anno}").inked(kBlack),
      }),
      TextRow(RowY::at(77), {PlacedText(Place::at(205), 5, Style::Bold, "AUTOMEZZI PREPOSTI ALLA CONSEGNA:")
                                 .inked(kBlue)
                                 .inFace("TERMINAL")}),
      TextRow(RowY::at(83), {{Place::at(205), 10, Style::Plain, "{company.targhe}"}}),
  });
  // The customer, the site (or the customer's own address, "I D E M") and
  // the route with the stop's place on it: the site's when the sheet has
  // one, the customer's otherwise.
  static const TextBlock parties("times new roman", 0, {
      TextRow(RowY::at(100), {
          PlacedText(Place::at(15), 8, Style::Plain, "CLIENTE").inked(kBlue).inFace("TERMINAL"),
          PlacedText(Place::at(255), 8, Style::Plain, "SEDE DI CONSEGNA").inked(kBlue).inFace("TERMINAL"),
          PlacedText(Place::at(432), 8, Style::Plain, "GIRO").inked(kBlue).inFace("TERMINAL"),
      }),
      TextRow(RowY::at(110), {
          PlacedText(Place::at(15), 10, Style::Plain, "{doc.dsccliente}").fitting(248),
          PlacedText(Place::at(252), 10, Style::Plain, "{site.desede}  Tel. {site.telefono1}", End::KeepLine, "site")
              .fitting(428),
          PlacedText(Place::at(252), 10, Style::Plain, " I D E M  Tel. {party.telefono1}", End::KeepLine, "!site")
              .fitting(428),
      }),
      TextRow(RowY::at(108), {
          {Place::at(434), 10, Style::Plain, "{site.agente}", End::KeepLine, "site"},
          {Place::at(434), 10, Style::Plain, "{party.agente}", End::KeepLine, "!site"},
      }),
      TextRow(RowY::at(118), {
          PlacedText(Place::at(15), 10, Style::Plain,
                     "{party.indirizzo}  {party.cap}  {party.citta}  {party.provincia}")
              .fitting(248),
          PlacedText(Place::at(252), 10, Style::Plain, "{site.indirizzo}  {site.citta}", End::KeepLine, "site")
              .fitting(428),
          {Place::at(434), 10, Style::Plain, "{site.sgiros}", End::KeepLine, "site"},
          {Place::at(434), 10, Style::Plain, "{party.sgiro}", End::KeepLine, "!site"},
      }),
  });
  static const TextBlock headings("times new roman", 0, {
      TextRow(RowY::at(137), {heading(12, "GG"), heading(37, " UOVA "), heading(72, " UOVA "), heading(107, " UOVA "),
                              heading(142, " UOVA "), heading(177, " UOVA "), heading(212, " UOVA "),
                              heading(247, " UOVA "), heading(282, " UOVA "), heading(317, " UOVA "),
                              heading(352, "LOTTO "), heading(397, "FIRMA ")}),
      TextRow(RowY::at(145), {heading(37, " CONF. "), heading(72, " CONF. "), heading(107, " SFUSE "),
                              heading(142, " BABY "), heading(177, " EXTRA "), heading(212, " MAXI "),
                              heading(247, " TERRA "), heading(282, " MEDIE "), heading(317, " P. "),
                              heading(397, " COND.TE ")}),
      TextRow(RowY::at(153), {heading(37, " GRANDI "), heading(72, " MEDIE "), heading(107, " GRANDI "),
                              heading(142, " 3X4 "), heading(177, " DEP/NE "), heading(212, " DEP/NE "),
                              heading(247, " DEP/NE "), heading(282, "CNFX10 "), heading(317, " GIALLA"),
                              heading(397, " DEST. ")}),
  });
  static const char* const kDayFields[9] = {"line.qta01", "line.qta02", "line.qta03", "line.qta04", "line.qta05",
                                            "line.qta06", "line.qta07", "line.qta08", "line.qta09"};
  static const char* const kTotals[9] = {"totals.qta01", "totals.qta02", "totals.qta03", "totals.qta04",
                                         "totals.qta05", "totals.qta06", "totals.qta07", "totals.qta08",
                                         "totals.qta09"};
  // A day's quantity of 0 leaves its cell empty; a total of 0 shows "0".
  static const RowBlock totals(LineRows{
      "times new roman", RowY::step(15), 0,
      QList<Column>{Column(Place::at(12), Content::of("Tot."), 10, Bold::On)} + quantityColumns(kTotals, "###,##0", Bold::Keep),
      RowBoxes::between(cellEdges(), 15, 2, 13)});
  static const RowBlock note(LineRows{
      "times new roman", RowY::step(15), 0, {Column(Place::at(10), Content::of("{party.note}"), 10, Bold::On)}});
  static const DocumentLayout layout{
      QStringLiteral("DdC"),
      {&frame, &title, &letterhead, &sheet, &parties, &headings},
      // The rows stand under the headings, each text two units into its
      // boxes; with no day rows the totals come right under the headings.
      152,
      LineRows{"times new roman", RowY::step(15), 0,
               QList<Column>{Column(Place::at(20), Content::of("{line.bns:n}"), 10, Bold::On)} +
                   quantityColumns(kDayFields, "##,###", Bold::Off) +
                   QList<Column>{Column(Place::at(352), Content::of("{line.lotto}"), 10, Bold::Off, "line.lotto")},
               RowBoxes::between(cellEdges(), 15, 2, 13)},
      std::nullopt,
      {&totals, &note},
      450,
      655,
  };
  return layout;
}

}  // namespace orva::print
