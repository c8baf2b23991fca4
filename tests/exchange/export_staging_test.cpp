#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <functional>

#include "data/Schemas.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/ExportStaging.h"
#include "exchange/PrassiExport.h"
#include "exchange/accountant/AccountantFile.h"
#include "platform/format/ItalianDate.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace orva::test {
namespace {

using exchange::ExportOutcome;
using exchange::ExportStaging;
using exchange::StagedFile;
using Step = ExportStaging::Step;

// Where a run is cut short: the step, the file it concerns, and what the
// probe answers there (-1 the program killed, an errno the disk failing).
struct Cut {
  const char* what;
  Step step;
  int file;
  int answer;
  bool committed;  // whether the run's counters had reached the archive
};

// A folder's files, the archive's own aside.
QStringList filesIn(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
  names.removeIf([](const QString& n) { return n.startsWith(QStringLiteral("dati.mdb")); });
  return names;
}

int owedRows(db::Database& data) { return data.scalar(QStringLiteral("SELECT COUNT(*) FROM trxsost")).toInt(); }

// Another user of the same archive: a connection of its own, as another
// program on the same installation has.
std::unique_ptr<db::Database> secondUser(const db::Database& data) {
  return db::Database::open(data.path(), data::dataSchema());
}

// The accountant file and its protocol counter: a run cut short at any step
// leaves, once the next start has settled it, the old file with the old
// counter or the new file with the new counter, and nothing else in the folder.
TEST(ExportStaging, TheAccountantFileAndItsCounterStayTogetherWhereverTheRunStops) {
  const Cut cuts[] = {
      {"killed with the file known to the archive, not yet made", Step::Recorded, 0, -1, false},
      {"killed with the file written", Step::Flushed, 0, -1, false},
      {"disk full writing the file", Step::Flushed, 0, ENOSPC, false},
      {"killed after the commit", Step::Committed, 0, -1, true},
      {"killed after the replacement", Step::Replaced, 0, -1, true},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.what);
    AppFixture fx;
    db::Database& data = fx.withDataDb();
    const QString folder = fx.root() + QStringLiteral("/orva");
    const QString path = folder + QStringLiteral("/ft.da");
    addCustomer(data, 7, QStringLiteral("ROSSI"), QVariant());
    ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO parametri (tipo, cliente) VALUES ('01A', 3003)")));
    ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO fatte (codutente, anno, numero, codtipdoc, tipodoc, dataor, "
                                         "cliente, totale) VALUES (1, 2012, 5, 'FA', 'FATTDIFF', '2012-03-05', 7, 10)")));
    exchange::AccountantRequest request;
    request.company = 1;
    request.from = dayNumber(QDate(2012, 3, 1));
    request.to = dayNumber(QDate(2012, 3, 31));
    request.renumber = true;
    request.firstNumber = 3004;
    request.today = QDate(2012, 4, 30);
    const auto counter = [&data] {
      return data.scalar(QStringLiteral("SELECT cliente FROM parametri WHERE tipo = '01A'")).toInt();
    };
    // The file the run makes, from a run that is not cut short.
    ASSERT_TRUE(exchange::writeAccountantFile(data, request, path).written());
    const QByteArray made = fileBytes(path);
    writeFile(path, "OLD");
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE parametri SET cliente = 3003")));

    request.probe = [&cut](Step step, int file) { return step == cut.step && file == cut.file ? cut.answer : 0; };
    const auto result = exchange::writeAccountantFile(data, request, path);
    if (cut.answer > 0) {
      EXPECT_EQ(result.outcome, ExportOutcome::NoFile);
      EXPECT_EQ(result.fileError, exchange::kWhyFileDiskFull);
      EXPECT_EQ(result.file, path);
    }
    EXPECT_TRUE(exchange::settleExportFiles(data));  // the next start
    EXPECT_EQ(fileBytes(path), cut.committed ? made : QByteArray("OLD"));
    EXPECT_EQ(counter(), cut.committed ? 3004 : 3003);
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("ft.da")});
    EXPECT_EQ(owedRows(data), 0);
  }
}

// The Prassi work file, its transfer file and the table of the parties given
// a record: the three agree after a run cut short at any step.
TEST(ExportStaging, ThePrassiFilesAndTheirTableStayTogetherWhereverTheRunStops) {
  const Cut cuts[] = {
      {"killed with the work file written", Step::Flushed, 0, -1, false},
      {"killed with both files written", Step::Flushed, 1, -1, false},
      {"disk full writing the transfer file", Step::Flushed, 1, ENOSPC, false},
      {"killed after the commit", Step::Committed, 0, -1, true},
      {"killed between the two files", Step::Replaced, 0, -1, true},
      {"killed after the last file", Step::Replaced, 1, -1, true},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.what);
    AppFixture fx;
    db::Database& data = fx.withDataDb();
    const QString work = fx.root() + QStringLiteral("/orva/appoggio");
    const QString transfer = fx.root() + QStringLiteral("/DATI/trasfer");
    addCustomer(data, 7, QStringLiteral("ROSSI"), QVariant());
    addSale(data, 1, 7, QStringLiteral("122"), QStringLiteral("100"), QStringLiteral("22"));
    exchange::PrassiRequest request;
    request.company = 1;
    request.today = QDate(2012, 4, 30);
    request.workPath = work;
    request.transferPath = transfer;
    const auto table = [&data] {
      return data.scalar(QStringLiteral("SELECT GROUP_CONCAT(codcliente) FROM ctrcli")).toString();
    };
    ASSERT_TRUE(exchange::exportPrassi(data, request).written());
    const QByteArray madeWork = fileBytes(work), madeTransfer = fileBytes(transfer);
    writeFile(work, "OLD W");
    writeFile(transfer, "OLD T");
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE ctrcli SET codcliente = 99")));

    request.probe = [&cut](Step step, int file) { return step == cut.step && file == cut.file ? cut.answer : 0; };
    const auto result = exchange::exportPrassi(data, request);
    if (cut.answer > 0) {
      EXPECT_EQ(result.outcome, ExportOutcome::NoFile);
      EXPECT_EQ(result.file, transfer);
      EXPECT_EQ(result.fileError, exchange::kWhyFileDiskFull);
    }
    EXPECT_TRUE(exchange::settleExportFiles(data));
    EXPECT_EQ(fileBytes(work), cut.committed ? madeWork : QByteArray("OLD W"));
    EXPECT_EQ(fileBytes(transfer), cut.committed ? madeTransfer : QByteArray("OLD T"));
    EXPECT_EQ(table(), cut.committed ? QStringLiteral("7") : QStringLiteral("99"));
    EXPECT_EQ(filesIn(fx.root() + QStringLiteral("/orva")), QStringList{QStringLiteral("appoggio")});
    EXPECT_EQ(filesIn(fx.root() + QStringLiteral("/DATI")), QStringList{QStringLiteral("trasfer")});
    EXPECT_EQ(owedRows(data), 0);
  }
}

// A run that owes a replacement is finished before the next run begins, and
// the newer run's file wins over the one still owed.
TEST(ExportStaging, TheNextRunFinishesWhatTheLastOneOwed) {
  AppFixture fx;
  db::Database& data = fx.withDataDb();
  const QString path = fx.root() + QStringLiteral("/orva/file.txt");
  writeFile(path, "OLD");
  {
    ExportStaging staging(data);
    staging.setProbe([](Step step, int) { return step == Step::Committed ? -1 : 0; });
    staging.open(path)->writeLine("FIRST");
    EXPECT_EQ(staging.replace(), ExportOutcome::Nothing);  // cut short: nothing said, nothing tidied
  }
  EXPECT_EQ(fileBytes(path), "OLD");
  EXPECT_EQ(owedRows(data), 1);
  {
    ExportStaging staging(data);  // settles first
    EXPECT_EQ(fileBytes(path), "FIRST\r\n");
    staging.open(path)->writeLine("SECOND");
    EXPECT_EQ(staging.replace(), ExportOutcome::Written);
  }
  EXPECT_EQ(fileBytes(path), "SECOND\r\n");
  EXPECT_EQ(filesIn(fx.root() + QStringLiteral("/orva")), QStringList{QStringLiteral("file.txt")});
  EXPECT_EQ(owedRows(data), 0);
}

// The Prassi run of one user, with the parties' table it moves and the two
// files it replaces; another user of the same archive, whose export form
// opens or whose own run starts meanwhile.
struct TwoUsers {
  TwoUsers() {
    addCustomer(data, 7, QStringLiteral("ROSSI"), QVariant());
    addSale(data, 1, 7, QStringLiteral("122"), QStringLiteral("100"), QStringLiteral("22"));
    request.company = 1;
    request.today = QDate(2012, 4, 30);
    request.workPath = work;
    request.transferPath = transfer;
    EXPECT_TRUE(exchange::exportPrassi(data, request).written());
    madeWork = fileBytes(work);
    madeTransfer = fileBytes(transfer);
    writeFile(work, "OLD W");
    writeFile(transfer, "OLD T");
    EXPECT_TRUE(data.exec(QStringLiteral("UPDATE ctrcli SET codcliente = 99")));
    EXPECT_TRUE(other);
  }
  QString table() { return data.scalar(QStringLiteral("SELECT GROUP_CONCAT(codcliente) FROM ctrcli")).toString(); }
  // The files of a run beside its targets.
  QStringList staged() {
    QStringList names = filesIn(fx.root() + QStringLiteral("/orva")) + filesIn(fx.root() + QStringLiteral("/DATI"));
    names.removeIf([](const QString& n) { return !n.contains(QStringLiteral(".nuovo-")); });
    return names;
  }
  // The first user's run went through whole: its files, its table, nothing
  // left beside them nor owed.
  void expectRunWhole() {
    EXPECT_EQ(fileBytes(work), madeWork);
    EXPECT_EQ(fileBytes(transfer), madeTransfer);
    EXPECT_EQ(table(), QStringLiteral("7"));
    EXPECT_EQ(staged(), QStringList());
    EXPECT_EQ(owedRows(data), 0);
  }

  AppFixture fx;
  db::Database& data = fx.withDataDb();
  std::unique_ptr<db::Database> other = secondUser(data);
  const QString work = fx.root() + QStringLiteral("/orva/appoggio");
  const QString transfer = fx.root() + QStringLiteral("/DATI/trasfer");
  exchange::PrassiRequest request;
  QByteArray madeWork, madeTransfer;
};

// The other user's export form opens (and settles) at any point of the run:
// it leaves the running export's records and files alone, and the run
// finishes with its files and its table together.
TEST(ExportStaging, AnExportFormOpenedByAnotherUserLeavesTheRunningExportAlone) {
  struct Moment {
    const char* what;
    Step step;
    int file;
  };
  const Moment moments[] = {
      {"the work file known to the archive, not yet made", Step::Recorded, 0},
      {"the transfer file known to the archive, not yet made", Step::Recorded, 1},
      {"both files written", Step::Flushed, 1},
      {"the table committed, no file in place", Step::Committed, 0},
      {"the work file in place, the transfer file not yet", Step::Replaced, 0},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    TwoUsers users;
    bool settledAll = true;
    users.request.probe = [&](Step step, int file) {
      if (step != m.step || file != m.file) return 0;
      const int rows = owedRows(users.data);
      const QStringList files = users.staged();
      settledAll = exchange::settleExportFiles(*users.other);
      EXPECT_EQ(owedRows(users.data), rows);
      EXPECT_EQ(users.staged(), files);
      // Having settled nothing, it wrote nothing: it did not wait on the
      // archive the run holds from its commit's start.
      EXPECT_FALSE(users.other->writeFailure().failed());
      return 0;
    };
    EXPECT_EQ(exchange::exportPrassi(users.data, users.request).outcome, ExportOutcome::Written);
    EXPECT_FALSE(settledAll);  // what the run still held was left for later
    users.expectRunWhole();
  }
}

// The other user exports the same files while the run writes them: told
// they are being prepared by another user, nothing of theirs is changed, and
// the run goes through.
TEST(ExportStaging, AnotherUserCannotExportTheFilesARunIsWriting) {
  TwoUsers users;
  exchange::PrassiResult second;
  users.request.probe = [&](Step step, int file) {
    if (step != Step::Flushed || file != 1) return 0;
    exchange::PrassiRequest same = users.request;
    same.probe = nullptr;
    second = exchange::exportPrassi(*users.other, same);
    return 0;
  };
  EXPECT_EQ(exchange::exportPrassi(users.data, users.request).outcome, ExportOutcome::Written);
  EXPECT_EQ(second.outcome, ExportOutcome::NoFile);
  EXPECT_EQ(second.file, users.work);
  EXPECT_EQ(second.fileError, exchange::kWhyFileInUse);
  users.expectRunWhole();
}

// The run's files go to the disk before its transaction begins: another
// user saving meanwhile neither waits on the archive nor is told it is in
// use while the disk works. Both kinds of run: one moving counters in a
// transaction of its own (Prassi), one moving none.
TEST(ExportStaging, AnotherUserSavesWhileTheRunsFilesGoToTheDisk) {
  const auto othersSave = [](db::Database& other) {
    db::Transaction tx(other);
    return other.exec(QStringLiteral("INSERT INTO parametri (tipo, cliente) VALUES ('ZZZ', 1)")) && tx.commit();
  };
  {
    SCOPED_TRACE("Prassi");
    TwoUsers users;
    bool saved = false;
    users.request.probe = [&](Step step, int file) {
      if (step == Step::Flushed && file == 1) saved = othersSave(*users.other);
      return 0;
    };
    EXPECT_EQ(exchange::exportPrassi(users.data, users.request).outcome, ExportOutcome::Written);
    EXPECT_TRUE(saved);
    users.expectRunWhole();
  }
  {
    SCOPED_TRACE("a run moving no counter");
    AppFixture fx;
    db::Database& data = fx.withDataDb();
    const auto other = secondUser(data);
    const QString path = fx.root() + QStringLiteral("/orva/file.txt");
    bool saved = false;
    {
      ExportStaging staging(data);
      staging.setProbe([&](Step step, int) {
        if (step == Step::Flushed) saved = othersSave(*other);
        return 0;
      });
      staging.open(path)->writeLine("NEW");
      EXPECT_EQ(staging.replace(), ExportOutcome::Written);
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(fileBytes(path), "NEW\r\n");
  }
}

// Ends the other program, whatever the test met.
struct OtherProcess {
  pid_t pid;
  ~OtherProcess() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
};

// Another program's run of two files, stopped at any point of its write:
// while that program lives, a settle here leaves its records and files
// alone; once it is killed, the system frees what it held and the next
// settle finishes the run (committed) or undoes it (not), both files alike.
TEST(ExportStaging, AnotherProgramsRunIsSettledOnlyOnceItIsKilled) {
  const struct {
    const char* what;
    Step step;
    int file;
    bool committed;
  } moments[] = {
      {"the first file known to the archive, not yet made", Step::Recorded, 0, false},
      {"the second file known to the archive, the first made", Step::Recorded, 1, false},
      {"both files written", Step::Flushed, 1, false},
      {"committed, no file in place", Step::Committed, 0, true},
      {"the first file in place, the second not yet", Step::Replaced, 0, true},
      {"both files in place, their records not yet forgotten", Step::Replaced, 1, true},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.what);
    TempDir dir;
    QDir().mkpath(dir.file(QStringLiteral("DATI")));
    const QString archive = dir.file(QStringLiteral("DATI/dati.mdb"));
    ASSERT_TRUE(db::Database::open(archive, data::dataSchema()));  // made before the other program opens it
    const QString folder = dir.file(QStringLiteral("orva"));
    const QStringList targets{folder + QStringLiteral("/uno.txt"), folder + QStringLiteral("/due.txt")};
    for (const QString& t : targets) writeFile(t, "OLD");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    OtherProcess other{::fork()};
    ASSERT_GE(other.pid, 0);
    if (other.pid == 0) {
      // The other program: it reaches the moment, tells, and waits there to
      // be killed.
      ::close(ready[0]);
      auto data = db::Database::open(archive, data::dataSchema());
      if (!data) ::_exit(1);
      ExportStaging staging(*data);
      staging.setProbe([&](Step step, int file) {
        if (step != m.step || file != m.file) return 0;
        (void)!::write(ready[1], "!", 1);
        for (;;) ::pause();
      });
      for (const QString& t : targets)
        if (StagedFile* file = staging.open(t)) file->writeLine("NEW");
      staging.replace();
      ::_exit(1);
    }
    ::close(ready[1]);
    pollfd reached{ready[0], POLLIN, 0};
    char sign = 0;
    ASSERT_EQ(::poll(&reached, 1, 60000), 1);
    ASSERT_EQ(::read(ready[0], &sign, 1), 1);
    ::close(ready[0]);

    auto data = db::Database::open(archive, data::dataSchema());
    ASSERT_TRUE(data);
    const QStringList files = filesIn(folder);
    const int rows = owedRows(*data);
    EXPECT_GT(rows, 0);
    EXPECT_FALSE(exchange::settleExportFiles(*data));
    EXPECT_EQ(filesIn(folder), files);
    EXPECT_EQ(owedRows(*data), rows);
    EXPECT_EQ(fileBytes(targets[0]), m.step == Step::Replaced ? "NEW\r\n" : "OLD");

    ::kill(other.pid, SIGKILL);
    ::waitpid(other.pid, nullptr, 0);
    other.pid = 0;
    EXPECT_TRUE(exchange::settleExportFiles(*data));
    for (const QString& t : targets) EXPECT_EQ(fileBytes(t), m.committed ? "NEW\r\n" : "OLD") << t.toStdString();
    EXPECT_EQ(filesIn(folder), (QStringList{QStringLiteral("due.txt"), QStringLiteral("uno.txt")}));
    EXPECT_EQ(owedRows(*data), 0);
  }
}

// A file that cannot be made, or cannot take its place once the run has
// committed, is reported with what really stood in the way; the report
// promises a completion only where the next settle makes it.
TEST(ExportStaging, AFileThatCannotTakeItsPlaceIsReportedWithItsTrueCause) {
  struct Obstacle {
    const char* what;
    // What happens to the disk before the run (`target`) or once it has
    // committed (`target`, the staged file's name); the probe's answer then.
    std::function<void(const QString&)> before;
    std::function<int(const QString&, const QString&)> atCommit;
    ExportOutcome outcome;
    QString cause;
  };
  const auto folderOf = [](const QString& path) { return QFileInfo(path).absolutePath(); };
  const Obstacle obstacles[] = {
      {"a file where the folder should be", [&](const QString& t) { writeFile(folderOf(t), "A FILE"); }, nullptr,
       ExportOutcome::NoFile, exchange::kWhyFileNoFolder},
      {"a folder took the file's place",
       nullptr, [](const QString& t, const QString&) { return QDir().mkdir(t) ? 0 : -1; }, ExportOutcome::Owed,
       exchange::kWhyFileIsFolder},
      {"the disk refused the place", nullptr, [](const QString&, const QString&) { return EACCES; },
       ExportOutcome::Owed, exchange::kWhyFileDenied},
      {"the prepared file was taken away",
       nullptr, [](const QString&, const QString& s) { return QFile::remove(s) ? 0 : -1; }, ExportOutcome::Lost,
       exchange::kWhyFileStagedGone},
      {"the folder was taken away",
       nullptr, [&](const QString& t, const QString&) { return QDir(folderOf(t)).removeRecursively() ? 0 : -1; },
       ExportOutcome::Lost, exchange::kWhyFileFolderGone},
  };
  for (const Obstacle& o : obstacles) {
    SCOPED_TRACE(o.what);
    AppFixture fx;
    db::Database& data = fx.withDataDb();
    const QString target = fx.root() + QStringLiteral("/orva/export/file.txt");
    if (o.before) o.before(target);
    exchange::ExportResult result;
    {
      ExportStaging staging(data);
      StagedFile* file = staging.open(target);
      if (file) {
        file->writeLine("NEW");
        staging.setProbe([&](Step step, int) { return step == Step::Committed ? o.atCommit(target, file->stagedPath()) : 0; });
        staging.replace();
      }
      staging.report(result);
    }
    EXPECT_EQ(result.outcome, o.outcome);
    EXPECT_EQ(result.file, target);
    EXPECT_EQ(result.fileError, o.cause);
    // The next settle, with the way cleared: an owed file takes its place,
    // anything else leaves nothing behind.
    if (QFileInfo(target).isDir()) QDir().rmdir(target);
    EXPECT_TRUE(exchange::settleExportFiles(data));
    EXPECT_EQ(fileBytes(target), o.outcome == ExportOutcome::Owed ? QByteArray("NEW\r\n") : QByteArray());
    EXPECT_EQ(owedRows(data), 0);
  }
}

TEST(ExportStaging, FileErrorsAreSaidInTheProgramsWords) {
  EXPECT_EQ(exchange::fileErrorText(ENOSPC), exchange::kWhyFileDiskFull);
  EXPECT_EQ(exchange::fileErrorText(EACCES), exchange::kWhyFileDenied);
  EXPECT_EQ(exchange::fileErrorText(ENOTDIR), exchange::kWhyFileNoFolder);
  EXPECT_TRUE(exchange::fileErrorText(EBADF).startsWith(QStringLiteral("errore del sistema (")));
}

}  // namespace
}  // namespace orva::test
