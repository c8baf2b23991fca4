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
#include <QTest>
#include <QApplication>

#include "InventoryFixture.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "app/MainStartup.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/PrintMessages.h"
#include "stock/InventoryControlListForm.h"
#include "stock/InventoryControlSelectionForm.h"
#include "stock/ItemListForm.h"
#include "stock/RecountForm.h"
#include "stock/StockCheckGridForm.h"
#include "stock/StockCheckSelectionForm.h"
#include "stock/StockControlListForm.h"
#include "stock/StockControlSelectionForm.h"
#include "stock/StockCheckMessages.h"
#include "support/UserKeys.h"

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
  test::click(selection->solo);
  EXPECT_TRUE(selection->selection().onlyDifferences);
  test::click(selection->solo);
  EXPECT_FALSE(selection->selection().onlyDifferences);
  test::click(selection->Command1);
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
  test::click(list->Command4);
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
  test::click(selection->Option2);
  test::click(selection->Command1);
  auto* list = found<art09b>(QStringLiteral("art09b"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(column(list->flex1, 0), QStringList({"C1"}));
  test::click(list->Command1);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("art09b")));
  auto* stock = found<art09>(QStringLiteral("art09"));
  ASSERT_NE(stock, nullptr);
  // Not counted ("2") switches to the items in the price list.
  EXPECT_EQ(stock->deslisw->text(), QStringLiteral(" Listino"));
}

TEST_F(StockCountFormsTest, TheItemsToCountOpenTheGridAndItsCountSheet) {
  auto* selection = show<art17>(QStringLiteral("art17"));
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->Option3->isChecked());
  EXPECT_EQ(selection->selection().order, "3");
  selection->DBCombo2->setEditText(QStringLiteral("VERDI SRL"));
  EXPECT_EQ(selection->selection().supplier, 8);
  selection->DBCombo2->setEditText(QString());
  EXPECT_EQ(selection->selection().supplier, 0);
  selection->DBCombo2->setEditText(QStringLiteral("VERDI SRL"));
  test::click(selection->Option1);
  test::click(selection->Command1);
  auto* grid = found<art18>(QStringLiteral("art18"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(column(grid->flex1, 0), QStringList({"B1", "C1"}));
  EXPECT_EQ(grid->tacqw->text(), "2,00");
  EXPECT_EQ(grid->tgiaw->text(), "12,50");
  test::click(grid->Command4);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_NE(r->find(QStringLiteral("LISTA ARTICOLI PER INVENTARIO")), nullptr);
  EXPECT_NE(r->find(QStringLiteral("12,50")), nullptr);
  test::click(grid->Cmdesc);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("art18")));
  EXPECT_NE(found<art17>(QStringLiteral("art17")), nullptr);
}

TEST_F(StockCountFormsTest, AnEmptyCountSheetStartsNoJob) {
  auto* grid = app.ctx().forms().show<art18>(
      QStringLiteral("art18"), StockCheckSelection{.order = "1", .stock = "6", .supplier = 7, .supplierName = "ROSSI SPA"});
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->flex1->model()->rowCount(), 0);
  test::click(grid->Command4);
  EXPECT_FALSE(app.prints().lastRecorder());
  EXPECT_EQ(app.msgs().texts().last(), print::kMsgEmptyListing);
}

// The recount proposes the working year; a year without supplier
// documents changes nothing; a run rewrites the counters only once the
// clerk has confirmed the question that names the year, and says so at
// its end. The working year stays.
TEST_F(StockCountFormsTest, TheRecountAsksNamingTheYearAndNeverWipesAYearWithoutDocuments) {
  auto* run = show<sta06>(QStringLiteral("sta06"));
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->data1w->text(), "01/01/2012");
  EXPECT_TRUE(run->tu->isChecked());
  run->data1w->setText(QStringLiteral("31/02/2012"));
  test::click(run->Command2);
  EXPECT_EQ(app.msgs().texts().last(), kMsgBadDate);

  // No supplier document in 2012: nothing asked, nothing changed.
  const QString before = snapshot();
  run->data1w->setText(QStringLiteral("01/01/2012"));
  app.msgs().clear();
  test::click(run->Command2);
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgRecountNoSupplierDocuments.arg(2012)});
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(item("qgia", "A1"), 7);

  // A delivery note of 2012 recorded on an order, with a counter-invoice.
  add("tipodoc", {{"coddoc", "DDTFOR"}, {"maga", "SI"}});
  add("testao", {{"codutente", 1}, {"anno", 2012}, {"numero", 1}, {"tipodoc", "DDTFOR"}, {"fl1ts", "E"},
                 {"fl2ts", "B"}, {"dataor", QDate(2012, 3, 1)}});
  add("ordini", {{"codutente", 1}, {"bannoc", 2012}, {"bnumer", 1}, {"bns", 1}, {"articoli", "A1"},
                 {"quanci", 3}, {"tipmov", "AR"}});
  add("testaof", {{"codutente", 1}, {"anno", 2012}, {"numero", 1}, {"tipodoc", "DDTFOR"}});
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::No);
  test::click(run->Command2);
  ASSERT_EQ(app.msgs().shown().size(), 1);
  EXPECT_EQ(app.msgs().shown().first().text, kAskRecount.arg(kRecountEveryItem).arg(2012));
  EXPECT_EQ(app.msgs().shown().first().title, kCaptionRecount);
  EXPECT_EQ(item("qgia", "A1"), 7);

  app.msgs().clear();
  app.msgs().answer(MsgAnswer::Yes);
  app.ws().annolav = 2013;
  test::click(run->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgRecountDone.arg(1).arg(2012) + kMsgRecountStockRecomputed);
  EXPECT_EQ(item("qacq", "A1"), 3);
  EXPECT_EQ(item("qgia", "A1"), 13);  // count 10 + received 3
  EXPECT_FALSE(run->ProgressBar1->isVisible());
  EXPECT_EQ(run->nrecw->text(), "1");
  EXPECT_EQ(app.ws().annolav, 2013);
}

// The stock selection opens its look-ups on F3; the list's heading shows
// no description of a price list never chosen, and the Down arrow goes
// from a search box into the grid.
TEST_F(StockCountFormsTest, TheStockSelectionLooksUpAndTheListTakesTheKeys) {
  auto* selection = show<lis02>(QStringLiteral("lis02"));
  ASSERT_NE(selection, nullptr);
  for (const auto& [box, lookup] : {std::pair{selection->codar1w, "Art14"}, {selection->codar2w, "Art14b"},
                                    {selection->codforw, "for04"}}) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F3);
    EXPECT_TRUE(app.ctx().forms().isOpen(QString::fromLatin1(lookup))) << lookup;
    app.ctx().forms().find(QString::fromLatin1(lookup))->close();
  }
  test::click(selection->Command1);
  auto* list = found<art09>(QStringLiteral("art09"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->deslisw->text(), QStringLiteral(" T U T T I "));
  QApplication::setActiveWindow(list);
  ASSERT_TRUE(QTest::qWaitForWindowActive(list));
  for (QLineEdit* box : {list->ricw, list->forw, list->codw}) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), list->flex1) << box->objectName().toStdString();
  }
  list->close();
  app.ws().dlisatt = "LISTINO BASE";
  show<art09>(QStringLiteral("art09"));
  EXPECT_EQ(found<art09>(QStringLiteral("art09"))->deslisw->text(), QStringLiteral("LISTINO BASE T U T T I "));
}

// The stock list shows the range, supplier and stock choice its selection
// handed it, whatever other forms left in the working state; "Cambia"
// brings it back on the same choice in the other position of the price
// list, and its printout prints that list.
TEST_F(StockCountFormsTest, TheStockListWorksOnTheSelectionItWasHanded) {
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET tipart = '2'")));
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET tipart = '1' WHERE codart = 'C1'")));
  auto* selection = show<lis02>(QStringLiteral("lis02"));
  ASSERT_NE(selection, nullptr);
  selection->codar1w->setText(QStringLiteral("B1"));
  selection->codar2w->setText(QStringLiteral("C1"));
  selection->codforw->setText(QStringLiteral("8"));
  selection->anagr();
  test::click(selection->Option6);  // without stock
  test::click(selection->Command1);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("lis02")));
  auto* list = found<art09>(QStringLiteral("art09"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(column(list->flex1, 0), QStringList());  // C1 holds 0.5
  selection = show<lis02>(QStringLiteral("lis02"));
  list->close();
  selection->codar1w->setText(QStringLiteral("B1"));
  selection->codar2w->setText(QStringLiteral("C1"));
  selection->codforw->setText(QStringLiteral("8"));
  selection->anagr();
  test::click(selection->Option2);  // not in the price list
  test::click(selection->Command1);
  list = found<art09>(QStringLiteral("art09"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(column(list->flex1, 0), QStringList({"B1"}));
  EXPECT_EQ(list->deslisw->text(), QStringLiteral(" No Listino "));
  list->cambia();
  list = found<art09>(QStringLiteral("art09"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(column(list->flex1, 0), QStringList({"C1"}));
  EXPECT_EQ(list->deslisw->text(), QStringLiteral(" Listino"));
  list->stampa();
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_NE(r->find(QStringLiteral("C1")), nullptr);
  EXPECT_EQ(r->find(QStringLiteral("B1")), nullptr);
}

// The stock list shows each counter as its totals show them: whole
// quantities with their two decimals too.
TEST_F(StockCountFormsTest, TheStockListShowsItsCountersAsItsTotalsDo) {
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET tipart = '1', qacq = 264, qven = 2.5")));
  auto* selection = show<lis02>(QStringLiteral("lis02"));
  ASSERT_NE(selection, nullptr);
  test::click(selection->Command1);
  auto* list = found<art09>(QStringLiteral("art09"));
  ASSERT_NE(list, nullptr);
  const GridModel& rows = list->rows();
  auto shown = [&](const char* name) {
    const int c = rows.columnIndex(QString::fromLatin1(name));
    EXPECT_GE(c, 0) << name;
    return column(list->flex1, c);
  };
  EXPECT_EQ(column(list->flex1, 0), QStringList({"A1", "B1", "C1"}));
  EXPECT_EQ(shown("Q_acq"), QStringList({"264,00", "264,00", "264,00"}));
  EXPECT_EQ(shown("Q_ven"), QStringList({"2,50", "2,50", "2,50"}));
  EXPECT_EQ(shown("Q_gia"), QStringList({"7,00", "12,00", "0,50"}));
  EXPECT_EQ(shown("Q_Inv"), QStringList({"10,00", "10,00", "0,00"}));
  EXPECT_EQ(list->tacqw->text(), QStringLiteral("792,00"));
  EXPECT_EQ(list->tgiaw->text(), QStringLiteral("19,50"));
  // A search reads the rows again in the same figures.
  QTest::keyClicks(list->codw, QStringLiteral("B"));
  EXPECT_EQ(shown("Q_acq"), QStringList({"264,00", "264,00"}));
  // The code and the description stay as stored.
  EXPECT_EQ(column(list->flex1, rows.columnIndex(QStringLiteral("Descrizione"))), QStringList({"BIRRA", "CAFFE"}));
}

// The lists of items share one frame and differ by its table: typing in
// the inventory control's code search leaves the box's colour, and only the
// stock lists take Down from a search box into the grid. In every list a
// click in a search box paints it and gives the others their colour back.
TEST_F(StockCountFormsTest, TheListsOfItemsKeepTheirSearchBoxesOwnWays) {
  struct Case {
    const char* list;
    bool codeTypedTurnsYellow;
    bool downIntoGrid;
  };
  for (const Case& c : {Case{"art09", true, true}, Case{"art09a", true, true}, Case{"art09b", false, false},
                        Case{"art18", true, false}}) {
    auto* list = show<ItemListForm>(QString::fromLatin1(c.list));
    ASSERT_NE(list, nullptr) << c.list;
    list->codw->setText(QStringLiteral("B"));
    emit list->codw->textEdited(QStringLiteral("B"));
    EXPECT_EQ(list->codw->styleSheet().contains(u"yellow"), c.codeTypedTurnsYellow) << c.list;
    QTest::mouseClick(list->ricw, Qt::LeftButton);
    EXPECT_TRUE(list->ricw->styleSheet().contains(u"yellow")) << c.list;
    EXPECT_TRUE(list->codw->styleSheet().isEmpty()) << c.list;
    QApplication::setActiveWindow(list);
    ASSERT_TRUE(QTest::qWaitForWindowActive(list));
    list->ricw->setFocus();
    QTest::keyClick(list->ricw, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget() == list->flex1, c.downIntoGrid) << c.list;
    list->close();
  }
}

}  // namespace
}  // namespace orva::stock
