#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "app/forms/prtscr.h"
#include "platform/db/Database.h"
#include "platform/print/PrintSurface.h"
#include "support/AppFixture.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

class PrinterChoiceTest : public ::testing::Test {
 protected:
  PrinterChoiceTest() : fx(QDate(2012, 4, 30), {"Zeta-Laser", "Alfa-Ink", "Media"}) {}
  void SetUp() override {
    fx.withClientDb();
    fx.ws().drvcor = "C";
    refillPrinters(fx.ctx());
    registerForms(fx.ctx());
  }
  prtscr* open() { return static_cast<prtscr*>(fx.ctx().forms().show("prtscr")); }
  test::AppFixture fx;
};

TEST_F(PrinterChoiceTest, ListedByNameWithThePrinterInUseChosen) {
  prtscr* form = open();
  ASSERT_EQ(form->DBCombo1->count(), 3);
  EXPECT_EQ(form->DBCombo1->itemText(0), "Alfa-Ink");
  EXPECT_EQ(form->DBCombo1->itemText(2), "Zeta-Laser");
  EXPECT_EQ(form->DBCombo1->currentText(), "Zeta-Laser");
  EXPECT_EQ(fx.ws().nstpsel, 0);
  form->stampa();  // nothing chosen: the printer in use stays
  EXPECT_EQ(fx.ctx().printers().current(), "Zeta-Laser");
}

TEST_F(PrinterChoiceTest, ChoosingAndPrintingMakesItThePrinterInUse) {
  prtscr* form = open();
  form->printerChosen(form->DBCombo1->findText("Media"));
  EXPECT_EQ(fx.ws().nstpsel, 2);
  test::click(form->Command6);  // closing without "Stampa" changes nothing
  EXPECT_EQ(fx.ctx().printers().current(), "Zeta-Laser");

  form = open();
  form->printerChosen(form->DBCombo1->findText("Alfa-Ink"));
  form->stampa();
  EXPECT_EQ(fx.ctx().printers().current(), "Alfa-Ink");
  EXPECT_FALSE(fx.ctx().forms().isOpen("prtscr"));
}

TEST_F(PrinterChoiceTest, APrinterInstalledWhileRunningIsOfferedAndTakesThePrint) {
  // Installed after the main menu filled the list: the form reads the
  // system's list again when it opens, and the positions follow it.
  fx.installedPrinters().setPrinters({"Zeta-Laser", "Beta-Nuova", "Alfa-Ink", "Media"});
  prtscr* form = open();
  ASSERT_EQ(form->DBCombo1->count(), 4);
  EXPECT_EQ(form->DBCombo1->itemText(1), "Beta-Nuova");
  form->printerChosen(form->DBCombo1->findText("Media"));
  EXPECT_EQ(fx.ws().nstpsel, 3);
  form->stampa();
  EXPECT_EQ(fx.ctx().printers().current(), "Media");

  form = open();
  form->printerChosen(form->DBCombo1->findText("Beta-Nuova"));
  form->stampa();
  ASSERT_EQ(fx.ctx().printers().current(), "Beta-Nuova");
  const auto surface = fx.ctx().destinations().printer(fx.ctx().printers().current());
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->deviceName(), "Beta-Nuova");
}

// With no default printer and none chosen yet, the box shows the printer
// the print questions name ("STAMPA CON : ..."), the first the system
// lists, and "Stampa" takes it.
TEST_F(PrinterChoiceTest, WithNoPrinterInUseTheBoxShowsThePrinterTheQuestionsName) {
  fx.installedPrinters().useNone();
  fx.ws().stpdef.clear();
  ASSERT_EQ(fx.ctx().proposedPrinter(), "Zeta-Laser");
  prtscr* form = open();
  EXPECT_EQ(form->DBCombo1->currentText(), "Zeta-Laser");
  EXPECT_EQ(fx.ws().nstpsel, 0);
  form->stampa();
  EXPECT_EQ(fx.ctx().printers().current(), "Zeta-Laser");
}

// The program's own chooser is this form, waiting for the clerk: the
// printer picked with the keys and "Stampa" is the one chosen, and it is
// in use from then on; "Uscita" chooses none.
TEST_F(PrinterChoiceTest, TheChooserWaitsForTheClerksChoiceWithTheKeys) {
  fx.installedPrinters().useNone();
  fx.ws().stpdef.clear();
  PrinterChoiceWindow chooser(fx.ctx());
  struct Case {
    const char* what;
    bool print;
    QString chosen;
  };
  for (const Case& c : {Case{"Stampa", true, "Media"}, Case{"Uscita", false, QString()}}) {
    SCOPED_TRACE(c.what);
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* form = fx.ctx().forms().findAs<prtscr>("prtscr");
      if (!form) return;
      seen = form->isVisible() && QApplication::activeModalWidget() == form;
      if (c.print) {
        form->DBCombo1->setFocus();
        const int target = form->DBCombo1->findText("Media");
        for (int k = 0; k < 5 && form->DBCombo1->currentIndex() != target; ++k)
          QTest::keyClick(form->DBCombo1, form->DBCombo1->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        form->Command2->setFocus();
        QTest::keyClick(form->Command2, Qt::Key_Space);
      } else {
        form->Command6->setFocus();
        QTest::keyClick(form->Command6, Qt::Key_Space);
      }
    });
    EXPECT_EQ(chooser.choose(), c.chosen);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(fx.ctx().forms().isOpen("prtscr"));
  }
  EXPECT_EQ(fx.ctx().printers().current(), "Media");
}

TEST(PrinterChoiceMissing, PrinterInUseTakenAwayIsNotListedAndTheChoiceStartsAtFirstPosition) {
  test::AppFixture fx(QDate(2012, 4, 30), {"Uno", "Due", "Tre"});
  fx.withClientDb();
  refillPrinters(fx.ctx());
  fx.ctx().printers().select(1);
  fx.installedPrinters().setPrinters({"Uno", "Tre"});
  registerForms(fx.ctx());
  auto* form = static_cast<prtscr*>(fx.ctx().forms().show("prtscr"));
  EXPECT_EQ(form->DBCombo1->count(), 2);
  EXPECT_EQ(form->DBCombo1->currentIndex(), -1);
  EXPECT_EQ(fx.ws().nstpsel, 0);
  form->printerChosen(form->DBCombo1->findText("Tre"));
  EXPECT_EQ(fx.ws().nstpsel, 1);
  form->stampa();
  EXPECT_EQ(fx.ctx().printers().current(), "Tre");
}

}  // namespace
}  // namespace orva
