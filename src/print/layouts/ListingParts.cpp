/*
 * Builds the pieces that two families of list printouts are put together from: ruled lists with a
 * title, a period and a totals row, and listings of master tables in courier new. Headings and
 * rows are made by separate functions, so a caller passes the same column list to both to keep
 * texts under their titles. They also share a vertical reference: the header sets the point the
 * rows count from, and `firstStep` covers the rest of the way down to the first row.
 */
#include "print/layouts/ListingParts.h"

#include <QByteArray>
#include <deque>

namespace orva::print {

BoxRow listingTitleRow(const char* title) {
  using T = PlacedText;
  // Just the last cell ends the line; the other two keep it, so that all three stand side by side
  // and the period row is placed below the whole title.
  return {RowY::at(25), 20, {
      {2, 100, {T(Place::at(27), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
      {100, 300, {T(Place::at(125), 14, Style::Bold, title, End::KeepLine, nullptr, 5)}},
      {300, 445, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
  }};
}

BoxRow listingPeriodRow(ListingPeriod period, const char* side) {
  using T = PlacedText;
  static const char* const kBoth = "Dal          {doc.dal}          Al          {doc.al}";
  QList<PlacedText> dates;
  if (period == ListingPeriod::BothSides) {
    dates << T(Place::at(7), 10, Style::Bold, kBoth, End::KeepLine, nullptr, 5);
  } else {
    // The two conditions exclude each other, one wanting `doc.al` and the other its absence, so
    // the texts can share one place. Both want `doc.dal`: a selection with a last date alone
    // prints no dates here.
    dates << T(Place::at(7), 10, Style::Bold, kBoth, End::KeepLine, "doc.dal doc.al", 5)
          // A selection from a first date on, with no last date.
          << T(Place::at(7), 10, Style::Bold, "Dal          {doc.dal}", End::KeepLine, "doc.dal !doc.al", 5);
  }
  return {RowY::below(5), 20, {
      {2, 300, dates},
      {300, 445, {T(Place::at(305), 10, Style::Bold, side, End::LineEnd, nullptr, 5)}},
  }};
}

BoxRows listingHeader(const char* title, const QList<OrderColumn>& columns, ListingPeriod period) {
  return BoxRows("times new roman", 3,
                 {listingTitleRow(title), listingPeriodRow(period), orderHeadings(RowY::below(5), 15, 8, columns)},
                 kListingRowsFrom);
}

LineRows listingRows(const QList<OrderColumn>& columns, CellText texts) {
  LineRows rows = orderLineRows(columns, 10, 8, 50, std::nullopt, texts);
  // 15 with the present value: the rows count from 5 below the headings' top, and 5 + 15 puts the
  // first one 20 below it. Taking the constant off keeps that distance if it changes.
  rows.boxes->firstStep = 20 - kListingRowsFrom;
  return rows;
}

LineRows smallListingRows(const QList<OrderColumn>& columns, CellText texts) {
  LineRows rows = orderLineRows(columns, 10, 5, 50, std::nullopt, texts);
  rows.face = "TERMINAL";
  rows.boxes->firstStep = 20 - kListingRowsFrom;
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

namespace {

// A text the layouts keep for as long as the program runs.
const char* keptText(const QByteArray& text) {
  // Texts are added and never removed or changed, so the pointers handed out stay valid; a deque
  // also leaves its elements in place when it grows at the end. Each call adds an entry, so this
  // suits layouts built once, not texts made for each print.
  static std::deque<QByteArray> kept;
  kept.push_back(text);
  return kept.back().constData();
}

}  // namespace

QList<const PageBlock*> masterListingHeader(const char* title, int indent, const QList<OrderColumn>& columns,
                                            const QList<PlacedText>& secondHeadings) {
  using T = PlacedText;
  const char* indented = keptText(QByteArray(indent, ' ') + title);
  BoxRow headings = orderHeadings(RowY::below(5), 20, 8, columns);
  // A cell from 0 to 0 has no width: it carries the second headings along with the row without
  // adding a visible box.
  if (!secondHeadings.isEmpty()) headings.cells << BoxCell{0, 0, secondHeadings};
  return {new TextBlock("courier new", 0,
                        {TextRow(RowY::at(20), {T(Place::at(10), 10, Style::Plain, "{doc.stampadata}"),
                                                T(Place::after(0), 14, Style::Bold, indented, End::LineEnd)}),
                         TextRow(RowY::below(0), {T(Place::at(10), 10, Style::Plain, " ", End::LineEnd)})}),
          new BoxRows("courier new", 3, {headings}, 0)};
}

void keepInsideCells(LineRows& rows, const QList<OrderColumn>& columns) {
  qsizetype k = 0;
  for (const OrderColumn& c : columns)
    if (c.content.text) {
      // `rows.columns` is indexed by `k`, not by the position in `columns`, since cells without a
      // text have no entry there. With the payment modes the fourth text is the note, the tenth
      // column: `k` is 3 and the limit 410 - 1 = 409.
      rows.columns[k] = rows.columns.at(k).shrinking(c.right - 1);
      ++k;
    }
}

DocumentLayout masterListingLayout(const char* name, QList<const PageBlock*> header,
                                   const QList<OrderColumn>& columns, int rowsPerPage,
                                   const QList<Column>& secondLine) {
  LineRows rows = orderLineRows(columns, 20, 8, rowsPerPage, std::nullopt);
  rows.face = "courier new";
  // The headings are 20 high and their block is made with 0 as its rows' starting point, so 20
  // puts the first row right under them. A header passed in from elsewhere has to end in the same
  // way.
  rows.boxes->firstStep = 20;
  keepInsideCells(rows, columns);
  for (const Column& c : secondLine) rows.columns << c;
  return DocumentLayout{QString::fromUtf8(name), std::move(header), std::nullopt, rows, std::nullopt, {}, 450, 650};
}

}  // namespace orva::print
