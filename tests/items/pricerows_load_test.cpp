#include <gtest/gtest.h>

#include "items/pricelists/rows/RowsMessages.h"
#include "pricerows_fixture.h"

namespace orva::test::rows_editor {
namespace {

using namespace items::pricerows;

class PriceRowsLoadTest : public PriceRowsTest {
 protected:
  void SetUp() override {
    PriceRowsTest::SetUp();
    // A1 follows the item card, B2's item refuses the update, C3 has no
    // item any more, D4's item was never saved on the card.
    addItem(*data, "A1", {{"desart", "ACQUA NUOVA"}, {"cofart", 0.25}, {"fl3art", "S"}, {"desfor", "FONTI"},
                          {"codafo", "F-1"}, {"umart", "PZ"}, {"ivart", "10"}, {"tipges", "M"},
                          {"desgru", "BEVANDE"}, {"imbart", 6}});
    addItem(*data, "B2", {{"desart", "BIRRA NUOVA"}, {"cofart", 2.0}, {"fl3art", "N"}, {"desfor", "BIRRIFICIO"}});
    addItem(*data, "D4", {{"desart", "DOLCI NUOVI"}, {"cofart", 3.0}, {"desfor", "PASTICCERIA"}});
    for (const char* code : {"D4", "B2", "C3", "A1"})
      addListRow(*data, "01", code, {{"desart", "VECCHIA"}, {"cofart", 1.0}, {"desfor", "VECCHIO"}, {"ivart", "22"}});
    addListRow(*data, "02", "A1", {{"desart", "ALTRO LISTINO"}, {"cofart", 1.0}});
  }
};

TEST_F(PriceRowsLoadTest, OpeningRefreshesTheRowsFromTheItemsAndReadsTheHeader) {
  addSaleList(*data, "01", {{"dsclistino", "LISTINO BASE"}, {"agcos", "S"}, {"przmanu", 1}});
  fx.ws().manlisatt = 0;
  art12* editor = openEditor("01", "DAL CATALOGO", 30);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle(), "Articoli");
  EXPECT_EQ(codes(editor), QStringList({"A1", "B2", "C3", "D4"}));
  EXPECT_EQ(editor->numartw->text(), "4");

  // the row whose item follows the card takes its data, cost included
  EXPECT_EQ(listRowField(*data, "01", "A1", "desart").toString(), "ACQUA NUOVA");
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "cofart").toDouble(), 0.25);
  EXPECT_EQ(listRowField(*data, "01", "A1", "ivart").toString(), "10");
  EXPECT_EQ(listRowField(*data, "01", "A1", "imbart").toInt(), 6);
  EXPECT_EQ(listRowField(*data, "01", "A1", "desgru").toString(), "BEVANDE");
  // and the grid shows it so
  EXPECT_EQ(cell(editor, 0, column::Descrizione), "ACQUA NUOVA");
  EXPECT_EQ(cell(editor, 0, column::Costo), "0,25");
  // the others keep what they had
  for (const char* code : {"B2", "C3", "D4"}) {
    EXPECT_EQ(listRowField(*data, "01", code, "desart").toString(), "VECCHIA") << code;
    EXPECT_DOUBLE_EQ(listRowField(*data, "01", code, "cofart").toDouble(), 1.0) << code;
  }
  // another list is not touched
  EXPECT_EQ(listRowField(*data, "02", "A1", "desart").toString(), "ALTRO LISTINO");

  // the opener's description is shown, the header's becomes the working one
  EXPECT_EQ(editor->deslisw->text(), "  01  " + QStringLiteral("DAL CATALOGO").leftJustified(25));
  EXPECT_EQ(fx.ws().dlisatt.trimmed(), "LISTINO BASE");
  EXPECT_EQ(fx.ws().manlisatt, 1);
  EXPECT_EQ(editor->ricaw->text(), "30,00");
  EXPECT_EQ(editor->listCode(), "01");
  EXPECT_EQ(fx.ws().artsel.trimmed(), "D4");
  // caller 9 of the look-ups, and no other
  EXPECT_EQ(fx.ws().chiama[9], "S");
  for (int k = 1; k <= 50; ++k)
    if (k != 9) EXPECT_EQ(fx.ws().chiama[k], " ") << k;
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

TEST_F(PriceRowsLoadTest, AListThatDoesNotFollowCostsKeepsThem) {
  addSaleList(*data, "01", {{"agcos", "N"}});
  fx.ws().manlisatt = 1;
  openEditor("01");
  EXPECT_EQ(listRowField(*data, "01", "A1", "desart").toString(), "ACQUA NUOVA");
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "cofart").toDouble(), 1.0);
  // a header without the switch: no manual prices
  EXPECT_EQ(fx.ws().manlisatt, 0);
}

TEST_F(PriceRowsLoadTest, AnEmptyListSaysSoAndStaysOpen) {
  addSaleList(*data, "03", {{"dsclistino", "VUOTO"}});
  art12* editor = openEditor("03", "", 0);
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(fx.msgs().shown().size(), 1);
  EXPECT_EQ(fx.msgs().lastText(), kMsgListHasNoItems);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(editor->model().rowCount(), 0);
  EXPECT_TRUE(editor->numartw->text().isEmpty());
  EXPECT_TRUE(isOpen("art12"));
  // the header is still read, and a markup of 0 shows as the bare decimals
  EXPECT_EQ(fx.ws().dlisatt.trimmed(), "VUOTO");
  EXPECT_EQ(editor->ricaw->text(), ",00");
}

TEST_F(PriceRowsLoadTest, WithNoListEveryListIsShown) {
  fx.ws().manlisatt = 1;
  fx.ws().dlisatt = "DAL CATALOGO";  // as the catalogue left it
  art12* editor = openEditor("  ", "DAL CATALOGO");
  EXPECT_EQ(editor->model().rowCount(), 5);
  EXPECT_EQ(editor->deslisw->text(), "      " + QStringLiteral("DAL CATALOGO").leftJustified(25));
  EXPECT_EQ(fx.ws().manlisatt, 0);
  EXPECT_EQ(fx.ws().dlisatt.trimmed(), "DAL CATALOGO");
  // the refresh went over every list, without costs
  EXPECT_EQ(listRowField(*data, "02", "A1", "desart").toString(), "ACQUA NUOVA");
  EXPECT_DOUBLE_EQ(listRowField(*data, "02", "A1", "cofart").toDouble(), 1.0);
}

TEST_F(PriceRowsLoadTest, TheEditorKeepsItsListWhenAnotherFormChangesTheWorkingOne) {
  addSaleList(*data, "01");
  art12* editor = openEditor("01");
  fx.ws().lisatt = "02";
  editor->codw->setText("A");
  EXPECT_EQ(codes(editor), QStringList({"A1", "B2", "C3", "D4"}));
}

TEST_F(PriceRowsLoadTest, ALongListOpensOnItsLastRows) {
  for (int i = 0; i < 36; ++i) addListRow(*data, "05", QStringLiteral("X%1").arg(i, 2, 10, QChar(u'0')));
  art12* editor = openEditor("05");
  ASSERT_EQ(editor->model().rowCount(), 36);
  EXPECT_GT(editor->flex1->rowAt(0), 0);
  const int lastTop = editor->flex1->rowViewportPosition(35);
  EXPECT_GE(lastTop, 0);
  EXPECT_LT(lastTop, editor->flex1->viewport()->height());
  editor->close();
  // a short one from its first
  editor = openEditor("01");
  EXPECT_EQ(editor->flex1->rowAt(0), 0);
}

}  // namespace
}  // namespace orva::test::rows_editor
