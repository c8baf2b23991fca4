/*
 * Checks the life of a delivery sheet and the reading of its contents against a test database.
 * saveSheet creates a header in ddctes with 31 day rows in ddcmov and moves the counter, or
 * rewrites an existing header; deleteSheet takes header and rows away again. sumSheetDays and
 * sheetColumnItems turn the stored rows into totals, lots and items for the nine columns, and
 * recordSheetPrices uses items and totals of that shape to store a customer's last prices.
 * Failures are forced on a single row to show that each operation is written whole or not at all.
 */
#include "sales/sheets/DeliverySheet.h"

#include "sheets/sheets_fixture.h"

namespace orva::sales {
namespace {

// No sheet exists at the start and the sheet counter is at 0, so the first newSheet() in a test
// gets number 1.
class DeliverySheetTest : public test::SheetsFixture {};

TEST_F(DeliverySheetTest, ANewSheetTakesTheNextNumberWithItsThirtyOneDaysOpen) {
  setCounter(kSheetSeries, 4);
  SheetHeader h = header();
  h.month = 2;
  h.monthName = QStringLiteral("Febbraio");
  // Only the first and the last of the nine differ from 1, which ties the ends of the array to the
  // fields d0 and d8.
  h.divisors = {6, 1, 1, 1, 1, 1, 1, 1, 10};
  // Number 0 in the key asks for a new sheet: the number comes from the counter, 4 + 1 = 5, and is
  // returned in the result.
  const SheetSave saved = saveSheet(data, {kCompany, kYear, 0, kSheetSeries}, h);
  ASSERT_EQ(saved.outcome, SheetSaveOutcome::Created);
  EXPECT_EQ(saved.number, 5);
  EXPECT_EQ(counter(kSheetSeries), 5);
  // February too has rows for days 29, 30 and 31.
  EXPECT_EQ(dayRows(5), 31);
  EXPECT_EQ(count("SELECT MAX(bns) FROM ddcmov"), 31);
  // Fresh day rows hold zeros, not nulls; the comparison with 0 would leave null rows out of the
  // count.
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddcmov WHERE qta01 = 0 AND qta09 = 0"), 31);
  EXPECT_EQ(sheetField(5, "flagfa").toString(), "L");
  EXPECT_EQ(sheetField(5, "codtipdoc").toString(), "DC");
  EXPECT_EQ(sheetField(5, "causa").toString(), "Vendita");
  EXPECT_EQ(sheetField(5, "tipodoc").toString(), QString("DDC").leftJustified(13));
  EXPECT_EQ(sheetField(5, "desmese").toString(), QString("Febbraio").leftJustified(12));
  EXPECT_EQ(sheetField(5, "dsccliente").toString(), QString("ROSSI SNC").leftJustified(45));
  EXPECT_EQ(sheetField(5, "d0").toInt(), 6);
  EXPECT_EQ(sheetField(5, "d8").toInt(), 10);
  EXPECT_EQ(sheetField(5, "dataor").toString(), "2012-03-01");
}

TEST_F(DeliverySheetTest, ARewriteKeepsAnInvoicedSheetInvoiced) {
  const int32_t sheet = newSheet();
  // Set by hand, without an invoice, to show that a rewrite leaves the flag alone where a new
  // sheet would get "L".
  ASSERT_TRUE(data.exec("UPDATE ddctes SET flagfa = 'F'"));
  setDay(sheet, 3, 1, 12);
  SheetHeader h = header(6, QStringLiteral("VERDI SPA"));
  h.carrier = 9;
  // A key with the number of an existing sheet rewrites its header and takes nothing from the
  // counter, which stays at 1.
  const SheetSave saved = saveSheet(data, {kCompany, kYear, sheet, kSheetSeries}, h);
  ASSERT_EQ(saved.outcome, SheetSaveOutcome::Rewritten);
  EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "F");
  EXPECT_EQ(sheetField(sheet, "cliente").toInt(), 6);
  EXPECT_EQ(sheetField(sheet, "codtra").toInt(), 9);
  // The day rows stay as they were: no second set, the quantity kept.
  EXPECT_EQ(dayRows(sheet), 31);
  EXPECT_EQ(count("SELECT qta01 FROM ddcmov WHERE bns = 3"), 12);
  EXPECT_EQ(counter(kSheetSeries), 1);
}

TEST_F(DeliverySheetTest, WithoutACounterOrAYearNothingIsWritten) {
  ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = 'DC'"));
  EXPECT_EQ(saveSheet(data, {kCompany, kYear, 0, kSheetSeries}, header()).outcome, SheetSaveOutcome::NoCounter);
  // Year 0 has a result of its own, given even though the counter is missing as well.
  EXPECT_EQ(saveSheet(data, {kCompany, 0, 0, kSheetSeries}, header()).outcome, SheetSaveOutcome::ZeroYear);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctes"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddcmov"), 0);
}

TEST_F(DeliverySheetTest, ANumberAnotherSheetHasIsRefusedWhateverItsSeries) {
  const int32_t first = newSheet();
  setDay(first, 1, 1, 7);
  // The counter set back by hand; then a sheet of the same number in another series.
  setCounter(kSheetSeries, 0);
  const SheetSave again = saveSheet(data, {kCompany, kYear, 0, kSheetSeries}, header(6));
  EXPECT_EQ(again.outcome, SheetSaveOutcome::NumberUsed);
  EXPECT_EQ(again.number, 1);
  // The series does not make the number free: a sheet is known by company, year and number.
  const SheetSave other = saveSheet(data, {kCompany, kYear, 0, QStringLiteral("FA")}, header(6));
  EXPECT_EQ(other.outcome, SheetSaveOutcome::NumberUsed);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctes"), 1);
  EXPECT_EQ(sheetField(first, "cliente").toInt(), 5);
  EXPECT_EQ(dayRows(first), 31);
  EXPECT_EQ(count("SELECT qta01 FROM ddcmov WHERE bns = 1"), 7);
  EXPECT_EQ(counter(kSheetSeries), 0);
}

TEST_F(DeliverySheetTest, HeaderRowsAndCounterAreWrittenTogether) {
  // Day row 17 fails when the header and earlier day rows may already be in, so all of it has to
  // be undone, with the counter back at 0.
  refuse("INSERT", "ddcmov", "NEW.bns = 17");
  const SheetSave saved = saveSheet(data, {kCompany, kYear, 0, kSheetSeries}, header());
  EXPECT_EQ(saved.outcome, SheetSaveOutcome::Failed);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctes"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddcmov"), 0);
  EXPECT_EQ(counter(kSheetSeries), 0);
}

// Deleting 3 of 5 leaves a gap and the counter at 5. Deleting 5, the number the counter stands at,
// sets it back to 4, and the next sheet is 5 again.
TEST_F(DeliverySheetTest, DeletingTheLastSheetGivesItsNumberBack) {
  for (int i = 0; i < 5; ++i) newSheet();
  ASSERT_EQ(counter(kSheetSeries), 5);
  EXPECT_EQ(deleteSheet(data, kCompany, kYear, 3), SheetDeletion::Deleted);
  EXPECT_EQ(counter(kSheetSeries), 5);
  EXPECT_EQ(dayRows(3), 0);
  EXPECT_EQ(deleteSheet(data, kCompany, kYear, 5), SheetDeletion::Deleted);
  EXPECT_EQ(counter(kSheetSeries), 4);
  EXPECT_EQ(newSheet(), 5);
  EXPECT_EQ(deleteSheet(data, kCompany, kYear, 77), SheetDeletion::Missing);
}

TEST_F(DeliverySheetTest, AFailedDayRowDeletionKeepsTheWholeSheet) {
  const int32_t sheet = newSheet();
  // One day row that can't be deleted brings back the header, the other rows and the counter's
  // value.
  refuse("DELETE", "ddcmov", "OLD.bns = 20");
  EXPECT_EQ(deleteSheet(data, kCompany, kYear, sheet), SheetDeletion::Failed);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctes"), 1);
  EXPECT_EQ(dayRows(sheet), 31);
  EXPECT_EQ(counter(kSheetSeries), 1);
}

TEST_F(DeliverySheetTest, ASheetAnInvoiceNamesStays) {
  const int32_t sheet = newSheet();
  // An invoice line that names the sheet by year, number and series. The sheet's own flag is still
  // "L", so it is this reference that stops the deletion; once the line is gone the sheet can be
  // deleted.
  addRow("fatmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 40}, {"codtipdoc", kInvoiceSeries},
                   {"bns", 1}, {"tipmov", "NO"}, {"descrizione", "Rif. DdC N° 1  Del  01/03/2012"},
                   {"annobo", kYear}, {"numbo", sheet}, {"codtipdocbo", kSheetSeries}});
  EXPECT_EQ(deleteSheet(data, kCompany, kYear, sheet), SheetDeletion::Invoiced);
  EXPECT_EQ(dayRows(sheet), 31);
  ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
  EXPECT_EQ(deleteSheet(data, kCompany, kYear, sheet), SheetDeletion::Deleted);
}

TEST_F(DeliverySheetTest, EachCompanyReachesOnlyItsOwnSheet) {
  // Company 2 needs counters of its own before it can number a sheet. They start afresh, so both
  // companies end up with the same sheet number.
  ASSERT_TRUE(app::createYearCounters(data, 2, kYear));
  const int32_t first = newSheet();
  const SheetSave other = saveSheet(data, {2, kYear, 0, kSheetSeries}, header(6));
  ASSERT_EQ(other.outcome, SheetSaveOutcome::Created);
  EXPECT_EQ(other.number, first);
  setDay(first, 1, 1, 3);
  EXPECT_EQ(sumSheetDays(data, kCompany, kYear, first).totals[0], Currency::fromInt(3));
  EXPECT_EQ(sumSheetDays(data, 2, kYear, first).totals[0], Currency());
  EXPECT_EQ(readSheet(data, 2, kYear, first)->customer, 6);
  // Same year and number, but only company 2's header and rows go; the 31 rows of the first
  // company remain.
  EXPECT_EQ(deleteSheet(data, 2, kYear, first), SheetDeletion::Deleted);
  EXPECT_EQ(dayRows(first), 31);
  EXPECT_EQ(dayRows(first, 2), 0);
}

// Rows are sorted by colonna and then simply counted, so the stored number gives the order and not
// the place. With 1, 2 and 4, item D becomes the third column; rows past the ninth are left out,
// and missing ones give blanks.
TEST_F(DeliverySheetTest, ColumnsTakeTheirItemsByPositionInColumnOrder) {
  struct Case {
    const char* name;
    QList<QPair<int, QString>> rows;  // colonna, articolo
    QStringList expected;             // the nine columns
  } cases[] = {
      {"eleven rows", {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, "F"}, {7, "G"}, {8, "H"}, {9, "I"},
                       {10, "J"}, {11, "K"}},
       {"A", "B", "C", "D", "E", "F", "G", "H", "I"}},
      {"seven rows", {{7, "G"}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, "F"}},
       {"A", "B", "C", "D", "E", "F", "G", "", ""}},
      {"a gap", {{1, "A"}, {2, "B"}, {4, "D"}, {5, "E"}, {6, "F"}, {7, "G"}, {8, "H"}, {9, "I"}, {10, "J"}},
       {"A", "B", "D", "E", "F", "G", "H", "I", "J"}},
      {"none", {}, {"", "", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty table, since the fixture or the case before has left rows in
    // it.
    ASSERT_TRUE(data.exec("DELETE FROM ddctab"));
    for (const auto& [colonna, item] : c.rows) addRow("ddctab", {{"colonna", colonna}, {"articolo", item}});
    const PerColumn<QString> items = sheetColumnItems(data);
    for (int k = 0; k < kSheetColumns; ++k) {
      EXPECT_EQ(items[size_t(k)].trimmed(), c.expected.at(k)) << k;
      // A filled column holds the code padded to 15 characters, the width in which items are
      // stored.
      if (!c.expected.at(k).isEmpty()) EXPECT_EQ(items[size_t(k)].size(), 15);
    }
  }
}

TEST_F(DeliverySheetTest, DayQuantitiesAddExactlyAndLotsFollowTheDays) {
  const int32_t sheet = newSheet();
  setDay(sheet, 1, 1, 12, "L1");
  setDay(sheet, 2, 1, 0);
  // A day without a quantity still adds its lot and counts as nothing in the total: column 1 is 12
  // + 0 + 7 = 19.
  setDay(sheet, 3, 1, QVariant(), "L1");
  setDay(sheet, 4, 1, 7);
  setDay(sheet, 5, 2, 2.5);
  setDay(sheet, 6, 2, 2.5, "L2");
  setDay(sheet, 31, 9, 1234);
  const SheetDays days = sumSheetDays(data, kCompany, kYear, sheet);
  // All day rows are counted, also those without quantities.
  EXPECT_EQ(days.rows, 31);
  EXPECT_EQ(test::money(days.totals[0]), "19.0000");
  EXPECT_EQ(test::money(days.totals[1]), "5.0000");
  EXPECT_EQ(test::money(days.totals[8]), "1234.0000");
  EXPECT_EQ(test::money(days.totals[4]), "0.0000");
  // Lots run by day, whichever column the quantity is in, and repeats are kept: days 1, 3 and 6.
  EXPECT_EQ(days.lots, "L1/L1/L2/");
}

// Prices are recorded without an invoice, from the column items of the fixture, where A is column
// 1, B column 2 and C column 3.
class SheetPricesTest : public test::SheetsFixture {
 protected:
  void SetUp() override {
    SheetsFixture::SetUp();
    // Gives A a pack and a cost that differ from the prices used below, so the values found in the
    // last price can be traced to the item.
    ASSERT_TRUE(data.exec("UPDATE articoli SET imbart = 6, cofart = 0.55 WHERE codart = 'A'"));
    sheet = newSheet();
  }
  // Fixes customer 5, the date and the totals, 1234 for column 1 and 2.5 for column 3; a test
  // varies only the prices. The column items are read at the call, so setColumns has to come
  // before it.
  SheetPrices record(const PerColumn<ColumnPrice>& prices) {
    PerColumn<Currency> totals{};
    totals[0] = Currency::fromInt(1234);
    totals[2] = Currency::fromDouble(2.5);
    return recordSheetPrices(data, kCompany, 5, QDate(2012, 3, 31), sheetColumnItems(data), totals, prices);
  }
  int32_t sheet = 0;
};

TEST_F(SheetPricesTest, ALastPriceKeepsTheItemsCostQuantityUnitAndBarcode) {
  PerColumn<ColumnPrice> prices{};
  prices[0] = {Currency::fromDouble(1.85), Currency::fromInt(3)};
  // No discount given is stored as 0, not as null.
  prices[2] = {Currency::fromDouble(2.1), std::nullopt};
  ASSERT_EQ(record(prices).outcome, SheetPricesOutcome::Written);
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "A", "prezzo"))), "1.8500");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "A", "costof"))), "0.5500");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "A", "quantita"))), "1234.0000");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "A", "sconto"))), "3.0000");
  EXPECT_EQ(lastPriceField(5, "A", "unitam").toString(), "PZ");
  EXPECT_EQ(lastPriceField(5, "A", "imballo").toInt(), 6);
  EXPECT_EQ(lastPriceField(5, "A", "eanrig").toString().trimmed(), "8000000000017");
  EXPECT_EQ(lastPriceField(5, "A", "iva").toString(), "04");
  EXPECT_EQ(lastPriceField(5, "A", "descrizione").toString(), "PASTA");
  EXPECT_EQ(lastPriceField(5, "A", "bdator").toString(), "2012-03-31");
  // The number of packages is not known here and stays null.
  EXPECT_TRUE(lastPriceField(5, "A", "colli").isNull());
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "C", "quantita"))), "2.5000");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "C", "sconto"))), "0.0000");
  // Column 2 has no price: nothing for B.
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 2);
}

// A price of 0 counts as no price. The discount of 5 given with it is ignored as well, and the old
// row keeps its 0.95, its discount of 2 and its date.
TEST_F(SheetPricesTest, APriceOfZeroLeavesTheLastPriceAsItWas) {
  addLastPrice(5, "B", 0.95, 2);
  PerColumn<ColumnPrice> prices{};
  prices[1] = {Currency(), Currency::fromInt(5)};
  ASSERT_EQ(record(prices).outcome, SheetPricesOutcome::Written);
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "B", "prezzo"))), "0.9500");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "B", "sconto"))), "2.0000");
  EXPECT_EQ(lastPriceField(5, "B", "bdator").toString(), "2012-01-10");
}

TEST_F(SheetPricesTest, AColumnItemNotInTheArchiveWritesNothing) {
  // A is a valid item with a price in column 1, yet it isn't recorded either: the unknown item in
  // column 2 stops the whole run.
  setColumns({"A", "ZZ"});
  PerColumn<ColumnPrice> prices{};
  prices[0] = {Currency::fromInt(2), std::nullopt};
  prices[1] = {Currency::fromInt(3), std::nullopt};
  const SheetPrices r = record(prices);
  EXPECT_EQ(r.outcome, SheetPricesOutcome::UnknownItem);
  EXPECT_EQ(r.column, 2);
  EXPECT_EQ(r.item, "ZZ");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 0);
}

}  // namespace
}  // namespace orva::sales
