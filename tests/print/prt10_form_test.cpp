/*
 * Drives the invoice print form through its buttons and its PDF call, then checks what reached the
 * recorded printers, the PDF folder, the status box and the shared session values. A test opens
 * the form on a range of invoice numbers, chooses a printer or goes straight to the PDF, and reads
 * the results back through the fixture's helpers. Message answers, installed printers and database
 * rows are set before the step that uses them, because the form reads them while it opens or runs.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "print/prt10.h"
#include "print_fixture.h"
#include "support/StandInForm.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The invoice print form, run as a user runs it.
class InvoicePrintFormTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    print::registerPrintForms(app.ctx());
    // The tests start from this one invoice with its one line. Number 46 is never added, which the
    // tests on gaps and missing invoices rely on.
    addInvoice(45);
    addInvoiceLine(45, 1);
  }
  print::prt10* open(int32_t first, int32_t last) {
    return showOnRange<print::prt10>(QStringLiteral("prt10"), kInvoiceSeries, first, last);
  }
  // Opened by the counter-sale list, which the run goes back to.
  print::prt10* openFromCounterSales(int32_t first, int32_t last) {
    return showGoingBack<print::prt10>(app, QStringLiteral("prt10"), first, last, app::AfterRangePrint::BackToCounterSales);
  }
  QStringList statusLines(print::prt10* form) {
    QStringList lines;
    // The stamp takes ten characters, so "09:15:02: Start" gives "Start". A line shorter than that
    // comes out empty.
    for (const QString& line : form->txtStatus->toPlainText().split(u'\n')) lines << line.mid(10);  // after "hh:mm:ss: "
    return lines;
  }
  QString pdfFolder() const { return app.root() + "/DATI/PDF"; }
  // Recorders come in the order of the print requests and add up over a test, so after a second
  // run the newest is last(). A request whose surface is not a PrintRecorder is passed over.
  QList<std::shared_ptr<PrintRecorder>> printed() {
    QList<std::shared_ptr<PrintRecorder>> out;
    for (const auto& request : app.prints().requests())
      if (auto recorder = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) out << recorder;
    return out;
  }
};

TEST_F(InvoicePrintFormTest, OpensReadyWithItsStatusBox) {
  print::prt10* form = open(45, 45);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Prt10-Stampa Fatture e Note di Credito");
  EXPECT_EQ(form->Label1->text(), "Conferma Stampa");
  EXPECT_EQ(form->Command3->text(), "Crea file PDF");
  EXPECT_EQ(form->Frame3->title(), "Percorso/Nome File");
  EXPECT_TRUE(form->flexp->isChecked());
  // Command1 starts disabled, so the tests that print call printerChosen before they click it. The
  // PDF needs no such choice.
  EXPECT_FALSE(form->Command1->isEnabled());
  EXPECT_TRUE(form->Command3->isEnabled());
  EXPECT_EQ(statusLines(form), QStringList{"Programma pronto per eseguire le operazioni desiderate"});
  // statusLines drops the stamp without looking at it, so its format is checked here on the raw
  // text.
  EXPECT_TRUE(form->txtStatus->toPlainText().contains(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d: ")));
}

TEST_F(InvoicePrintFormTest, TheA4RunAndTheContinuousRun) {
  print::prt10* form = open(45, 45);
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  form->copiew->setText("0");
  // Set before the click, because the question is asked while the click is being handled.
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_EQ(printed().first()->deviceName(), "Epson-Magazzino");
  EXPECT_EQ(printed().first()->copiesOf(), 1);  // 0 copies print one
  EXPECT_EQ(app.ws().ncopie, 1);
  EXPECT_TRUE(printed().first()->find("BOLLI(Es.ART.15)"));
  // A finished paper run closes the form, so the next run needs a newly opened one and the old
  // pointer is not used again.
  EXPECT_FALSE(app.ctx().forms().isOpen("prt10"));

  form = open(45, 45);
  form->printerChosen(form->DBCombo1->findText("HP-Ufficio"));
  test::click(form->Command2);
  ASSERT_EQ(printed().size(), 2);
  // The text found on the A4 run is absent here, which tells the two layouts apart; the amount
  // shows that the invoice itself did print.
  EXPECT_FALSE(printed().last()->find("BOLLI(Es.ART.15)"));
  EXPECT_TRUE(printed().last()->find("122,00"));
}

// A printer installed while the program runs, after the main menu filled
// its list: the form offers it when it opens and the run prints on it.
TEST_F(InvoicePrintFormTest, APrinterInstalledWhileRunningIsOfferedAndPrintsTheRun) {
  app.installedPrinters().setPrinters({"Canon-Sala", "HP-Ufficio", "Epson-Magazzino"});
  print::prt10* form = open(45, 45);
  ASSERT_EQ(form->DBCombo1->count(), 3);
  EXPECT_EQ(form->DBCombo1->itemText(0), "Canon-Sala");
  // The default printer keeps its name; its position moved with the list.
  EXPECT_EQ(form->DBCombo1->currentText(), "HP-Ufficio");
  // Positions count from 0: with Canon-Sala put in front, HP-Ufficio stands at 1. A position kept
  // from the shorter list would point at another printer.
  EXPECT_EQ(app.ws().nstpdef, 1);
  EXPECT_EQ(app.ws().nstpsel, 1);

  form->printerChosen(form->DBCombo1->findText("Canon-Sala"));
  EXPECT_EQ(app.ws().nstpsel, 0);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_EQ(printed().first()->deviceName(), "Canon-Sala");
  EXPECT_TRUE(printed().first()->find("BAR SPORT"));

  // Taken away again: the next form no longer offers it.
  app.installedPrinters().setPrinters({"HP-Ufficio", "Epson-Magazzino"});
  form = open(45, 45);
  EXPECT_EQ(form->DBCombo1->count(), 2);
  EXPECT_EQ(form->DBCombo1->findText("Canon-Sala"), -1);
}

TEST_F(InvoicePrintFormTest, ANoToTheQuestionOrALastNumberOfZeroPrintsNothing) {
  print::prt10* form = open(45, 45);
  form->printerChosen(0);
  app.msgs().answer(MsgAnswer::No);
  test::click(form->Command1);
  EXPECT_TRUE(printed().isEmpty());
  // No prints nothing and leaves the form where the clerk asked for the print.
  EXPECT_TRUE(app.ctx().forms().isOpen("prt10"));
  // The refused run left the form open, so it is closed before one is opened on the range 45 to 0.
  form->close();
  form = open(45, 0);
  form->printerChosen(0);
  test::click(form->Command2);
  EXPECT_EQ(app.msgs().lastText(), "Attenzione  !!  numero finale è zero ....");
  EXPECT_TRUE(printed().isEmpty());
}

TEST_F(InvoicePrintFormTest, ThePdfIsNamedFromTheInvoicesOwnCustomerAndDate) {
  app.ws().dclisel = "ALTRO CLIENTE";  // what an earlier form left
  print::prt10* form = open(45, 45);
  ASSERT_TRUE(form->creoPdf());
  // Customer 123 and invoice 45 are filled with zeros to six digits, and the name with blanks to
  // 20 characters: the 9 of "BAR SPORT" plus 11 blanks.
  const QString file = pdfFolder() + "/000123_BAR SPORT           _000045_15-03-2012.pdf";
  ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
  EXPECT_EQ(form->nomefile->text(), QDir::toNativeSeparators(file));
  const QStringList lines = statusLines(form);
  // The ready message from opening, then four lines from the run. The last one holds the elapsed
  // time, so only its start and end are compared.
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[1], "Start creazione  pdf ...");
  EXPECT_EQ(lines[2], "Imposto il file  " + QDir::toNativeSeparators(file));
  EXPECT_EQ(lines[3], "La stampa è stata terminata ... il file pdf è stato creato ...");
  EXPECT_TRUE(lines[4].startsWith('"' + QDir::toNativeSeparators(file) + "\" was created! (")) << lines[4].toStdString();
  EXPECT_TRUE(lines[4].endsWith(" seconds)"));
  EXPECT_TRUE(app.ctx().forms().isOpen("prt10"));
  EXPECT_EQ(app.ws().dclisel.trimmed(), "ALTRO CLIENTE");

  // A name with a path separator stays in the folder.
  ASSERT_TRUE(data.exec("UPDATE clienti SET dsccliente = 'ALFA/BETA\\GAMMA'"));
  ASSERT_TRUE(form->creoPdf());
  // Each separator becomes one underscore, so the name keeps its 15 characters and gets 5 blanks.
  EXPECT_TRUE(QFileInfo::exists(pdfFolder() + "/000123_ALFA_BETA_GAMMA     _000045_15-03-2012.pdf"));
}

TEST_F(InvoicePrintFormTest, ThePdfRunWritesEveryInvoiceOfTheRangeTheBoxesShow) {
  addInvoice(47);
  addInvoiceLine(47, 1);
  print::prt10* form = open(45, 47);
  ASSERT_TRUE(form->creoPdf());
  // entryList sorts by name, and both files begin with the same customer, so invoice 45 comes
  // before 47.
  const QStringList files = QDir(pdfFolder()).entryList({"*.pdf"});
  ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
  EXPECT_TRUE(files[0].contains("_000045_")) << files[0].toStdString();
  EXPECT_TRUE(files[1].contains("_000047_")) << files[1].toStdString();
  // The gap in the range is said, and the invoices on either side are written.
  EXPECT_TRUE(statusLines(form).join('\n').contains("Fattura 46: non esiste in archivio"));
}

// One open form goes through all the failures, so each run must read the company row and the
// number boxes afresh. The company row is deleted last because the earlier steps update it.
TEST_F(InvoicePrintFormTest, NoFolderAnUnwritableFolderOrNoInvoiceAreLoggedAndNothingIsCreated) {
  print::prt10* form = open(45, 45);
  ASSERT_TRUE(data.exec("UPDATE utenti SET cc = NULL"));
  EXPECT_FALSE(form->creoPdf());
  EXPECT_EQ(statusLines(form).last(), "Error[2]: cartella PDF non impostata nei dati della società");

  // A folder that a file stands in the way of cannot be written.
  QFile blocker(app.root() + "/BLOCCO");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ASSERT_TRUE(data.exec("UPDATE utenti SET cc = 'C:\\BLOCCO\\PDF'"));
  EXPECT_FALSE(form->creoPdf());
  EXPECT_TRUE(statusLines(form).last().startsWith("Error[3]: la cartella PDF ")) << statusLines(form).last().toStdString();

  // A usable folder again, so that the next failure can come only from the missing invoice.
  ASSERT_TRUE(data.exec("UPDATE utenti SET cc = 'C:\\DATI\\PDF'"));
  form->ninizw->setText("46");
  form->Nfiniw->setText("46");
  EXPECT_FALSE(form->creoPdf());
  EXPECT_EQ(statusLines(form).last(), "Error[4]: Fattura 46: non esiste in archivio");

  ASSERT_TRUE(data.exec("DELETE FROM utenti"));
  EXPECT_FALSE(form->creoPdf());
  EXPECT_EQ(statusLines(form).last(), "Error[1]: Il codice società non esiste in archivio.");
  // Looks through the log of all four runs, not just its last line.
  for (const QString& line : statusLines(form)) EXPECT_FALSE(line.contains("was created")) << line.toStdString();
  EXPECT_TRUE(QDir(pdfFolder()).entryList({"*.pdf"}).isEmpty());
}

TEST_F(InvoicePrintFormTest, ARunFromTheCounterSalesGoesBackThereOnce) {
  app.ctx().forms().registerForm("ven01", [this] { return new StandInForm(app.ctx(), "ven01"); });
  print::prt10* form = openFromCounterSales(45, 45);
  ASSERT_NE(form, nullptr);
  test::click(form->Command3);
  EXPECT_TRUE(app.ctx().forms().isOpen("ven01"));
  // The PDF run leaves the form open: its next run goes nowhere.
  app.ctx().forms().close("ven01");
  // ven01 had to be closed first, or it would still count as open from the first run and hide
  // whether the second one opened it.
  ASSERT_TRUE(app.ctx().forms().isOpen("prt10"));
  test::click(form->Command3);
  EXPECT_FALSE(app.ctx().forms().isOpen("ven01"));
}

TEST_F(InvoicePrintFormTest, ARunOpenedByNameGoesBackNowhere) {
  app.ctx().forms().registerForm("ven01", [this] { return new StandInForm(app.ctx(), "ven01"); });
  print::prt10* form = open(45, 45);
  test::click(form->Command3);
  EXPECT_FALSE(app.ctx().forms().isOpen("ven01"));
}

}  // namespace
}  // namespace orva::test
