/*
 * Prints a customer order as a delivery note, first through the layout alone and then through the
 * form a clerk confirms. The layout tests store a header and rows, read the order through the
 * checking reader and record the pages, mostly comparing positions with one another instead of
 * with fixed heights. The form tests build on the same fixture and add the printers and the
 * registered print forms, then look at the jobs sent, the messages shown and whether the form has
 * closed.
 */
#include <QLabel>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "documents/CustomerOrders.h"
#include "print/OrderDocument.h"
#include "print/PrintMessages.h"
#include "print/layouts/OrderLayouts.h"
#include "print/prt08.h"
#include "print_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// A customer order printed as a delivery note: the layout and its form.
class OrderNotePrintTest : public PrintFixture {
 protected:
  void addOrderHeader(int32_t number, const QVariantMap& fields = {}) {
    QVariantMap row{{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"cliente", 123},
                    {"dsccliente", "BAR SPORT"}, {"codsede", 2}, {"dataor", QDate(2012, 4, 20)}};
    // insert replaces a value already under the key, so the caller's fields win over the defaults
    // set above.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("testa", row);
  }
  void addOrderRow(int32_t number, int bns, double quantity, double price, double amount,
                   const QVariantMap& fields = {}) {
    // The rows name their key codute, bannoc and bnumer where the header has codutente, anno and
    // numero; the values must agree or the order has no lines.
    QVariantMap row{{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", bns},
                    {"articoli", QString("ART%1").arg(bns)}, {"descrizione", QString("ARTICOLO %1").arg(bns)},
                    {"unitam", "PZ"}, {"quantita", quantity}, {"prezzo", price}, {"totrig", amount},
                    {"iva", "22"}, {"bflag1", "V"}, {"tipmov", "AR"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("movimenti", row);
  }
  std::shared_ptr<PrintRecorder> printOrder(int32_t number) {
    // The time of printing is fixed, so the result does not depend on the day the test runs.
    print::DocumentRead read = print::readCheckedOrder(data, documents::orderKey(kCompany, kYear, number, QString()),
                                                       QDateTime(QDate(2012, 4, 21), QTime(9, 0)));
    EXPECT_EQ(read.problem, print::DocumentProblem::None);
    auto recorder = std::make_shared<PrintRecorder>();
    // A failed read leaves no document. The empty one used instead lets the test go on to report
    // its failures without dereferencing an empty optional.
    EXPECT_TRUE(print::printDocument(*recorder, print::orderNoteLayout(),
                                     read.document.value_or(print::PrintedDocument()), {true, false, 1}));
    return recorder;
  }
};

TEST_F(OrderNotePrintTest, TheHeadRowsAndTotalsOfTheOrder) {
  addOrderHeader(12);
  // Stored out of line order; the first line carries a 10% discount.
  addOrderRow(12, 3, 1, 10, 10);
  // 2,5 x 4 is 10,00, and 10 % off leaves the stored 9,00. The totals line therefore has a
  // discount of 1,00 to show.
  addOrderRow(12, 1, 2.5, 4, 9, {{"sconto", 10.0}});
  addOrderRow(12, 2, 3, 2, 6);
  const auto r = printOrder(12);
  ASSERT_EQ(r->pageCount(), 1);
  // A text that is missing becomes a default item, so the comparisons fail one by one and nothing
  // empty is dereferenced.
  const auto at = [&](const QString& text) { return textAt(*r, 1, text).value_or(PrintItem()); };
  const PrintItem name = at("ORTOFRUTTA BIANCHI SRL");
  EXPECT_EQ(name.at, QPointF(15, 27));
  EXPECT_EQ(name.font.name, "times new roman");
  EXPECT_EQ(name.font.size, 10);
  EXPECT_EQ(at("20121     MILANO").x(), 15);
  EXPECT_EQ(at("MI").x(), 15);
  EXPECT_EQ(at("P.Iva :     01234567897").x(), 15);
  // The site at 15 beside the customer at 265, on one row.
  EXPECT_EQ(at("BAR SPORT").at, QPointF(265, at("BAR SPORT CENTRO").y()));
  EXPECT_EQ(at("BAR SPORT CENTRO").x(), 15);
  EXPECT_EQ(at("VIA DANTE 5").at, QPointF(265, at("PIAZZA DUOMO 1").y()));
  EXPECT_EQ(at("12").at, QPointF(385, at("20/04/2012").y()));
  EXPECT_EQ(at("20/04/2012").x(), 335);
  // The customer's code twice at 15: beside its VAT number, then 20 lower.
  const QList<PrintItem> codes = textsOnPage(*r, 1, "123");
  // The two codes are read by index below, so their count must be right first.
  ASSERT_EQ(codes.size(), 2);
  EXPECT_EQ(codes.at(0).x(), 15);
  EXPECT_EQ(at("09876543210").at, QPointF(265, codes.at(0).y()));
  EXPECT_EQ(codes.at(1).x(), 15);
  EXPECT_GT(codes.at(1).y(), codes.at(0).y() + 20);
  // The rows in line order, the first 5 under the code's line, never over it.
  const double row1 = at("ARTICOLO 1").y();
  EXPECT_GT(row1 - codes.at(1).y(), 13);
  EXPECT_LT(row1 - codes.at(1).y(), 25);
  EXPECT_LT(row1, at("ARTICOLO 2").y());
  EXPECT_LT(at("ARTICOLO 2").y(), at("ARTICOLO 3").y());
  EXPECT_EQ(at("ARTICOLO 1").x(), 97);
  EXPECT_EQ(textAtPlace(*r, 1, 277, row1), "      2,50");
  // The price has five decimals here, against three on the valued sheet.
  EXPECT_EQ(textAtPlace(*r, 1, 327, row1), "         4,00000");
  EXPECT_EQ(textAtPlace(*r, 1, 427, row1), "         9,00");
  EXPECT_EQ(textAtPlace(*r, 1, 477, row1), "22");
  // The totals line: each value of the order's own totals 48 right of its caption.
  const PrintItem totals = at("Totali");
  EXPECT_EQ(totals.x(), 12);
  EXPECT_TRUE(totals.font.bold);
  EXPECT_GT(totals.y(), at("ARTICOLO 3").y());
  // Quantity is 2,5 + 3 + 1 = 6,5. The gross amount is 10,00 + 6,00 + 10,00 = 26,00, and less the
  // 1,00 discount it leaves 25,00 net. The captions stand at 72, 142, 242 and 342, so the values
  // belong at 120, 190, 290 and 390.
  struct Case {
    double x;
    const char* text;
  };
  for (const Case& c : {Case{72, "Quantità ="}, Case{120, "6,5"}, Case{142, "Importo ="}, Case{190, "26,00"},
                        Case{242, " Sconto  ="}, Case{290, "1,00"}, Case{342, "Netto ="}, Case{390, "25,00"}}) {
    EXPECT_EQ(textAtPlace(*r, 1, c.x, totals.y()), c.text);
  }
}

TEST_F(OrderNotePrintTest, RowsBreakThePageBeforeTheyRunOffIt) {
  addOrderHeader(13);
  for (int bns = 1; bns <= 40; ++bns) addOrderRow(13, bns, 1, 1, 1);
  const auto r = printOrder(13);
  ASSERT_EQ(r->pageCount(), 2);
  // x 97 is the description column; the y limits of 150 and 700 keep the search to the area of the
  // rows.
  QList<double> first = textsDownAt(*r, 1, 97, 150, 700);
  QList<double> second = textsDownAt(*r, 2, 97, 150, 700);
  // The two pages together must hold 40 descriptions, so a row lost at the break or printed twice
  // changes the sum.
  EXPECT_EQ(first.size() + second.size(), 40);
  EXPECT_LT(first.size(), 50);
  for (double y : first) EXPECT_LE(y, 665);
  // The second page repeats the head, goes on with the rows and closes.
  EXPECT_TRUE(textAt(*r, 2, "ORTOFRUTTA BIANCHI SRL").has_value());
  // With n rows on page 1, page 2 must begin with ARTICOLO n+1; the test does not fix n itself.
  EXPECT_EQ(textAt(*r, 2, QString("ARTICOLO %1").arg(first.size() + 1))->y(), second.first());
  EXPECT_TRUE(textAt(*r, 2, "40,00").has_value());
  // The totals wait for the last page. Forty rows of 1,00 make the 40,00 found there.
  EXPECT_FALSE(textAt(*r, 1, "Totali").has_value());
}

class OrderNoteFormTest : public OrderNotePrintTest {
 protected:
  // The base fixture has to be set up first because the rest works on its app. The print forms
  // must be registered before a test can open one by name.
  void SetUp() override {
    OrderNotePrintTest::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    print::registerPrintForms(app.ctx());
  }
  // As the order list's "Stampa Bolla" opens it on the chosen order.
  print::prt08* open(int32_t number) {
    return app.ctx().forms().show<print::prt08>(
        QStringLiteral("prt08"), documents::orderKey(kCompany, kYear, number, documents::orderSeries(data)));
  }
  bool isOpen() { return app.ctx().forms().isOpen(QStringLiteral("prt08")); }
};

TEST_F(OrderNoteFormTest, OkPrintsTheOrderNamedAtOpeningAndCloses) {
  addOrderHeader(12);
  addOrderRow(12, 1, 2, 5, 10);
  // A second order with a text of its own shows that the form prints the order it was opened on
  // and not simply any stored one.
  addOrderHeader(14);
  addOrderRow(14, 1, 1, 1, 1, {{"descrizione", "ALTRO ORDINE"}});
  print::prt08* form = open(12);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Stampe");
  EXPECT_EQ(form->Label1->text(), "Confermi Stampa Bolla");
  EXPECT_EQ(form->Command2->text(), "OK");
  test::click(form->Command2);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->documents(), 1);
  EXPECT_EQ(r->deviceName(), app.ctx().printers().current());
  EXPECT_TRUE(r->find("ARTICOLO 1"));
  EXPECT_FALSE(r->find("ALTRO ORDINE"));
  EXPECT_FALSE(isOpen());
  // The close button prints nothing.
  app.prints().clear();
  test::click(open(12)->Command6);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_FALSE(isOpen());
}

TEST_F(OrderNoteFormTest, AnOrderThatCannotPrintIsSaid) {
  // The cases cover a missing order, 19, which is never stored, an order without lines and one
  // whose customer is unknown. Each must give its message and send no job.
  addOrderHeader(20);  // no lines
  addOrderHeader(21, {{"cliente", 999}});
  addOrderRow(21, 1, 1, 1, 1);
  struct Case {
    int32_t number;
    const char* said;
  };
  for (const Case& c : {Case{19, "Ordine 19: non esiste in archivio"}, Case{20, "Ordine 20: non ha righe"},
                        Case{21, "Ordine 21: il cliente non esiste in archivio"}}) {
    app.prints().clear();
    app.msgs().clear();
    test::click(open(c.number)->Command2);
    EXPECT_TRUE(app.prints().requests().isEmpty()) << c.number;
    EXPECT_TRUE(app.msgs().lastText().contains(QString::fromUtf8(c.said))) << app.msgs().lastText().toStdString();
  }
  // An order without a delivery site prints with an empty site column.
  addOrderHeader(22, {{"codsede", 0}});
  addOrderRow(22, 1, 1, 1, 1);
  app.prints().clear();
  test::click(open(22)->Command2);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->find("BAR SPORT"));
  EXPECT_FALSE(r->find("BAR SPORT CENTRO"));
}

}  // namespace
}  // namespace orva::test
