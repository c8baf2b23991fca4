/*
 * Checks the count sheet from two sides: which items StockCheckGridQuery lists for a selection and
 * its searches, and how countSheetDocument lays items and their barcodes out over pages. The
 * helpers write articoli and codean rows; codes runs a query and keeps its order, while printed
 * takes the grid's current query into a recorded print. The positions of the recorded items then
 * show rows, rules and page breaks.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "InventoryFixture.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/layouts/StockLayouts.h"
#include "stock/StockCheckGrid.h"
#include "stock/StockChecksPrint.h"

namespace orva::stock {
namespace {

class CountSheetTest : public test_support::InventoryFixture {
 protected:
  // The given fields replace the defaults, as insert overwrites a key already there. qgia stays
  // unset unless given, which is how an item with an empty stock is made.
  void stocked(const QString& code, const QVariantMap& fields = {}) {
    QVariantMap row{{"codart", code}, {"desart", QStringLiteral("ART ") + code}, {"desfor", "ROSSI"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    add("articoli", row);
  }
  // Hides the fixture's barcode, which reads a figure; inside this class the name adds a row.
  void barcode(const QString& ean, const QString& item, double stock) {
    add("codean", {{"eanare", ean}, {"codare", item}, {"desfor", QStringLiteral("FORNITORE DI ") + item},
                   {"egia", stock}});
  }
  QStringList codes(const documents::ListQuery& q) {
    QStringList found;
    for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext())
      found << rs.text(QStringLiteral("Codice")).trimmed();
    return found;
  }
  // items and onHand are fixed texts and not sums over the rows, so a test can look for them in
  // the print as they stand.
  std::shared_ptr<PrintRecorder> printed(const StockCheckSelection& s = {"1", "4"}) {
    CountSheetPrint p;
    p.query = StockCheckGridQuery(s).current();
    p.stockChoice = s.stock;
    p.items = QStringLiteral("12,00");
    p.onHand = QStringLiteral("3,50");
    auto r = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*r, print::countSheetLayout(),
                                     countSheetDocument(data, 1, p, QDateTime(QDate(2012, 4, 2), QTime(9, 0))), {}));
    return r;
  }
};

TEST_F(CountSheetTest, TheGridListsTheItemsTheSelectionNames) {
  stocked("B2", {{"desart", "ALFA"}, {"desfor", "VERDI"}, {"qgia", 2}});
  stocked("A1", {{"desart", "BETA"}, {"desfor", "BIANCHI"}, {"qgia", 0}});
  stocked("C3", {{"desart", "GAMMA"}, {"desfor", "ALDI"}});
  stocked("", {{"desart", "SENZA CODICE"}});
  struct Case {
    StockCheckSelection selection;
    QStringList listed;
  };
  // Order 1 goes by code, 2 by description, 3 by supplier: ALDI, BIANCHI, VERDI gives C3, A1, B2.
  // Stock 5 keeps items in stock and 6 those without; C3 has no qgia at all and falls under 6. The
  // supplier's name limits the list when the number before it is 4 and is ignored when it is 0.
  // The item with an empty code is in no list.
  const QList<Case> cases{
      {{"1", "4"}, {"A1", "B2", "C3"}},
      {{"2", "4"}, {"B2", "A1", "C3"}},
      {{"3", "4"}, {"C3", "A1", "B2"}},
      {{"1", "5"}, {"B2"}},
      // An empty stock is no stock.
      {{"1", "6"}, {"A1", "C3"}},
      {{"1", "4", 4, "BIANCHI"}, {"A1"}},
      {{"1", "4", 0, "BIANCHI"}, {"A1", "B2", "C3"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(codes(StockCheckGridQuery(c.selection).loaded()), c.listed) << c.selection.order.toStdString();
}

// Each box narrows from its text on, replacing its own earlier text; the
// selection's filters stay; the totals are exact.
TEST_F(CountSheetTest, SearchesReplaceTheirOwnTextAndTotalsAreExact) {
  stocked("A1", {{"desart", "BANANE"}, {"qgia", 0.5}});
  stocked("A2", {{"desart", "BRODO"}, {"qgia", 0.5}});
  stocked("A3", {{"desart", "CAFFE"}, {"qgia", 0}});
  StockCheckGridQuery q({"1", "5"});
  q.search(StockCheckGridQuery::Search::Description, QStringLiteral("BR"));
  EXPECT_EQ(codes(q.current()), QStringList({"A2"}));
  // Had BR stayed in force, A1 with BANANE would still be out. CAFFE comes after B as well, so A3
  // is kept out by the selection's stock choice alone.
  q.search(StockCheckGridQuery::Search::Description, QStringLiteral("B"));
  EXPECT_EQ(codes(q.current()), QStringList({"A1", "A2"}));
  q.search(StockCheckGridQuery::Search::Code, QStringLiteral("A2"));
  EXPECT_EQ(codes(q.current()), QStringList({"A2"}));
  q.search(StockCheckGridQuery::Search::Code, QString());
  EXPECT_EQ(codes(q.current()), QStringList({"A1", "A2"}));
  const StockCheckTotals t = stockCheckTotals(data, StockCheckGridQuery({"1", "4"}).loaded());
  EXPECT_EQ(t.rows, 3);
  EXPECT_EQ(t.onHand, Currency::fromInt(1));
}

// One row per barcode: the first on the item's row, each further one on a
// row of its own below, ruled at the left; an item without barcodes gets
// one empty box.
TEST_F(CountSheetTest, EachBarcodeTakesARow) {
  stocked("A1", {{"qgia", 3}});
  stocked("B1", {{"qgia", 1}});
  // The codes go in out of order, while the rows below must come out sorted, 15 apart.
  barcode("8000000000033", "A1", 1);
  barcode("8000000000011", "A1", 2.5);
  barcode("8000000000022", "A1", 0);
  auto r = printed();
  ASSERT_EQ(r->pageCount(), 1);
  QList<double> eanRows;
  for (const char* ean : {"8000000000011", "8000000000022", "8000000000033"}) {
    const PrintItem* i = r->find(QString::fromLatin1(ean));
    ASSERT_NE(i, nullptr) << ean;
    eanRows << i->y();
  }
  const PrintItem* code = r->find(QStringLiteral("A1"));
  ASSERT_NE(code, nullptr);
  EXPECT_DOUBLE_EQ(eanRows.at(1) - eanRows.at(0), 15);
  EXPECT_DOUBLE_EQ(eanRows.at(2) - eanRows.at(1), 15);
  EXPECT_NEAR(eanRows.at(0), code->y(), 1);
  EXPECT_NE(r->find(QStringLiteral("FORNITORE DI A1"), true), nullptr);
  EXPECT_NE(r->find(QStringLiteral(" 2,5 "), false), nullptr);
  // The two further rows are ruled at x 10; B1 has its one empty box.
  int rules = 0, emptyBoxes = 0;
  for (const PrintItem& i : r->itemsOfKind(PrintItem::Kind::Box)) {
    if (i.x() == 10 && i.to.x() == 10) ++rules;
    if (i.x() == 310 && i.to.x() == 350) ++emptyBoxes;
  }
  EXPECT_EQ(rules, 2);
  EXPECT_EQ(emptyBoxes, 1);
  EXPECT_NE(r->find(QStringLiteral("12,00")), nullptr);
  EXPECT_NE(r->find(QStringLiteral("3,50")), nullptr);
}

// The page breaks by printed rows, never between an item and its barcodes,
// and nothing runs past the bottom of the page.
TEST_F(CountSheetTest, PagesBreakByPrintedRows) {
  for (int n = 0; n < 34; ++n) {
    const QString code = QStringLiteral("R%1").arg(n, 3, 10, QChar(u'0'));
    stocked(code);
    barcode(QStringLiteral("80000000%1").arg(n, 5, 10, QChar(u'0')), code, 1);
  }
  // 34 single rows leave one free on a page of 35, but Z99 needs three for its barcodes, so the
  // item goes to page 2 whole.
  stocked("Z99");
  for (int n = 0; n < 3; ++n) barcode(QStringLiteral("81000000%1").arg(n, 5, 10, QChar(u'0')), "Z99", 1);
  auto r = printed();
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_TRUE(r->texts(1).contains(QStringLiteral("R033")));
  for (const char* text : {"Z99", "8100000000000", "8100000000002"})
    EXPECT_TRUE(r->texts(2).contains(QString::fromLatin1(text))) << text;
  // A box or line reaches to its end point, so whichever end lies lower on the page is compared
  // with 650.
  for (int page : {1, 2})
    for (const PrintItem& i : r->itemsOnPage(page)) EXPECT_LE(std::max(i.y(), i.to.y()), 650.0);

  // Thirty-five rows fill a page; the totals go to the next.
  ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM codean WHERE codare = 'Z99'")));
  ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM articoli WHERE codart = 'R000'")));
  // 33 R items, Z98 and Z99, now without barcodes, make 35 single rows. Z99 comes last, so finding
  // it on page 1 shows that the whole list fitted.
  stocked("Z98");
  auto full = printed();
  ASSERT_EQ(full->pageCount(), 2);
  EXPECT_TRUE(full->texts(1).contains(QStringLiteral("Z99")));
  EXPECT_TRUE(full->texts(2).contains(QStringLiteral("Articoli =")));
}

}  // namespace
}  // namespace orva::stock
