#include <gtest/gtest.h>

#include <QDir>
#include <cerrno>

#include "exchange/ExchangeFixture.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/ExportStaging.h"
#include "exchange/PrassiExport.h"
#include "exchange/accountant/AccountantFile.h"
#include "platform/format/ItalianDate.h"
#include "support/FileBytes.h"

namespace orva::test {
namespace {

using exchange::ExportOutcome;
using exchange::ExportStaging;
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

// The accountant file and its protocol counter: a run cut short at any step
// leaves, once the next start has settled it, the old file with the old
// counter or the new file with the new counter, and nothing else in the folder.
TEST(ExportStaging, TheAccountantFileAndItsCounterStayTogetherWhereverTheRunStops) {
  const Cut cuts[] = {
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

TEST(ExportStaging, FileErrorsAreSaidInTheProgramsWords) {
  EXPECT_EQ(exchange::fileErrorText(ENOSPC), exchange::kWhyFileDiskFull);
  EXPECT_EQ(exchange::fileErrorText(EACCES), exchange::kWhyFileDenied);
  EXPECT_EQ(exchange::fileErrorText(ENOTDIR), exchange::kWhyFileNoFolder);
  EXPECT_TRUE(exchange::fileErrorText(EBADF).startsWith(QStringLiteral("errore del sistema (")));
}

}  // namespace
}  // namespace orva::test
