/*
 * Checks the run that makes a month's delivery sheets, one for each stop of a list, and the check
 * made before they are printed. The tests take stops from route2() or selectSheetStops, hand them
 * with a company, year and month to createSheets, then compare the outcome with what the tables
 * hold: ddctes one row per sheet, ddcmov one row per day, and the counter of the series. The
 * counter starts at 120, so the three stops of route 2 are expected as 121 to 123.
 */
#include "sales/sheets/SheetMessages.h"
#include "sheets/sheets_batch_fixture.h"
#include "sales/SalesMessages.h"

namespace orva::sales {
namespace {

class SheetBatchTest : public test::SheetBatchFixture {};

// A stop reads customer/site, with 0 for a customer without sites. The route of the site decides,
// not that of its customer: 8/1 belongs to route 2 although customer 8 is of route 3.
TEST_F(SheetBatchTest, ARouteHasItsActiveCustomersWithoutSitesAndItsSitesInVisitOrder) {
  // Customer 7 is suspended, customer 9 is served at its site of route 3,
  // customer 8 of route 3 is served at its site of route 2.
  EXPECT_EQ(stopNames(route2()), QStringList({"10/0", "5/0", "8/1"}));
  EXPECT_EQ(stopNames(selectSheetStops(data, 3)), QStringList({"9/1"}));
}

TEST_F(SheetBatchTest, EveryRouteHasEveryActiveCustomerWithoutSitesAndEverySite) {
  // Without a route nothing is filtered by route: 6/0 shows up only here, as customer 6 has no
  // route, and the stops of routes 2 and 3 follow in the order each has alone.
  EXPECT_EQ(stopNames(selectSheetStops(data, std::nullopt)), QStringList({"6/0", "10/0", "5/0", "8/1", "9/1"}));
}

TEST_F(SheetBatchTest, TheTickedStopsGetSheetsNumberedOnFromTheCounterWithTheirDayRows) {
  const SheetBatchResult made = createSheets(data, march(), route2());
  ASSERT_EQ(made.outcome, SheetBatchOutcome::Made);
  // Numbers follow the order of the stops handed in: 121 is 10/0, 122 is 5/0 and 123 is 8/1. The
  // counter then rests on the last number given, not on the next one.
  EXPECT_EQ(numbers(made.created), QList<int32_t>({121, 122, 123}));
  EXPECT_EQ(counter(kSheetSeries), 123);
  for (int32_t n : {121, 122, 123}) {
    EXPECT_EQ(dayRows(n), 31) << n;
    EXPECT_EQ(count("SELECT COUNT(*) FROM ddcmov WHERE codute = ? AND bannoc = ? AND bnumer = ? AND bns = 31 AND "
                    "COALESCE(qta01, 0) = 0 AND lotto IS NULL",
                    {kCompany, kYear, n}),
              1);
  }
  // The site stop: its customer, its site, the route as agent and carrier,
  // the customer's own list and payment term, the site's sequence.
  EXPECT_EQ(sheetField(123, "cliente").toInt(), 8);
  EXPECT_EQ(sheetField(123, "codsede").toInt(), 1);
  EXPECT_EQ(sheetField(123, "dscsede").toString(), "NERI BAR");
  EXPECT_EQ(sheetField(123, "dsccliente").toString().trimmed(), "NERI SRL");
  EXPECT_EQ(sheetField(123, "agente").toInt(), 2);
  EXPECT_EQ(sheetField(123, "codtra").toInt(), 2);
  EXPECT_EQ(sheetField(123, "codlis").toString(), "02");
  EXPECT_EQ(sheetField(123, "codpagamento").toInt(), 9);
  EXPECT_EQ(sheetField(123, "sgiro").toInt(), 12);
  // Every sheet: the first of the month, open, of the "DDC" type and its series.
  EXPECT_EQ(sheetField(122, "dataor").toDate(), QDate(2012, 3, 1));
  EXPECT_EQ(sheetField(122, "codsede").toInt(), 0);
  EXPECT_EQ(sheetField(122, "flagfa").toString(), "L");
  // Compared with its trailing blanks, so a type stored without the padding fails here.
  EXPECT_EQ(sheetField(122, "tipodoc").toString(), "DDC          ");
  EXPECT_EQ(sheetField(122, "codtipdoc").toString(), kSheetSeries);
  EXPECT_EQ(sheetField(122, "mese").toInt(), 3);
  EXPECT_EQ(sheetField(122, "desmese").toString().trimmed(), "Marzo");
  EXPECT_EQ(sheetField(122, "causa").toString(), "Vendita");
  for (const char* d : {"d0", "d4", "d8"}) EXPECT_EQ(sheetField(122, d).toInt(), 1) << d;
}

TEST_F(SheetBatchTest, ASecondRunMakesOnlyTheSheetsStillMissing) {
  std::vector<MasterStop> stops = route2();
  // Only 5/0 is made first and takes 121, so the next run skips it and gives 122 to 10/0 and 123
  // to 8/1. A stop already made uses up no number.
  ASSERT_EQ(createSheets(data, march(), {stops[1]}).outcome, SheetBatchOutcome::Made);
  const SheetBatchResult again = createSheets(data, march(), stops);
  ASSERT_EQ(again.outcome, SheetBatchOutcome::Made);
  EXPECT_EQ(numbers(again.created), QList<int32_t>({122, 123}));
  EXPECT_EQ(again.alreadyMade, 1);
  const SheetBatchResult third = createSheets(data, march(), stops);
  EXPECT_TRUE(third.created.empty());
  EXPECT_EQ(third.alreadyMade, 3);
  EXPECT_EQ(counter(kSheetSeries), 123);
  EXPECT_EQ(sheetCount(), 3);
  // Another month is another sheet.
  EXPECT_EQ(createSheets(data, {kCompany, kYear, 4}, stops).created.size(), 3u);
}

TEST_F(SheetBatchTest, TheSheetsOfAnotherCompanyNeitherHoldANumberNorStandForAStop) {
  ASSERT_TRUE(app::createYearCounters(data, 2, kYear));
  // The same number, customer and month as the first sheet of the run: only the company differs,
  // and that must be enough to keep the two apart.
  addRow("ddctes", {{"codutente", 2}, {"anno", kYear}, {"numero", 121}, {"codtipdoc", "DC"}, {"cliente", 10},
                    {"codsede", 0}, {"mese", 3}});
  const SheetBatchResult made = createSheets(data, march(), route2());
  ASSERT_EQ(made.outcome, SheetBatchOutcome::Made);
  EXPECT_EQ(numbers(made.created), QList<int32_t>({121, 122, 123}));
  EXPECT_EQ(sheetField(121, "cliente").toInt(), 10);
}

TEST_F(SheetBatchTest, ANumberTheCompanyAlreadyUsesStopsTheRunBeforeAnythingIsWritten) {
  // 122 falls in the middle of the range 121 to 123 that the run needs. The number 121 is free,
  // yet no sheet 121 may appear either. The sheet is of January, so it clashes by its number
  // alone.
  addRow("ddctes", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 122}, {"codtipdoc", "DC"}, {"cliente", 6},
                    {"codsede", 0}, {"mese", 1}});
  const SheetBatchResult made = createSheets(data, march(), route2());
  EXPECT_EQ(made.outcome, SheetBatchOutcome::Refused);
  EXPECT_EQ(made.refusal, kMsgBatchNumberUsed.arg(122));
  EXPECT_TRUE(made.created.empty());
  EXPECT_EQ(sheetCount(), 1);
  EXPECT_EQ(dayRows(121), 0);
  EXPECT_EQ(counter(kSheetSeries), 120);
}

TEST_F(SheetBatchTest, WithoutTheSheetTypeNoOtherSeriesIsUsed) {
  ASSERT_TRUE(data.exec("DELETE FROM tipodoc WHERE coddoc = 'DDC'"));
  // A series left selected by another window: the run must refuse rather than number its sheets
  // from it.
  app.ws().numsel = "BA";
  const SheetBatchResult made = createSheets(data, march(), route2());
  EXPECT_EQ(made.outcome, SheetBatchOutcome::Refused);
  EXPECT_EQ(made.refusal, kMsgBatchNoType);
  EXPECT_EQ(sheetCount(), 0);
}

TEST_F(SheetBatchTest, ARunIsRefusedWithoutAYearAMonthThatExistsOrTheYearsCounter) {
  struct Case {
    int year, month;
    QString refusal;
  };
  // Every case breaks one condition only: the year 0, the months on either side of 1 to 12, and a
  // year without a counter.
  const QList<Case> cases{{0, 3, documents::NumberingTexts().zeroYear},
                          {kYear, 0, kMsgBatchNoMonth},
                          {kYear, 13, kMsgBatchNoMonth},
                          {2013, 3, kMsgBatchNoCounter.arg(kSheetSeries).arg(2013)}};
  for (const Case& c : cases) {
    const SheetBatchResult made = createSheets(data, {kCompany, c.year, c.month}, route2());
    EXPECT_EQ(made.outcome, SheetBatchOutcome::Refused) << c.year << "/" << c.month;
    EXPECT_EQ(made.refusal, c.refusal);
  }
  EXPECT_EQ(sheetCount(), 0);
}

TEST_F(SheetBatchTest, AStopWhoseCustomerIsGoneIsNamedAndTheNextKeepsItsOwnCustomersTerms) {
  std::vector<MasterStop> stops = route2();  // 10, 5, 8/1
  ASSERT_TRUE(data.exec("DELETE FROM clienti WHERE codcliente = 5"));
  ASSERT_TRUE(data.exec("UPDATE clienti SET codpagamento = 3, codlis = '07' WHERE codcliente = 10"));
  ASSERT_TRUE(data.exec("UPDATE clienti SET codpagamento = NULL, codlis = NULL WHERE codcliente = 8"));
  // Customer 8, with neither payment term nor list, now comes right after customer 10, which has
  // term 3 and list 07. Values carried over from the stop before would show up on sheet 122.
  std::swap(stops[1], stops[2]);  // 10, 8/1, 5
  const SheetBatchResult made = createSheets(data, march(), stops);
  ASSERT_EQ(made.outcome, SheetBatchOutcome::Made);
  ASSERT_EQ(made.refusals.size(), 1u);
  EXPECT_EQ(made.refusals[0].stop.customer, 5);
  EXPECT_EQ(made.refusals[0].message, kMsgSheetCustomerMissing);
  EXPECT_EQ(numbers(made.created), QList<int32_t>({121, 122}));
  EXPECT_EQ(sheetField(122, "cliente").toInt(), 8);
  EXPECT_EQ(sheetField(122, "codpagamento").toInt(), 0);
  EXPECT_NE(sheetField(122, "codlis").toString(), "07");
}

TEST_F(SheetBatchTest, AStoppedRunLeavesNothing) {
  // The callback is asked with 0, 1 and 2 stops done and says no at 2. The two sheets made by then
  // must go with the run, and the counter must be back at 120.
  const SheetBatchResult made =
      createSheets(data, march(), route2(), [](int done, int, const QString&) { return done < 2; });
  EXPECT_EQ(made.outcome, SheetBatchOutcome::Stopped);
  EXPECT_TRUE(made.created.empty());
  EXPECT_EQ(sheetCount(), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddcmov"), 0);
  EXPECT_EQ(counter(kSheetSeries), 120);
}

TEST_F(SheetBatchTest, ARunIsOneTransaction) {
  // The refusal hits day 20 of the third sheet, so a run that stored each sheet on its own would
  // leave 121 and 122 behind.
  refuse("INSERT", "ddcmov", "NEW.bnumer = 123 AND NEW.bns = 20");
  const SheetBatchResult made = createSheets(data, march(), route2());
  EXPECT_EQ(made.outcome, SheetBatchOutcome::Failed);
  EXPECT_TRUE(made.created.empty());
  EXPECT_EQ(sheetCount(), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddcmov"), 0);
  EXPECT_EQ(counter(kSheetSeries), 120);
}

TEST_F(SheetBatchTest, TheProgressIsToldBeforeEachStop) {
  QList<int> told;
  createSheets(data, march(), route2(), [&told](int done, int total, const QString&) {
    EXPECT_EQ(total, 3);
    told << done;
    // True lets the run go on; the last call comes with 2 done, so no call announces 3 of 3.
    return true;
  });
  EXPECT_EQ(told, QList<int>({0, 1, 2}));
}

TEST_F(SheetBatchTest, TheRouteTableOfTheRouteFormsIsLeftAlone) {
  addRow("sgiro", {{"agente", 3}, {"codcliente", 9}, {"codsede", 1}, {"stampa", "S"}, {"ns", 100}});
  addRow("sgiro", {{"agente", 3}, {"codcliente", 9}, {"codsede", 1}, {"stampa", " "}, {"articoli", "A"},
                   {"quantita", 4.0}, {"ns", 101}});
  addRow("sgiro", {{"agente", 2}, {"codcliente", 5}, {"codsede", 0}, {"stampa", "S"}, {"ns", 100}});
  ASSERT_EQ(createSheets(data, march(), selectSheetStops(data, std::nullopt)).outcome, SheetBatchOutcome::Made);
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro"), 3);
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE agente = 3 AND quantita = 4"), 1);
}

TEST_F(SheetBatchTest, TheStoredSheetsOfARangeAreThoseOfTheCompanyAndYear) {
  ASSERT_EQ(createSheets(data, march(), route2()).outcome, SheetBatchOutcome::Made);
  addRow("ddctes", {{"codutente", 2}, {"anno", kYear}, {"numero", 124}, {"codtipdoc", "DC"}});
  addRow("ddctes", {{"codutente", kCompany}, {"anno", 2011}, {"numero", 125}, {"codtipdoc", "DC"}});
  // The range covers 124 and 125 as well, left out for their company and their year. Both bounds
  // belong to the range, and a range turned round gives nothing rather than being swapped.
  EXPECT_EQ(numbers(storedSheets(data, kCompany, kYear, 100, 200)), QList<int32_t>({121, 122, 123}));
  EXPECT_EQ(numbers(storedSheets(data, kCompany, kYear, 122, 122)), QList<int32_t>({122}));
  EXPECT_TRUE(storedSheets(data, kCompany, kYear, 123, 121).empty());
}

TEST_F(SheetBatchTest, APrintSaysWhichCustomerOrCarrierIsGone) {
  const SheetBatchResult made = createSheets(data, {kCompany, kYear, 3}, selectSheetStops(data, std::nullopt));
  ASSERT_EQ(numbers(made.created), QList<int32_t>({121, 122, 123, 124, 125}));  // 6, 10, 5, 8/1, 9/1
  ASSERT_TRUE(data.exec("DELETE FROM clienti WHERE codcliente = 10"));
  // The last argument asks for the carrier to be checked too: sheet 125 reports a gap with true
  // and none with false. The archive is read as it stands now, so a customer deleted after its
  // sheet was made is found missing.
  const auto gaps = [this](int32_t n, bool plate) { return sheetPrintGaps(data, {kCompany, kYear, n, "DC"}, plate); };
  EXPECT_EQ(gaps(122, false), QStringList({kMsgSheetCustomerMissing}));
  EXPECT_EQ(gaps(123, true), QStringList());  // route 2 is a carrier
  EXPECT_EQ(gaps(125, true), QStringList({kMsgCarrierMissing}));
  EXPECT_EQ(gaps(125, false), QStringList());
  EXPECT_EQ(gaps(121, true), QStringList({kMsgCarrierMissing}));  // no route
}

}  // namespace
}  // namespace orva::sales
