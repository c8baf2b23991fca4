/*
 * Lays out the pages that the price-list prints share: header bands, ruled cells, group headings,
 * aligned numbers and the margin. The constructor of PriceListPages scales the surface before
 * drawing the first header, because the coordinates used here are units of the logical page. Each
 * header advances the page counter in the shared state and leaves its last band's coordinates
 * there for the code that places the rows. finish() comes last, since it ends the job and turns a
 * printer failure into the result.
 */
#include "items/pricelists/printing/PriceListPage.h"

#include <cmath>

#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintSurface.h"
#include "platform/types/Currency.h"

namespace orva::items {

namespace {

constexpr int kPriceListHeaderLine = 3;
constexpr int kPriceListCompanyWidth = 25;

}  // namespace

// With the default rounding mode 104.5 becomes 104 and 105.5 becomes 106.
int priceListRowY(const PrintSurface& surface) { return int(std::nearbyint(surface.currentY())); }

int priceListPageLimit(bool layout8) { return layout8 ? 525 : 625; }

void drawPriceListHeader(PrintSurface& surface, const PriceListHeaderStyle& style, const PriceListHeading& heading,
                         PriceListDrawState& state) {
  // The counter starts at 0 and is raised before the date band prints it, so the first page
  // carries number 1.
  ++state.page;
  surface.setDrawWidth(kPriceListHeaderLine);
  const QString company = heading.company.left(kPriceListCompanyWidth);

  // Band 1: date and page, title, company.
  surface.moveTo(10, heading.layout8 ? style.topLayout8 : style.top);
  state.y = priceListRowY(surface) + 5;
  state.y2 = state.y + 20;
  surface.box(10, state.y, 100, state.y2);
  surface.setFontSize(10);
  surface.setFontBold(false);
  surface.moveTo(25, state.y + 5);
  surface.printInline(formatDate(heading.today) + QStringLiteral("Pag. ") + QString::number(state.page));
  surface.box(100, state.y, 300, state.y2);
  surface.setFontName(style.titleFont);
  surface.setFontSize(14);
  surface.setFontBold(true);
  surface.moveTo(125, state.y + 5);
  surface.printInline(style.title);
  surface.box(300, state.y, 430, state.y2);
  surface.setFontSize(10);
  surface.moveTo(305, state.y + 5);
  surface.print(company);

  // Band 2: the list.
  state.y = priceListRowY(surface) + 5;
  state.y2 = state.y + 20;
  surface.box(10, state.y, 300, state.y2);
  surface.moveTo(15, state.y + 5);
  surface.printInline(QStringLiteral("Listino :  ") + heading.listCode + QStringLiteral("  ") + heading.listDescription);
  surface.box(300, state.y, 430, state.y2);
  surface.moveTo(305, state.y + 5);
  // Nothing is printed in the right-hand box, but the column headings are placed from the position
  // after this line feed.
  surface.newLine();

  // Band 3: the column headings.
  surface.setFontBold(false);
  surface.setFontSize(10);
  state.y = priceListRowY(surface) + style.headingGap;
  state.y2 = state.y + style.headingHeight;
  // Kept because state.y moves on with the rows, while supplier lines that continue on a new page
  // are placed from this top.
  state.headingTop = state.y;
  surface.setFontBold(true);
  for (const PriceListColumn& column : style.columns)
    priceListCell(surface, column.x1, state.y, column.x2, state.y2, column.heading, column.x1 + 2);
  // The heading cells leave the position 2 units below their top, so it is moved to the bottom of
  // the band explicitly.
  surface.setCurrentY(state.y2);
  if (style.feedAfterHeadings) surface.newLine();
  surface.setFontBold(false);
  surface.setDrawWidth(1);
}

// Style, heading and surface are held by reference and must outlive this object.
PriceListPages::PriceListPages(PrintSurface& surface, const PriceListHeaderStyle& style,
                               const PriceListHeading& heading, const QString& documentName)
    : surface_(surface), style_(style), heading_(heading), limit_(priceListPageLimit(heading.layout8)) {
  surface_.setDocumentName(documentName);
  surface_.scale(kPriceListPageWidth, kPriceListPageHeight);
  drawPriceListHeader(surface_, style_, heading_, state);
}

void PriceListPages::newPage() {
  surface_.newPage();
  drawPriceListHeader(surface_, style_, heading_, state);
  // Cancels the line fed by feedAfterHeadings, so that gap appears on the first page only.
  surface_.setCurrentY(state.y2);
  // Cleared for direct calls too; otherwise payOwedPage() would start a second page for the same
  // row.
  owed_ = false;
}

void PriceListPages::payOwedPage() {
  if (owed_) newPage();
}

void PriceListPages::finish(PriceListPrint& result) {
  result.pages = surface_.page();
  // On success the outcome is left alone, so one already set by the row callback survives; a
  // failure replaces it.
  if (!surface_.endDoc()) {
    result.outcome = PriceListPrint::Outcome::Failed;
    result.error = surface_.errorString();
  }
}

void priceListCell(PrintSurface& surface, int x1, int y, int x2, int y2, const QString& text, double textX) {
  surface.box(x1, y, x2, y2);
  surface.moveTo(textX, y + 2);
  surface.printInline(text);
}

void priceListGroupHeading(PrintSurface& surface, int y, const QString& group) {
  surface.setFontSize(12);
  surface.setFontBold(true);
  surface.box(10, y, 430, y + 15);
  surface.moveTo(15, y + 2);
  surface.printInline(group);
  surface.setFontBold(false);
}

QString priceListNumberText(const Decimal& value, const QString& pattern, int width) {
  return formatNumber(value, pattern).rightJustified(width, u' ');
}

int priceListIntegerLength(const Decimal& value) { return int(value.floor().toString().size()); }

Currency priceListMargin(const Decimal& price, const Decimal& cost) {
  // Guards the division. A cost above the price gives a negative margin: price 2 and cost 3 give
  // -50.
  if (price.isZero()) return {};
  return (Decimal::quotient(price - cost, price, 4) * 100).toCurrency();
}

}  // namespace orva::items
