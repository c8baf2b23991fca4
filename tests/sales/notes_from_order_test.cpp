/*
 * Checks how a customer order becomes one or two delivery notes. The fixture adds payment terms
 * and sets the counter to 57; each test stores an order, calls run and compares the reported
 * numbers with the stored notes, lines, stock and last prices. The order's terms decide the split:
 * with a longer term, perishable goods go to a note of their own, which gets the 30-day term of
 * the same kind if there is one. Refused orders must leave the tables and the counter as they
 * were.
 */
#include "sales/deliverynotes/NotesFromOrder.h"

#include "sales/notes_fixture.h"

namespace orva::sales {
namespace {

class NotesFromOrderTest : public test::NotesFixture {
 protected:
  void SetUp() override {
    NotesFixture::SetUp();
    // The four terms cover the cases of the split: 1 is long, 2 is its one-instalment 30-day
    // counterpart, 3 also starts at 30 days but has two instalments, and 4 is long and of a kind
    // that has no 30-day term.
    addRow("tabsca", {{"tcod", 1}, {"tdsc", "RB 60"}, {"tnrate", 1}, {"tprima", 60}, {"tiporata", "RB"}});
    addRow("tabsca", {{"tcod", 2}, {"tdsc", "RB 30"}, {"tnrate", 1}, {"tprima", 30}, {"tiporata", "RB"}});
    addRow("tabsca", {{"tcod", 3}, {"tdsc", "RB 30/60"}, {"tnrate", 2}, {"tprima", 30}, {"tiporata", "RB"}});
    addRow("tabsca", {{"tcod", 4}, {"tdsc", "BO 60"}, {"tnrate", 1}, {"tprima", 60}, {"tiporata", "BO"}});
    // The next free number is therefore 58, the same as the number box in run.
    setLastNumber(57);
  }
  // Pasta (not perishable), milk (perishable) and a text line.
  void addMixedOrder(int32_t number, const QVariant& terms) {
    addOrder(number, terms);
    addOrderLine(number, 1, "A", "8000000000017", 3);
    addOrderLine(number, 2, "B", "8000000000031", 4);
    // A text line has kind NO, no item, no barcode and quantity 0.
    addOrderLine(number, 3, "", QVariant(), 0, "NO");
  }
  NotesFromOrderResult run(int32_t order, bool recordsLastPrice = true, const QString& charges = QString(),
                           const QString& expensesVatCode = QString()) {
    NotesFromOrderRequest r;
    r.company = kCompany;
    r.year = kYear;
    r.order = order;
    r.documentType = QStringLiteral("DDTVEN");
    r.series = kSeries;
    r.stockSwitch = QStringLiteral("SI");
    r.recordsLastPrice = recordsLastPrice;
    // The box stays at 58 even when a test calls run several times. Later runs still succeed and
    // move the counter on, so this value does not pin the number of the note.
    r.numberBox = 58;
    r.transport.documentDate = QStringLiteral("10/03/2012");
    // An empty exit date must be stored as NULL, and the time typed as "0" as "00.00"; the first
    // test checks both.
    r.transport.exitDate = QString();
    r.transport.exitTime = QStringLiteral("0");
    r.transport.aspect = QStringLiteral("SCATOLE");
    r.transport.reason = QStringLiteral("VENDITA");
    r.reasonState = QStringLiteral("B");
    r.transport.charges = charges;
    r.expensesVatCode = expensesVatCode;
    return makeNotesFromOrder(data, r);
  }
  // Selects by number alone, which is enough while the tests keep to one company, year and series.
  QList<int> linesOf(int32_t note) {
    QList<int> out;
    auto rs = db::Recordset::query(data, "SELECT bns FROM bolmo WHERE bnumer = ? ORDER BY bns", {note});
    for (; !rs.eof(); rs.moveNext()) out << int(rs.number("bns"));
    return out;
  }
};

TEST_F(NotesFromOrderTest, LongTermsSplitPerishableGoodsOntoASecondNote) {
  // Term 1 falls due at 60 days, so the order is split: pasta and the text line go to 58, the milk
  // to 59.
  addMixedOrder(3, 1);
  const NotesFromOrderResult r = run(3);
  ASSERT_EQ(r.outcome, NotesFromOrderOutcome::Made);
  EXPECT_EQ(r.mainNumber, 58);
  EXPECT_EQ(r.perishableNumber, 59);
  EXPECT_EQ(r.firstNumber, 58);
  EXPECT_EQ(r.lastNumber, 59);
  EXPECT_EQ(lastNumber(), 59);
  // The notes keep the order's line numbers, so 58 has a gap at 2 and 59 starts at 2.
  EXPECT_EQ(linesOf(58), (QList<int>{1, 3}));
  EXPECT_EQ(linesOf(59), (QList<int>{2}));
  EXPECT_EQ(value("SELECT codpagamento FROM bolte WHERE numero = 58").toInt(), 1);
  EXPECT_EQ(value("SELECT codpagamento FROM bolte WHERE numero = 59").toInt(), 2);  // the 30-day term of RB
  // The order leaves state L once its notes are made.
  EXPECT_EQ(value("SELECT flagfa FROM testa WHERE numero = 3").toString(), "B");
  EXPECT_EQ(value("SELECT flagfa FROM bolte WHERE numero = 59").toString(), "B");
  EXPECT_EQ(value("SELECT oraus FROM bolte WHERE numero = 58").toString(), "00.00");
  EXPECT_TRUE(value("SELECT dataus FROM bolte WHERE numero = 58").isNull());  // never "00.00.00"
  // The text is padded to 25 characters: the 7 of SCATOLE and 18 blanks.
  EXPECT_EQ(value("SELECT aspetto FROM bolte WHERE numero = 58").toString(), QString("SCATOLE").leftJustified(25));
  // The line takes the item's unit, the last price the order's.
  EXPECT_EQ(value("SELECT unitam FROM bolmo WHERE bnumer = 58 AND bns = 1").toString(), "PZ");
  EXPECT_EQ(value("SELECT unitam FROM ultprezzo WHERE articoli = 'A'").toString(), "CF");
  // The lines of both notes move stock: 100 - 3 = 97 for A and 100 - 4 = 96 for B.
  EXPECT_EQ(stockOf("A"), "97.0000");
  EXPECT_EQ(stockOf("B"), "96.0000");
}

TEST_F(NotesFromOrderTest, EachNoteStoresTheExpensesWithTheVatOfTheirCode) {
  addMixedOrder(3, 1);
  ASSERT_EQ(run(3, true, QStringLiteral("8"), QStringLiteral("22")).outcome, NotesFromOrderOutcome::Made);
  // Each note carries the full expenses of 8, not a share of them, and 22% of 8 gives the VAT of
  // 1.76.
  for (int note : {58, 59}) {
    const QString where = QStringLiteral(" FROM bolte WHERE numero = %1").arg(note);
    EXPECT_EQ(Currency::fromVariant(value("SELECT spese" + where)).toString(), "8.0000") << note;
    EXPECT_EQ(Currency::fromVariant(value("SELECT imspes" + where)).toString(), "1.7600") << note;
    EXPECT_EQ(value("SELECT ivaspe" + where).toString(), "22") << note;
  }
}

TEST_F(NotesFromOrderTest, ShortOrMissingTermsKeepEveryLineOnOneNote) {
  struct Case {
    const char* name;
    // Term 99 is not in tabsca, and the empty QVariant stores NULL; both must behave like a short
    // term.
    QVariant terms;
  } cases[] = {{"one instalment at 30 days", 2}, {"unknown term", 99}, {"no term at all", QVariant()}};
  int32_t order = 10;
  for (const Case& k : cases) {
    addMixedOrder(order, k.terms);
    const NotesFromOrderResult r = run(order);
    ASSERT_EQ(r.outcome, NotesFromOrderOutcome::Made) << k.name;
    EXPECT_EQ(r.perishableNumber, 0) << k.name;
    EXPECT_EQ(linesOf(r.mainNumber), (QList<int>{1, 2, 3})) << k.name;
    ++order;
  }
  // Three orders with one note each take the counter from 57 to 60.
  EXPECT_EQ(lastNumber(), 60);
}

TEST_F(NotesFromOrderTest, OnlyPerishableGoodsMakeOnlyThePerishableNote) {
  // Term 4 is long, so the milk goes to a perishable note, but nothing is left for a main note.
  addOrder(3, 4);
  addOrderLine(3, 1, "B", "8000000000031", 2);
  const NotesFromOrderResult r = run(3);
  ASSERT_EQ(r.outcome, NotesFromOrderOutcome::Made);
  // A number of 0 means the note was not made; no number is used up for it, so the perishable note
  // gets 58.
  EXPECT_EQ(r.mainNumber, 0);
  EXPECT_EQ(r.perishableNumber, 58);
  EXPECT_EQ(r.firstNumber, 58);
  EXPECT_EQ(r.lastNumber, 58);
  EXPECT_EQ(lastNumber(), 58);
  EXPECT_TRUE(value("SELECT codpagamento FROM bolte WHERE numero = 58").isNull());  // BO has no 30-day term
}

TEST_F(NotesFromOrderTest, TextLinesInASplitOrderGoOnAMainNoteTheRunMakes) {
  addOrder(3, 1);
  addOrderLine(3, 1, "B", "8000000000031", 2);
  addOrderLine(3, 2, "", QVariant(), 0, "NO");
  const NotesFromOrderResult r = run(3);
  ASSERT_EQ(r.outcome, NotesFromOrderOutcome::Made);
  // The main note is made for the text line alone and still takes the first number, ahead of the
  // goods on 59.
  EXPECT_EQ(linesOf(58), (QList<int>{2}));
  EXPECT_EQ(linesOf(59), (QList<int>{1}));
}

TEST_F(NotesFromOrderTest, LastPricesOnlyForItemLinesAndOnlyWhenTheTypeRecordsThem) {
  // Term 2 keeps the order on one note, so only the recording flag differs between the two runs.
  addMixedOrder(3, 2);
  ASSERT_EQ(run(3, false).outcome, NotesFromOrderOutcome::Made);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 0);
  addMixedOrder(4, 2);
  ASSERT_EQ(run(4, true).outcome, NotesFromOrderOutcome::Made);
  // Items A and B each get a last price; the text line adds none.
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 2);
}

TEST_F(NotesFromOrderTest, StockMovesOnlyForLinesWithABarcode) {
  addOrder(3, 2);
  // The line has an item and a quantity of 3 but no barcode, so the stock of A stays at 100.
  addOrderLine(3, 1, "A", QVariant(), 3);
  addOrderLine(3, 2, "C", "8000000000048", 2);
  ASSERT_EQ(run(3).outcome, NotesFromOrderOutcome::Made);
  EXPECT_EQ(stockOf("A"), "100.0000");
  EXPECT_EQ(stockOf("C"), "98.0000");
}

TEST_F(NotesFromOrderTest, ANumberAlreadyUsedStopsTheRunBeforeAnythingIsWritten) {
  addMixedOrder(3, 1);
  // The split needs 58 and 59. Only the second is taken, so a run that checked numbers one at a
  // time while writing would already have stored note 58.
  addRow("bolte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 59}, {"codtipdoc", kSeries}});
  EXPECT_EQ(run(3).outcome, NotesFromOrderOutcome::NumberUsed);
  // The one note left is the row planted above.
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
  EXPECT_EQ(lastNumber(), 57);
  EXPECT_EQ(value("SELECT flagfa FROM testa WHERE numero = 3").toString(), "L");
  EXPECT_EQ(stockOf("A"), "100.0000");
}

TEST_F(NotesFromOrderTest, AnOrderThatIsNotThereOrHasNoLinesMakesNoNote) {
  EXPECT_EQ(run(42).outcome, NotesFromOrderOutcome::NoOrder);
  // An order with a header but no lines gives the same outcome as one that does not exist.
  addOrder(5, 1);
  EXPECT_EQ(run(5).outcome, NotesFromOrderOutcome::NoOrder);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);
  EXPECT_EQ(lastNumber(), 57);
}

}  // namespace
}  // namespace orva::sales
