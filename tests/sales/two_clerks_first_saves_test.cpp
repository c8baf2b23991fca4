#include "sales/deliverynotes/NoteHeaderSave.h"
#include "sales/invoices/InvoiceHeaderSave.h"
#include "sales/invoices_fixture.h"
#include "support/SecondUser.h"

namespace orva::sales {
namespace {

// The first save of a new note or invoice by one clerk, and another
// clerk's first save of the same number right before it: the number is
// checked where it is written, so the second to write is refused (or, for
// a note numbered from its counter, takes the next number), and the first
// document keeps its customer.
class TwoClerksFirstSavesTest : public test::InvoicesFixture {
 protected:
  void SetUp() override {
    InvoicesFixture::SetUp();
    setLastNumber(57);
  }
  NoteHeaderRequest noteRequest(int32_t number, int32_t customer) {
    NoteHeaderRequest r;
    r.key = note(number);
    r.state = QStringLiteral("B");
    r.fields.set(QStringLiteral("cliente"), customer)
        .set(QStringLiteral("dsccliente"), customer == 5 ? QStringLiteral("ROSSI SNC") : QStringLiteral("VERDI SPA"));
    return r;
  }
  InvoiceHeaderRequest invoiceRequest(int32_t number, int32_t customer) {
    InvoiceHeaderRequest r;
    r.key = invoice(number);
    r.customer = customer;
    r.date = QDate(2012, 3, 10);
    r.fields.set(QStringLiteral("bolli"), Currency());
    return r;
  }
};

TEST_F(TwoClerksFirstSavesTest, ANoteNumberTakenMeanwhileIsRefusedAndACountedOneMovesOn) {
  struct Case {
    const char* name;
    int32_t typed;  // 0: the counter's next
    NoteHeaderOutcome mine;
    int32_t myNumber;
  } cases[] = {{"typed 58 by both", 58, NoteHeaderOutcome::NumberUsed, 0},
               {"both from the counter", 0, NoteHeaderOutcome::Saved, 59}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoteHeaderResult theirs, mine;
    {
      test::SecondUserBeforeNextBegin other(
          data, [&](db::Database& own) { theirs = saveNoteHeader(own, noteRequest(c.typed, 6)); });
      mine = saveNoteHeader(data, noteRequest(c.typed, 5));
      ASSERT_TRUE(other.acted());
    }
    ASSERT_EQ(theirs.outcome, NoteHeaderOutcome::Saved);
    EXPECT_EQ(theirs.number, 58);
    EXPECT_EQ(mine.outcome, c.mine);
    EXPECT_EQ(mine.number, c.myNumber);
    EXPECT_EQ(value("SELECT cliente FROM bolte WHERE numero = 58").toInt(), 6);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), c.myNumber ? 2 : 1);
    EXPECT_EQ(lastNumber(), c.myNumber ? c.myNumber : 58);
    ASSERT_TRUE(data.exec("DELETE FROM bolte"));
    setLastNumber(57);
  }
}

// A counter behind a note saved under a typed number (set back by hand)
// gives the number of that note: the new note is refused, never merged
// into it.
TEST_F(TwoClerksFirstSavesTest, ACounterBehindAStoredNoteNeverWritesOverIt) {
  ASSERT_EQ(saveNoteHeader(data, noteRequest(58, 6)).outcome, NoteHeaderOutcome::Saved);
  setLastNumber(57);
  const NoteHeaderResult mine = saveNoteHeader(data, noteRequest(0, 5));
  EXPECT_EQ(mine.outcome, NoteHeaderOutcome::NumberUsed);
  EXPECT_EQ(value("SELECT cliente FROM bolte WHERE numero = 58").toInt(), 6);
  EXPECT_EQ(lastNumber(), 57);
}

TEST_F(TwoClerksFirstSavesTest, AnInvoiceNumberTakenMeanwhileIsRefused) {
  InvoiceHeaderOutcome theirs = InvoiceHeaderOutcome::Failed;
  InvoiceHeaderOutcome mine = InvoiceHeaderOutcome::Failed;
  {
    test::SecondUserBeforeNextBegin other(data,
                                          [&](db::Database& own) { theirs = saveInvoiceHeader(own, invoiceRequest(42, 6)); });
    mine = saveInvoiceHeader(data, invoiceRequest(42, 5));
    ASSERT_TRUE(other.acted());
  }
  EXPECT_EQ(theirs, InvoiceHeaderOutcome::Created);
  EXPECT_EQ(mine, InvoiceHeaderOutcome::NumberUsed);
  EXPECT_EQ(header(42, "cliente").toInt(), 6);
  EXPECT_EQ(counter(kInvoiceSeries), 42);
}

}  // namespace
}  // namespace orva::sales
