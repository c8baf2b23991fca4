/*
 * Seeds items, runs the inventory control over them and checks three results: which items are
 * listed and in what order, the difference written to each item's `qdif`, and the printed report.
 * A selection goes into `InventoryControlQuery`, whose SQL `codes` runs as it stands, so a
 * comparison covers order as well as content. `writeDifferences` takes the same selection, stores
 * the differences and returns the totals. The report takes its rows from the query but its totals
 * as ready-made texts, which is why the print tests can use totals that do not match their rows.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "InventoryFixture.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/layouts/StockLayouts.h"
#include "stock/InventoryControl.h"
#include "stock/StockChecksPrint.h"

namespace orva::stock {
namespace {

class InventoryControlTest : public test_support::InventoryFixture {
 protected:
  // Inserts one item from defaults, then lays `fields` over them; `QVariantMap::insert` replaces
  // an existing key, so a test names just the columns it cares about. The default `qdif` of 99 is
  // a marker: no expected difference equals it, so an item still at 99 was not written.
  void counted(const QString& code, const QVariantMap& fields) {
    QVariantMap row{{"codart", code}, {"desart", QStringLiteral("ART ") + code}, {"desfor", "ROSSI"},
                    {"desgru", "VARI"}, {"qdif", 99}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    add("articoli", row);
  }
  // Returns the codes in the order the query delivers them, trimmed so that column padding cannot
  // make a comparison fail.
  QStringList codes(const documents::ListQuery& q) {
    QStringList found;
    for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext())
      found << rs.text(QStringLiteral("Codice")).trimmed();
    return found;
  }
  // Lays the report out at a fixed date and time and returns what was recorded. The check is an
  // `EXPECT`, because gtest's fatal `ASSERT` macros cannot be used in a function that returns a
  // value.
  std::shared_ptr<PrintRecorder> printed(const InventoryControlPrint& p) {
    auto r = std::make_shared<PrintRecorder>();
    const auto doc = inventoryControlDocument(data, 1, p, QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
    EXPECT_TRUE(print::printDocument(*r, print::inventoryControlLayout(), doc, {}));
    return r;
  }
  // Builds print input whose query lists both stocked and unstocked items (choice 4), while
  // `stockChoice` is a separate field a test can change without touching the query.
  InventoryControlPrint report(const QString& countType = QStringLiteral("1"), bool reserves = false) {
    InventoryControlPrint p;
    p.query = InventoryControlQuery({countType, "4"}).current();
    p.stockChoice = QStringLiteral("4");
    p.countType = countType;
    p.reserves = reserves;
    // These totals are fixed texts, not sums of the seeded rows, so a test can tell whether the
    // report prints them or adds up its own.
    p.counted = QStringLiteral("10");
    p.onHand = QStringLiteral("7");
    p.difference = QStringLiteral("3");
    return p;
  }
};

// Each listed item's difference is its count less its stock; the totals
// are exact and an empty quantity counts as 0. Items the list does not
// hold keep what they had.
TEST_F(InventoryControlTest, TheListWritesEachDifferenceAndTotalsExactly) {
  counted("A", {{"finv", "I"}, {"qinv", 10}, {"qgia", 7}});
  counted("B", {{"finv", "I"}, {"qinv", 10}, {"qgia", 12}});
  counted("C", {{"finv", "I"}, {"qinv", 0.5}});
  counted("D", {{"finv", "I"}, {"qinv", 0.5}, {"qgia", 0}});
  counted("N", {{"qinv", 4}, {"qgia", 5}});
  // One selection with the codes it lists, the totals returned, and the `qdif` of the five items
  // once the write is done.
  struct Case {
    InventoryControlSelection selection;
    QStringList listed;
    int rows;
    double counted, onHand, difference;
    QList<double> qdif;  // A, B, C, D, N afterwards
  };
  // Worked for the first row: A is 10 - 7 = 3, B is 10 - 12 = -2, C and D are 0.5 - 0, giving 21
  // counted, 19 on hand and 2 of difference. N has no count mark and stays at 99. Choice 5 keeps
  // the items with a stock (A, B); choice 6 keeps those at zero or with no quantity (C, D).
  const QList<Case> cases{
      {{"1", "4"}, {"A", "B", "C", "D"}, 4, 21, 19, 2, {3, -2, 0.5, 0.5, 99}},
      // "Non inventariate" lists the items without the count mark.
      {{"2", "4"}, {"N"}, 1, 4, 5, -1, {99, 99, 99, 99, -1}},
      {{" ", "4"}, {"A", "B", "C", "D", "N"}, 5, 25, 24, 1, {3, -2, 0.5, 0.5, -1}},
      {{"1", "5"}, {"A", "B"}, 2, 20, 19, 1, {3, -2, 99, 99, 99}},
      {{"1", "6"}, {"C", "D"}, 2, 1, 0, 1, {99, 99, 0.5, 0.5, 99}},
      {{"1", "4", 3, "NESSUNO"}, {}, 0, 0, 0, 0, {99, 99, 99, 99, 99}},
  };
  for (const Case& c : cases) {
    // Each round needs the marker back, or the differences written by the round before would pass
    // for this one's.
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET qdif = 99")));
    EXPECT_EQ(codes(InventoryControlQuery(c.selection).loaded()), c.listed) << c.selection.countType.toStdString();
    const std::optional<InventoryControlTotals> t = writeDifferences(data, c.selection);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows, c.rows);
    EXPECT_EQ(t->counted, Currency::fromDouble(c.counted)) << c.selection.countType.toStdString();
    EXPECT_EQ(t->onHand, Currency::fromDouble(c.onHand));
    EXPECT_EQ(t->difference, Currency::fromDouble(c.difference));
    // Read in the fixed order A, B, C, D, N to match the lists in the cases, whatever order the
    // selection lists them in.
    QList<double> qdif;
    for (const char* code : {"A", "B", "C", "D", "N"}) qdif << item("qdif", QString::fromLatin1(code));
    EXPECT_EQ(qdif, c.qdif) << c.selection.countType.toStdString() << c.selection.stock.toStdString();
  }
}

// Only the differences: the items whose count differs from their stock,
// shown and totalled against the handheld's second stock; with none, the
// list is empty and the totals are those of the first pass.
TEST_F(InventoryControlTest, OnlyDifferencesCompareWithTheSecondStock) {
  // A is listed because 10 differs from `qgia` 7, yet its written difference is 10 - 9 = 1,
  // against `cgia`. B's count equals `qgia`, so it is left out although its `cgia` is 1.
  counted("A", {{"finv", "I"}, {"qinv", 10}, {"qgia", 7}, {"cgia", 9}});
  counted("B", {{"finv", "I"}, {"qinv", 5}, {"qgia", 5}, {"cgia", 1}});
  InventoryControlSelection s{"1", "4"};
  s.onlyDifferences = true;
  EXPECT_EQ(codes(InventoryControlQuery(s).loaded()), QStringList({"A"}));
  std::optional<InventoryControlTotals> t = writeDifferences(data, s);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->rows, 1);
  EXPECT_EQ(t->onHand, Currency::fromInt(9));
  EXPECT_EQ(t->difference, Currency::fromInt(1));
  EXPECT_EQ(item("qdif", "A"), 1);
  // 0 and not the marker 99: the first pass wrote B's difference too, before the list was narrowed
  // to A.
  EXPECT_EQ(item("qdif", "B"), 0);

  // With A's stock now equal to its count no item differs, so the totals cover both rows: 10 + 5 =
  // 15 on hand.
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET qgia = 10 WHERE codart = 'A'")));
  t = writeDifferences(data, s);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->rows, 2);
  EXPECT_EQ(t->onHand, Currency::fromInt(15));
  EXPECT_TRUE(codes(InventoryControlQuery(s).loaded()).isEmpty());
}

// With updates of `articoli` refused, `writeDifferences` returns an empty optional and the marker
// 99 is still there.
TEST_F(InventoryControlTest, ARefusedWriteLeavesEveryDifference) {
  counted("A", {{"finv", "I"}, {"qinv", 10}, {"qgia", 7}});
  refuseWritesOf("articoli", "UPDATE");
  EXPECT_FALSE(writeDifferences(data, {"1", "4"}));
  EXPECT_EQ(item("qdif", "A"), 99);
}

// A search box replaces its own earlier condition, keeps the count type
// and drops the supplier and stock choices; apostrophes are plain text.
TEST_F(InventoryControlTest, SearchesReplaceTheirOwnConditionAndKeepTheCountType) {
  counted("1", {{"finv", "I"}, {"desart", "ALFA"}, {"qgia", 1}});
  counted("2", {{"finv", "I"}, {"desart", "BETA"}, {"desgru", "ZETA"}});
  counted("3", {{"finv", "I"}, {"desart", "BRAVO"}, {"desfor", "BIANCHI"}});
  counted("4", {{"desart", "BRODO"}});
  counted("5", {{"finv", "I"}, {"desart", "L'OLIO"}});
  // Stock choice 5 leaves just item 1, the one with a quantity on hand. The searches below find
  // items without stock, which shows that the choice has been dropped.
  InventoryControlQuery q({"1", "5"});
  EXPECT_EQ(codes(q.current()), QStringList({"1"}));
  // A search is a starting point, not a prefix match: from BR onward in description order come
  // BRAVO and then L'OLIO. Item 4, BRODO, would fit but has no count mark.
  q.search(InventoryControlQuery::Search::Description, QStringLiteral("BR"));
  EXPECT_EQ(codes(q.current()), QStringList({"3", "5"}));
  q.search(InventoryControlQuery::Search::Description, QStringLiteral("B"));
  EXPECT_EQ(codes(q.current()), QStringList({"2", "3", "5"}));
  // The lower-case text still finds L'OLIO, so letter case does not matter, and the apostrophe
  // does not end the SQL text.
  q.search(InventoryControlQuery::Search::Description, QStringLiteral("l'olio"));
  EXPECT_EQ(codes(q.current()), QStringList({"5"}));
  q.search(InventoryControlQuery::Search::Group, QStringLiteral("Z"));
  EXPECT_EQ(codes(q.current()), QStringList({"2"}));
  // All four counted items have a supplier from BIA onward; BIANCHI comes first, then the three
  // ROSSI items.
  q.search(InventoryControlQuery::Search::Supplier, QStringLiteral("BIA"));
  EXPECT_EQ(codes(q.current()), QStringList({"3", "1", "2", "5"}));
  q.search(InventoryControlQuery::Search::Code, QStringLiteral("3"));
  EXPECT_EQ(codes(q.current()), QStringList({"3", "5"}));
  // An empty search text sets no lower limit, so the four counted items are back.
  q.search(InventoryControlQuery::Search::Code, QString());
  EXPECT_EQ(codes(q.current()).size(), 4);
}

// Code, description and picking headings order by their column, descending
// first, each keeping its own direction; other columns change nothing.
TEST_F(InventoryControlTest, HeaderClicksToggleTheirOwnDirection) {
  counted("1", {{"finv", "I"}, {"desart", "CC"}, {"pkg", "B"}});
  counted("2", {{"finv", "I"}, {"desart", "AA"}, {"pkg", "C"}});
  counted("3", {{"finv", "I"}, {"desart", "BB"}, {"pkg", "A"}});
  InventoryControlQuery q({"1", "4"});
  // Before a click the list runs by description: AA, BB, CC.
  EXPECT_EQ(codes(q.current()), QStringList({"2", "3", "1"}));
  struct Click {
    int column;
    bool sorts;
    QStringList order;
  };
  // The clicks run in sequence on one query, so each row depends on those before it. Columns 3 and
  // 4 return false and leave the order as it was. The last click on column 2 sorts ascending,
  // because its first click was descending and the clicks on column 5 in between did not reset it.
  const QList<Click> clicks{
      {1, true, {"3", "2", "1"}}, {1, true, {"1", "2", "3"}}, {1, true, {"3", "2", "1"}},
      {2, true, {"1", "3", "2"}}, {3, false, {"1", "3", "2"}}, {4, false, {"1", "3", "2"}},
      {5, true, {"2", "1", "3"}}, {5, true, {"3", "1", "2"}},  {2, true, {"2", "3", "1"}},
  };
  for (const Click& c : clicks) {
    EXPECT_EQ(q.sortBy(c.column), c.sorts) << c.column;
    EXPECT_EQ(codes(q.current()), c.order) << c.column;
  }
}

TEST_F(InventoryControlTest, ReserveLinesHoldThirteenNotesOfFiveCharacters) {
  QStringList notes;
  // Two-digit numbers padded with zero: R01 to R70, five more than the 65 notes that five lines of
  // thirteen can hold.
  for (int n = 1; n <= 70; ++n) notes << QStringLiteral("R%1").arg(n, 2, 10, QChar(u'0'));
  const QStringList fifteen = reserveLines(notes.mid(0, 15));
  ASSERT_EQ(fifteen.size(), 2);
  // Each note is padded to five characters and parted from the next by one blank, hence three
  // blanks after R01 but two after the closing R13.
  EXPECT_EQ(fifteen.at(0), QStringLiteral("Riserve: R01   R02   R03   R04   R05   R06   R07   R08   R09   R10   "
                                          "R11   R12   R13  "));
  EXPECT_TRUE(fifteen.at(1).startsWith(QStringLiteral("R14   R15   ")));
  const QStringList seventy = reserveLines(notes);
  ASSERT_EQ(seventy.size(), 5);
  // 5 x 13 = 65, so R65 closes the fifth line and R66 to R70 are dropped.
  EXPECT_TRUE(seventy.at(4).endsWith(QStringLiteral("R65  ")));
  EXPECT_FALSE(seventy.join(u' ').contains(QStringLiteral("R66")));
  // A long note is cut to five; a fourteenth beginning with a blank leaves
  // the second line out, not the third.
  QStringList gap = notes.mid(0, 30);
  gap[0] = QStringLiteral("LUNGHISSIMA");
  // Index 13 is the fourteenth note, the first of the second line. Its leading blank drops notes
  // 14 to 26 together, so the next line returned starts at R27.
  gap[13] = QStringLiteral(" X");
  const QStringList lines = reserveLines(gap);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Riserve: LUNGH R02")));
  EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("R27")));
}

// Without reserves every item is one row and the 51st starts page 2; a
// page filled by the 50th leaves the totals to a page of their own.
TEST_F(InventoryControlTest, TheReportBreaksAfterFiftyLines) {
  for (int rows : {50, 51}) {
    // Both rounds use the same database and the same codes from R000, so the first round's 50
    // items must go before 51 are added.
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM articoli")));
    for (int n = 0; n < rows; ++n)
      counted(QStringLiteral("R%1").arg(n, 3, 10, QChar(u'0')), {{"finv", "I"}, {"qinv", 1}, {"qgia", 1}});
    auto r = printed(report());
    ASSERT_EQ(r->pageCount(), 2) << rows;
    // Codes start at R000, which makes R050 the 51st item; it exists, and opens page 2, just in
    // the second round.
    EXPECT_EQ(r->texts(2).contains(QStringLiteral("R050")), rows == 51);
    EXPECT_TRUE(r->texts(2).contains(QStringLiteral("Nr.refer.")));
    EXPECT_FALSE(r->texts(1).contains(QStringLiteral("Nr.refer.")));
    EXPECT_NE(r->findContaining(QStringLiteral(" Pag. 2")), nullptr);
    EXPECT_TRUE(r->texts(2).contains(QString::number(rows)));
    for (int page : {1, 2})
      for (const PrintItem& i : r->itemsOnPage(page)) EXPECT_LE(i.y(), 650.0) << i.text.toStdString();
  }
}

// Reserve lines print under their item, unboxed, and count toward the 50.
TEST_F(InventoryControlTest, ReservesPrintUnderTheirItemAndCountAsLines) {
  for (int n = 0; n < 49; ++n)
    counted(QStringLiteral("R%1").arg(n, 3, 10, QChar(u'0')), {{"finv", "I"}, {"qinv", 1}, {"qgia", 1}});
  // Fifteen reserves on the first item make two lines, thirteen notes and then two, which brings
  // 49 items to 51 printed lines.
  for (int n = 1; n <= 15; ++n) add("riserve", {{"codice", "R000"}, {"riserva", QStringLiteral("N%1").arg(n)}});
  // The higher barcode is added first, so taking the first one stored would print the wrong code.
  add("codean", {{"eanare", "8000000000028"}, {"codare", "R001"}});
  add("codean", {{"eanare", "8000000000011"}, {"codare", "R001"}});

  auto without = printed(report(QStringLiteral(" ")));
  EXPECT_EQ(without->pageCount(), 1);
  EXPECT_EQ(without->findContaining(QStringLiteral("Riserve:")), nullptr);
  EXPECT_EQ(without->findContaining(QStringLiteral("Pag.")), nullptr);
  EXPECT_NE(without->find(QStringLiteral("T U T T I"), true), nullptr);

  auto with = printed(report(QStringLiteral("1"), true));
  ASSERT_EQ(with->pageCount(), 2);
  // N1 is padded to five characters plus the separating blank, which gives the four blanks before
  // N2.
  const PrintItem* first = with->findContaining(QStringLiteral("Riserve: N1    N2"));
  ASSERT_NE(first, nullptr);
  const PrintItem* second = with->findContaining(QStringLiteral("N14   N15"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->page, 1);
  EXPECT_DOUBLE_EQ(first->x(), 12);
  EXPECT_GT(second->y(), first->y());
  // 49 items and two reserve lines: the 49th item opens page 2.
  EXPECT_TRUE(with->texts(2).contains(QStringLiteral("R048")));
  EXPECT_FALSE(with->texts(1).contains(QStringLiteral("R048")));
  EXPECT_NE(with->findContaining(QStringLiteral("INVENTARIATI")), nullptr);
  // The lowest of an item's barcodes.
  EXPECT_NE(with->find(QStringLiteral("8000000000011")), nullptr);
  EXPECT_EQ(with->find(QStringLiteral("8000000000028")), nullptr);
}

// The stock choice passes rows over: neither printed nor counted; the
// totals are the list's own.
TEST_F(InventoryControlTest, TheStockChoicePassesRowsOverAndTheTotalsAreTheLists) {
  counted("A", {{"finv", "I"}, {"qinv", 3}, {"qgia", 3}});
  counted("B", {{"finv", "I"}, {"qinv", 1}, {"qgia", 0}});
  InventoryControlPrint p = report();
  // The query still lists A and B; the choice is applied again while the rows are printed, and 6
  // passes over A, which has a stock of 3.
  p.stockChoice = QStringLiteral("6");
  auto r = printed(p);
  EXPECT_EQ(r->find(QStringLiteral("A")), nullptr);
  EXPECT_NE(r->find(QStringLiteral("B")), nullptr);
  EXPECT_NE(r->find(QStringLiteral("1"), true), nullptr);
  // B alone would total 1, 0 and 1; the report prints the 10, 7 and 3 it was handed.
  for (const char* total : {"10", "7", "3"}) EXPECT_NE(r->find(QString::fromLatin1(total)), nullptr) << total;
}

}  // namespace
}  // namespace orva::stock
