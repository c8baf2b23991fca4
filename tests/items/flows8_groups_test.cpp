#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/MainMenuEntries.h"
#include "platform/forms/InPlaceGrid.h"
#include "flows8_fixture.h"
#include "items/pricelists/groups/ali03.h"
#include "itemrows_fixture.h"
#include "support/UserKeys.h"

namespace orva::test::flows8 {
namespace {

using itemrows_fx::leaveRow;
using itemrows_fx::typeInCell;

// "Gruppi e Sottogruppi Merc." from the main menu: a subgroup's markup
// corrected and the subgroup marked in the grid, the public prices its
// markup gives written to the result table, and the lists printed.
class GroupsFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    addRow(*data, "gruppi", {{"codgru", 2}, {"dscgruppo", "BEVANDE"}, {"ricarica", 30.0}});
    addRow(*data, "gruppi", {{"codgru", 1}, {"dscgruppo", "ALIMENTARI"}, {"ricarica", 15.0}});
    itemrows_fx::addSubgroup(*data, 10, "ACQUE MINERALI", 20.0);
    itemrows_fx::addSubgroup(*data, 11, "BIBITE", 15.0);
    itemrows_fx::addSubgroup(*data, 12, "SUCCHI", 10.0, "S");
    addGroupItem(*data, "B1", "ACQUA MINERALE", 2, "BEVANDE", 10.0, "22", "8001234500024");
    addBarcode(*data, "8001234500079", "B1");
    addGroupItem(*data, "C1", "ARANCIATA", 2, "BEVANDE", 2.0, "22", "8001234500031");
    for (const char* list : {"01", "02"}) {
      addRow(*data, "listi01",
             {{"codlis", list}, {"codart", "B1"}, {"desart", "ACQUA MINERALE"}, {"cofart", 10.0}, {"ivart", "22"},
              {"ricart", 30.0}, {"przpub", 15.9}, {"dessot", "ACQUE MINERALI"}, {"desgru", "BEVANDE"}});
    }
    addRow(*data, "listi01",
           {{"codlis", "01"}, {"codart", "C1"}, {"desart", "ARANCIATA"}, {"cofart", 2.0}, {"ivart", "22"},
            {"dessot", "BIBITE"}});
  }

  static int rowOf(InPlaceTableModel* m, const QString& description) {
    for (int r = 0; r < m->storedRows(); ++r)
      if (m->text(r, "dscsotto") == description) return r;
    return -1;
  }
};

TEST_F(GroupsFlowTest, AMarkedSubgroupsMarkupGivesTheResultRowsAndTheListsPrint) {
  runMenuEntry(fx.ctx(), "grusot");
  auto* form = openForm<ali03>("ali03");
  ASSERT_NE(form, nullptr);
  activate(form);
  form->SSTab1->setCurrentIndex(1);
  InPlaceTableModel* subgroups = form->Data2;
  ASSERT_EQ(subgroups->storedRows(), 3);
  const int water = rowOf(subgroups, "ACQUE MINERALI");
  ASSERT_EQ(water, 0);

  // The markup corrected and the mark typed on the row, written when the
  // cursor leaves it.
  typeInCell(form->DBGrid2, water, subgroups->fieldIndex("ricarica"), "25");
  typeInCell(form->DBGrid2, water, subgroups->fieldIndex("sel"), "S");
  leaveRow(form->DBGrid2, water, 1);
  EXPECT_DOUBLE_EQ(value(*data, "SELECT ricarica FROM sottogruppi WHERE codsot = 10").toDouble(), 25.0);
  EXPECT_EQ(value(*data, "SELECT sel FROM sottogruppi WHERE codsot = 10").toString(), "S");

  fx.msgs().clear();
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command5);
  EXPECT_EQ(fx.msgs().texts(), QStringList({kAskRecalculateSalePrices, kMsgRecalculationDone.arg(4)}));
  // The grid shows the subgroups of the run.
  ASSERT_EQ(subgroups->storedRows(), 2);
  EXPECT_EQ(subgroups->text(0, "dscsotto"), "ACQUE MINERALI");
  EXPECT_EQ(subgroups->text(1, "dscsotto"), "SUCCHI");

  // One result row per barcode of each list row of the marked subgroups:
  // 10 marked up by 25 is 12,50, with VAT 22 15,25.
  EXPECT_EQ(count(*data, "variati"), 4);
  auto rs = db::Recordset::query(*data, "SELECT * FROM variati ORDER BY rowid");
  int bns = 0;
  for (; !rs.eof(); rs.moveNext()) {
    EXPECT_EQ(rs.text("codart").trimmed(), "B1");
    EXPECT_DOUBLE_EQ(rs.real("prezpub"), 15.25);
    EXPECT_DOUBLE_EQ(rs.real("prezpubv"), 15.9);
    EXPECT_DOUBLE_EQ(rs.real("rica"), 25.0);
    EXPECT_DOUBLE_EQ(rs.real("perc"), 30.0);
    EXPECT_EQ(rs.number("bns"), ++bns);
  }
  // The list rows keep their prices.
  EXPECT_DOUBLE_EQ(listField(*data, "01", "B1", "przpub").toDouble(), 15.9);
  EXPECT_EQ(fx.ws().artsel.trimmed(), "B1");
  EXPECT_EQ(fx.ws().ivasel, "22");
  EXPECT_EQ(fx.ws().dgrusel.trimmed(), "BEVANDE");

  // The subgroups list prints the subgroups the grid shows now.
  auto subgroupSheet = std::make_shared<PrintRecorder>();
  fx.prints().sendAllTo(subgroupSheet);
  test::click(form->Command3);
  ASSERT_EQ(subgroupSheet->documents(), 1);
  EXPECT_NE(subgroupSheet->find("ACQUE MINERALI"), nullptr);
  EXPECT_NE(subgroupSheet->find("25,00"), nullptr);
  EXPECT_NE(subgroupSheet->find("SUCCHI"), nullptr);
  EXPECT_EQ(subgroupSheet->find("BIBITE"), nullptr);

  // The groups list, in description order.
  form->SSTab1->setCurrentIndex(0);
  auto groupSheet = std::make_shared<PrintRecorder>();
  fx.prints().sendAllTo(groupSheet);
  test::click(form->Command4);
  ASSERT_EQ(groupSheet->documents(), 1);
  const PrintItem* food = groupSheet->find("ALIMENTARI");
  const PrintItem* drinks = groupSheet->find("BEVANDE");
  ASSERT_TRUE(food && drinks);
  EXPECT_LT(food->y(), drinks->y());
  // The prints said nothing more.
  EXPECT_EQ(fx.msgs().shown().size(), 2) << fx.msgs().texts().join("|").toStdString();

  // A second run, answered No, leaves the results of the first.
  fx.msgs().answer(MsgAnswer::No);
  test::click(form->Command5);
  EXPECT_EQ(count(*data, "variati"), 4);
}

}  // namespace
}  // namespace orva::test::flows8
