/*
 * Drives the price-list print form through its own buttons and checks what reaches the sheet, the
 * shown messages and the session fields in fx.ws(). The session's working list is 02 while open()
 * hands the form list 01, so the items on the sheet tell which list was printed. Prints have to be
 * redirected to the recorder before Command2, the print button, is clicked. A finished or empty
 * print closes the form, whereas a refused printer leaves it open.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainStartup.h"
#include "items/pricelists/printing/prt12.h"
#include "priceprint_fixture.h"
#include "app/SharedMessages.h"
#include "support/UserKeys.h"

namespace orva::items {
namespace {

using test::addListRow;

class Prt12Test : public test::ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    fx.withClientDb();
    refillPrinters(fx.ctx());  // HP-Ufficio (0, the default) and Epson-Magazzino (1)
    // Another window's working list: the form prints the one it is handed.
    fx.ws().lisatt = "02";
    fx.ws().dlisatt = "LISTINO INGROSSO";
    fx.ws().dessoc = "ALIMENTARI ROSSI SRL";
    fx.ws().prgfat = "1";
  }

  // The recorder is shared and outlives the form, so it can be read after the form closes. After a
  // click on Command2 the tests ask isOpen by name instead of using the returned pointer, since
  // the form may be gone.
  prt12* open() {
    fx.prints().sendAllTo(sheet);
    PriceListOpening base;
    base.list = "01";
    base.description = "LISTINO BASE";
    return fx.ctx().forms().show<prt12>("prt12", base);
  }

  std::shared_ptr<PrintRecorder> sheet = std::make_shared<PrintRecorder>();
};

TEST_F(Prt12Test, OpensOnTheWorkingList) {
  prt12* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Listini");
  // The description is blank-filled to 25 characters: LISTINO BASE has 12, so 13 blanks follow it.
  EXPECT_EQ(form->Label2->text(), "Listino : 01  " + QString("LISTINO BASE").leftJustified(25));
  EXPECT_TRUE(form->Option1->isChecked());
  EXPECT_TRUE(form->sel1->isChecked());
  EXPECT_TRUE(form->cli->isChecked());
  EXPECT_TRUE(form->nof->isChecked());
  EXPECT_FALSE(form->Frame4->isEnabled());
  EXPECT_EQ(form->DBCombo1->currentText(), "HP-Ufficio");
  EXPECT_EQ(form->DBCombo1->count(), 2);
  EXPECT_EQ(fx.ws().nstpsel, fx.ws().nstpdef);
  EXPECT_EQ(form->findChild<QRadioButton*>("gimp")->text(), "Per importanza");
}

// Without a PriceListOpening the form falls back on lisatt and dlisatt, here list 02. One item in
// each list shows that the printed rows agree with the label.
TEST_F(Prt12Test, OpenedByNameAloneItPrintsTheWorkingList) {
  addListRow(*data, "01", "A1", {{"przart", 1.0}});
  addListRow(*data, "02", "A3", {{"przart", 3.0}});
  fx.prints().sendAllTo(sheet);
  prt12* form = show<prt12>("prt12");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Label2->text(), "Listino : 02  " + QString("LISTINO INGROSSO").leftJustified(25));
  test::click(form->Command2);
  EXPECT_NE(sheet->find("A3"), nullptr);
  EXPECT_EQ(sheet->find("A1"), nullptr);
}

TEST_F(Prt12Test, InternalUseEnablesItsOptions) {
  prt12* form = open();
  test::click(form->usoi);
  EXPECT_TRUE(form->Frame4->isEnabled());
  EXPECT_TRUE(form->nof->isChecked());
  EXPECT_FALSE(form->sif->isChecked());
  // Going back to the customer list does not disable the frame again.
  test::click(form->cli);
  EXPECT_TRUE(form->Frame4->isEnabled());
}

TEST_F(Prt12Test, TheSelectionOfTheOptions) {
  prt12* form = open();
  EXPECT_EQ(form->selection().listCode, "01");
  EXPECT_EQ(form->selection().order, PriceListOrder::Code);
  EXPECT_FALSE(form->selection().vanSalesOnly);
  test::click(form->sel2);
  EXPECT_TRUE(form->selection().vanSalesOnly);
  test::click(form->gru);
  EXPECT_EQ(form->selection().order, PriceListOrder::Group);
  test::click(form->gimp);
  EXPECT_EQ(form->selection().order, PriceListOrder::Importance);
  // The internal-use list knows no importance order: the order last
  // clicked holds.
  test::click(form->Option2);
  test::click(form->gimp);
  test::click(form->usoi);
  EXPECT_EQ(form->selection().order, PriceListOrder::Description);
  // usoi is still on, so Option1 sets the code order and the click on gimp leaves it in place.
  test::click(form->Option1);
  test::click(form->gimp);
  EXPECT_EQ(form->selection().order, PriceListOrder::Code);
}

TEST_F(Prt12Test, PrintsTheCustomerListOnTheChosenPrinterAndCloses) {
  addListRow(*data, "01", "A1", {{"przart", 1.0}});
  addListRow(*data, "01", "A2", {{"przart", 2.0}});
  addListRow(*data, "02", "A3", {{"przart", 3.0}});
  prt12* form = open();
  const int epson = form->DBCombo1->findText("Epson-Magazzino");
  form->DBCombo1->setCurrentIndex(epson);
  // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the handler is
  // called directly. nstpsel then holds the printer's row, 1.
  form->printerChosen(epson);
  EXPECT_EQ(fx.ws().nstpsel, 1);
  test::click(form->Command2);

  EXPECT_EQ(fx.ctx().printers().current(), "Epson-Magazzino");
  EXPECT_EQ(sheet->documents(), 1);
  EXPECT_NE(sheet->find("  LISTINO CLIENTI  "), nullptr);
  EXPECT_NE(sheet->find("A2"), nullptr);
  EXPECT_EQ(sheet->find("A3"), nullptr);
  EXPECT_NE(sheet->find("ALIMENTARI ROSSI SRL     "), nullptr);
  // artsel is left on the last item printed, blank-filled to 15 characters.
  EXPECT_EQ(fx.ws().artsel, QString("A2").leftJustified(15));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  EXPECT_FALSE(isOpen("prt12"));
}

TEST_F(Prt12Test, PrintsTheInternalListWithSupplierLines) {
  addListRow(*data, "01", "A1", {{"przart", 10.0}, {"cofart", 8.0}});
  test::addSupplierRow(*data, "F1", "A1", "GROSSISTA", 7.5);
  prt12* form = open();
  test::click(form->usoi);
  test::click(form->sif);
  test::click(form->Command2);
  EXPECT_NE(sheet->find("  LISTINO USO INTERNO  "), nullptr);
  EXPECT_NE(sheet->find("GROSSISTA"), nullptr);
  EXPECT_EQ(fx.ctx().printers().current(), "HP-Ufficio");
  EXPECT_FALSE(isOpen("prt12"));
}

TEST_F(Prt12Test, AnEmptySelectionSaysSoAndStartsNoJob) {
  // The list does hold a row, but its tv of N keeps it out of the van-sales selection, so the
  // emptiness comes from the filter.
  addListRow(*data, "01", "A1", {{"przart", 1.0}, {"tv", "N"}});
  prt12* form = open();
  test::click(form->sel2);
  test::click(form->Command2);
  ASSERT_EQ(fx.msgs().shown().size(), 1);
  EXPECT_EQ(fx.msgs().shown()[0].text, "Per questa selezione non ci sono dati da stampare !!!");
  EXPECT_EQ(fx.msgs().shown()[0].icon, MsgIcon::Information);
  EXPECT_TRUE(sheet->items().isEmpty());
  EXPECT_EQ(sheet->documents(), 0);
  EXPECT_EQ(sheet->page(), 0);
  EXPECT_FALSE(isOpen("prt12"));
}

TEST_F(Prt12Test, ARowWithoutPriceNamesItsItem) {
  addListRow(*data, "01", "E1", {{"przart", 1.0}});
  // The invalid QVariant stores Null, which counts as no price. A message results, yet the job
  // still counts as one document and the form closes.
  addListRow(*data, "01", "E2", {{"przart", QVariant()}});
  prt12* form = open();
  test::click(form->Command2);
  EXPECT_EQ(fx.msgs().lastText(),
            "Il codice podotto " + QString("E2").leftJustified(15) + " è senza prezzo di vendita !!!");
  EXPECT_EQ(sheet->documents(), 1);
  EXPECT_FALSE(isOpen("prt12"));
}

TEST_F(Prt12Test, APrinterNoLongerInstalledIsRefused) {
  addListRow(*data, "01", "A1", {{"przart", 1.0}});
  prt12* form = open();
  // The installed printers are numbered 0 and 1, so 7 matches neither. The refusal comes before a
  // document starts.
  fx.ws().nstpsel = 7;
  test::click(form->Command2);
  EXPECT_EQ(fx.msgs().lastText(), kMsgPrinterNotInstalled);
  EXPECT_EQ(sheet->documents(), 0);
  EXPECT_TRUE(isOpen("prt12"));
  test::click(form->Command6);
  EXPECT_FALSE(isOpen("prt12"));
}

}  // namespace
}  // namespace orva::items
