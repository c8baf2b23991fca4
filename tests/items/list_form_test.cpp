/*
 * Drives the item list form art06 over a small database and checks what reaches its grid, the
 * working state and the forms it opens. A test writes the filter into the working state, shows the
 * form, then acts on its boxes, buttons or rows. Results are read back from the grid, from the
 * fields of fx.ws(), from the last message and from which forms are open. Filter and starting code
 * must be in the working state before the form is shown, since loading takes them from there. The
 * last test adds a second database connection to tell a grid that was read again from one that was
 * not.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "platform/forms/QueryGrid.h"
#include <QTableView>

#include "card_fixture.h"
#include "documents/StockMoves.h"
#include "support/UserKeys.h"
#include "items/card/ItemMessages.h"
#include "items/barcodes/ean01.h"
#include "items/card/art20.h"
#include "items/list/art06.h"
#include "items/pricelists/itemrows/lis04.h"
#include "items/pricelists/itemrows/lis05.h"

namespace orva::test {
namespace {

// Four items whose gaps the tests rely on: A1 is complete, C3 has no supplier and D4 no
// description. A1 and D4 are of kind 1, B2 and C3 of kind 2, so either filter leaves two rows.
// Changing a description or supplier here shifts the expected orders below.
class ItemListTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    addItem(*data, "A1", {{"desart", "ACQUA NATURALE"}, {"tipart", "1"}, {"umart", "PZ"}, {"imbart", 6},
                          {"ivart", "22"}, {"codafo", "F-A1"}, {"desfor", "FONTI DEL NORD"}, {"cofart", 0.19},
                          {"desgru", "BEVANDE"}});
    addItem(*data, "B2", {{"desart", "BIRRA CHIARA"}, {"tipart", "2"}, {"desfor", "BIRRIFICIO"}});
    addItem(*data, "C3", {{"desart", "CAFFE MACINATO"}, {"tipart", "2"}, {"desfor", ""}});
    addItem(*data, "D4", {{"desart", ""}, {"tipart", "1"}, {"desfor", "ROSSI"}});
  }

  // Fills the working state first and shows the form last. An empty `tipsel` lists both kinds;
  // `from` is the code the rows start at, none when left out.
  art06* openList(const char* tipsel, const QString& from = {}) {
    fx.ws().tipsel = tipsel;
    fx.ws().artsel = from;
    fx.ws().dlisatt = "LISTINO BASE";
    return show<art06>(QStringLiteral("art06"));
  }

  // Gives the codes in grid order, so a comparison checks the sorting as well as the rows found.
  static QStringList codes(const art06* list) {
    QStringList found;
    for (int row = 0; row < list->model().rowCount(); ++row) found << list->model().index(row, 0).data().toString();
    return found;
  }

  // Moving the current row is enough for the buttons to work on that item; no click is needed.
  static void selectRow(art06* list, int row) { list->flex1->setCurrentIndex(list->model().index(row, 0)); }
};

TEST_F(ItemListTest, LoadingShowsTheItemsOfTheFilterAndSaysWhich) {
  art06* list = openList("");
  EXPECT_EQ(list->windowTitle(), "Gestione Articoli");
  EXPECT_EQ(codes(list), QStringList({"A1", "B2", "C3", "D4"}));
  // The list name is padded to 25 characters before the filter's label: LISTINO BASE has 12, so 13
  // blanks follow it.
  const QString listName = QStringLiteral("LISTINO BASE").leftJustified(25);
  EXPECT_EQ(list->deslisw->text(), listName + " T U T T I ");
  EXPECT_EQ(list->model().headerData(1, Qt::Horizontal).toString(), "Descrizione");
  // The cost stored as 0.19 is shown with a decimal comma.
  EXPECT_EQ(list->model().index(0, 7).data().toString(), "0,19");
  list->close();

  // B2 is of kind 2 as well but comes before C3, so the starting code leaves it out.
  list = openList("2", "C3");
  EXPECT_EQ(codes(list), QStringList({"C3"}));
  EXPECT_EQ(list->deslisw->text(), listName + " Fuori Listino ");
  list->close();
  list = openList("1");
  EXPECT_EQ(codes(list), QStringList({"A1", "D4"}));
  EXPECT_EQ(list->deslisw->text(), listName + " In Listino");
}

// From the unfiltered list the first switch goes to kind 1, the next to kind 2. There is no way
// back to the full list among these steps.
TEST_F(ItemListTest, CambiaSwitchesBetweenItemsInAndOutOfTheLists) {
  art06* list = openList("");
  list->cambia();
  EXPECT_EQ(fx.ws().tipsel, "1");
  EXPECT_EQ(codes(list), QStringList({"A1", "D4"}));
  list->cambia();
  EXPECT_EQ(fx.ws().tipsel, "2");
  EXPECT_EQ(codes(list), QStringList({"B2", "C3"}));
  // The heading still has the label written at loading, although the filter is now 2: switching
  // changes the rows and `tipsel`, not this text.
  EXPECT_EQ(list->deslisw->text(), QStringLiteral("LISTINO BASE").leftJustified(25) + " T U T T I ");
}

TEST_F(ItemListTest, TypingSearchesFromTheTextAndEnterSearchesForItAnywhere) {
  art06* list = openList("");
  list->ricw->setText("BI");
  // Typing alone lists descriptions from the text onwards, in order: BIRRA, then CAFFE, which does
  // not contain BI. Enter then narrows this to the descriptions that contain it.
  EXPECT_EQ(codes(list), QStringList({"B2", "C3"}));
  list->pressKey(list->ricw, Qt::Key_Return);
  EXPECT_EQ(codes(list), QStringList({"B2"}));
  list->ricw->setText("CHIARA");
  list->pressKey(list->ricw, Qt::Key_Return);
  // CHIARA is the second word of B2's description. A search from the text would find nothing, as
  // CAFFE sorts before CHIARA, so this row can come only from the search Enter makes.
  EXPECT_EQ(codes(list), QStringList({"B2"}));
  list->ricw->clear();
  list->pressKey(list->ricw, Qt::Key_Return);
  // An empty text matches every item, and the order is by description: D4, whose description is
  // blank, comes first.
  EXPECT_EQ(codes(list), QStringList({"D4", "A1", "B2", "C3"}));
  list->codw->setText("C");
  // The code box sorts by code and starts at C, whatever the description search left behind.
  EXPECT_EQ(codes(list), QStringList({"C3", "D4"}));
  list->forw->setText("NORD");
  list->pressKey(list->forw, Qt::Key_Return);
  EXPECT_EQ(codes(list), QStringList({"A1"}));
  // Command8 drops the supplier search and brings back the full list by description.
  test::click(list->Command8);
  EXPECT_EQ(codes(list), QStringList({"D4", "A1", "B2", "C3"}));
}

TEST_F(ItemListTest, TheBarcodeSearchShowsTheItemOfTheCode) {
  addBarcode(*data, "9000000000028", "B2");
  addBarcode(*data, "9000000000011", "A1");
  art06* list = openList("");
  // The eleven characters typed are the inside of B2's barcode, without its leading 9 and its
  // final 8. A1's barcode has a 1 where the 2 is, so it does not match.
  list->Eanw->setText("00000000002");
  list->pressKey(list->Eanw, Qt::Key_Return);
  EXPECT_EQ(codes(list), QStringList({"B2"}));
  EXPECT_EQ(fx.ws().artsel.trimmed(), "B2");
  // The working state keeps the text as typed, not the full barcode it was found in.
  EXPECT_EQ(fx.ws().eansel.trimmed(), "00000000002");

  list->Eanw->setText("12345");
  list->pressKey(list->Eanw, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgBarcodeMissing);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  // A failed search leaves the rows of the previous one on show.
  EXPECT_EQ(codes(list), QStringList({"B2"}));
}

TEST_F(ItemListTest, TakingARowHandsTheItemOnAndOnlyEnterOpensTheCard) {
  art06* list = openList("");
  list->gridClicked(0);
  const WorkingState& ws = fx.ws();
  EXPECT_EQ(ws.artsel.trimmed(), "A1");
  EXPECT_EQ(ws.dartlis.trimmed(), "ACQUA NATURALE");
  EXPECT_EQ(ws.ivasel, "22");
  EXPECT_EQ(ws.afosel.trimmed(), "F-A1");
  EXPECT_EQ(ws.dforsel.trimmed(), "FONTI DEL NORD");
  EXPECT_EQ(ws.dgrusel.trimmed(), "BEVANDE");
  // A click where there is no row keeps what was taken.
  list->gridClicked(17);
  EXPECT_EQ(ws.artsel.trimmed(), "A1");

  selectRow(list, 1);
  // These keys must not open the card even with a row selected. Escape does not close the list
  // either, since the Enter that follows still works on it.
  list->pressKey(list->flex1, Qt::Key_Right);
  list->pressKey(list->flex1, Qt::Key_F5);
  list->pressKey(list->flex1, Qt::Key_Delete);
  list->pressKey(list->flex1, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("art20"));
  list->pressKey(list->flex1, Qt::Key_Return);
  ASSERT_TRUE(isOpen("art20"));
  EXPECT_EQ(fx.ws().artsel.trimmed(), "B2");
  EXPECT_TRUE(isOpen("art06"));
}

TEST_F(ItemListTest, TheButtonsCheckTheItemTakenBeforeOpeningAnything) {
  // The forms the buttons open, shown on the item they are handed.
  FormRegistry& forms = fx.ctx().forms();
  // Registered before the list opens anything, so that the buttons find a form under each of these
  // names.
  forms.registerForm("ean01", [this] { return new items::ean01(fx.ctx()); });
  forms.registerForm("lis04", [this] { return new lis04(fx.ctx()); });
  forms.registerForm("lis05", [this] { return new lis05(fx.ctx()); });
  art06* list = openList("");
  // Nothing taken yet.
  test::click(list->Command5);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgSelectItemFirst);
  test::click(list->Command4);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgSelectItemFirst);
  EXPECT_FALSE(isOpen("art20"));

  selectRow(list, 2);  // C3: no supplier
  test::click(list->Command3);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgSupplierMissing);
  // D4 has a supplier, so the check that stopped C3 passes and the one on the description is
  // reached.
  selectRow(list, 3);  // D4: no description
  test::click(list->Command3);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDescriptionMissingForBarcodes);
  test::click(list->Command7);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDescriptionMissingForPriceLists);
  EXPECT_FALSE(isOpen("ean01"));
  EXPECT_FALSE(isOpen("lis04"));

  // A1 has both supplier and description, so the same buttons now open their forms.
  selectRow(list, 0);
  test::click(list->Command3);
  EXPECT_TRUE(isOpen("ean01"));
  test::click(list->Command7);
  EXPECT_TRUE(isOpen("lis04"));
  test::click(list->Command5);
  EXPECT_TRUE(isOpen("lis05"));
}

TEST_F(ItemListTest, DeletingRemovesTheItemWithItsBarcodes) {
  for (const char* ean : {"9000000000011", "9000000000028", "9000000000035"}) addBarcode(*data, ean, "A1");
  addItem(*data, "M5", {{"desart", "MOSSO"}, {"qven", 3.0}});
  art06* list = openList("");
  list->gridClicked(0);
  // The answer is set before `elimina`, because the question is asked and answered inside that
  // call.
  fx.msgs().answer(MsgAnswer::No);
  list->elimina();
  EXPECT_EQ(count(*data, "articoli"), 5);
  fx.msgs().answer(MsgAnswer::Yes);
  list->elimina();
  EXPECT_EQ(count(*data, "articoli"), 4);
  // Three barcodes belonged to A1; one left behind would point to an item that no longer exists.
  EXPECT_EQ(count(*data, "codean"), 0);
  EXPECT_EQ(codes(list), QStringList({"B2", "C3", "D4", "M5"}));

  // An item with sales is refused as the card refuses it.
  list->gridClicked(3);
  fx.msgs().answer(MsgAnswer::Yes);
  list->elimina();
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgItemMoved);
  EXPECT_EQ(count(*data, "articoli"), 4);

  // The item taken is no longer among the rows shown: nothing is deleted.
  list->ricw->setText("Z");
  fx.msgs().answer(MsgAnswer::Yes);
  list->elimina();
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgSelectItemFirst);
  EXPECT_EQ(count(*data, "articoli"), 4);
}

TEST_F(ItemListTest, TheNewItemButtonClosesTheListAndOpensABlankCard) {
  art06* list = openList("1");
  list->gridClicked(0);
  test::click(list->command2);
  EXPECT_FALSE(isOpen("art06"));
  ASSERT_TRUE(isOpen("art20"));
  EXPECT_EQ(fx.ws().modart, "N");
  // A1 was taken before the button was pressed; its description must not reach the new card.
  EXPECT_TRUE(fx.ws().dartsel.isBlank());
  // The exit button blanks the filter; closing otherwise keeps it.
  list = openList("1");
  list->close();
  EXPECT_EQ(fx.ws().tipsel, "1");
  list = openList("1");
  test::click(list->Cmdesc);
  EXPECT_FALSE(isOpen("art06"));
  EXPECT_TRUE(fx.ws().tipsel.isBlank());
}

TEST_F(ItemListTest, ANewItemStartsAsTheKindOfItemsListed) {
  // The list's own kind, as loaded or switched, whatever the register says by then.
  struct Case {
    const char* loaded;
    bool switched;
    bool inLists, outOfLists;
  };
  for (const Case& c : {Case{"2", false, false, true}, Case{"1", false, true, false}, Case{"1", true, false, true},
                        Case{"", false, true, false}}) {
    SCOPED_TRACE(std::string(c.loaded) + (c.switched ? " switched" : ""));
    art06* list = openList(c.loaded);
    if (c.switched) test::click(list->Command1);
    // Blanks the shared filter after loading, so the card can get the right kind only from what
    // the list itself remembers.
    fx.ws().tipsel = "";
    test::click(list->command2);
    auto* card = fx.ctx().forms().findAs<art20>(QStringLiteral("art20"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Option1->isChecked(), c.inLists);
    EXPECT_EQ(card->Option2->isChecked(), c.outOfLists);
    // Closed so that the next case finds its own new card and not this one.
    card->close();
  }
}

// A sale line moves one item's counters, which the list does not show:
// told as that item's change, it has the list read again only when the
// list holds the item. A card's save, told as many items, always does.
TEST_F(ItemListTest, AnItemsCountersMovedByALineReadTheListAgainOnlyWhenItHoldsTheItem) {
  addItem(*data, "Z9", {{"desart", "ZUCCHERO"}, {"tipart", "9"}, {"tipges", "M"}});
  ASSERT_TRUE(data->exec("UPDATE articoli SET tipges = 'M'"));
  // Lets the changes made so far be told before the list opens, so that later readings come from
  // the sales alone.
  afterTheAction();
  art06* list = openList("1");
  ASSERT_EQ(codes(list), QStringList({"A1", "D4"}));
  // A failed ASSERT inside a lambda leaves the lambda only; the test itself would go on.
  const auto sell = [this](const char* item) {
    ASSERT_TRUE(documents::moveSaleStock(*data, {QStringLiteral("SI"), QString::fromLatin1(item), QString(),
                                                 Currency::fromInt(1)}));
  };
  // What another program writes is seen when the list reads again.
  std::unique_ptr<db::Database> other = db::Database::open(data->path(), data->schema());
  ASSERT_TRUE(other);
  // A1's description is the probe: this connection is not the one the list listens to, so the grid
  // shows the new text only once something else makes it read again.
  ASSERT_TRUE(other->exec("UPDATE articoli SET desart = 'ACQUA FRIZZANTE' WHERE codart = 'A1'"));
  sell("Z9");
  afterTheAction();
  EXPECT_EQ(list->model().index(0, 1).data().toString(), "ACQUA NATURALE") << "an item the list does not hold";
  sell("A1");
  afterTheAction();
  EXPECT_EQ(list->model().index(0, 1).data().toString(), "ACQUA FRIZZANTE") << "an item it holds";
  ASSERT_TRUE(other->exec("UPDATE articoli SET desart = 'ACQUA TONICA' WHERE codart = 'A1'"));
  // The row changed is Z9, which the list does not hold. It still reads again, because a plain
  // UPDATE does not say which item it touched.
  ASSERT_TRUE(data->exec("UPDATE articoli SET desart = 'ZUCCHERO FINE' WHERE codart = 'Z9'"));  // as a card saves
  afterTheAction();
  EXPECT_EQ(list->model().index(0, 1).data().toString(), "ACQUA TONICA") << "many items";
}

}  // namespace
}  // namespace orva::test
