#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "exchange/ExchangeFixture.h"
#include "exchange/ExportRun.h"
#include "platform/db/Database.h"
#include "support/FileBytes.h"

namespace orva::test {
namespace export_run_test {

using exchange::ExportOutcome;
using exchange::ExportPlan;
using exchange::ExportResult;
using exchange::ExportStaging;
using exchange::StagedFile;
using Step = ExportStaging::Step;

// A plan of two files and one counter, which writes down what it was asked
// to do, and what the archive and the disk held then.
class TwoFilesPlan : public ExportPlan {
 public:
  TwoFilesPlan(db::Database& data, QStringList targets) : data_(data), targets_(std::move(targets)) {}

  ExportResult out;
  QStringList seen;
  bool refuseWriting = false;
  bool refuseCounters = false;

  ExportResult& result() override { return out; }
  QStringList targets() const override { return targets_; }
  bool write(const std::vector<StagedFile*>& files) override {
    seen << QStringLiteral("write%1").arg(data_.inTransaction() ? QStringLiteral(" in a transaction") : QString());
    for (size_t i = 0; i < files.size(); ++i) files[i]->writeLine(QByteArrayLiteral("NEW ") + QByteArray::number(int(i)));
    if (!refuseWriting) return true;
    out.outcome = ExportOutcome::Refused;
    return false;
  }
  bool takeCounters(db::Database& data) override {
    seen << QStringLiteral("counter%1, targets %2 / %3")
                .arg(data.inTransaction() ? QStringLiteral(" in a transaction") : QString(),
                     QString::fromLatin1(fileBytes(targets_[0])), QString::fromLatin1(fileBytes(targets_[1])));
    // Moved, then refused: the transaction must take the move back.
    const bool moved = data.exec(QStringLiteral("UPDATE contatore SET n = n + 1"));
    if (!refuseCounters) return moved;
    out.outcome = ExportOutcome::Refused;
    return false;
  }
  void report() override { seen << QStringLiteral("report"); }

 private:
  db::Database& data_;
  QStringList targets_;
};

struct RunFixture {
  RunFixture() {
    EXPECT_TRUE(data.exec(QStringLiteral("CREATE TABLE contatore (n INTEGER)")));
    EXPECT_TRUE(data.exec(QStringLiteral("INSERT INTO contatore (n) VALUES (10)")));
    QDir().mkpath(folder);
    writeFile(first, "OLD 0");
    writeFile(second, "OLD 1");
  }
  int counter() { return data.scalar(QStringLiteral("SELECT n FROM contatore")).toInt(); }
  int owed() { return data.scalar(QStringLiteral("SELECT COUNT(*) FROM trxsost")).toInt(); }
  QStringList folderFiles() { return QDir(folder).entryList(QDir::Files, QDir::Name); }
  // Old files, old counter, nothing beside them and nothing owed.
  void expectNothingChanged() {
    EXPECT_EQ(fileBytes(first), "OLD 0");
    EXPECT_EQ(fileBytes(second), "OLD 1");
    EXPECT_EQ(counter(), 10);
    EXPECT_EQ(folderFiles(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    EXPECT_EQ(owed(), 0);
  }

  AppFixture fx;
  db::Database& data = fx.withDataDb();
  const QString folder = fx.root() + QStringLiteral("/out");
  const QString first = folder + QStringLiteral("/a.txt");
  const QString second = folder + QStringLiteral("/b.txt");
};

QString stepName(Step step, int file) {
  switch (step) {
    case Step::Recorded: return QStringLiteral("recorded %1").arg(file);
    case Step::Flushed: return QStringLiteral("on the disk %1").arg(file);
    case Step::Committed: return QStringLiteral("committed");
    case Step::Replaced: return QStringLiteral("replaced %1").arg(file);
  }
  return {};
}

// Every target is known to the archive before the plan writes, the files are
// on the disk before the transaction, the counters are taken inside it with
// the old files still in place, and the files replace them only after it.
TEST(ExportRun, KeepsOneOrderAroundItsPlan) {
  RunFixture f;
  TwoFilesPlan plan(f.data, {f.first, f.second});
  exchange::ExportRunHooks hooks;
  hooks.probe = [&](Step step, int file) {
    plan.seen << stepName(step, file);
    return 0;
  };
  hooks.beforeTransaction = [&] { plan.seen << QStringLiteral("before the transaction"); };
  exchange::runExport(f.data, plan, hooks);

  EXPECT_EQ(plan.seen, (QStringList{QStringLiteral("recorded 0"), QStringLiteral("recorded 1"), QStringLiteral("write"),
                                    QStringLiteral("on the disk 0"), QStringLiteral("on the disk 1"),
                                    QStringLiteral("before the transaction"),
                                    QStringLiteral("counter in a transaction, targets OLD 0 / OLD 1"),
                                    QStringLiteral("committed"), QStringLiteral("replaced 0"),
                                    QStringLiteral("replaced 1"), QStringLiteral("report")}));
  EXPECT_EQ(plan.out.outcome, ExportOutcome::Written);
  EXPECT_EQ(fileBytes(f.first), "NEW 0\r\n");
  EXPECT_EQ(fileBytes(f.second), "NEW 1\r\n");
  EXPECT_EQ(f.counter(), 11);
  EXPECT_EQ(f.folderFiles(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
  EXPECT_EQ(f.owed(), 0);
}

// A plan's counter step that refuses, having written already, leaves the old
// files and the old counter: its write is taken back with the transaction.
TEST(ExportRun, ACounterStepThatRefusesReplacesNoFileAndMovesNoCounter) {
  RunFixture f;
  TwoFilesPlan plan(f.data, {f.first, f.second});
  plan.refuseCounters = true;
  exchange::runExport(f.data, plan);
  EXPECT_EQ(plan.out.outcome, ExportOutcome::Refused);
  EXPECT_EQ(plan.seen.size(), 2);  // written, counters refused, no report
  f.expectNothingChanged();
}

// A plan that refuses while it writes never reaches a transaction.
TEST(ExportRun, APlanThatRefusesWhileWritingReachesNoTransaction) {
  RunFixture f;
  TwoFilesPlan plan(f.data, {f.first, f.second});
  plan.refuseWriting = true;
  exchange::runExport(f.data, plan);
  EXPECT_EQ(plan.out.outcome, ExportOutcome::Refused);
  EXPECT_EQ(plan.seen, QStringList{QStringLiteral("write")});
  f.expectNothingChanged();
}

// A target that cannot be opened (a file stands where its folder should)
// stops the run before the plan writes and before any transaction, the
// targets opened before it left as they were.
TEST(ExportRun, ATargetThatCannotBeOpenedStopsTheRunBeforeAnyTransaction) {
  RunFixture f;
  const QString blocked = f.first + QStringLiteral("/c.txt");
  TwoFilesPlan plan(f.data, {f.second, blocked});
  exchange::runExport(f.data, plan);
  EXPECT_EQ(plan.out.outcome, ExportOutcome::NoFile);
  EXPECT_EQ(plan.out.file, blocked);
  EXPECT_EQ(plan.seen, QStringList());
  f.expectNothingChanged();
}

// A run killed between its commit and its replacements has moved its
// counter; the next settle puts its files in place, and leaves nothing else.
TEST(ExportRun, ARunKilledAfterItsCommitIsSettledWithItsFiles) {
  RunFixture f;
  TwoFilesPlan plan(f.data, {f.first, f.second});
  exchange::ExportRunHooks hooks;
  hooks.probe = [](Step step, int) { return step == Step::Committed ? -1 : 0; };
  exchange::runExport(f.data, plan, hooks);
  EXPECT_EQ(f.counter(), 11);
  EXPECT_EQ(fileBytes(f.first), "OLD 0");
  EXPECT_EQ(f.owed(), 2);

  EXPECT_TRUE(exchange::settleExportFiles(f.data));
  EXPECT_EQ(fileBytes(f.first), "NEW 0\r\n");
  EXPECT_EQ(fileBytes(f.second), "NEW 1\r\n");
  EXPECT_EQ(f.counter(), 11);
  EXPECT_EQ(f.folderFiles(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
  EXPECT_EQ(f.owed(), 0);
}

}  // namespace export_run_test
}  // namespace orva::test
