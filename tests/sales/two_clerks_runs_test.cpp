/*
 * Interleaves two document runs on one database and checks what each clerk is told and what the
 * tables hold afterwards. The first run goes through the fixture's connection; a helper starts the
 * second on a connection of its own when the first inserts a header. Invoice runs are given their
 * number by the caller, so two runs can claim the same one, while note runs take theirs from the
 * counter. The checks then compare the outcomes with the headers, lines, order states, stock and
 * counters. The last test runs its documents in sequence instead, to show that an order yields one
 * kind of document.
 */
#include <functional>

#include "platform/db/Recordset.h"
#include "sales/counter/CounterSale.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/invoices/InvoiceFromCounterSale.h"
#include "sales/invoices/InvoiceFromOrder.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/orders_fixture.h"
#include "sales/SalesMessages.h"
#include "support/SecondUser.h"

namespace orva::sales {
namespace {

// Two clerks on one archive, each making a document from an order or a
// sale of their own at the same moment: the second clerk's run starts
// once the first has written the header it numbered and before the first
// commits. Each gets a document of their own or is told why not; nothing
// is written over.
class TwoClerksRunsTest : public test::OrdersFixture {
 protected:
  // Leaves the invoice counter at 40 and the note counter at 57, so the next invoice is 41 and the
  // next note 58. The numbers expected in the tests follow from these two values.
  void SetUp() override {
    OrdersFixture::SetUp();
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 40 WHERE codutente = ? AND tipo = 'FA' AND anno = ?",
                          {kCompany, kYear}));
    setLastNumber(57);
    addOrdersOfTwoCustomers();
    // Counter sale 7 of ROSSI: three lines of detergent.
    addRow("ventet", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 7}, {"cliente", 5},
                      {"dsccliente", "ROSSI SNC"}, {"codpagamento", 4}, {"flagfa", ""}, {"regis", "R"}});
    // Three lines of 12.2 each make 36.6, the total that saleInvoice passes along; a change to the
    // lines or the price has to be made there too.
    for (int bns = 1; bns <= 3; ++bns)
      addRow("venmot", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 7}, {"bns", bns}, {"articoli", "C"},
                        {"eanrig", "8000000000048"}, {"przsco", 12.2}, {"prezzo", 12.2}, {"quantita", 1.0},
                        {"totrig", 12.2}, {"iva", "22"}, {"bflag1", "V"}, {"tipmov", "AR"}, {"descrizione", "RIGA"}});
  }

  using InvoiceRun = std::function<InvoiceRunResult(db::Database&, int32_t typed)>;
  // Makes the invoice of an order under the number typed by the clerk; the connection is a
  // parameter so that either clerk can run it.
  static InvoiceRunResult orderInvoice(db::Database& db, int32_t order, int32_t typed) {
    return makeInvoiceFromOrder(db, invoiceRequest(typed), OrdersFixture::order(order));
  }
  // The same for counter sale 7, the one stored in SetUp.
  static InvoiceRunResult saleInvoice(db::Database& db, int32_t typed) {
    return makeInvoiceFromCounterSale(db, invoiceRequest(typed), CounterSale{true, kCompany, kYear, 7}, {},
                                      Currency::fromVariant(36.6));
  }
  // The first clerk's run, and the second's started while the first writes.
  std::pair<InvoiceRunResult, InvoiceRunResult> race(const InvoiceRun& first, const InvoiceRun& second,
                                                     int32_t typed) {
    // Declared outside the block because the second clerk's callback writes into it by reference
    // and it is read after the helper is gone.
    InvoiceRunResult theirs;
    InvoiceRunResult mine;
    {
      // The trigger is an insert into fatte, the invoice headers, so the second run begins when
      // the first has its header written but not committed.
      test::SecondUserDuringInsert other(data, QStringLiteral("fatte"),
                                         [&](db::Database& own) { theirs = second(own, typed); });
      mine = first(data, typed);
      // The second run may still be going when the first returns; its result can be read only
      // after this wait.
      other.wait();
      // If the second clerk never ran, the results would say nothing about two at once. It is an
      // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
      EXPECT_TRUE(other.acted());
    }
    // In the order of the arguments: the first clerk's result, then the second's.
    return {mine, theirs};
  }
  // Gives -1 when the series has no counter row, a value that no expected number matches.
  int invoiceCounter() { return documents::Numbering(data).lastNumber({kCompany, QStringLiteral("FA"), kYear}).value_or(-1); }
  QString orderState(int32_t number) { return orderField(number, "flagfa").toString().trimmed(); }
  // The column name is put into the SQL text, as a name cannot be bound; the invoice number is
  // bound.
  QVariant invoiceField(int32_t number, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM fatte WHERE numero = ?").arg(QLatin1String(field)), {number});
  }
  // The items of an invoice's lines, by line number.
  QStringList invoiceItems(int32_t number) { return itemsOf("fatmo", number); }
  QStringList noteItems(int32_t number) { return itemsOf("bolmo", number); }
  // Lists the item codes in line order, repeats included, so a line added, lost or moved by
  // another run changes the list. A document without lines gives an empty list.
  QStringList itemsOf(const char* table, int32_t number) {
    QStringList items;
    auto rs = db::Recordset::query(
        data, QStringLiteral("SELECT articoli FROM %1 WHERE bnumer = ? ORDER BY bns").arg(QLatin1String(table)),
        {number});
    for (; !rs.eof(); rs.moveNext()) items << rs.text(QStringLiteral("articoli")).trimmed();
    return items;
  }
};

TEST_F(TwoClerksRunsTest, InvoicesFromTwoOrdersAtOnceTheSecondIsRefusedItsTakenNumberAndMakesTheNext) {
  // Both clerks type 41, the next number, so the second finds it used once the first has
  // committed.
  const auto [mine, theirs] = race([](db::Database& db, int32_t n) { return orderInvoice(db, 3, n); },
                                   [](db::Database& db, int32_t n) { return orderInvoice(db, 4, n); }, 41);
  ASSERT_EQ(mine.outcome, InvoiceRunOutcome::Made) << invoiceRunMessage(mine).toStdString();
  EXPECT_EQ(mine.firstNumber, 41);
  EXPECT_EQ(theirs.outcome, InvoiceRunOutcome::NumberUsed);
  EXPECT_EQ(invoiceRunMessage(theirs), kMsgInvoiceNumberTaken);
  // Invoice 41 is order 3's, whole; order 4 is as it was.
  EXPECT_EQ(invoiceField(41, "cliente").toInt(), 5);
  EXPECT_EQ(invoiceItems(41), QStringList({"A", "A"}));
  EXPECT_EQ(orderState(3), "F");
  EXPECT_EQ(orderState(4), "L");
  EXPECT_EQ(stockOf("A"), "96.0000");
  // Order 4 is for item C, so a stock still at 100 shows that the refused run took no goods.
  EXPECT_EQ(stockOf("C"), "100.0000");
  EXPECT_EQ(invoiceCounter(), 41);

  // The second clerk presses again with the next number.
  const InvoiceRunResult again = orderInvoice(data, 4, 42);
  ASSERT_EQ(again.outcome, InvoiceRunOutcome::Made) << invoiceRunMessage(again).toStdString();
  EXPECT_EQ(invoiceField(42, "cliente").toInt(), 6);
  EXPECT_EQ(invoiceItems(42), QStringList({"C"}));
  EXPECT_EQ(invoiceItems(41), QStringList({"A", "A"}));
  // Order 4 now takes its 2 pieces: 100 less 2 is 98.
  EXPECT_EQ(stockOf("C"), "98.0000");
  EXPECT_EQ(invoiceCounter(), 42);
}

TEST_F(TwoClerksRunsTest, AnOrdersInvoiceAndASalesInvoiceAtOnceNeverMixInOneInvoice) {
  struct Case {
    const char* name;
    bool saleFirst;
  } cases[] = {{"the sale's first", true}, {"the order's first", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const InvoiceRun sale = [](db::Database& db, int32_t n) { return saleInvoice(db, n); };
    const InvoiceRun order = [](db::Database& db, int32_t n) { return orderInvoice(db, 4, n); };
    // The result named mine is that of whichever run goes first, so the expectations below turn on
    // saleFirst and not on the kind of document.
    const auto [mine, theirs] = c.saleFirst ? race(sale, order, 41) : race(order, sale, 41);
    ASSERT_EQ(mine.outcome, InvoiceRunOutcome::Made) << invoiceRunMessage(mine).toStdString();
    EXPECT_EQ(theirs.outcome, InvoiceRunOutcome::NumberUsed);
    // Invoice 41 holds the first clerk's document alone: its customer, its
    // lines, its total.
    EXPECT_EQ(invoiceField(41, "cliente").toInt(), c.saleFirst ? 5 : 6);
    // The sale has three lines of C and order 4 has one, so the length of the list tells the two
    // documents apart even though the item is the same.
    EXPECT_EQ(invoiceItems(41), c.saleFirst ? QStringList({"C", "C", "C"}) : QStringList({"C"}));
    EXPECT_EQ(value("SELECT flagfa FROM ventet WHERE numero = 7").toString().trimmed(), c.saleFirst ? "F" : "");
    EXPECT_EQ(orderState(4), c.saleFirst ? "L" : "F");
    // One header in all: the refused run left none under another number either.
    EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 1);
    // Undone for the other order of the two.
    ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
    ASSERT_TRUE(data.exec("UPDATE ventet SET flagfa = ''"));
    ASSERT_TRUE(data.exec("UPDATE testa SET flagfa = 'L'"));
    // Back to 40, so that 41 is again the next number in the second pass. Stock is not put back,
    // so a stock check added to this loop would have to allow for the pass before.
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 40 WHERE tipo = 'FA'"));
  }
}

// Nobody types a number here. The counter stands at 57, the first run takes 58 and the second 59,
// so both succeed where two invoices typed as 41 could not.
TEST_F(TwoClerksRunsTest, NotesFromTwoOrdersAtOnceTakeTheirOwnNumbers) {
  NotesFromOrderResult mine, theirs;
  {
    test::SecondUserDuringInsert other(data, QStringLiteral("bolte"),
                                       [&](db::Database& own) { theirs = makeNotesFromOrder(own, notesRequest(4)); });
    mine = makeNotesFromOrder(data, notesRequest(3));
    // Needed before theirs is read, as the second run may end after the first.
    other.wait();
    ASSERT_TRUE(other.acted());
  }
  ASSERT_EQ(mine.outcome, NotesFromOrderOutcome::Made);
  ASSERT_EQ(theirs.outcome, NotesFromOrderOutcome::Made);
  EXPECT_EQ(mine.mainNumber, 58);
  EXPECT_EQ(theirs.mainNumber, 59);
  EXPECT_EQ(noteItems(58), QStringList({"A", "A"}));
  EXPECT_EQ(noteItems(59), QStringList({"C"}));
  EXPECT_EQ(value("SELECT cliente FROM bolte WHERE numero = 59").toInt(), 6);
  EXPECT_EQ(lastNumber(), 59);
  EXPECT_EQ(orderState(3), "B");
  EXPECT_EQ(orderState(4), "B");
  EXPECT_EQ(stockOf("A"), "96.0000");
  EXPECT_EQ(stockOf("C"), "98.0000");
}

// The second run starts before the first commits, yet has to find the order delivered. A run that
// went by the state the order had before that commit would make note 59 and take the stock of A
// again.
TEST_F(TwoClerksRunsTest, NotesFromOneOrderByBothMakeOneNoteAndTakeTheStockOnce) {
  NotesFromOrderResult mine, theirs;
  {
    test::SecondUserDuringInsert other(data, QStringLiteral("bolte"),
                                       [&](db::Database& own) { theirs = makeNotesFromOrder(own, notesRequest(3)); });
    mine = makeNotesFromOrder(data, notesRequest(3));
    other.wait();
  }
  ASSERT_EQ(mine.outcome, NotesFromOrderOutcome::Made);
  EXPECT_EQ(theirs.outcome, NotesFromOrderOutcome::OrderDelivered);
  EXPECT_EQ(notesFromOrderMessage(theirs.outcome), kMsgNoteOrderDelivered);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 1);
  EXPECT_EQ(noteItems(58), QStringList({"A", "A"}));
  EXPECT_EQ(stockOf("A"), "96.0000");
  // The refused run used up no number: the counter stops at 58.
  EXPECT_EQ(lastNumber(), 58);
}

// An order goes out once: with its invoice, or with its note (which the
// deferred run then invoices). The second document is refused, said, and
// nothing of it written.
TEST_F(TwoClerksRunsTest, AnOrderInvoicedMakesNoNoteAndAnOrderDeliveredMakesNoInvoice) {
  // Order 3 is invoiced first and then asked for a note; order 4 below goes the other way round.
  // The runs follow one another, so the refusals come from the stored state of the order and not
  // from timing.
  ASSERT_EQ(orderInvoice(data, 3, 41).outcome, InvoiceRunOutcome::Made);
  const NotesFromOrderResult note = makeNotesFromOrder(data, notesRequest(3));
  EXPECT_EQ(note.outcome, NotesFromOrderOutcome::OrderInvoiced);
  EXPECT_EQ(notesFromOrderMessage(note.outcome), kMsgNoteOrderInvoiced);
  EXPECT_EQ(orderState(3), "F");
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);
  // Still the 57 of SetUp, as the refused note took no number.
  EXPECT_EQ(lastNumber(), 57);
  EXPECT_EQ(stockOf("A"), "96.0000");

  ASSERT_EQ(makeNotesFromOrder(data, notesRequest(4)).outcome, NotesFromOrderOutcome::Made);
  const InvoiceRunResult invoice = orderInvoice(data, 4, 42);
  EXPECT_EQ(invoice.outcome, InvoiceRunOutcome::OrderHasNote);
  EXPECT_EQ(invoiceRunMessage(invoice), kMsgInvoiceRunOrderHasNote);
  EXPECT_EQ(orderState(4), "B");
  // The one header is order 3's invoice; order 4 added none.
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 1);
  // The counter stays at 41 although 42 was typed for the refused invoice.
  EXPECT_EQ(invoiceCounter(), 41);
  // The 2 pieces of C left with the note, and the refused invoice did not take them a second time.
  EXPECT_EQ(stockOf("C"), "98.0000");
}

}  // namespace
}  // namespace orva::sales
