/*
 * Checks the stock lists, their printed report and the reset of the quantity counters. A
 * StockSelection becomes a query through StockListQuery; the tests read its rows directly, total
 * them with stockTotals, or print them into a PrintRecorder whose pages and texts are then
 * examined. The reset tests work on the stored figures of items and barcodes, and compare
 * snapshots where a run is stopped or refused.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "InventoryFixture.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/layouts/StockLayouts.h"
#include "stock/QuantityReset.h"
#include "stock/StockChecksPrint.h"
#include "stock/StockLists.h"

namespace orva::stock {
namespace {

// Starts without items of its own: each test adds the ones it needs, so the expected codes and
// totals are complete lists.
class StockChecksTest : public test_support::InventoryFixture {
 protected:
  // Adds an item with default description, supplier and position; a field given by the test
  // replaces the default of the same name. It hides the fixture's item(field, code) reader within
  // this class.
  void item(const QString& code, const QVariantMap& fields = {}) {
    QVariantMap row{{"codart", code}, {"desart", QStringLiteral("ART ") + code}, {"desfor", "ROSSI"},
                    {"tipart", "1"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    add("articoli", row);
  }
  // Runs the query and returns the codes in the order of its rows, so a comparison checks sorting
  // as well as selection.
  QStringList codes(const documents::ListQuery& q) {
    QStringList found;
    for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext())
      found << rs.text(QStringLiteral("Codice")).trimmed();
    return found;
  }
  // The stock choice is given twice, once within the selection, which picks the rows, and once to
  // the document as stockChoice. A test that filters has to pass both. The fixed date and time
  // keep the printed text the same on each run.
  std::shared_ptr<PrintRecorder> printed(const StockSelection& s, const QString& stockChoice = QStringLiteral("4")) {
    auto r = std::make_shared<PrintRecorder>();
    const auto doc = stockListDocument(data, 1, StockListQuery(StockList::Stock, s).current(), stockChoice, s.position,
                                       QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
    EXPECT_TRUE(print::printDocument(*r, print::stockListLayout(), doc, {}));
    return r;
  }
};

// The expected lists show the choices at work: stock "4" takes all, "5" those with stock, "6"
// those at zero. The supplier name counts with 7 or 8 and is ignored with 0. Code limits are
// inclusive, and a blank upper limit means no limit. O'HARA checks that a quote in a name does not
// break the query. Below minimum, A1 is listed at exactly 5 of 5, while A3 has no minimum and B1
// has 9 against 4.
TEST_F(StockChecksTest, TheSelectionsListTheItemsTheyName) {
  item("A1", {{"tipart", "1"}, {"qgia", 5}, {"scomin", 5}});
  item("A2", {{"tipart", "2"}, {"qgia", 0}, {"scomin", 3}});
  item("A3", {{"tipart", ""}, {"qgia", 2}, {"scomin", 0}, {"desfor", "BIANCHI"}});
  item("B1", {{"tipart", "1"}, {"qgia", 9}, {"scomin", 4}, {"desfor", "O'HARA"}});
  struct Case {
    StockList list;
    StockSelection selection;
    QStringList expected;
  };
  const QList<Case> cases{
      // "Tutti" is every item, a blank position included.
      {StockList::Stock, {" ", "4"}, {"A1", "A2", "A3", "B1"}},
      {StockList::Stock, {"1", "4"}, {"A1", "B1"}},
      {StockList::Stock, {"2", "4"}, {"A2"}},
      {StockList::Stock, {" ", "5"}, {"A1", "A3", "B1"}},
      {StockList::Stock, {" ", "6"}, {"A2"}},
      {StockList::Stock, {" ", "4", 7, "BIANCHI"}, {"A3"}},
      {StockList::Stock, {" ", "4", 8, "O'HARA"}, {"B1"}},
      {StockList::Stock, {" ", "4", 0, "BIANCHI"}, {"A1", "A2", "A3", "B1"}},
      {StockList::Stock, {" ", "4", 0, {}, "A2", "A3"}, {"A2", "A3"}},
      {StockList::Stock, {" ", "4", 0, {}, "A2", "               "}, {"A2", "A3", "B1"}},
      // At or below a minimum there is: never an item without one; the
      // stock choice does not apply.
      {StockList::BelowMinimum, {" ", "5"}, {"A1", "A2"}},
      {StockList::BelowMinimum, {"2", "4"}, {"A2"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(codes(StockListQuery(c.list, c.selection).loaded()), c.expected)
        << c.selection.position.toStdString() << c.selection.stock.toStdString()
        << c.selection.supplierName.toStdString();
  }
}

TEST_F(StockChecksTest, TheValueTotalRoundsEachRowBeforeAdding) {
  for (const char* code : {"V1", "V2", "V3"}) item(code, {{"qgia", 1}, {"cofart", 0.004}, {"qinv", 0.5}});
  item("V4", {{"qgia", 3}, {"cofart", 1.255}, {"valgia", 99}});
  // Adding first and rounding at the end would give 3 x 0.004 + 3.765 = 3.777, so 3.78 instead of
  // 3.76. The valgia of 99 would show at once if the total were taken from that column.
  const StockTotals t = stockTotals(data, StockListQuery(StockList::Stock, {" ", "4"}).loaded());
  EXPECT_EQ(t.rows, 4);
  // 0,00 three times, then 3 x 1,255 = 3,765 to 3,76 (half to even): the
  // stock value column plays no part.
  EXPECT_EQ(t.value, Currency::fromDouble(3.76));
  EXPECT_EQ(t.onHand, Currency::fromDouble(6));
  EXPECT_EQ(t.counted, Currency::fromDouble(1.5));
}

// C3 is the one item in position 2, so its presence tells whether the selection's position still
// applies. The supplier search keeps it: "BR" finds nothing, as BETA sorts before it and BRAVO is
// in the other position.
TEST_F(StockChecksTest, ASearchBoxReplacesItsOwnEarlierCondition) {
  item("C1", {{"desfor", "ALFA"}});
  item("C2", {{"desfor", "BETA"}});
  item("C3", {{"desfor", "BRAVO"}, {"tipart", "2"}});
  // Deleting characters widens the list again.
  {
    StockListQuery q(StockList::Stock, {"1", "4"});
    q.searchSupplierFrom(QStringLiteral("BR"));
    EXPECT_TRUE(codes(q.current()).isEmpty());
    q.searchSupplierFrom(QStringLiteral("B"));
    EXPECT_EQ(codes(q.current()), QStringList({"C2"}));
    q.searchSupplierFrom(QString());
    EXPECT_EQ(codes(q.current()), QStringList({"C1", "C2"}));
  }
  // The description and code searches of the stock list reach every item.
  StockListQuery q(StockList::Stock, {"1", "4"});
  q.searchCodeFrom(QStringLiteral("C2"));
  EXPECT_EQ(codes(q.current()), QStringList({"C2", "C3"}));
  // Finds "ART C3" although the case differs and the match starts inside the text.
  q.searchDescriptionContaining(QStringLiteral("t c3"));
  EXPECT_EQ(codes(q.current()), QStringList({"C3"}));
  q.searchDescriptionContaining(QString());
  // All three are back, C1 included, so the earlier code search from "C2" no longer holds here.
  EXPECT_EQ(codes(q.current()).size(), 3);
}

TEST_F(StockChecksTest, TheReportBreaksAfterFiftyRowsAndTotalsExactly) {
  // Fifty rows fill the first page and leave just the totals for the second; with 51 a row moves
  // over as well. Both come to two pages.
  for (int rows : {50, 51}) {
    data.exec(QStringLiteral("DELETE FROM articoli"));
    for (int n = 0; n < rows; ++n)
      item(QStringLiteral("R%1").arg(n, 3, 10, QChar(u'0')), {{"qgia", n < 2 ? 0.5 : 0}, {"qacq", 1.5}});
    auto r = printed({" ", "4"});
    EXPECT_EQ(r->pageCount(), 2) << rows;
    const QStringList last = r->texts(2);
    EXPECT_TRUE(last.contains(QStringLiteral("Pagina:      2 "))) << last.join(u'|').toStdString();
    // Two rows of 0,5 total 1, not 0; fifty rows of 1,5 total 75.
    EXPECT_TRUE(last.contains(QStringLiteral("1"))) << rows;
    // Builds the expected total with whole numbers and a decimal comma: 50 rows give 150 / 2 = 75,
    // and 51 give 153 / 2 = 76 plus ",5", so "76,5".
    EXPECT_TRUE(last.contains(QString::number(rows * 3 / 2) + (rows % 2 ? QStringLiteral(",5") : QString())));
  }
}

// Each text of a row stays inside its cell: a description longer than its
// cell is cut at the cell's edge and runs into no supplier; a short one
// prints whole.
TEST_F(StockChecksTest, ThePrintKeepsEachTextInsideItsCell) {
  item("A1", {{"desart", "PASSATA DI POMODORO BIOLOGICO IN BOTTIGLIA DI VETRO 700 G"}, {"desfor", "MOLINO BERGAMASCO SPA"},
              {"qgia", 5}});
  item("A2", {{"desart", "OLIO"}, {"qgia", 5}});
  auto r = printed({" ", "4"});
  struct Cell {
    double left, right;
  };
  // Left and right edges of the row's columns. They touch without gaps, and a text belongs to the
  // cell in which it starts.
  const Cell cells[] = {{10, 70}, {70, 170}, {170, 245}, {245, 260}, {260, 290}, {290, 320}, {320, 345}, {345, 375},
                        {375, 405}, {405, 445}};
  // Without these two flags the test would also pass if the loop met no row text at all.
  bool cut = false, whole = false;
  for (const PrintItem& i : r->itemsOnPage(1)) {
    // The rows' texts: eight points or set smaller to fit, plain (the
    // headings are bold, the totals larger).
    if (i.kind != PrintItem::Kind::Text || i.font.size > 8 || i.font.bold || i.text.trimmed().isEmpty()) continue;
    for (const Cell& c : cells) {
      if (i.x() < c.left || i.x() >= c.right) continue;
      // The width depends on the recorder's current font, so the text's own font has to be set
      // before measuring it.
      r->setFontName(i.font.name);
      r->setFontSize(i.font.size);
      EXPECT_LE(i.x() + r->textWidth(i.text.trimmed()), c.right) << i.text.toStdString();
    }
    // Starting like the long description but not ending in "700 G" means that the end was cut off.
    cut = cut || (i.text.startsWith(QStringLiteral("PASSATA DI POMODORO")) && !i.text.endsWith(QStringLiteral("700 G")));
    whole = whole || i.text == u"OLIO";
  }
  EXPECT_TRUE(cut);
  EXPECT_TRUE(whole);
}

TEST_F(StockChecksTest, TotalsWithoutRoomStartANewPageAndTheStockChoicePassesRowsOver) {
  for (int n = 0; n < 49; ++n) item(QStringLiteral("S%1").arg(n, 3, 10, QChar(u'0')), {{"qgia", 1}});
  item("S999", {{"qgia", 0}});
  // Zero-stock S999 must be passed over, so the totals count 49 rows and not 50.
  auto r = printed({" ", "5"}, QStringLiteral("5"));
  // 49 rows fit the first page, the six totals rows do not.
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_FALSE(r->texts(1).contains(QStringLiteral(" Totale Giacenze")));
  EXPECT_TRUE(r->texts(2).contains(QStringLiteral(" Totale Giacenze")));
  EXPECT_TRUE(r->texts(2).contains(QStringLiteral("49")));
  EXPECT_FALSE(r->texts(1).contains(QStringLiteral("S999")));
  // Nothing on the first page may be placed lower than 650, which totals squeezed in below the
  // rows would be.
  for (const PrintItem& item : r->itemsOnPage(1)) EXPECT_LE(item.y(), 650.0) << item.text.toStdString();
}

// The reset: an item with its counters and two barcodes, one without
// barcodes.
class QuantityResetTest : public test_support::InventoryFixture {
 protected:
  // In both items the stock agrees with the counters, 40 + 100 - 90 - 2 = 48 and 3 + 5 - 1 = 7,
  // and the value is stock times cosmp. Because cofart differs from cosmp, a value recomputed at
  // the other cost is recognisable.
  void SetUp() override {
    InventoryFixture::SetUp();
    add("articoli", {{"codart", "K1"}, {"qinv", 40}, {"qacq", 100}, {"qven", 90}, {"qres", 2}, {"qgia", 48},
                     {"cofart", 1.5}, {"cosmp", 1.2}, {"valgia", 57.6}});
    add("articoli", {{"codart", "K2"}, {"qinv", 3}, {"qacq", 5}, {"qven", 1}, {"qgia", 7}, {"cofart", 2},
                     {"cosmp", 3}, {"valgia", 21}});
    for (const char* ean : {"8000000000011", "8000000000028"})
      add("codean", {{"eanare", ean}, {"codare", "K1"}, {"einv", 4}, {"eacq", 10}, {"even", 9}, {"eres", 1},
                     {"egia", 4}});
  }
  // The order of the fields must match the expected lists k1 and k2 in the cases below.
  QList<double> itemFigures(const QString& code) {
    QList<double> f;
    for (const char* field : {"qinv", "qacq", "qven", "qres", "qgia", "cosmp", "valgia"}) f << item(field, code);
    return f;
  }
};

// The first flag clears the count, the second the purchases, sales and returns. Clearing the
// movements alone brings the stock down to the count, 40; clearing the count alone leaves it at
// 48; clearing both gives 0. In each case, even with neither flag, cosmp becomes cofart and the
// value follows: 48 x 1.5 = 72.
TEST_F(QuantityResetTest, EachChoiceResetsItsCountersOnce) {
  struct Case {
    ResetChoice choice;
    QList<double> k1, k2;
    double einv, eacq, egia;
  };
  const QList<Case> cases{
      {{false, true}, {40, 0, 0, 0, 40, 1.5, 60}, {3, 0, 0, 0, 3, 2, 6}, 4, 0, 4},
      {{true, false}, {0, 100, 90, 2, 48, 1.5, 72}, {0, 5, 1, 0, 7, 2, 14}, 0, 10, 4},
      {{true, true}, {0, 0, 0, 0, 0, 1.5, 0}, {0, 0, 0, 0, 0, 2, 0}, 0, 0, 0},
      {{false, false}, {40, 100, 90, 2, 48, 1.5, 72}, {3, 5, 1, 0, 7, 2, 14}, 4, 10, 4},
  };
  for (const Case& c : cases) {
    // Each case has changed the figures, so they are put back before the next one runs.
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET qinv = 40, qacq = 100, qven = 90, qres = 2, qgia = 48, "
                                         "cosmp = 1.2, valgia = 57.6 WHERE codart = 'K1'")));
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET qinv = 3, qacq = 5, qven = 1, qres = 0, qgia = 7, "
                                         "cosmp = 3, valgia = 21 WHERE codart = 'K2'")));
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE codean SET einv = 4, eacq = 10, even = 9, eres = 1, egia = 4")));
    EXPECT_EQ(resetQuantities(data, c.choice), ResetResult::Done);
    EXPECT_EQ(itemFigures("K1"), c.k1);
    EXPECT_EQ(itemFigures("K2"), c.k2);
    for (const char* ean : {"8000000000011", "8000000000028"}) {
      EXPECT_EQ(barcode("einv", ean), c.einv);
      EXPECT_EQ(barcode("eacq", ean), c.eacq);
      EXPECT_EQ(barcode("egia", ean), c.egia);
    }
  }
}

TEST_F(QuantityResetTest, AStopOrARefusedWriteChangesNothing) {
  const QString before = snapshot();
  // Lets the run go on while the reported progress is below three, then stops it.
  EXPECT_EQ(resetQuantities(data, {true, true}, [](int done, int, const QString&) { return done < 3; }),
            ResetResult::Stopped);
  EXPECT_EQ(snapshot(), before);
  // The first barcode update passes and the second is refused, so the failure comes with changes
  // already made that must be undone.
  refuseWritesOf("codean", "UPDATE", 1);
  EXPECT_EQ(resetQuantities(data, {true, true}), ResetResult::Failed);
  EXPECT_EQ(snapshot(), before);
}

// With nothing to reset the result is Empty, so a caller can tell it from Done.
TEST_F(QuantityResetTest, AnEmptyArchiveChangesNothing) {
  ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM codean")));
  ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM articoli")));
  EXPECT_EQ(resetQuantities(data, {true, true}), ResetResult::Empty);
}

}  // namespace
}  // namespace orva::stock
