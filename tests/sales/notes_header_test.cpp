/*
 * Checks how saving a delivery note's header assigns its number, moves the series counter and
 * refuses what must not be stored. Number 0 asks for the next free number, while a typed number is
 * used as given. The held number tells a new note (0) from one already stored, which decides
 * whether finding the number in use is a clash. After each save the tests read the bolte table and
 * the counter back.
 */
#include "sales/deliverynotes/NoteHeaderSave.h"

#include "sales/notes_fixture.h"

namespace orva::sales {
namespace {

class NoteHeaderTest : public test::NotesFixture {
 protected:
  NoteHeaderResult save(int32_t number, int32_t held = 0, const QString& state = QStringLiteral("B"), int year = kYear) {
    NoteHeaderRequest r;
    // The key is built here and not with note(), because the year can vary.
    r.key = {kCompany, year, number, kSeries};
    r.heldNumber = held;
    r.state = state;
    r.fields.set(QStringLiteral("cliente"), 5).set(QStringLiteral("dsccliente"), QStringLiteral("ROSSI SNC"));
    return saveNoteHeader(data, r);
  }
  QVariant headerOf(int32_t number, const char* field) {
    // A column name cannot be bound as a parameter, so it is put into the text; the number is
    // bound.
    return value(QStringLiteral("SELECT %1 FROM bolte WHERE numero = ?").arg(QLatin1String(field)), {number});
  }
};

TEST_F(NoteHeaderTest, NumberZeroTakesTheNextNumberAndAdvancesTheCounter) {
  setLastNumber(57);
  EXPECT_EQ(save(0).number, 58);
  EXPECT_EQ(lastNumber(), 58);
  EXPECT_EQ(save(0).number, 59);
  EXPECT_EQ(lastNumber(), 59);
  auto h = documents::DocumentStore(data, documents::kDeliveryNotes).header(note(58));
  ASSERT_TRUE(h);
  EXPECT_EQ(h->text("flagfa"), "B");
  EXPECT_EQ(h->text("regis"), "");
  EXPECT_EQ(h->text("tipodoc"), "");  // the form names it; the save adds only key, state and mark
}

// The customer's payment terms go on a note when it is created; a note
// keeps the terms it was made with.
TEST_F(NoteHeaderTest, ANoteTakesItsCustomersPaymentTermsWhenCreatedAndKeepsThem) {
  const auto saveWith = [this](int32_t number, int32_t held, int32_t payment) {
    NoteHeaderRequest r;
    r.key = note(number);
    r.heldNumber = held;
    r.state = QStringLiteral("B");
    r.fields.set(QStringLiteral("cliente"), 5);
    r.payment = payment;
    return saveNoteHeader(data, r);
  };
  setLastNumber(6);
  // With the counter at 6, number 0 becomes note 7.
  ASSERT_TRUE(saveWith(0, 0, 3).saved());
  EXPECT_EQ(headerOf(7, "codpagamento").toInt(), 3);
  // Saving note 7 again under its own number with terms 4 leaves the stored 3 alone.
  ASSERT_TRUE(saveWith(7, 7, 4).saved());
  EXPECT_EQ(headerOf(7, "codpagamento").toInt(), 3);
  ASSERT_TRUE(saveWith(12, 0, 4).saved());
  EXPECT_EQ(headerOf(12, "codpagamento").toInt(), 4);
  // A customer without terms leaves the note without.
  ASSERT_TRUE(saveWith(13, 0, 0).saved());
  // Payment 0 is stored as NULL, not as a term numbered 0.
  EXPECT_TRUE(headerOf(13, "codpagamento").isNull());
}

TEST_F(NoteHeaderTest, TypedNumbersRaiseTheCounterOnlyWhenHigher) {
  setLastNumber(10);
  // Number 4 is below the counter at 10 and leaves it there; 15 is above and becomes the new last
  // number.
  EXPECT_TRUE(save(4).saved());
  EXPECT_EQ(lastNumber(), 10);
  EXPECT_TRUE(save(15).saved());
  EXPECT_EQ(lastNumber(), 15);
}

TEST_F(NoteHeaderTest, AUsedNumberIsRefusedWithoutRaisingTheCounterOrTouchingTheOtherNote) {
  setLastNumber(3);
  ASSERT_TRUE(save(8).saved());
  // The first save raised the counter to 8. It is set back so that a refused save that raised it
  // would be noticed.
  setLastNumber(3);
  const NoteHeaderResult again = save(8);
  EXPECT_EQ(again.outcome, NoteHeaderOutcome::NumberUsed);
  EXPECT_EQ(noteHeaderMessage(again.outcome), "ATTENZIONE !!!! Il numero bolla inserito è già stato creato ...");
  EXPECT_EQ(lastNumber(), 3);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 1);
  EXPECT_TRUE(noteNumberTaken(data, note(8)));
  EXPECT_FALSE(noteNumberTaken(data, note(9)));
}

TEST_F(NoteHeaderTest, ARenumberedNoteNeverWritesOverAnotherNote) {
  ASSERT_TRUE(save(5).saved());
  // Built by hand because save puts customer 5 on each note; customer 6 here shows whether note 6
  // was overwritten.
  NoteHeaderRequest other;
  other.key = note(6);
  other.state = QStringLiteral("B");
  other.fields.set(QStringLiteral("cliente"), 6);
  ASSERT_TRUE(saveNoteHeader(data, other).saved());
  // Note 5 asks for number 6, which belongs to another note.
  EXPECT_EQ(save(6, 5).outcome, NoteHeaderOutcome::NumberUsed);
  EXPECT_EQ(value("SELECT cliente FROM bolte WHERE numero = 6").toInt(), 6);
  EXPECT_TRUE(save(5, 5).saved());  // its own number again is no renumbering
}

TEST_F(NoteHeaderTest, RefusalsWriteNothing) {
  EXPECT_EQ(save(0, 0, QStringLiteral("C")).outcome, NoteHeaderOutcome::NotEditable);
  EXPECT_EQ(save(0, 0, QStringLiteral("F")).outcome, NoteHeaderOutcome::NotEditable);
  // A year of 0 is refused even though a number was typed.
  EXPECT_EQ(save(3, 0, QStringLiteral("B"), 0).outcome, NoteHeaderOutcome::YearZero);
  EXPECT_EQ(save(0, 0, QStringLiteral("B"), 2031).outcome, NoteHeaderOutcome::NoNumber);  // no counter that year
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);
  // The counter is still at its starting value, so the refused saves used up no number.
  EXPECT_EQ(lastNumber(), 0);
}

}  // namespace
}  // namespace orva::sales
