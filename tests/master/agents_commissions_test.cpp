/*
 * Exercises the two forms that keep a sales agent's commission per price list: the editor Ute03
 * and its list look-up lis09. Each test seeds a database through the fixture, drives a form with
 * keys, clicks or grid selection, then checks the boxes, the stored rows and the working fields
 * lisatt, dlisatt and ageatt. Those fields are shared by the forms, so several tests change them
 * while a form is open to show which values the form keeps for itself. A look-up's choice travels
 * back into both the editor's boxes and the working list.
 */
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "agents_fixture.h"
#include "platform/forms/InPlaceGrid.h"
#include "master/agents/AgentMessages.h"
#include "master/agents/Ute03.h"
#include "master/commissions/ItemCommissionForm.h"
#include "master/commissions/PriceListLookup.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

using namespace agentsfx;

// Starts with two lists and two commission rows: agent 4 has list 02 at 4, agent 9 has list 01 at
// 1. Agent 4 therefore has no row for list 01, so tests can add one, and agent 9's row on that
// same list shows whether a write or deletion strays to another agent.
class CommissionsTest : public AgentsTest {
 protected:
  void SetUp() override {
    AgentsTest::SetUp();
    ASSERT_TRUE(data->exec("INSERT INTO listini (codlis, dsclistino) VALUES ('01', 'LISTINO BASE'), ('02', 'HOTEL')"));
    addAgentRow(*data, 4, "NERI ANNA");
    addCommissionRow(*data, 4, "02", 4, "HOTEL");
    addCommissionRow(*data, 9, "01", 1, "LISTINO BASE");  // another agent's row
  }

  // Opens the editor for the given agent. The description passed is always NERI ANNA, whatever the
  // agent number.
  Ute03* openCommissions(int32_t agent = 4) {
    fx.ws().lisatt = "01";  // the company's list: the form starts without one
    return open<Ute03>("Ute03", agentOpening(agent, "NERI ANNA"));
  }

  // Reads the percentage straight from the table, not from the form. The values expected through
  // it are all nonzero, so a null converted to 0 could not pass for a stored percentage.
  double percent(int agent, const QString& list) {
    return data->scalar("SELECT provvi FROM provvigioni WHERE codage = ? AND codlis = ?", {agent, list}).toDouble();
  }

  // Types a list code and a percentage and confirms each with Enter.
  static void enter(Ute03* form, const QString& list, const QString& value) {
    form->codlisw->setText(list);
    // The order matters: Enter here looks the list up and makes it the working one, while Enter in
    // the percentage box is what writes the row.
    form->pressKey(form->codlisw, Qt::Key_Return);
    form->provviw->setText(value);
    form->pressKey(form->provviw, Qt::Key_Return);
  }
};

TEST_F(CommissionsTest, OpensOnTheAgentsRowsWithoutAList) {
  Ute03* form = openCommissions();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->windowTitle(), "Provvigioni Agente");
  EXPECT_EQ(form->Label1->text(), "NERI ANNA");
  EXPECT_EQ(headers(form->DBGrid1), QStringList({"Listino", "Descrizione", "Perc", "Agente"}));
  EXPECT_EQ(column(form->DBGrid1, 0), QStringList({"02"}));
  // The working list is a two-character field, so having no list reads as two blanks, not as an
  // empty string. It was 01 just before the opening.
  EXPECT_EQ(fx.ws().lisatt, "  ");
  EXPECT_TRUE(form->Command3->isHidden());
}

TEST_F(CommissionsTest, EnterInTheListBoxLooksTheListUp) {
  Ute03* form = openCommissions();
  form->codlisw->setText("01");
  form->pressKey(form->codlisw, Qt::Key_Return);
  EXPECT_EQ(form->deslisw->text(), "LISTINO BASE");
  EXPECT_EQ(fx.ws().lisatt, "01");
  EXPECT_EQ(fx.ws().dlisatt.trimmed(), "LISTINO BASE");
  EXPECT_EQ(form->focusWidget(), form->provviw);

  // A code no list has leaves the description as it was.
  form->codlisw->setText("77");
  form->pressKey(form->codlisw, Qt::Key_Return);
  EXPECT_EQ(form->deslisw->text(), "LISTINO BASE");
}

TEST_F(CommissionsTest, SavingTwiceKeepsOneRowPerList) {
  Ute03* form = openCommissions();
  enter(form, "01", "3,5");
  // The same pair again must find the row the first entry wrote: a plain second insert would make
  // the count below 2.
  enter(form, "01", "3,5");
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni WHERE codage = 4 AND codlis = '01'"), 1);
  EXPECT_DOUBLE_EQ(percent(4, "01"), 3.5);
  EXPECT_EQ(data->scalar("SELECT dsclistino FROM provvigioni WHERE codage = 4 AND codlis = '01'").toString(),
            "LISTINO BASE");
  // List 01 was stored after 02 yet comes first, so the grid follows the list code and not the
  // order of entry.
  EXPECT_EQ(column(form->DBGrid1, 0), QStringList({"01", "02"}));
  // Percentages show the decimal comma.
  auto* delegate = qobject_cast<QStyledItemDelegate*>(form->DBGrid1->itemDelegate());
  ASSERT_TRUE(delegate);
  EXPECT_EQ(delegate->displayText(form->DBGrid1->model()->index(0, 2).data(), form->DBGrid1->locale()), "3,5");
  // The boxes are emptied and the list box takes the focus.
  EXPECT_EQ(form->codlisw->text(), "");
  EXPECT_EQ(form->provviw->text(), "");
  EXPECT_EQ(form->focusWidget(), form->codlisw);
  EXPECT_DOUBLE_EQ(percent(9, "01"), 1);  // the other agent's row is untouched
}

TEST_F(CommissionsTest, APercentageThatIsNoNumberIsNotWritten) {
  Ute03* form = openCommissions();
  // The percent sign makes the text no number, although 4,5 alone would be one. The stored 4 must
  // survive and the typed text stay in the box.
  enter(form, "02", "4,5%");
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_DOUBLE_EQ(percent(4, "02"), 4);
  EXPECT_EQ(form->provviw->text(), "4,5%");

  // The percentage is now a valid 2, so the missing list code is the sole reason left for a
  // refusal.
  form->codlisw->clear();
  form->provviw->setText("2");
  form->pressKey(form->provviw, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseListFirst);
  // The two rows are those of the fixture: neither refused entry added one.
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni"), 2);
}

TEST_F(CommissionsTest, AGridRowIsChosenAndDeletedWithoutAQuestion) {
  addCommissionRow(*data, 4, "01", 2.25, "LISTINO BASE");
  // Shares agent and list with the row about to be deleted, so a deletion reaching into the
  // per-item table would show in the last count.
  addItemCommissionRow(*data, 4, "01", "ART1", 5);
  Ute03* form = openCommissions();
  // Making the row current is enough to fill the boxes, set the working list and show the delete
  // button; no key or click is needed.
  form->DBGrid1->setCurrentIndex(form->DBGrid1->model()->index(0, 0));
  EXPECT_EQ(form->codlisw->text(), "01");
  EXPECT_EQ(form->deslisw->text(), "LISTINO BASE");
  EXPECT_EQ(form->provviw->text(), "2,25");
  EXPECT_EQ(fx.ws().lisatt, "01");
  EXPECT_FALSE(form->Command3->isHidden());

  test::click(form->Command3);
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  EXPECT_EQ(column(form->DBGrid1, 0), QStringList({"02"}));
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni WHERE codage = 4 AND codlis = '01'"), 0);
  // The agent's per-item commissions of that list stay.
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provviart WHERE codage = 4 AND codlis = '01'"), 1);
  EXPECT_TRUE(form->Command3->isHidden());
  EXPECT_EQ(form->codlisw->text(), "");
}

// "Elimina" deletes the row of the list the form shows, whatever list
// another form made the working one meanwhile.
TEST_F(CommissionsTest, DeletionTakesTheFormsListNotTheWorkingOne) {
  addCommissionRow(*data, 4, "01", 2.25, "LISTINO BASE");
  Ute03* form = openCommissions();
  form->DBGrid1->setCurrentIndex(form->DBGrid1->model()->index(0, 0));
  ASSERT_EQ(form->codlisw->text(), "01");
  // Agent 4 has a row for list 02 as well, so a deletion that followed the working list would
  // succeed on the wrong row. The two counts tell the cases apart.
  fx.ws().lisatt = "02";
  test::click(form->Command3);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni WHERE codage = 4 AND codlis = '01'"), 0);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni WHERE codage = 4 AND codlis = '02'"), 1);
}

TEST_F(CommissionsTest, ArticoliNeedsAList) {
  Ute03* form = openCommissions();
  ASSERT_TRUE(form->Command1->isEnabled());
  // The button is enabled even with no list chosen; the check comes on the click, which shows the
  // message and opens nothing.
  test::click(form->Command1);
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseListFirst);
  EXPECT_FALSE(isOpen("Ute04"));

  form->DBGrid1->setCurrentIndex(form->DBGrid1->model()->index(0, 0));
  // The item form must receive agent 4 from the editor's opening. Had it been given the working
  // agent, the check below would read 77.
  fx.ws().ageatt = 77;  // changed by another form meanwhile
  test::click(form->Command1);
  auto* items = fx.ctx().forms().findAs<ItemCommissionForm>("Ute04");
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->agent(), 4);
  EXPECT_EQ(fx.ws().lisatt, "02");
}

TEST_F(CommissionsTest, TheAgentIsTheOneOfTheOpening) {
  Ute03* form = openCommissions();
  // Agent 9 already has a row for list 01, so saving under the working agent would turn its 1 into
  // 6 and leave agent 4 without a row.
  fx.ws().ageatt = 9;  // a look-up used meanwhile
  enter(form, "01", "6");
  EXPECT_DOUBLE_EQ(percent(4, "01"), 6);
  EXPECT_DOUBLE_EQ(percent(9, "01"), 1);
}

TEST_F(CommissionsTest, ClosingShowsTheAgentsForm) {
  Ute03* form = openCommissions();
  test::click(form->Command2);
  EXPECT_FALSE(isOpen("Ute03"));
  EXPECT_TRUE(isOpen("ute02"));
  // Closed again so that the second check can only be met by the form's own close, not by the
  // window the button brought up.
  fx.ctx().forms().close("ute02");
  openCommissions()->close();
  EXPECT_TRUE(isOpen("ute02"));
}

}  // namespace
}  // namespace orva::test

namespace orva::test {
namespace {

using namespace agentsfx;

// The sale lists' look-up of the sales agents' commission form.
class SaleListLookupTest : public AgentsTest {
 protected:
  void SetUp() override {
    AgentsTest::SetUp();
    ASSERT_TRUE(data->exec("INSERT INTO listini (codlis, dsclistino) VALUES ('A1', 'INGROSSO'), "
                           "('B2', 'BAR E RISTORANTI DELLA RIVIERA'), ('C3', 'HOTEL')"));
    // A supplier list of its own kind: never offered here.
    ASSERT_TRUE(data->exec("INSERT INTO fistini (codlis, dsclistino) VALUES ('B9', 'FORNITORE')"));
    addAgentRow(*data, 4, "NERI ANNA");
    // Opened before each test body because opening the editor blanks the working list; a test that
    // needs a working list sets it afterwards.
    commissions = open<Ute03>("Ute03", agentOpening(4, "NERI ANNA"));
    ASSERT_NE(commissions, nullptr);
  }
  Ute03* commissions = nullptr;
};

TEST_F(SaleListLookupTest, F3OffersTheSaleListsFromTheCodeTypedAndTheChoiceLandsInTheForm) {
  // Differs from the code typed below. A grid starting from the working list would show C3 alone,
  // whereas starting from B gives B2 and C3.
  fx.ws().lisatt = "C3";  // another form's working list
  commissions->codlisw->setText("B");
  commissions->openListLookup();
  auto* lookup = fx.ctx().forms().findAs<lis09>("lis09");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->windowTitle(), "Gestione  Articolo");
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"B2", "C3"}));
  // Typing in the description box searches nothing.
  lookup->deslisw->setText("HOTEL");
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"B2", "C3"}));
  // No row was selected beforehand, so Enter takes the first one, B2.
  lookup->pressKey(lookup->flex1, Qt::Key_Return);
  EXPECT_FALSE(isOpen("lis09"));
  EXPECT_EQ(commissions->codlisw->text(), "B2");
  EXPECT_EQ(commissions->deslisw->text(), "BAR E RISTORANTI DELLA RIVIERA");
  EXPECT_EQ(fx.ws().lisatt, FixedText<2>("B2"));
  // The working description holds 25 characters, so the 30 of the list's name are cut after RI,
  // while the editor's box above shows the name in full.
  EXPECT_EQ(fx.ws().dlisatt.str(), "BAR E RISTORANTI DELLA RI");
  EXPECT_EQ(commissions->focusWidget(), commissions->provviw);
}

TEST_F(SaleListLookupTest, EscapeAndEnterOnAnEmptyGridCloseItHandingNothingBack) {
  fx.ws().lisatt = "A1";
  fx.ws().dlisatt = "INGROSSO";
  // Shown directly with its opening value, without going through the editor, which stays open
  // behind it with an empty list box.
  auto* lookup = fx.ctx().forms().show<lis09>(QStringLiteral("lis09"), PriceListLookupOpening{"B"});
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"B2", "C3"}));
  lookup->pressKey(lookup->codlisw, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("lis09"));
  lookup = open<lis09>("lis09");
  lookup->codlisw->setText("ZZ");
  // ZZ sorts after every list on file, so the grid is empty. This must hold first, or Enter would
  // choose a row and the checks below would test something else.
  ASSERT_EQ(lookup->flex1->model()->rowCount(), 0);
  lookup->pressKey(lookup->flex1, Qt::Key_Return);
  EXPECT_FALSE(isOpen("lis09"));
  EXPECT_EQ(commissions->codlisw->text(), "");
  EXPECT_EQ(fx.ws().lisatt, FixedText<2>("A1"));
  EXPECT_EQ(fx.ws().dlisatt.str().trimmed(), "INGROSSO");
}

}  // namespace
}  // namespace orva::test
