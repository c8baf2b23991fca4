/*
 * Drives the sale list chooser from the menu entry to the rows editor. Opening the chooser blanks
 * the working list in the shared state; choosing a row and confirming puts the list and the date
 * there, closes the chooser and opens the editor on that list. Enter on a row opens the editor
 * too, but leaves the chooser open and the date as it was. The editor's look-up refuses an item
 * the list holds and fills the boxes with one it lacks.
 */
#include "flows7_fixture.h"
#include "items/listlookup/lis08.h"
#include "items/lookup15/Art15.h"
#include "items/lookup15/PriceRowChoice.h"
#include "items/pricelists/rows/RowsGridModel.h"
#include "items/pricelists/rows/art12.h"
#include "support/UserKeys.h"

namespace orva::test::flows7 {
namespace {

using items::pricerows::art12;

// The sale lists of the demo: "01" (every item) and "02" (restaurants and
// hotels, generated from the groups).
class SaleListChooserFlowTest : public DemoFlowTest {
 protected:
  lis08* openChooser() {
    chooseEntry("mnulisdat");
    return find<lis08>("lis08");
  }
};

TEST_F(SaleListChooserFlowTest, TheMenuEntryOpensTheChooserWhichDropsTheWorkingList) {
  // Filled beforehand, so that the blanks checked below can only come from opening the chooser.
  fx.ws().lisatt = "01";
  fx.ws().dlisatt = "LISTINO BASE";
  lis08* chooser = openChooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->windowTitle(), "Gestione Listini");
  EXPECT_TRUE(fx.ws().lisatt.isBlank());
  EXPECT_EQ(fx.ws().dlisatt.trimmed(), "");
  EXPECT_EQ(chooser->data1w->text(), "30/04/2012");
  EXPECT_TRUE(column(chooser->flex1, 0).contains("02"));
  test::click(chooser->Command2);
  EXPECT_FALSE(isOpen("lis08"));
  EXPECT_TRUE(fx.ws().lisatt.isBlank());
}

TEST_F(SaleListChooserFlowTest, TheChosenListAndDateReachTheRowsEditorAndItsLookUp) {
  // Item 8 is left out of the hotel list, so that it can be added.
  ASSERT_TRUE(data->exec("DELETE FROM listi01 WHERE codlis = '02' AND codart = '8'"));
  lis08* chooser = openChooser();
  ASSERT_NE(chooser, nullptr);
  // Confirming before choosing is refused, and the date is taken.
  chooser->data1w->setText("15/05/2012");
  test::click(chooser->Command1);
  EXPECT_EQ(lastMessage(), "ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
  EXPECT_EQ(lastIcon(), MsgIcon::Critical);
  ASSERT_TRUE(isOpen("lis08"));
  EXPECT_FALSE(isOpen("art12"));

  ASSERT_TRUE(goToRow(chooser->flex1, "02"));
  // goToRow only moves the grid's current row; the choice is made by passing that row to the click
  // handler.
  chooser->rowClicked(chooser->flex1->currentIndex().row());
  chooser->data1w->setText("01/06/2012");
  fx.msgs().clear();
  test::click(chooser->Command1);
  EXPECT_FALSE(isOpen("lis08"));
  // The text is read day first: 01/06/2012 is 1 June, not the 15 May of the refused attempt.
  EXPECT_EQ(fx.ws().datvsel, QDate(2012, 6, 1));
  auto* editor = find<art12>("art12");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(fx.ws().lisatt, "02");
  EXPECT_EQ(editor->deslisw->text().trimmed(), "02  LISTINO RISTORAZIONE E HO");
  EXPECT_FALSE(column(editor->flex1, items::pricerows::column::Codice).contains("8"));
  EXPECT_TRUE(column(editor->flex1, items::pricerows::column::Codice).contains("1"));

  // F3 in the item box: the look-up tests the list shown.
  press(editor->codarw, Qt::Key_F3);
  auto* lookup = find<Art15>("Art15");
  ASSERT_NE(lookup, nullptr);
  enterOnRow(lookup->flex1, "1");
  EXPECT_EQ(lastMessage(), items::kMsgItemAlreadyInList);
  ASSERT_TRUE(isOpen("Art15"));
  // Without this the refusal of item 1 would still be recorded and fail the check for no messages
  // after item 8.
  fx.msgs().clear();
  enterOnRow(lookup->flex1, "8");
  EXPECT_FALSE(isOpen("Art15"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  // The code arrives padded to 15 characters: "8" and 14 blanks.
  EXPECT_EQ(editor->codarw->text(), QString("8").leftJustified(15));
  EXPECT_EQ(editor->desartw->text(), "RISME CARTA A4 80 G");
  EXPECT_EQ(editor->umw->text(), "CF");
  EXPECT_EQ(editor->ivaw->text(), "22");
  EXPECT_EQ(editor->datavw->text(), "30/04/2012");
  // The form's focusWidget() names its child that last took the focus, even while the window is
  // not active.
  EXPECT_EQ(editor->focusWidget(), editor->ricaw);
}

TEST_F(SaleListChooserFlowTest, EnterOnAListOpensTheEditorAndKeepsTheChooser) {
  lis08* chooser = openChooser();
  ASSERT_NE(chooser, nullptr);
  // Read after the chooser has opened, so that the comparison at the end covers only what Enter
  // does.
  const QDate before = fx.ws().datvsel;
  enterOnRow(chooser->flex1, "02");
  EXPECT_TRUE(isOpen("lis08"));
  auto* editor = find<art12>("art12");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->deslisw->text().trimmed(), "02  LISTINO RISTORAZIONE E HO");
  EXPECT_EQ(fx.ws().datvsel, before);
}

}  // namespace
}  // namespace orva::test::flows7
