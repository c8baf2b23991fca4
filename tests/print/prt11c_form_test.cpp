/*
 * Runs the delivery-note dialogs prt11c and prt11e and checks the recorded prints. SetUp stores
 * note 45 with one line; a test opens a dialog on a range, gives printerChosen a list position,
 * and clicks Command1 for the A4 sheet or Command2 for the continuous form. A completed run closes
 * the dialog, so it is opened again for the next print. The batch reprint takes another way: it
 * loads the form on one document with its printer and calls printOpened.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "documents/SingleDocumentPrint.h"
#include "print/prt11c.h"
#include "print/prt11e.h"
#include "print_fixture.h"
#include "support/StandInForm.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The delivery-note print dialogs of the layouts "8" and "9", run as a user runs them.
class Layout89NoteFormTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    print::registerPrintForms(app.ctx());
    // With no payment code on the note, the printed terms have to come from the customer; the
    // archive test checks that the field is still null afterwards.
    addNote(45, {{"codpagamento", QVariant()}});
    addLine(45, 1);
  }
  print::Layout89NoteForm* open(const char* name, int32_t first, int32_t last) {
    return showOnRange<print::Layout89NoteForm>(QString::fromLatin1(name), kSeries, first, last);
  }
  // Opened by the counter-sale list, which the run goes back to.
  print::Layout89NoteForm* openFromCounterSales(const char* name, int32_t first, int32_t last) {
    return showGoingBack<print::Layout89NoteForm>(app, QString::fromLatin1(name), first, last,
                                        app::AfterRangePrint::BackToCounterSales);
  }
  QList<std::shared_ptr<PrintRecorder>> printed() { return recordersHandedOut(app); }
};

TEST_F(Layout89NoteFormTest, BothDialogsPrintOnA4AndOnTheirContinuousForm) {
  struct Case {
    const char* form;
    const char* caption;
    bool sheetNotice;  // the A4 sheet's Art. 62 notice, the box left ticked
  };
  for (const Case& c : {Case{"prt11c", "Prt11c-Stampa DDT", false},
                        Case{"prt11e", "Prt10e-Stampa Fatture e Note di Credito  210X305", true}}) {
    SCOPED_TRACE(c.form);
    // Drops the jobs of the dialog tested before, so the counts of 1 and 2 below belong to this
    // one.
    app.prints().clear();
    print::Layout89NoteForm* form = open(c.form, 45, 45);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), c.caption);
    EXPECT_FALSE(form->Command1->isEnabled());
    form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
    // A count of 0 still prints, as one copy.
    form->copiew->setText("0");
    test::click(form->Command1);
    ASSERT_EQ(printed().size(), 1);
    const auto sheet = printed().first();
    EXPECT_EQ(sheet->deviceName(), "Epson-Magazzino");
    EXPECT_EQ(sheet->copiesOf(), 1);
    EXPECT_TRUE(sheet->find("BOLLI(Es.ART.15)"));
    EXPECT_TRUE(sheet->find("3,66", true));  // 3,00 at 22 %: the figures of the note's lines
    // The two dialogs differ on the sheet only: prt11e prints the notice there and prt11c does
    // not, while both print it on the continuous form below.
    EXPECT_EQ(sheet->findContaining("Assolve") != nullptr, c.sheetNotice);
    EXPECT_FALSE(app.ctx().forms().isOpen(c.form));

    form = open(c.form, 45, 45);
    form->printerChosen(form->DBCombo1->findText("HP-Ufficio"));
    test::click(form->Command2);
    ASSERT_EQ(printed().size(), 2);
    EXPECT_FALSE(printed().last()->find("BOLLI(Es.ART.15)"));
    EXPECT_TRUE(printed().last()->findContaining("Assolve"));
    EXPECT_FALSE(app.ctx().forms().isOpen(c.form));
  }
}

TEST_F(Layout89NoteFormTest, APrintLeavesTheArchiveAndTheWorkingStateAsItFoundThem) {
  // A marker value that would show any run writing to lisatt.
  app.ws().lisatt = "07";
  for (const char* name : {"prt11c", "prt11e"}) {
    for (const bool sheet : {false, true}) {
      print::Layout89NoteForm* form = open(name, 44, 45);  // 44 is missing: skipped and said
      // Position 0 takes the first printer of the list, as its name does not matter in this test.
      form->printerChosen(0);
      test::click((sheet ? form->Command1 : form->Command2));
      EXPECT_TRUE(app.msgs().lastText().contains("44")) << name;
    }
  }
  // Two dialogs with two buttons each give four jobs; the missing 44 adds none.
  EXPECT_EQ(printed().size(), 4);
  for (const auto& r : printed()) EXPECT_TRUE(r->findContaining("RIMESSA DIRETTA 30 GG"));
  // Read back from the archive: the terms were printed, yet the stored note still has no payment
  // code.
  auto header = db::Recordset::query(data, "SELECT codpagamento FROM bolte WHERE numero = 45", {});
  EXPECT_TRUE(header.isNull("codpagamento"));
  EXPECT_EQ(app.ws().lisatt, "07");
}

TEST_F(Layout89NoteFormTest, TheCheckListsBatchReprintPrintsOneNoteOnTheLayout8Form) {
  // Loaded on the document, as the check list's reprint loads it.
  const QString printer = QStringLiteral("Epson-Magazzino");
  auto* form = app.ctx().forms().load<documents::SingleDocumentPrint>(
      QStringLiteral("prt11c"), documents::SingleDocumentOpening{noteKey(45), printer});
  ASSERT_NE(form, nullptr);
  // Returns true because note 45 is stored; the second load, on the missing 46, returns false and
  // leaves the job count at 1.
  EXPECT_TRUE(form->printOpened());
  ASSERT_EQ(printed().size(), 1);
  EXPECT_EQ(printed().first()->deviceName(), "Epson-Magazzino");
  EXPECT_TRUE(printed().first()->findContaining("Assolve"));
  EXPECT_EQ(textAtPlace(*printed().first(), 1, 204, 75), "/  45     15/03/2012   1 ");
  // The next document, loaded while the form is still there; one not in
  // the archive does not print.
  form = app.ctx().forms().load<documents::SingleDocumentPrint>(
      QStringLiteral("prt11c"), documents::SingleDocumentOpening{noteKey(46), printer});
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->printOpened());
  EXPECT_EQ(printed().size(), 1);
}

TEST_F(Layout89NoteFormTest, AnA4RunFromTheCounterSaleListGoesBackToIt) {
  // Registered before the run, which opens ven01 by name when it goes back.
  app.ctx().forms().registerForm("ven01", [this] { return new StandInForm(app.ctx(), "ven01"); });
  print::Layout89NoteForm* form = openFromCounterSales("prt11c", 45, 45);
  ASSERT_NE(form, nullptr);
  form->printerChosen(0);
  test::click(form->Command1);
  EXPECT_TRUE(app.ctx().forms().isOpen("ven01"));
}

}  // namespace
}  // namespace orva::test
