#include "print/blocks/BoxRows.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/PurchaseLayouts.h"

namespace orva::print {

namespace counter_invoice_layout {

// The cells of a line's row, which the headings stand over.
const QList<double>& rowEdges() {
  static const QList<double> edges{10, 50, 80, 200, 215, 245, 275, 295, 315, 335, 350, 380, 420, 430};
  return edges;
}

QList<FramedBox> frameBoxes() {
  QList<FramedBox> boxes{
      box(10, 25, 100, 45), box(100, 25, 300, 45), box(300, 25, 430, 45),  // date, title, company
      box(10, 44, 300, 84), box(300, 44, 430, 84),                          // supplier, its invoice
  };
  const QList<double>& edges = rowEdges();
  for (qsizetype i = 0; i + 1 < edges.size(); ++i) boxes << box(edges.at(i), 89, edges.at(i + 1), 104);
  return boxes;
}

// A value kept inside its cell: a long one prints smaller, never over the next.
BoxCell totalCell(double left, double right, const char* label, const char* value) {
  QList<PlacedText> texts{PlacedText(Place::at(left + 2), 10, Style::Bold, label, End::KeepLine, nullptr, 2)};
  if (value)
    texts << PlacedText(Place::at(left + 50), 10, Style::Bold, value, End::KeepLine, nullptr, 2).fitting(right - 2);
  return {left, right, texts};
}

// What a confirmed counter-invoice was confirmed with, beside its VAT
// summary: a label and its figure, one under the other.
BoxRow confirmedRow(double y, const char* label, const char* value, Style style = Style::Plain) {
  return {RowY::at(y),
          10,
          {{260, 360, {PlacedText(Place::at(262), 8, style, label, End::KeepLine, nullptr, 2)}},
           {360, 430, {PlacedText(Place::at(364), 8, style, value, End::KeepLine, nullptr, 2).fitting(428)}}},
          "doc.confermata"};
}

// The columns a text line leaves empty print on the item lines only.
constexpr const char* kItemLine = "!line.tipmov=NO";

// Where the confirmed counter-invoice's figures start: a last page whose
// rows reach it puts the closing on a page of its own.
constexpr double kConfirmedTop = 478;

BoxRow totalsRow(double y, const char* title, const char* quantity, const char* taxable, const char* tax,
                 const char* total) {
  return {RowY::at(y),
          20,
          {totalCell(10, 70, title, nullptr), totalCell(70, 140, "Quantità =", quantity),
           totalCell(140, 240, "Imponibile =", taxable), totalCell(240, 340, "Imposta =", tax),
           totalCell(340, 430, " Totale =", total)}};
}

const TextBlock& head() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(30), {
          {Place::at(35), 10, Style::Plain, "{doc.oggi}"},
          {Place::at(105), 12, Style::Bold, "CONTROFATTURA Nr.   {doc.numero}  Del  {doc.data}"},
          {Place::at(305), 10, Style::Bold, "{doc.ditta:25}"},
      }),
      TextRow(RowY::at(49), {
          {Place::at(15), 10, Style::Bold, "Fornitore : {doc.fornitore:45}"},
          {Place::at(305), 10, Style::Bold, "Fattura For. : {doc.fatfor}"},
      }),
      TextRow(RowY::at(59), {
          {Place::at(15), 10, Style::Bold, "            {doc.indirizzo}"},
          {Place::at(305), 10, Style::Bold, "Data Fattura: {doc.datfat}"},
      }),
      TextRow(RowY::at(69), {
          {Place::at(15), 10, Style::Bold, "            {doc.cap}  {doc.citta}  {doc.prov}"},
      }),
      TextRow(RowY::at(91), {
          {Place::at(12), 8, Style::Bold, "Codice"},
          {Place::at(52), 8, Style::Bold, "Cod.Forn."},
          {Place::at(82), 8, Style::Bold, " Descrizione"},
          {Place::at(202), 8, Style::Bold, "UM"},
          {Place::at(217), 8, Style::Bold, "Q.tà"},
          {Place::at(247), 8, Style::Bold, "C.base"},
          {Place::at(277), 8, Style::Bold, "Sco1"},
          {Place::at(297), 8, Style::Bold, "Sco2"},
          {Place::at(317), 8, Style::Bold, "Sco3"},
          {Place::at(337), 8, Style::Bold, "S.M."},
          {Place::at(352), 8, Style::Bold, "C.fin."},
          {Place::at(382), 8, Style::Bold, "Importo"},
          {Place::at(421), 8, Style::Bold, "Iva"},
      }),
  });
  return block;
}

const BoxRows& totals() {
  static const BoxRows block("times new roman", 1, {
      totalsRow(550, "Ordinato", "{totals.totco}", "{totals.imp1}", "{totals.iva1}", "{totals.tot1}"),
      totalsRow(570, "Consegnato", "{totals.qco}", "{totals.imp2}", "{totals.iva2}", "{totals.tot2}"),
  });
  return block;
}

// A confirmed counter-invoice prints its own figures too: its VAT
// summary, transport, discounts, rounding and totals as stored.
const BoxRows& confirmed() {
  static const BoxRows block("times new roman", 1, {
      BoxRow{RowY::at(kConfirmedTop),
             10,
             {{10, 60, {PlacedText(Place::at(12), 8, Style::Bold, "Aliq.", End::KeepLine, nullptr, 2)}},
              {60, 160, {PlacedText(Place::at(62), 8, Style::Bold, "Imponibile", End::KeepLine, nullptr, 2)}},
              {160, 250, {PlacedText(Place::at(162), 8, Style::Bold, "Imposta", End::KeepLine, nullptr, 2)}}},
             "doc.confermata"},
      BoxRow{RowY::at(kConfirmedTop + 10), 0, {{10, 250, {}}}, "doc.confermata", kConfirmedTop + 60},
      confirmedRow(kConfirmedTop, "Spese Trasporto", "{doc.spese:a}"),
      confirmedRow(kConfirmedTop + 10, "Sconti %", "{doc.sconto1:a} + {doc.sconto2:a}"),
      confirmedRow(kConfirmedTop + 20, "Arrotondamento", "{doc.arro:a}"),
      confirmedRow(kConfirmedTop + 30, "Totale Imponibile", "{vat.totimp:a}"),
      confirmedRow(kConfirmedTop + 40, "Totale Iva", "{vat.totiva:a}"),
      confirmedRow(kConfirmedTop + 50, "TOTALE FATTURA", "{vat.totale:a}", Style::Bold),
  });
  return block;
}

const VatTable& confirmedVat() {
  static const VatTable block(kConfirmedTop + 12, 8, kConfirmedTop + 52, 8,
                              {{VatColumn::Field::Code, 14, 58},
                               {VatColumn::Field::Taxable, 64, 158},
                               {VatColumn::Field::Tax, 164, 248}},
                              0, "doc.confermata");
  return block;
}

}  // namespace counter_invoice_layout

const DocumentLayout& counterInvoiceLayout() {
  namespace blocks = counter_invoice_layout;
  using namespace counter_invoice_layout;
  static const PageFrame frame("times new roman", 3, frameBoxes());
  static const DocumentLayout layout{
      QStringLiteral("Controfattura"),
      {&frame, &blocks::head()},
      // The first row of a page stands 5 units under the headings.
      89,
      LineRows{"times new roman", RowY::step(12), 42,
               {
                   // A text line (the reference to the delivery note or the
                   // order) prints its description alone: its code and
                   // figures are placeholders, not a priced line.
                   Column(Place::at(12), Content::of("{line.articoli}"), 8, Bold::Off, kItemLine),
                   Column(Place::at(52), Content::of("{line.codafo}"), 8, Bold::Keep, kItemLine),
                   Column(Place::at(82), Content::of("{line.descrizione}"), 8, Bold::Keep),
                   Column(Place::at(202), Content::of("{line.unitam}"), 8, Bold::Keep, kItemLine),
                   Column(Place::at(217), Content::of("{line.quanci}"), 8, Bold::Keep, kItemLine),
                   Column(Place::at(247), Content::number("line.costob", "###,##0.00"), 8, Bold::Keep, kItemLine),
                   Column(Place::at(277), Content::number("line.sc1ord", "#0.00"), 8, Bold::Keep, kItemLine),
                   Column(Place::at(297), Content::number("line.sc2ord", "#0.00"), 8, Bold::Keep, kItemLine),
                   Column(Place::at(317), Content::number("line.sc3ord", "#0.00"), 8, Bold::Keep, kItemLine),
                   // The goods discount as the line holds it ("10+1", "SM", "OM").
                   Column(Place::at(337), Content::of("{line.bflag2}"), 8, Bold::Keep, kItemLine),
                   // The final cost as the line editor shows it, to the
                   // thousandth (0,577, not 0,58), its trailing zeros dropped.
                   Column(Place::at(352), Content::number("line.costof", "0.###").wholeIn("0"), 8, Bold::Keep,
                          kItemLine)
                       .within(380),
                   Column(Place::at(382), Content::number("line.totrig", "###,##0.00"), 8, Bold::Keep, kItemLine)
                       .within(420),
                   Column(Place::at(421), Content::of("{line.iva}"), 8, Bold::Keep, kItemLine),
               },
               RowBoxes::between(rowEdges(), 10, 2, 20)},
      std::nullopt,
      {&blocks::confirmed(), &blocks::confirmedVat(), &blocks::totals()},
      450,
      650,
      550,
      std::nullopt,
      std::nullopt,
      {{kConfirmedTop, "doc.confermata"}},
  };
  return layout;
}

}  // namespace orva::print
