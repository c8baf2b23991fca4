/*
 * Checks bulk deletion and the copying of an archive, first by calling the functions directly and
 * then through the forms Uti01 and arc02. The deletion tests share the rows of SetUp and compare
 * the counts in the result with what is left in the tables. The copy tests expect either a target
 * that opens as an archive or a folder and target left as they were. One test lowers a limit of
 * the whole process and has to restore it before anything else writes files.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <QPointer>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/ArchiveProblem.h"
#include "exchange/archive_exports_fixture.h"
#include "exchange/maintenance/ArchiveCopy.h"
#include "exchange/maintenance/BulkDeletion.h"
#include "exchange/maintenance/MaintenanceMessages.h"
#include "exchange/maintenance/Uti01.h"
#include "exchange/maintenance/arc02.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/db/FileCheck.h"
#include "platform/format/ItalianDate.h"
#include "support/UserKeys.h"

namespace orva::exchange {
namespace {

using DeletionOutcome = BulkDeletionResult::Outcome;

class BulkDeletionTest : public test::ArchiveExportsFixture {
 protected:
  void SetUp() override {
    // Two companies, two kinds and four dates make 16 due dates, coded 1 to 16 in that nesting
    // order. The dates sit on both sides of each end of 2005, so a range wrong by one day changes
    // the result.
    int code = 0;
    for (int company : {kCompany, 2})
      for (const char* kind : {"C", "F"})
        for (const QDate& date : {QDate(2004, 12, 31), QDate(2005, 1, 1), QDate(2005, 12, 31), QDate(2006, 1, 1)})
          addRow("scadenze", {{"codscadenza", ++code}, {"codutente", company}, {"tipmov", kind},
                              {"datascadenza", date}, {"codclifor", 9}});
    addRow("pnota", {{"codpnota", 1}, {"codutente", kCompany}, {"datascadenza", QDate(2005, 6, 1)}});
    addRow("pnota", {{"codpnota", 2}, {"codutente", kCompany}, {"datascadenza", QDate(2006, 6, 1)}});
    // One customer and one supplier are free to go, while the others are still named: customer 6
    // by the invoice, supplier 9 by the due dates. Each deletion thus has one row to take and one
    // to keep.
    addCustomer(5, QStringLiteral("SENZA DOCUMENTI"));
    addCustomer(6, QStringLiteral("CON FATTURA"));
    addInvoice(1, "FA", QDate(2005, 3, 1), 6);
    addRow("fornitori", {{"codfornitore", 9}, {"dscfornitore", "CON SCADENZE"}});
    addRow("fornitori", {{"codfornitore", 10}, {"dscfornitore", "LIBERO"}});
  }
  // Each row reads like "1C 2005-01-01": company, kind and date. The order by code makes two
  // snapshots comparable as whole lists.
  QStringList dueDates() {
    QStringList rows;
    auto rs = db::Recordset::query(
        data, QStringLiteral("SELECT codutente, tipmov, datascadenza FROM scadenze ORDER BY codscadenza"));
    for (; !rs.eof(); rs.moveNext())
      rows << QStringLiteral("%1%2 %3").arg(rs.number("codutente")).arg(rs.text("tipmov"), rs.text("datascadenza"));
    return rows;
  }
  // Returns the first column of the first row, whatever the query selects, so it also serves to
  // read the key of a sole surviving row.
  int count(const char* sql) { return data.scalar(sql).toInt(); }
};

TEST_F(BulkDeletionTest, AYearsCustomerDueDatesGoFromTheFirstToTheLastDayOfTheCompanyOnly) {
  BulkDeletionChoice choice;
  choice.customerDueDates = true;
  choice.customerDueYear = 2005;
  const QStringList before = dueDates();
  const BulkDeletionResult result = deleteInBulk(data, kCompany, choice);
  ASSERT_EQ(result.outcome, DeletionOutcome::Deleted);
  EXPECT_EQ(result.customerDueDates, 2);
  QStringList expected = before;
  // Just two of the 16 rows go; the supplier rows of the same days and those of company 2 must
  // stay.
  expected.removeAll(QStringLiteral("1C 2005-01-01"));
  expected.removeAll(QStringLiteral("1C 2005-12-31"));
  EXPECT_EQ(dueDates(), expected);
  // The range left for the next forms: the last year-bound choice, the
  // first note without a year, so 2000.
  EXPECT_EQ(result.from, dayNumber(QDate(2000, 1, 1)));
  EXPECT_EQ(result.to, dayNumber(QDate(2000, 12, 31)));
}

TEST_F(BulkDeletionTest, ATickedChoiceWithoutAYearDeletesNothingAtAll) {
  BulkDeletionChoice choice;
  choice.supplierDueDates = true;
  choice.supplierDueYear = 2005;
  choice.customerDueDates = true;  // no year
  choice.customers = true;
  const QStringList before = dueDates();
  // The supplier choice is complete, yet nothing of it may be carried out, because the customer
  // choice beside it lacks its year.
  const BulkDeletionResult result = deleteInBulk(data, kCompany, choice);
  EXPECT_EQ(result.outcome, DeletionOutcome::NoYear);
  EXPECT_EQ(dueDates(), before);
  EXPECT_EQ(count("SELECT COUNT(*) FROM clienti"), 2);
  // The range is filled in even though the deletion was refused.
  EXPECT_EQ(result.from, dayNumber(QDate(2000, 1, 1)));
}

TEST_F(BulkDeletionTest, CustomersAndSuppliersStillNamedAreKeptAndCounted) {
  BulkDeletionChoice choice;
  choice.firstNote = true;
  choice.firstNoteYear = 2005;
  choice.suppliers = true;
  choice.customers = true;
  const BulkDeletionResult result = deleteInBulk(data, kCompany, choice);
  ASSERT_EQ(result.outcome, DeletionOutcome::Deleted);
  EXPECT_EQ(result.firstNote, 1);
  // This 2 is the code of the note that stays, due in June 2006, and not a number of rows; the
  // same goes for the 6 and the 9 below.
  EXPECT_EQ(count("SELECT codpnota FROM pnota"), 2);
  EXPECT_EQ(result.customers, 1);
  EXPECT_EQ(result.customersKept, 1);
  EXPECT_EQ(count("SELECT codcliente FROM clienti"), 6);
  EXPECT_EQ(result.suppliers, 1);
  EXPECT_EQ(result.suppliersKept, 1);
  EXPECT_EQ(count("SELECT codfornitore FROM fornitori"), 9);
  // Here the first note has its year, so the range ends with 2005 instead of the 2000 used when it
  // has none.
  EXPECT_EQ(result.to, dayNumber(QDate(2005, 12, 31)));
}

TEST_F(BulkDeletionTest, ARefusalMidwayLeavesEveryTableAsItWas) {
  // The trigger makes SQLite reject the deletion of any customer. The supplier due dates are a
  // valid choice by themselves, so finding them all afterwards shows that the choices succeed or
  // fail together.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse BEFORE DELETE ON clienti BEGIN SELECT RAISE(ABORT, 'no'); END"));
  BulkDeletionChoice choice;
  choice.supplierDueDates = true;
  choice.supplierDueYear = 2005;
  choice.customers = true;
  const QStringList before = dueDates();
  EXPECT_EQ(deleteInBulk(data, kCompany, choice).outcome, DeletionOutcome::NotSaved);
  EXPECT_EQ(dueDates(), before);
  EXPECT_EQ(count("SELECT COUNT(*) FROM clienti"), 2);
}

TEST_F(BulkDeletionTest, TheFormAsksFirstAndNoKeepsEverything) {
  db::Database& client = app.withClientDb();
  for (int year : {1999, 2005, 2006}) ASSERT_TRUE(client.exec("INSERT INTO anni (anno) VALUES (?)", {year}));
  app.ws().codsoc = kCompany;
  registerArchiveExchangeForms(app.ctx());
  auto* f = dynamic_cast<Uti01*>(app.ctx().forms().show(QStringLiteral("Uti01")));
  ASSERT_TRUE(f);
  // Three years are stored but two are offered. The first must be 2005: choosing it later removes
  // two due dates, where 2006 would remove one and 1999 none.
  ASSERT_EQ(f->DBCombo2->count(), 2);
  // No year is chosen in advance, so the user has to pick one.
  EXPECT_EQ(f->DBCombo2->currentIndex(), -1);
  f->Check4->setChecked(true);
  f->DBCombo2->setCurrentIndex(0);
  const QStringList before = dueDates();
  app.msgs().answer(MsgAnswer::No);
  test::click(f->Command1);
  // Fatal on purpose, because last() on an empty list is undefined.
  ASSERT_FALSE(app.msgs().shown().isEmpty());
  EXPECT_EQ(app.msgs().shown().last().defaultAnswer, MsgAnswer::No);
  EXPECT_EQ(dueDates(), before);
  EXPECT_TRUE(f->Label4->isHidden());

  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command1);
  EXPECT_EQ(dueDates().size(), before.size() - 2);
  EXPECT_FALSE(f->Label4->isHidden());
}

class ArchiveCopyTest : public test::ArchiveExportsFixture {};

TEST_F(ArchiveCopyTest, TheTypedNameGetsOneEndingWhateverItsCase) {
  EXPECT_EQ(archiveCopyTarget(QStringLiteral("D:\\archivi\\nuovo")), "D:\\archivi\\nuovo.MDB");
  // The ending is recognised in any case and the typed letters are kept; .MDB is added just when
  // it is absent.
  EXPECT_EQ(archiveCopyTarget(QStringLiteral("nuovo.mdb")), "nuovo.mdb");
  EXPECT_EQ(archiveCopyTarget(QStringLiteral("nuovo.MdB")), "nuovo.MdB");
  // Blanks are not trimmed: they count as a name and get the ending like any other.
  EXPECT_EQ(archiveCopyTarget(QStringLiteral("   ")), "   .MDB");
}

TEST_F(ArchiveCopyTest, TheCopyHoldsRowsStillInTheWriteAheadLogAndOpensAsAnArchive) {
  addCustomer(5, QStringLiteral("ANCORA NEL REGISTRO"));  // committed, not yet checkpointed
  const QString source = app.ctx().dataDbPath();
  const QString target = app.root() + QStringLiteral("/copia.MDB");
  ArchiveCopyFailure why;
  ASSERT_TRUE(copyArchive(source, target, &why)) << why.failure.message.toStdString();
  db::FileCheck problem;
  auto copy = db::Database::openExisting(target, data::dataSchema(), &problem);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->scalar("SELECT dsccliente FROM clienti WHERE codcliente = 5").toString(), "ANCORA NEL REGISTRO");
  // A .copia file beside the target must not outlast a successful copy.
  EXPECT_FALSE(QFile::exists(target + QStringLiteral(".copia")));

  // A source that is no archive leaves an existing target as it was.
  const QString bogus = oldFile(app.root() + QStringLiteral("/rotto.mdb"), "non sono un archivio");
  const QString kept = oldFile(app.root() + QStringLiteral("/esistente.MDB"));
  EXPECT_FALSE(copyArchive(bogus, kept, &why));
  EXPECT_EQ(why.side, ArchiveCopyFailure::Side::Source);
  // The copy's message wraps the one for a file that is no database, naming the source and not the
  // target. Both sides become std::string so that a mismatch prints as readable text.
  EXPECT_EQ(archiveCopyMessage(why, bogus, kept).toStdString(),
            kMsgArchiveCopyFailed.arg(archiveProblemMessage({db::FileProblem::NotDatabase, {}}, bogus)).toStdString())
      << why.failure.code;
  EXPECT_EQ(bytesOf(kept), "FILE PRECEDENTE\r\n");
}

// The disk fills up half-way through the copy (a limit on the size of the
// files this process writes stands for it): the copy fails and nothing it
// made stays beside the target.
TEST_F(ArchiveCopyTest, ACopyThatFillsTheDiskLeavesNothingBehind) {
  // 400 rows of 200 characters each (100 zero bytes written as hex) come to about 80,000 bytes,
  // well over the 32 KB limit set below, so the copy cannot fit.
  ASSERT_TRUE(data.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                        "INSERT INTO clienti (codcliente, dsccliente) SELECT i, hex(zeroblob(100)) FROM n"));
  const QString source = app.ctx().dataDbPath();
  const QString folder = app.root() + QStringLiteral("/copie");
  QDir().mkpath(folder);
  const QString target = folder + QStringLiteral("/copia.MDB");
  ArchiveCopyFailure why;
  bool copied = true;
  {
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Once it is
    // ignored, the write fails with an error that copyArchive can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Just the soft limit is lowered; the hard one stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 32 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    copied = copyArchive(source, target, &why);
    // Restored before the checks, as the limit holds for every file the process writes, including
    // any report of the test run.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
  }
  EXPECT_FALSE(copied);
  EXPECT_EQ(why.side, ArchiveCopyFailure::Side::Target);
  // Reaching the size limit has to be classed as a full disk, not as some other write error.
  EXPECT_EQ(why.failure.kind, db::WriteFailure::Kind::Full) << why.failure.code << " " << why.failure.message.toStdString();
  // Hidden files are listed too, so a leftover whose name starts with a dot would also be found.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ArchiveCopyTest, TheFormAsksBeforeReplacingAFileAndClosesAfterTheCopy) {
  registerArchiveExchangeForms(app.ctx());
  auto* f = dynamic_cast<arc02*>(app.ctx().forms().show(QStringLiteral("arc02")));
  ASSERT_TRUE(f);
  f->showFolder(QFileInfo(app.ctx().dataDbPath()).absolutePath());
  ASSERT_EQ(f->File1->count(), 1);
  // Pressed with no archive selected and no new name typed, which must give the message about the
  // name.
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgArchiveCopyNoName);
  f->File1->setCurrentRow(0);
  // Drive C: maps to the application's root and the ending is added, so this name meets the
  // esistente.MDB created on the next line and the form has to ask.
  f->nuovow->setText(QStringLiteral("C:\\esistente"));
  const QString kept = oldFile(app.root() + QStringLiteral("/esistente.MDB"));
  app.msgs().answer(MsgAnswer::No);
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().shown().last().defaultAnswer, MsgAnswer::No);
  EXPECT_EQ(bytesOf(kept), "FILE PRECEDENTE\r\n");

  app.msgs().answer(MsgAnswer::Yes);
  // A QPointer turns null when its object is deleted. From the next click on the form may be gone,
  // so it is reached through held and no longer through f.
  const QPointer<arc02> held(f);
  test::click(f->Command1);
  db::FileCheck problem;
  // The old text could not open as an archive, so a successful open proves that the file was
  // replaced.
  EXPECT_TRUE(db::Database::openExisting(kept, data::dataSchema(), &problem));
  // The form closed after the copy (and may be gone by now).
  EXPECT_TRUE(held.isNull() || !held->isVisible());
}

}  // namespace
}  // namespace orva::exchange
