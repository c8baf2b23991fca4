#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainMenuEntries.h"
#include "flows8_fixture.h"
#include "items/pricelists/lis06.h"
#include "items/pricelists/lis07.h"
#include "items/pricelists/printing/EanFontText.h"
#include "items/pricelists/printing/ShelfLabels.h"
#include "items/pricelists/printing/prt12.h"
#include "items/pricelists/rows/RowsGridModel.h"
#include "items/pricelists/rows/art12.h"
#include "master/lookup/CallerRegister.h"
#include "support/UserKeys.h"

namespace orva::test::flows8 {
namespace {

using items::prt12;
using items::pricerows::art12;
namespace column = items::pricerows::column;

// The catalogue of the sale lists opened from the main menu, a new list
// made and filled from the goods groups, its rows edited, marked, labelled
// and printed.
class SaleListFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    addSaleListHeader(*data, "01", "LISTINO BASE", 30);
    addGroupWithMarkup(1, "ALIMENTARI", 15);
    addGroupWithMarkup(2, "BEVANDE", 30);
    addGroupWithMarkup(3, "DOLCIUMI", 10);
    for (const auto& [code, rate] : {std::pair{"22", 22.0}, {"20", 20.0}, {"10", 10.0}}) addVatCode(*data, code, rate);
    addGroupItem(*data, "A1", "PASTA DI SEMOLA", 1, "ALIMENTARI", 9.0, "22", "8001234500017");
    addGroupItem(*data, "B1", "ACQUA MINERALE", 2, "BEVANDE", 10.0, "20", "8001234500024");
    addGroupItem(*data, "C1", "BISCOTTI", 3, "DOLCIUMI", 8.0, "10", "8001234500031");
    // An item outside the sale lists, in a group of the range.
    addGroupItem(*data, "X9", "CASSA VUOTA", 2, "BEVANDE", 5.0, "22", "8001234500048", {{"tipart", "2"}});
    addRow(*data, "listi01",
           {{"codlis", "01"}, {"codart", "B1"}, {"desart", "ACQUA DEL LISTINO BASE"}, {"przart", 11.0}});
  }

  void addGroupWithMarkup(int code, const QString& description, double markup) {
    addRow(*data, "gruppi", {{"codgru", code}, {"dscgruppo", description}, {"ricarica", markup}});
  }

  static void choose(QComboBox* combo, const QString& text) {
    const int at = combo->findText(text);
    ASSERT_GE(at, 0) << text.toStdString();
    combo->setCurrentIndex(at);
    emit combo->activated(at);
  }

  // Main menu "&Listini".
  lis06* catalogue() {
    runMenuEntry(fx.ctx(), "mnulis");
    return openForm<lis06>("lis06");
  }

  // "Nuovo" in the catalogue, then the new list's header filled and
  // generated from the groups ALIMENTARI to BEVANDE at the cents step 5.
  void makeListByGroups(lis06* cat, const QString& description, const QString& markup) {
    test::click(cat->Command3);
    EXPECT_FALSE(isOpen("lis06"));
    lis07* card = openForm<lis07>("lis07");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->codlisw->text(), "02");
    EXPECT_EQ(card->datvalw->text(), "30/04/2012");
    EXPECT_TRUE(card->Option1->isChecked());
    card->deslisw->setText(description);
    card->percew->setText(markup);
    choose(card->DBCombo2, "ALIMENTARI");
    choose(card->DBCombo1, "BEVANDE");
    choose(card->nrcentw, "5");
    test::click(card->Command1);
    EXPECT_EQ(fx.msgs().lastText(), kMsgListSaved);
    EXPECT_FALSE(isOpen("lis07"));
  }

  art12* editorFrom(lis06* cat) {
    test::click(cat->Command6);
    EXPECT_FALSE(isOpen("lis06"));
    art12* e = openForm<art12>("art12");
    if (e) activate(e);
    return e;
  }

  static int rowOf(const art12* e, const QString& code) {
    for (int row = 0; row < e->model().rowCount(); ++row)
      if (e->model().cellText(row, column::Codice).trimmed() == code) return row;
    return -1;
  }

  static void typeEnter(art12* e, QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
    e->pressKey(box, Qt::Key_Return);
  }

  // A click of the mouse on a row of the editor's grid.
  static void clickGridRow(art12* e, int row) {
    ASSERT_GE(row, 0);
    const QModelIndex cell = e->model().index(row, column::Descrizione);
    e->flex1->scrollTo(cell);
    QTest::mouseClick(e->flex1->viewport(), Qt::LeftButton, {}, e->flex1->visualRect(cell).center());
  }
};

TEST_F(SaleListFlowTest, ANewListIsMadeFilledEditedLabelledAndPrinted) {
  lis06* cat = catalogue();
  ASSERT_NE(cat, nullptr);
  ASSERT_EQ(cat->DBGrid1->model()->rowCount(), 1);
  makeListByGroups(cat, "LISTINO RIVENDITORI", "20");

  // The header, and a row for each list item of the two groups, priced
  // from its group's markup.
  EXPECT_EQ(value(*data, "SELECT dsclistino FROM listini WHERE codlis = '02'").toString(), "LISTINO RIVENDITORI");
  EXPECT_DOUBLE_EQ(value(*data, "SELECT perce FROM listini WHERE codlis = '02'").toDouble(), 20.0);
  EXPECT_EQ(value(*data, "SELECT datval FROM listini WHERE codlis = '02'").toDate(), QDate(2012, 4, 30));
  EXPECT_EQ(listRowCount(*data, "02"), 2);
  EXPECT_DOUBLE_EQ(listField(*data, "02", "A1", "przart").toDouble(), 10.35);
  EXPECT_DOUBLE_EQ(listField(*data, "02", "A1", "przpub").toDouble(), 12.65);
  EXPECT_DOUBLE_EQ(listField(*data, "02", "A1", "ricart").toDouble(), 15.0);
  EXPECT_DOUBLE_EQ(listField(*data, "02", "B1", "przart").toDouble(), 13.0);
  EXPECT_DOUBLE_EQ(listField(*data, "02", "B1", "przpub").toDouble(), 15.60);
  EXPECT_EQ(listField(*data, "02", "B1", "dsclistino").toString(), "LISTINO RIVENDITORI");
  EXPECT_EQ(listField(*data, "02", "B1", "dessot").toString(), ".");

  // Back in the catalogue, which shows the new list; the user moves to it.
  cat = openForm<lis06>("lis06");
  ASSERT_NE(cat, nullptr);
  const int newRow = gridRowOf(cat->DBGrid1, "02");
  ASSERT_GE(newRow, 0);
  moveTo(cat->DBGrid1, newRow);
  EXPECT_EQ(fx.ws().lisatt, "02");
  EXPECT_EQ(fx.ws().dlisatt.trimmed(), "LISTINO RIVENDITORI");
  EXPECT_EQ(fx.ws().perlisatt, Currency::fromInt(20));

  // "Articoli": the rows editor on that list.
  art12* e = editorFrom(cat);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->listCode(), "02");
  EXPECT_EQ(e->deslisw->text(), "  02  " + QString("LISTINO RIVENDITORI").leftJustified(25));
  EXPECT_EQ(e->numartw->text(), "2");
  EXPECT_EQ(e->ricaw->text(), "20,00");
  EXPECT_EQ(fx.ws().manlisatt, 0);
  EXPECT_EQ(fx.ws().chiama[callerEntry::art12], "S");
  EXPECT_EQ(e->focusWidget(), e->codarw);

  // An item of a group outside the range, typed into the entry line and
  // priced with the list's markup.
  fx.msgs().clear();
  typeEnter(e, e->codarw, "C1");
  EXPECT_EQ(e->desartw->text(), "BISCOTTI");
  EXPECT_EQ(e->costow->text(), "8");
  EXPECT_EQ(e->ivaw->text(), "10");
  EXPECT_EQ(e->focusWidget(), e->ricaw);
  e->pressKey(e->ricaw, Qt::Key_Return);
  EXPECT_EQ(e->prezzow->text(), "9,600");
  EXPECT_EQ(e->przprow->text(), "9,600");
  EXPECT_EQ(e->przpubw->text(), "10,60");  // 10,56 raised to the next 5 cents
  e->pressKey(e->prezzow, Qt::Key_Return);
  e->pressKey(e->scontow, Qt::Key_Return);
  e->pressKey(e->ivaw, Qt::Key_Return);
  EXPECT_EQ(e->focusWidget(), e->przpubw);
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().texts().join("|").toStdString();
  EXPECT_EQ(listRowCount(*data, "02"), 3);
  EXPECT_DOUBLE_EQ(listField(*data, "02", "C1", "przart").toDouble(), 9.6);
  EXPECT_DOUBLE_EQ(listField(*data, "02", "C1", "ricart").toDouble(), 20.0);
  EXPECT_DOUBLE_EQ(listField(*data, "02", "C1", "przpub").toDouble(), 10.6);
  EXPECT_DOUBLE_EQ(listField(*data, "02", "C1", "przpro").toDouble(), 9.6);
  EXPECT_EQ(listField(*data, "02", "C1", "desgru").toString(), "DOLCIUMI");
  EXPECT_EQ(listField(*data, "02", "C1", "datval").toDate(), QDate(2012, 4, 30));
  EXPECT_EQ(rowOf(e, "C1"), 2);
  EXPECT_EQ(e->focusWidget(), e->codarw);

  // Two rows marked with the mouse.
  clickGridRow(e, rowOf(e, "A1"));
  clickGridRow(e, rowOf(e, "C1"));
  EXPECT_EQ(listField(*data, "02", "A1", "sel").toString(), "X");
  EXPECT_EQ(listField(*data, "02", "C1", "sel").toString(), "X");
  EXPECT_EQ(listField(*data, "02", "B1", "sel").toString().trimmed(), "");
  EXPECT_EQ(e->model().cellText(rowOf(e, "C1"), column::Sel), "X");
  // the last click loaded its row into the line, as the grid shows it
  EXPECT_EQ(e->codarw->text().trimmed(), "C1");
  EXPECT_EQ(e->przpubw->text(), "10,6");

  // Their shelf labels, the marks kept.
  fx.msgs().clear();
  fx.msgs().answer(MsgAnswer::No);
  e->sta_etichette(*sheet);
  EXPECT_EQ(fx.msgs().lastText(), items::kAskClearMarks);
  ASSERT_EQ(sheet->documents(), 1);
  EXPECT_NE(sheet->find(" €  12,65"), nullptr);
  EXPECT_NE(sheet->find(" €  10,60"), nullptr);
  EXPECT_NE(sheet->find(QString("PASTA DI SEMOLA").leftJustified(30)), nullptr);
  EXPECT_NE(sheet->find(items::ean13("800123450003")), nullptr);
  EXPECT_EQ(sheet->find(" €  15,60"), nullptr);
  EXPECT_TRUE(isOpen("art12"));
  EXPECT_EQ(listField(*data, "02", "A1", "sel").toString(), "X");

  // The list printed from the editor: the editor closes, the catalogue
  // comes back behind the print window.
  test::click(e->Command1);
  EXPECT_FALSE(isOpen("art12"));
  EXPECT_TRUE(isOpen("lis06"));
  prt12* print = openForm<prt12>("prt12");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->Label2->text(), "Listino : 02  " + QString("LISTINO RIVENDITORI").leftJustified(25));
  auto fromEditor = std::make_shared<PrintRecorder>();
  fx.prints().sendAllTo(fromEditor);
  test::click(print->Command2);
  EXPECT_FALSE(isOpen("prt12"));
  ASSERT_EQ(fromEditor->documents(), 1);
  for (const char* description : {"PASTA DI SEMOLA", "ACQUA MINERALE", "BISCOTTI"})
    EXPECT_NE(fromEditor->find(description), nullptr) << description;
  EXPECT_EQ(fromEditor->find("ACQUA DEL LISTINO BASE"), nullptr);
  EXPECT_NE(fromEditor->findContaining("Listino :  02  LISTINO RIVENDITORI"), nullptr);
  EXPECT_EQ(fx.ws().artsel.trimmed(), "C1");

  // And from the catalogue's "Stampa", by description.
  cat = openForm<lis06>("lis06");
  ASSERT_NE(cat, nullptr);
  test::click(cat->Command5);
  EXPECT_FALSE(isOpen("lis06"));
  print = openForm<prt12>("prt12");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->Label2->text(), "Listino : 02  " + QString("LISTINO RIVENDITORI").leftJustified(25));
  auto fromCatalogue = std::make_shared<PrintRecorder>();
  fx.prints().sendAllTo(fromCatalogue);
  test::click(print->Option2);
  test::click(print->Command2);
  EXPECT_FALSE(isOpen("prt12"));
  ASSERT_EQ(fromCatalogue->documents(), 1);
  const PrintItem* acqua = fromCatalogue->find("ACQUA MINERALE");
  const PrintItem* biscotti = fromCatalogue->find("BISCOTTI");
  const PrintItem* pasta = fromCatalogue->find("PASTA DI SEMOLA");
  ASSERT_TRUE(acqua && biscotti && pasta);
  EXPECT_LT(acqua->y(), biscotti->y());
  EXPECT_LT(biscotti->y(), pasta->y());

  // Back to the rows from the menu: the marks are still there; the labels
  // printed again and the marks taken off close the editor.
  cat = catalogue();
  ASSERT_NE(cat, nullptr);
  moveTo(cat->DBGrid1, gridRowOf(cat->DBGrid1, "02"));
  e = editorFrom(cat);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->numartw->text(), "3");
  EXPECT_EQ(e->model().cellText(rowOf(e, "A1"), column::Sel), "X");
  fx.msgs().answer(MsgAnswer::Yes);
  auto again = std::make_shared<PrintRecorder>();
  e->sta_etichette(*again);
  EXPECT_EQ(again->documents(), 1);
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM listi01 WHERE sel = 'X'").toInt(), 0);
  EXPECT_FALSE(isOpen("art12"));
  cat = openForm<lis06>("lis06");
  ASSERT_NE(cat, nullptr);

  // The exit button of the editor shows the catalogue too.
  moveTo(cat->DBGrid1, gridRowOf(cat->DBGrid1, "02"));
  e = editorFrom(cat);
  ASSERT_NE(e, nullptr);
  test::click(e->Cmdesc);
  EXPECT_FALSE(isOpen("art12"));
  EXPECT_TRUE(isOpen("lis06"));
  EXPECT_TRUE(fx.ws().tipsel.trimmed().isEmpty());
}

// The card saved with its markup changed, or with a new code: back in the
// catalogue, the list the card wrote is the working list, with its own
// description and markup, whatever the catalogue's grid had handed over
// before.
TEST_F(SaleListFlowTest, TheCatalogueWorksOnTheListTheCardWrote) {
  lis06* cat = catalogue();
  ASSERT_NE(cat, nullptr);
  moveTo(cat->DBGrid1, gridRowOf(cat->DBGrid1, "01"));
  makeListByGroups(cat, "LISTINO RIVENDITORI", "20");
  cat = openForm<lis06>("lis06");
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(fx.ws().lisatt, "02");
  EXPECT_EQ(fx.ws().dlisatt.trimmed(), "LISTINO RIVENDITORI");
  EXPECT_EQ(fx.ws().perlisatt, Currency::fromInt(20));
  art12* e = editorFrom(cat);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->listCode(), "02");
  EXPECT_EQ(e->deslisw->text(), "  02  " + QString("LISTINO RIVENDITORI").leftJustified(25));
  EXPECT_EQ(e->ricaw->text(), "20,00");
}

// The rows editor of a list of typed prices stays such while the user opens
// another list's header card from the menu (which clears the shared
// manual-price switch as it loads).
TEST_F(SaleListFlowTest, AManualPriceListStaysManualWhileAnotherHeaderIsOpened) {
  addSaleListHeader(*data, "09", "PREZZI A MANO", 30, {{"przmanu", 1}});
  lis06* cat = catalogue();
  ASSERT_NE(cat, nullptr);
  moveTo(cat->DBGrid1, gridRowOf(cat->DBGrid1, "09"));
  fx.msgs().clear();
  art12* e = editorFrom(cat);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(fx.ws().manlisatt, 1);

  cat = catalogue();
  ASSERT_NE(cat, nullptr);
  moveTo(cat->DBGrid1, gridRowOf(cat->DBGrid1, "01"));
  test::click(cat->Command1);
  ASSERT_TRUE(isOpen("lis07"));
  EXPECT_EQ(fx.ws().manlisatt, 0);

  activate(e);
  typeEnter(e, e->codarw, "A1");
  typeEnter(e, e->ricaw, "30");
  EXPECT_EQ(e->prezzow->text(), "11,700");
  e->prezzow->clear();
  typeEnter(e, e->prezzow, "12");
  e->pressKey(e->scontow, Qt::Key_Return);
  // the typed price is kept, as in every list of typed prices
  EXPECT_EQ(e->prezzow->text(), "12,000");
  e->pressKey(e->ivaw, Qt::Key_Return);
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(listField(*data, "09", "A1", "przart").toDouble(), 12.0);
  EXPECT_EQ(listField(*data, "01", "A1", "przart").toString(), "<no row>");
}

// A list's code changed on its card and the list deleted from the
// catalogue: its rows go where the header goes, and the other list keeps
// its own.
TEST_F(SaleListFlowTest, ACodeChangeTakesTheRowsAndADeletionTakesThemAway) {
  addSaleListHeader(*data, "02", "LISTINO RIVENDITORI", 20);
  for (const char* item : {"A1", "B1"}) addRow(*data, "listi01", {{"codlis", "02"}, {"codart", item}, {"przart", 1.0}});
  lis06* cat = catalogue();
  ASSERT_NE(cat, nullptr);
  moveTo(cat->DBGrid1, gridRowOf(cat->DBGrid1, "02"));
  test::click(cat->Command1);
  EXPECT_FALSE(isOpen("lis06"));
  lis07* card = openForm<lis07>("lis07");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->deslisw->text(), "LISTINO RIVENDITORI");
  EXPECT_EQ(card->percew->text(), "20,00");
  card->codlisw->setText("05");
  test::click(card->Command2);
  EXPECT_EQ(fx.msgs().lastText(), kMsgListSaved);
  test::click(card->Command6);
  EXPECT_FALSE(isOpen("lis07"));

  cat = openForm<lis06>("lis06");
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(gridRowOf(cat->DBGrid1, "02"), -1);
  EXPECT_GE(gridRowOf(cat->DBGrid1, "05"), 0);
  EXPECT_EQ(listRowCount(*data, "02"), 0);
  EXPECT_EQ(listRowCount(*data, "05"), 2);
  // The working list is the list the card wrote, under its new code.
  EXPECT_EQ(fx.ws().lisatt, "05");

  moveTo(cat->DBGrid1, gridRowOf(cat->DBGrid1, "05"));
  fx.msgs().clear();
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(cat->Command4);
  EXPECT_EQ(fx.msgs().texts(), QStringList({kAskDeleteList}));
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM listini WHERE codlis = '05'").toInt(), 0);
  EXPECT_EQ(listRowCount(*data, "05"), 0);
  EXPECT_EQ(listRowCount(*data, "01"), 1);
  EXPECT_EQ(gridRowOf(cat->DBGrid1, "05"), -1);
  EXPECT_TRUE(fx.ws().lisatt.trimmed().isEmpty());
  // Nothing is chosen any more.
  test::click(cat->Command6);
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseListFirst);
  EXPECT_FALSE(isOpen("art12"));
}

}  // namespace
}  // namespace orva::test::flows8
