/*
 * Finishes a stored delivery note, writing transport data, invoicing state and expenses to its
 * header in bolte, and reads the columns back. The note is written first the way the entry form
 * does it, because finishing works on an existing header. The tests cover what an empty value
 * leaves alone, which requests are refused without a trace, and how the VAT on expenses is worked
 * out.
 */
#include "documentforms/NoteTransportCodes.h"
#include "sales/deliverynotes/NoteFinish.h"
#include "sales/note_dialogs_fixture.h"

namespace orva::sales {
namespace {

class NoteFinishTest : public test::NoteDialogsFixture {
 protected:
  void SetUp() override {
    NoteDialogsFixture::SetUp();
    // With 6 as the last number used, note 7 is the next in sequence.
    setLastNumber(6);
    addNote(7, QDate(2012, 3, 10));
  }
  // Date and state vary by test; the reason RESO is fixed and is not among the reasons the fixture
  // stores.
  NoteFinishRequest request(const QString& documentDate, const QString& state) {
    NoteFinishRequest r;
    r.key = note(7);
    r.transport.documentDate = documentDate;
    r.transport.exitDate = QStringLiteral("11/03/2012");
    r.transport.reason = QStringLiteral("RESO");
    r.reasonState = state;
    return r;
  }
};

TEST_F(NoteFinishTest, AReasonOfUnknownStateAndAnEmptyDateKeepWhatTheNoteHas) {
  // A note whose reason is no longer in the table: no state is known for it.
  EXPECT_FALSE(reasonMark(data, QStringLiteral("RESO")).has_value());
  // The reason is found even when padded with blanks to 25 characters.
  EXPECT_EQ(reasonMark(data, QString("C/VISIONE").leftJustified(25)), QStringLiteral("C"));
  ASSERT_EQ(finishNote(data, request(QString(), QString())), NoteFinishOutcome::Written);
  EXPECT_EQ(noteField(7, "flagfa").toString(), "B");
  EXPECT_EQ(noteField(7, "dataor").toString(), "2012-03-10");
  EXPECT_EQ(noteField(7, "databo").toString(), "2012-03-10");
  EXPECT_EQ(noteField(7, "dataus").toString(), "2012-03-11");
  EXPECT_EQ(noteField(7, "causa").toString().trimmed(), "RESO");

  // A date without its year is refused as a whole: the state C sent with it is not stored either.
  EXPECT_EQ(finishNote(data, request(QStringLiteral("10/03"), QStringLiteral("C"))), NoteFinishOutcome::BadTransport);
  EXPECT_EQ(noteField(7, "flagfa").toString(), "B");
  NoteFinishRequest other = request(QStringLiteral("10/03/2012"), QStringLiteral("C"));
  // Finishing a note that does not exist reports it as missing and creates no header, as the count
  // shows.
  other.key.number = 8;
  EXPECT_EQ(finishNote(data, other), NoteFinishOutcome::Missing);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 1);
}

TEST_F(NoteFinishTest, TheExpensesAreStoredWithTheVatOfTheirCode) {
  struct Case {
    const char* charges;
    const char* code;  // the company's transport VAT code
    const char* vat;
  } cases[] = {
      {"10", "22", "2.2000"},
      {"10,05", "22", "2.2100"},  // 2,211 to the cent
      {"0,25", "10", "0.0200"},   // 0,025: the half cent to the even cent
      {"10", "  ", "0.0000"},     // no transport code: no VAT
      {"10", "99", "0.0000"},     // a code without a rate
      {"0", "22", "0.0000"},
  };
  addRow("aliquote", {{"codali", "10"}, {"perce", 10.0}, {"dscaliquo", "IVA 10%"}});
  // All cases finish the same note, so each one overwrites the last. The 0.0000 after 0.0200
  // therefore has to be written, not just left unset.
  for (const Case& c : cases) {
    NoteFinishRequest r = request(QString(), QString());
    r.transport.charges = QString::fromLatin1(c.charges);
    r.expensesVatCode = QString::fromLatin1(c.code);
    ASSERT_EQ(finishNote(data, r), NoteFinishOutcome::Written) << c.charges << " " << c.code;
    EXPECT_EQ(Currency::fromVariant(noteField(7, "imspes")).toString(), c.vat) << c.charges << " " << c.code;
    // The code is stored as given, even when it is blank or has no rate.
    EXPECT_EQ(noteField(7, "ivaspe").toString(), c.code) << c.charges << " " << c.code;
  }
}

}  // namespace
}  // namespace orva::sales
