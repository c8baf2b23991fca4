/*
 * Drives the carrier list tra03 and the look-up tra04 through their own boxes, grid and keys, then
 * reads back the grid, the database and the messages shown. Where a test needs carriers, they are
 * put in the table before the form opens. A choice travels through the workspace: trasel holds the
 * code, dtrasel the name, and the chiama entries say which open documents receive them. A click
 * only fills trasel and dtrasel; Return goes on to open the card or hand the carrier over.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include "master/carriers/tra01.h"
#include "master/carriers/tra03.h"
#include "master/carriers/tra04.h"
#include "suppliers_fixture.h"

namespace orva::test::supplier_tests {
namespace {

// Texts come in model order, so comparing the list checks the sorting as well as the rows.
QStringList column(const QTableView* grid, int col) {
  QStringList out;
  const QAbstractItemModel* m = grid->model();
  for (int r = 0; r < m->rowCount(); ++r) out << m->data(m->index(r, col)).toString();
  return out;
}

QStringList headings(const QTableView* grid) {
  QStringList out;
  const QAbstractItemModel* m = grid->model();
  for (int c = 0; c < m->columnCount(); ++c) out << m->headerData(c, Qt::Horizontal).toString();
  return out;
}

class CarrierListTest : public SuppliersTest {
 protected:
  // The rows sort differently by column: name and code both give 1, 2, 3, the address 2, 3, 1 and
  // the VAT number 2, 1, 3, so the order in the grid tells which search ran.
  void addThree() {
    addCarrier(*data, {1, "BIANCHI MARCO", "Via Italia, 21", "03311200961", "339 5512034"});
    addCarrier(*data, {2, "FERRARI LUCA", "Via Cremona, 7", "01122334455"});
    addCarrier(*data, {3, "TRASPORTI LOMBARDI S.R.L.", "Via dell'Industria, 40", "04511230965"});
  }
};

TEST_F(CarrierListTest, ListsEveryCarrierByNameAndSearchesOneWayAtATime) {
  addThree();
  auto* list = open<tra03>("tra03");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->deslisw->text(), "           T U T T I ");
  EXPECT_EQ(headings(list->flex1), QStringList({"Codice", "Descrizione", "Indirizzo", "Cap", "Città", "Cod_Fisca",
                                                 "P_Iva", "Telefono"}));
  EXPECT_EQ(column(list->flex1, 1), QStringList({"BIANCHI MARCO", "FERRARI LUCA", "TRASPORTI LOMBARDI S.R.L."}));

  // A search lists from the typed text onwards, not just the names beginning with it: TRASPORTI
  // sorts after "f" and stays, BIANCHI sorts before it and goes. Case is ignored.
  list->ricw->setText("f");
  EXPECT_EQ(column(list->flex1, 0), QStringList({"2", "3"}));
  // An apostrophe is a character like any other.
  list->indw->setText("Via dell'I");
  EXPECT_EQ(column(list->flex1, 0), QStringList({"3", "1"}));
  list->pivaw->setText("03");
  // Carrier 1 is listed although "f" was typed as a name earlier: the last box typed in decides
  // alone.
  EXPECT_EQ(column(list->flex1, 0), QStringList({"1", "3"}));
  // A code that is no number searches from code 0, by code.
  list->codw->setText("x");
  EXPECT_EQ(column(list->flex1, 0), QStringList({"1", "2", "3"}));
  list->codw->setText("2");
  EXPECT_EQ(column(list->flex1, 0), QStringList({"2", "3"}));
}

TEST_F(CarrierListTest, EmptyTableProposesCodeOneAndRefusesToOpenNothing) {
  auto* list = open<tra03>("tra03");
  EXPECT_EQ(list->flex1->model()->rowCount(), 0);
  // Code 0 stands for no carrier chosen.
  fx.ws().trasel = 0;
  list->visualizza();
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseCarrierFirst);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_FALSE(isOpen("tra01"));

  // With no rows the first code is 1, and the list stays open behind the card.
  list->nuovo();
  auto* card = fx.ctx().forms().findAs<tra01>("tra01");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->cardCode(), 1);
  EXPECT_TRUE(isOpen("tra03"));
}

TEST_F(CarrierListTest, ChoosingARowOpensItsCard) {
  addThree();
  auto* list = open<tra03>("tra03");
  // Grid rows count from 0, so row 1 is carrier 2.
  list->rowClicked(1);
  EXPECT_EQ(fx.ws().trasel, 2);
  EXPECT_EQ(fx.ws().dtrasel.trimmed(), "FERRARI LUCA");
  EXPECT_FALSE(isOpen("tra01"));

  // Return opens the card of the current row, index 2 and so carrier 3, not of carrier 2 clicked
  // before.
  list->flex1->setCurrentIndex(list->flex1->model()->index(2, 0));
  list->flex1->setFocus();
  list->pressKey(list->flex1, Qt::Key_Return);
  auto* card = fx.ctx().forms().findAs<tra01>("tra01");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->cardCode(), 3);
  EXPECT_EQ(card->destraw->text(), "TRASPORTI LOMBARDI S.R.L.");
}

TEST_F(CarrierListTest, DeletesTheHighlightedCarrierAndItsCodeComesBack) {
  addThree();
  ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS testa (codutente INTEGER, numero INTEGER, codtra INTEGER)"));
  ASSERT_TRUE(data->exec("INSERT INTO testa (codutente, numero, codtra) VALUES (1, 4, 1)"));
  auto* list = open<tra03>("tra03");

  list->flex1->setCurrentIndex(list->flex1->model()->index(2, 0));
  // The answer has to be set before the call, since the question is asked and answered inside
  // elimina().
  fx.msgs().answer(MsgAnswer::Yes);
  list->elimina();
  EXPECT_EQ(fx.msgs().shown().first().text, kAskDeleteCarrier);
  EXPECT_EQ(column(list->flex1, 0), QStringList({"1", "2"}));
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM trasportatori WHERE codtra = 3"), 0);

  // Carrier 1 is on a customer order: refused, kept.
  fx.msgs().clear();
  list->flex1->setCurrentIndex(list->flex1->model()->index(0, 0));
  fx.msgs().answer(MsgAnswer::Yes);
  list->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgCarrierNotDeleted);
  EXPECT_EQ(column(list->flex1, 0), QStringList({"1", "2"}));

  // The highest code left is 2, so the 3 just deleted is proposed again.
  list->nuovo();
  EXPECT_EQ(fx.ws().trasel, 3);
}

TEST_F(CarrierListTest, TheListOutlivesTheMainMenuReopeningTheArchive) {
  addThree();
  auto* list = open<tra03>("tra03");
  // The carrier card's exit reloads the main menu, which closes the files.
  fx.ctx().closeDatabases();
  EXPECT_EQ(column(list->flex1, 1), QStringList({"BIANCHI MARCO", "FERRARI LUCA", "TRASPORTI LOMBARDI S.R.L."}));
  // Rows already in the grid could outlast the close by themselves; a new search has to read the
  // table again.
  list->ricw->setText("T");
  EXPECT_EQ(column(list->flex1, 0), QStringList({"3"}));
}

class CarrierLookUpTest : public CarrierListTest {};

TEST_F(CarrierLookUpTest, OpensByNameOrFromTheTypedCode) {
  addThree();
  // trasel decides how the look-up opens: 0 lists by name with an empty name box, 2 goes into
  // codcliw and lists from code 2.
  fx.ws().trasel = 0;
  auto* lookUp = open<tra04>("tra04");
  ASSERT_TRUE(lookUp);
  EXPECT_EQ(headings(lookUp->flex1), QStringList({"Codice", "Descrizione", "Indirizzo", "Città", "CAP"}));
  EXPECT_EQ(column(lookUp->flex1, 0), QStringList({"1", "2", "3"}));
  EXPECT_EQ(lookUp->descliw->text(), "");
  fx.ctx().forms().close("tra04");

  fx.ws().trasel = 2;
  lookUp = open<tra04>("tra04");
  EXPECT_EQ(lookUp->codcliw->text(), "2");
  EXPECT_EQ(column(lookUp->flex1, 0), QStringList({"2", "3"}));
  EXPECT_EQ(lookUp->flex1->model()->columnCount(), 5);

  // A typed code narrows the grid to three columns; a name search keeps them.
  lookUp->codcliw->setText("3");
  // Typing alone moves trasel, before a row is clicked or Return pressed.
  EXPECT_EQ(fx.ws().trasel, 3);
  EXPECT_EQ(headings(lookUp->flex1), QStringList({"Codice", "Descrizione", "Indirizzo"}));
  lookUp->descliw->setText("FERRARI");
  EXPECT_EQ(column(lookUp->flex1, 0), QStringList({"2", "3"}));
  EXPECT_EQ(lookUp->flex1->model()->columnCount(), 3);
}

TEST_F(CarrierLookUpTest, EnterHandsTheCarrierToEveryMarkedCaller) {
  addThree();
  auto* order = standIn("ven02", {"codtraw", "destraw"});
  auto* sheet = standIn("ddc02", {"codtraw", "destraw"});
  auto* invoice = standIn("fat02", {"codtraw", "destraw"});
  // Entries count from 1; blanking these 50 leaves just the two marks set below.
  for (int k = 1; k <= 50; ++k) fx.ws().chiama[k] = " ";
  fx.ws().chiama[1] = "S";
  fx.ws().chiama[28] = "S";
  fx.ws().trasel = 0;
  auto* lookUp = open<tra04>("tra04");
  lookUp->descliw->setText("TRA");
  lookUp->flex1->setFocus();
  lookUp->pressKey(lookUp->flex1, Qt::Key_Return);
  EXPECT_FALSE(isOpen("tra04"));
  EXPECT_EQ(order->text("codtraw"), "3");
  EXPECT_EQ(order->text("destraw"), "TRASPORTI LOMBARDI S.R.L.");
  EXPECT_EQ(sheet->text("codtraw"), "3");
  // fat02 is open as well, but its entry carries no mark.
  EXPECT_EQ(invoice->text("codtraw"), "");
  EXPECT_EQ(fx.ws().trasel, 3);
  EXPECT_EQ(fx.ws().dtrasel.trimmed(), "TRASPORTI LOMBARDI S.R.L.");
}

TEST_F(CarrierLookUpTest, EscapeAfterAClickKeepsTheCarrierButHandsNothing) {
  addThree();
  auto* order = standIn("ven02", {"codtraw", "destraw"});
  fx.ws().chiama[1] = "S";
  auto* lookUp = open<tra04>("tra04");
  lookUp->rowClicked(1);
  lookUp->pressKey(lookUp->descliw, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("tra04"));
  EXPECT_EQ(fx.ws().trasel, 2);
  EXPECT_EQ(fx.ws().dtrasel.trimmed(), "FERRARI LUCA");
  EXPECT_EQ(order->text("codtraw"), "");

  // Enter in an empty grid chooses nothing and leaves the look-up open.
  lookUp = open<tra04>("tra04");
  lookUp->descliw->setText("ZZZ");
  // "ZZZ" sorts after the three names, so the grid is empty, its current index is invalid and
  // choose() gets row -1.
  lookUp->choose(lookUp->flex1->currentIndex().row());
  EXPECT_TRUE(isOpen("tra04"));
}

}  // namespace
}  // namespace orva::test::supplier_tests
