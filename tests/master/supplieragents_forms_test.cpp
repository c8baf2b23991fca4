/*
 * Drives the two forms that maintain supplier agents: ute05 chooses, edits and deletes an agent,
 * and ute05a adds a new one. Agents live in agentif, apart from the sales agents in agenti, and
 * their commissions in provvigionif and provviartf go when they do. The forms replace one another
 * as the clerk moves between them, so the tests check which are open and look a form up again
 * after it has been reopened. The counting main menu shows which ways out reload the menu.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "master/supplieragents/SupplierAgentStore.h"
#include "master/supplieragents/Ute03a.h"
#include "master/supplieragents/ute05.h"
#include "master/supplieragents/ute05a.h"
#include "platform/db/Recordset.h"
#include "supplieragents_fixture.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

class SupplierAgentFormsTest : public test::SupplierAgentsFixture {
 protected:
  // Chooses the agent listed under `name`, as a click on the list does.
  void choose(ute05* form, const QString& name) {
    const int row = form->DBCombo1->findText(name);
    // findText() gives -1 for a name that is not listed. The ASSERT leaves just this helper, so
    // the calling test still runs on and may report further failures.
    ASSERT_GE(row, 0) << name.toStdString();
    // Setting the index from code does not send the signal Qt emits for a user's choice, so the
    // form's own choose() is called as well.
    form->DBCombo1->setCurrentIndex(row);
    form->choose(row);
  }
  QStringList listed(ute05* form) {
    QStringList out;
    for (int i = 0; i < form->DBCombo1->count(); ++i) out << form->DBCombo1->itemText(i);
    return out;
  }
};

TEST_F(SupplierAgentFormsTest, NewAgentTakesTheHighestCodePlusOne) {
  auto* form = open<ute05a>("ute05a");
  ASSERT_NE(form, nullptr);
  // With no agents stored, numbering starts at 1.
  EXPECT_EQ(fx.ws().ageatt, 1);
  fx.ctx().forms().close("ute05a");

  addSupplierAgent(1, "COLOMBO ANDREA");
  addSupplierAgent(2, "RICCI PAOLA");
  addSupplierAgent(7, "GALLI MARIO");
  // Sales agents are numbered apart.
  addSalesAgent(40, "BIANCHI MARCO");
  // The highest supplier agent code is 7, which gives 8. The gap from 3 to 6 is not filled, and
  // sales agent 40 would have led to 41 had it been counted.
  form = open<ute05a>("ute05a");
  EXPECT_EQ(fx.ws().ageatt, 8);
  EXPECT_EQ(nextSupplierAgentCode(*data), 8);

  form->desutw->setText("MARINO LUCIA");
  form->boxes.cittaw->setText("Pavia");
  form->boxes.notew->setPlainText("solo il martedì");
  // Saving closes this form and opens the agents' form, whose list has to hold the new name
  // already.
  test::click(form->Command4);
  EXPECT_FALSE(isOpen("ute05a"));
  EXPECT_TRUE(isOpen("ute05"));
  auto rs = db::Recordset::query(*data, "SELECT * FROM agentif WHERE codage = 8");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text("dscagente"), "MARINO LUCIA");
  EXPECT_EQ(rs.text("citta"), "Pavia");
  EXPECT_EQ(rs.text("note"), "solo il martedì");
  EXPECT_TRUE(listed(find<ute05>("ute05")).contains("MARINO LUCIA"));
}

TEST_F(SupplierAgentFormsTest, NewAgentWithoutANameIsRefused) {
  auto* form = open<ute05a>("ute05a");
  // Spaces alone count as no name.
  form->desutw->setText("   ");
  form->boxes.cittaw->setText("Lodi");
  form->salva();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE ! ! ! .Il campo Utente deve essere inserito !!!");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(Form::fieldColour(form->desutw), Form::yellow());
  EXPECT_EQ(count("SELECT COUNT(*) FROM agentif"), 0);
  // The agents form comes up too; this one keeps what was typed.
  EXPECT_TRUE(isOpen("ute05"));
  EXPECT_TRUE(isOpen("ute05a"));
  EXPECT_EQ(form->boxes.cittaw->text(), "Lodi");
}

TEST_F(SupplierAgentFormsTest, ChoosingLoadsTheSupplierAgentNotTheSalesAgent) {
  // Both agents have code 3, so the town tells them apart: Bergamo belongs to the supplier agent
  // and Cremona to the sales agent.
  addSalesAgent(3, "VERDI GIANNI", "Cremona");
  addSupplierAgent(3, "COLOMBO ANDREA", "Bergamo");
  addSupplierAgent(4, "RICCI PAOLA", "Verona");
  // Only agent 4 gets an abi. It is chosen first, so that the change to agent 3 shows whether the
  // box is emptied.
  ASSERT_TRUE(data->exec("UPDATE agentif SET abi = '03069' WHERE codage = 4"));
  auto* form = open<ute05>("ute05");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(listed(form), QStringList({"COLOMBO ANDREA", "RICCI PAOLA"}));
  // The list is filled but no entry is preselected, so an agent has to be chosen before anything
  // acts on one.
  EXPECT_EQ(form->DBCombo1->currentText(), "");

  choose(form, "RICCI PAOLA");
  EXPECT_EQ(form->boxes.abiw->text(), "03069");
  choose(form, "COLOMBO ANDREA");
  EXPECT_EQ(fx.ws().ageatt, 3);
  EXPECT_EQ(fx.ws().dageatt, FixedText<35>("COLOMBO ANDREA"));
  EXPECT_EQ(form->boxes.cittaw->text(), "Bergamo");
  // An empty field after a filled one leaves its box empty.
  EXPECT_EQ(form->boxes.abiw->text(), "");
  EXPECT_EQ(Form::fieldColour(form->DBCombo1), Form::yellow());
}

TEST_F(SupplierAgentFormsTest, SavingWritesTheBoxesOnceAndReloadsTheMainMenu) {
  addSupplierAgent(1, "COLOMBO ANDREA", "Bergamo");
  addSupplierAgent(2, "RICCI PAOLA", "Verona");
  auto* form = open<ute05>("ute05");
  choose(form, "COLOMBO ANDREA");
  form->boxes.cittaw->setText("Brescia");
  // The name is edited in the combo box itself and no longer matches an entry. The save has to go
  // by the code of the chosen agent, 1, and not by the text.
  form->DBCombo1->setEditText("COLOMBO ANDREA MARIA");
  test::click(form->Command4);
  // The whole list of messages is compared, so a second save or a second notice would fail here.
  EXPECT_EQ(fx.msgs().texts(), QStringList({"Aggiornamento dati Agente eseguita con successo..."}));
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);
  EXPECT_FALSE(isOpen("ute05"));
  EXPECT_EQ(mainLoads, 1);
  EXPECT_EQ(data->scalar("SELECT citta FROM agentif WHERE codage = 1").toString(), "Brescia");
  EXPECT_EQ(data->scalar("SELECT dscagente FROM agentif WHERE codage = 1").toString(), "COLOMBO ANDREA MARIA");
  EXPECT_EQ(data->scalar("SELECT citta FROM agentif WHERE codage = 2").toString(), "Verona");

  form = open<ute05>("ute05");
  choose(form, "COLOMBO ANDREA MARIA");
  EXPECT_EQ(form->boxes.cittaw->text(), "Brescia");
}

TEST_F(SupplierAgentFormsTest, SaveAndDeleteNeedAnAgentChosenHere) {
  addSupplierAgent(1, "COLOMBO ANDREA", "Bergamo");
  // Left by another form: never saved over or deleted unseen.
  fx.ws().ageatt = 1;
  auto* form = open<ute05>("ute05");
  form->boxes.cittaw->setText("Milano");
  form->cancella();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!. Prima selezionare un Agente");
  EXPECT_EQ(count("SELECT COUNT(*) FROM agentif"), 1);
  form->provvigioni();
  EXPECT_FALSE(isOpen("Ute03a"));
  fx.msgs().clear();
  // Without a chosen agent, saving differs from deleting and from opening the commissions: it
  // shows no message and writes nothing, yet still closes the form and reloads the main menu.
  form->salva();
  EXPECT_TRUE(fx.msgs().texts().isEmpty());
  EXPECT_EQ(data->scalar("SELECT citta FROM agentif WHERE codage = 1").toString(), "Bergamo");
  EXPECT_FALSE(isOpen("ute05"));
  EXPECT_EQ(mainLoads, 1);
}

TEST_F(SupplierAgentFormsTest, DeletingKeepsTheFormOpenAndTakesTheCommissions) {
  addSupplierAgent(1, "COLOMBO ANDREA");
  addSupplierAgent(2, "RICCI PAOLA");
  // Both agents have a row for the same list and item, so a deletion that did not filter on the
  // agent would take agent 2's rows too.
  ASSERT_TRUE(data->exec("INSERT INTO provvigionif (codage, codlis, provvi) VALUES (1, '01', 2), (2, '01', 3)"));
  ASSERT_TRUE(data->exec("INSERT INTO provviartf (codage, codlis, codart, pro1) VALUES (1, '01', 'ACQUA', 4), "
                         "(2, '01', 'ACQUA', 5)"));
  auto* form = open<ute05>("ute05");
  choose(form, "COLOMBO ANDREA");
  // The answer is set before the call that asks the question. No comes first, to show that nothing
  // is removed before the clerk agrees.
  fx.msgs().answer(MsgAnswer::No);
  form->cancella();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Agente...");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(count("SELECT COUNT(*) FROM agentif"), 2);

  fx.msgs().answer(MsgAnswer::Yes);
  form->cancella();
  EXPECT_TRUE(isOpen("ute05"));
  EXPECT_FALSE(form->agentChosen());
  EXPECT_EQ(listed(form), QStringList({"RICCI PAOLA"}));
  EXPECT_EQ(form->DBCombo1->currentText(), "");
  EXPECT_EQ(count("SELECT COUNT(*) FROM agentif WHERE codage = 1"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM provvigionif WHERE codage = 1"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM provviartf WHERE codage = 1"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM provvigionif WHERE codage = 2"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM provviartf WHERE codage = 2"), 1);
  // Deletion leaves the clerk in this form, so the main menu is not reloaded.
  EXPECT_EQ(mainLoads, 0);
  // The next new agent takes code 3 over the remaining 2, not the deleted
  // agent's commissions.
  EXPECT_EQ(nextSupplierAgentCode(*data), 3);
}

TEST_F(SupplierAgentFormsTest, AnAgentASupplierNamesIsNotDeleted) {
  addSupplierAgent(1, "COLOMBO ANDREA", "Bergamo");
  // The supplier refers to the agent through agefor, and that reference blocks the deletion.
  ASSERT_TRUE(data->exec("INSERT INTO fornitori (codfornitore, dscfornitore, agefor) VALUES (5, 'FONTI ALPINE', 1)"));
  auto* form = open<ute05>("ute05");
  choose(form, "COLOMBO ANDREA");
  // Yes is ready as the answer, so the agent survives because of the refusal and not because the
  // clerk declined.
  fx.msgs().answer(MsgAnswer::Yes);
  form->cancella();
  EXPECT_EQ(fx.msgs().lastText(), kMsgNamedBySupplier);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(count("SELECT COUNT(*) FROM agentif"), 1);
  // The form stays on the agent.
  EXPECT_TRUE(form->agentChosen());
  EXPECT_EQ(form->boxes.cittaw->text(), "Bergamo");
  EXPECT_EQ(form->DBCombo1->currentText(), "COLOMBO ANDREA");
}

TEST_F(SupplierAgentFormsTest, CommissionsOpenForTheChosenAgentAndComeBack) {
  addSupplierAgent(1, "COLOMBO ANDREA");
  addSupplierAgent(2, "RICCI PAOLA");
  auto* form = open<ute05>("ute05");
  choose(form, "RICCI PAOLA");
  // The commissions form takes the place of this one, and its Command2 brings the agents' form
  // back. Neither step passes through the main menu, so the load count stays at 0.
  form->provvigioni();
  EXPECT_FALSE(isOpen("ute05"));
  auto* commissions = find<Ute03a>("Ute03a");
  ASSERT_NE(commissions, nullptr);
  EXPECT_EQ(fx.ws().ageatt, 2);
  test::click(commissions->Command2);
  EXPECT_FALSE(isOpen("Ute03a"));
  EXPECT_TRUE(isOpen("ute05"));
  EXPECT_EQ(mainLoads, 0);

  // Leaving reloads the main menu.
  test::click(find<ute05>("ute05")->Command6);
  EXPECT_FALSE(isOpen("ute05"));
  EXPECT_EQ(mainLoads, 1);
}

TEST_F(SupplierAgentFormsTest, InsertionReplacesTheAgentsForm) {
  auto* form = open<ute05>("ute05");
  test::click(form->Command1);
  EXPECT_FALSE(isOpen("ute05"));
  EXPECT_TRUE(isOpen("ute05a"));
  // Leaving the new agent's form this way brings back neither the agents' form nor the main menu,
  // unlike a save, which opens the agents' form.
  test::click(find<ute05a>("ute05a")->Command6);
  EXPECT_FALSE(isOpen("ute05a"));
  EXPECT_FALSE(isOpen("ute05"));
  EXPECT_EQ(mainLoads, 0);
}

}  // namespace
}  // namespace orva
