/*
 * Builds one customer's delivery sheet for the current month, filled day by day. The item columns
 * come first, then the sheet header, whose saving yields the number that the daily quantities and
 * the totals use. The totals are summed after the days are filled, because they are passed on when
 * the customer's prices are recorded. Without the customer, the document type or a counter, the
 * work ends early and still counts as success.
 */
#include "demo/DemoSheets.h"

#include <QDate>

#include "app/company/DocumentTypes.h"
#include "demo/DemoRows.h"
#include "master/customers/CustomerRecord.h"
#include "platform/db/Database.h"
#include "platform/types/Currency.h"
#include "sales/sheets/DeliverySheet.h"

namespace orva::admin {

namespace demo_sheets {

constexpr int kCustomer = 8;

struct Column {
  const char* item;
  const char16_t* description;
  const char16_t* heading;  // the customer's second heading line
};

// Position gives the column: entry 0 is column 1. `addColumns` reads `sales::kSheetColumns`
// entries, so the table must hold at least that many.
constexpr Column kColumns[] = {
    {"10", u"UOVA CONFEZIONE 6 PZ GRANDI", u"CONF. GRANDI"},
    {"11", u"UOVA CONFEZIONE 6 PZ MEDIE", u"CONF. MEDIE"},
    {"12", u"UOVA SFUSE GRANDI", u"SFUSE GRANDI"},
    {"13", u"UOVA BABY CONFEZIONE 3X4", u"BABY 3X4"},
    {"14", u"UOVA EXTRA FRESCHE DA DEPOSIZIONE", u"EXTRA"},
    {"15", u"UOVA MAXI DA DEPOSIZIONE", u"MAXI"},
    {"16", u"UOVA DA GALLINE ALLEVATE A TERRA", u"TERRA"},
    {"17", u"UOVA MEDIE CONFEZIONE 10 PZ", u"MEDIE X10"},
    {"18", u"UOVA A PASTA GIALLA", u"PASTA GIALLA"},
};

// What the customer takes on a delivery day: large and medium boxes, loose
// eggs by the piece, and medium eggs counted one by one and billed by the
// box of ten (the column's divisor).
struct Delivery {
  // Counted from 1, as `colonna` is; code that indexes by column subtracts 1.
  int column;
  int quantity;
};
constexpr Delivery kDay[] = {{1, 4}, {2, 2}, {3, 30}, {8, 20}};
constexpr int kBoxOfTen = 8;

bool addColumns(db::Database& data) {
  for (int k = 0; k < sales::kSheetColumns; ++k) {
    const Column& c = kColumns[k];
    const QVariantMap row{{QStringLiteral("colonna"), k + 1},
                          {QStringLiteral("articolo"), QString::fromLatin1(c.item)},
                          {QStringLiteral("desart"), demoText(c.description)}};
    if (!addRowUnlessThere(data, QStringLiteral("ddctab"), QStringLiteral("colonna"), {k + 1}, row)) return false;
  }
  if (!sales::addDefaultCustomerColumns(data, kCustomer)) return false;
  for (int k = 0; k < sales::kSheetColumns; ++k) {
    // The null test keeps an item the customer already has in a column, together with its heading.
    if (!data.exec(QStringLiteral("UPDATE ddctabcli SET articolo = ?, des2 = ? WHERE codcli = ? AND colonna = ? AND "
                                  "articolo IS NULL"),
                   {QString::fromLatin1(kColumns[k].item), demoText(kColumns[k].heading), kCustomer, k + 1}))
      return false;
  }
  return true;
}

}  // namespace demo_sheets

bool addDemoSheets(db::Database& data, int company, const QDate& today) {
  using namespace demo_sheets;
  if (!addColumns(data)) return false;
  const std::optional<QString> customerName = master::customerName(data, kCustomer);
  if (!customerName) return true;
  const QString month = sales::sheetMonthName(today.month());
  // A sheet already there ends the run before any day is touched, so a second run later in the
  // month does not add the days since.
  if (data.scalar(QStringLiteral("SELECT COUNT(*) FROM ddctes WHERE codutente = ? AND anno = ? AND cliente = ? AND "
                                 "mese = ?"),
                  {company, today.year(), kCustomer, today.month()})
          .toInt() > 0)
    return true;
  const auto type = app::readDocumentType(data, app::doccode::kDdc);
  if (!type) return true;
  sales::SheetHeader h;
  h.date = QDate(today.year(), today.month(), 1);
  h.customer = kCustomer;
  h.customerName = *customerName;
  h.priceList = QStringLiteral("01");
  h.agent = 1;
  // Carrier 1 drives route 1: the batch print finds the van's plate.
  h.carrier = 1;
  h.payment = 1;
  h.documentType = app::doccode::kDdc;
  h.month = today.month();
  h.monthName = month;
  h.divisors.fill(1);
  // Column 8 is index 7. Its 20 eggs a day over the divisor 10 make 2 boxes; the other columns
  // keep the divisor 1.
  h.divisors[kBoxOfTen - 1] = 10;
  const sales::SheetSave saved =
      sales::saveSheet(data, {company, today.year(), 0, type->series.toString().trimmed()}, h);
  // A missing counter leaves the demo without a sheet but is no failure; any other unsaved outcome
  // is.
  if (!saved.saved()) return saved.outcome == sales::SheetSaveOutcome::NoCounter;
  for (int day = 1; day <= today.day(); ++day) {
    const QDate date(today.year(), today.month(), day);
    if (date.dayOfWeek() == Qt::Sunday) continue;
    for (const Delivery& d : kDay) {
      // The day number picks the row, and as this is an update, that row must exist by now. Each
      // pass sets one column and repeats the same lot: 5 March gives L0503.
      if (!data.exec(QStringLiteral("UPDATE ddcmov SET %1 = ?, lotto = ? WHERE codute = ? AND bannoc = ? AND "
                                    "bnumer = ? AND bns = ?")
                         .arg(sales::quantityField(d.column - 1)),
                     {d.quantity, QStringLiteral("L%1").arg(date.toString(QStringLiteral("ddMM"))), company,
                      today.year(), saved.number, day}))
        return false;
    }
  }
  // The customer's own prices of the boxes it takes most.
  sales::PerColumn<sales::ColumnPrice> prices{};
  // Indexes 0 and 1 are columns 1 and 2, the large and medium boxes; the other entries stay as the
  // empty braces set them.
  prices[0].price = Currency::fromDouble(1.85);
  prices[1].price = Currency::fromDouble(1.60);
  const sales::SheetDays days = sales::sumSheetDays(data, company, today.year(), saved.number);
  const sales::SheetPrices recorded = sales::recordSheetPrices(data, company, kCustomer, h.date,
                                                               sales::sheetColumnItems(data), days.totals, prices);
  return recorded.outcome == sales::SheetPricesOutcome::Written;
}

}  // namespace orva::admin
