#include "print/layouts/ListingParts.h"

namespace orva::print {

BoxRow listingTitleRow(const char* title) {
  using T = PlacedText;
  return {RowY::at(25), 20, {
      {2, 100, {T(Place::at(27), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
      {100, 300, {T(Place::at(125), 14, Style::Bold, title, End::KeepLine, nullptr, 5)}},
      {300, 445, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
  }};
}

BoxRow listingPeriodRow(ListingPeriod period) {
  using T = PlacedText;
  static const char* const kBoth = "Dal          {doc.dal}          Al          {doc.al}";
  QList<PlacedText> dates;
  if (period == ListingPeriod::BothSides) {
    dates << T(Place::at(7), 10, Style::Bold, kBoth, End::KeepLine, nullptr, 5);
  } else {
    dates << T(Place::at(7), 10, Style::Bold, kBoth, End::KeepLine, "doc.dal doc.al", 5)
          // A selection from a first date on, with no last date.
          << T(Place::at(7), 10, Style::Bold, "Dal          {doc.dal}", End::KeepLine, "doc.dal !doc.al", 5);
  }
  return {RowY::below(5), 20, {
      {2, 300, dates},
      {300, 445, {T(Place::at(305), 10, Style::Bold, " ", End::LineEnd, nullptr, 5)}},
  }};
}

BoxRows listingHeader(const char* title, const QList<OrderColumn>& columns, ListingPeriod period) {
  return BoxRows("times new roman", 3,
                 {listingTitleRow(title), listingPeriodRow(period), orderHeadings(RowY::below(5), 15, 8, columns)},
                 0);
}

LineRows listingRows(const QList<OrderColumn>& columns) {
  LineRows rows = orderLineRows(columns, 10, 8, 50, std::nullopt);
  rows.boxes->firstStep = 20;
  return rows;
}

BoxRows listingTotals(const QList<BoxCell>& cells) {
  return BoxRows("times new roman", 1, {BoxRow{RowY::step(10), 20, cells}});
}

BoxRows listingAmountTotals() {
  return listingTotals({totalCell(2, 70, " Totali "), totalCell(70, 140, ""),
                        totalCell(140, 240, "Imponibile =", 190, "{doc.totimp}"),
                        totalCell(240, 340, " Iva  =", 290, "{doc.totiva}"),
                        totalCell(340, 445, "Totale =", 390, "{doc.totale}")});
}

}  // namespace orva::print
