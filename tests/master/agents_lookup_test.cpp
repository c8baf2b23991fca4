#include <QTabWidget>

#include "agents_fixture.h"
#include "master/agents/AgentLookup.h"
#include "master/agents/age04.h"
#include "master/lookup/CallerRegister.h"

namespace orva::test {
namespace {

using namespace agentsfx;

const QStringList kCarrierBoxes{"codtraw", "destraw"};

class AgentLookupTest : public AgentsTest {
 protected:
  void SetUp() override {
    AgentsTest::SetUp();
    // Name order gives codes 5, 12, 3, 20, which differs from code order, so the tests can tell
    // which one the list uses.
    addAgentRow(*data, 3, "ROSSI GINO", "VIA PO 1", "TORINO", "10100");
    addAgentRow(*data, 5, "BIANCHI MARCO DISTRIBUZIONE BEVANDE S.R.L.", "VIA ITALIA 21", "MONZA", "20900");
    addAgentRow(*data, 12, "D'ANGELO PIA", "CORSO ROMA 4", "NAPOLI", "80100");
    addAgentRow(*data, 20, "VERDI ANNA");
  }

  age04* openLookup(int32_t code, const QString& name = {}) {
    fx.ws().ageatt = code;
    fx.ws().dageatt = name;
    return open<age04>("age04");
  }
};

TEST_F(AgentLookupTest, OpensOnEveryAgentByNameWithFiveColumns) {
  fx.ws().ageatt = 0;  // dageatt never assigned
  age04* lookup = open<age04>("age04");
  ASSERT_TRUE(lookup);
  EXPECT_EQ(lookup->windowTitle(), "Selezione Agenti");
  EXPECT_EQ(lookup->SSTab1->tabText(0), "Agenti");
  EXPECT_EQ(headers(lookup->flex1), QStringList({"Codice", "Descrizione", "Indirizzo", "Città", "CAP"}));
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"5", "12", "3", "20"}));
  EXPECT_EQ(lookup->codcliw->text(), "0");
  EXPECT_EQ(lookup->focusWidget(), lookup->descliw);
}

TEST_F(AgentLookupTest, OpensFromTheAgentInTheWorkingStateInCodeOrder) {
  age04* lookup = openLookup(5, "BIANCHI");
  // With code 5 in the working state, the list starts at that code and goes up, so agent 3 is left
  // out.
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"5", "12", "20"}));
  EXPECT_EQ(headers(lookup->flex1).size(), 5);
  EXPECT_TRUE(lookup->descliw->text().startsWith("BIANCHI"));
}

TEST_F(AgentLookupTest, CodeSearchNarrowsTheColumnsAndKeepsTheTypedCode) {
  age04* lookup = openLookup(0);
  lookup->codcliw->setText("12");
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"12", "20"}));
  EXPECT_EQ(headers(lookup->flex1), QStringList({"Codice", "Descrizione", "Indirizzo"}));
  // A name search afterwards keeps three columns.
  lookup->descliw->setText("R");
  // The search is a starting point, not a filter: VERDI ANNA does not begin with R but comes after
  // it.
  EXPECT_EQ(column(lookup->flex1, 1), QStringList({"ROSSI GINO", "VERDI ANNA"}));
  EXPECT_EQ(headers(lookup->flex1).size(), 3);
  // Escape closes without handing anything over; the typed code stays.
  lookup->pressKey(lookup->descliw, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("age04"));
  EXPECT_EQ(fx.ws().ageatt, 12);

  struct Case {
    const char* typed;
    QStringList codes;
  };
  // Text without a number lists from the lowest code, 6x counts as 6 and so starts at 12, and a
  // number too large for 32 bits lists nothing.
  for (const Case& c : {Case{"abc", {"3", "5", "12", "20"}}, Case{"6x", {"12", "20"}},
                        Case{"99999999999", {}}}) {
    lookup = openLookup(0);
    lookup->codcliw->setText(c.typed);
    EXPECT_EQ(column(lookup->flex1, 0), c.codes) << c.typed;
    lookup->close();
  }
}

TEST_F(AgentLookupTest, NameSearchTakesApostrophesAsTyped) {
  age04* lookup = openLookup(0);
  lookup->descliw->setText("D'A");
  // Just the first row is checked, as later names follow the match in the list.
  EXPECT_EQ(column(lookup->flex1, 1).value(0), "D'ANGELO PIA");
  lookup->descliw->setText("d'angelo pia");  // case does not matter
  EXPECT_EQ(column(lookup->flex1, 0).value(0), "12");
}

TEST_F(AgentLookupTest, AChoiceFillsEveryMarkedCaller) {
  BoxesForm* note = openBoxesForm("bol04", kCarrierBoxes);
  BoxesForm* selection = openBoxesForm("bol05", kCarrierBoxes);
  // Marked by hand as if an earlier lookup had asked for it; bol05 is marked by openAgentLookup
  // below, and both get the choice.
  registerCaller(fx.ws(), agentCallerEntry::bol04);
  ASSERT_TRUE(openAgentLookup(fx.ctx(), agentCallerEntry::bol05, "bol05"));
  auto* lookup = fx.ctx().forms().findAs<age04>("age04");
  EXPECT_TRUE(callerMarked(fx.ws(), agentCallerEntry::bol04));  // F3 leaves the others as they are
  lookup->descliw->setText("BIANCHI");
  lookup->flex1->setCurrentIndex(lookup->flex1->model()->index(0, 0));
  lookup->pressKey(lookup->flex1, Qt::Key_Return);
  EXPECT_FALSE(isOpen("age04"));
  for (BoxesForm* caller : {note, selection}) {
    EXPECT_EQ(caller->text("codtraw"), "5") << caller->formName().toStdString();
    EXPECT_EQ(caller->text("destraw"), "BIANCHI MARCO DISTRIBUZIONE BEVANDE S.R.L.");
  }
  EXPECT_EQ(fx.ws().ageatt, 5);
  // The name has 42 characters; cut to 35 it ends exactly at BEVANDE, so leftJustified adds no
  // blanks here.
  EXPECT_EQ(fx.ws().dageatt, QString("BIANCHI MARCO DISTRIBUZIONE BEVANDE").leftJustified(35));
}

TEST_F(AgentLookupTest, OfTheTwoInventoryFormsOnlyTheOpenerReceives) {
  BoxesForm* inventory = openBoxesForm("inv02", kCarrierBoxes);
  BoxesForm* byGroup = openBoxesForm("inv02a", kCarrierBoxes);
  registerCaller(fx.ws(), 17);
  fx.ws().ageatt = 20;
  // inv02 and inv02a share one entry, so the mark alone cannot tell them apart; the opener's name
  // does.
  ASSERT_TRUE(openAgentLookup(fx.ctx(), agentCallerEntry::inv02, "inv02a"));
  auto* lookup = fx.ctx().forms().findAs<age04>("age04");
  lookup->choose(0);
  EXPECT_EQ(byGroup->text("codtraw"), "20");
  EXPECT_EQ(byGroup->text("destraw"), "VERDI ANNA");
  EXPECT_EQ(inventory->text("codtraw"), "");
  // A caller not marked receives nothing.
  BoxesForm* order = openBoxesForm("ven02", kCarrierBoxes);
  fx.ws().chiama[1] = " ";
  ASSERT_TRUE(openAgentLookup(fx.ctx(), agentCallerEntry::inv02, "inv02"));
  fx.ctx().forms().findAs<age04>("age04")->choose(0);
  EXPECT_EQ(inventory->text("codtraw"), "20");
  EXPECT_EQ(order->text("codtraw"), "");
}

TEST_F(AgentLookupTest, AClickOnlySetsTheWorkingState) {
  BoxesForm* note = openBoxesForm("bol04", kCarrierBoxes);
  registerCaller(fx.ws(), agentCallerEntry::bol04);
  age04* lookup = openLookup(0);
  // Row 2 is the third in name order: 5, 12, 3. Unlike Return, a click neither closes the window
  // nor fills the caller.
  lookup->rowClicked(2);  // "ROSSI GINO"
  EXPECT_EQ(fx.ws().ageatt, 3);
  EXPECT_EQ(fx.ws().dageatt.trimmed(), "ROSSI GINO");
  EXPECT_TRUE(isOpen("age04"));
  EXPECT_EQ(note->text("codtraw"), "");
}

TEST_F(AgentLookupTest, NothingToChooseOrAnAgentGoneWritesNothing) {
  BoxesForm* note = openBoxesForm("bol04", kCarrierBoxes);
  registerCaller(fx.ws(), agentCallerEntry::bol04);
  age04* lookup = openLookup(0);
  lookup->codcliw->setText("500");  // no agent from there on
  lookup->pressKey(lookup->flex1, Qt::Key_Return);
  EXPECT_TRUE(isOpen("age04"));

  lookup->codcliw->setText("3");
  // Deleted while its row is still shown, so the choice finds no agent: the window closes and the
  // caller's boxes stay empty.
  ASSERT_TRUE(data->exec("DELETE FROM agenti WHERE codage = 3"));
  lookup->choose(0);
  EXPECT_FALSE(isOpen("age04"));
  EXPECT_EQ(note->text("codtraw"), "");
  EXPECT_EQ(note->text("destraw"), "");
}

TEST_F(AgentLookupTest, TheListComesBackAfterTheMainMenuReopenedTheDatabase) {
  age04* lookup = openLookup(0);
  ASSERT_EQ(lookup->flex1->model()->rowCount(), 4);
  fx.ctx().closeDatabases();
  // Taking the activation away and giving it back makes the window become active anew, after which
  // the list is expected to be filled again.
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(lookup);
  ASSERT_TRUE(QTest::qWaitForWindowActive(lookup));
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"5", "12", "3", "20"}));
}

}  // namespace
}  // namespace orva::test
