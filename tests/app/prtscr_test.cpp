#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "app/forms/prtscr.h"
#include "platform/db/Database.h"
#include "platform/print/PrintSurface.h"
#include "support/AppFixture.h"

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
  form->Command6->click();  // closing without "Stampa" changes nothing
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
