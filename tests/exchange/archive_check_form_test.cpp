#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "exchange/archive_exports_fixture.h"
#include "exchange/maintenance/MaintenanceMessages.h"
#include "exchange/maintenance/MasterConversions.h"
#include "exchange/maintenance/lis03.h"
#include "platform/format/ItalianDate.h"
#include "platform/PlatformMessages.h"
#include "support/FakeMdbTools.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

namespace orva::exchange {
namespace {

// Puts the stand-in mdbtools first on the PATH for the test's length.
class FakeToolsOnPath {
 public:
  // old_ is filled before the body changes PATH, so the destructor can put the earlier value back.
  // The folder goes in front so that its programs are found first, with the old entries still
  // searched after it.
  explicit FakeToolsOnPath(const QString& folder) : old_(qgetenv("PATH")) {
    qputenv("PATH", folder.toLocal8Bit() + ':' + old_);
  }
  ~FakeToolsOnPath() { qputenv("PATH", old_); }

 private:
  QByteArray old_;
};

class ArchiveCheckFormTest : public test::ArchiveExportsFixture {
 protected:
  // Registration comes first because show() is given the form only by name. The cast yields null
  // for a form of another type, so callers assert on the result.
  lis03* open() {
    registerArchiveExchangeForms(app.ctx());
    return dynamic_cast<lis03*>(app.ctx().forms().show(QStringLiteral("lis03")));
  }
  void invoice(int number, const QDate& date) {
    addRow("fatte", {{"codutente", kCompany}, {"anno", date.year()}, {"numero", number}, {"codtipdoc", "I1"},
                     {"dataor", date}, {"fl1ts", "T"}});
  }
  // One letter per invoice in number order: "FT" means invoice 1 is unlocked and invoice 2 still
  // locked.
  QString locks() {
    QStringList out;
    auto rs = db::Recordset::query(data, "SELECT fl1ts FROM fatte ORDER BY numero");
    for (; !rs.eof(); rs.moveNext()) out << rs.text("fl1ts");
    return out.join(QString());
  }
};

TEST_F(ArchiveCheckFormTest, TheUnlockWantsATypedDateAsksFirstAndTakesTheCompanysInvoices) {
  app.ws().codsoc = kCompany;
  app.ws().annolav = 2011;
  invoice(1, QDate(2011, 3, 1));
  invoice(2, QDate(2011, 9, 1));
  lis03* f = open();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->dataw->text(), "gg/mm/aaaa");
  EXPECT_TRUE(f->ProgressBar1->isHidden());

  // dataw still holds its gg/mm/aaaa hint, which is no date, so the press must end at the message
  // with both flags untouched.
  test::click(f->Command15);
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
  EXPECT_EQ(locks(), "TT");
  EXPECT_FALSE(f->Command15->isHidden());

  f->dataw->setText("30/06/2011");
  app.msgs().answer(MsgAnswer::No);
  test::click(f->Command15);
  EXPECT_EQ(app.msgs().shown().last().text, kAskArchiveBackupFirst);
  EXPECT_EQ(app.msgs().shown().last().defaultAnswer, MsgAnswer::No);
  EXPECT_EQ(locks(), "TT");

  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command15);
  // Invoice 1 of 1 March falls before the typed 30 June and turns to F; invoice 2 of 1 September
  // falls after it and keeps T.
  EXPECT_EQ(locks(), "FT");
  EXPECT_TRUE(f->Command15->isHidden());
  EXPECT_EQ(app.ws().datini, dayNumber(QDate(2011, 6, 30)));
  EXPECT_EQ(f->Label3->text(), "Elaborazione terminata ...");
  EXPECT_EQ(app.ws().annolav, 2011);
}

TEST_F(ArchiveCheckFormTest, TheSupplierConversionReadsTheMappedArchiveThroughMdbtools) {
  test::TempDir bin;
  const test::FakeMdbTools tools(bin.path());
  tools.addTable("fornito", "\"denom\",\"cf\",\"piva\",\"ind\",\"cap\",\"loc\",\"prov\"\n"
                            "\"ROSSI SRL\",,\"01234567890\",\"VIA VERDI 2\",\"00100\",\"ROMA\",\"RM\"\n");
  // Declared after bin, so it is destroyed first and PATH stops naming the folder before bin goes.
  const FakeToolsOnPath onPath(bin.path());
  lis03* f = open();
  ASSERT_TRUE(f);

  // No archive at the mapped path yet: said, nothing added, the button stays.
  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command13);
  EXPECT_TRUE(app.msgs().lastText().startsWith("L'archivio da convertire non si può leggere")) << app.msgs().lastText().toStdString();
  EXPECT_FALSE(f->Command13->isHidden());

  const QString archive = app.ctx().drives().toLocal(kSuppliersArchivePath);
  QDir().mkpath(QFileInfo(archive).absolutePath());
  QFile file(archive);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command13);
  // Compares just the last two arguments, the archive and the table, leaving the options before
  // them free.
  EXPECT_EQ(tools.arguments("mdb-export").mid(tools.arguments("mdb-export").size() - 2),
            (QStringList{archive, "fornito"}));
  EXPECT_EQ(data.scalar("SELECT dscfornitore FROM fornitori WHERE codfornitore = 1").toString(), "ROSSI SRL");
  EXPECT_TRUE(f->Command13->isHidden());
}

TEST_F(ArchiveCheckFormTest, TheNoteRepairWantsItsFourValuesBeforeAsking) {
  lis03* f = open();
  ASSERT_TRUE(f);
  f->clientew->setText("27");
  f->annow->setText("2008");
  f->daartw->setText("C8");
  test::click(f->Command12);
  EXPECT_EQ(app.msgs().lastText(), kMsgNoteRepairInputs);
  // One message in all: with aartw still empty, no question may follow the complaint.
  EXPECT_EQ(app.msgs().shown().size(), 1);

  addRow("articoli", {{"codart", "B024"}});
  addNote(5, 2008, 27, 0);
  // The line's code merely begins with the typed C8, yet the whole of C8001 must become B024, not
  // B024001.
  addRow("bolmo", {{"codute", kCompany}, {"bannoc", 2008}, {"bnumer", 5}, {"codtipdoc", "BO"}, {"bns", 1},
                   {"articoli", "C8001"}});
  f->aartw->setText("B024");
  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command12);
  EXPECT_EQ(data.scalar("SELECT articoli FROM bolmo").toString().trimmed(), "B024");
  EXPECT_TRUE(f->Command12->isHidden());
  // The other runs are still offered.
  EXPECT_FALSE(f->Command16->isHidden());
  EXPECT_FALSE(f->Command5->isHidden());
}

}  // namespace
}  // namespace orva::exchange
