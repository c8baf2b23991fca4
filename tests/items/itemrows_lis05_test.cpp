/*
 * Tests the form that writes one item into the sale lists ticked in its grid. Opening it ticks the
 * lists and stores the item's price in each list header; the user may then change ticks, markups
 * and prices, and the run inserts or updates one listi01 row for each ticked list. The tests
 * follow that path through the widgets and read both tables afterwards. They also cover a run with
 * nothing to write and one the database refuses halfway. The price rules are checked at the end on
 * their own, without a form.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/forms/InPlaceGrid.h"
#include "items/pricelists/itemrows/ItemInLists.h"
#include "items/pricelists/itemrows/ItemRowMessages.h"
#include "items/pricelists/itemrows/lis05.h"
#include "itemrows_fixture.h"
#include "support/Money.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

using namespace itemrows_fx;


class ItemInListsTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    // With the item's cost of 10 the three markups give 10, 13 and 11,25, different enough to tell
    // the lists apart. The dates differ too, so a row's validity can be traced to its list.
    addSaleList(*data, "01", "LISTINO BASE", 0, QDate(2012, 1, 1));
    addSaleList(*data, "02", "INGROSSO", 30, QDate(2012, 2, 1));
    addSaleList(*data, "03", "DETTAGLIO", 12.5, QDate(2012, 3, 1));
    // The item as the items list holds it (the list rows keep 35
    // characters of the supplier's name).
    item = items::listedItem("A1", "ACQUA NATURALE", "PZ", 6, "22", "F-A1",
                             "FONTI DEL NORD E DEL SUD DELLE ALPI OCCIDENTALI", "BEVANDE", Currency::fromInt(10));
    // Another item left in the program's working state counts for nothing.
    fx.ws().artsel = "B2";
    fx.ws().dartlis = "BIRRA";
  }

  // As the items list opens it on its chosen item.
  lis05* open() { return fx.ctx().forms().show<lis05>(QStringLiteral("lis05"), item); }
  items::ListedItem item;

  static int col(InPlaceTableModel* m, const char* field) { return m->fieldIndex(QString::fromLatin1(field)); }
  static QString cell(InPlaceTableModel* m, int row, const char* field) {
    return m->index(row, col(m, field)).data().toString();
  }
  // A column name cannot be bound as a parameter, so it is put into the statement text; the list
  // code is bound.
  QVariant list(const char* field, const char* code) {
    return data->scalar(QStringLiteral("SELECT %1 FROM listini WHERE codlis = ?").arg(QLatin1String(field)),
                        {QString::fromLatin1(code)});
  }
};

TEST_F(ItemInListsTest, OpeningTicksEveryListWithTheItemsPriceInIt) {
  // Leftover ticks and prices, as from a run on another item: opening has to replace them in every
  // list.
  ASSERT_TRUE(data->exec("UPDATE listini SET sel = 'No', prezzo = 99"));
  lis05* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Label2->text(), "   Creazione Listini");
  EXPECT_EQ(form->cosfiw->text(), "10,00");
  EXPECT_FALSE(form->ProgressBar1->isVisible());
  InPlaceTableModel* m = form->Data1;
  ASSERT_EQ(m->storedRows(), 3);
  EXPECT_EQ(m->rowCount(), 3);
  QStringList prices, ticks;
  for (int row = 0; row < 3; ++row) {
    prices << cell(m, row, "prezzo");
    ticks << cell(m, row, "sel");
  }
  EXPECT_EQ(prices, QStringList({"10", "13", "11,25"}));
  EXPECT_EQ(ticks, QStringList({"Si", "Si", "Si"}));
  // The price is already in the listini table and not just in the grid, before the run is started.
  EXPECT_DOUBLE_EQ(list("prezzo", "03").toDouble(), 11.25);
  const QStringList captions = {"Sel", "Codice", "Descrizione", "Perc", "DataV", "Prezzo", "Note"};
  QHeaderView* header = form->DBGrid1->horizontalHeader();
  for (int visual = 0; visual < captions.size(); ++visual)
    EXPECT_EQ(m->headerData(header->logicalIndex(visual), Qt::Horizontal).toString(), captions[visual]);
  EXPECT_TRUE(form->DBGrid1->isColumnHidden(col(m, "agcos")));
  for (const char* locked : {"codlis", "dsclistino", "note"})
    EXPECT_FALSE(m->flags(m->index(0, col(m, locked))) & Qt::ItemIsEditable) << locked;
}

TEST_F(ItemInListsTest, ElaboraWritesTheItemIntoTheTickedListsOnly) {
  lis05* form = open();
  ASSERT_NE(form, nullptr);
  InPlaceTableModel* m = form->Data1;
  // A click on the tick of DETTAGLIO unticks it; a price typed over for INGROSSO.
  QTest::mouseClick(form->DBGrid1->viewport(), Qt::LeftButton, {},
                    form->DBGrid1->visualRect(m->index(2, col(m, "sel"))).center());
  EXPECT_EQ(cell(m, 2, "sel"), "No");
  typeInCell(form->DBGrid1, 1, col(m, "prezzo"), "14");
  // Clicking elsewhere on a row does not touch its tick.
  QTest::mouseClick(form->DBGrid1->viewport(), Qt::LeftButton, {},
                    form->DBGrid1->visualRect(m->index(1, col(m, "perce"))).center());
  EXPECT_EQ(cell(m, 1, "sel"), "Si");

  // The cursor has not left row 1 since 14 was typed there, and the run must still use that price.
  test::click(form->Command1);
  EXPECT_EQ(form->Label1->text(), items::kMsgCreationDone);
  EXPECT_TRUE(form->ProgressBar1->isVisible());
  // The unticked list counts as a step as well; 3 x 333,3333 = 999,9999 is cut to 999.
  EXPECT_EQ(form->ProgressBar1->value(), 999);  // three steps of 333,3333
  EXPECT_EQ(rowsOf(*data, "01", "A1"), 1);
  EXPECT_EQ(rowsOf(*data, "02", "A1"), 1);
  EXPECT_EQ(rowsOf(*data, "03", "A1"), 0);
  EXPECT_EQ(list("sel", "03").toString(), "No");

  const auto field = [this](const char* f) { return listRowField(*data, "02", "A1", QString::fromLatin1(f)); };
  // A new row stores the code padded to 15 characters, and the look-up by plain "A1" is still
  // expected to find it.
  EXPECT_EQ(field("codart").toString(), QStringLiteral("A1").leftJustified(15));
  EXPECT_EQ(field("desart").toString(), "ACQUA NATURALE");
  EXPECT_EQ(field("umart").toString(), "PZ");
  EXPECT_EQ(field("imbart").toInt(), 6);
  EXPECT_EQ(field("ivart").toString(), "22");
  EXPECT_EQ(field("datreg").toDate(), QDate(2012, 4, 30));
  // The validity date is the list's own, 1 February, and not the registration date above.
  EXPECT_EQ(field("datval").toDate(), QDate(2012, 2, 1));
  EXPECT_DOUBLE_EQ(field("cofart").toDouble(), 10);
  EXPECT_EQ(field("codafo").toString(), "F-A1");
  EXPECT_EQ(field("desfor").toString(), "FONTI DEL NORD E DEL SUD DELLE ALPI");
  EXPECT_EQ(field("desgru").toString(), "BEVANDE");
  // A new row gets a point for its subgroup; a row that already exists keeps the subgroup it has.
  EXPECT_EQ(field("dessot").toString(), ".");
  EXPECT_DOUBLE_EQ(field("przart").toDouble(), 14);
  // The markup is the list's 30 even though the typed price of 14 would amount to 40 on the cost.
  EXPECT_DOUBLE_EQ(field("ricart").toDouble(), 30);
  EXPECT_EQ(field("dsclistino").toString(), "INGROSSO");
  EXPECT_DOUBLE_EQ(field("przpub").toDouble(), 0);  // not written: the table's default
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przart").toDouble(), 10);
}

TEST_F(ItemInListsTest, ASecondRunUpdatesTheRowThereInsteadOfAddingAnother) {
  // Old description and price must give way to the item's, while the subgroup and the promotion
  // stand for the fields a run leaves alone.
  addListRow(*data, "02", "A1",
             {{"desart", "VECCHIA"}, {"przart", 7}, {"dessot", "ACQUE"}, {"scopro", 10}, {"przpro", 6.3}});
  lis05* form = open();
  ASSERT_NE(form, nullptr);
  test::click(form->Command1);
  // The first run inserts into 01 and 03 and updates 02; the second finds a row in each list, so
  // the total must stay at 3.
  test::click(form->Command1);
  for (const char* code : {"01", "02", "03"}) EXPECT_EQ(rowsOf(*data, code, "A1"), 1) << code;
  EXPECT_EQ(count(*data, "listi01"), 3);
  EXPECT_EQ(listRowField(*data, "02", "A1", "desart").toString(), "ACQUA NATURALE");
  EXPECT_DOUBLE_EQ(listRowField(*data, "02", "A1", "przart").toDouble(), 13);
  // What the run does not write stays: the subgroup and the promotion.
  EXPECT_EQ(listRowField(*data, "02", "A1", "dessot").toString(), "ACQUE");
  // The promotion's price stays at 6,3, worked out from the old price of 7, although the price is
  // now 13.
  EXPECT_DOUBLE_EQ(listRowField(*data, "02", "A1", "przpro").toDouble(), 6.3);
}

TEST_F(ItemInListsTest, EnterRepricesAnEmptiedPriceAndAChangedMarkupStaysWithTheList) {
  lis05* form = open();
  ASSERT_NE(form, nullptr);
  InPlaceTableModel* m = form->Data1;
  typeInCell(form->DBGrid1, 1, col(m, "perce"), "50");
  // Leaving the row is what stores the new markup in the list header.
  leaveRow(form->DBGrid1, 1, 0);
  EXPECT_DOUBLE_EQ(list("perce", "02").toDouble(), 50);
  EXPECT_EQ(cell(m, 1, "prezzo"), "13");  // not recomputed by itself
  // A price is worked out by Enter only when the cell reads as zero, so the 13 is emptied first;
  // 10 plus the new 50% then gives 15.
  typeInCell(form->DBGrid1, 1, col(m, "prezzo"), "");
  // The closed cell editor had the keyboard, so the focus goes back to the grid for Enter to reach
  // the form's handling.
  form->DBGrid1->setFocus();
  form->pressKey(form->DBGrid1, Qt::Key_Return);
  EXPECT_EQ(cell(m, 1, "prezzo"), "15");
  form->pressKey(form->DBGrid1, Qt::Key_Return);  // a price there stays
  EXPECT_EQ(cell(m, 1, "prezzo"), "15");
}

TEST_F(ItemInListsTest, UntickedOrNoListsWriteNothing) {
  lis05* form = open();
  ASSERT_NE(form, nullptr);
  // Opening ticks every list, so one flip on each row leaves none ticked.
  for (int row = 0; row < 3; ++row) form->flipTick(row);
  test::click(form->Command1);
  EXPECT_EQ(count(*data, "listi01"), 0);
  // The bar still runs to its end, since it counts the lists gone through and not the rows
  // written.
  EXPECT_EQ(form->ProgressBar1->value(), 999);
  EXPECT_EQ(form->Label1->text(), items::kMsgCreationDone);
  // An open form would be returned as it is; closing it makes the next open() read the emptied
  // table.
  form->close();

  ASSERT_TRUE(data->exec("DELETE FROM listini"));
  form = open();
  ASSERT_NE(form, nullptr);
  test::click(form->Command1);
  EXPECT_EQ(form->Label1->text(), items::kMsgCreationDone);
  // Without lists there are no steps, so the bar is never shown, yet the run still reports that it
  // is done.
  EXPECT_FALSE(form->ProgressBar1->isVisible());
}

TEST_F(ItemInListsTest, ARunTheStoreRefusesWritesNothingAndSaysSo) {
  // In SQLite, RAISE(ABORT) undoes just the statement that fired it. Lists 01 and 02 are ticked as
  // well, so a count of 0 after the run shows that their rows were taken back too.
  ASSERT_TRUE(data->exec(QStringLiteral(
      "CREATE TRIGGER refuse_03 BEFORE INSERT ON listi01 WHEN NEW.codlis = '03' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
  lis05* form = open();
  ASSERT_NE(form, nullptr);
  test::click(form->Command1);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgListsNotCreated);
  EXPECT_EQ(count(*data, "listi01"), 0);
  EXPECT_NE(form->Label1->text(), items::kMsgCreationDone);
}

TEST_F(ItemInListsTest, ShownAgainWhileOpenItKeepsTheFirstItem) {
  lis05* form = open();
  ASSERT_NE(form, nullptr);
  fx.ws().artsel = "B2";
  EXPECT_EQ(open(), form);
  test::click(form->Command1);
  // The run writes the item the form was opened on, not the B2 that the working state names by
  // then.
  EXPECT_EQ(rowsOf(*data, "01", "A1"), 1);
  EXPECT_EQ(rowsOf(*data, "01", "B2"), 0);
}

// The item's price in a list, and what Enter puts into a price cell.
TEST(ItemInListsRule, PriceOfAnItemInAList) {
  // The markup keeps its decimals here, 10 x 1,125 = 11,25, while the card of a single row takes
  // it as a whole number. A missing markup leaves the price at the cost.
  EXPECT_EQ(items::priceInList(Currency::fromInt(10), 12.5), dec("11.25"));
  EXPECT_EQ(items::priceInList(Currency::fromInt(10), QVariant()), 10);
  // No value means that the cell is left alone, as for any text that does not read as zero, 0,5
  // included.
  EXPECT_FALSE(items::priceForZeroCell("0,5", 10, 30).has_value());
  EXPECT_FALSE(items::priceForZeroCell("13", 10, 30).has_value());
  // Blank texts and every way of writing zero count as no price. The fallback of -1 cannot be
  // mistaken for the 13 expected.
  for (const char* zero : {"", " ", "0", "0,00"})
    EXPECT_EQ(items::priceForZeroCell(zero, 10, 30).value_or(-1), 13) << zero;
  // no rounding of its own: the cost's every decimal times the markup's
  EXPECT_EQ(items::priceForZeroCell("", dec("7.3456"), dec("12.345")), dec("8.25241432"));
}

}  // namespace
}  // namespace orva::test
