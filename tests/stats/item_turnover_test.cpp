#include "stats/TurnoverMessages.h"
#include "stats/TurnoverView.h"
#include "TurnoverFixture.h"
#include "stats/StatsMessages.h"

namespace orva::stats {
namespace {

using test_support::TurnoverFixture;
using ItemTurnoverTest = TurnoverFixture;

const QDate kMarch(2012, 3, 10);

TEST_F(ItemTurnoverTest, EachLineAmountIsRoundedToCentsBeforeItIsAdded) {
  invoice(1, kMarch);
  // Summed first, 10.004 + 10.004 would give 20.01; each line rounds to 10.00.
  invoiceLine(1, 2012, 1, "A1", 1, 10.004, 0);
  invoiceLine(1, 2012, 2, "A1", 1, 10.004, 0);
  // Exact halves go to the even cent: 2 x 10.005 is 20.00, 2 x 10.015 is 20.04.
  invoiceLine(1, 2012, 3, "A2", 1, 10.005, 0);
  invoiceLine(1, 2012, 4, "A2", 1, 10.005, 0);
  invoiceLine(1, 2012, 5, "A3", 1, 10.015, 0);
  invoiceLine(1, 2012, 6, "A3", 1, 10.015, 0);
  // The cost of a line is quantity x its cost, rounded the same way.
  invoiceLine(1, 2012, 7, "A4", 3, 30, 1.3335);
  invoiceLine(1, 2012, 8, "A4", 3, 30, 1.3335);
  EXPECT_EQ(runItemTurnover(data, selection()).outcome, TurnoverOutcome::Done);
  EXPECT_EQ(workRows(), QStringList({"A1|2|20|0", "A2|2|20|0", "A3|2|20.04|0", "A4|6|60|8"}));
}

TEST_F(ItemTurnoverTest, ClosingFiguresAndTheRowsWhereTheyStayUnset) {
  struct Case {
    double quantity, sales, cost;
    const char* margin;  // "-" when unset
    const char* price;
    const char* averageCost;
  } cases[] = {
      {4, 100, 75, "25", "25", "18.75"},
      // Margins and averages round to 2 and 3 decimals, halves to even.
      {3, 10, 6.6667, "33.33", "3.333", "2.222"},
      {8, 1.0005, 0, "100", "0.125", "0"},
      {8, 0.02, 0.06, "-200", "0.002", "0.008"},
      {2, 100.25, 100, "0.25", "50.125", "50"},
      // No sale value: no margin; no quantity: no averages.
      {5, 0, 10, "-", "0", "2"},
      {0, 50, 20, "60", "-", "-"},
      // A loss gives a negative margin.
      {1, 80, 100, "-25", "80", "100"},
  };
  for (const Case& c : cases) {
    const TurnoverFigures f =
        closeTurnover(Currency::fromDouble(c.quantity), Currency::fromDouble(c.sales), Currency::fromDouble(c.cost));
    const auto shown = [](const std::optional<Decimal>& v) { return v ? v->toString() : QStringLiteral("-"); };
    EXPECT_EQ(shown(f.margin), QString::fromLatin1(c.margin)) << c.quantity << " " << c.sales;
    EXPECT_EQ(shown(f.averagePrice), QString::fromLatin1(c.price)) << c.quantity << " " << c.sales;
    EXPECT_EQ(shown(f.averageCost), QString::fromLatin1(c.averageCost)) << c.quantity << " " << c.sales;
  }
  // In the work table the unset figures stay empty.
  invoice(1, kMarch);
  invoiceLine(1, 2012, 1, "A1", 4, 100, 18.75);
  invoiceLine(1, 2012, 2, "Z0", 0, 50, 0);
  invoiceLine(1, 2012, 3, "Z1", 5, 0, 2);
  ASSERT_EQ(runItemTurnover(data, selection()).outcome, TurnoverOutcome::Done);
  EXPECT_EQ(workRows(QStringLiteral("trim(codart), ricarica, przven, cofart")),
            QStringList({"A1|25|25|18.75", "Z0|100|-|-", "Z1|-|0|2"}));
}

TEST_F(ItemTurnoverTest, CreditNotesAreTakenOffAndNotesAreCostedLikeInvoices) {
  invoice(1, kMarch);
  invoiceLine(1, 2012, 1, "A1", 10, 50, 3);
  // A credit note of the same number in its own series, stored positive.
  creditNote(1, kMarch);
  invoiceLine(1, 2012, 1, "A1", 2, 10, 3, "NC");
  // A note still to invoice: its cost counts as an invoice line's does.
  note(1, kMarch);
  noteLine(1, 2012, 1, "A1", 4, 20, 3);
  noteLine(1, 2012, 2, "B1", 2, 10, 4);
  ASSERT_EQ(runItemTurnover(data, selection()).outcome, TurnoverOutcome::Done);
  EXPECT_EQ(workRows(QStringLiteral("trim(codart), qua, valven, valcos, ricarica, desart")),
            QStringList({"A1|12|60|36|40|ART A1", "B1|2|10|8|20|NOTA B1"}));

  ASSERT_EQ(runItemTurnover(data, selection(TurnoverDocuments::Invoices)).outcome, TurnoverOutcome::Done);
  EXPECT_EQ(workRows(), QStringList({"A1|8|40|24"}));
  ASSERT_EQ(runItemTurnover(data, selection(TurnoverDocuments::Notes)).outcome, TurnoverOutcome::Done);
  EXPECT_EQ(workRows(), QStringList({"A1|4|20|12", "B1|2|10|8"}));
}

// A line counts in the sales as it counts in the taxable amount of the
// invoice that bills it: sold goods add, free goods come off, a goods
// discount adds nothing; every line's quantity and cost count. A credit
// note's lines are sales taken off, whatever their state.
TEST_F(ItemTurnoverTest, FreeGoodsComeOffTheSalesAndAGoodsDiscountAddsNothing) {
  struct Case {
    const char* state;
    const char* row;  // code|quantity|sales|cost
  } cases[] = {
      {"V", "A|2|10|2"},    {"", "A|2|10|2"},     {" v", "A|2|0|2"},  {"O", "A|2|-10|2"},
      {"OM", "A|2|-10|2"},  {" O ", "A|2|-10|2"}, {"S", "A|2|0|2"},   {"SM", "A|2|0|2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM fatte")));
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM fatmo")));
    invoice(1, kMarch);
    invoiceLine(1, 2012, 1, "A", 2, 10, 1);
    lineState("fatmo", 1, 1, c.state);
    ASSERT_EQ(runItemTurnover(data, selection()).outcome, TurnoverOutcome::Done);
    EXPECT_EQ(workRows(), QStringList({QString::fromLatin1(c.row)}));
  }
  // The invoice of the demo's kind: 12 + 6 sold, 1 given away, 2 + 1 given
  // back on a credit note whose lines carry a free-goods state too.
  ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM fatmo")));
  invoiceLine(1, 2012, 1, "A5", 12, 3, 0.19);
  invoiceLine(1, 2012, 2, "A6", 6, 28.92, 3.705);
  invoiceLine(1, 2012, 3, "A6", 1, 4.82, 3.705);
  lineState("fatmo", 1, 3, "O");
  creditNote(1, kMarch);
  invoiceLine(1, 2012, 1, "A5", 2, 0.5, 0.19, "NC");
  invoiceLine(1, 2012, 2, "A6", 1, 4.82, 3.705, "NC");
  lineState("fatmo", 1, 2, "O", "NC");
  ASSERT_EQ(runItemTurnover(data, selection()).outcome, TurnoverOutcome::Done);
  // 28,92 - 4,82 - 4,82; cost 22,23 + 3,70 - 3,70 (each line to the cent).
  EXPECT_EQ(workRows(), QStringList({"A5|10|2.5|1.9", "A6|6|19.28|22.23"}));
}

// The lines of the entry forms hold no group or supplier: the item card's
// stand in, its texts first, else the names of its group and supplier; a
// line that holds its own keeps it. A group chosen selects by the same.
TEST_F(ItemTurnoverTest, TheGroupAndSupplierComeFromTheItemCardWhereTheLineHoldsNone) {
  add("gruppi", {{"codgru", 3}, {"dscgruppo", "DETERSIVI"}});
  add("fornitori", {{"codfornitore", 8}, {"dscfornitore", "CHIMICA SPA"}});
  add("articoli", {{"codart", "P1"}, {"desart", "PASTA"}, {"desgru", "ALIMENTARI"}, {"desfor", "MOLINO"}});
  add("articoli", {{"codart", "D1"}, {"desart", "SAPONE"}, {"codgru", 3}, {"codfor", 8}});
  add("articoli", {{"codart", "V1"}, {"desart", "VINO"}, {"desgru", "BEVANDE"}, {"desfor", "CANTINA"}});
  invoice(1, kMarch);
  invoiceLine(1, 2012, 1, "P1", 1, 10, 0, "FA", "AR", "");
  invoiceLine(1, 2012, 2, "D1", 1, 20, 0, "FA", "AR", "");
  invoiceLine(1, 2012, 3, "V1", 1, 40, 0, "FA", "AR", "ALIMENTARI");
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE fatmo SET desfor = NULL WHERE articoli <> 'V1'")));
  ASSERT_EQ(runItemTurnover(data, selection()).outcome, TurnoverOutcome::Done);
  EXPECT_EQ(workRows(QStringLiteral("trim(codart), desgru, desfor")),
            QStringList({"D1|DETERSIVI|CHIMICA SPA", "P1|ALIMENTARI|MOLINO", "V1|ALIMENTARI|FORNITORE"}));

  struct Case {
    const char* group;
    QStringList codes;
  } cases[] = {{"ALIMENTARI", {"P1", "V1"}}, {"detersivi  ", {"D1"}}, {"BEVANDE", {}}};
  for (const Case& c : cases) {
    TurnoverSelection s = selection();
    s.group = QString::fromLatin1(c.group);
    runItemTurnover(data, s);
    EXPECT_EQ(workRows(QStringLiteral("trim(codart)")), c.codes) << c.group;
  }
}

// "Nothing to count" is said of a pass that selects no document; notes of a
// type the statistics leave out are documents selected, and say nothing.
TEST_F(ItemTurnoverTest, APassSaysItFoundNothingOnlyWhenItSelectsNoDocument) {
  for (int n = 1; n <= 4; ++n) {
    note(n, kMarch, 5, "B", "DDTNOSTAT");
    noteLine(n, 2012, 1, "A1", 1, 10, 0);
  }
  TurnoverRun run = runItemTurnover(data, selection(TurnoverDocuments::Both));
  EXPECT_EQ(run.outcome, TurnoverOutcome::Empty);
  EXPECT_TRUE(run.noInvoices);
  EXPECT_FALSE(run.noNotes);
  // An invoice whose lines all fall outside the group chosen: selected.
  invoice(1, kMarch);
  invoiceLine(1, 2012, 1, "A1", 1, 10, 0, "FA", "AR", "BEVANDE");
  TurnoverSelection group = selection(TurnoverDocuments::Invoices);
  group.group = QStringLiteral("ALIMENTARI");
  run = runItemTurnover(data, group);
  EXPECT_EQ(run.outcome, TurnoverOutcome::Empty);
  EXPECT_FALSE(run.noInvoices);
}

TEST_F(ItemTurnoverTest, OnlyNotesStillToInvoiceOfACountedTypeAreRead) {
  note(1, kMarch);
  noteLine(1, 2012, 1, "A1", 1, 10, 0);
  note(2, kMarch, 5, "F");  // invoiced: counted through its invoice
  noteLine(2, 2012, 1, "A1", 100, 1000, 0);
  note(3, kMarch, 5, "B", "DDTNOSTAT");  // its type stays out of the statistics
  noteLine(3, 2012, 1, "A1", 100, 1000, 0);
  note(4, kMarch, 5, "B", "SCONOSCIUTO");  // a type the archive does not know
  noteLine(4, 2012, 1, "A1", 100, 1000, 0);
  ASSERT_EQ(runItemTurnover(data, selection(TurnoverDocuments::Notes)).outcome, TurnoverOutcome::Done);
  EXPECT_EQ(workRows(), QStringList({"A1|1|10|0"}));
}

TEST_F(ItemTurnoverTest, TheSelectionNarrowsBothPasses) {
  item("L1", "1");
  item("F2", "2");
  // Two customers of the same name: the customer counts by code.
  invoice(1, QDate(2012, 1, 1), 5);
  invoiceLine(1, 2012, 1, "L1", 1, 10, 0);
  invoiceLine(1, 2012, 2, "F2", 1, 20, 0, "FA", "AR", "BEVANDE");
  invoice(2, QDate(2012, 12, 31), 6);
  invoiceLine(2, 2012, 1, "L1", 2, 40, 0);
  invoice(3, QDate(2013, 1, 1), 5);
  invoiceLine(3, 2013, 1, "L1", 4, 80, 0);
  note(1, QDate(2012, 6, 1), 5, "B", "DDTVEN", "ROSSI");
  noteLine(1, 2012, 1, "F2", 8, 160, 0, "BEVANDE");
  note(2, QDate(2012, 6, 1), 6, "B", "DDTVEN", "ROSSI");
  noteLine(2, 2012, 1, "F2", 16, 320, 0, "BEVANDE");
  // Another company's invoice never counts.
  invoice(1, kMarch, 5, "FA", "FATTIMM", 2);
  invoiceLine(1, 2012, 1, "L1", 1000, 1000, 0, "FA", "AR", "ALIMENTARI", 2);

  struct Case {
    const char* name;
    TurnoverSelection s;
    QStringList rows;
  };
  TurnoverSelection year = selection();
  year.from = dayNumber(QDate(2012, 1, 1));
  year.to = dayNumber(QDate(2012, 12, 31));
  TurnoverSelection customer = year;
  customer.customer = 5;
  TurnoverSelection listed = selection();
  listed.listState = QStringLiteral("1");
  TurnoverSelection unlisted = selection();
  unlisted.listState = QStringLiteral("2");
  TurnoverSelection group = selection();
  group.group = QStringLiteral("BEVANDE");
  const Case cases[] = {
      {"no bounds", selection(), {"F2|25|500|0", "L1|7|130|0"}},
      {"both bounds inclusive", year, {"F2|25|500|0", "L1|3|50|0"}},
      {"one customer by code", customer, {"F2|9|180|0", "L1|1|10|0"}},
      {"in the price list", listed, {"L1|7|130|0"}},
      {"not in the price list", unlisted, {"F2|25|500|0"}},
      {"one group", group, {"F2|25|500|0"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(runItemTurnover(data, c.s).outcome, TurnoverOutcome::Done) << c.name;
    EXPECT_EQ(workRows(), c.rows) << c.name;
  }
  // Each row carries its item's list state.
  EXPECT_EQ(workRows(QStringLiteral("trim(codart), tipart")), QStringList({"F2|2"}));
}

TEST_F(ItemTurnoverTest, ARunFindingNothingLeavesNoRowsAndSaysWhichPassFoundNothing) {
  invoice(1, kMarch);
  invoiceLine(1, 2012, 1, "A1", 1, 10, 0);
  ASSERT_EQ(runItemTurnover(data, selection()).outcome, TurnoverOutcome::Done);
  TurnoverSelection later = selection();
  later.from = dayNumber(QDate(2013, 1, 1));
  const TurnoverRun run = runItemTurnover(data, later);
  EXPECT_EQ(run.outcome, TurnoverOutcome::Empty);
  EXPECT_TRUE(run.noInvoices);
  EXPECT_TRUE(run.noNotes);
  EXPECT_TRUE(workRows().isEmpty());
}

TEST_F(ItemTurnoverTest, AStopOrARefusedWriteLeavesTheTableAsItWas) {
  invoice(1, kMarch);
  for (int i = 1; i <= 6; ++i) invoiceLine(1, 2012, i, QStringLiteral("A%1").arg(i), i, 10 * i, 1);
  ASSERT_EQ(runItemTurnover(data, selection()).outcome, TurnoverOutcome::Done);
  // A clerk's search rows share the table and are never touched.
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO stati01 (codcom, codart) VALUES (7, 'CERCA')")));
  const QStringList before = workRows(QStringLiteral("trim(codart), qua, valven, valcos, ricarica, przven, cofart"));
  invoiceLine(1, 2012, 7, "B7", 7, 70, 1);

  QStringList told;
  const TurnoverRun stopped = runItemTurnover(data, selection(), [&](int done, int, const QString& caption) {
    told << caption;
    return done < 1;
  });
  EXPECT_EQ(stopped.outcome, TurnoverOutcome::Stopped);
  EXPECT_EQ(told, QStringList({QString::fromUtf8(kStatsWaitInvoices), QString::fromUtf8(kTurnoverWaitNotes)}));
  EXPECT_EQ(workRows(QStringLiteral("trim(codart), qua, valven, valcos, ricarica, przven, cofart")), before);

  ASSERT_TRUE(data.exec(QStringLiteral("CREATE TABLE trig_count (n INTEGER)")));
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO trig_count VALUES (0)")));
  ASSERT_TRUE(data.exec(QStringLiteral("CREATE TRIGGER refuse_turnover BEFORE INSERT ON stati01 BEGIN "
                                       "UPDATE trig_count SET n = n + 1; "
                                       "SELECT RAISE(ABORT, 'refused') WHERE (SELECT n FROM trig_count) > 3; END")));
  EXPECT_EQ(runItemTurnover(data, selection()).outcome, TurnoverOutcome::Failed);
  EXPECT_EQ(workRows(QStringLiteral("trim(codart), qua, valven, valcos, ricarica, przven, cofart")), before);
  EXPECT_EQ(data.scalar(QStringLiteral("SELECT COUNT(*) FROM stati01 WHERE codcom = 7")).toInt(), 1);
}

TEST_F(ItemTurnoverTest, TheListTotalsCountEmptyAmountsAsZeroAndSkipRowsWithoutQuantity) {
  add("stati01", {{"codart", "A"}, {"qua", 2}, {"valven", 100}, {"valcos", 40}});
  add("stati01", {{"codart", "B"}, {"qua", 1}, {"valven", 50}});  // no cost recorded
  add("stati01", {{"codart", "C"}, {"valven", 1000}, {"valcos", 1000}});  // no quantity: counts in none
  add("stati01", {{"codcom", 7}, {"codart", "CERCA"}, {"qua", 9}, {"valven", 9}});  // a clerk's search row
  const TurnoverTotals t = turnoverTotals(data);
  EXPECT_EQ(t.rows, 3);
  EXPECT_EQ(t.quantity, Currency::fromInt(3));
  EXPECT_EQ(t.sales, Currency::fromInt(150));
  EXPECT_EQ(t.cost, Currency::fromInt(40));
  const TurnoverTotalTexts texts = turnoverTotalTexts(t);
  EXPECT_EQ(texts.sales, QStringLiteral("150,00"));
  EXPECT_EQ(texts.margin, QStringLiteral("73,33"));
  // Without a cost total the average margin has no value.
  data.exec(QStringLiteral("UPDATE stati01 SET valcos = NULL"));
  EXPECT_FALSE(turnoverTotals(data).margin.has_value());
  EXPECT_TRUE(turnoverTotalTexts(turnoverTotals(data)).margin.isEmpty());
}

}  // namespace
}  // namespace orva::stats
