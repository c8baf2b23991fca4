#include "sales/deliverynotes/NoteFinish.h"
#include "sales/deliverynotes/NoteTransportCodes.h"
#include "sales/note_dialogs_fixture.h"

namespace orva::sales {
namespace {

class NoteFinishTest : public test::NoteDialogsFixture {
 protected:
  void SetUp() override {
    NoteDialogsFixture::SetUp();
    setLastNumber(6);
    addNote(7, QDate(2012, 3, 10));
  }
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
  EXPECT_EQ(reasonMark(data, QString("C/VISIONE").leftJustified(25)), QStringLiteral("C"));
  ASSERT_EQ(finishNote(data, request(QString(), QString())), NoteFinishOutcome::Written);
  EXPECT_EQ(noteField(7, "flagfa").toString(), "B");
  EXPECT_EQ(noteField(7, "dataor").toString(), "2012-03-10");
  EXPECT_EQ(noteField(7, "databo").toString(), "2012-03-10");
  EXPECT_EQ(noteField(7, "dataus").toString(), "2012-03-11");
  EXPECT_EQ(noteField(7, "causa").toString().trimmed(), "RESO");

  EXPECT_EQ(finishNote(data, request(QStringLiteral("10/03"), QStringLiteral("C"))), NoteFinishOutcome::BadTransport);
  EXPECT_EQ(noteField(7, "flagfa").toString(), "B");
  NoteFinishRequest other = request(QStringLiteral("10/03/2012"), QStringLiteral("C"));
  other.key.number = 8;
  EXPECT_EQ(finishNote(data, other), NoteFinishOutcome::Missing);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 1);
}

}  // namespace
}  // namespace orva::sales
