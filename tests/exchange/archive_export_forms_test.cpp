/*
 * Runs the accountant's and the retail chains' export forms from the typed fields down to the
 * bytes on disk. Every test starts from the one invoice of SetUp, number 3 of 5 March 2012, and
 * most put an old file at the target path first. After a click they compare the message, the file,
 * the form's fields and, for the accountant, the counter row in parametri. A refused run must
 * leave the old file and the button as they were. Shown messages pile up in app.msgs(), so a test
 * clears them before it expects a silent run.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/FormCatalog.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/accountant/AccountantMessages.h"
#include "exchange/accountant/trxqem.h"
#include "exchange/archive_exports_fixture.h"
#include "exchange/chains/ChainMessages.h"
#include "exchange/chains/bol08.h"
#include "exchange/chains/trxmov2.h"
#include "exchange/chains/trxmov3.h"
#include "platform/PlatformMessages.h"
#include "platform/format/ItalianDate.h"
#include "support/UserKeys.h"

namespace orva::exchange {
namespace {

class ArchiveExportFormsTest : public test::ArchiveExportsFixture {
 protected:
  // The base fixture is built before these members, so app is ready to map the drive paths here.
  QString accountantPath = app.ctx().drives().toLocal(QStringLiteral("C:\\orva\\ft.da"));
  QString chainPath = app.ctx().drives().toLocal(QStringLiteral("C:\\filconad1.txt"));

  void SetUp() override {
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.annolav = 2012;
    ws.dessoc = "ORVA DEMO S.R.L.";
    registerArchiveExchangeForms(app.ctx());
    addCustomer(5, QStringLiteral("CONAD SUD"), QStringLiteral("1"));
    // The counter row holds the last number used: with 41 stored, the accountant form proposes 42.
    addRow("parametri", {{"tipo", "01A"}, {"cliente", 41}});
    addInvoice(3, "FA", QDate(2012, 3, 5), 5, {{"totale", 1234.5}});
    addLine(3, "FA", 2012, 1, "A", 2, 1.5);
  }
  template <class F>
  F* open(const char* name) {
    // The name and F have to match: the cast gives null for a form of another type, which the
    // tests assert on before using it.
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }
};

TEST_F(ArchiveExportFormsTest, OpeningTheAccountantFormTouchesNoFileAndABadDateLeavesIt) {
  // Written before the form opens, so that any write made by merely opening it would show as
  // changed bytes.
  oldFile(accountantPath);
  auto* f = open<trxqem>("trxqem");
  ASSERT_TRUE(f);
  EXPECT_EQ(bytesOf(accountantPath), "FILE PRECEDENTE\r\n");
  EXPECT_EQ(f->primow->text(), "42");
  EXPECT_TRUE(f->nor->isChecked());
  // The first number is locked while nor is chosen; choosing sir, as the next test does, unlocks
  // it.
  EXPECT_FALSE(f->primow->isEnabled());
  EXPECT_FALSE(f->ven->isChecked() || f->acq->isChecked());

  // "Elabora" without a kind says what to choose.
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgAccountantNoKind);
  EXPECT_EQ(bytesOf(accountantPath), "FILE PRECEDENTE\r\n");

  f->ven->setChecked(true);
  // Well formed but no day of the calendar, so the run has to stop before it touches the file.
  f->data1w->setText(QStringLiteral("31/02/2012"));
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
  EXPECT_EQ(bytesOf(accountantPath), "FILE PRECEDENTE\r\n");
  EXPECT_FALSE(f->Command1->isHidden());
}

TEST_F(ArchiveExportFormsTest, ARenumberingRunFromTheFormWritesTheFileAndShowsItsTotal) {
  auto* f = open<trxqem>("trxqem");
  ASSERT_TRUE(f);
  f->ven->setChecked(true);
  f->sir->setChecked(true);
  EXPECT_TRUE(f->primow->isEnabled());
  f->data1w->setText(QStringLiteral("01/03/2012"));
  f->data2w->setText(QStringLiteral("31/03/2012"));
  test::click(f->Command1);
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  // The offset counts from zero, so these are columns 117 to 128: two fields of six characters,
  // each holding 42 aligned to the right.
  EXPECT_EQ(bytesOf(accountantPath).mid(116, 12), "    42    42");
  // The 1234.5 of SetUp's invoice, shown with the Italian thousands point and decimal comma.
  EXPECT_EQ(f->importow->text(), "1.234,50");
  EXPECT_TRUE(f->Command1->isHidden());
  EXPECT_FALSE(f->Label1->isHidden());
  EXPECT_TRUE(f->ProgressBar1->isHidden());
  EXPECT_EQ(app.ws().datini, dayNumber(QDate(2012, 3, 1)));
  EXPECT_EQ(app.ws().datfin, dayNumber(QDate(2012, 3, 31)));
  // The counter moves from 41 to the number just used, not to the next free one.
  EXPECT_EQ(data.scalar("SELECT cliente FROM parametri WHERE tipo = '01A'").toInt(), 42);
}

// Another user's export moved the counter after this form proposed 42: the
// press is refused naming the next free number, which the form now
// proposes; the next press goes on from it.
TEST_F(ArchiveExportFormsTest, ARunAfterAnotherUsersExportIsToldAndGoesOnFromTheNextFreeNumber) {
  oldFile(accountantPath);
  auto* f = open<trxqem>("trxqem");
  ASSERT_TRUE(f);
  ASSERT_EQ(f->primow->text(), "42");
  f->ven->setChecked(true);
  f->sir->setChecked(true);
  f->data1w->setText(QStringLiteral("01/03/2012"));
  f->data2w->setText(QStringLiteral("31/03/2012"));
  // Runs after the form has read 41, so the 42 it shows is out of date while the table already
  // says 60.
  ASSERT_TRUE(data.exec("UPDATE parametri SET cliente = 60 WHERE tipo = '01A'"));  // the other user's run
  test::click(f->Command1);
  // The message takes the file's path, the counter found (60) and the next free number (61).
  EXPECT_EQ(app.msgs().lastText(), kMsgAccountantCounterMoved.arg(accountantPath).arg(60).arg(61));
  EXPECT_EQ(f->primow->text(), "61");
  EXPECT_FALSE(f->Command1->isHidden());
  EXPECT_EQ(bytesOf(accountantPath), "FILE PRECEDENTE\r\n");
  EXPECT_EQ(data.scalar("SELECT cliente FROM parametri WHERE tipo = '01A'").toInt(), 60);

  app.msgs().clear();
  // Nothing is typed again: the dates, the choices and the corrected 61 are still on the form.
  test::click(f->Command1);
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  EXPECT_EQ(bytesOf(accountantPath).mid(116, 12), "    61    61");
  EXPECT_EQ(data.scalar("SELECT cliente FROM parametri WHERE tipo = '01A'").toInt(), 61);
}

// The purchases go through the same form; a range without documents says
// so and leaves the file, the counter and the total.
TEST_F(ArchiveExportFormsTest, ThePurchaseRunAndAnEmptyRangeFromTheForm) {
  addRow("fornitori", {{"codfornitore", 12}, {"dscfornitore", "FORNITORE SPA"}});
  // The document date (8 March) and the registration date (9 March) differ on purpose, so the file
  // shows which of them it carries.
  ASSERT_TRUE(data.exec("INSERT INTO pnota (codutente, codpnota, nriga, registro, tipoiva, datare, datadocumento, "
                        "numdocumento, gruppo, conto, sottoco, importoa, da) "
                        "VALUES (1, 1, 1, 'RA', 'I', '2012-03-09', '2012-03-08', 'A/1', 25, 30, 12, 61, 'A')"));
  oldFile(accountantPath);
  auto* f = open<trxqem>("trxqem");
  ASSERT_TRUE(f);
  f->acq->setChecked(true);
  // A marker value: if the run without documents wrote a total, 7,00 would be gone.
  f->importow->setText(QStringLiteral("7,00"));
  f->data1w->setText(QStringLiteral("01/01/2011"));
  f->data2w->setText(QStringLiteral("31/12/2011"));
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgExportNothing);
  EXPECT_EQ(f->importow->text(), "7,00");
  EXPECT_EQ(bytesOf(accountantPath), "FILE PRECEDENTE\r\n");
  EXPECT_FALSE(f->Command1->isHidden());

  app.msgs().clear();
  // Day and month alone are completed with the working year of SetUp, so the range becomes 1 to 31
  // March 2012 and takes in the purchase.
  f->data1w->setText(QStringLiteral("0103"));
  f->data2w->setText(QStringLiteral("3103"));
  test::click(f->Command1);
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  const QByteArray file = bytesOf(accountantPath);
  EXPECT_EQ(file.mid(130, 1), "2");
  // The date is datadocumento, 8 March, and not datare, 9 March.
  EXPECT_EQ(file.mid(402, 20), "      08/03/20120012");  // no series to keep: six blanks
  EXPECT_EQ(f->importow->text(), "61,00");
  // A purchase run moves the counter too, from 41 to 42; the empty run before it left it alone, or
  // this would be 43.
  EXPECT_EQ(data.scalar("SELECT cliente FROM parametri WHERE tipo = '01A'").toInt(), 42);
  EXPECT_TRUE(f->Command1->isHidden());
}

TEST_F(ArchiveExportFormsTest, TheChainFormRefusesAFileNumberTheCardCannotHoldAndNamesItsFile) {
  app.ws().pathdati = "C:\\DATI\\dati.mdb";
  oldFile(chainPath);
  auto* f = open<trxmov2>("trxmov2");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->filcow->text(), "1");
  f->data1w->setText(QStringLiteral("01/03/2012"));
  f->data2w->setText(QStringLiteral("31/03/2012"));
  // One digit is the most the file number may have, so 10 is refused before the old file is opened
  // for writing.
  f->filcow->setText(QStringLiteral("10"));
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgChainFileNumber);
  EXPECT_EQ(bytesOf(chainPath), "FILE PRECEDENTE\r\n");

  // Invoices in the period, none of file 2's customers: said so (not that
  // the period has nothing), and the old file stays.
  app.msgs().clear();
  f->filcow->setText(QStringLiteral("2"));
  test::click(f->Command1);
  // The arguments are the one invoice found in the period and the file number asked for. Customer
  // 5 has disk 1, so it belongs to file 1 and not to file 2.
  EXPECT_EQ(app.msgs().lastText(), kMsgChainNoCustomerOfFile.arg(1).arg(2));
  EXPECT_FALSE(QFile::exists(app.ctx().drives().toLocal(QStringLiteral("C:\\filconad2.txt"))));

  app.msgs().clear();
  f->filcow->setText(QStringLiteral("1"));
  test::click(f->Command1);
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  // The start of the record carries invoice 3 as 000003 and 5 March 2012 as 120305.
  EXPECT_TRUE(bytesOf(chainPath).startsWith("0100001000003120305"));
  EXPECT_EQ(f->Label1->text(), kLabelChainFilePrepared + QStringLiteral("C:\\filconad1.txt"));
  EXPECT_TRUE(f->Command1->isHidden());

  auto* todis = open<trxmov4>("trxmov4");
  ASSERT_TRUE(todis);
  EXPECT_EQ(todis->windowTitle(), kCaptionTodisForm);
}

TEST_F(ArchiveExportFormsTest, TheCipacFileIsTheCompanysAndItsCheckListMakesARowTheWorkingDocument) {
  // Moves customer 5 from disk 1 to S, the mark by which the trxmov run picks its customers.
  ASSERT_TRUE(data.exec("UPDATE clienti SET disk = 'S'"));
  addRow("articoli", {{"codart", "A"}, {"codartcli", "XY1"}});
  const QString kzr = app.ctx().drives().toLocal(QStringLiteral("C:\\orva\\kzr.txt"));
  const QString volp = app.ctx().drives().toLocal(QStringLiteral("C:\\orva\\volp.txt"));
  // Only kzr.txt is there beforehand; volp.txt is not, so finding it after the run would mean this
  // company's export had written the wrong file.
  oldFile(kzr);
  auto* f = open<trxmov>("trxmov");
  ASSERT_TRUE(f);
  f->data1w->setText(QStringLiteral("01/03/2012"));
  f->data2w->setText(QStringLiteral("31/03/2012"));
  test::click(f->Command3);
  auto* list = app.ctx().forms().findAs<bol08>("bol08");
  ASSERT_TRUE(list);
  // Taking a row puts its document into the shared working state, hence the invoice's date in
  // datadoc on the next line.
  list->takeRow(0);
  EXPECT_EQ(app.ws().datadoc, QDate(2012, 3, 5));

  test::click(f->Command1);
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  EXPECT_TRUE(bytesOf(kzr).startsWith("0100001000003120305"));
  EXPECT_FALSE(QFile::exists(volp));
  EXPECT_TRUE(f->Command3->isHidden());
  // Article codes are stored padded with blanks to 15 characters, so the comparison trims them.
  EXPECT_EQ(app.ws().artsel.trimmed(), "A");
}

}  // namespace
}  // namespace orva::exchange
