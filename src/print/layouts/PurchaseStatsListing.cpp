#include "print/DocumentLayout.h"
#include "print/layouts/ListingParts.h"
#include "print/layouts/StatsLayouts.h"

namespace orva::print {

namespace purchase_stats_listing {

using T = PlacedText;

// The first band of the purchase listings, 25 to 45: the print's date (and
// the page number when `withPage`) in 10 to 100, `title` in `titleSize`
// bold in 100 to 300, the company's name cut to 25 in 300 to 450.
BoxRow purchaseTitleRow(const char* title, double titleSize, bool withPage) {
  return {RowY::at(25), 20, {
      {10, 100, {T(Place::at(35), 10, Style::Plain, withPage ? "{doc.stampadata}  {page.npag}" : "{doc.stampadata}",
                   End::KeepLine, nullptr, 5)}},
      {100, 300, {T(Place::at(120), titleSize, Style::Bold, title, End::KeepLine, nullptr, 5)}},
      {300, 450, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
  }};
}

// The second band, 5 under the first: supplier, group and period.
BoxRow purchaseChoiceRow(double size, const char* supplier, const char* group) {
  return {RowY::below(5), 20, {
      {10, 200, {T(Place::at(15), size, Style::Bold, supplier, End::KeepLine, nullptr, 5)}},
      {200, 300, {T(Place::at(205), size, Style::Bold, group, End::KeepLine, nullptr, 5)}},
      {300, 450, {T(Place::at(305), size, Style::Bold, "{doc.periodo}", End::LineEnd, nullptr, 5)}},
  }};
}

// An empty line under the second band, then the columns' headings.
const BoxRows* purchaseHeader(const char* title, double titleSize, bool withPage, double choiceSize,
                              const char* supplier, const char* group, const QList<OrderColumn>& columns) {
  const BoxRow emptyLine{RowY::below(0), 0, {{0, 0, {T(Place::at(10), 10, Style::Plain, "", End::LineEnd)}}}};
  return new BoxRows("times new roman", 3,
                     {purchaseTitleRow(title, titleSize, withPage), purchaseChoiceRow(choiceSize, supplier, group),
                      emptyLine, orderHeadings(RowY::below(5), 15, 8, columns)},
                     kListingRowsFrom);
}

// The totals: a band 5 high under the last row, the totals 20 high under it.
const BoxRows* purchaseTotals(const QList<BoxCell>& cells) {
  return new BoxRows("times new roman", 1,
                     {BoxRow{RowY::step(10), 5, {BoxCell{10, 450, {}}}}, BoxRow{RowY::next(5), 20, cells}});
}

DocumentLayout makePurchasesLayout() {
  const QList<OrderColumn> columns{
      {10, 50, "Codice", Content::of("{line.codart}")},
      {50, 150, " Descrizione", Content::of("{line.Descrizione}")},
      {150, 180, "Q.tà", Content::of("{line.Q_tà:n}")},
      {180, 220, "Cos.Med.", Content::of("{line.CostoM:n}")},
      {220, 260, "Val.Cos.", Content::of("{line.Valcos:n}")},
      {260, 300, "Imposta", Content::of("{line.Imposta:n}")},
      {300, 340, "Totale", Content::of("{line.Totale:n}")},
      {340, 360, "Ric.", Content::of("{line.Iva:n} %")},
      {360, 450, "Fornitore", Content::of("{line.Fornitore}")},
  };
  const auto* header = purchaseHeader("TOTALI PER ARTICOLO ", 14, false, 12, "Fornitori: {doc.fornitore}",
                                      "Gruppi:{doc.gruppo}", columns);
  const auto* totals = purchaseTotals({
      totalCell(10, 50, " Totali "),
      totalCell(50, 120, "Quantità =", 100, "{doc.totqua}"),
      totalCell(120, 250, "Valore Cos. =", 180, "{doc.totimp}"),
      totalCell(250, 380, "Imposta =", 310, "{doc.totiva}"),
      totalCell(380, 450, "Totale =", 420, "{doc.totale}"),
  });
  // A description or supplier longer than its cell is cut at the cell's
  // edge, and a figure wider than its cell is set smaller.
  return DocumentLayout{QStringLiteral("Statistiche acquisti"), {header}, std::nullopt,
                        listingRows(columns, CellText::InsideCell), std::nullopt, {totals}, 450, 650};
}

DocumentLayout makeAbcLayout() {
  const QList<OrderColumn> columns{
      {10, 50, "Codice", Content::of("{line.Codice}")},
      {50, 170, " Descrizione", Content::of("{line.Descrizione}")},
      {170, 200, "UM", Content::of("{line.UM}")},
      {200, 260, "Costo M.P.", Content::of("{line.Costo_MP:n}")},
      {260, 320, "Quantità", Content::of("{line.Quantità:n}")},
      {320, 380, "Valore Costo", Content::of("{line.Valore_Costo:n}")},
      {380, 450, "Gruppo", Content::of("{line.Gruppo}")},
  };
  const auto* header =
      purchaseHeader(" LISTA ABC ACQUISTI ", 12, true, 10, "Fornitori: TUTTI", "Gruppi:", columns);
  const auto* totals = purchaseTotals({
      totalCell(10, 50, " Totali "),
      totalCell(50, 120, "Q.tà =", 100, "{doc.totqua}"),
      totalCell(120, 250, "Valore Cos. =", 180, "{doc.totval}"),
  });
  return DocumentLayout{QStringLiteral("Lista ABC acquisti"), {header}, std::nullopt, smallListingRows(columns),
                        std::nullopt, {totals}, 450, 650};
}

DocumentLayout makeSupplierStatsLayout() {
  static const char* const kMonths[] = {"Gennaio", "Febbraio ", "Marzo",    "Aprile",  "Maggio",   "Giugno",
                                        "Luglio",  "Agosto",    "Settembre", "Ottobre", "Novembre", "Dicembre"};
  static const char* const kCells[] = {"{line.Mese01:n}", "{line.Mese02:n}", "{line.Mese03:n}", "{line.Mese04:n}",
                                       "{line.Mese05:n}", "{line.Mese06:n}", "{line.Mese07:n}", "{line.Mese08:n}",
                                       "{line.Mese09:n}", "{line.Mese10:n}", "{line.Mese11:n}", "{line.Mese12:n}"};
  static const char* const kTotals[] = {"{doc.m01}", "{doc.m02}", "{doc.m03}", "{doc.m04}", "{doc.m05}", "{doc.m06}",
                                        "{doc.m07}", "{doc.m08}", "{doc.m09}", "{doc.m10}", "{doc.m11}", "{doc.m12}"};
  QList<OrderColumn> columns{{10, 100, "Ragione sociale", Content::of("{line.Descrizione}")}};
  QList<BoxCell> totals{{10, 100, {T(Place::at(12), 8, Style::Bold, " Totali ", End::KeepLine, nullptr, 2)}}};
  for (int m = 0; m < 12; ++m) {
    const double left = 100 + 40 * m;
    columns << OrderColumn{left, left + 40, kMonths[m], Content::of(kCells[m])};
    totals << BoxCell{left, left + 40, {T(Place::at(left + 2), 8, Style::Bold, kTotals[m], End::KeepLine, nullptr, 2)}};
  }
  // Across a landscape page: the rows 20 high stop short of its foot.
  DocumentLayout layout = masterListingLayout("Fatturato fornitori", masterListingHeader("FATTURATO  FORNITORI", 15, columns),
                                              columns, 17);
  layout.pageWidth = 650;
  layout.pageHeight = 450;
  layout.orientation = QPageLayout::Landscape;
  layout.closing = {new BoxRows("courier new", 1, {BoxRow{RowY::step(20), 20, totals}})};
  return layout;
}

}  // namespace purchase_stats_listing

const DocumentLayout& purchasesLayout() {
  static const DocumentLayout layout = purchase_stats_listing::makePurchasesLayout();
  return layout;
}

const DocumentLayout& abcListLayout() {
  static const DocumentLayout layout = purchase_stats_listing::makeAbcLayout();
  return layout;
}

const DocumentLayout& supplierStatsLayout() {
  static const DocumentLayout layout = purchase_stats_listing::makeSupplierStatsLayout();
  return layout;
}

}  // namespace orva::print
