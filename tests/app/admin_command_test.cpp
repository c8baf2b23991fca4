/*
 * Runs the administration commands in-process through runAdminCommand and checks the exit code,
 * the two output texts and what is left on disk. The fixture joins a temporary root, scripted
 * password answers and a fixed clock in one AdminIo, so no test waits for a keyboard or depends on
 * today's date. An Installation on the same root serves to look at the result without going
 * through the command line. The texts are cleared at each run of the helper, while the count of
 * password requests goes on through the whole test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <deque>

#include "app/Passwords.h"
#include "admin/AdminCommand.h"
#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/types/Clock.h"
#include "support/TempDir.h"
#include "support/WithoutRights.h"
#include "app/ArchiveProblem.h"
#include "app/FailedWrites.h"
#include "app/ProgramLog.h"

namespace orva::admin {
namespace {

// Hands out scripted answers and counts how often it was asked.
class ScriptedPasswords : public PasswordReader {
 public:
  // Taken from the front, one for each read, so a test queues them in the order the commands will
  // ask.
  std::deque<PasswordInput> answers;
  int asked = 0;

  // The request is counted even when no answer is left. An unexpected request then comes back as a
  // failed entry instead of blocking, and the counter still shows that it happened.
  PasswordInput read() override {
    ++asked;
    if (answers.empty()) return {false, {}, QStringLiteral("nessuna risposta")};
    PasswordInput a = answers.front();
    answers.pop_front();
    return a;
  }
  void give(const QString& pw) { answers.push_back({true, pw, {}}); }
};

// The member order matters: the streams write into the two strings, and io is built from the
// streams, the password reader and the clock, so each must be declared before what uses it. Tests
// may change io's settings before they run a command.
class AdminCommandTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  QString outText, errText;
  QTextStream out{&outText};
  QTextStream err{&errText};
  ScriptedPasswords passwords;
  FixedClock clock{QDate(2012, 4, 30)};
  AdminIo io{out, err, passwords, clock, QString(), QStringLiteral("demo"), PasswordCost::minimal()};
  Installation inst{dir.path(), PasswordCost::minimal()};

  // The two arguments are prepended in reverse, so run({"init"}) passes --root, the folder, then
  // init. Clearing the strings is enough to start afresh, since the streams append to them.
  int run(QStringList args) {
    outText.clear();
    errText.clear();
    args.prepend(dir.path());
    args.prepend(QStringLiteral("--root"));
    return runAdminCommand(args, io);
  }
  // Opens the archive anew, so the hash comes from the file the command left behind.
  QString storedPassword(int code) const {
    auto db = db::Database::open(inst.clientPath(), data::clientSchema());
    return db->scalar(QStringLiteral("SELECT password FROM operatori WHERE codope = ?"), {code}).toString();
  }
};

class AdminCommandUsageTest : public AdminCommandTest, public ::testing::WithParamInterface<QStringList> {};

// The installation is made first, so that a missing one cannot be the reason for the failure. A
// command line that is wrong must be turned down before a password is requested.
TEST_P(AdminCommandUsageTest, ExitsWithTwoAndTheUsage) {
  ASSERT_EQ(run({QStringLiteral("init")}), kExitOk);
  EXPECT_EQ(run(GetParam()), kExitUsage) << qPrintable(GetParam().join(u' '));
  EXPECT_TRUE(errText.contains(QStringLiteral("Uso: orva-admin")));
  EXPECT_EQ(passwords.asked, 0);
}

// The cases cover no command at all, unknown commands and options, missing and surplus arguments,
// and words where a number is due ("uno", "duemila"). The company add with two arguments lacks its
// path.
INSTANTIATE_TEST_SUITE_P(
    Admin, AdminCommandUsageTest,
    ::testing::Values(QStringList{}, QStringList{"frobnicate"}, QStringList{"operator"}, QStringList{"operator", "fly"},
                      QStringList{"operator", "add", "uno", "MARIO"}, QStringList{"operator", "add", "1"},
                      QStringList{"operator", "passwd"}, QStringList{"operator", "remove", "1", "2"},
                      QStringList{"company", "add", "1", "ALFA"}, QStringList{"company", "set-path", "1"},
                      QStringList{"year", "add"}, QStringList{"year", "add", "duemila"}, QStringList{"init", "x"},
                      QStringList{"--verbose", "init"}));

// Calls runAdminCommand directly, because run() would put a complete --root in front. Here the
// option is the last word and has no value after it.
TEST_F(AdminCommandTest, RootWithoutFolderIsAUsageError) {
  EXPECT_EQ(runAdminCommand({QStringLiteral("init"), QStringLiteral("--root")}, io), kExitUsage);
}

// Help works without an installation and goes to the normal output, not to the error text.
TEST_F(AdminCommandTest, HelpExitsWithZero) {
  EXPECT_EQ(run({QStringLiteral("--help")}), kExitOk);
  EXPECT_TRUE(outText.contains(QStringLiteral("operator add CODICE NOME")));
}

// The arguments are well formed, so the exit code is the refusal's and not the usage error's. The
// attempt must not leave a new installation behind.
TEST_F(AdminCommandTest, RefusedBeforeInitAndCreatesNothing) {
  EXPECT_EQ(run({QStringLiteral("year"), QStringLiteral("add"), QStringLiteral("2012")}), kExitRefused);
  EXPECT_FALSE(errText.isEmpty());
  EXPECT_FALSE(inst.exists());
}

TEST_F(AdminCommandTest, OperatorAddAsksThePasswordAndStoresItsHash) {
  ASSERT_EQ(run({QStringLiteral("init")}), kExitOk);
  passwords.give(QStringLiteral("Segreto1"));
  // A name of several words needs no quotes.
  ASSERT_EQ(run({QStringLiteral("operator"), QStringLiteral("add"), QStringLiteral("4"), QStringLiteral("MARIO"),
                 QStringLiteral("ROSSI")}),
            kExitOk)
      << qPrintable(errText);
  EXPECT_EQ(passwords.asked, 1);
  EXPECT_TRUE(verifyPassword(storedPassword(4), QStringLiteral("Segreto1")));

  // The listing must give away neither the password nor its hash, whose encoded form starts with
  // $argon2.
  ASSERT_EQ(run({QStringLiteral("operator"), QStringLiteral("list")}), kExitOk);
  EXPECT_TRUE(outText.contains(QStringLiteral("MARIO ROSSI")));
  EXPECT_FALSE(outText.contains(QStringLiteral("$argon2")));
  EXPECT_FALSE(outText.contains(QStringLiteral("Segreto1")));
}

TEST_F(AdminCommandTest, DuplicateOperatorIsRefusedBeforeAskingThePassword) {
  ASSERT_EQ(run({QStringLiteral("init")}), kExitOk);
  passwords.give(QStringLiteral("primo"));
  ASSERT_EQ(run({QStringLiteral("operator"), QStringLiteral("add"), QStringLiteral("1"), QStringLiteral("MARIO")}), kExitOk);
  EXPECT_EQ(run({QStringLiteral("operator"), QStringLiteral("add"), QStringLiteral("1"), QStringLiteral("LUIGI")}),
            kExitRefused);
  // The exit code alone would not prove the order: a request with no answer left would be refused
  // as well. The count staying at 1 shows that the code was checked first.
  EXPECT_EQ(passwords.asked, 1);
  // Likewise a password change for an operator that is not there.
  EXPECT_EQ(run({QStringLiteral("operator"), QStringLiteral("passwd"), QStringLiteral("9")}), kExitRefused);
  EXPECT_EQ(passwords.asked, 1);
}

// Two ways to fail: the reader itself reports an error, whose text must reach the user, or it
// succeeds with an empty password, which is refused afterwards. Neither may leave an operator row.
TEST_F(AdminCommandTest, FailedPasswordEntryStoresNothing) {
  ASSERT_EQ(run({QStringLiteral("init")}), kExitOk);
  passwords.answers.push_back({false, {}, QStringLiteral("Le due password non coincidono.")});
  EXPECT_EQ(run({QStringLiteral("operator"), QStringLiteral("add"), QStringLiteral("1"), QStringLiteral("MARIO")}),
            kExitRefused);
  EXPECT_TRUE(errText.contains(QStringLiteral("non coincidono")));
  passwords.give(QString());
  EXPECT_EQ(run({QStringLiteral("operator"), QStringLiteral("add"), QStringLiteral("1"), QStringLiteral("MARIO")}),
            kExitRefused);
  QList<OperatorEntry> rows;
  ASSERT_TRUE(inst.listOperators(&rows).ok);
  EXPECT_TRUE(rows.isEmpty());
}

TEST_F(AdminCommandTest, PasswdReplacesThePassword) {
  ASSERT_EQ(run({QStringLiteral("init")}), kExitOk);
  passwords.give(QStringLiteral("vecchia"));
  ASSERT_EQ(run({QStringLiteral("operator"), QStringLiteral("add"), QStringLiteral("1"), QStringLiteral("MARIO")}), kExitOk);
  passwords.give(QStringLiteral("nuova"));
  ASSERT_EQ(run({QStringLiteral("operator"), QStringLiteral("passwd"), QStringLiteral("1")}), kExitOk);
  EXPECT_TRUE(verifyPassword(storedPassword(1), QStringLiteral("nuova")));
}

// The last argument of company add is the path and the words between code and path make up the
// name, so ALFA and S.P.A. are stored as one name.
TEST_F(AdminCommandTest, CompanyAndYearCommands) {
  ASSERT_EQ(run({QStringLiteral("init")}), kExitOk);
  ASSERT_EQ(run({QStringLiteral("company"), QStringLiteral("add"), QStringLiteral("1"), QStringLiteral("ALFA"),
                 QStringLiteral("S.P.A."), QStringLiteral("C:\\DATI\\dati.mdb")}),
            kExitOk)
      << qPrintable(errText);
  EXPECT_TRUE(QFileInfo(inst.localPath(QStringLiteral("C:\\DATI\\dati.mdb"))).isFile());
  // This command line is complete, so it is refused and not a usage error. Its path contains
  // neither DATI nor dati.
  EXPECT_EQ(run({QStringLiteral("company"), QStringLiteral("add"), QStringLiteral("2"), QStringLiteral("BETA"),
                 QStringLiteral("C:\\ARCHIVIO\\beta.mdb")}),
            kExitRefused);
  ASSERT_EQ(run({QStringLiteral("company"), QStringLiteral("list")}), kExitOk);
  EXPECT_TRUE(outText.contains(QStringLiteral("ALFA S.P.A.")));
  EXPECT_TRUE(outText.contains(QStringLiteral("C:\\DATI\\dati.mdb")));
  EXPECT_FALSE(outText.contains(QStringLiteral("BETA")));

  ASSERT_EQ(run({QStringLiteral("year"), QStringLiteral("add"), QStringLiteral("2012")}), kExitOk);
  EXPECT_EQ(run({QStringLiteral("year"), QStringLiteral("add"), QStringLiteral("2012")}), kExitRefused);
  EXPECT_EQ(run({QStringLiteral("year"), QStringLiteral("remove"), QStringLiteral("2011")}), kExitRefused);
  ASSERT_EQ(run({QStringLiteral("year"), QStringLiteral("list")}), kExitOk);
  // The whole text is compared: one year to a line and no heading, with the refused second 2012
  // leaving no trace.
  EXPECT_EQ(outText, QStringLiteral("2012\n"));
}

TEST_F(AdminCommandTest, DemoTakesThePasswordFromItsSettingAndTheYearFromTheClock) {
  io.demoPassword = QStringLiteral("dallambiente");
  ASSERT_EQ(run({QStringLiteral("demo")}), kExitOk) << qPrintable(errText);
  EXPECT_EQ(passwords.asked, 0);
  EXPECT_TRUE(verifyPassword(storedPassword(1), QStringLiteral("dallambiente")));
  QList<int> years;
  ASSERT_TRUE(inst.listYears(&years).ok);
  // The fixed clock says 2012, and the demo opens the years from two before to one after.
  EXPECT_EQ(years, (QList<int>{2010, 2011, 2012, 2013}));
  // A second run leaves the installation and still succeeds.
  EXPECT_EQ(run({QStringLiteral("demo")}), kExitOk);
}

// A company's data archive that cannot be opened is said in the program's
// words: on a place no one may write (as a read-only mount), or a file that
// is no archive. The database's own words go to the installation's log.
TEST_F(AdminCommandTest, AnArchiveThatCannotBeOpenedIsSaidInTheProgramsWordsAndItsReasonLogged) {
  ASSERT_EQ(run({QStringLiteral("init")}), kExitOk);
  const QString readOnly = inst.localPath(QStringLiteral("C:\\SOLALETTURA\\dati.mdb"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(readOnly).absolutePath()));
  // Creates a proper archive and closes it at once, before its folder is made read-only. Only the
  // access can then be what fails.
  db::Database::open(readOnly, data::dataSchema()).reset();
  const QString notArchive = inst.localPath(QStringLiteral("C:\\ALTRO\\dati.mdb"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(notArchive).absolutePath()));
  {
    // The inner block closes the file, so the text is on disk before the command tries to open it
    // as an archive.
    QFile text(notArchive);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("un documento di testo, non un archivio\n");
  }
  // The other user writes the log-in archive and the log, as the installer does.
  ASSERT_TRUE(test::openToEveryone(dir.path()));
  ASSERT_TRUE(test::openToEveryone(inst.clientPath()));
  ASSERT_TRUE(test::readOnlyFolder(QFileInfo(readOnly).absolutePath()));

  // The expected messages come from the program's own message functions, so a new wording there
  // does not break the test. The logged words are the database's and are spelled out.
  const struct {
    const char* what;
    QString path;
    bool asAnotherUser;
    QString said;
    QString logged;  // the database's words
  } cases[] = {
      {"read-only", QStringLiteral("C:\\SOLALETTURA\\dati.mdb"), true,
       failedWriteMessage({db::WriteFailure::Kind::ReadOnly, 0, {}}, readOnly, {}),
       QStringLiteral("attempt to write a readonly database")},
      {"no archive", QStringLiteral("C:\\ALTRO\\dati.mdb"), false,
       archiveProblemMessage({db::FileProblem::NotDatabase, {}}, notArchive),
       QStringLiteral("file is not a database")},
  };
  // Raised before use, so the cases run with codes 2 and 3 and cannot collide with each other.
  int code = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList args{QStringLiteral("company"), QStringLiteral("add"), QString::number(++code),
                           QStringLiteral("GAMMA"), c.path};
    // Joins exit code and error text with a bar in one string, so that both come back the same way
    // whether or not the command ran as another user.
    const auto attempt = [&] {
      const int exit = run(args);
      return QString::number(exit) + u'|' + errText;
    };
    const QString outcome = c.asAnotherUser ? test::withoutRights(attempt) : attempt();
    // An exact comparison: the error text is this one message and its line end, nothing more.
    EXPECT_EQ(outcome.toStdString(), (QString::number(kExitRefused) + u'|' + c.said + u'\n').toStdString());
    EXPECT_FALSE(outcome.contains(c.logged));
    QFile log(QDir(dir.path()).filePath(QString::fromLatin1(ProgramLog::kFileName)));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    // The log may hold lines of the earlier case, so the last one is read. Dropping empty parts
    // keeps the final line end from counting as a line.
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    const QStringList parts = lines.last().split(u'\t');
    ASSERT_EQ(parts.size(), 4) << lines.last().toStdString();
    // The time comes from the fixed clock, whose date has no time of day and so gives midnight.
    // The command is logged as its two words, without code, name or path.
    EXPECT_EQ(parts.at(0), QStringLiteral("2012-04-30 00:00:00"));
    EXPECT_EQ(parts.at(1), QStringLiteral("orva-admin"));
    EXPECT_EQ(parts.at(2), QStringLiteral("company add"));
    EXPECT_TRUE(parts.at(3).contains(c.logged)) << parts.at(3).toStdString();
  }
  QList<CompanyEntry> companies;
  ASSERT_TRUE(inst.listCompanies(&companies).ok);
  EXPECT_TRUE(companies.isEmpty()) << "no company was added";
  // The temporary folder can go again.
  test::openToEveryone(QFileInfo(readOnly).absolutePath());
}

// The first call names no root and falls back on the default; the second gives one after the
// command, in the form with an equals sign, and it wins over the default that is still set.
TEST_F(AdminCommandTest, RootOptionAfterTheCommandAndDefaultRoot) {
  io.defaultRoot = dir.path();
  EXPECT_EQ(runAdminCommand({QStringLiteral("init")}, io), kExitOk);
  EXPECT_TRUE(inst.exists());
  test::TempDir other;
  EXPECT_EQ(runAdminCommand({QStringLiteral("init"), QStringLiteral("--root=") + other.path()}, io), kExitOk);
  EXPECT_TRUE(QFileInfo(other.file(QStringLiteral("client.mdb"))).isFile());
}

}  // namespace
}  // namespace orva::admin
