/*
 * Drives the archive copy form and the import form through their own widgets and checks, for each
 * failure, the sentence shown to the user and what reaches the program log. The single test
 * prepares folders, files and rights, then runs a table of cases in order, each with an action,
 * the sentence it must give and the database text the log must hold. At the end it checks that the
 * failures left neither files nor rows behind. The cases share one database, one log and one
 * folder of copies, so a trace left by one can upset the next.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <csignal>
#include <functional>

#include "app/ArchiveProblem.h"
#include "app/FailedWrites.h"
#include "app/FormCatalog.h"
#include "app/ProgramLog.h"
#include "exchange/archive_exports_fixture.h"
#include "exchange/imports/ImportMessages.h"
#include "exchange/imports/creart.h"
#include "exchange/maintenance/MaintenanceMessages.h"
#include "exchange/maintenance/arc02.h"
#include "support/ProgramLogLines.h"
#include "support/WithoutRights.h"
#include "support/UserKeys.h"

namespace orva::exchange {
namespace {

// What the archive copy and the imports say when they cannot do their work:
// the program's words, never the database's, which go to the installation's
// orva.log with the form and the operation.
class ProgramWordsTest : public test::ArchiveExportsFixture {
 protected:
  void SetUp() override { registerArchiveExchangeForms(app.ctx()); }

  // The archive copy of the data archive to `typed`, as the user asks it.
  QString copyTo(const QString& typed) {
    auto* f = dynamic_cast<arc02*>(app.ctx().forms().show(QStringLiteral("arc02")));
    // A missing form becomes a text that matches no expected sentence, so the case fails with a
    // readable difference instead of a crash.
    if (!f) return QStringLiteral("(no form)");
    f->showFolder(QFileInfo(app.ctx().dataDbPath()).absolutePath());
    f->File1->setCurrentRow(0);
    f->nuovow->setText(typed);
    // Cleared right before the click, so that the text returned below can only come from this
    // click and not from an earlier case.
    app.msgs().clear();
    test::click(f->Command1);
    return app.msgs().lastText();
  }
  // An import of `bytes` from the file the button reads.
  QString import(const char* oldPath, const QByteArray& bytes, bool customers) {
    // The file goes to the local path that stands for the old drive path, and it must be there
    // before the click that reads it.
    test::writeFile(app.ctx().drives().toLocal(QString::fromLatin1(oldPath)), bytes);
    auto* f = dynamic_cast<creart*>(app.ctx().forms().show(QStringLiteral("creart")));
    if (!f) return QStringLiteral("(no form)");
    app.msgs().clear();
    // The flag picks the button: Command2 reads the customers, Cmd_ric the price list.
    test::click((customers ? f->Command2 : f->Cmd_ric));
    return app.msgs().lastText();
  }
  QStringList logLines() { return test::programLogLines(app.ctx().log().path()); }
};

TEST_F(ProgramWordsTest, EachRefusalIsSaidInItalianAndTheDatabasesWordsAreLogged) {
  // Enough rows that the copy outgrows the room the full disk leaves.
  ASSERT_TRUE(data.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                        "INSERT INTO clienti (codcliente, dsccliente) SELECT i, hex(zeroblob(100)) FROM n"));
  const QString copies = app.ctx().drives().toLocal(QStringLiteral("C:\\copie"));
  ASSERT_TRUE(QDir().mkpath(copies));
  const QString closed = app.ctx().drives().toLocal(QStringLiteral("C:\\chiusa"));
  ASSERT_TRUE(QDir().mkpath(closed));
  const QString notArchive = oldFile(app.ctx().drives().toLocal(QStringLiteral("C:\\copie\\testo.mdb")),
                                     "un documento di testo, non un archivio");
  // The user without rights writes the log in the installation, and reads
  // the archive.
  ASSERT_TRUE(test::openToEveryone(app.root()));
  ASSERT_TRUE(test::openToEveryone(QFileInfo(app.ctx().dataDbPath()).absolutePath()));
  {
    // Opening in append mode creates the log if it is not there yet and keeps what it holds, so
    // the change of rights below has a file to work on.
    QFile log(app.ctx().log().path());
    ASSERT_TRUE(log.open(QIODevice::Append));
  }
  ASSERT_TRUE(test::openToEveryone(app.ctx().log().path()));
  ASSERT_TRUE(test::readOnlyFolder(closed));
  // Fixed columns that add up to 157 characters; the agent case appends "-5 " right after them, as
  // the last field of the line.
  const QString customerLine = QStringLiteral("ROSSI").leftJustified(40) +
                               QStringLiteral("VIA ROMA 1").leftJustified(37) + "00100" + "   " +
                               QStringLiteral("ROMA").leftJustified(20) + "RM" + " " + "06123456789" + " " +
                               "06987654321" + " " + "06555555555" + " " + "01234567890" + "  ";
  // The cost takes the ten characters after the first 50 (10 + 32 + 2 + 6), right aligned.
  const QString priceLine = QString(10, u'X') + QStringLiteral("PANE").leftJustified(32) + QStringLiteral("PZ") +
                            QString(6, u' ') + QStringLiteral("-5,00").rightJustified(10) + "8000000000017";

  // The actions are only stored here and run later in the loop, while the expected sentences are
  // built at once, before any action has run.
  const struct {
    const char* what;
    std::function<QString()> act;
    QString said;
    QString logged;  // the database's words; none for a refusal of the program's own
  } cases[] = {
      {"the copy onto a full disk",
       [&] {
         // A limit on the size of the files this process writes stands for
         // the disk filling up.
         struct rlimit before {};
         getrlimit(RLIMIT_FSIZE, &before);
         // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it
         // lets the write fail with an error that the copy can report, so this comes before the
         // limit is lowered.
         const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
         struct rlimit small = before;
         // Only the soft limit goes down, so the process may raise it again afterwards. The 400
         // customers hold 200 characters each, about 80,000 bytes, well over these 32,768.
         small.rlim_cur = 32 * 1024;
         setrlimit(RLIMIT_FSIZE, &small);
         const QString said = copyTo(QStringLiteral("C:\\copie\\piena"));
         // The limit is lifted before the signal gets its old handler back; in the other order a
         // write in between could end the test run.
         setrlimit(RLIMIT_FSIZE, &before);
         std::signal(SIGXFSZ, oldSignal);
         return said;
       },
       kMsgArchiveCopyFailed.arg(failedWriteMessage({db::WriteFailure::Kind::Full, 0, {}},
                                                    QStringLiteral("C:\\copie\\piena.MDB"), {})),
       QStringLiteral("disk I/O error")},
      {"the copy into a read-only folder",
       [&] { return test::withoutRights([&] { return copyTo(QStringLiteral("C:\\chiusa\\copia")); }); },
       kMsgArchiveCopyFailed.arg(failedWriteMessage({db::WriteFailure::Kind::ReadOnly, 0, {}},
                                                    QStringLiteral("C:\\chiusa\\copia.MDB"), {})),
       QStringLiteral("unable to open database file")},
      {"the copy of a file that cannot be opened as an archive",
       [&] {
         auto* f = dynamic_cast<arc02*>(app.ctx().forms().show(QStringLiteral("arc02")));
         f->showFolder(copies);
         // Row 0 has to be testo.mdb, which is the only file in the folder as long as the full
         // disk case left no partial copy there.
         f->File1->setCurrentRow(0);
         f->nuovow->setText(QStringLiteral("C:\\copie\\nuova"));
         app.msgs().clear();
         test::click(f->Command1);
         return app.msgs().lastText();
       },
       kMsgArchiveCopyFailed.arg(archiveProblemMessage({db::FileProblem::NotDatabase, {}}, notArchive)),
       QStringLiteral("file is not a database")},
      {"a negative cost",
       [&] { return import("c:\\brix\\listino.txt", priceLine.toLatin1(), false); },
       // The file named as the one read on this machine.
       kMsgImportBadLine.arg(app.ctx().drives().toLocal(QStringLiteral("c:\\brix\\listino.txt")))
           .arg(1)
           .arg(kFieldImportCost, QStringLiteral("\"-5,00\" non può essere negativo")),
       QString()},
      {"a negative agent",
       [&] { return import("c:\\qem\\clienti.prn", (customerLine + QStringLiteral("-5 ")).toLatin1(), true); },
       kMsgImportBadLine.arg(app.ctx().drives().toLocal(QStringLiteral("c:\\qem\\clienti.prn")))
           .arg(1)
           .arg(kFieldImportAgent, QStringLiteral("\"-5\" non può essere negativo")),
       QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Counted before the action, so that lines logged by earlier cases are not taken for this
    // one's.
    const int logged = int(logLines().size());
    const QString said = c.act();
    EXPECT_EQ(said.toStdString(), c.said.toStdString());
    const QStringList lines = logLines();
    // A refusal the program decides by itself involves no database error, so the log must not grow
    // at all.
    if (c.logged.isEmpty()) {
      EXPECT_EQ(lines.size(), logged) << "nothing of the database to log";
      continue;
    }
    EXPECT_TRUE(test::loggedOnce(lines, logged, QStringLiteral("arc02"), QStringLiteral("copia"), c.logged));
    EXPECT_FALSE(said.contains(c.logged));
  }
  // Hidden files are listed too, so a temporary copy under a dot name would also be noticed.
  EXPECT_EQ(QDir(copies).entryList(QDir::Files | QDir::Hidden), QStringList{"testo.mdb"}) << "no copy left behind";
  // Neither refused import may store its row: no article came in, and the customers are still the
  // 400 inserted at the start.
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM articoli").toInt(), 0);
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM clienti").toInt(), 400);
  // Gives back the rights taken from the folder above, so that it can be changed again once the
  // test is over.
  test::openToEveryone(closed);
}

}  // namespace
}  // namespace orva::exchange
