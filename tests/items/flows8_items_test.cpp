/*
 * Seeds two items and three sale lists, then clicks through the real windows and checks both what
 * they show and what the database holds. Both tests enter through the same helper, which leaves
 * one item chosen in the item list, and then branch to a different button of that list. The chosen
 * item and list are also checked in the shared workspace fields, so the order of the clicks
 * matters. Expected prices follow from the seeded cost and markups.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainMenuEntries.h"
#include "platform/forms/InPlaceGrid.h"
#include "flows8_fixture.h"
#include "items/list/art06.h"
#include "items/menu/lis01.h"
#include "items/pricelists/itemrows/ItemRowMessages.h"
#include "items/pricelists/itemrows/art13.h"
#include "items/pricelists/itemrows/lis04.h"
#include "items/pricelists/itemrows/lis05.h"
#include "support/Money.h"
#include "support/UserKeys.h"

namespace orva::test::flows8 {
namespace {

// From the main menu's items menu to the item list, and from an item of it
// to its rows in the sale lists: one row's card, and the item added to
// every list.
class ItemListsFlowTest : public FlowTest {
 protected:
  // The base SetUp runs first because the seeding writes through its database. A1 starts with rows
  // in "01" and "02" but none in "03", and B1 has none at all, so a test can tell an updated row
  // from a created one and notice a row given to the wrong item.
  void SetUp() override {
    FlowTest::SetUp();
    addUnit(*data, "PZ", "PEZZI");
    addVatCode(*data, "22", 22);
    addSaleListHeader(*data, "01", "LISTINO BASE", 30, {{"agcos", "S"}});
    addSaleListHeader(*data, "02", "LISTINO RIVENDITORI", 12.5);
    addSaleListHeader(*data, "03", "LISTINO INGROSSO", 0);
    addGroupItem(*data, "A1", "PASTA DI SEMOLA", 1, "ALIMENTARI", 10.0, "22", "8001234500017");
    addGroupItem(*data, "B1", "ACQUA MINERALE", 2, "BEVANDE", 4.0, "22", "8001234500024");
    // Only the first element names its type; the second is converted to it. The prices agree with
    // the cost of 10: 10 plus 30% is 13, and 10 plus 12.5% is 11.25.
    for (const auto& [list, price, markup] : {std::tuple{"01", 13.0, 30.0}, {"02", 11.25, 12.5}}) {
      addRow(*data, "listi01",
             {{"codlis", list}, {"codart", "A1"}, {"desart", "PASTA DI SEMOLA"}, {"umart", "PZ"}, {"ivart", "22"},
              {"cofart", 10.0}, {"przart", price}, {"ricart", markup}, {"datval", QDate(2012, 1, 1)},
              {"dsclistino", "LISTINO"}, {"dessot", "PASTE"}, {"przpub", 15.9}});
    }
  }

  // Main menu "&Gestione Articoli", "Elenco", and a click on the item.
  art06* itemList(const QString& item) {
    // The function returns a pointer, so the fatal ASSERT macros cannot be used here. A window
    // that does not open is recorded by EXPECT and gives nullptr, which the caller has to check.
    runMenuEntry(fx.ctx(), "mnucoli");
    auto* menu = openForm<lis01>("lis01");
    EXPECT_NE(menu, nullptr);
    if (!menu) return nullptr;
    EXPECT_TRUE(menu->Option3->isChecked());
    test::click(menu->Command1);
    EXPECT_FALSE(isOpen("lis01"));
    EXPECT_EQ(fx.ws().modart, "L");
    auto* list = openForm<art06>("art06");
    EXPECT_NE(list, nullptr);
    if (!list) return nullptr;
    activate(list);
    const int row = gridRowOf(list->flex1, item);
    EXPECT_GE(row, 0);
    const QModelIndex cell = list->flex1->model()->index(row, 1);
    // The click goes to the viewport because item views receive their mouse events there, and
    // visualRect is in viewport coordinates.
    QTest::mouseClick(list->flex1->viewport(), Qt::LeftButton, {}, list->flex1->visualRect(cell).center());
    EXPECT_EQ(fx.ws().artsel.trimmed(), item);
    return list;
  }

  // A click on the row of `list` in the grid of an item's rows.
  static void clickList(InPlaceGridView* grid, InPlaceTableModel* model, const QString& list) {
    // The row is found by its list code, so the grid's order does not matter. A failed ASSERT
    // leaves this helper only, and the calling test goes on.
    int row = -1;
    for (int r = 0; r < model->storedRows(); ++r)
      if (model->text(r, "codlis").trimmed() == list) row = r;
    ASSERT_GE(row, 0) << list.toStdString();
    const QModelIndex cell = model->index(row, model->fieldIndex("codlis"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  }

  // Counts the rows instead of reading one, since listField looks at the first match and would not
  // show a duplicate.
  int rowsOf(const QString& list, const QString& item) {
    return value(*data, "SELECT COUNT(*) FROM listi01 WHERE codlis = ? AND codart = ?", {list, item}).toInt();
  }
};

TEST_F(ItemListsFlowTest, OneRowsCardFromTheItemsRowsSavesItsPromotion) {
  art06* list = itemList("A1");
  ASSERT_NE(list, nullptr);

  test::click(list->Command7);
  EXPECT_TRUE(isOpen("art06"));
  auto* rows = openForm<lis04>("lis04");
  ASSERT_NE(rows, nullptr);
  activate(rows);
  EXPECT_EQ(rows->codarw->text(), "A1");
  EXPECT_EQ(rows->desarw->text(), "PASTA DI SEMOLA");
  EXPECT_EQ(rows->cosfiw->text(), "10,00");
  ASSERT_EQ(rows->Data1->storedRows(), 2);
  // No list is chosen until a row is clicked; the card opened next shows the list of that click.
  EXPECT_TRUE(fx.ws().lisatt.trimmed().isEmpty());
  clickList(rows->DBGrid1, rows->Data1, "01");
  EXPECT_EQ(fx.ws().lisatt, "01");

  test::click(rows->Command4);
  auto* card = openForm<art13>("art13");
  ASSERT_NE(card, nullptr);
  activate(card);
  EXPECT_EQ(card->codarw->text(), "A1");
  EXPECT_EQ(card->codlisw->text(), "01");
  EXPECT_EQ(card->deslisw->text(), "LISTINO BASE");
  EXPECT_EQ(card->desarw->text(), "PASTA DI SEMOLA");
  EXPECT_EQ(card->cosfinw->text(), "10");
  EXPECT_EQ(card->ricw->text(), "30");
  EXPECT_EQ(card->prezzow->text(), "13");
  EXPECT_EQ(card->margw->text(), "30,00");  // on the cost, at opening
  EXPECT_EQ(card->DBCombo1->currentText(), "PEZZI");
  EXPECT_EQ(card->DBCombo4->currentText(), "IVA 22");
  EXPECT_EQ(card->focusWidget(), card->ricw);

  // A new markup, the price computed again and its margin on the price.
  card->ricw->setText("25");
  // Return on the markup box recomputes the line: 10 plus 25% is 12.50, and the margin is now 2.50
  // / 12.50 = 20% of the price.
  card->pressKey(card->ricw, Qt::Key_Return);
  EXPECT_EQ(card->prezzow->text(), "12,50");
  EXPECT_EQ(card->margw->text(), "20,00");
  // A promotion of 10 percent for May.
  card->scoprow->setText("10");
  // 12.50 less 10% is 11.25. The promotion's margin is on the cost, 1.25 / 10 = 12.50%; on the
  // price it would be 11.11%.
  card->pressKey(card->scoprow, Qt::Key_Return);
  EXPECT_EQ(card->preprow->text(), "11,25");
  EXPECT_EQ(card->margpw->text(), "12,50");
  card->datpriw->setText("01/05/2012");
  // Day and month typed without separators or year; the saved date is checked below as 31 May
  // 2012.
  card->datprfw->setText("3105");
  // Emptied so that the check after the save sees only messages from the save itself.
  fx.msgs().clear();
  test::click(card->Command2);
  afterTheAction();
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().texts().join("|").toStdString();
  EXPECT_FALSE(isOpen("art13"));
  EXPECT_TRUE(isOpen("art06"));

  EXPECT_DOUBLE_EQ(listField(*data, "01", "A1", "ricart").toDouble(), 25.0);
  EXPECT_DOUBLE_EQ(listField(*data, "01", "A1", "przart").toDouble(), 12.5);
  EXPECT_DOUBLE_EQ(listField(*data, "01", "A1", "scopro").toDouble(), 10.0);
  EXPECT_DOUBLE_EQ(listField(*data, "01", "A1", "przpro").toDouble(), 11.25);
  EXPECT_EQ(listField(*data, "01", "A1", "datpri").toDate(), QDate(2012, 5, 1));
  EXPECT_EQ(listField(*data, "01", "A1", "datprf").toDate(), QDate(2012, 5, 31));
  EXPECT_EQ(listField(*data, "01", "A1", "datval").toDate(), QDate(2012, 1, 1));
  EXPECT_DOUBLE_EQ(listField(*data, "01", "A1", "cofart").toDouble(), 10.0);
  // the other list's row is not touched
  EXPECT_DOUBLE_EQ(listField(*data, "02", "A1", "przart").toDouble(), 11.25);

  // The rows of the item, still open behind, show what the card saved.
  ASSERT_TRUE(isOpen("lis04"));
  // The row is looked up again after the save instead of assuming its earlier position.
  int row01 = -1;
  for (int r = 0; r < rows->Data1->storedRows(); ++r)
    if (rows->Data1->text(r, "codlis").trimmed() == "01") row01 = r;
  ASSERT_GE(row01, 0);
  EXPECT_EQ(rows->Data1->decimal(row01, "przart"), dec("12.5"));
  EXPECT_EQ(rows->Data1->decimal(row01, "scopro"), 10);
}

// Three cases in one run: "01" is ticked and has a row, "02" has a row but gets unticked, and "03"
// is ticked without a row.
TEST_F(ItemListsFlowTest, TheItemAddedToTheTickedListsTwiceHasOneRowInEach) {
  art06* list = itemList("A1");
  ASSERT_NE(list, nullptr);
  test::click(list->Command5);
  EXPECT_TRUE(isOpen("art06"));
  auto* lists = openForm<lis05>("lis05");
  ASSERT_NE(lists, nullptr);
  activate(lists);
  ASSERT_EQ(lists->Data1->storedRows(), 3);
  // Every list ticked, the item priced at each list's markup.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(lists->Data1->text(r, "sel"), "Si") << r;
  // Cost 10 at markups of 30, 12.5 and 0 percent.
  EXPECT_EQ(lists->Data1->decimal(0, "prezzo"), 13);
  EXPECT_EQ(lists->Data1->decimal(1, "prezzo"), dec("11.25"));
  EXPECT_EQ(lists->Data1->decimal(2, "prezzo"), 10);

  // The list "02" unticked with a click on its tick.
  const QModelIndex tick = lists->Data1->index(1, lists->Data1->fieldIndex("sel"));
  QTest::mouseClick(lists->DBGrid1->viewport(), Qt::LeftButton, {}, lists->DBGrid1->visualRect(tick).center());
  EXPECT_EQ(lists->Data1->text(1, "sel"), "No");

  // The second run meets the rows left by the first and must update them; inserting again would
  // make the counts below 2.
  for (int run = 0; run < 2; ++run) {
    test::click(lists->Command1);
    EXPECT_EQ(lists->Label1->text(), items::kMsgCreationDone);
  }
  EXPECT_EQ(rowsOf("01", "A1"), 1);
  EXPECT_EQ(rowsOf("02", "A1"), 1);
  EXPECT_EQ(rowsOf("03", "A1"), 1);
  // The row created in "03": a markup of 0 leaves the price at the cost, the list description
  // comes from the header, and the subgroup is "." where the existing rows have "PASTE".
  EXPECT_DOUBLE_EQ(listField(*data, "03", "A1", "przart").toDouble(), 10.0);
  EXPECT_EQ(listField(*data, "03", "A1", "dsclistino").toString(), "LISTINO INGROSSO");
  EXPECT_EQ(listField(*data, "03", "A1", "dessot").toString(), ".");
  EXPECT_EQ(listField(*data, "03", "A1", "umart").toString(), "PZ");
  EXPECT_EQ(listField(*data, "03", "A1", "ivart").toString(), "22");
  EXPECT_EQ(listField(*data, "03", "A1", "desart").toString(), "PASTA DI SEMOLA");
  EXPECT_DOUBLE_EQ(listField(*data, "03", "A1", "cofart").toDouble(), 10.0);
  // the unticked list keeps its row as it was
  EXPECT_DOUBLE_EQ(listField(*data, "02", "A1", "przart").toDouble(), 11.25);
  EXPECT_EQ(listField(*data, "02", "A1", "dessot").toString(), "PASTE");
  // the ticked list's row takes the price, keeps its subgroup
  EXPECT_DOUBLE_EQ(listField(*data, "01", "A1", "przart").toDouble(), 13.0);
  EXPECT_EQ(listField(*data, "01", "A1", "dessot").toString(), "PASTE");
  // No other item got a row.
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM listi01 WHERE codart = 'B1'").toInt(), 0);
}

}  // namespace
}  // namespace orva::test::flows8
