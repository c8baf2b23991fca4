/*
 * Checks how deleting a delivery note or one of its lines, and switching a note's block, affect
 * stock, the series counter and the stored state. The tests write their lines through
 * writeNoteLine, so stock and counter have really moved before the call under test, and then read
 * the tables back by SQL. The delete calls get the note's state and the stock switch from the
 * caller, while the block toggle gets only the key.
 */
#include "sales/deliverynotes/NoteDeletion.h"
#include "sales/deliverynotes/NoteLineWrite.h"

#include "sales/notes_fixture.h"

namespace orva::sales {
namespace {

class NoteDeletionTest : public test::NotesFixture {
 protected:
  // Writes a line of `quantity` of item A into note `number`.
  void addLine(int32_t number, const QString& quantity, bool text = false) {
    NoteLineRequest r;
    r.header.key = note(number);
    // As the entry holds it: under its number once stored, new before.
    r.header.heldNumber =
        documents::DocumentStore(data, documents::kDeliveryNotes).headerExists(note(number)) ? number : 0;
    r.header.state = QStringLiteral("B");
    r.textLine = text;
    r.entry.item = text ? QString() : QStringLiteral("A");
    r.entry.ean = text ? QString() : QStringLiteral("8000000000017");
    r.entry.quantity = quantity;
    r.entry.price = QStringLiteral("1");
    r.entry.vat = QStringLiteral("04");
    r.customer = 5;
    r.dateText = QStringLiteral("10/03/2012");
    r.stockSwitch = QStringLiteral("SI");
    const NoteLineResult result = writeNoteLine(data, r);
    // A failure here leaves addLine only, and the calling test carries on; the streamed refusal
    // says why the line was not written.
    ASSERT_TRUE(result.written()) << noteLineRefusal(result).message.toStdString();
  }
  const QString si = QStringLiteral("SI");
};

TEST_F(NoteDeletionTest, DeletingALineGivesItsStockBackAndLeavesAGap) {
  for (const char* q : {"1", "2", "3"}) addLine(7, q);
  EXPECT_EQ(stockOf("A"), "94.0000");
  EXPECT_EQ(deleteNoteLine(data, note(7), "B", si, 2), NoteChange::Done);
  EXPECT_EQ(stockOf("A"), "96.0000");
  EXPECT_EQ(barcodeStock("8000000000017"), "46.0000");
  // The new line gets number 4, not the freed number 2.
  addLine(7, "1");
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo WHERE bns = 4"), 1);
  // The refusal follows from the state passed in, as the stored note is still at B.
  EXPECT_EQ(deleteNoteLine(data, note(7), "C", si, 1), NoteChange::NotEditable);
  EXPECT_EQ(deleteNoteLine(data, note(7), "B", si, 9), NoteChange::Missing);
}

TEST_F(NoteDeletionTest, DeletingANoteGivesStockBackAndOnlyTheLastNumberToTheCounter) {
  setLastNumber(10);
  addLine(11, "4");
  addLine(11, "0", true);
  addLine(12, "5");
  EXPECT_EQ(lastNumber(), 12);
  // Note 12 stands at the counter, so the counter steps back to 11; that makes 11 the last number,
  // and deleting it leads back to 10.
  EXPECT_EQ(deleteNote(data, note(12), "B", si), NoteChange::Done);
  EXPECT_EQ(lastNumber(), 11);
  EXPECT_EQ(deleteNote(data, note(11), "B", si), NoteChange::Done);
  EXPECT_EQ(lastNumber(), 10);
  EXPECT_EQ(stockOf("A"), "100.0000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);
}

TEST_F(NoteDeletionTest, DeletingANoteInTheMiddleLeavesTheCounter) {
  setLastNumber(10);
  addLine(11, "1");
  addLine(12, "1");
  EXPECT_EQ(deleteNote(data, note(11), "B", si), NoteChange::Done);
  // Number 11 is below the counter at 12, so it is not handed back.
  EXPECT_EQ(lastNumber(), 12);
  EXPECT_EQ(deleteNote(data, note(12), "F", si), NoteChange::NotEditable);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 1);
}

TEST_F(NoteDeletionTest, BlockSwitchesBetweenToInvoiceAndBlockedButNeverReopensAnInvoicedNote) {
  addLine(7, "1");
  auto state = [this] { return value("SELECT flagfa FROM bolte WHERE numero = 7").toString(); };
  EXPECT_EQ(toggleNoteBlock(data, note(7)), NoteChange::Done);
  EXPECT_EQ(state(), "C");
  EXPECT_EQ(toggleNoteBlock(data, note(7)), NoteChange::Done);
  EXPECT_EQ(state(), "B");
  // No WHERE is needed because note 7 is the only one on file.
  ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = 'F'"));
  EXPECT_EQ(toggleNoteBlock(data, note(7)), NoteChange::InvoicedStays);
  EXPECT_EQ(state(), "F");
  // A numbered note not on file is one another user deleted; a note not
  // yet numbered has nothing to switch.
  EXPECT_EQ(toggleNoteBlock(data, note(8)), NoteChange::DocumentGone);
  EXPECT_EQ(toggleNoteBlock(data, note(0)), NoteChange::Missing);
}

}  // namespace
}  // namespace orva::sales
