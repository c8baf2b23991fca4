/*
 * Tests the check of delivery notes ahead of deferred invoicing, first the rule for a single line,
 * then whole runs against the fixture's database. A run takes the selection twice: as values that
 * pick the notes, and as typed text that is stored for the next time. The run tests add notes and
 * lines, call fillDeferredCheckList, then read back the list in ctrbolle and the stored selection.
 */
#include <gtest/gtest.h>

#include <limits>

#include "sales/deferred/DeferredParameters.h"
#include "sales/deferred/NoteCheck.h"
#include "sales/deferred_fixture.h"

namespace orva::sales {
namespace {

using DeferredCheckOutcome = DeferredCheckResult::Outcome;

TEST(NoteCheckRule, WhichLinesAreWrong) {
  const QVariant none;
  struct Case {
    const char* what;
    CheckedNoteLine line;
    // Wider than its name: an item priced 1.5 with VAT code "00" or a blank one counts too.
    bool zeroPricedItem;
    bool wrong;
  };
  // A line's values are its kind, price, VAT code and quantity. Null is not zero here: an item
  // priced 0.0 is wrong, one with a Null price and code is not. A text line is judged only when it
  // has a quantity, so 0.0 and "0" pass at quantity 0 while a zero price at quantity 1 fails.
  const Case cases[] = {
      {"priced item", {"AR", 1.5, "04", 2.0}, false, false},
      {"item at zero price", {"AR", 0.0, "04", 2.0}, true, true},
      {"item with VAT code 00", {"AR", 1.5, "00", 2.0}, true, true},
      {"item with a blank VAT code", {"AR", 1.5, "  ", 2.0}, true, true},
      {"item without price or code (Null)", {"AR", none, none, 2.0}, false, false},
      {"text line without quantity", {"NO", none, none, none}, false, false},
      {"text line with a quantity and no price", {"NO", 0.0, "04", 1.0}, false, true},
      {"text line with a quantity and no code", {"NO", 5.0, "0", 1.0}, false, true},
      {"text line at zero quantity", {"NO", 0.0, "0", 0.0}, false, false},
      {"text line with a quantity and Null price", {"NO", none, "04", 1.0}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isZeroPricedItemLine(c.line), c.zeroPricedItem) << c.what;
    EXPECT_EQ(isWrongNoteLine(c.line), c.wrong) << c.what;
  }
}

// A stored price reads as zero exactly when the text it reads as does:
// tiny and huge amounts are not zero, infinity's text reads as 0.
TEST(NoteCheckRule, AStoredPriceIsZeroAsItsTextReads) {
  struct Case {
    double price;
    bool zero;
  };
  const Case cases[] = {{0.0, true},    {-0.0, true},  {0.0001, false}, {1e-5, false},
                        {-2.5, false},  {1e20, false}, {std::numeric_limits<double>::infinity(), true}};
  for (const Case& c : cases) {
    // The same price goes in as a number and as its text, and both must give one answer; 1e-5
    // turns into exponent text and must still not read as zero.
    const QVariant stored(c.price);
    const QVariant text(stored.toString());
    EXPECT_EQ(isZeroPricedItemLine({"AR", stored, "04", 1.0}), c.zero) << c.price;
    EXPECT_EQ(isZeroPricedItemLine({"AR", text, "04", 1.0}), c.zero) << text.toString().toStdString();
  }
}

class DeferredCheckTest : public test::DeferredFixture {
 protected:
  // With no customer and no end date set, this takes the notes of customers 5 and 6 alike.
  DeferredSelection selection() const {
    DeferredSelection s;
    s.company = kCompany;
    s.from = QDate(2012, 3, 1);
    return s;
  }
  // The customer "5" here is only text to store and filters nothing.
  LastDeferredSelection typed(const QString& to = QStringLiteral("31/03/2012")) const {
    return {QStringLiteral("31/03/2012"), QStringLiteral("01/03/2012"), to, QStringLiteral("5"), QStringLiteral("0")};
  }
  QString stateOf(int32_t number) {
    return value("SELECT stato FROM ctrbolle WHERE numero = ?", {number}).toString();
  }
};

TEST_F(DeferredCheckTest, EveryNoteIsListedRightOrWrongAndNothingElseChanges) {
  addNote(1, 5, QDate(2012, 3, 5));
  addLine(1, 1, "A", 1, 1.5);
  addTextLine(1, 2, "SOLO TESTO");
  addNote(2, 5, QDate(2012, 3, 6));  // no lines
  addNote(3, 6, QDate(2012, 3, 7), 2);
  addLine(3, 1, "A", 1, 0);
  addNote(4, 6, QDate(2012, 3, 8), 0, "B2");
  // The line carries its note's series B2; without it the note would count as having no lines and
  // be wrong, like note 2.
  addLine(4, 1, "C", 1, 2, "22", "V", "B2");
  addNote(5, 6, QDate(2012, 3, 9), 0, kSeries, "C");  // blocked: not listed
  const QStringList notesBefore = snapshot();
  int calls = 0;
  const DeferredCheckResult result =
      fillDeferredCheckList(data, selection(), typed(), [&](int done, int total, const QString&) {
        // The blocked note is left out before the total is taken, so it is 4 of 5, and done runs
        // 1, 2, 3, 4.
        EXPECT_EQ(total, 4);
        EXPECT_EQ(done, ++calls);
        return true;
      });
  ASSERT_EQ(result.outcome, DeferredCheckOutcome::Listed);
  EXPECT_EQ(result.notes, 4);
  EXPECT_EQ(result.wrong, 2);
  // The state is padded with blanks to the six characters of "ERRATA", so a comparison with a bare
  // "O.K." fails.
  EXPECT_EQ(stateOf(1), "O.K.  ");
  EXPECT_EQ(stateOf(2), "ERRATA");
  EXPECT_EQ(stateOf(3), "ERRATA");
  EXPECT_EQ(stateOf(4), "O.K.  ");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ctrbolle"), 4);
  EXPECT_EQ(value("SELECT dscsede FROM ctrbolle WHERE numero = 3").toString(), "SEDE 2");
  EXPECT_EQ(value("SELECT codtipdoc FROM ctrbolle WHERE numero = 4").toString(), "B2");
  EXPECT_EQ(value("SELECT tipodoc FROM ctrbolle WHERE numero = 4").toString().trimmed(), "DDTVEN");
  // Each note's lines are read in its own series; the last note read is kept.
  EXPECT_EQ(result.lastSeries, "B2");
  EXPECT_EQ(result.lastNumber, 4);
  EXPECT_EQ(snapshot(), notesBefore);
}

TEST_F(DeferredCheckTest, ACheckStoresTheSelectionAndListsOnlyItsOwnNotes) {
  addNote(1, 5, QDate(2012, 3, 5));
  addLine(1, 1, "A", 1, 1.5);
  addNote(2, 6, QDate(2012, 3, 6));
  addLine(2, 1, "A", 1, 1.5);
  // Before the first check there is no stored selection, and the read gives an empty result.
  EXPECT_FALSE(readLastDeferredSelection(data));
  ASSERT_EQ(fillDeferredCheckList(data, selection(), typed(QString())).outcome, DeferredCheckOutcome::Listed);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ctrbolle"), 2);
  const auto stored = readLastDeferredSelection(data);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->from, "01/03/2012");
  EXPECT_EQ(stored->to, "");
  EXPECT_EQ(stored->customer, "5");
  EXPECT_EQ(stored->site, "0");

  // A second check edits the same row and leaves only its own notes.
  DeferredSelection one = selection();
  // The value picks the notes and the text below is what gets stored, so both have to change
  // together.
  one.customer = 6;
  LastDeferredSelection again = typed();
  again.customer = QStringLiteral("6");
  ASSERT_EQ(fillDeferredCheckList(data, one, again).outcome, DeferredCheckOutcome::Listed);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ctrbolle"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM parametri WHERE tipo = '01F'"), 1);
  EXPECT_EQ(readLastDeferredSelection(data)->customer, "6");
  EXPECT_EQ(readLastDeferredSelection(data)->to, "31/03/2012");

  // A check that finds nothing empties the list and still stores the selection.
  one.customer = 9;
  again.customer = QStringLiteral("9");
  EXPECT_EQ(fillDeferredCheckList(data, one, again).outcome, DeferredCheckOutcome::NoNotes);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ctrbolle"), 0);
  EXPECT_EQ(readLastDeferredSelection(data)->customer, "9");
}

TEST_F(DeferredCheckTest, AStoppedCheckChangesNothing) {
  addNote(1, 5, QDate(2012, 3, 5));
  addNote(2, 5, QDate(2012, 3, 6));
  ASSERT_EQ(fillDeferredCheckList(data, selection(), typed()).outcome, DeferredCheckOutcome::Listed);
  // A third matching note and another typed customer make any write by the stopped check show up.
  addNote(3, 5, QDate(2012, 3, 7));
  LastDeferredSelection other = typed();
  other.customer = QStringLiteral("6");
  // Going on at 1 and refusing at 2 stops the check midway through three notes, after it has begun
  // its work.
  const DeferredCheckResult stopped =
      fillDeferredCheckList(data, selection(), other, [](int done, int, const QString&) { return done < 2; });
  EXPECT_EQ(stopped.outcome, DeferredCheckOutcome::Cancelled);
  // The list and the selection are still those of the first check: two notes, customer 5.
  EXPECT_EQ(count("SELECT COUNT(*) FROM ctrbolle"), 2);
  EXPECT_EQ(readLastDeferredSelection(data)->customer, "5");
}

}  // namespace
}  // namespace orva::sales
