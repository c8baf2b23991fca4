/*
 * Calls runVanStock on small hand-made archives and reads back the rows it leaves in the work
 * table stati03. A run picks the inventory a van starts from, then adds counted goods, sales on
 * invoices and notes, and loads, giving each row a signed share in qtagia. workRows shows the
 * single rows and viewOf their sums per item, so a test can tell a wrong row from a wrong total.
 * The last test checks that an unfinished run leaves the tables as it found them.
 */
#include <gtest/gtest.h>

#include "VanFixture.h"
#include "stats/VanStockMessages.h"
#include "stats/StatsMessages.h"

namespace orva::stats {
namespace {

class VanStockTest : public test_support::VanFixture {};

TEST_F(VanStockTest, EachLineAddsItsSignedShareOfTheVansStock) {
  inventory(1, 1, QDate(2012, 1, 2));
  counted(1, 1, "A", 10);
  invoice(7, 1, QDate(2012, 2, 1));
  invoiceLine(7, 1, "A", 3);
  invoiceLine(7, 2, "", 0, "NO");  // an invoice's text line adds nothing
  note(20, "B1", "B", 1, QDate(2012, 2, 2));
  noteLine(20, "B1", 1, "A", 2);
  noteLine(20, "B1", 2, "", 0, "NO");  // a note's text line is a row of its own
  note(21, "B4", "B", 1, QDate(2012, 2, 3));
  noteLine(21, "B4", 1, "A", 5);
  // Invoiced and blocked notes are counted by their invoices, if at all.
  note(22, "B1", "F", 1, QDate(2012, 2, 4));
  noteLine(22, "B1", 1, "A", 7);
  note(23, "B4", "C", 1, QDate(2012, 2, 4));
  noteLine(23, "B4", 1, "A", 9);
  // Another carrier's documents stay out of this van.
  invoice(8, 2, QDate(2012, 2, 1));
  invoiceLine(8, 1, "A", 100);

  const VanRun run = runVanStock(data, selection());
  ASSERT_EQ(run.outcome, VanOutcome::Done);
  // Fields are item, counted, loaded, sold, signed share, carrier, then the note's type and number
  // and the line's kind. The shares add up to 10 - 3 - 2 + 0 + 5 = 10; the notes of 7 and 9 and
  // the other carrier's 100 have no row.
  EXPECT_EQ(workRows(), QStringList({
                            "A|10|||10|1|||",
                            "A|||3|-3|1|||",
                            "A|||2|-2|1|B1|20|AR",
                            "|||0|0|1|B1|20|NO",
                            "A||5||5|1|B4|21|AR",
                        }));
  // Stock = inventoried + loaded - sold; its value at the cost of each row.
  EXPECT_EQ(viewOf("A"), QStringLiteral("10|5|5|10|20"));
  // Sales carry quantity times price in valven, 3 times 3 = 9 and 2 times 3 = 6; the load has 5
  // times 3 = 15 in valcar instead. The counted row has no price and holds its quantity, 10, in
  // valven.
  EXPECT_EQ(workRows(QStringLiteral("valven, valcar, przven, cofart, cosmp, cliente")),
            QStringList({"10|||2||", "9||3|2|1.5|5", "6||3|2|1.5|6", "0||3|2|1.5|6", "|15|3|2|1.5|6"}));
}

TEST_F(VanStockTest, TheRunStartsFromTheInventoryItChoosesAndSaysWhere) {
  // A notice of nullptr means that the text is not compared, not that no notice is due.
  // countedFrom is the first day whose documents count, which can differ from the day of the
  // inventory.
  struct Case {
    const char* name;
    QList<std::pair<int, QDate>> inventories;
    bool stockControl;
    QDate from;
    VanOutcome outcome;
    int chosen;
    QDate countedFrom;
    const char* notice;
  };
  const QDate jan1(2012, 1, 1), mar10(2012, 3, 10);
  // The latest inventory up to the last day wins, and one dated on the first day counts as inside
  // the period. An earlier one moves the start back to its own date under stock control; without
  // it the period asked for stays.
  const QList<Case> cases{
      {"inside, stock control", {{1, mar10}}, true, jan1, VanOutcome::Done, 1, mar10,
       "La data dell'ultimo inventario è differente dalla data inserita. La ricerca avverrà dalla data 10 / 3 / 2012"},
      {"inside on the first day", {{1, mar10}}, true, mar10, VanOutcome::Done, 1, mar10,
       "La data dell'ultimo inventario è differente dalla data inserita. La ricerca avverrà dalla data 10 / 3 / 2012"},
      {"the later of two", {{1, QDate(2012, 2, 1)}, {2, mar10}}, true, jan1, VanOutcome::Done, 2, mar10, nullptr},
      {"before the period", {{1, QDate(2012, 2, 1)}}, true, mar10, VanOutcome::Done, 1, QDate(2012, 2, 1),
       "La data dell'ultimo inventario è antecedente alla data inserita. La ricerca avverrà dalla data 1 / 2 / 2012"},
      {"sales control keeps the period", {{1, QDate(2012, 2, 1)}}, false, mar10, VanOutcome::Done, 1, mar10, nullptr},
      {"none", {}, true, jan1, VanOutcome::NoInventory, 0, {}, nullptr},
      {"only after the period", {{1, QDate(2012, 12, 31)}}, true, QDate(2012, 12, 1), VanOutcome::NoInventory, 0, {},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One database serves the whole list, so what a case wrote has to go before the next one
    // reuses the same document numbers.
    for (const char* t : {"invte", "invmo", "fatte", "fatmo", "stati03"}) data.exec(QStringLiteral("DELETE FROM ") + t);
    add("stati03", {{"codart", "OLD"}});
    for (const auto& [number, date] : c.inventories) {
      inventory(number, 1, date);
      counted(number, 1, QStringLiteral("I%1").arg(number), number);
    }
    // One sale on each side of the tenth of March.
    invoice(1, 1, QDate(2012, 3, 9));
    invoiceLine(1, 1, "EARLY", 1);
    invoice(2, 1, QDate(2012, 3, 10));
    invoiceLine(2, 1, "LATE", 1);
    VanSelection s = selection(1, c.stockControl);
    s.to = dayNumber(QDate(2012, 12, 20));
    s.from = dayNumber(c.from);
    const VanRun run = runVanStock(data, s);
    ASSERT_EQ(run.outcome, c.outcome);
    if (c.outcome == VanOutcome::NoInventory) {
      // The work table is emptied all the same.
      EXPECT_TRUE(workRows().isEmpty());
      continue;
    }
    ASSERT_EQ(run.inventories.size(), 1);
    EXPECT_EQ(run.inventories.first().number, c.chosen);
    EXPECT_EQ(run.from, dayNumber(c.countedFrom));
    if (c.notice) EXPECT_EQ(vanInventoryNotice(run.inventories.first()), QString::fromUtf8(c.notice));
    QStringList codes = workRows(QStringLiteral("trim(codart)"));
    EXPECT_EQ(codes.first(), QStringLiteral("I%1").arg(c.chosen));
    // With a start of 10 March the sale of the 9th is out and that of the 10th in, so the first
    // day belongs to the period; a start of 1 February lets both in.
    EXPECT_EQ(codes.contains(QStringLiteral("EARLY")), c.countedFrom <= QDate(2012, 3, 9));
    EXPECT_TRUE(codes.contains(QStringLiteral("LATE")));
  }
}

TEST_F(VanStockTest, QuantitiesAndTotalsAreRoundedToTwoDecimals) {
  inventory(1, 1, QDate(2012, 1, 2));
  counted(1, 1, "A", 2.346);
  counted(1, 2, "B", 2.344);
  counted(1, 3, "C", 2.345);  // an exact half goes to the even digit
  invoice(7, 1, QDate(2012, 2, 1));
  // 1.005 becomes 1 before it is multiplied: 1 times 10.004 gives 10, whereas the unrounded
  // quantity would have given 10.05.
  invoiceLine(7, 1, "A", 1.005, "AR", 10.004);
  ASSERT_EQ(runVanStock(data, selection()).outcome, VanOutcome::Done);
  EXPECT_EQ(workRows(QStringLiteral("trim(codart), qtainv, qtaven, qtagia, valven")),
            QStringList({"A|2.35||2.35|2.35", "B|2.34||2.34|2.34", "C|2.34||2.34|2.34", "A||1|-1|10"}));
}

TEST_F(VanStockTest, EveryVanStartsFromItsOwnInventory) {
  inventory(1, 1, QDate(2012, 3, 1));
  counted(1, 1, "A", 10);
  inventory(2, 2, QDate(2012, 5, 1));
  counted(2, 1, "A", 20);
  // Each van's sales before and after its own inventory.
  for (const auto& [number, carrier, date] :
       {std::tuple{1, 1, QDate(2012, 2, 1)}, {2, 1, QDate(2012, 4, 1)}, {3, 2, QDate(2012, 4, 1)},
        {4, 2, QDate(2012, 6, 1)}, {5, 3, QDate(2012, 6, 1)}}) {
    // The quantity equals the invoice number, so a row names its invoice. Invoices 1 and 3 lie
    // before their van's count and drop out, leaving 10 + 20 - 2 - 4 = 24. Invoice 3 falls between
    // the two counts, so taking van 1's start for van 2 would let it in.
    invoice(number, carrier, date);
    invoiceLine(number, 1, "A", number);
  }
  const VanRun run = runVanStock(data, selection(kAllCarriers, true));
  ASSERT_EQ(run.outcome, VanOutcome::Done);
  ASSERT_EQ(run.inventories.size(), 2);
  EXPECT_EQ(run.inventories[1].number, 2);
  // Carrier 3 has no inventory and no van stock.
  EXPECT_EQ(workRows(QStringLiteral("trim(codart), qtagia, codtra")),
            QStringList({"A|10|1", "A|20|2", "A|-2|1", "A|-4|2"}));
  EXPECT_EQ(viewOf("A"), QStringLiteral("30||6|24|48"));
}

TEST_F(VanStockTest, CountedGoodsTakeTheItemsCostWhenTheirLineHasNone) {
  item("A", 1.25);
  inventory(1, 1, QDate(2012, 1, 2));
  counted(1, 1, "A", 4, QVariant());
  counted(1, 2, "B", 3, QVariant());  // no such item: no cost to give
  ASSERT_EQ(runVanStock(data, selection()).outcome, VanOutcome::Done);
  EXPECT_EQ(viewOf("A"), QStringLiteral("4|||4|5"));
  // Without a cost the value stays empty rather than zero, and the total below comes from A alone,
  // 4 times 1.25 = 5.
  EXPECT_EQ(viewOf("B"), QStringLiteral("3|||3|"));
  EXPECT_EQ(vanStockTotals(data).value, Currency::fromDouble(5));
}

TEST_F(VanStockTest, TheItemRangeLimitsEveryKindOfRow) {
  inventory(1, 1, QDate(2012, 1, 2));
  int row = 0;
  for (const char* code : {"A1", "A2", "O'K", "Z9"}) {
    counted(1, ++row, code, 1);
    invoice(row, 1, QDate(2012, 2, 1));
    invoiceLine(row, 1, code, 1);
  }
  struct Case {
    const char *first, *last;
    QStringList items;
  };
  // The ranges run over the same documents, so the results also show that a run replaces the rows
  // of the one before. O'K holds a quote that must not end an SQL text. An empty last item leaves
  // the range open; " A2" keeps its leading space, which sorts before letters and so lets A1 in.
  for (const Case& c : QList<Case>{{"A2", "O'K", {"A2", "O'K"}},
                                   {"O'K", "", {"O'K", "Z9"}},
                                   {" A2", "A2", {"A1", "A2"}},
                                   {"", "", {"A1", "A2", "O'K", "Z9"}}}) {
    VanSelection s = selection();
    s.firstItem = QString::fromUtf8(c.first);
    s.lastItem = QString::fromUtf8(c.last);
    ASSERT_EQ(runVanStock(data, s).outcome, VanOutcome::Done);
    QStringList expected;
    for (const QString& code : c.items) expected << code + QStringLiteral("|1|");
    for (const QString& code : c.items) expected << code + QStringLiteral("||1");
    EXPECT_EQ(workRows(QStringLiteral("trim(codart), qtainv, qtaven")), expected) << c.first << "-" << c.last;
  }
}

TEST_F(VanStockTest, AStopOrARefusedWriteLeavesTheWorkTablesAsTheyWere) {
  inventory(1, 1, QDate(2012, 1, 2));
  counted(1, 1, "A", 10);
  for (int n = 1; n <= 5; ++n) {
    invoice(n, 1, QDate(2012, 2, n));
    invoiceLine(n, 1, "A", 1);
  }
  add("stati03", {{"codart", "EARLIER"}, {"qtagia", 1}});
  add("stati03a", {{"codart", "EARLIER"}});
  const QStringList before = workRows();
  QStringList told;
  const VanRun stopped = runVanStock(data, selection(), [&](int done, int total, const QString& caption) {
    EXPECT_EQ(total, 3);
    told << caption;
    // Returning false stops the run; the third call, made before the loads, is the first to do so.
    return done < 2;
  });
  EXPECT_EQ(stopped.outcome, VanOutcome::Stopped);
  // Stopped before the loads, after the invoices and sale notes were written.
  EXPECT_EQ(told, QStringList({QString::fromUtf8(kStatsWaitInvoices), QString::fromUtf8(kStatsWaitNotes),
                               QString::fromUtf8(kVanWaitLoads)}));
  EXPECT_EQ(workRows(), before);
  EXPECT_EQ(data.scalar(QStringLiteral("SELECT COUNT(*) FROM stati03a")).toInt(), 1);

  ASSERT_TRUE(data.exec(QStringLiteral("CREATE TABLE trig_count (n INTEGER)")));
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO trig_count VALUES (0)")));
  // Refuses the fourth insert, in the midst of the six rows this run would write: one counted,
  // five sold. In SQLite, ABORT undoes just the statement that failed, so the run itself has to
  // take back what its earlier statements did, or EARLIER would be missing.
  ASSERT_TRUE(data.exec(QStringLiteral("CREATE TRIGGER refuse_van BEFORE INSERT ON stati03 BEGIN "
                                       "UPDATE trig_count SET n = n + 1; "
                                       "SELECT RAISE(ABORT, 'refused') WHERE (SELECT n FROM trig_count) > 3; END")));
  EXPECT_EQ(runVanStock(data, selection()).outcome, VanOutcome::Failed);
  EXPECT_EQ(workRows(), before);
  EXPECT_EQ(data.scalar(QStringLiteral("SELECT COUNT(*) FROM stati03a")).toInt(), 1);
}

}  // namespace
}  // namespace orva::stats
