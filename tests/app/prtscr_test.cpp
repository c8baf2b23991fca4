#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "app/forms/prtscr.h"
#include "platform/db/Database.h"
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

TEST(PrinterChoiceMissing, PrinterInUseNotListedStartsAtFirstPosition) {
  test::AppFixture fx(QDate(2012, 4, 30), {"Uno", "Due"});
  fx.withClientDb();
  refillPrinters(fx.ctx());
  fx.ctx().printers().select(1);
  fx.withClientDb().exec("DELETE FROM stampanti WHERE descrizione = 'Due'");
  registerForms(fx.ctx());
  fx.ctx().forms().show("prtscr");
  EXPECT_EQ(fx.ws().nstpsel, 0);
}

}  // namespace
}  // namespace orva
