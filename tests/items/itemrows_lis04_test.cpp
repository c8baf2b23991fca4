/*
 * Exercises the form that shows one item's rows across the sale lists in an editable grid. The
 * tests open it on an item handed over by value, move the grid's cursor or type in its cells, and
 * then read the listi01 table to see what was stored. Choosing a row is what Delete and the card
 * button depend on, and the choice is used up by a deletion. Edits wait in the grid until the
 * cursor leaves the row, so tests that expect a stored value leave the row first. The last test
 * goes through the items list, whose buttons open this form and the one that writes the item into
 * the lists.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/InPlaceGrid.h"
#include "items/pricelists/itemrows/ItemRowMessages.h"
#include "items/pricelists/itemrows/art13.h"
#include "items/list/art06.h"
#include "items/pricelists/itemrows/lis04.h"
#include "items/pricelists/itemrows/lis05.h"
#include "itemrows_fixture.h"
#include "platform/PlatformMessages.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

using namespace itemrows_fx;


class ItemRowsTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    addSaleList(*data, "01", "LISTINO BASE", 30);
    addSaleList(*data, "02", "INGROSSO", 10);
    addSaleList(*data, "03", "DETTAGLIO", 50);
    // List 02 is inserted before 01 so that the order expected in the grid must come from sorting
    // by code. List 03 gets no row of A1 and serves as a free target for a move.
    addListRow(*data, "02", "A1",
               {{"dsclistino", "INGROSSO"}, {"ricart", 10}, {"datval", QDate(2012, 3, 1)}, {"przart", 11},
                {"scopro", 5}, {"przpro", 10.45}, {"datpri", QDate(2012, 5, 1)}, {"datprf", QDate(2012, 5, 31)}});
    // This row has a markup but no price, which is what the test of Enter needs: an empty price
    // reads as zero.
    addListRow(*data, "01", "A1",
               {{"dsclistino", "LISTINO BASE"}, {"ricart", 30}, {"datval", QDate(2012, 1, 1)}, {"cofart", 10}});
    // Same list, other item: a deletion or a query that went by the list code alone would touch or
    // show this row.
    addListRow(*data, "01", "B2", {{"dsclistino", "LISTINO BASE"}, {"przart", 99}});
    WorkingState& ws = fx.ws();
    // Another item left in the working state counts for nothing: the form
    // works on the item it is handed.
    ws.artsel = "B2";
    ws.lisatt = "01";
    // The code is handed over padded to 15 characters while the rows hold plain "A1"; the form has
    // to find them all the same and show the code without its padding.
    item.code = QStringLiteral("A1").leftJustified(15);
    item.description = "ACQUA NATURALE";
    item.cost = Currency::fromInt(10);
  }

  // As the items list opens it on its chosen item.
  lis04* open() { return fx.ctx().forms().show<lis04>(QStringLiteral("lis04"), item); }
  items::ListedItem item;

  // Looks the column up by field name, so the checks hold wherever the column stands in the model.
  static int col(InPlaceTableModel* m, const char* field) { return m->fieldIndex(QString::fromLatin1(field)); }
  // Gives the text the user sees, not the stored value: 10.45 reads "10,45" and a date reads
  // "01/03/2012".
  static QString cell(InPlaceTableModel* m, int row, const char* field) {
    return m->index(row, col(m, field)).data().toString();
  }
};

TEST_F(ItemRowsTest, OpeningShowsTheItemsRowsInEveryListAndChoosesNone) {
  lis04* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Articoli");
  EXPECT_EQ(form->Label2->text(), "   Gestione Listini");
  // Two blanks mean that no list is chosen. Opening replaces the 01 that the fixture left there.
  EXPECT_EQ(fx.ws().lisatt, "  ");
  EXPECT_EQ(form->codarw->text(), "A1");
  EXPECT_EQ(form->desarw->text(), "ACQUA NATURALE");
  EXPECT_EQ(form->cosfiw->text(), "10,00");
  InPlaceTableModel* m = form->Data1;
  ASSERT_EQ(m->storedRows(), 2);
  EXPECT_EQ(m->rowCount(), 2);  // no line for new rows
  EXPECT_EQ(cell(m, 0, "codlis"), "01");
  EXPECT_EQ(cell(m, 1, "codlis"), "02");
  EXPECT_EQ(cell(m, 1, "datval"), "01/03/2012");
  EXPECT_EQ(cell(m, 1, "przpro"), "10,45");
  // The columns, in order, with their captions; the rest hidden.
  const QStringList captions = {"Codice", "Descrizione", "Ric", "DataV", "Prezzo", "Sconto", "PrePro", "Dal", "Al"};
  QHeaderView* header = form->DBGrid1->horizontalHeader();
  for (int visual = 0; visual < captions.size(); ++visual) {
    // The captions follow the order on screen, while the model counts its own columns, so each
    // visual place is first turned into a model column.
    const int logical = header->logicalIndex(visual);
    EXPECT_EQ(m->headerData(logical, Qt::Horizontal).toString(), captions[visual]);
    EXPECT_FALSE(form->DBGrid1->isColumnHidden(logical)) << visual;
  }
  // Integer division, so the width expected is 133.
  EXPECT_EQ(form->DBGrid1->columnWidth(col(m, "dsclistino")), 2000 / 15);
  EXPECT_TRUE(form->DBGrid1->isColumnHidden(col(m, "codart")));
  EXPECT_TRUE(form->DBGrid1->isColumnHidden(col(m, "desart")));
  // The markup is shown but cannot be typed over here, unlike the prices, discount and dates
  // below; codart is hidden and locked as well.
  for (const char* locked : {"dsclistino", "ricart", "codart"})
    EXPECT_FALSE(m->flags(m->index(0, col(m, locked))) & Qt::ItemIsEditable) << locked;
  for (const char* open : {"codlis", "datval", "przart", "scopro", "przpro", "datpri", "datprf"})
    EXPECT_TRUE(m->flags(m->index(0, col(m, open))) & Qt::ItemIsEditable) << open;

  // Nothing chosen yet: Delete only says so.
  test::click(form->Command3);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgSelectListFirst);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(rowsOf(*data, "01", "A1"), 1);
}

TEST_F(ItemRowsTest, TheRowChosenIsDeletedAndTheNextDeletionNeedsANewChoice) {
  lis04* form = open();
  ASSERT_NE(form, nullptr);
  InPlaceTableModel* m = form->Data1;
  // Moving the cursor is enough to choose a row; the form then publishes its list in the working
  // state.
  form->DBGrid1->setCurrentIndex(m->index(1, col(m, "przart")));
  EXPECT_EQ(fx.ws().lisatt, "02");
  // Another form moving the working list does not change the row chosen here.
  fx.ws().lisatt = "01";
  test::click(form->Command3);
  // The form deletes by its own remembered choice. Had it read the working state, list 01 would
  // have lost its row instead.
  EXPECT_EQ(rowsOf(*data, "02", "A1"), 0);
  EXPECT_EQ(rowsOf(*data, "01", "A1"), 1);
  EXPECT_EQ(rowsOf(*data, "01", "B2"), 1);
  EXPECT_EQ(m->storedRows(), 1);
  // The deletion clears the choice rather than passing it to the row that moves up, so a second
  // click cannot take another row by accident.
  EXPECT_EQ(fx.ws().lisatt, "  ");
  // No question is asked before the row goes, so the choice is the one guard on this button.
  EXPECT_TRUE(fx.msgs().shown().isEmpty());

  test::click(form->Command3);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgSelectListFirst);
  EXPECT_EQ(rowsOf(*data, "01", "A1"), 1);
  // Chooses the row without moving the cursor, which may already stand on the one row left.
  form->chooseRow(0);
  test::click(form->Command3);
  EXPECT_EQ(rowsOf(*data, "01", "A1"), 0);
  EXPECT_EQ(m->storedRows(), 0);
}

TEST_F(ItemRowsTest, SchedaOpensTheCardOfTheChosenRow) {
  lis04* form = open();
  ASSERT_NE(form, nullptr);
  // The card needs a choice just as the deletion does, and without one no window opens.
  test::click(form->Command4);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgSelectListFirst);
  EXPECT_FALSE(isOpen(QStringLiteral("art13")));

  InPlaceTableModel* m = form->Data1;
  form->DBGrid1->setCurrentIndex(m->index(1, col(m, "przart")));
  fx.ws().artsel = "B2";  // the items list moved on meanwhile
  test::click(form->Command4);
  ASSERT_TRUE(isOpen(QStringLiteral("art13")));
  // The form puts its own item back into the working state, over the B2 set above, when it opens
  // the card.
  EXPECT_EQ(fx.ws().artsel.trimmed(), "A1");
  EXPECT_EQ(fx.ws().lisatt, "02");
  auto* card = static_cast<art13*>(fx.ctx().forms().find(QStringLiteral("art13")));
  EXPECT_EQ(card->codlisw->text(), "02");
  // The stored price of list 02, which tells this row from that of list 01, where there is none.
  EXPECT_EQ(card->prezzow->text(), "11");
}

TEST_F(ItemRowsTest, CorrectionsAreWrittenWhenTheRowIsLeft) {
  lis04* form = open();
  ASSERT_NE(form, nullptr);
  InPlaceTableModel* m = form->Data1;
  typeInCell(form->DBGrid1, 1, col(m, "przart"), "12.5");  // the point is the decimal comma
  typeInCell(form->DBGrid1, 1, col(m, "datpri"), "0106");  // day and month: the working year
  typeInCell(form->DBGrid1, 1, col(m, "scopro"), "");
  // The text is confirmed in the cell but the row is not left, so the table still holds the old
  // price of 11.
  EXPECT_DOUBLE_EQ(listRowField(*data, "02", "A1", "przart").toDouble(), 11);  // still on the row
  leaveRow(form->DBGrid1, 1, 0);
  EXPECT_DOUBLE_EQ(listRowField(*data, "02", "A1", "przart").toDouble(), 12.5);
  EXPECT_EQ(listRowField(*data, "02", "A1", "datpri").toDate(), QDate(2012, 6, 1));
  // An emptied cell is stored as NULL, not as zero.
  EXPECT_FALSE(listRowField(*data, "02", "A1", "scopro").isValid());
  EXPECT_EQ(cell(m, 1, "przart"), "12,5");
  EXPECT_EQ(cell(m, 1, "datpri"), "01/06/2012");

  // A date that is no date is refused at once, with the date fields' message.
  typeInCell(form->DBGrid1, 1, col(m, "datprf"), "31/02/2012");
  EXPECT_EQ(fx.msgs().lastText(), kMsgBadDate);
  // The refused text never reaches the model, which keeps the last good date of the row.
  EXPECT_EQ(cell(m, 1, "datprf"), "31/05/2012");
  // The refused text waits in its cell to be corrected; Escape leaves it.
  auto* refused = form->DBGrid1->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->text(), "31/02/2012");
  QTest::keyClick(refused, Qt::Key_Escape);
  // Qt disposes of the closed editor by a deferred delete, which is delivered explicitly here;
  // otherwise the search below could still find it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(form->DBGrid1->viewport()->findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(cell(m, 1, "datprf"), "31/05/2012");

  // A row moved to a list that does not exist is refused; to a list that
  // already has the item, too.
  typeInCell(form->DBGrid1, 1, col(m, "codlis"), "77");
  leaveRow(form->DBGrid1, 1, 0);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgNoSuchList);
  typeInCell(form->DBGrid1, 1, col(m, "codlis"), "01");
  leaveRow(form->DBGrid1, 1, 0);
  EXPECT_EQ(fx.msgs().lastText(), kMsgGridDuplicateKey);
  // After two refusals the stored row is still the one in list 02.
  EXPECT_EQ(rowsOf(*data, "02", "A1"), 1);
  typeInCell(form->DBGrid1, 1, col(m, "codlis"), "03");
  leaveRow(form->DBGrid1, 1, 0);
  // The row is moved, not copied: it appears in 03 and is gone from 02.
  EXPECT_EQ(rowsOf(*data, "03", "A1"), 1);
  EXPECT_EQ(rowsOf(*data, "02", "A1"), 0);
}

TEST_F(ItemRowsTest, EnterPricesARowWhosePriceReadsAsZero) {
  // A price below 1 guards against a zero test that looks at the whole part alone and would take
  // 0,5 for no price.
  addListRow(*data, "03", "A1", {{"ricart", 30}, {"przart", 0.5}});
  lis04* form = open();
  ASSERT_NE(form, nullptr);
  InPlaceTableModel* m = form->Data1;
  ASSERT_EQ(m->storedRows(), 3);
  // Row 0: list 01, no price, markup 30, cost 10.
  form->DBGrid1->setFocus();
  form->DBGrid1->setCurrentIndex(m->index(0, col(m, "przart")));
  form->pressKey(form->DBGrid1, Qt::Key_Return);
  // The item's cost of 10 plus the row's markup of 30% gives 13. It is only in the grid until the
  // row is left.
  EXPECT_EQ(cell(m, 0, "przart"), "13");
  leaveRow(form->DBGrid1, 0, 1);
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przart").toDouble(), 13);
  // A price of its own stays, below 1 too.
  for (int row : {1, 2}) {
    const QString before = cell(m, row, "przart");
    form->DBGrid1->setCurrentIndex(m->index(row, col(m, "przart")));
    form->pressKey(form->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(cell(m, row, "przart"), before) << row;
  }
  EXPECT_DOUBLE_EQ(listRowField(*data, "03", "A1", "przart").toDouble(), 0.5);
}

TEST_F(ItemRowsTest, ShownAgainWhileOpenItKeepsTheFirstItem) {
  lis04* form = open();
  ASSERT_NE(form, nullptr);
  fx.ws().artsel = "B2";
  // A second show returns the form already open instead of building a new one; the working state's
  // B2 leaves it as it was.
  EXPECT_EQ(open(), form);
  EXPECT_EQ(form->codarw->text(), "A1");
  EXPECT_EQ(form->Data1->storedRows(), 2);
  test::click(form->Command2);
  EXPECT_FALSE(isOpen("lis04"));
}

// The items list hands its chosen item to both forms through its buttons.
TEST_F(ItemRowsTest, TheItemsListOpensBothFormsOnTheItemChosenThere) {
  addItem(*data, "A1", {{"desart", "ACQUA NATURALE"}, {"cofart", 10}, {"tipart", "1"}});
  addItem(*data, "B2", {{"desart", "BIRRA"}, {"cofart", 2}, {"tipart", "1"}});
  fx.ws().tipsel = "";
  fx.ws().artsel = "";
  auto* list = show<art06>(QStringLiteral("art06"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Command7->isEnabled());
  EXPECT_TRUE(list->Command5->isEnabled());
  // Row 1 is B2. Its cost of 2 and its single list row differ from A1's, so the checks below can
  // tell which item was handed over.
  list->gridClicked(1);
  test::click(list->Command7);
  auto* rows = fx.ctx().forms().findAs<lis04>(QStringLiteral("lis04"));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->codarw->text(), "B2");
  EXPECT_EQ(rows->Data1->storedRows(), 1);
  EXPECT_EQ(rows->cosfiw->text(), "2,00");
  test::click(list->Command5);
  auto* lists = fx.ctx().forms().findAs<lis05>(QStringLiteral("lis05"));
  ASSERT_NE(lists, nullptr);
  EXPECT_EQ(lists->codarw->text(), "B2");
  // This form shows all three sale lists, with or without the item, whereas lis04 showed just the
  // one row B2 has.
  EXPECT_EQ(lists->Data1->storedRows(), 3);
  EXPECT_TRUE(isOpen("art06"));
}

}  // namespace
}  // namespace orva::test
