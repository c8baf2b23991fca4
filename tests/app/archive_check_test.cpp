/*
 * Checks how the program and its admin command treat archives that are empty, foreign, damaged or
 * barred by folder rights. The tests build such a file, start the program or run the check on it,
 * then compare the outcome, the user's message and the log. Digests taken before and after show
 * that a rejected file keeps its bytes. Databases are closed between cases because the next case
 * puts another file at the same path.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include "admin/AdminCommand.h"
#include "app/ArchiveProblem.h"
#include "app/FailedWrites.h"
#include "app/MainStartup.h"
#include "app/ProgramLog.h"
#include "app/ShellMessages.h"
#include "app/forms/main.h"
#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/db/FileCheck.h"
#include "platform/types/Clock.h"
#include "support/AppFixture.h"
#include "support/FileBytes.h"
#include "support/NoPasswords.h"
#include "support/ProgramLogLines.h"
#include "support/WithoutRights.h"

namespace orva {
namespace {

QByteArray digest(const QString& path) {
  return QCryptographicHash::hash(test::fileBytes(path), QCryptographicHash::Sha256);
}

// The ASSERT macros return from the function they stand in, so they need a void function, and a
// failure here ends this helper but not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// A data archive with enough rows to span many pages, closed and
// checkpointed, whose index pages are then overwritten with garbage.
void makeDamagedArchive(const QString& path) {
  {
    // The inner block closes the database before the raw writes below, so no open connection can
    // write over the garbage or hold the old pages in its cache.
    auto db = db::Database::open(path, data::dataSchema());
    ASSERT_TRUE(db);
    db::Transaction tx(*db);
    for (int i = 1; i <= 3000; ++i)
      ASSERT_TRUE(db->exec("INSERT INTO clienti (codcliente, dsccliente) VALUES (?, ?)",
                           {i, QStringLiteral("CLIENTE %1 CON UN NOME LUNGO").arg(i)}));
    ASSERT_TRUE(tx.commit());
    // Moves what is still in the write-ahead log into the main file, so that the size taken below
    // covers all 3000 rows.
    ASSERT_TRUE(db->exec("PRAGMA wal_checkpoint(TRUNCATE)"));
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  const qint64 pages = f.size() / 4096;
  // Keeps the overwritten range well away from the start of the file: with 21 pages, the fewest
  // accepted, it begins at page 10.
  ASSERT_GT(pages, 20);
  // Three pages from the middle: in a file of 100 pages these are 50 to 52, bytes 204800 to
  // 217087. Page 0 with the SQLite header stays intact, so the file still looks like a database
  // and is reported as damaged, not as another kind of file.
  for (qint64 page = pages / 2; page < pages / 2 + 3; ++page) {
    f.seek(page * 4096);
    f.write(QByteArray(4096, '\xA5'));
  }
}

class ArchiveCheckTest : public ::testing::Test {
 protected:
  test::AppFixture fx;
  QString dataPath() { return fx.ctx().dataDbPath(); }
  // Creates the folder as well as setting the path, because the tests write their own files at
  // dataPath() and opening a file for writing does not create its folder.
  void pointAtData() {
    QDir(fx.root()).mkpath(QStringLiteral("DATI"));
    fx.ws().pathdati = "C:\\DATI\\dati.mdb";
  }
};

TEST_F(ArchiveCheckTest, AnUnusableDataArchiveIsReportedAndLeftAsItIs) {
  pointAtData();
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    db::FileProblem problem;
    const char* says;
  } cases[] = {
      {"empty", [](const QString& p) { writeFile(p, {}); }, db::FileProblem::Empty, "è vuoto"},
      {"not an archive", [](const QString& p) { writeFile(p, "Elenco clienti\r\nROSSI\r\n"); },
       db::FileProblem::NotDatabase, "non è un archivio"},
      {"damaged", [](const QString& p) { makeDamagedArchive(p); }, db::FileProblem::Damaged, "danneggiato"},
  };
  for (const Case& k : cases) {
    QFile::remove(dataPath());
    k.make(dataPath());
    // Taken after the file is made and before the program sees it, so any later difference comes
    // from loading or from building the message.
    const QByteArray before = digest(dataPath());
    fx.ws().codsoc = 1;
    EXPECT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::DataDbUnusable) << k.name;
    EXPECT_EQ(fx.ctx().dataDbProblem().problem, k.problem) << k.name;
    const QString message = archiveProblemMessage(fx.ctx().dataDbProblem(), dataPath());
    EXPECT_TRUE(message.contains(QString::fromUtf8(k.says))) << k.name << ": " << message.toStdString();
    EXPECT_TRUE(message.contains(dataPath())) << k.name;
    EXPECT_EQ(digest(dataPath()), before) << k.name << ": the file was written";
    // Lets go of this case's file before the next pass removes it and makes another under the same
    // name.
    fx.ctx().closeDatabases();
  }
}

// The program starts on a data archive it cannot open: the user reads why
// in the program's words, and the database's own words go to orva.log with
// the form and the operation.
TEST_F(ArchiveCheckTest, AnArchiveTheProgramCannotOpenIsSaidInItsWordsAndTheDatabasesAreLogged) {
  pointAtData();
  fx.ws().codsoc = 1;
  const QString folder = QFileInfo(dataPath()).absolutePath();
  // The user without rights reaches the archive and writes the log.
  ASSERT_TRUE(test::openToEveryone(fx.root()));
  {
    // Opening in append mode creates the log if it is missing and keeps what it holds, so there is
    // a file whose rights can be widened next.
    QFile log(fx.ctx().log().path());
    ASSERT_TRUE(log.open(QIODevice::Append));
  }
  ASSERT_TRUE(test::openToEveryone(fx.ctx().log().path()));
  const struct {
    const char* what;
    std::function<void()> make;
    bool withoutRights;  // started by a user whom the folder's rights stop
    QString said;
    QString logged;  // the database's words
  } cases[] = {
      {"another kind of file", [&] { writeFile(dataPath(), "Elenco clienti\r\nROSSI\r\n"); }, false,
       archiveProblemMessage({db::FileProblem::NotDatabase, {}}, dataPath()), QStringLiteral("file is not a database")},
      {"an archive in a read-only folder",
       [&] {
         // Opening creates a real archive and reset() closes it at once. This has to come before
         // the folder becomes read-only, or the archive could not be created.
         db::Database::open(dataPath(), data::dataSchema()).reset();
         ASSERT_TRUE(test::readOnlyFolder(folder));
       },
       true, failedWriteMessage({db::WriteFailure::Kind::ReadOnly, 0, {}}, dataPath(), {}),
       QStringLiteral("readonly database")},
      // The file the user may write, its folder not: the folder is named,
      // in the program's words.
      {"a writable archive in a read-only folder",
       [&] {
         db::Database::open(dataPath(), data::dataSchema()).reset();
         // Takes in every file in the folder, including any the database left beside the archive,
         // so that only the folder's own rights stand in the way.
         for (const QString& name : QDir(folder).entryList(QDir::Files))
           ASSERT_TRUE(test::openToEveryone(folder + u'/' + name));
         ASSERT_TRUE(test::readOnlyFolder(folder));
       },
       true, kMsgArchiveFolderReadOnly.arg(dataPath(), folder), QStringLiteral("readonly database")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have left the folder read-only, which would stop both the removal and
    // the new file.
    ASSERT_TRUE(test::openToEveryone(folder));
    QFile::remove(dataPath());
    c.make();
    // Building the main form is what runs the startup. The messages are cleared first, so the last
    // text belongs to this start, and it is fetched before the form is destroyed.
    const auto start = [&] {
      fx.msgs().clear();
      main menu(fx.ctx());
      return fx.msgs().lastText();
    };
    // The number of lines already in the log marks where this start's entries begin, so those of
    // earlier cases are not taken for its own.
    const qsizetype logged = test::programLogLines(fx.ctx().log().path()).size();
    const QString said = c.withoutRights ? test::withoutRights(start) : start();
    EXPECT_EQ(said.toStdString(), c.said.toStdString());
    const QStringList lines = test::programLogLines(fx.ctx().log().path());
    EXPECT_TRUE(test::loggedOnce(lines, logged, QStringLiteral("main"), QStringLiteral("apertura"), c.logged));
    EXPECT_FALSE(said.contains(c.logged));
    fx.ctx().closeDatabases();
  }
  // The last case ends with a read-only folder, whose files could not be deleted afterwards.
  ASSERT_TRUE(test::openToEveryone(folder));
}

// SQLite takes a zero-byte file for a valid new database and would fill it, turning a lost log-in
// archive into a blank one. The null result and the unchanged size show that the open is refused
// first.
TEST_F(ArchiveCheckTest, AnEmptyLogInArchiveIsNotRebuilt) {
  writeFile(fx.ctx().clientDbPath(), {});
  EXPECT_EQ(fx.ctx().clientDb(), nullptr);
  EXPECT_EQ(fx.ctx().clientDbProblem().problem, db::FileProblem::Empty);
  EXPECT_EQ(test::fileBytes(fx.ctx().clientDbPath()).size(), 0);
}

TEST(AdminCheckTest, TheCheckCommandRunsTheFullCheckOnEveryArchive) {
  test::TempDir dir;
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  ASSERT_TRUE(inst.init().ok);
  ASSERT_TRUE(inst.addCompany(1, QStringLiteral("PRIMA SRL"), QStringLiteral("C:\\DATI\\dati.mdb")).ok);
  ASSERT_TRUE(inst.addCompany(2, QStringLiteral("SECONDA SRL"), QStringLiteral("C:\\ALTRI\\dati.mdb")).ok);
  QString outText, errText;
  QTextStream out(&outText), err(&errText);
  test::NoPasswords passwords;
  FixedClock clock(QDate(2012, 4, 30));
  admin::AdminIo io{out, err, passwords, clock, dir.path(), QStringLiteral("demo"), PasswordCost::minimal()};
  const QStringList archives{inst.clientPath(), inst.localPath(QStringLiteral("C:\\DATI\\dati.mdb")),
                             inst.localPath(QStringLiteral("C:\\ALTRI\\dati.mdb"))};
  // Lists the side files SQLite may keep next to an archive. It is called before and after the
  // check, and the empty first result means that any file found later was left by the check.
  const auto leftBeside = [&archives] {
    QStringList found;
    for (const QString& archive : archives)
      for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (QFile::exists(archive + QLatin1String(suffix))) found << archive + QLatin1String(suffix);
    return found;
  };
  ASSERT_EQ(leftBeside(), QStringList());
  EXPECT_EQ(admin::runAdminCommand({"check"}, io), admin::kExitOk);
  out.flush();
  // One log-in archive and two company archives give three sound results.
  EXPECT_EQ(outText.count("integro"), 3) << outText.toStdString();
  // The check changes nothing: no file is left beside an archive it read.
  EXPECT_EQ(leftBeside(), QStringList());

  const QString damaged = inst.localPath(QStringLiteral("C:\\ALTRI\\dati.mdb"));
  QFile::remove(damaged);
  makeDamagedArchive(damaged);
  const QByteArray before = digest(damaged);
  // Without this the counts would add up over both runs, 3 + 2 = 5 instead of 2.
  outText.clear();
  EXPECT_EQ(admin::runAdminCommand({"check"}, io), admin::kExitRefused);
  out.flush();
  // The two sound archives are still reported, so one damaged archive does not silence the rest,
  // though it changes the exit code.
  EXPECT_EQ(outText.count("integro"), 2) << outText.toStdString();
  EXPECT_TRUE(outText.contains("danneggiato")) << outText.toStdString();
  EXPECT_EQ(digest(damaged), before);
}

}  // namespace
}  // namespace orva
