#include <QComboBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>

#include "agents_fixture.h"
#include "app/MainMenuEntries.h"
#include "master/agents/AgentLookup.h"
#include "master/agents/AgentMessages.h"
#include "master/agents/Ute03.h"
#include "master/agents/ute02.h"
#include "master/agents/ute02a.h"
#include "platform/PlatformMessages.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

using namespace agentsfx;

// Longer than the 35 characters the working state keeps, so the cut shows: the first 35 end in
// "ALIMEN".
const QString kLongName = "BIANCHI MARCO RAPPRESENTANZE ALIMENTARI SNC";  // 43 characters

class AgentsFormTest : public AgentsTest {
 protected:
  void SetUp() override {
    AgentsTest::SetUp();
    addAgentRow(*data, 1, kLongName, "VIA ITALIA 21", "MONZA", "20900");
    ASSERT_TRUE(data->exec("UPDATE agenti SET codfis = 'BNCMRC70A01F704L', piva = '01234567897', provincia = 'MB', "
                           "note = 'zona nord', banca = 'CREDITO', abi = '03069', cab = '20400', cc = '1000/55', "
                           "cin = 'K' WHERE codage = 1"));
    // Agents 2 and 7 get a code and a name only, so their other columns are Null. The gap between
    // 2 and 7 shows that a new code follows the highest one and does not fill holes.
    addAgentRow(*data, 2, "FERRARI LUCA");
    addAgentRow(*data, 7, "ARGENTO PIA");
  }

  ute02* openAgents() { return open<ute02>("ute02"); }

  // Picks the agent of that name in the list, as a click does.
  void pick(ute02* form, const QString& name) {
    // findText gives -1 for a name that is not listed. The assert stops here then, because
    // choose(-1) would clear the choice instead of picking an agent.
    const int row = form->DBCombo1->findText(name);
    ASSERT_GE(row, 0) << name.toStdString();
    form->DBCombo1->setCurrentIndex(row);
    form->choose(row);
  }
};

TEST_F(AgentsFormTest, MenuEntryAndToolbarButtonOpenTheAgentsForm) {
  EXPECT_TRUE(menuEntryAvailable(fx.ctx(), "anage"));
  EXPECT_TRUE(toolbarKeyAvailable(fx.ctx(), "age"));
  EXPECT_TRUE(runMenuEntry(fx.ctx(), "anage"));
  EXPECT_TRUE(isOpen("ute02"));
  // Closed in between, so that the second isOpen can only be true through the toolbar button.
  fx.ctx().forms().close("ute02");
  runToolbarKey(fx.ctx(), "age");
  EXPECT_TRUE(isOpen("ute02"));
}

TEST_F(AgentsFormTest, ListsAgentsByNameAndShowsTheChosenOne) {
  ute02* form = openAgents();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->windowTitle(), "Gestione Agenti");
  ASSERT_EQ(form->DBCombo1->count(), 3);
  // Name order differs from code order here: ARGENTO PIA has code 7 and still comes first.
  EXPECT_EQ(form->DBCombo1->itemText(0), "ARGENTO PIA");
  EXPECT_EQ(form->DBCombo1->itemText(1), kLongName);
  EXPECT_EQ(form->DBCombo1->currentText(), "");
  // Zero stands for no agent chosen; the form opens without preselecting a row.
  EXPECT_EQ(form->chosenAgent(), 0);

  pick(form, kLongName);
  EXPECT_EQ(form->codicew->text(), "1");
  EXPECT_EQ(form->indirw->text(), "VIA ITALIA 21");
  EXPECT_EQ(form->capw->text(), "20900");
  EXPECT_EQ(form->Provw->text(), "MB");
  EXPECT_EQ(form->notew->toPlainText(), "zona nord");
  EXPECT_EQ(form->abiw->text(), "03069");
  EXPECT_EQ(form->cinw->text(), "K");
  EXPECT_EQ(fx.ws().ageatt, 1);
  EXPECT_EQ(fx.ws().dageatt, kLongName.left(35));  // the working state keeps 35 characters
  EXPECT_EQ(Form::fieldColour(form->DBCombo1), Form::yellow());

  // An agent with empty fields leaves the boxes of the previous one empty.
  pick(form, "FERRARI LUCA");
  EXPECT_EQ(form->codicew->text(), "2");
  EXPECT_EQ(form->abiw->text(), "");
  EXPECT_EQ(form->indirw->text(), "");
  EXPECT_EQ(form->notew->toPlainText(), "");

  // A click with no row selected chooses nothing.
  form->choose(-1);
  EXPECT_EQ(fx.ws().ageatt, 0);
  EXPECT_EQ(form->chosenAgent(), 0);
  EXPECT_EQ(form->codicew->text(), "");
}

TEST_F(AgentsFormTest, SaveWritesTheBoxesClosesAndReloadsTheMainMenu) {
  ute02* form = openAgents();
  pick(form, "FERRARI LUCA");
  // The name is edited in the combo box itself. The new text matches no listed agent, so the row
  // to update has to come from the earlier choice, code 2.
  form->DBCombo1->setEditText("FERRARI LUCA & C.");
  form->cittaw->setText("BRESCIA");
  form->abiw->setText("05034");
  form->notew->setPlainText("anche festivi");
  test::click(form->Command4);
  EXPECT_FALSE(isOpen("ute02"));
  EXPECT_EQ(mainLoads, 1);
  auto rs = db::Recordset::query(*data, "SELECT * FROM agenti WHERE codage = 2");
  EXPECT_EQ(rs.text("dscagente"), "FERRARI LUCA & C.");
  EXPECT_EQ(rs.text("citta"), "BRESCIA");
  EXPECT_EQ(rs.text("abi"), "05034");
  EXPECT_EQ(rs.text("note"), "anche festivi");
  // Boxes left empty are stored as empty texts, not left Null.
  EXPECT_EQ(rs.field("cab"), QVariant(QString("")));
}

TEST_F(AgentsFormTest, SaveBeforeAChoiceWritesNothingEvenWithAnAgentInTheWorkingState) {
  // Set before the form opens: a number left in the working state is no choice made in this form,
  // so the save must not write to agent 2.
  fx.ws().ageatt = 2;  // chosen in another form
  ute02* form = openAgents();
  form->DBCombo1->setEditText("NUOVO NOME");
  form->cittaw->setText("BERGAMO");
  test::click(form->Command4);
  EXPECT_FALSE(isOpen("ute02"));
  EXPECT_EQ(mainLoads, 1);
  EXPECT_EQ(data->scalar("SELECT dscagente FROM agenti WHERE codage = 2").toString(), "FERRARI LUCA");
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM agenti WHERE dscagente = 'NUOVO NOME'"), 0);
}

TEST_F(AgentsFormTest, ExitClosesAndReloadsTheMainMenu) {
  ute02* form = openAgents();
  test::click(form->Command6);
  EXPECT_FALSE(isOpen("ute02"));
  EXPECT_EQ(mainLoads, 1);
}

TEST_F(AgentsFormTest, DeleteAsksThenDeletesAndCloses) {
  ute02* form = openAgents();
  pick(form, "ARGENTO PIA");
  // The answer is set before the click, because the question is asked while the click is handled.
  fx.msgs().answer(MsgAnswer::No);
  test::click(form->Command3);
  ASSERT_EQ(fx.msgs().shown().size(), 1);
  EXPECT_EQ(fx.msgs().lastText(), master::kAskDeleteAgent);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(fx.msgs().shown().last().buttons, MsgButtons::YesNo);
  EXPECT_TRUE(isOpen("ute02"));
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM agenti WHERE codage = 7"), 1);

  fx.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command3);
  EXPECT_FALSE(isOpen("ute02"));
  EXPECT_EQ(mainLoads, 0);  // deleting does not reload the main menu
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM agenti WHERE codage = 7"), 0);

  // The next opening lists the agents without it.
  form = openAgents();
  EXPECT_EQ(form->DBCombo1->findText("ARGENTO PIA"), -1);
  EXPECT_EQ(form->DBCombo1->count(), 2);
}

TEST_F(AgentsFormTest, ARefusedDeletionLeavesNoAgentChosen) {
  // This customer names agent 2, which is enough to block the deletion.
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente, agente) VALUES (5, 'BAR SPORT', 2)"));
  ute02* form = openAgents();
  pick(form, "FERRARI LUCA");
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command3);
  EXPECT_EQ(fx.msgs().lastText(), master::kMsgAgentNotDeleted);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_TRUE(isOpen("ute02"));
  // The form stays open but drops its choice, although the row is still stored; the empty boxes
  // would otherwise overwrite agent 2 on the next save.
  EXPECT_EQ(form->DBCombo1->currentText(), "");
  EXPECT_EQ(form->codicew->text(), "");
  EXPECT_EQ(form->chosenAgent(), 0);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM agenti WHERE codage = 2"), 1);

  // Until a new choice, a save writes nothing.
  form->DBCombo1->setEditText("ALTRO");
  test::click(form->Command4);
  EXPECT_EQ(data->scalar("SELECT dscagente FROM agenti WHERE codage = 2").toString(), "FERRARI LUCA");
}

TEST_F(AgentsFormTest, CommissionsNeedAnAgent) {
  // No agent in the working state and none picked, so the button has nothing to hand on.
  fx.ws().ageatt = 0;
  ute02* form = openAgents();
  test::click(form->Command2);
  EXPECT_EQ(fx.msgs().lastText(), master::kMsgChooseAgentFirst);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);
  EXPECT_TRUE(isOpen("ute02"));
  EXPECT_FALSE(isOpen("Ute03"));

  pick(form, "FERRARI LUCA");
  test::click(form->Command2);
  EXPECT_FALSE(isOpen("ute02"));
  auto* commissions = fx.ctx().forms().findAs<Ute03>("Ute03");
  ASSERT_TRUE(commissions);
  EXPECT_EQ(commissions->agent(), 2);
  EXPECT_EQ(commissions->Label1->text(), "FERRARI LUCA");
  EXPECT_EQ(mainLoads, 0);
}

TEST_F(AgentsFormTest, NewProposesTheHighestCodePlusOne) {
  ute02* form = openAgents();
  test::click(form->Command1);
  EXPECT_FALSE(isOpen("ute02"));
  auto* insert = fx.ctx().forms().findAs<ute02a>("ute02a");
  ASSERT_TRUE(insert);
  EXPECT_EQ(insert->windowTitle(), "Inserimento Agente");
  // Stored codes are 1, 2 and 7, so the proposal is 7 + 1 = 8.
  EXPECT_EQ(insert->codicew->text(), "8");
  // The proposed code is in the working state already, before the agent is stored.
  EXPECT_EQ(fx.ws().ageatt, 8);
}

TEST_F(AgentsFormTest, NewAgentIsAddedAndTheAgentsFormFollows) {
  auto* insert = open<ute02a>("ute02a");
  insert->desutw->setText("VERDI CARLO");
  insert->codfiw->setText("VRDCRL80A01F205U");
  insert->Provw->setText("MI");
  insert->ccw->setText("123");
  insert->notew->setPlainText("solo mattino");
  test::click(insert->Command4);
  EXPECT_FALSE(isOpen("ute02a"));
  auto* agents = fx.ctx().forms().findAs<ute02>("ute02");
  ASSERT_TRUE(agents);
  // findText gives 0 or more only for a listed name, so the agents form shown after the save has
  // the new row.
  EXPECT_GE(agents->DBCombo1->findText("VERDI CARLO"), 0);
  auto rs = db::Recordset::query(*data, "SELECT * FROM agenti WHERE codage = 8");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text("dscagente"), "VERDI CARLO");
  EXPECT_EQ(rs.text("codfis"), "VRDCRL80A01F205U");
  EXPECT_EQ(rs.text("provincia"), "MI");
  EXPECT_EQ(rs.text("cc"), "123");
  EXPECT_EQ(rs.text("note"), "solo mattino");
  EXPECT_EQ(mainLoads, 0);
}

TEST_F(AgentsFormTest, NewAgentWithoutANameIsRefusedAndKeepsWhatWasTyped) {
  auto* insert = open<ute02a>("ute02a");
  // Blanks alone do not count as a name.
  insert->desutw->setText("   ");
  insert->cittaw->setText("COMO");
  test::click(insert->Command4);
  EXPECT_EQ(fx.msgs().lastText(), master::kMsgAgentNameRequired);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  // The box at fault turns yellow, while one that is in order stays white.
  EXPECT_EQ(Form::fieldColour(insert->desutw), Form::yellow());
  EXPECT_EQ(Form::fieldColour(insert->cittaw), QColor(Qt::white));
  EXPECT_TRUE(isOpen("ute02a"));
  EXPECT_TRUE(isOpen("ute02"));  // the agents form comes up as well
  EXPECT_EQ(insert->cittaw->text(), "COMO");
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM agenti"), 3);
}

TEST_F(AgentsFormTest, CommissionsOfANewAgentStoreNoAgent) {
  auto* insert = open<ute02a>("ute02a");
  insert->desutw->setText("VERDI CARLO");
  // The name goes unsaved with the form: the clerk is asked, and lets it go.
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(insert->Command1);
  EXPECT_EQ(fx.msgs().texts().count(kMsgConfirmExit), 1);
  EXPECT_FALSE(isOpen("ute02a"));
  auto* commissions = fx.ctx().forms().findAs<Ute03>("Ute03");
  ASSERT_TRUE(commissions);
  // Agent 8 is just the proposed code: the commissions form opens on it with the typed name, while
  // the table still holds three agents.
  EXPECT_EQ(commissions->agent(), 8);
  EXPECT_EQ(commissions->Label1->text(), "VERDI CARLO");
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM agenti"), 3);

  // Exit closes the new-agent form and shows nothing else.
  insert = open<ute02a>("ute02a");
  // Both are closed first, so that a ute02 found open afterwards could only come from the Exit
  // button.
  fx.ctx().forms().close("Ute03");
  fx.ctx().forms().close("ute02");
  test::click(insert->Command6);
  EXPECT_FALSE(isOpen("ute02a"));
  EXPECT_FALSE(isOpen("ute02"));
  EXPECT_EQ(mainLoads, 0);
}

TEST_F(AgentsFormTest, AClickLightsTheBoxTabbingDoesNot) {
  ute02* form = openAgents();
  QApplication::setActiveWindow(form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QTest::mouseClick(form->codfiw, Qt::LeftButton);
  EXPECT_EQ(Form::fieldColour(form->codfiw), Form::yellow());
  // In a QPlainTextEdit the viewport receives the mouse, so the click goes there; the colour is
  // still read from the edit itself.
  QTest::mouseClick(form->notew->viewport(), Qt::LeftButton);
  EXPECT_EQ(Form::fieldColour(form->notew), Form::yellow());
  EXPECT_EQ(Form::fieldColour(form->codfiw), QColor(Qt::white));
  // Moving on with Tab leaves the colours as they are.
  form->cittaw->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form::fieldColour(form->cittaw), QColor(Qt::white));
  EXPECT_EQ(Form::fieldColour(form->notew), Form::yellow());
}

TEST_F(AgentsFormTest, F4InAnAgentBoxOpensTheCardOrTheNewAgentForm) {
  // Agent 7 exists, so the card opens. Code 9 is not stored and an empty box names no agent, so
  // both lead to the new-agent form.
  EXPECT_EQ(openAgentCard(fx.ctx(), "7")->formName(), "ute02");
  fx.ctx().forms().close("ute02");
  EXPECT_EQ(openAgentCard(fx.ctx(), "9")->formName(), "ute02a");
  fx.ctx().forms().close("ute02a");
  EXPECT_EQ(openAgentCard(fx.ctx(), "")->formName(), "ute02a");
}

}  // namespace
}  // namespace orva::test
