#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/FormCatalog.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/invoices/InvoiceMessages.h"
#include "platform/PlatformMessages.h"
#include "sales/sheets/SheetMessages.h"
#include "support/UserKeys.h"
#include "sales/sheets/ddc01.h"
#include "sales/sheets/ddc02a.h"
#include "sales/sheets/ddc03.h"
#include "sheets/generic_sheet_fixture.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

class GenericSheetFormsTest : public test::GenericSheetFixture {
 protected:
  void SetUp() override {
    GenericSheetFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.dessoc = "ORVA";
    ws.annolav = kYear;
    for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
    addRow("trasportatori", {{"codtra", 3}, {"dsctraspo", "TRASPORTI NERI"}, {"targa", "AB123CD"}});
    ASSERT_TRUE(data.exec("UPDATE clienti SET bofa = 'F'"));
    registerForms(app.ctx());
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  template <class F>
  F* find(const char* name) {
    return app.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  bool isOpen(const char* form) { return app.ctx().forms().isOpen(QString::fromLatin1(form)); }
  static void enter(QLineEdit* box, const QString& text) { test::enterText(box, text); }
  static void press(QWidget* field, int key) { test::pressInForm(field, key); }
  QStringList texts() { return app.msgs().texts(); }
  int sheets() { return count("SELECT COUNT(*) FROM ddctes"); }
  // The list of the generic sheets of the year, as their selection hands it.
  ddc01* showSheetList() {
    sales::SheetListFilter filter;
    filter.company = kCompany;
    filter.year = kYear;
    filter.series = kSheetSeries;
    filter.documentType = QStringLiteral("DDC");
    return app.ctx().forms().show<ddc01>(QStringLiteral("ddc01"), filter);
  }

  // "Crea DDC" for `month`, as the selection leaves it.
  ddc02a* openNew(int month = 3) { return openNewSheet<ddc02a>("ddc02a", month); }
  ddc02a* openExisting(int32_t number) { return openStoredSheet<ddc02a>("ddc02a", number); }
  // `text` typed for grid column `column` of day `day`, then Enter.
  void type(ddc02a* f, int day, int column, const QString& text) {
    f->chooseCell(day - 1, column);
    f->quanw->setText(text);
    press(f->quanw, Qt::Key_Return);
  }
  QString cell(ddc02a* f, int day, int column) {
    const QTableWidgetItem* item = f->flex1->item(day - 1, column);
    return item ? item->text() : QString();
  }
  void addLots(const QDate& date, const QVariant& lot1, const QVariant& lot2 = {}) {
    addRow("lotti", {{"data", date}, {"lotto1", lot1}, {"lotto2", lot2}});
  }
  QVariant lotOf(const QDate& date, int product) {
    return value(QStringLiteral("SELECT lotto%1 FROM lotti WHERE data = ?").arg(product), {date.toString(Qt::ISODate)});
  }
};

TEST_F(GenericSheetFormsTest, TheLayoutAOpensTheFourColumnEntryWhichStoresNothingUntilACustomer) {
  setCounter(kSheetSeries, 57);
  auto* f = openNew();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(isOpen("ddc02"));
  EXPECT_EQ(f->desmesew->text(), "Marzo");
  EXPECT_TRUE(f->windowTitle().startsWith("Gestione Documenti di Consegna  ORVA"));
  // A date, a column value, an abandoned sheet: no number, nothing stored.
  press(f->dataw, Qt::Key_Return);
  enter(f->divw[0], "2");
  // The column value is not written: leaving asks, and the clerk lets it go.
  EXPECT_TRUE(orva::test::closeLettingGo(*f, app.msgs()));
  app.msgs().clear();
  EXPECT_EQ(sheets(), 0);
  EXPECT_EQ(counter(kSheetSeries), 57);
  // With its customer the sheet is numbered and stored with its 31 days.
  f = openNew();
  enter(f->codcliw, "5");
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(f->numerw->text(), "58");
  EXPECT_EQ(counter(kSheetSeries), 58);
  EXPECT_EQ(dayRows(58), 31);
  EXPECT_EQ(sheetField(58, "flagfa").toString(), "L");
  // The headings of the customer's columns: an item stands for its heading.
  EXPECT_EQ(f->clw[0]->text(), "A");
  EXPECT_EQ(f->clw[1]->text(), "LOTTO");
  EXPECT_EQ(f->clw[2]->text(), "B");
  // The list price of a column's item.
  EXPECT_EQ(f->prew[0]->text(), "1,1");
}

TEST_F(GenericSheetFormsTest, OpeningAStoredSheetRewritesNothingAndAnInvoicedSheetStaysInvoiced) {
  const int32_t sheet = genericSheet();
  ASSERT_TRUE(data.exec("UPDATE ddctes SET flagfa = 'F'"));
  ASSERT_TRUE(data.exec("UPDATE clienti SET dsccliente = 'ROSSI E FIGLI SNC', codlis = '02' WHERE codcliente = 5"));
  auto* f = openExisting(sheet);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numerw->text(), QString::number(sheet));
  EXPECT_EQ(sheetField(sheet, "dsccliente").toString().trimmed(), "ROSSI SNC");
  EXPECT_EQ(sheetField(sheet, "codlis").toString(), "01");
  // A header save keeps the sheet's state.
  press(f->dataw, Qt::Key_Return);
  EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "F");
  // Its days stay as they were invoiced.
  type(f, 3, 1, "8");
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetInvoicedStays);
  EXPECT_EQ(dayField(sheet, 3, "qta01").toDouble(), 0);
  EXPECT_TRUE(cell(f, 3, 1).isEmpty());
}

TEST_F(GenericSheetFormsTest, TheListOpensAStoredSheetInTheFourColumnEntry) {
  const int32_t sheet = genericSheet();
  setProduct(sheet, 2, 1, 6, "L2");
  auto* list = showSheetList();
  ASSERT_NE(list, nullptr);
  list->openRow(0);
  auto* f = find<ddc02a>("ddc02a");
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(isOpen("ddc02"));
  EXPECT_EQ(f->sheetKey().number, sheet);
  EXPECT_EQ(cell(f, 2, 1), "6");
  EXPECT_EQ(cell(f, 2, 2), "L2");
  EXPECT_EQ(f->qtaw[0]->text(), "6");
  // Closing the entry gives the list back.
  test::click(f->Command9);
  EXPECT_TRUE(isOpen("ddc01"));
}

// The entry works on the row the list hands it: an entry left open on
// another sheet opens afresh on the one chosen next.
TEST_F(GenericSheetFormsTest, TheListHandsTheEntryTheSheetOfTheRowChosen) {
  const int32_t march = genericSheet(3);
  const int32_t april = genericSheet(4);
  ASSERT_NE(march, april);
  auto* list = showSheetList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->flex1->model()->rowCount(), 2);
  QList<int32_t> opened;
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    list->openRow(row);
    auto* f = find<ddc02a>("ddc02a");
    ASSERT_NE(f, nullptr);
    const int32_t number = f->sheetKey().number;
    opened << number;
    EXPECT_EQ(f->numerw->text(), QString::number(number));
    EXPECT_EQ(f->desmesew->text(), sales::sheetMonthName(number == march ? 3 : 4).trimmed());
  }
  std::sort(opened.begin(), opened.end());
  EXPECT_EQ(opened, (QList<int32_t>{std::min(march, april), std::max(march, april)}));
}

TEST_F(GenericSheetFormsTest, EnterStoresTheDayRowReadAsTheProgramReadsNumbers) {
  const int32_t sheet = genericSheet();
  auto* f = openExisting(sheet);
  struct Case {
    int day;
    const char* typed;
    double stored;
  } cases[] = {{1, "1,5", 1.5}, {2, "2.5", 2.5}, {3, "1.000", 1000}, {4, "12", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(f, c.day, 1, c.typed);
    EXPECT_EQ(dayField(sheet, c.day, "qta01").toDouble(), c.stored);
  }
  // Not a number: said, nothing stored, and the clerk stays on its cell
  // until he corrects it (here, erases it).
  type(f, 5, 1, "L12");
  EXPECT_EQ(app.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(dayField(sheet, 5, "qta01").toDouble(), 0);
  f->chooseCell(0, 2);
  EXPECT_EQ(f->currentRow(), 4);
  f->quanw->clear();
  // A lot column takes the text; the other quantities and lots of the row stay.
  type(f, 1, 2, "LOTTO7");
  EXPECT_EQ(dayField(sheet, 1, "lo1").toString(), "LOTTO7");
  EXPECT_EQ(dayField(sheet, 1, "qta01").toDouble(), 1.5);
  type(f, 1, ddc02a::kDayLotColumn, "GIORNO1");
  EXPECT_EQ(dayField(sheet, 1, "lotto").toString(), "GIORNO1");
}

// A quantity typed for a day, key by key, is stored when the clerk moves
// on from its cell (a click on another cell, Down or Up, Tab) or presses
// Enter, always into the day it was typed for: never dropped, never
// written into the day moved to. A zero typed is a stored 0; a sheet whose
// typing is all stored closes without a question.
TEST_F(GenericSheetFormsTest, AQuantityTypedIsStoredIntoItsOwnDayWhenTheClerkMovesOn) {
  const int32_t sheet = genericSheet();
  auto* f = openExisting(sheet);
  ASSERT_NE(f, nullptr);
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  const auto click = [f](int day, int column) {
    const QRect cell = f->flex1->visualRect(f->flex1->model()->index(day - 1, column));
    QTest::mouseClick(f->flex1->viewport(), Qt::LeftButton, {}, cell.center());
  };
  const auto qta02 = [&](int day) { return dayField(sheet, day, "qta02"); };
  f->flex1->scrollToTop();

  // Typed: nothing stored until the clerk moves on.
  click(7, 3);
  ASSERT_EQ(f->currentRow(), 6);
  QTest::keyClicks(f->quanw, "3");
  EXPECT_EQ(qta02(7).toDouble(), 0);
  // A click on day 8: day 7 takes the 3, day 8 nothing.
  click(8, 3);
  EXPECT_EQ(f->currentRow(), 7);
  EXPECT_EQ(qta02(7).toDouble(), 3);
  EXPECT_EQ(qta02(8).toDouble(), 0);
  EXPECT_TRUE(f->quanw->text().isEmpty());

  // Day 7 again, 4 typed, Down, then Enter: day 7 takes the 4, day 8 nothing.
  click(7, 3);
  QTest::keyClicks(f->quanw, "4");
  QTest::keyClick(f->quanw, Qt::Key_Down);
  EXPECT_EQ(f->currentRow(), 7);
  EXPECT_EQ(qta02(7).toDouble(), 4);
  QTest::keyClick(f->quanw, Qt::Key_Return);
  EXPECT_EQ(qta02(8).toDouble(), 0);
  // Typed on day 8 now, then Up: day 8 takes it.
  QTest::keyClick(f->quanw, Qt::Key_Backspace);
  QTest::keyClicks(f->quanw, "6");
  QTest::keyClick(f->quanw, Qt::Key_Up);
  EXPECT_EQ(f->currentRow(), 6);
  EXPECT_EQ(qta02(8).toDouble(), 6);
  EXPECT_EQ(qta02(7).toDouble(), 4);

  // Tab on from day 10.
  click(10, 3);
  QTest::keyClicks(f->quanw, "5");
  QTest::keyClick(f->quanw, Qt::Key_Tab);
  EXPECT_EQ(qta02(10).toDouble(), 5);
  EXPECT_NE(QApplication::focusWidget(), f->quanw);
  // Enter on the field a click emptied empties the day.
  click(10, 3);
  QTest::keyClick(f->quanw, Qt::Key_Return);
  EXPECT_EQ(qta02(10).toDouble(), 0);

  // A refused text keeps the clerk on its cell, said, until he corrects it.
  click(11, 3);
  QTest::keyClicks(f->quanw, "X");
  app.msgs().clear();
  click(12, 3);
  EXPECT_EQ(app.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(f->currentRow(), 10);
  QTest::keyClick(f->quanw, Qt::Key_Backspace);
  // A zero typed: stored as 0, not as no quantity.
  QTest::keyClicks(f->quanw, "0");
  QTest::keyClick(f->quanw, Qt::Key_Return);
  EXPECT_FALSE(qta02(11).isNull());
  EXPECT_EQ(qta02(11).toDouble(), 0);

  // "2" and Enter, stored: nothing is left to ask about on closing.
  click(12, 3);
  QTest::keyClicks(f->quanw, "2");
  QTest::keyClick(f->quanw, Qt::Key_Return);
  EXPECT_EQ(qta02(12).toDouble(), 2);
  app.msgs().clear();
  EXPECT_TRUE(f->close());
  EXPECT_FALSE(app.msgs().texts().contains(kMsgConfirmExit)) << texts().join("|").toStdString();

  // Typed and left unstored: closing asks; No keeps it.
  f = openExisting(sheet);
  ASSERT_NE(f, nullptr);
  f->chooseCell(13, 3);
  QTest::keyClicks(f->quanw, "9");
  app.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(f->close());
  EXPECT_EQ(f->quanw->text(), "9");
  EXPECT_EQ(qta02(14).toDouble(), 0);
}

// Down on day 31 and Up on day 1 stay.
TEST_F(GenericSheetFormsTest, DownOnTheLastDayAndUpOnTheFirstStay) {
  auto* f = openExisting(genericSheet());
  f->chooseCell(30, 3);
  press(f->quanw, Qt::Key_Down);
  EXPECT_EQ(f->currentRow(), 30);
  f->chooseCell(0, 3);
  press(f->quanw, Qt::Key_Up);
  EXPECT_EQ(f->currentRow(), 0);
}

TEST_F(GenericSheetFormsTest, AQuantityTakesTheLotRecordedForItsDate) {
  const int32_t sheet = genericSheet();
  addLots(QDate(2012, 3, 5), "L-A", {});
  auto* f = openExisting(sheet);
  type(f, 5, 2, "MINE");
  type(f, 5, 1, "10");
  EXPECT_EQ(cell(f, 5, 2), "L-A");
  EXPECT_EQ(dayField(sheet, 5, "lo1").toString(), "L-A");
  // A date without a lot of that product leaves the cell as it was.
  type(f, 5, 4, "MINE2");
  type(f, 5, 3, "3");
  EXPECT_EQ(dayField(sheet, 5, "lo2").toString(), "MINE2");
  // A zero proposes nothing.
  type(f, 6, 1, "0");
  EXPECT_TRUE(cell(f, 6, 2).isEmpty());
}

TEST_F(GenericSheetFormsTest, ADayTheMonthDoesNotHaveIsRefusedWithAMessage) {
  struct Case {
    int month, day;
  } cases[] = {{2, 30}, {4, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    const int32_t sheet = genericSheet(c.month);
    auto* f = openExisting(sheet);
    type(f, c.day, 1, "5");
    EXPECT_EQ(app.msgs().lastText(), kMsgSheetNoSuchDay.arg(c.day).arg(sheetMonthName(c.month)));
    EXPECT_EQ(dayField(sheet, c.day, "qta01").toDouble(), 0);
    EXPECT_TRUE(cell(f, c.day, 1).isEmpty());
    // The text stays, refused: the clerk gives it up.
    f->quanw->clear();
  }
}

TEST_F(GenericSheetFormsTest, TotalsAddExactlyAndRoundOnceToWholeUnits) {
  const int32_t sheet = genericSheet();
  auto* f = openExisting(sheet);
  type(f, 1, 1, "1,5");
  type(f, 2, 1, "1,5");
  type(f, 1, 3, "0,5");
  type(f, 2, 3, "0,5");
  type(f, 3, 5, "1234");
  EXPECT_EQ(f->qtaw[0]->text(), "3");
  EXPECT_EQ(f->qtaw[2]->text(), "1");
  EXPECT_EQ(f->qtaw[4]->text(), "1.234");
  EXPECT_EQ(f->qtaw[6]->text(), "0");
}

TEST_F(GenericSheetFormsTest, ConfermaActsWhenPressedAndAnEmptyLotKeepsTheRecordedOne) {
  const int32_t sheet = genericSheet();
  addLots(QDate(2012, 3, 2), "OLD1", "OLD2");
  setProduct(sheet, 2, 1, 4, "NEW1");
  setProduct(sheet, 3, 3, 1, "C3");
  auto* f = openExisting(sheet);
  // Reaching the button is no confirmation.
  f->show();
  f->Command1->setFocus();
  EXPECT_FALSE(lotOf(QDate(2012, 3, 2), 1).toString() == "NEW1");
  test::click(f->Command1);
  EXPECT_FALSE(isOpen("ddc02a"));
  EXPECT_EQ(lotOf(QDate(2012, 3, 2), 1).toString(), "NEW1");
  EXPECT_EQ(lotOf(QDate(2012, 3, 2), 2).toString(), "OLD2");
  EXPECT_EQ(lotOf(QDate(2012, 3, 3), 3).toString(), "C3");
  EXPECT_EQ(count("SELECT COUNT(*) FROM lotti"), 2);
}

TEST_F(GenericSheetFormsTest, LastPricesRecordTheLinesQuantityCostBarcodeAndUnit) {
  const int32_t sheet = genericSheet();
  setProduct(sheet, 1, 1, 3);
  setProduct(sheet, 2, 1, 2.5);
  auto* f = openExisting(sheet);
  f->prew[0]->setText("1,25");
  f->scow[0]->setText("2");
  f->prew[2]->clear();  // B: no price, no row
  press(f->prew[4], Qt::Key_Return);  // Enter in any box records every column
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  const QString a = QStringLiteral("A").leftJustified(15);
  EXPECT_EQ(lastPriceField(5, a, "prezzo").toDouble(), 1.25);
  EXPECT_EQ(lastPriceField(5, a, "sconto").toDouble(), 2);
  EXPECT_EQ(lastPriceField(5, a, "quantita").toDouble(), 5.5);
  EXPECT_EQ(lastPriceField(5, a, "costof").toDouble(), 0.6);
  EXPECT_EQ(lastPriceField(5, a, "eanrig").toString(), "8000000000017");
  EXPECT_EQ(lastPriceField(5, a, "unitam").toString(), "PZ");
  EXPECT_EQ(f->prew[2]->text(), "0");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo WHERE articoli = ?", {QStringLiteral("B").leftJustified(15)}), 0);
}

TEST_F(GenericSheetFormsTest, StampaPrintsTheSheetFilledInTwiceAsTwoJobs) {
  const int32_t sheet = genericSheet();
  setProduct(sheet, 1, 1, 12, "L1");
  auto* f = openExisting(sheet);
  test::click(f->Command4);
  ASSERT_EQ(app.prints().requests().size(), 2);
  auto recorder = app.prints().lastRecorder();
  ASSERT_TRUE(recorder);
  EXPECT_TRUE(recorder->find("L1"));
  EXPECT_TRUE(recorder->find("12"));
}

TEST_F(GenericSheetFormsTest, DeletionTakesTheSheetAndGivesTheLastNumberBack) {
  const int32_t sheet = genericSheet();
  auto* f = openExisting(sheet);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command6);
  EXPECT_EQ(sheets(), 0);
  EXPECT_EQ(dayRows(sheet), 0);
  EXPECT_EQ(counter(kSheetSeries), sheet - 1);
  EXPECT_FALSE(isOpen("ddc02a"));
}

}  // namespace
}  // namespace orva::sales
