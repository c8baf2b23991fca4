/*
 * Prints the customer price list by handing a row printer, a column header and a heading to
 * printPriceListRows, which the row printer answers with true to go on or false to end the print.
 * Rows share their vertical position through the page state: `y` is the top of the row in hand and
 * `y2` its bottom, from which the next one starts.
 */
#include "items/pricelists/printing/CustomerPriceList.h"

#include "items/pricelists/printing/PriceListPage.h"
#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintSurface.h"

namespace orva::items {

namespace {

// Built at the first call and kept, so the reference stays valid. The column edges here must match
// the cell edges in the row printer, or the titles no longer stand over their columns.
const PriceListHeaderStyle& customerListHeader() {
  static const PriceListHeaderStyle style{
      20, 80, QStringLiteral("  LISTINO CLIENTI  "), QStringLiteral("MS Sans Serif "), 5, 15,
      {{10, 100, QStringLiteral("Codice")},
       {100, 300, QStringLiteral(" Descrizione")},
       {300, 330, QStringLiteral(" UM ")},
       {330, 400, QStringLiteral("Prezzo V.")},
       {400, 430, QStringLiteral("Iva")}},
      true};
  return style;
}

constexpr int kCustomerPriceLeft = 330;

// Where the price text starts: the 11-character text is right-aligned with
// blanks, narrower than digits, so the start moves by the integer part's
// length. Longer integer parts end where a three-character one ends.
double customerPriceX(PrintSurface& surface, const Decimal& price, const QString& text) {
  // A price of 7.5 starts at 332, 12.5 at 330 and 125 at 328. For 1250 the start is 328 less the
  // extra width of its text over that of 100, so both end at the same point.
  switch (priceListIntegerLength(price)) {
    case 1: return kCustomerPriceLeft + 2;
    case 2: return kCustomerPriceLeft;
    case 3: return kCustomerPriceLeft - 2;
    default: {
      const QString threeDigits = priceListNumberText(100, QString::fromLatin1(kQuantityPattern), 11);
      return kCustomerPriceLeft - 2 + surface.textWidth(threeDigits) - surface.textWidth(text);
    }
  }
}

}  // namespace

PriceListPrint printCustomerPriceList(PrintSurface& surface, db::Database& data, const PriceListSelection& selection,
                                      const PriceListHeading& heading) {
  const auto printRow = [&surface](PriceListPages& pages, const ListPrintRow& row, bool groupStarts,
                                   PriceListPrint& result) {
    PriceListDrawState& state = pages.state;
    surface.setFontSize(10);
    state.y = priceListRowY(surface);
    if (groupStarts) {
      if (state.y >= pages.limit()) {
        pages.newPage();
        state.y = state.y2;
      }
      priceListGroupHeading(surface, state.y, row.group);
      // Set again because the heading may have changed the font size, and the row's position is
      // worked out from it.
      surface.setFontSize(10);
      surface.setCurrentY(state.y + 8);
      surface.newLine();
    }

    // Read again, since a heading has moved the current position down.
    state.y = priceListRowY(surface);
    state.y2 = state.y + 12;
    // Recorded before the price is tested, so a missing price is reported with its own item.
    result.lastItem = row.code;
    priceListCell(surface, 10, state.y, 100, state.y2, row.code, 12);
    priceListCell(surface, 100, state.y, 300, state.y2, row.description, 102);
    priceListCell(surface, 300, state.y, 330, state.y2, row.unit, 302);
    if (!row.price) {
      result.outcome = PriceListPrint::Outcome::MissingPrice;
      return false;
    }
    const Decimal price = *row.price;
    const QString priceText = priceListNumberText(price, QString::fromLatin1(kQuantityPattern), 11);
    priceListCell(surface, kCustomerPriceLeft, state.y, 400, state.y2, priceText,
                  customerPriceX(surface, price, priceText));
    priceListCell(surface, 400, state.y, 430, state.y2, row.vat, 402);
    if (state.y >= pages.limit()) pages.owePage();
    surface.setCurrentY(state.y2);
    return true;
  };
  return printPriceListRows(surface, data, selection, customerListHeader(), heading,
                            QStringLiteral("Listino clienti"), printRow);
}

}  // namespace orva::items
