#include "documents/DocumentMessages.h"
#include "sales/bol04_fixture.h"
#include "sales/deliverynotes/NoteDeletion.h"
#include "sales/fat02_fixture.h"
#include "sales/invoices/InvoiceCommands.h"
#include "sales/invoices/fat02.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// Two clerks on one document: the other deletes it while this window shows
// it. The window's next write is refused with the one sentence, writes
// nothing, and the window lets go of the document (it closes, as after its
// own deletion); nothing of the document comes back.

class NoteGoneEntryTest : public NoteEntryTest {
 protected:
  // Note 7 of two pieces of A, shown by the entry, then deleted by the
  // other clerk (its goods given back).
  bol04* shownThenDeleted() {
    writeNote(7, {"2"});
    bol04* f = openExisting(7);
    EXPECT_EQ(sales::deleteNote(app.otherClerk(), note(7), "B", "SI"), sales::NoteChange::Done);
    app.msgs().clear();
    return f;
  }
  void expectLetGo() {
    EXPECT_EQ(app.msgs().lastText(), documents::kMsgDocumentGone);
    afterTheAction();
    EXPECT_FALSE(isOpen("bol04"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
    EXPECT_EQ(stockOf("A"), "100.0000");
  }
};

TEST_F(NoteGoneEntryTest, ALineTypedIntoIt) {
  bol04* f = shownThenDeleted();
  typeLine(f, "A", "5", "1");
  expectLetGo();
}

TEST_F(NoteGoneEntryTest, ItsDeletion) {
  bol04* f = shownThenDeleted();
  app.msgs().answer(MsgAnswer::Yes);
  f->elimina();
  expectLetGo();
  // Its number was given back by the other clerk's deletion, once.
  EXPECT_EQ(lastNumber(), 6);
}

class InvoiceGoneEntryTest : public InvoiceEntryTest {};

// The invoice is never made again around the line: no second invoice of
// the same number with other contents.
TEST_F(InvoiceGoneEntryTest, ALineTypedIntoItMakesNoInvoiceAgain) {
  written(line(42, "A", "2", "1"));
  fat02* f = openExisting(42);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(sales::deleteInvoice(app.otherClerk(), invoice(42), "SI").change, sales::InvoiceChange::Done);
  app.msgs().clear();
  typeLine(f, "A", "7", "1");
  EXPECT_EQ(app.msgs().lastText(), documents::kMsgDocumentGone);
  afterTheAction();
  EXPECT_FALSE(isOpen("fat02"));
  EXPECT_EQ(headers(42), 0);
  EXPECT_EQ(lines(42), 0);
  EXPECT_EQ(stockOf("A"), "100.0000");
}

}  // namespace
}  // namespace orva::test
