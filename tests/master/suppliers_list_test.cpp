/*
 * Drives the supplier forms against a data database and checks what a user would see: rows listed,
 * boxes filled, messages shown, forms left open. SupplierListTest goes through the menu for02 to
 * the grid for03 and the card for01, while SupplierLookUpTest opens the look-up for04 and watches
 * what a choice hands to the form that asked. The forms pass the chosen supplier and the list
 * filter through the state in fx.ws(), so a test that depends on a field there sets it before the
 * step that reads it. Expected lists are codes in grid order, which checks filter and sort
 * together.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include "platform/forms/QueryGrid.h"
#include <QTableView>

#include "app/MainMenuEntries.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/suppliers/for01.h"
#include "master/suppliers/for02.h"
#include "master/suppliers/for03.h"
#include "master/suppliers/for04.h"
#include "suppliers_fixture.h"
#include "app/SharedMessages.h"
#include "support/UserKeys.h"

namespace orva::test::supplier_tests {
namespace {

// Column 0 holds the supplier code in both for03 and for04, so one reader serves both grids. Rows
// come in model order, and an empty grid gives an empty list.
QStringList codes(const QTableView* grid) {
  QStringList out;
  const QAbstractItemModel* m = grid->model();
  for (int r = 0; r < m->rowCount(); ++r) out << m->data(m->index(r, 0)).toString();
  return out;
}

class SupplierListTest : public SuppliersTest {
 protected:
  // The rows are picked so that the two orders differ: by name they run 3, 2, 120, 1 and by code
  // 1, 2, 3, 120. Sorted as text, 120 would come before 2. Only 3 is suspended and only 1 has a
  // price list.
  void addFour() {
    addSupplier(*data, {1, "MOLINO BERGAMASCO", "A", "Via dei Mulini, 3", "01833420169", "24030", "Brembate", "BG",
                        "A1"});
    addSupplier(*data, {2, "CASEIFICIO VALTELLINA", "A", "Via Stelvio, 58", "00712890142", "23100", "Sondrio", "SO"});
    addSupplier(*data, {3, "BIRRIFICIO D'ADDA", "S", "Via dell'Adda, 2", "02278810981"});
    addSupplier(*data, {120, "DISTILLERIA DEL GARDA", "A", "Lungolago, 12", "03311200961", "25087", "Salò", "BS"});
  }

  // "A" clicks Option1 and "S" clicks Option2; an empty string clicks neither and lists suppliers
  // of both states. The menu has to be gone once elenco has opened the grid.
  for03* openGrid(const char* state) {
    auto* menu = open<for02>("for02");
    if (QString::fromLatin1(state) == "A") test::click(menu->Option1);
    if (QString::fromLatin1(state) == "S") test::click(menu->Option2);
    menu->elenco();
    EXPECT_FALSE(isOpen("for02"));
    return fx.ctx().forms().findAs<for03>("for03");
  }
};

TEST_F(SupplierListTest, TheMenuChoosesWhichSuppliersTheGridLists) {
  addFour();
  for03* grid = openGrid("");
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->deslisw->text(), for03::kAll);
  EXPECT_EQ(codes(grid->flex1), QStringList({"3", "2", "120", "1"}));
  grid->esci();

  grid = openGrid("S");
  EXPECT_EQ(grid->deslisw->text(), for03::kSuspended);
  EXPECT_EQ(codes(grid->flex1), QStringList({"3"}));
  // A search drops the state filter; the title stays.
  grid->ricw->setText("B");
  // The text is where the list starts, not a prefix to match: all four names sort at or after B,
  // so all four appear, the suspended one included.
  EXPECT_EQ(codes(grid->flex1), QStringList({"3", "2", "120", "1"}));
  EXPECT_EQ(grid->deslisw->text(), for03::kSuspended);
  grid->esci();
  // Leaving the grid blanks tiposel, so the S of this round does not carry over to the next
  // opening.
  EXPECT_TRUE(fx.ws().tiposel.isBlank());

  grid = openGrid("A");
  EXPECT_EQ(grid->deslisw->text(), for03::kActive);
  EXPECT_EQ(codes(grid->flex1), QStringList({"2", "120", "1"}));
}

TEST_F(SupplierListTest, CambiaSwitchesBetweenActiveAndSuspendedKeepingTheOrder) {
  addFour();
  for03* grid = openGrid("");
  // A code search starts the list at that code and sorts by code, which drops supplier 1.
  grid->codw->setText("2");
  EXPECT_EQ(codes(grid->flex1), QStringList({"2", "3", "120"}));
  grid->cambia();
  EXPECT_EQ(grid->deslisw->text(), for03::kActive);
  // The switch forgets the starting code, so 1 is back, but keeps the sort by code; by name this
  // would read 2, 120, 1.
  EXPECT_EQ(codes(grid->flex1), QStringList({"1", "2", "120"}));
  grid->cambia();
  EXPECT_EQ(grid->deslisw->text(), for03::kSuspended);
  EXPECT_EQ(codes(grid->flex1), QStringList({"3"}));
  grid->cambia();
  EXPECT_EQ(fx.ws().tiposel, "A");
}

TEST_F(SupplierListTest, SearchesTakeTextLiterallyAndCodesByTheirDigits) {
  addFour();
  for03* grid = openGrid("");
  // The apostrophe has to reach the query as data, not as the end of a string. Via Stelvio follows
  // Via dell'A only because letter case is ignored, while Via dei Mulini sorts before it.
  grid->indw->setText("Via dell'A");
  EXPECT_EQ(codes(grid->flex1), QStringList({"3", "2"}));
  grid->pivaw->setText("02");
  EXPECT_EQ(codes(grid->flex1), QStringList({"3", "120"}));
  // Text without digits counts as code 0 and lists everything; 100abc below counts as 100, and the
  // first code from there on is 120.
  grid->codw->setText("x");
  EXPECT_EQ(codes(grid->flex1), QStringList({"1", "2", "3", "120"}));
  grid->codw->setText("100abc");
  EXPECT_EQ(codes(grid->flex1), QStringList({"120"}));
}

TEST_F(SupplierListTest, EliminaDeletesTheHighlightedSupplierNotTheOneInForsel) {
  addFour();
  for03* grid = openGrid("");
  // A supplier chosen earlier elsewhere, which the user no longer sees.
  fx.ws().forsel = 1;
  // The highlighted row and forsel now name different suppliers, so the counts below tell which of
  // the two elimina went by.
  grid->flex1->setCurrentIndex(grid->flex1->model()->index(1, 0));  // CASEIFICIO, code 2
  fx.msgs().answer(MsgAnswer::No);
  grid->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kAskDeleteSupplier);
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM fornitori"), 4);

  fx.msgs().answer(MsgAnswer::Yes);
  grid->elimina();
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM fornitori WHERE codfornitore = 2"), 0);
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM fornitori WHERE codfornitore = 1"), 1);
  EXPECT_EQ(codes(grid->flex1), QStringList({"3", "120", "1"}));
  EXPECT_EQ(fx.ws().forsel, 1);
}

TEST_F(SupplierListTest, ASupplierWithDueDatesIsNotDeleted) {
  addFour();
  ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS scadenze (codscadenza INTEGER, codclifor INTEGER, tipmov TEXT)"));
  // The F in tipmov makes this a supplier's due date. Supplier 3 comes first by name, so it is row
  // 0 in the steps below.
  ASSERT_TRUE(data->exec("INSERT INTO scadenze (codscadenza, codclifor, tipmov) VALUES (1, 3, 'F')"));
  for03* grid = openGrid("");
  grid->rowClicked(0);
  EXPECT_EQ(fx.ws().forsel, 3);
  grid->flex1->setCurrentIndex(grid->flex1->model()->index(0, 0));
  fx.msgs().answer(MsgAnswer::Yes);
  grid->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgSupplierNotDeleted);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(codes(grid->flex1), QStringList({"3", "2", "120", "1"}));

  // With no row highlighted there is nothing to delete.
  fx.msgs().clear();
  // No name sorts at or after ZZZ, so the grid is empty. The earlier click had put 3 in forsel,
  // and elimina must not fall back on it.
  grid->ricw->setText("ZZZ");
  grid->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseSupplierFirst);
}

TEST_F(SupplierListTest, TheCardOpensOnTheChosenSupplierOrANewOne) {
  addFour();
  for03* grid = openGrid("");
  // Zero in forsel stands for no supplier chosen, so visualizza has nothing to open.
  fx.ws().forsel = 0;
  grid->visualizza();
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseSupplierFirst);
  EXPECT_FALSE(isOpen("for01"));

  // Row 2 by name is supplier 120. Choosing a row leaves the grid open behind the card, whereas
  // nuovo below closes it.
  grid->rowChosen(2);
  auto* card = fx.ctx().forms().findAs<for01>("for01");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->cardCode(), 120);
  EXPECT_TRUE(isOpen("for03"));
  fx.ctx().forms().close("for01");

  grid->nuovo();
  EXPECT_FALSE(isOpen("for03"));
  card = fx.ctx().forms().findAs<for01>("for01");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->cardCode(), 121);
}

TEST_F(SupplierListTest, TheMenusNewSupplierGetsTheNextCode) {
  addFour();
  // An earlier choice must not turn the new card into the card of supplier 2; the code expected is
  // the highest stored, 120, plus one.
  fx.ws().forsel = 2;
  auto* menu = open<for02>("for02");
  test::click(menu->Option2);
  menu->nuovo();
  // Unlike elenco, nuovo leaves the menu open, and the option clicked still ends up in tiposel.
  EXPECT_TRUE(isOpen("for02"));
  auto* card = fx.ctx().forms().findAs<for01>("for01");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->cardCode(), 121);
  EXPECT_EQ(fx.ws().tiposel, "S");
}

TEST_F(SupplierListTest, TheMainMenuReachesTheSuppliersAndTheCarriers) {
  fx.ws().codsoc = 0;
  for (const char* entry : {"mafor", "anatrasp"}) EXPECT_TRUE(menuEntryAvailable(fx.ctx(), entry)) << entry;
  EXPECT_TRUE(toolbarKeyAvailable(fx.ctx(), "for"));
  runToolbarKey(fx.ctx(), "for");
  EXPECT_TRUE(isOpen("for02"));
  runMenuEntry(fx.ctx(), "anatrasp");
  EXPECT_TRUE(isOpen("tra03"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

TEST_F(SupplierListTest, TheGridKeepsWorkingWhenTheMainMenuReopensTheArchive) {
  addFour();
  for03* grid = openGrid("");
  // The databases close while the grid is open, so its next search and deletion must work without
  // the connection it started with. The checks that follow read the grid and not the data pointer.
  fx.ctx().closeDatabases();
  grid->ricw->setText("D");
  EXPECT_EQ(codes(grid->flex1), QStringList({"120", "1"}));
  grid->flex1->setCurrentIndex(grid->flex1->model()->index(0, 0));
  fx.msgs().answer(MsgAnswer::Yes);
  grid->elimina();
  // Suppliers 3 and 2 are still stored; they are missing here because the list read after the
  // deletion keeps the search from D.
  EXPECT_EQ(codes(grid->flex1), QStringList({"1"}));
}

class SupplierLookUpTest : public SupplierListTest {
 protected:
  // Both fields are set before the form opens because it takes its starting point from them. A
  // code other than 0 starts the list at that code; with 0 the name leads.
  for04* openLookUp(int32_t code, const QString& name) {
    fx.ws().forsel = code;
    fx.ws().dforsel = name;
    return open<for04>("for04");
  }
  static const QStringList& selectionBoxes() {
    static const QStringList boxes{"desforw", "codforw", "indirw", "capw", "localiw"};
    return boxes;
  }
};

TEST_F(SupplierLookUpTest, OpensFromTheCodeOrFromTheName) {
  addFour();
  for04* lookUp = openLookUp(120, "");
  ASSERT_TRUE(lookUp);
  EXPECT_EQ(lookUp->codforw->text(), "120");
  EXPECT_EQ(codes(lookUp->flex1), QStringList({"120"}));
  fx.ctx().forms().close("for04");

  lookUp = openLookUp(0, "D");
  EXPECT_EQ(lookUp->codforw->text(), "0");
  EXPECT_EQ(lookUp->desforw->text(), "D");
  EXPECT_EQ(codes(lookUp->flex1), QStringList({"120", "1"}));

  lookUp->indirw->setText("Via S");
  EXPECT_EQ(codes(lookUp->flex1), QStringList({"2"}));
  // Clearing the code box puts 0 back and lists every supplier by code.
  lookUp->codforw->clear();
  EXPECT_EQ(lookUp->codforw->text(), "0");
  EXPECT_EQ(codes(lookUp->flex1), QStringList({"1", "2", "3", "120"}));
}

TEST_F(SupplierLookUpTest, AChoiceFillsTheRegisteredCallersBoxes) {
  addFour();
  auto* selection = standIn("ord14", selectionBoxes());
  registerCaller(fx.ws(), supplierCallerEntry::ord14);
  for04* lookUp = openLookUp(0, "");
  // Only MOLINO sorts at or after MOL, so Return acts on a list of one row.
  lookUp->desforw->setText("MOL");
  lookUp->flex1->setFocus();
  lookUp->pressKey(lookUp->flex1, Qt::Key_Return);
  EXPECT_FALSE(isOpen("for04"));
  EXPECT_EQ(selection->text("desforw"), "MOLINO BERGAMASCO");
  EXPECT_EQ(selection->text("codforw"), "1");
  EXPECT_EQ(selection->text("indirw"), "Via dei Mulini, 3");
  EXPECT_EQ(selection->text("capw"), "24030");
  EXPECT_EQ(selection->text("localiw"), "Brembate");
  EXPECT_EQ(fx.ws().forsel, 1);
  EXPECT_EQ(fx.ws().statosel, "A");
}

TEST_F(SupplierLookUpTest, ASuspendedSupplierIsRefused) {
  addFour();
  auto* selection = standIn("ord14", selectionBoxes());
  registerCaller(fx.ws(), supplierCallerEntry::ord14);
  for04* lookUp = openLookUp(3, "");
  // The list starts at code 3, which makes row 0 the suspended supplier. The refusal still closes
  // the look-up and leaves code and state in fx.ws(); only the caller's boxes stay untouched.
  lookUp->choose(0);
  EXPECT_EQ(fx.msgs().lastText(), kMsgCustomerSuspended);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);
  EXPECT_FALSE(isOpen("for04"));
  EXPECT_EQ(fx.ws().statosel, "S");
  EXPECT_EQ(fx.ws().forsel, 3);
  // An empty text, not the "<no box>" of a missing one, shows that the box exists and was not
  // written.
  EXPECT_EQ(selection->text("codforw"), "");
}

TEST_F(SupplierLookUpTest, EscapeAfterAClickKeepsTheSupplierButHandsNothing) {
  addFour();
  auto* selection = standIn("ord14", selectionBoxes());
  registerCaller(fx.ws(), supplierCallerEntry::ord14);
  fx.ws().statosel = "A";
  for04* lookUp = openLookUp(0, "");
  // Row 1 is supplier 2 whether the list runs by name or by code. A click stores the supplier at
  // once, but boxes are filled by a choice, which Escape is not.
  lookUp->rowClicked(1);
  lookUp->pressKey(lookUp->desforw, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("for04"));
  EXPECT_EQ(fx.ws().forsel, 2);
  EXPECT_EQ(fx.ws().dforsel.trimmed(), "CASEIFICIO VALTELLINA");
  EXPECT_EQ(selection->text("codforw"), "");
}

TEST_F(SupplierLookUpTest, TheTwoSupplierOrderFormsAreToldApart) {
  addFour();
  const QStringList boxes{"desforw", "codforw", "indirw", "capw", "cittaw", "pivaw"};
  auto* order = standIn("ord02", boxes);
  registerSupplierOrderCaller(fx.ws());
  auto* second = standIn("vindo03", boxes);
  // The later registration replaces the earlier one although both forms are open, so the next
  // choice goes to vindo03 alone.
  registerSecondSupplierOrderCaller(fx.ws());

  openLookUp(120, "")->choose(0);
  EXPECT_EQ(second->text("codforw"), "120");
  EXPECT_EQ(second->text("pivaw"), "03311200961");
  EXPECT_EQ(order->text("codforw"), "");

  // The first form loads again: it takes the register back.
  registerSupplierOrderCaller(fx.ws());
  openLookUp(1, "")->choose(0);
  EXPECT_EQ(order->text("codforw"), "1");
  EXPECT_EQ(order->text("cittaw"), "Brembate");
  EXPECT_EQ(second->text("codforw"), "120");
}

TEST_F(SupplierLookUpTest, TheInvoiceKeepsItsPriceListWhenTheSupplierHasNone) {
  addFour();
  auto* invoice = standIn("fat02", {"codcliw", "descliw", "codlisw"});
  registerCaller(fx.ws(), supplierCallerEntry::fat02);
  invoice->setText("codlisw", "02");
  // Supplier 2 has a Null price list, so the 02 already in the box stays. The second look-up runs
  // on the same registration, and there the A1 of supplier 1 replaces it.
  openLookUp(2, "")->choose(0);
  EXPECT_EQ(invoice->text("codcliw"), "2");
  EXPECT_EQ(invoice->text("descliw"), "CASEIFICIO VALTELLINA");
  EXPECT_EQ(invoice->text("codlisw"), "02");
  openLookUp(1, "")->choose(0);
  EXPECT_EQ(invoice->text("codlisw"), "A1");
}

}  // namespace
}  // namespace orva::test::supplier_tests
