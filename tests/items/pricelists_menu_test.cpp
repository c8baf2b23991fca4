#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "platform/forms/QueryGrid.h"

#include "app/MainMenuEntries.h"
#include "items/card/art20.h"
#include "items/list/art06.h"
#include "items/menu/lis01.h"
#include "items/card_fixture.h"

namespace orva::test {
namespace {

class ItemsMenuTest : public ItemFormsTest {
 protected:
  lis01* open() { return show<lis01>(QStringLiteral("lis01")); }
};

TEST_F(ItemsMenuTest, OpeningChoosesAllAndForgetsTheItem) {
  fx.ws().artsel = "A1";
  fx.ws().dlisatt = "LISTINO BASE";
  fx.ws().tipsel = "1";
  lis01* menu = open();
  EXPECT_EQ(menu->windowTitle(), "Articoli");
  EXPECT_TRUE(menu->Option3->isChecked());
  EXPECT_EQ(fx.ws().tipsel, " ");
  EXPECT_TRUE(fx.ws().artsel.trimmed().isEmpty());
  EXPECT_TRUE(fx.ws().dlisatt.trimmed().isEmpty());
}

TEST_F(ItemsMenuTest, AnOptionIsHandedOnAtOnce) {
  lis01* menu = open();
  menu->Option2->setChecked(true);
  EXPECT_EQ(fx.ws().tipsel, "2");
  menu->Option1->setChecked(true);
  EXPECT_EQ(fx.ws().tipsel, "1");
  menu->close();
  EXPECT_EQ(fx.ws().tipsel, "1");
}

TEST_F(ItemsMenuTest, ElencoOpensTheItemListOfTheChosenKind) {
  addItem(*data, "A1", {{"desart", "ACQUA"}, {"tipart", "1"}});
  addItem(*data, "B2", {{"desart", "BIRRA"}, {"tipart", "2"}});
  lis01* menu = open();
  menu->Option2->setChecked(true);
  menu->elenco();
  EXPECT_FALSE(isOpen("lis01"));
  EXPECT_EQ(fx.ws().modart, "L");
  auto* list = fx.ctx().forms().findAs<art06>("art06");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->model().rowCount(), 1);
  EXPECT_EQ(list->model().index(0, 0).data().toString(), "B2");
}

TEST_F(ItemsMenuTest, ElencoAtOnceListsEveryItem) {
  addItem(*data, "A1", {{"tipart", "1"}});
  addItem(*data, "B2", {{"tipart", "2"}});
  open()->elenco();
  auto* list = fx.ctx().forms().findAs<art06>("art06");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->model().rowCount(), 2);
}

TEST_F(ItemsMenuTest, NuovoHandsAnEmptyItemAndTheKindToTheCard) {
  // The kind the card finds in the working state when it loads; the item
  // an earlier form left there is not the card's. Opened on no item, the
  // card is in its "new item" mode.
  QString seenKind;
  fx.ctx().forms().registerForm("art20", [this, &seenKind] {
    seenKind = fx.ws().tipsel.str();
    return new art20(fx.ctx());
  });
  fx.ws().modart = "L";
  addItem(*data, "A1", {{"desart", "VECCHIO"}});
  lis01* menu = open();
  fx.ws().artsel = "A1";
  fx.ws().dartsel = "VECCHIO";
  menu->Option2->setChecked(true);
  menu->nuovo();
  EXPECT_FALSE(isOpen("lis01"));
  auto* card = fx.ctx().forms().findAs<art20>("art20");
  ASSERT_NE(card, nullptr);
  EXPECT_NE(card->codarw->text().trimmed(), "A1");
  EXPECT_FALSE(card->codarw->text().trimmed().isEmpty());
  EXPECT_TRUE(card->desarw->text().isEmpty());
  EXPECT_EQ(fx.ws().modart, "N");
  EXPECT_EQ(seenKind, "2");
}

TEST_F(ItemsMenuTest, NuovoOpensTheRealItemCardOnANewItem) {
  open()->nuovo();
  auto* card = fx.ctx().forms().findAs<art20>("art20");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->codarw->text().trimmed().isEmpty());  // the card proposes the new code
  EXPECT_TRUE(card->desarw->text().isEmpty());
}

TEST_F(ItemsMenuTest, TheMainMenuEntriesAndTheToolbarKeyAreThere) {
  fx.ws().codsoc = 1;
  EXPECT_TRUE(menuEntryAvailable(fx.ctx(), "mnucoli"));
  EXPECT_TRUE(menuEntryAvailable(fx.ctx(), "mnulis"));
  EXPECT_TRUE(toolbarKeyAvailable(fx.ctx(), "lis"));
  fx.ws().modart = "N";
  runToolbarKey(fx.ctx(), "lis");
  EXPECT_EQ(fx.ws().modart, "L");
  EXPECT_TRUE(isOpen("lis01"));
  runMenuEntry(fx.ctx(), "mnulis");
  EXPECT_TRUE(isOpen("lis06"));
}

}  // namespace
}  // namespace orva::test
