#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "InventoryFixture.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "app/MainStartup.h"
#include "platform/PlatformMessages.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/PrintMessages.h"
#include "stock/InventoryControlForms.h"
#include "stock/RecountForm.h"
#include "stock/StockCheckForms.h"
#include "stock/StockCheckGridForms.h"
#include "stock/StockCheckMessages.h"

namespace orva::stock {
namespace {

// The windows of the handheld count's control, the count sheet and the
// recount, opened as the menu opens them.
class StockCountFormsTest : public test_support::InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    add("fornitori", {{"codfornitore", 7}, {"dscfornitore", "ROSSI SPA"}});
    add("fornitori", {{"codfornitore", 8}, {"dscfornitore", "VERDI SRL"}});
    add("articoli", {{"codart", "A1"}, {"desart", "ACQUA"}, {"desfor", "ROSSI SPA"}, {"finv", "I"}, {"qinv", 10},
                     {"qgia", 7}});
    add("articoli", {{"codart", "B1"}, {"desart", "BIRRA"}, {"desfor", "VERDI SRL"}, {"finv", "I"}, {"qinv", 10},
                     {"qgia", 12}});
    add("articoli", {{"codart", "C1"}, {"desart", "CAFFE"}, {"desfor", "VERDI SRL"}, {"qgia", 0.5}});
    app.ws().codsoc = 1;
    app.ws().annolav = 2012;
    registerForms(app.ctx());
    app.withClientDb();
    refillPrinters(app.ctx());
  }
  void TearDown() override { app.ctx().forms().closeAll(); }
  template <class F>
  F* show(const QString& name) {
    return dynamic_cast<F*>(app.ctx().forms().show(name));
  }
  template <class F>
  F* found(const QString& name) {
    return app.ctx().forms().findAs<F>(name);
  }
  QStringList column(QTableView* grid, int c) {
    QStringList values;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
      values << grid->model()->data(grid->model()->index(r, c)).toString().trimmed();
    return values;
  }
};

// The "Inventari" menu opens each window; the handheld control and the
// recount want a company.
TEST_F(StockCountFormsTest, TheInventoryMenuOpensEachWindow) {
  for (const auto& [entry, form] : {std::pair{"stalisart", "art17"}, {"ctrWF", "lis02b"}, {"msismov", "sta06"}}) {
    EXPECT_TRUE(menuEntryAvailable(app.ctx(), QString::fromLatin1(entry))) << entry;
    runMenuEntry(app.ctx(), QString::fromLatin1(entry));
    EXPECT_TRUE(app.ctx().forms().isOpen(QString::fromLatin1(form))) << entry;
  }
  app.ctx().forms().closeAll();
  app.ws().codsoc = 0;
  for (const char* entry : {"ctrWF", "msismov"}) {
    app.msgs().clear();
    runMenuEntry(app.ctx(), QString::fromLatin1(entry));
    EXPECT_FALSE(app.msgs().shown().isEmpty()) << entry;
  }
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("lis02b")));
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("sta06")));
}

TEST_F(StockCountFormsTest, TheControlListsTheCountedItemsAndWritesTheirDifferences) {
  auto* selection = show<lis02b>(QStringLiteral("lis02b"));
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->Option1->isChecked());
  EXPECT_EQ(selection->DBCombo2->count(), 2);
  // "Solo differenze" can be cleared again.
  selection->solo->click();
  EXPECT_EQ(app.ws().solodif, "S");
  selection->solo->click();
  EXPECT_NE(app.ws().solodif, "S");
  selection->Command1->click();
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("lis02b")));
  auto* list = found<art09b>(QStringLiteral("art09b"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(column(list->flex1, 0), QStringList({"A1", "B1"}));
  EXPECT_EQ(column(list->flex1, 7), QStringList({"3", "-2"}));
  EXPECT_EQ(item("qdif", "A1"), 3);
  EXPECT_EQ(item("qdif", "B1"), -2);
  EXPECT_EQ(list->tacqw->text(), "20");
  EXPECT_EQ(list->tgiaw->text(), "19");
  EXPECT_EQ(list->tvenw->text(), "1");
  EXPECT_EQ(list->tresw->text(), "2");
  EXPECT_TRUE(list->deslisw->text().endsWith(QStringLiteral("INVENTARIATI")));

  // The Codice heading: descending, then ascending.
  list->headerClicked(1);
  EXPECT_EQ(column(list->flex1, 0), QStringList({"B1", "A1"}));
  list->headerClicked(1);
  EXPECT_EQ(column(list->flex1, 0), QStringList({"A1", "B1"}));
  list->ricw->setText(QStringLiteral("B"));
  emit list->ricw->textEdited(QStringLiteral("B"));
  EXPECT_EQ(column(list->flex1, 0), QStringList({"B1"}));
  EXPECT_EQ(list->tresw->text(), "2");

  // "Stampa": the reserves question, No by default; the list closes.
  app.msgs().answer(MsgAnswer::No);
  list->Command4->click();
  ASSERT_FALSE(app.msgs().shown().isEmpty());
  EXPECT_EQ(app.msgs().shown().last().text, kAskReserves);
  EXPECT_EQ(app.msgs().shown().last().title, print::kCaptionInventoryPrint);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_NE(r->find(QStringLiteral("CONTROLLO GIACENZE ")), nullptr);
  EXPECT_NE(r->find(QStringLiteral("B1")), nullptr);
  EXPECT_EQ(r->find(QStringLiteral("A1")), nullptr);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("art09b")));
}

TEST_F(StockCountFormsTest, CambiaSwitchesToTheStockListWithTheOtherCountType) {
  auto* selection = show<lis02b>(QStringLiteral("lis02b"));
  ASSERT_NE(selection, nullptr);
  selection->Option2->click();
  selection->Command1->click();
  auto* list = found<art09b>(QStringLiteral("art09b"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(column(list->flex1, 0), QStringList({"C1"}));
  list->Command1->click();
  EXPECT_EQ(app.ws().tipsel, "1");
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("art09b")));
  EXPECT_NE(found<art09>(QStringLiteral("art09")), nullptr);
}

TEST_F(StockCountFormsTest, TheItemsToCountOpenTheGridAndItsCountSheet) {
  auto* selection = show<art17>(QStringLiteral("art17"));
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->Option3->isChecked());
  EXPECT_EQ(app.ws().tipsel, "3");
  selection->DBCombo2->setEditText(QStringLiteral("VERDI SRL"));
  EXPECT_EQ(app.ws().forsel, 8);
  selection->DBCombo2->setEditText(QString());
  EXPECT_EQ(app.ws().forsel, 0);
  selection->DBCombo2->setEditText(QStringLiteral("VERDI SRL"));
  selection->Option1->click();
  selection->Command1->click();
  auto* grid = found<art18>(QStringLiteral("art18"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(column(grid->flex1, 0), QStringList({"B1", "C1"}));
  EXPECT_EQ(grid->tacqw->text(), "2,00");
  EXPECT_EQ(grid->tgiaw->text(), "12,50");
  grid->Command4->click();
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_NE(r->find(QStringLiteral("LISTA ARTICOLI PER INVENTARIO")), nullptr);
  EXPECT_NE(r->find(QStringLiteral("12,50")), nullptr);
  grid->Cmdesc->click();
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("art18")));
  EXPECT_NE(found<art17>(QStringLiteral("art17")), nullptr);
}

TEST_F(StockCountFormsTest, AnEmptyCountSheetStartsNoJob) {
  app.ws().tipsel = "1";
  app.ws().giasel = "6";
  app.ws().forsel = 7;
  app.ws().dforsel = "ROSSI SPA";
  auto* grid = show<art18>(QStringLiteral("art18"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->flex1->model()->rowCount(), 0);
  grid->Command4->click();
  EXPECT_FALSE(app.prints().lastRecorder());
  EXPECT_EQ(app.msgs().texts().last(), print::kMsgEmptyListing);
}

TEST_F(StockCountFormsTest, TheRecountRunsAndLeavesTheWorkingYear) {
  auto* run = show<sta06>(QStringLiteral("sta06"));
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->data1w->text(), "01/01/2001");
  EXPECT_TRUE(run->tu->isChecked());
  run->data1w->setText(QStringLiteral("31/02/2012"));
  run->Command2->click();
  EXPECT_EQ(app.msgs().texts().last(), kMsgBadDate);
  EXPECT_EQ(item("qgia", "A1"), 7);
  run->data1w->setText(QStringLiteral("01/01/2012"));
  run->Command2->click();
  EXPECT_EQ(app.ws().annolav, 2012);
  EXPECT_EQ(item("qgia", "A1"), 10);
  EXPECT_EQ(item("qgia", "C1"), 0);
  EXPECT_FALSE(run->ProgressBar1->isVisible());
  EXPECT_EQ(run->nrecw->text(), "0");
  app.ws().annolav = 2013;
  run->Command2->click();
  EXPECT_EQ(app.ws().annolav, 2013);
}

}  // namespace
}  // namespace orva::stock
