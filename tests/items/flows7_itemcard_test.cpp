#include <QComboBox>

#include "flows7_fixture.h"
#include "items/card/ItemMessages.h"
#include "items/card/art20.h"
#include "items/list/art06.h"
#include "items/menu/lis01.h"
#include "support/UserKeys.h"

namespace orva::test::flows7 {
namespace {

// The demo's rates have no "20": a new item's card proposes no rate, and
// the item is saved only under one the rates hold, so that its list
// prices and its lines find their VAT.
TEST_F(DemoFlowTest, ANewItemOfTheDemoIsSavedOnlyWithARateTheTableHolds) {
  chooseEntry("mnucoli");
  auto* itemsMenu = find<lis01>("lis01");
  ASSERT_NE(itemsMenu, nullptr);
  test::click(itemsMenu->Command1);
  auto* list = find<art06>("art06");
  ASSERT_NE(list, nullptr);
  test::click(list->command2);
  auto* card = find<art20>("art20");
  ASSERT_NE(card, nullptr);
  const int items = field("SELECT COUNT(*) FROM articoli").toInt();

  EXPECT_TRUE(fx.ws().ivasel.trimmed().isEmpty());
  EXPECT_EQ(card->DBCombo4->currentIndex(), -1);
  card->desarw->setText("OLIO EXTRAVERGINE 1 L");
  card->cosbaw->setText("6,5");
  card->calcola();
  keyAsUser(card->Command2, Qt::Key_Return);
  EXPECT_EQ(lastMessage(), items::kMsgVatRequired);

  // The code the card used to propose, left in the working state by
  // another window: the card has still chosen none.
  fx.ws().ivasel = "20";
  fx.msgs().clear();
  keyAsUser(card->Command2, Qt::Key_Return);
  EXPECT_EQ(lastMessage(), items::kMsgVatRequired);
  EXPECT_EQ(field("SELECT COUNT(*) FROM articoli").toInt(), items);
  ASSERT_TRUE(isOpen("art20"));

  card->vatChosen(card->DBCombo4->findData(QStringLiteral("22")));
  fx.msgs().clear();
  keyAsUser(card->Command2, Qt::Key_Return);
  EXPECT_EQ(lastMessage(), items::kMsgNoBarcode);  // written; its barcodes come next
  EXPECT_EQ(field("SELECT COUNT(*) FROM articoli").toInt(), items + 1);
  EXPECT_EQ(field("SELECT ivart FROM articoli WHERE desart = 'OLIO EXTRAVERGINE 1 L'").toString(), "22");
}

}  // namespace
}  // namespace orva::test::flows7
