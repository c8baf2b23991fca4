/*
 * Checks how a failed database write becomes one sentence for the user and one line in the log.
 * The first test feeds hand-made failures straight to failedWriteMessage; the others go through
 * reportFailedWrite and read back the shown message and the log file. The reason travels inside
 * the Database object, so each reported failure is first provoked on that same object, by another
 * program's hold or by a read-only setting.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "app/ArchiveProblem.h"
#include "app/FailedWrites.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"
#include "support/OtherProgram.h"

namespace orva::failed_writes_test {

using Kind = db::WriteFailure::Kind;

// A file that cannot be opened gives an empty list, just as an empty one does. Skipping empty
// parts drops the piece after a final line break, so "a\n" counts as one line.
QStringList logLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(FailedWriteMessage, SaysWhyTheArchiveFailedOrTheFormsOwnSentence) {
  const QString archive = QStringLiteral("/dati/dati.mdb");
  const QString own = QStringLiteral("ATTENZIONE !!!. Registrazione del Cliente non riuscita ...");
  struct Case {
    Kind kind;
    QString refusal;
    QString said;
  };
  // The first four kinds concern the archive as a whole and override the form's sentence. Refused
  // and None fall back to it, and an empty sentence falls back to the general kMsgDataNotSaved.
  const Case cases[] = {
      {Kind::InUse, own, archiveProblemMessage({db::FileProblem::InUse, {}}, archive)},
      {Kind::Damaged, own, archiveProblemMessage({db::FileProblem::Damaged, {}}, archive)},
      {Kind::ReadOnly, own,
       QStringLiteral("ATTENZIONE !!!. L'archivio /dati/dati.mdb è di sola lettura. Nessun dato è stato modificato ...")},
      {Kind::Full, own,
       QStringLiteral("ATTENZIONE !!!. Il disco dell'archivio /dati/dati.mdb è pieno. Nessun dato è stato modificato ...")},
      {Kind::Refused, own, own},
      {Kind::None, own, own},
      {Kind::Refused, QString(), kMsgDataNotSaved},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(failedWriteMessage({c.kind, 1, QStringLiteral("x")}, archive, c.refusal), c.said) << int(c.kind);
  }
  // The in-use sentence is the one the program says when it opens such an
  // archive: the user may try again later.
  EXPECT_TRUE(failedWriteMessage({Kind::InUse, 5, {}}, archive, own).contains(QStringLiteral("Riprovare più tardi")));
}

class FailedWriteReportTest : public ::testing::Test {
 protected:
  void SetUp() override { data = &fx.withDataDb(); }
  // A save as the stores make it, on a file someone may hold.
  bool save() {
    // If the insert fails, && skips the commit and the transaction ends uncommitted when tx leaves
    // scope.
    db::Transaction tx(*data);
    return data->exec(QStringLiteral("INSERT INTO categorie (codcategoria, dsccategoria) VALUES (1, 'AFFITTI')")) &&
           tx.commit();
  }
  test::AppFixture fx{QDate(2012, 4, 30)};
  db::Database* data = nullptr;
};

TEST_F(FailedWriteReportTest, AFailureIsSaidOnceAndItsReasonLoggedWithFormAndOperation) {
  // The clock is fixed so that the log's time stamp can be compared exactly below.
  fx.clock().set(QDateTime(QDate(2012, 4, 30), QTime(10, 15, 30)));
  test::OtherProgram other(fx.ctx().dataDbPath());
  ASSERT_TRUE(other.hold());
  ASSERT_FALSE(save());
  fx.ctx().reportFailedWrite(QStringLiteral("cat01"), WriteAction::Save, data, QStringLiteral("non registrata"));
  EXPECT_EQ(fx.msgs().lastText(), archiveProblemMessage({db::FileProblem::InUse, {}}, data->path()));
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);

  // ROOT/orva.log, one line: date and time, form, operation, the database's words.
  EXPECT_EQ(fx.ctx().log().path(), fx.root() + QStringLiteral("/orva.log"));
  const QStringList lines = logLines(fx.ctx().log().path());
  ASSERT_EQ(lines.size(), 1);
  const QStringList parts = lines.first().split(u'\t');
  // Stops here on any other count, since at(3) below needs four fields.
  ASSERT_EQ(parts.size(), 4) << lines.first().toStdString();
  EXPECT_EQ(parts.at(0), QStringLiteral("2012-04-30 10:15:30"));
  EXPECT_EQ(parts.at(1), QStringLiteral("cat01"));
  EXPECT_EQ(parts.at(2), QStringLiteral("registrazione"));
  EXPECT_TRUE(parts.at(3).contains(QStringLiteral("locked"))) << parts.at(3).toStdString();
  EXPECT_TRUE(parts.at(3).endsWith(QStringLiteral("(codice 5)"))) << parts.at(3).toStdString();
  // The user never sees the database's words.
  for (const MessageRequest& m : fx.msgs().shown()) EXPECT_FALSE(m.text.contains(QStringLiteral("locked")));

  // Said once: a later refusal that wrote nothing says the form's sentence,
  // and logs nothing.
  fx.ctx().reportFailedWrite(QStringLiteral("cat01"), WriteAction::Delete, data, QStringLiteral("non eliminata"));
  EXPECT_EQ(fx.msgs().lastText(), QStringLiteral("non eliminata"));
  EXPECT_EQ(logLines(fx.ctx().log().path()).size(), 1);

  // Lines are appended.
  other.release();
  ASSERT_TRUE(data->exec(QStringLiteral("PRAGMA query_only = 1")));
  ASSERT_FALSE(save());
  fx.ctx().reportFailedWrite(QStringLiteral("cat01a"), WriteAction::Delete, data, QStringLiteral("non eliminata"));
  EXPECT_TRUE(fx.msgs().lastText().contains(QStringLiteral("di sola lettura")));
  const QStringList after = logLines(fx.ctx().log().path());
  ASSERT_EQ(after.size(), 2);
  // The tabs on both sides match whole fields, so "cat01" would not pass for "cat01a". The failed
  // statement was an insert, yet the line says "cancellazione": the operation logged is the one
  // the caller passes.
  EXPECT_TRUE(after.at(1).contains(QStringLiteral("\tcat01a\tcancellazione\t")));
}

TEST_F(FailedWriteReportTest, WithoutAnArchiveTheFormsSentenceIsSaidAndNothingLogged) {
  fx.ctx().reportFailedWrite(QStringLiteral("cat01"), WriteAction::Save, nullptr, QStringLiteral("non registrata"));
  EXPECT_EQ(fx.msgs().lastText(), QStringLiteral("non registrata"));
  // Not even an empty log file may be left behind.
  EXPECT_FALSE(QFile::exists(fx.ctx().log().path()));
}

}  // namespace orva::failed_writes_test
