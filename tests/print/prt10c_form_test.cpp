/*
 * Runs the two invoice print dialogs through the application's form catalogue and checks what
 * reaches the printer. SetUp stores invoice 45 with one line; a test then opens a dialog on a
 * range of numbers, picks a printer and clicks Command1 for the A4 sheet or Command2 for the
 * continuous form. The jobs land in recorders, which printed() and documents() read back. A
 * completed run closes its dialog, so a second print needs a newly opened form and the earlier
 * pointer must not be used again.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "documents/SingleDocumentPrint.h"
#include "app/SharedMessages.h"
#include "print/PrintMessages.h"
#include "print/prt10c.h"
#include "print/prt10e.h"
#include "print_fixture.h"
#include "support/StandInForm.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The invoice print dialogs of the layouts "8" and "9", run as a user runs them.
class Layout89FormTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    print::registerPrintForms(app.ctx());
    // The payment code is stored as null so that the printed terms have to come from the customer;
    // the archive test relies on this and checks that the null is still there after printing.
    addInvoice(45, {{"codpagamento", QVariant()}});
    addInvoiceLine(45, 1);
  }
  print::Layout89InvoiceForm* open(const char* name, int32_t first, int32_t last) {
    return showOnRange<print::Layout89InvoiceForm>(QString::fromLatin1(name), kInvoiceSeries, first, last);
  }
  // Opened by the counter-sale list, which the run goes back to.
  print::Layout89InvoiceForm* openFromCounterSales(const char* name, int32_t first, int32_t last) {
    return showGoingBack<print::Layout89InvoiceForm>(app, QString::fromLatin1(name), first, last,
                                        app::AfterRangePrint::BackToCounterSales);
  }
  // Calls printerChosen directly with the printer's position in the form's list. findText gives -1
  // for a name the list does not hold, so the name has to be one the form offers.
  void choose(print::Layout89InvoiceForm* form, const QString& printer) {
    form->printerChosen(form->DBCombo1->findText(printer));
  }
  bool isOpen(const char* name) { return app.ctx().forms().isOpen(QString::fromLatin1(name)); }
  QList<std::shared_ptr<PrintRecorder>> printed() { return recordersHandedOut(app); }
  // Adds up the documents inside the recorders, so the count holds whether a range goes out as one
  // job or as several.
  int documents() {
    int n = 0;
    for (const auto& r : printed()) n += r->documents();
    return n;
  }
};

TEST_F(Layout89FormTest, BothDialogsPrintOnA4AndOnTheirContinuousForm) {
  struct Case {
    const char* form;
    const char* caption;
    bool noticeBox;
    double numberX;  // where the continuous form's number row starts
  };
  for (const Case& c : {Case{"prt10c", "Prt10-Stampa Fatture e Note di Credito", false, 204},
                        Case{"prt10e", "Prt10e-Stampa Fatture e Note di Credito  210X305", true, 204}}) {
    SCOPED_TRACE(c.form);
    // Without this the size checks of 1 and 2 below would also count the jobs of the dialog tested
    // before.
    app.prints().clear();
    print::Layout89InvoiceForm* form = open(c.form, 45, 45);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), c.caption);
    EXPECT_EQ(form->ninizw->text(), "45");
    EXPECT_EQ(form->flexp != nullptr, c.noticeBox);
    if (form->flexp) EXPECT_TRUE(form->flexp->isChecked());
    EXPECT_FALSE(form->Command1->isEnabled());
    choose(form, "Epson-Magazzino");
    EXPECT_TRUE(form->Command1->isEnabled());
    // An empty copies box counts as one copy, both for the job and for the ncopie left in the
    // working state.
    form->copiew->setText("");
    test::click(form->Command1);
    ASSERT_EQ(printed().size(), 1);
    EXPECT_EQ(printed().first()->deviceName(), "Epson-Magazzino");
    EXPECT_EQ(printed().first()->copiesOf(), 1);
    EXPECT_EQ(app.ws().ncopie, 1);
    // The A4 run prints this caption and the continuous run does not, so it tells the two layouts
    // apart.
    EXPECT_TRUE(printed().first()->find("BOLLI(Es.ART.15)"));
    EXPECT_FALSE(isOpen(c.form));

    form = open(c.form, 45, 45);
    choose(form, "HP-Ufficio");
    form->copiew->setText("3");
    test::click(form->Command2);
    ASSERT_EQ(printed().size(), 2);
    const auto continuous = printed().last();
    // The 3 typed above has no effect here: the continuous run asks the printer for a single copy.
    EXPECT_EQ(continuous->copiesOf(), 1);
    EXPECT_FALSE(continuous->find("BOLLI(Es.ART.15)"));
    EXPECT_TRUE(continuous->findContaining("Assolve"));
    EXPECT_TRUE(continuous->find("122,00", true));
    EXPECT_FALSE(isOpen(c.form));
  }
  // The loop ends with prt10e's continuous run, so the last recorder carries that form's paper,
  // 210 by 305 mm. Reordering the cases would change what this checks.
  EXPECT_EQ(printed().last()->paperMmOf(), QSizeF(210, 305));
}

TEST_F(Layout89FormTest, Layout9NoticeFollowsItsBoxTickedAtEveryOpening) {
  print::Layout89InvoiceForm* form = open("prt10e", 45, 45);
  form->flexp->setChecked(false);
  form->close();
  form = open("prt10e", 45, 45);
  EXPECT_TRUE(form->flexp->isChecked());
  // Closing dropped the first untick, so the box has to be cleared again for the notice to stay
  // off the print.
  form->flexp->setChecked(false);
  choose(form, "HP-Ufficio");
  test::click(form->Command2);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_FALSE(printed().first()->findContaining("Assolve"));
}

TEST_F(Layout89FormTest, TheYearTypedIsTheYearPrinted) {
  // Two invoices now share the number 45: the one from SetUp, of 2012 with a total of 122,00, and
  // this one of 2011 with 61,00. The year typed decides which is printed.
  addInvoice(45, {{"anno", 2011}, {"totale", 61.0}});
  addInvoiceLine(45, 1, {{"bannoc", 2011}});
  print::Layout89InvoiceForm* form = open("prt10c", 45, 45);
  EXPECT_EQ(form->annow->text(), "2012");
  form->annow->setText("2011");
  choose(form, "HP-Ufficio");
  test::click(form->Command2);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_TRUE(printed().first()->find("61,00", true));
  EXPECT_FALSE(printed().first()->find("122,00", true));
}

TEST_F(Layout89FormTest, MissingInvoicesAreSkippedAndSaid) {
  addInvoice(47);
  addInvoiceLine(47, 1);
  print::Layout89InvoiceForm* form = open("prt10c", 44, 47);
  choose(form, "HP-Ufficio");
  test::click(form->Command2);
  // In the range 44 to 47 only 45, from SetUp, and 47 are stored, so two documents print and the
  // message names 44 and 46.
  EXPECT_EQ(documents(), 2);
  EXPECT_TRUE(app.msgs().lastText().contains("44")) << app.msgs().lastText().toStdString();
  EXPECT_TRUE(app.msgs().lastText().contains("46"));
}

TEST_F(Layout89FormTest, APrinterNoLongerInstalledIsSaidAndNothingPrints) {
  // Canon-Sala is installed before the form opens so that the list can offer it.
  app.installedPrinters().setPrinters({"HP-Ufficio", "Epson-Magazzino", "Canon-Sala"});
  print::Layout89InvoiceForm* form = open("prt10e", 45, 45);
  choose(form, "Canon-Sala");
  // Taken away while the form stands open.
  app.installedPrinters().setPrinters({"HP-Ufficio", "Epson-Magazzino"});
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgPrinterNotInstalled);
  EXPECT_TRUE(app.prints().requests().isEmpty());
}

TEST_F(Layout89FormTest, NoCompanyRowStopsTheRunWithItsMessage) {
  data.exec("DELETE FROM utenti");
  print::Layout89InvoiceForm* form = open("prt10c", 45, 45);
  choose(form, "HP-Ufficio");
  test::click(form->Command2);
  EXPECT_EQ(app.msgs().lastText(), print::kMsgNoCompanyRow);
  EXPECT_EQ(documents(), 0);
}

TEST_F(Layout89FormTest, APrintLeavesTheArchiveAndTheWorkingStateAsItFoundThem) {
  // A marker value set before the runs, so that a run which overwrote lisatt would show at the
  // end.
  app.ws().lisatt = "07";
  for (const char* name : {"prt10c", "prt10e"}) {
    for (const bool sheet : {false, true}) {
      print::Layout89InvoiceForm* form = open(name, 45, 45);
      choose(form, "HP-Ufficio");
      test::click((sheet ? form->Command1 : form->Command2));
    }
  }
  // Two dialogs with two buttons each make four runs of one document.
  EXPECT_EQ(documents(), 4);
  // The customer's payment terms printed, never written into the invoice.
  for (const auto& r : printed()) EXPECT_TRUE(r->findContaining("RIMESSA DIRETTA 30 GG"));
  auto header = db::Recordset::query(data, "SELECT codpagamento FROM fatte WHERE numero = 45", {});
  EXPECT_TRUE(header.isNull("codpagamento"));
  EXPECT_EQ(app.ws().lisatt, "07");
}

TEST_F(Layout89FormTest, TheCheckListsBatchReprintPrintsOneInvoiceOnTheLayout8Form) {
  // Loaded on the document, as the check list's reprint loads it.
  const QString printer = QStringLiteral("Epson-Magazzino");
  auto* form = app.ctx().forms().load<documents::SingleDocumentPrint>(
      QStringLiteral("prt10c"), documents::SingleDocumentOpening{invoiceKey(45), printer});
  ASSERT_NE(form, nullptr);
  // The result tells whether the document went out: true here, false below for 46, which is not
  // stored.
  EXPECT_TRUE(form->printOpened());
  ASSERT_EQ(printed().size(), 1);
  // The run's printer, not the default one the form's list shows.
  EXPECT_EQ(printed().first()->deviceName(), "Epson-Magazzino");
  EXPECT_TRUE(printed().first()->findContaining("Assolve"));
  EXPECT_EQ(textAtPlace(*printed().first(), 1, 204, 75), "/  45     15/03/2012   1 ");
  // The next document, loaded while the form is still there; one not in
  // the archive does not print.
  form = app.ctx().forms().load<documents::SingleDocumentPrint>(
      QStringLiteral("prt10c"), documents::SingleDocumentOpening{invoiceKey(46), printer});
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->printOpened());
  EXPECT_EQ(printed().size(), 1);
}

TEST_F(Layout89FormTest, AnA4RunFromTheCounterSaleListGoesBackToIt) {
  // The run opens ven01 on its way back, so the catalogue needs a factory for it before the click.
  app.ctx().forms().registerForm("ven01", [this] { return new StandInForm(app.ctx(), "ven01"); });
  print::Layout89InvoiceForm* form = openFromCounterSales("prt10e", 45, 45);
  ASSERT_NE(form, nullptr);
  choose(form, "HP-Ufficio");
  test::click(form->Command1);
  EXPECT_TRUE(isOpen("ven01"));
}

}  // namespace
}  // namespace orva::test
