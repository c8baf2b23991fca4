#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "app/MainMenuEntries.h"
#include "flows8_fixture.h"
#include "items/card/art20.h"
#include "items/list/art06.h"
#include "items/menu/lis01.h"
#include "items/pricelists/lis06.h"
#include "items/pricelists/rows/RowsGridModel.h"
#include "items/pricelists/rows/art12.h"
#include "support/UserKeys.h"

namespace orva::test::flows8 {
namespace {

using items::pricerows::art12;
namespace column = items::pricerows::column;

// The item card saves an item that two sale lists hold, one following the
// items' costs ("S") and one keeping its own ("N"); the rows editor then
// shows each list's row as the card left it.
class CardIntoListsFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    addUnit(*data, "PZ", "PEZZI");
    addUnit(*data, "CF", "CONFEZIONI");
    addVat(*data, "10", "IVA 10%");
    addGroup(*data, 3, "DOLCIUMI");
    addSupplier(*data, 7, "DOLCERIA ALPINA SPA");
    addSaleListHeader(*data, "01", "LISTINO BASE", 30, {{"agcos", "S"}});
    addSaleListHeader(*data, "02", "LISTINO FISSO", 30, {{"agcos", "N"}});
    addItem(*data, "A1",
            {{"desart", "BISCOTTI"}, {"umart", "PZ"}, {"umvrt", "PZ"}, {"ivart", "10"}, {"codgru", 3},
             {"desgru", "DOLCIUMI"}, {"codfor", 7}, {"desfor", "DOLCERIA ALPINA SPA"}, {"codafo", "BA-1"},
             {"cobart", 2.0}, {"cofart", 2.0}, {"tipart", "1"}, {"tipges", "M"}, {"fl3art", "S"}, {"imbart", 12}});
    addBarcode(*data, "8001234500017", "A1");
    for (const char* list : {"01", "02"}) {
      addRow(*data, "listi01",
             {{"codlis", list}, {"codart", "A1"}, {"desart", "BISCOTTI"}, {"cofart", 2.0}, {"przart", 2.6},
              {"ricart", 30.0}, {"ivart", "10"}, {"umart", "PZ"}, {"desfor", "DOLCERIA ALPINA SPA"},
              {"desgru", "DOLCIUMI"}, {"imbart", 12}, {"tipges", "M"}});
    }
  }

  // The rows editor of `list`, chosen in the catalogue.
  art12* editorOf(const QString& list) {
    runMenuEntry(fx.ctx(), "mnulis");
    auto* cat = openForm<lis06>("lis06");
    EXPECT_NE(cat, nullptr);
    if (!cat) return nullptr;
    moveTo(cat->DBGrid1, gridRowOf(cat->DBGrid1, list));
    test::click(cat->Command6);
    return openForm<art12>("art12");
  }
};

TEST_F(CardIntoListsFlowTest, TheCardRefreshesTheRowsAndTheCostOnlyWhereTheListFollowsIt) {
  runMenuEntry(fx.ctx(), "mnucoli");
  auto* menu = openForm<lis01>("lis01");
  ASSERT_NE(menu, nullptr);
  test::click(menu->Command1);
  auto* list = openForm<art06>("art06");
  ASSERT_NE(list, nullptr);
  activate(list);
  const int row = gridRowOf(list->flex1, "A1");
  ASSERT_GE(row, 0);
  list->flex1->setCurrentIndex(list->flex1->model()->index(row, 0));
  test::click(list->Command4);
  auto* card = openForm<art20>("art20");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->desarw->text(), "BISCOTTI");

  card->desarw->setText("BISCOTTI AL BURRO");
  card->cosbaw->setText("3");
  card->calcola();
  fx.msgs().clear();
  test::click(card->Command2);
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().texts().join("|").toStdString();
  EXPECT_FALSE(isOpen("art20"));
  EXPECT_DOUBLE_EQ(itemField(*data, "A1", "cofart").toDouble(), 3.0);

  for (const char* l : {"01", "02"})
    EXPECT_EQ(listField(*data, l, "A1", "desart").toString(), "BISCOTTI AL BURRO") << l;
  EXPECT_DOUBLE_EQ(listField(*data, "01", "A1", "cofart").toDouble(), 3.0);
  EXPECT_DOUBLE_EQ(listField(*data, "02", "A1", "cofart").toDouble(), 2.0);
  // the prices are the lists' own
  EXPECT_DOUBLE_EQ(listField(*data, "01", "A1", "przart").toDouble(), 2.6);

  // The rows editor of each list shows its row as the card left it, and
  // its opening refresh does not change the cost of the list that keeps
  // its own.
  art12* e = editorOf("02");
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->model().rowCount(), 1);
  EXPECT_EQ(e->model().cellText(0, column::Descrizione), "BISCOTTI AL BURRO");
  EXPECT_EQ(e->model().cellText(0, column::Costo), "2");
  EXPECT_DOUBLE_EQ(listField(*data, "02", "A1", "cofart").toDouble(), 2.0);
  e->close();
  e = editorOf("01");
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->model().rowCount(), 1);
  EXPECT_EQ(e->model().cellText(0, column::Descrizione), "BISCOTTI AL BURRO");
  EXPECT_EQ(e->model().cellText(0, column::Costo), "3");
}

}  // namespace
}  // namespace orva::test::flows8
