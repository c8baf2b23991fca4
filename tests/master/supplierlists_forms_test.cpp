/*
 * Exercises the supplier price lists from the main menu through the grid, entry and look-up forms.
 * The grid ord06 searches, deletes and leads to ord07, which modifies a list, and to ord07a, which
 * adds one; both return to the grid. The look-up lis09f hands a list to the commission form.
 * Headers are in fistini and item rows in listi02. The forms share the working list in the
 * workspace, and many tests turn on when a form goes by it and when it goes by a choice made in
 * the form itself.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "support/UserKeys.h"
#include "app/MainMenuEntries.h"
#include "master/supplieragents/SupplierListEntry.h"
#include "master/supplieragents/Ute03a.h"
#include "master/commissions/PriceListLookup.h"
#include "master/supplieragents/ord06.h"
#include "platform/db/Recordset.h"
#include "supplieragents_fixture.h"
#include "app/SharedMessages.h"

namespace orva {
namespace {

class SupplierListFormsTest : public test::SupplierAgentsFixture {
 protected:
  // Order by code is 01, A1, B2, while order by description is A1, 01, B2, so the two can be told
  // apart. B2 has double quotes in its description for the searches, and A1 has three item rows
  // against one for 01, which shows whose rows a deletion takes.
  void SetUp() override {
    SupplierAgentsFixture::SetUp();
    addList("01", "BEVANDE", QDate(2012, 1, 1));
    addList("A1", "ALIMENTARI", QDate(2012, 2, 15));
    addList("B2", "CASALINGHI \"LINEA ORO\"", QDate(2011, 9, 1));
    for (const char* item : {"ACQUA", "BIRRA", "VINO"}) addListRow("A1", QString::fromLatin1(item));
    addListRow("01", "ACQUA");
  }

  // The row is found by code because the grid is sorted by description, where A1 stands at row 0
  // and 01 at row 1. A code that is not shown gives -1.
  int rowOf(ord06* grid, const QString& code) { return int(column(grid->flex1, 0).indexOf(code)); }
  int headers() { return count("SELECT COUNT(*) FROM fistini"); }
  int rowsOf(const QString& list) { return count("SELECT COUNT(*) FROM listi02 WHERE codlis = ?", {list}); }
};

TEST_F(SupplierListFormsTest, MainMenuOpensTheListsAndTheSupplierAgents) {
  EXPECT_TRUE(menuEntryAvailable(fx.ctx(), "mlisfor"));
  EXPECT_TRUE(menuEntryAvailable(fx.ctx(), "mnuagef"));
  ASSERT_TRUE(runMenuEntry(fx.ctx(), "mlisfor"));
  auto* grid = find<ord06>("ord06");
  ASSERT_NE(grid, nullptr);
  // By description, the date as users read it.
  EXPECT_EQ(column(grid->flex1, 1), QStringList({"ALIMENTARI", "BEVANDE", "CASALINGHI \"LINEA ORO\""}));
  EXPECT_EQ(column(grid->flex1, 2), QStringList({"15/02/2012", "01/01/2012", "01/09/2011"}));
}

TEST_F(SupplierListFormsTest, ClickingARowChoosesTheList) {
  auto* grid = open<ord06>("ord06");
  ASSERT_NE(grid, nullptr);
  grid->rowClicked(rowOf(grid, "A1"));
  EXPECT_EQ(fx.ws().lisatt, FixedText<2>("A1"));
  EXPECT_EQ(fx.ws().dlisatt, FixedText<25>("ALIMENTARI"));
  EXPECT_EQ(fx.ws().datvsel, QDate(2012, 2, 15));
  EXPECT_EQ(grid->chosenList(), "A1");
}

TEST_F(SupplierListFormsTest, SearchesTakeAnyTextAsItIs) {
  auto* grid = open<ord06>("ord06");
  // The text is a starting point in the order of descriptions, not a prefix. ALIMENTARI and
  // BEVANDE sort before "C", which leaves CASALINGHI.
  grid->ricw->setText("C");
  EXPECT_EQ(column(grid->flex1, 0), QStringList({"B2"}));
  // A double quote is a character like any other.
  grid->ricw->setText("CASALINGHI \"L");
  EXPECT_EQ(column(grid->flex1, 0), QStringList({"B2"}));
  // A double quote sorts before the letters, so all three descriptions come after it.
  grid->ricw->setText("\"");
  EXPECT_EQ(column(grid->flex1, 0).size(), 3);
  grid->ricw->setText("ORO\"");
  // This search looks for the text anywhere in the description. Typing ORO" alone would not have
  // found B2, since CASALINGHI sorts before it.
  grid->searchContaining();
  EXPECT_EQ(column(grid->flex1, 0), QStringList({"B2"}));
  grid->ricw->setText("");
  EXPECT_EQ(column(grid->flex1, 0).size(), 3);
}

TEST_F(SupplierListFormsTest, DeleteNeedsAListClickedInTheGrid) {
  // The working list holds a code set elsewhere (the company's default list).
  fx.ws().lisatt = "A1";
  auto* grid = open<ord06>("ord06");
  grid->elimina();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!! Non è stato selezionato il Listino ...");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(fx.msgs().shown().size(), 1);  // no question asked
  EXPECT_EQ(headers(), 3);
  EXPECT_EQ(rowsOf("A1"), 3);
  EXPECT_TRUE(fx.ws().lisatt.isBlank());
  EXPECT_TRUE(isOpen("ord06"));
}

TEST_F(SupplierListFormsTest, DeleteAnsweredNoKeepsEverythingAndForgetsTheChoice) {
  auto* grid = open<ord06>("ord06");
  grid->rowClicked(rowOf(grid, "A1"));
  // Answering No keeps the rows but still drops the choice, so the clerk has to click a row again
  // before the next action.
  fx.msgs().answer(MsgAnswer::No);
  grid->elimina();
  EXPECT_EQ(fx.msgs().shown().last().text, "Sei sicuro di voler eliminare questo Listino ...");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(headers(), 3);
  EXPECT_EQ(rowsOf("A1"), 3);
  EXPECT_TRUE(fx.ws().lisatt.isBlank());
  // Print and item rows refuse until a row is clicked again; so does a
  // second deletion.
  grid->articoli();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
  grid->stampa();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
  // Yes is ready this time, so if the form still remembered A1 the deletion would go through and
  // the header count would fall.
  fx.msgs().answer(MsgAnswer::Yes);
  grid->elimina();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!! Non è stato selezionato il Listino ...");
  EXPECT_EQ(headers(), 3);
  EXPECT_TRUE(isOpen("ord06"));
}

TEST_F(SupplierListFormsTest, DeleteAnsweredYesTakesTheHeaderAndItsRows) {
  auto* grid = open<ord06>("ord06");
  grid->rowClicked(rowOf(grid, "A1"));
  fx.msgs().answer(MsgAnswer::Yes);
  grid->elimina();
  EXPECT_EQ(headers(), 2);
  EXPECT_EQ(rowsOf("A1"), 0);
  EXPECT_EQ(rowsOf("01"), 1);
  // The remaining lists stay in order of description: BEVANDE, then CASALINGHI.
  EXPECT_EQ(column(grid->flex1, 0), QStringList({"01", "B2"}));
  EXPECT_TRUE(fx.ws().lisatt.isBlank());
  EXPECT_EQ(fx.msgs().shown().size(), 1);  // the question only
}

TEST_F(SupplierListFormsTest, ModifyActsOnTheListClickedAndKeepsItsDate) {
  // Right after log-in the working list is the company's default one: no
  // list of this grid, and not the clerk's choice here.
  fx.ws().lisatt = "01";
  auto* grid = open<ord06>("ord06");
  grid->modifica();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!! Non è stato selezionato il Listino ...");
  EXPECT_TRUE(isOpen("ord06"));
  EXPECT_FALSE(isOpen("ord07"));

  grid->rowClicked(rowOf(grid, "01"));
  fx.ws().lisatt = "A1";  // another window leaves another list working
  // The grid hands over the list clicked in it, 01, so the entry form must not open on the A1 that
  // the workspace now holds.
  grid->modifica();
  EXPECT_FALSE(isOpen("ord06"));
  auto* entry = find<ord07>("ord07");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->codlisw->text(), "01");
  EXPECT_EQ(entry->deslisw->text(), "BEVANDE");
  // The list's own date, not today's (30/04/2012): a "Modifica" that does
  // not retype it once stored today's.
  EXPECT_EQ(entry->datvalw->text(), "01/01/2012");

  entry->deslisw->setText("BEVANDE E SUCCHI");
  entry->notew->setPlainText("dal 1° maggio");
  // conferma() answers whether the list was written. On success it closes the entry form and opens
  // the grid again, which is why the grid is looked up anew below.
  ASSERT_TRUE(entry->conferma());
  EXPECT_FALSE(isOpen("ord07"));
  // Back in the grid, the list just written is the one chosen.
  grid = find<ord06>("ord06");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->chosenList(), "01");
  EXPECT_EQ(grid->flex1->currentIndex().row(), rowOf(grid, "01"));
  auto rs = db::Recordset::query(*data, "SELECT * FROM fistini WHERE codlis = '01'");
  EXPECT_EQ(rs.text("dsclistino"), "BEVANDE E SUCCHI");
  EXPECT_EQ(rs.date("datval"), QDate(2012, 1, 1));
  EXPECT_EQ(rs.text("note"), "dal 1° maggio");
  // The header was updated in place, so there are still three.
  EXPECT_EQ(headers(), 3);
}

// A header stored without a date is offered today's, which the clerk may
// change before confirming.
TEST_F(SupplierListFormsTest, ModifyProposesTodayToAListWithoutADate) {
  ASSERT_TRUE(data->exec("UPDATE fistini SET datval = NULL WHERE codlis = 'A1'"));
  // Opened directly, with no grid to hand it a list, ord07 takes the working list.
  fx.ws().lisatt = "A1";
  auto* entry = open<ord07>("ord07");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->datvalw->text(), "30/04/2012");
  entry->datvalw->setText("15/03/2012");
  ASSERT_TRUE(entry->conferma());
  EXPECT_EQ(db::Recordset::query(*data, "SELECT datval FROM fistini WHERE codlis = 'A1'").date("datval"),
            QDate(2012, 3, 15));
}

TEST_F(SupplierListFormsTest, ModifyRefusesAnotherListsCodeAndAMissingHeader) {
  fx.ws().lisatt = "01";
  auto* entry = open<ord07>("ord07");
  ASSERT_NE(entry, nullptr);
  // Saving list 01 under the code A1 would collide with another header, so nothing may change: A1
  // keeps its description and 01 its item row.
  entry->codlisw->setText("A1");
  EXPECT_FALSE(entry->conferma());
  EXPECT_EQ(fx.msgs().lastText(), kMsgListDuplicate);
  EXPECT_EQ(Form::fieldColour(entry->codlisw), Form::yellow());
  EXPECT_EQ(data->scalar("SELECT dsclistino FROM fistini WHERE codlis = 'A1'").toString(), "ALIMENTARI");
  EXPECT_EQ(rowsOf("01"), 1);
  // One character is too short for a code, and the refusal has its own message, apart from the one
  // for a duplicate.
  entry->codlisw->setText("0");
  EXPECT_FALSE(entry->conferma());
  EXPECT_EQ(fx.msgs().lastText(), kMsgListShortCode);
  // What was refused stays typed, unsaved: the clerk lets it go.
  EXPECT_TRUE(test::closeLettingGo(*entry, fx.msgs()));

  // A working list no header has: the form opens empty and writes nothing.
  fx.ws().lisatt = "Q7";
  entry = open<ord07>("ord07");
  EXPECT_EQ(entry->codlisw->text(), "");
  EXPECT_EQ(entry->originalCode(), "");
  // The boxes now name a real list, but the form opened on none and its original code is empty.
  // conferma() goes by that and refuses, so BEVANDE is not overwritten.
  entry->codlisw->setText("01");
  entry->deslisw->setText("SOVRASCRITTO");
  EXPECT_FALSE(entry->conferma());
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!! Non è stato selezionato il Listino ...");
  EXPECT_EQ(data->scalar("SELECT dsclistino FROM fistini WHERE codlis = '01'").toString(), "BEVANDE");
  EXPECT_EQ(headers(), 3);
}

TEST_F(SupplierListFormsTest, NewListIsProposedAfterTheHighestCode) {
  auto* grid = open<ord06>("ord06");
  grid->nuovo();
  EXPECT_FALSE(isOpen("ord06"));
  auto* entry = find<ord07a>("ord07a");
  ASSERT_NE(entry, nullptr);
  // The highest code is B2, and raising its last character gives B3. The proposal also becomes the
  // working list.
  EXPECT_EQ(entry->codlisw->text(), "B3");
  EXPECT_EQ(fx.ws().lisatt, FixedText<2>("B3"));
  EXPECT_EQ(entry->datvalw->text(), "30/04/2012");

  entry->deslisw->setText("FERRAMENTA");
  // Four digits are completed with the working year.
  fx.ws().annolav = 2012;
  entry->datvalw->setText("0105");
  entry->pressKey(entry->datvalw, Qt::Key_Return);
  EXPECT_EQ(entry->datvalw->text(), "01/05/2012");
  ASSERT_TRUE(entry->conferma());
  EXPECT_TRUE(isOpen("ord06"));
  auto rs = db::Recordset::query(*data, "SELECT * FROM fistini WHERE codlis = 'B3'");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text("dsclistino"), "FERRAMENTA");
  EXPECT_EQ(rs.date("datval"), QDate(2012, 5, 1));
  EXPECT_EQ(rs.text("sel"), "Si");
  // By description the new list comes last, since FERRAMENTA follows CASALINGHI.
  EXPECT_EQ(column(find<ord06>("ord06")->flex1, 0), QStringList({"A1", "01", "B2", "B3"}));
}

TEST_F(SupplierListFormsTest, NewListIsRefusedUntilItsBoxesAreRight) {
  auto* entry = open<ord07a>("ord07a");
  ASSERT_NE(entry, nullptr);
  // The description is filled in first and the proposed code is left alone, so the date is the one
  // thing wrong. The steps that follow also break one box at a time and so reach one refusal each.
  entry->deslisw->setText("FERRAMENTA");

  entry->datvalw->setText("");
  EXPECT_FALSE(entry->conferma());
  EXPECT_EQ(fx.msgs().lastText(), "Inserire la data di validità !!!");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);
  // This has the form of a date, but February has no 31st day, so the message differs from the one
  // for an empty box.
  entry->datvalw->setText("31/02/2012");
  EXPECT_FALSE(entry->conferma());
  EXPECT_EQ(fx.msgs().lastText(), "La data inserita non è corretta !!!");
  entry->datvalw->setText("01/03/2012");

  entry->codlisw->setText("C");
  EXPECT_FALSE(entry->conferma());
  EXPECT_EQ(fx.msgs().lastText(),
            "ATTENZIONE ! ! ! . Immettere due lettere o numeri nel codice Listino. (Es. 0A,05,AA,A1, ecc..) !!!");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(Form::fieldColour(entry->codlisw), Form::yellow());
  // The box takes no third character.
  entry->codlisw->setText("C12");
  EXPECT_EQ(entry->codlisw->text(), "C1");

  // The code is now the valid C1, which leaves the description as the only fault.
  entry->deslisw->setText("");
  EXPECT_FALSE(entry->conferma());
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE ! ! ! . Immettere la descrizione del Listino !!!");
  EXPECT_EQ(Form::fieldColour(entry->deslisw), Form::yellow());

  // A code another header has.
  entry->deslisw->setText("DOPPIONE");
  // The code is typed in lower case and still counts as the existing A1.
  entry->codlisw->setText("a1");
  EXPECT_FALSE(entry->conferma());
  EXPECT_EQ(fx.msgs().lastText(), kMsgListDuplicate);
  EXPECT_EQ(headers(), 3);
  EXPECT_TRUE(isOpen("ord07a"));

  // Leaving writes nothing and brings the grid back, once the clerk lets
  // go of what he typed.
  fx.msgs().answer(MsgAnswer::Yes);
  entry->uscita();
  EXPECT_TRUE(isOpen("ord06"));
  EXPECT_EQ(headers(), 3);
}

TEST_F(SupplierListFormsTest, EmptyTableProposesFromTheWorkingList) {
  // With no header to count from, the proposal follows the working list: 01 gives 02. A blank
  // working list gives 1 with a space before it, which keeps the code two characters long.
  ASSERT_TRUE(data->exec("DELETE FROM fistini"));
  fx.ws().lisatt = "01";
  EXPECT_EQ(open<ord07a>("ord07a")->codlisw->text(), "02");
  // Closing the form lets the next open() start afresh and read the changed working list.
  fx.ctx().forms().close("ord07a");
  fx.ws().lisatt = "";
  EXPECT_EQ(open<ord07a>("ord07a")->codlisw->text(), " 1");
}

// The look-up of the commission form.
class SupplierListLookupTest : public SupplierListFormsTest {
 protected:
  Ute03a* openCommissions() {
    addSupplierAgent(1, "COLOMBO ANDREA");
    CommissionOpening opening;
    opening.agent = 1;
    opening.agentName = "COLOMBO ANDREA";
    return fx.ctx().forms().show<Ute03a>(QStringLiteral("Ute03a"), opening);
  }
};

TEST_F(SupplierListLookupTest, OpensFromTheCodeItIsHandedInCodeOrder) {
  // The working list another form left counts for nothing.
  fx.ws().lisatt = "B2";
  // Opened without a code, the look-up starts at the beginning and shows every list, even though
  // the working list is B2.
  auto* lookup = open<lis09f>("lis09f");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"01", "A1", "B2"}));
  fx.ctx().forms().close("lis09f");

  // The code is a starting point and need not exist. No list here is called A2, and B2 is the only
  // code from there on.
  lookup = fx.ctx().forms().show<lis09f>(QStringLiteral("lis09f"), PriceListLookupOpening{"A2"});
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->codlisw->text(), "A2");
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"B2"}));
  lookup->codlisw->setText("0");
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"01", "A1", "B2"}));
  // An apostrophe is plain text to the search. It sorts before the digits, so all three codes
  // follow it.
  lookup->codlisw->setText("'");
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"01", "A1", "B2"}));
  // The description box takes no part in the search.
  lookup->deslisw->setText("ZZZ");
  EXPECT_EQ(column(lookup->flex1, 0).size(), 3);
}

TEST_F(SupplierListLookupTest, ChoiceLandsInTheCommissionForm) {
  // The description has 40 characters. The form's box shows it whole, while the workspace holds
  // 25, which cuts it after "CONSE".
  ASSERT_TRUE(data->exec("UPDATE fistini SET dsclistino = ? WHERE codlis = 'A1'",
                         {"ALIMENTARI SECCHI E CONSERVE DI STAGIONE"}));
  Ute03a* commissions = openCommissions();
  ASSERT_NE(commissions, nullptr);
  // The code typed so far is handed to the look-up, which starts at A1. Enter then takes the first
  // row, with no row picked beforehand.
  commissions->codlisw->setText("A");
  commissions->openListLookup();
  auto* lookup = find<lis09f>("lis09f");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"A1", "B2"}));
  press(lookup->flex1, Qt::Key_Return);
  EXPECT_FALSE(isOpen("lis09f"));
  EXPECT_EQ(commissions->codlisw->text(), "A1");
  EXPECT_EQ(commissions->deslisw->text(), "ALIMENTARI SECCHI E CONSERVE DI STAGIONE");
  EXPECT_EQ(fx.ws().lisatt, FixedText<2>("A1"));
  EXPECT_EQ(fx.ws().dlisatt.str(), "ALIMENTARI SECCHI E CONSE");
  // The list is settled, so the cursor goes on to the percentage.
  EXPECT_EQ(commissions->focusWidget(), commissions->provviw);
}

TEST_F(SupplierListLookupTest, EscapeAndAnEmptyGridChooseNothing) {
  Ute03a* commissions = openCommissions();
  // These are set after the commission form has opened, because its opening blanks the working
  // list. They have to be unchanged at the end.
  fx.ws().lisatt = "A1";
  fx.ws().dlisatt = "ALIMENTARI";
  auto* lookup = open<lis09f>("lis09f");
  press(lookup->codlisw, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("lis09f"));

  lookup = open<lis09f>("lis09f");
  // ZZ lies beyond B2, the highest code, so the grid is empty. Enter then has no row to take and
  // leaves the look-up open, while Escape closes it from the grid as it did from the code box.
  lookup->codlisw->setText("ZZ");
  ASSERT_EQ(lookup->flex1->model()->rowCount(), 0);
  press(lookup->flex1, Qt::Key_Return);
  EXPECT_TRUE(isOpen("lis09f"));
  press(lookup->flex1, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("lis09f"));

  EXPECT_EQ(commissions->codlisw->text(), "");
  EXPECT_EQ(commissions->deslisw->text(), "");
  EXPECT_EQ(fx.ws().lisatt, FixedText<2>("A1"));
  EXPECT_EQ(fx.ws().dlisatt, FixedText<25>("ALIMENTARI"));
}

}  // namespace
}  // namespace orva
