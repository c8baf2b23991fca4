/*
 * Prints the internal price list through a row callback handed to printPriceListRows(), which owns
 * the loop over the rows, the page set-up and the end of the job. The callback draws an optional
 * group heading, the item line and optional supplier lines, passing the vertical position along in
 * the shared drawing state and in the surface's own current position. An item line that reaches
 * the limit only owes a page, while headings and supplier lines start a new one at once.
 */
#include "items/pricelists/printing/InternalPriceList.h"

#include "items/pricelists/printing/PriceListPage.h"
#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintSurface.h"

namespace orva::items {

namespace {

// A static local, because PriceListPages keeps a reference to the style. The column edges appear
// again as literals in the cells of the row callback, so both places have to change together.
const PriceListHeaderStyle& internalListHeader() {
  static const PriceListHeaderStyle style{
      20, 70, QStringLiteral("  LISTINO USO INTERNO  "), QStringLiteral("times new roman"), 7, 17,
      {{10, 50, QStringLiteral("Codice")},
       {50, 250, QStringLiteral(" Descrizione")},
       {250, 270, QStringLiteral(" UM ")},
       {270, 320, QStringLiteral("Ultimo Costo")},
       {320, 370, QStringLiteral("Prezzo V.")},
       {370, 410, QStringLiteral("Margine")},
       {410, 430, QStringLiteral("Iva")}},
      false};
  return style;
}

constexpr int kInternalSupplierLimit = 625;

// The shift of a number inside its cell, by its integer part's length.
int internalNumberOffset(const Decimal& value) {
  // Shorter numbers start further right: 5.5 has one integer character and moves by 2, 1234 has
  // four and moves by -1. Three characters would give 0, which is replaced by -2.
  const int offset = 3 - priceListIntegerLength(value);
  return offset == 0 ? -2 : offset;
}

// A cost arrives as an optional Currency and is converted on the way in; an empty one stays empty
// and prints as an empty text.
QString internalAmountText(const std::optional<Decimal>& amount) {
  return amount ? priceListNumberText(*amount, QString::fromLatin1(kQuantityPattern), 11) : QString();
}

int internalAmountX(int left, const std::optional<Decimal>& amount) {
  return left + (amount ? internalNumberOffset(*amount) : 2);
}

// A missing amount gives no margin, whereas a price of zero gives a margin of 0, which is printed.
std::optional<Decimal> internalMargin(const std::optional<Decimal>& price, const std::optional<Currency>& cost) {
  if (!price || !cost) return std::nullopt;
  return priceListMargin(*price, *cost);
}

QString internalMarginText(const std::optional<Decimal>& margin) {
  return margin ? priceListNumberText(*margin, QString::fromLatin1(kPercentPattern), 6) : QString();
}

}  // namespace

PriceListPrint printInternalPriceList(PrintSurface& surface, db::Database& data, const PriceListSelection& selection,
                                      const PriceListHeading& heading, bool supplierLines) {
  const auto printRow = [&surface, &data, supplierLines](PriceListPages& pages, const ListPrintRow& row,
                                                       bool groupStarts, PriceListPrint& result) {
    PriceListDrawState& state = pages.state;
    if (groupStarts) {
      state.y = priceListRowY(surface);
      // Headings need their own test: at a limit of 625 an item line at 622 leaves the position at
      // 624, owes no page and then moves it to 634, already past the limit.
      if (state.y >= pages.limit()) {
        pages.newPage();
        state.y = priceListRowY(surface);
      }
      priceListGroupHeading(surface, state.y, row.group);
      // The item line reads its top from the surface, so the position has to be moved below the
      // heading box.
      surface.setCurrentY(state.y + 15);
    }

    // The item line; the test for a new page is made with the position after
    // its last cell, 2 units below its top.
    state.y = priceListRowY(surface);
    // A group heading leaves the size at 12.
    surface.setFontSize(10);
    state.y2 = state.y + 12;
    const std::optional<Decimal> margin = internalMargin(row.price, row.cost);
    priceListCell(surface, 10, state.y, 50, state.y2, row.code, 12);
    priceListCell(surface, 50, state.y, 250, state.y2, row.description, 52);
    priceListCell(surface, 250, state.y, 270, state.y2, row.unit, 252);
    priceListCell(surface, 270, state.y, 320, state.y2, internalAmountText(row.cost), internalAmountX(270, row.cost));
    priceListCell(surface, 320, state.y, 370, state.y2, internalAmountText(row.price), internalAmountX(320, row.price));
    priceListCell(surface, 370, state.y, 410, state.y2, internalMarginText(margin), 372);
    priceListCell(surface, 410, state.y, 430, state.y2, row.vat, 412);
    if (priceListRowY(surface) >= pages.limit()) pages.owePage();
    result.lastItem = row.code;

    const QList<SupplierCostRow> suppliers = supplierLines ? supplierCostRows(data, row.code) : QList<SupplierCostRow>();
    if (!suppliers.isEmpty()) {
      // The first supplier line starts 12 below the position: 2 units below
      // the item line, or 12 below the headings of the page owed to it.
      pages.payOwedPage();
      state.y = priceListRowY(surface);
      // After an item line at 100 the position is 102, so the supplier lines start at 114, 126 and
      // so on.
      for (const SupplierCostRow& supplier : suppliers) {
        state.y += 12;
        state.y2 = state.y + 12;
        if (state.y >= kInternalSupplierLimit) {
          pages.newPage();
          // The heading band is 17 high, so this leaves 3 units free below it. The line is placed
          // directly, without the step of 12 that the loop adds.
          state.y = state.headingTop + 20;
          state.y2 = state.y + 12;
        }
        const std::optional<Decimal> supplierMargin = internalMargin(row.price, supplier.cost);
        priceListCell(surface, 10, state.y, 50, state.y2, QString(), 12);
        // Cut here because priceListCell() prints its text whole, even beyond the cell.
        priceListCell(surface, 50, state.y, 250, state.y2, supplier.listDescription.left(30), 52);
        priceListCell(surface, 250, state.y, 270, state.y2, QString(), 252);
        priceListCell(surface, 270, state.y, 320, state.y2, internalAmountText(supplier.cost),
                      internalAmountX(270, supplier.cost));
        priceListCell(surface, 320, state.y, 370, state.y2, QString(), 322);
        priceListCell(surface, 370, state.y, 410, state.y2, internalMarginText(supplierMargin),
                      supplierMargin ? 370 + internalNumberOffset(*supplierMargin) : 372);
        priceListCell(surface, 410, state.y, 430, state.y2, QString(), 412);
      }
    }
    // The cells leave the position 2 units below the top of the line; without this move the next
    // row would overlap it. When a page is owed, newPage() sets the position instead.
    if (!pages.pageOwed()) surface.setCurrentY(state.y2);
    // A row without a price does not end this list.
    return true;
  };
  return printPriceListRows(surface, data, selection, internalListHeader(), heading,
                            QStringLiteral("Listino uso interno"), printRow);
}

}  // namespace orva::items
