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

TEST_F(ItemsMenuTest, NuovoHandsAnEmptyItemToTheCard) {
  // The item an earlier form left in the working state is not the card's.
  // Opened on no item, the card is in its "new item" mode.
  fx.ws().modart = "L";
  addItem(*data, "A1", {{"desart", "VECCHIO"}});
  lis01* menu = open();
  fx.ws().artsel = "A1";
  fx.ws().dartsel = "VECCHIO";
  menu->nuovo();
  EXPECT_FALSE(isOpen("lis01"));
  auto* card = fx.ctx().forms().findAs<art20>("art20");
  ASSERT_NE(card, nullptr);
  EXPECT_NE(card->codarw->text().trimmed(), "A1");
  EXPECT_FALSE(card->codarw->text().trimmed().isEmpty());
  EXPECT_TRUE(card->desarw->text().isEmpty());
  EXPECT_EQ(fx.ws().modart, "N");
}

// The kind chosen in the menu is the new item's: "Fuori Listino" opens the
// card with "No Listino" ticked (it once came up "Listino"), and the item
// would be saved as that kind. "Tutti" chooses none: the card's own default.
TEST_F(ItemsMenuTest, NuovoOpensTheCardOnTheKindChosen) {
  struct Case {
    const char* option;
    bool listino;
    const char* stored;
  };
  for (const Case& c : {Case{"Option2", false, "2"}, Case{"Option1", true, "1"}, Case{"Option3", true, "1"}}) {
    SCOPED_TRACE(c.option);
    lis01* menu = open();
    menu->findChild<QRadioButton*>(QString::fromLatin1(c.option))->setChecked(true);
    menu->nuovo();
    auto* card = fx.ctx().forms().findAs<art20>("art20");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Option1->isChecked(), c.listino);
    EXPECT_EQ(card->Option2->isChecked(), !c.listino);
    // What the save stores as the item's kind.
    EXPECT_EQ(fx.ws().tipsel.trimmed(), QString::fromLatin1(c.stored));
    fx.msgs().answer(MsgAnswer::Yes);
    card->esci();
    ASSERT_FALSE(isOpen("art20"));
  }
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
