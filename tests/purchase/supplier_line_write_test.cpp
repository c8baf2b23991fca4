/*
 * Checks how a supplier order line typed as text ends up in the database, and how deleting one
 * undoes it. request() builds a line for item A, each test changes only the boxes it is about, and
 * the result is judged by the outcome returned and by the rows read back with SQL. One write can
 * touch the order line, the sale price lists and the stock, so the tests look at all three. Order
 * 42 exists before each test and starts without lines, so the first line written to it gets number
 * 1.
 */
#include "purchase/orders/SupplierLineWrite.h"
#include "purchase/supplier_orders_fixture.h"
#include "support/Money.h"

namespace orva::purchase {
namespace {

using test::money;

// Lines of order 42 of supplier 7, as the line editor sends them.
class SupplierLineWriteTest : public test::SupplierOrdersFixture {
 protected:
  void SetUp() override {
    // GoogleTest calls just the most derived SetUp(), so the base version has to be called by
    // hand, before the order is added to its data.
    SupplierOrdersFixture::SetUp();
    addOrder(42);
  }
  // Quantities and cost are passed as the Italian text of the boxes, with a decimal comma. A
  // lineNo of 0 asks for a new line; a number above it names the stored line to rewrite.
  SupplierLineRequest request(const QString& item, const QString& ordered, const QString& received,
                              const QString& finished, int lineNo = 0) {
    SupplierLineRequest r;
    r.key = order(42);
    r.lineNo = lineNo;
    r.item = item;
    r.description = QStringLiteral("PASTA");
    r.unit = QStringLiteral("CF");
    r.received = received;
    r.boxes.vat = QStringLiteral("22");
    // Base and finished cost get the same text, which agrees with the discount of 0 below.
    r.boxes.base = finished;
    r.boxes.discount1 = QStringLiteral("0");
    r.boxes.ordered = ordered;
    r.boxes.finished = finished;
    r.boxes.markup = QStringLiteral("30,00");
    // The price fits a finished cost of 10: 10 plus 30% is 13. It stays 13,00 for other costs too,
    // so tests that check sale prices pass 10.
    r.boxes.price = QStringLiteral("13,00");
    // 13 plus 22% would be 15,86. The 15,90 here differs on purpose of comparison: it shows
    // whether a stored price came from this box or was computed.
    r.boxes.priceWithVat = QStringLiteral("15,90");
    // 42 characters and three trailing blanks, longer than the 35 characters found in the stored
    // line.
    r.supplierName = QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL   ");
    // The order's date and today differ, so a stored date shows which of the two was used.
    r.date = QDate(2012, 4, 2);
    r.today = QDate(2012, 4, 30);
    r.referenceList = QStringLiteral("01");
    r.referenceListName = QStringLiteral("LISTINO BASE");
    return r;
  }
  // Takes the request by value, so changes the writer makes to it are lost. A test that checks
  // those changes has to call writeSupplierLine() itself.
  SupplierLineResult write(SupplierLineRequest r) { return writeSupplierLine(data, r); }
  // Reads from order 42 only; lines of another order need lineField() directly. Amounts are
  // compared as text with four decimals, which makes the comparison exact.
  std::string line(int bns, const char* field) {
    return money(Currency::fromVariant(lineField(42, bns, QString::fromLatin1(field))));
  }
  std::string listRow(const char* list, const char* field) {
    // The column name is put into the SQL text because a name cannot be a bound parameter; the
    // list code is a value and is bound. The item is fixed to A.
    return money(Currency::fromVariant(
        value(QStringLiteral("SELECT %1 FROM listi01 WHERE codart = 'A' AND codlis = ?").arg(QString::fromLatin1(field)),
              {QString::fromLatin1(list)})));
  }
};

// Ordered quantities are multiplied by the pack size, 12 x 6 = 72, while the received quantity is
// stored as typed. The amount is received times finished cost, 10 x 10 = 100, rounded to cents:
// 0,125 falls to 0.12 and 0,375 rises to 0.38. An empty received box counts as zero.
TEST_F(SupplierLineWriteTest, ALineStoresItsPackagesAndItsAmountOnTheReceivedQuantity) {
  const struct {
    const char* ordered;
    const char* received;
    const char* finished;
    const char* packages;
    const char* receivedPackages;
    const char* total;
  } cases[] = {
      {"12", "10", "10", "72.0000", "10.0000", "100.0000"},  // a pack of 6: 72 packages ordered
      {"1", "1", "0,125", "6.0000", "1.0000", "0.1200"},     // halves to the even cent
      {"1", "1", "0,375", "6.0000", "1.0000", "0.3800"},
      {"2", "", "5", "12.0000", "0.0000", "0.0000"},         // nothing received yet
  };
  int bns = 0;
  for (const auto& c : cases) {
    const SupplierLineResult r =
        write(request(QStringLiteral("A"), QString::fromUtf8(c.ordered), QString::fromUtf8(c.received),
                      QString::fromUtf8(c.finished)));
    ASSERT_EQ(r.outcome, SupplierLineOutcome::Written) << c.finished;
    // The increment happens here once per case, so the reads below look at the line just written.
    EXPECT_EQ(r.lineNo, ++bns);
    EXPECT_EQ(line(bns, "colli"), c.packages) << c.finished;
    EXPECT_EQ(line(bns, "collic"), c.receivedPackages) << c.finished;
    EXPECT_EQ(line(bns, "totrig"), c.total) << c.finished;
  }
  EXPECT_EQ(lineField(42, 1, "tipmov").toString(), "AR");
  EXPECT_EQ(lineField(42, 1, "unitamod").toString(), "CF");
  EXPECT_EQ(lineField(42, 1, "bflag3").toString(), "1");
  // The order's date is stored, not today's 30 April.
  EXPECT_EQ(lineField(42, 1, "bdator").toString(), "2012-04-02");
  EXPECT_EQ(lineField(42, 1, "dscfornitore").toString(), "FORNITURE ALIMENTARI DEL CENTRO ITA");
  // The cases above received goods, 10 in the first one alone, and still the stock stays at its
  // starting 100.
  EXPECT_EQ(stockOf("A"), "100.0000") << "an open order moves no stock";
}

TEST_F(SupplierLineWriteTest, ANewLineFollowsTheLastAndALineLoadedIsRewrittenInPlace) {
  // The gap at 3 and 4 matters: a new line takes the highest number plus one, 5 + 1 = 6, and does
  // not fill the gap.
  for (int bns : {1, 2, 5}) addLine(42, bns, "A", 1, 0.0, 1.0);
  ASSERT_EQ(write(request(QStringLiteral("A"), "3", "0", "2")).lineNo, 6);
  const SupplierLineResult rewritten = write(request(QStringLiteral("A"), "4", "0", "2", 2));
  EXPECT_EQ(rewritten.lineNo, 2);
  EXPECT_EQ(line(2, "quantita"), "4.0000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini"), 4);

  // Opened on a number no line has: under that number; on one another line
  // took meanwhile: after the last, never over it.
  SupplierLineRequest vanished = request(QStringLiteral("A"), "7", "0", "2");
  vanished.newLineNumber = 3;
  EXPECT_EQ(write(vanished).lineNo, 3);
  EXPECT_EQ(line(3, "quantita"), "7.0000");
  SupplierLineRequest taken = request(QStringLiteral("A"), "8", "0", "2");
  taken.newLineNumber = 5;
  EXPECT_EQ(write(taken).lineNo, 7);
  EXPECT_EQ(line(5, "quantita"), "1.0000");
}

// Each row spoils one box of an otherwise valid request. The outcome is NotNumeric even for
// numbers that are merely out of bounds; the fault field tells the two kinds apart.
TEST_F(SupplierLineWriteTest, RefusalsNameTheirBoxAndWriteNothing) {
  using F = LineCostFault;
  const struct {
    const char* box;
    const char* text;
    LineField refused;
    // Rows that give no fault of their own expect NotNumeric.
    LineCostFault fault = F::NotNumeric;
  } cases[] = {
      {"received", "x", LineField::Received},  {"price", "1,2,3", LineField::Price},
      {"priceWithVat", "", LineField::PriceWithVat}, {"ordered", "0", LineField::Ordered},
      {"base", "abc", LineField::Base},         {"levy", "?", LineField::Levy},
      // Numbers out of their bounds, named at their box.
      {"base", "-0,95", LineField::Base, F::Negative},
      {"discount1", "150", LineField::Discount1, F::DiscountAbove100},
      {"finished", "-2", LineField::Finished, F::Negative},
      {"received", "999.999.999", LineField::Received, F::TotalTooLarge},
  };
  for (const auto& c : cases) {
    SupplierLineRequest r = request(QStringLiteral("A"), "1", "1", "1");
    const QString box = QString::fromLatin1(c.box);
    const QString text = QString::fromUtf8(c.text);
    if (box == u"received") r.received = text;
    if (box == u"price") r.boxes.price = text;
    if (box == u"priceWithVat") r.boxes.priceWithVat = text;
    if (box == u"ordered") r.boxes.ordered = text;
    if (box == u"base") r.boxes.base = text;
    if (box == u"levy") r.boxes.levy = text;
    if (box == u"discount1") r.boxes.discount1 = text;
    if (box == u"finished") r.boxes.finished = text;
    // The total needs two large factors: with a finished cost of 1 the received quantity alone
    // would not be the case meant. Both numbers are valid by themselves, their product is near
    // 10^15, and the received box is the one named.
    if (c.fault == F::TotalTooLarge) r.boxes.finished = QStringLiteral("999.999");
    const SupplierLineResult result = write(r);
    EXPECT_EQ(result.outcome, SupplierLineOutcome::NotNumeric) << c.box << " " << c.text;
    EXPECT_EQ(result.box, c.refused) << c.box << " " << c.text;
    EXPECT_EQ(result.fault, c.fault) << c.box << " " << c.text;
  }
  // Passed directly instead of through write(), because the writer changes the request: the
  // ordered quantity typed as 5 comes back as 0.
  SupplierLineRequest unknown = request(QStringLiteral("ZZ"), "5", "1", "1");
  EXPECT_EQ(writeSupplierLine(data, unknown).outcome, SupplierLineOutcome::UnknownItem);
  EXPECT_EQ(unknown.boxes.ordered, "0");
  // Covers all the refusals above at once, the unknown item included.
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini"), 0);
}

TEST_F(SupplierLineWriteTest, EveryListGetsItsOwnMarkupAndTheCodesVat) {
  const struct {
    const char* vat;
    const char* withVat01;
  } cases[] = {
      {"22", "15.8600"},  // 13 + 22%, no step of cents here
      {"55", "13.0000"},  // no VAT from 50
      {"", "7.0000"},     // the price with VAT as the box shows it
  };
  // The code of 50 and more is one of the table's, as every code a line stores.
  addRow("aliquote", {{"codali", "55"}, {"perce", 0.0}, {"dscaliquo", "ESENTE"}});
  for (const auto& c : cases) {
    // Every case starts without list rows and order lines, so the prices read below can only come
    // from its own write.
    ASSERT_TRUE(data.exec("DELETE FROM listi01 WHERE codart = 'A'") && data.exec("DELETE FROM ordini"));
    SupplierLineRequest r = request(QStringLiteral("A"), "1", "1", "10");
    r.boxes.vat = QString::fromUtf8(c.vat);
    // A price of 7 matches none of the computed ones, so it shows up only where the box itself is
    // used, in the case without a VAT code.
    r.boxes.priceWithVat = QStringLiteral("7");
    r.lists = SalePriceLists::All;
    ASSERT_EQ(write(r).outcome, SupplierLineOutcome::Written) << c.vat;
    EXPECT_EQ(listRow("01", "przart"), "13.0000") << c.vat;
    EXPECT_EQ(listRow("01", "przpub"), c.withVat01) << c.vat;
    EXPECT_EQ(listRow("01", "ricart"), "30.0000") << c.vat;
    // The price box says 13,00, yet list 02 gets the finished cost of 10.
    EXPECT_EQ(listRow("02", "przart"), "10.0000") << "a list without markup sells at the cost";
    EXPECT_EQ(count("SELECT COUNT(*) FROM listi01 WHERE codart = 'A'"), 2) << "one row per list";
  }
  // The request carries the name of the reference list only, so the name of list 02 has to come
  // from elsewhere than the request.
  EXPECT_EQ(value("SELECT dsclistino FROM listi01 WHERE codart = 'A' AND codlis = '02'").toString(),
            "LISTINO INGROSSO");
}

// Writing the reference list copies the price boxes, so the price with VAT is 15.90 as typed and
// not the 15.86 that 22% on 13 would give.
TEST_F(SupplierLineWriteTest, TheReferenceListTakesThePricesAsShownAndATextLineWritesNoRow) {
  SupplierLineRequest r = request(QStringLiteral("A"), "1", "1", "10");
  r.lists = SalePriceLists::Reference;
  ASSERT_EQ(write(r).outcome, SupplierLineOutcome::Written);
  EXPECT_EQ(listRow("01", "przart"), "13.0000");
  EXPECT_EQ(listRow("01", "przpub"), "15.9000");
  EXPECT_EQ(listRow("01", "cofart"), "10.0000");
  EXPECT_EQ(value("SELECT COUNT(*) FROM listi01 WHERE codart = 'A'").toInt(), 1) << "the row was there: rewritten";
  // The pack size, the same 6 that turns 12 ordered into 72 packages.
  EXPECT_EQ(value("SELECT imbart FROM listi01 WHERE codart = 'A'").toInt(), 6);

  for (const SalePriceLists lists : {SalePriceLists::Reference, SalePriceLists::All}) {
    // An item code that begins with a blank marks a text line. It is stored in the order with
    // movement NO and a pack of 1, but it must not create a price row under either list choice.
    SupplierLineRequest text = request(QStringLiteral(" NOTA DI CONSEGNA"), "1", "0", "0");
    text.lists = lists;
    ASSERT_EQ(write(text).outcome, SupplierLineOutcome::Written);
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM listi01 WHERE TRIM(codart) = '' OR codart LIKE ' %'"), 0);
  EXPECT_EQ(value("SELECT tipmov FROM ordini WHERE articoli LIKE ' NOTA%'").toString(), "NO");
  EXPECT_EQ(value("SELECT imballo FROM ordini WHERE articoli LIKE ' NOTA%'").toInt(), 1);
}

TEST_F(SupplierLineWriteTest, AFailureInTheMiddleOfTheWriteLeavesNothingChanged) {
  // The third list's row cannot be written: neither the line nor the first
  // two rows stay.
  addRow("listini", {{"codlis", "03"}, {"dsclistino", "LISTINO BLOCCATO"}, {"perce", 10.0}});
  // In SQLite, RAISE(ABORT) undoes just the failing statement. Earlier changes of the same write
  // vanish only if the writer rolls back its whole transaction, which is what this test relies on.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse03 BEFORE INSERT ON listi01 WHEN NEW.codlis = '03' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  const int rowsBefore = count("SELECT COUNT(*) FROM listi01");
  SupplierLineRequest r = request(QStringLiteral("A"), "1", "1", "10");
  r.lists = SalePriceLists::All;
  EXPECT_EQ(write(r).outcome, SupplierLineOutcome::Failed);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM listi01"), rowsBefore);
  // The row of list 01 existed before with 1.10, so an overwritten price would show here even
  // though the row count is unchanged.
  EXPECT_EQ(value("SELECT przart FROM listi01 WHERE codart = 'A' AND codlis = '01'").toDouble(), 1.10);
}

TEST_F(SupplierLineWriteTest, AFulfilledOrdersLinesMoveStockByItsOwnStateWhateverAnotherFormLeft) {
  app.ws().magatt = "SI";  // left by another form: it says nothing of this order
  const SupplierLineResult open = write(request(QStringLiteral("A"), "5", "5", "2"));
  ASSERT_EQ(open.outcome, SupplierLineOutcome::Written);
  EXPECT_EQ(stockOf("A"), "100.0000");
  ASSERT_EQ(deleteSupplierLine(data, order(42), open.lineNo, QDate(2012, 4, 30)), SupplierOrderChange::Done);
  EXPECT_EQ(stockOf("A"), "100.0000") << "an open order had moved nothing";

  // Its delivery note recorded: the goods it holds came in, a change moves
  // the difference and a deletion takes back what it holds.
  addOrder(50, "E", "B", "DDTACQ");
  addLine(50, 1, "A", 5, 5.0, 2.0);
  // Five pieces were already received on this line and the request says 8, so only the 3 more come
  // in: 100 + 3 = 103.
  SupplierLineRequest more = request(QStringLiteral("A"), "5", "8", "2", 1);
  more.key = order(50);
  ASSERT_EQ(writeSupplierLine(data, more).outcome, SupplierLineOutcome::Written);
  EXPECT_EQ(stockOf("A"), "103.0000");
  // A row tied to the line by company, year, order and line number; the deletion has to remove it
  // together with the line.
  ASSERT_TRUE(data.exec("INSERT INTO ordean (codutente, bannoc, bnumer, bns, eanare, codare, qord, qcon) "
                        "VALUES (1, 2012, 50, 1, '8000000000017', 'A', 8, 8)"));
  ASSERT_EQ(deleteSupplierLine(data, order(50), 1, QDate(2012, 4, 30)), SupplierOrderChange::Done);
  // The whole received quantity goes out again, 103 - 8 = 95. It ends below 100 because addLine()
  // stored the first 5 without adding them to the stock.
  EXPECT_EQ(stockOf("A"), "95.0000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 50"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordean WHERE bnumer = 50"), 0);
}

TEST_F(SupplierLineWriteTest, TypedCodesGoIntoTheQueriesBound) {
  // An apostrophe in the item and in the list code would end a quoted SQL literal early, so the
  // write succeeds only if both are passed as parameters.
  addItem(QStringLiteral("O'NEIL"), QStringLiteral("CONSERVA"), QStringLiteral("22"), 1.0, 1.0, QStringLiteral("N"));
  SupplierLineRequest r = request(QStringLiteral("O'NEIL"), "1", "1", "10");
  r.lists = SalePriceLists::Reference;
  r.referenceList = QStringLiteral("0'");
  ASSERT_EQ(write(r).outcome, SupplierLineOutcome::Written);
  EXPECT_EQ(value("SELECT codlis FROM listi01 WHERE codart = ?", {QStringLiteral("O'NEIL")}).toString(), "0'");
}

}  // namespace
}  // namespace orva::purchase
