/*
 * Drives the customer list cli03 through its search boxes, buttons and keys over five seeded
 * customers, and checks the grid, the tables, the messages and the workspace. The menu's choice
 * reaches the list in tiposel, which has to be set before the form opens. The customer taken is
 * kept in clisel, with 0 for none, and the buttons for the card, the sites and deletion work on
 * it. Typing in a box lists from that text onwards, while Enter looks for the text anywhere in the
 * column.
 */
#include <QPushButton>
#include <QRadioButton>

#include "agents_fixture.h"
#include "master/customers/cli02.h"
#include "master/customers/cli03.h"
#include "master/customers/cli05.h"
#include "master/lookup/CallerRegister.h"
#include "master/sites/sed02.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

using namespace agentsfx;

// One row of clienti to seed. The members stand in the order of the braces in SetUp(), which fill
// them by position.
struct Customer {
  qint64 code;
  QString name;
  QString state;
  QString vat;
  QString address;
  QVariant agent;
  QVariant route;
};

class CustomerListTest : public AgentsTest {
 protected:
  void SetUp() override {
    AgentsTest::SetUp();
    // The rows are chosen to tell rules apart: code 3 sorts before 150 as a number but after it as
    // text, one name is in mixed case, one holds an apostrophe and double quotes, and three
    // customers are active against two suspended. By name the codes run 150, 3, 200, 151, 152.
    const Customer customers[] = {
        {3, "BAR CENTRALE", "A", "03112470160", "PIAZZA VECCHIA 3", 13, 2},
        {150, "ALIMENTARI VERDI", "A", "01977540986", "VIA MAZZINI 45", 2, 1},
        {151, "L'OSTERIA \"DA GINO\"", "S", "02843150968", "VIA GARIBALDI 12", 3, 2},
        {152, "SUPERMERCATO ROSSI", "A", "02455730131", "CORSO MATTEOTTI 88", 3, 1},
        {200, "Caffè Barolo", "S", "06144231211", "VIA TOLEDO 210", 30, 3},
    };
    for (const Customer& c : customers) {
      // The values are bound, not written into the statement, so the quotes in customer 151's name
      // need no escaping. A failed insert ends SetUp() and gtest then skips the test's body.
      ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente, stato, piva, indirizzo, agente, sgiro, "
                             "telefono1, codlis) VALUES (?, ?, ?, ?, ?, ?, ?, '0', '01')",
                             {c.code, c.name, c.state, c.vat, c.address, c.agent, c.route}));
    }
  }

  // The form takes its filter from tiposel as it opens: "A" for active, "S" for suspended, a blank
  // for everyone. Setting it afterwards would come too late for the first listing.
  cli03* openList(const char* state) {
    fx.ws().tiposel = state;
    return open<cli03>("cli03");
  }

  QStringList names(cli03* list) { return column(list->flex1, 1); }
  QStringList codes(cli03* list) { return column(list->flex1, 0); }

  // Gives -1 when the customer is not in the grid. The row holds only until the next search or
  // reload, which can reorder the grid.
  int rowOf(cli03* list, qint64 code) { return codes(list).indexOf(QString::number(code)); }
};

TEST_F(CustomerListTest, OpensOnTheCustomersTheMenuChose) {
  cli03* list = openList("A");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->windowTitle(), "Gestione Clienti");
  EXPECT_EQ(list->deslisw->text(), "           A T T I V I");
  EXPECT_EQ(names(list), QStringList({"ALIMENTARI VERDI", "BAR CENTRALE", "SUPERMERCATO ROSSI"}));
  EXPECT_EQ(headers(list->flex1),
            QStringList({"Codice", "Descrizione", "Indirizzo", "Listino", "P_Iva", "Telefono", "Agente", "Stato"}));
  // The searches run over every customer, whatever the list opened on.
  list->ricw->setText("C");
  // Caffè Barolo and L'OSTERIA are suspended, yet they appear in a list opened on the active ones.
  EXPECT_EQ(names(list), QStringList({"Caffè Barolo", "L'OSTERIA \"DA GINO\"", "SUPERMERCATO ROSSI"}));
  list->close();

  list = openList(" ");
  EXPECT_EQ(list->deslisw->text(), "           T U T T I ");
  EXPECT_EQ(codes(list).size(), 5);
  list->close();
  list = openList("S");
  EXPECT_EQ(list->deslisw->text(), "           S O S P E S I ");
  // Name order again, not code order: Caffè (200) comes before L'OSTERIA (151).
  EXPECT_EQ(codes(list), QStringList({"200", "151"}));
}

TEST_F(CustomerListTest, OpeningLeavesNoLookUpCallerRegistered) {
  // A mark left by ven02 before the opening has to be gone after it, along with those of the other
  // 49 entries.
  registerCaller(fx.ws(), callerEntry::ven02);
  openList(" ");
  for (int k = 1; k <= 50; ++k) EXPECT_FALSE(callerMarked(fx.ws(), k)) << k;
}

TEST_F(CustomerListTest, SearchesAsTheUserTypes) {
  cli03* list = openList(" ");
  // box points into the open form, so the cases can be built only after openList() and are good
  // only while that form lives.
  struct Case {
    QLineEdit* box;
    const char* typed;
    QStringList codes;
  };
  // Codes compare as numbers: "150" drops customer 3, which a text comparison would keep. An empty
  // box starts from the lowest code, "151abc" counts as 151, and a number above the highest code
  // empties the grid. girow is compared with agente, also as a number: 13 keeps customers 3 and
  // 200, whose agente is 13 and 30, while as text the values 2 and 3 would pass as well.
  const Case cases[] = {
      {list->codw, "150", {"150", "151", "152", "200"}},
      {list->codw, "", {"3", "150", "151", "152", "200"}},
      {list->codw, "151abc", {"151", "152", "200"}},
      {list->codw, "99999999999", {}},
      {list->pivaw, "03", {"3", "200"}},
      {list->indw, "VIA M", {"150", "200"}},
      {list->girow, "13", {"3", "200"}},
      {list->ricw, "l'o", {"151", "152"}},
      {list->ricw, "L'OSTERIA \"DA", {"151", "152"}},
  };
  // The cases run on one open list and the boxes are not cleared between them, so each also shows
  // that the search before it no longer counts.
  for (const Case& c : cases) {
    c.box->setText(c.typed);
    EXPECT_EQ(codes(list), c.codes) << c.box->objectName().toStdString() << " " << c.typed;
    EXPECT_EQ(Form::fieldColour(c.box), Form::yellow());
  }
}

TEST_F(CustomerListTest, EnterSearchesForTheTextAnywhere) {
  cli03* list = openList(" ");
  list->ricw->setText("bar");
  list->pressKey(list->ricw, Qt::Key_Return);
  // "bar" is found inside "Barolo" too, whatever the case. L'OSTERIA and SUPERMERCATO, which
  // typing alone would list as sorting after "bar", are left out.
  EXPECT_EQ(names(list), QStringList({"BAR CENTRALE", "Caffè Barolo"}));
  EXPECT_EQ(list->focusWidget(), list->pivaw);

  list->ricw->setText("\"DA G");
  list->pressKey(list->ricw, Qt::Key_Return);
  // The text starts with a double quote and sits in the middle of the name, so the quote has to be
  // matched as a plain character.
  EXPECT_EQ(codes(list), QStringList({"151"}));

  list->indw->setText("VIA");
  list->pressKey(list->indw, Qt::Key_Return);
  // In address order: GARIBALDI, MAZZINI, TOLEDO. The CORSO and the PIAZZA do not contain the
  // text.
  EXPECT_EQ(codes(list), QStringList({"151", "150", "200"}));
  EXPECT_EQ(list->focusWidget(), list->codw);

  // The route number containing the digit, in route order.
  list->girow->setText("3");
  list->girow->setFocus();
  list->pressKey(list->girow, Qt::Key_Return);
  // agente is 13, 3, 3 and 30 for these four; only customer 150, with agente 2, has no digit 3.
  ASSERT_EQ(codes(list).size(), 4);
  // 152 and 151 share agente 3, and sgiro 1 comes before sgiro 2. Customer 3 follows with agente
  // 13, then 200 with agente 30.
  EXPECT_EQ(codes(list).first(), "152");
  EXPECT_EQ(codes(list).last(), "200");

  // An empty text is contained in any name, so the whole table comes back.
  list->ricw->setText("");
  list->pressKey(list->ricw, Qt::Key_Return);
  EXPECT_EQ(codes(list).size(), 5);
}

TEST_F(CustomerListTest, ASearchForgetsTheCustomerTakenButTheRouteSearchDoesNot) {
  cli03* list = openList(" ");
  // Taking the row fills clisel and dclisel without opening a form.
  list->takeRow(rowOf(list, 152));
  EXPECT_EQ(fx.ws().clisel, 152);
  EXPECT_EQ(fx.ws().dclisel.trimmed(), "SUPERMERCATO ROSSI");
  list->girow->setText("1");
  EXPECT_EQ(fx.ws().clisel, 152);
  // The name search sets clisel back to 0, so the sites button below has no customer to open on
  // and must refuse.
  list->ricw->setText("S");
  EXPECT_EQ(fx.ws().clisel, 0);
  test::click(list->Command5);
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseCustomerFirst);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_FALSE(isOpen("sed02"));
}

TEST_F(CustomerListTest, TheCardAndTheSitesOpenOnTheCustomerTaken) {
  cli03* list = openList(" ");
  test::click(list->Command4);
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseCustomerFirst);
  EXPECT_FALSE(isOpen("cli05"));

  // Making a row current is enough for Command4 to take it; no click on the grid is needed.
  list->flex1->setCurrentIndex(list->flex1->model()->index(rowOf(list, 150), 0));
  test::click(list->Command4);
  EXPECT_EQ(fx.ws().clisel, 150);
  EXPECT_TRUE(isOpen("cli03"));
  auto* opened = fx.ctx().forms().findAs<cli05>("cli05");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->codicew->text(), "150");
  // Closed so that the next check proves Return opened the card, not that it was still there.
  fx.ctx().forms().close("cli05");

  list->flex1->setFocus();
  list->pressKey(list->flex1, Qt::Key_Return);
  EXPECT_TRUE(isOpen("cli05"));
  fx.ctx().forms().close("cli05");

  // Customer 150 is still taken after the card was opened and closed twice, so the sites open on
  // it without a new choice.
  test::click(list->Command5);
  auto* sites = fx.ctx().forms().findAs<sed02>("sed02");
  ASSERT_NE(sites, nullptr);
  EXPECT_EQ(sites->Label3->text(), "150");
  fx.ctx().forms().close("sed02");

  // A new customer: the card proposes the next free code.
  test::click(list->Command2);
  auto* card = fx.ctx().forms().findAs<cli05>("cli05");
  ASSERT_TRUE(card);
  // The highest code is 200, so 201 is proposed; the gap from 4 to 149 is not used, nor is the
  // customer still taken.
  EXPECT_EQ(card->codicew->text(), "201");
}

TEST_F(CustomerListTest, DeletingRemovesExactlyTheChosenCustomerWithItsSitesAndSubAccount) {
  ASSERT_TRUE(data->exec("INSERT INTO sedi (codcliente, codsed, desede) VALUES (151, 1, 'CUCINA'), (150, 1, 'NEGOZIO')"));
  ASSERT_TRUE(data->exec("INSERT INTO ddctabcli (codcli, colonna, des1) VALUES (151, 1, 'UOVA'), (151, 2, 'LOTTO'), "
                         "(150, 1, 'UOVA')"));
  // Four sub-accounts, of which two must go: those numbered 151 with clifo 'C', under codutente 1
  // and 2 alike. The 151 with clifo 'E' and the 150 are there to be spared.
  ASSERT_TRUE(data->exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) VALUES "
                         "(1, 40, 1, 151, 'S', 'C', 'OSTERIA'), (2, 40, 1, 151, 'S', 'C', 'OSTERIA'), "
                         "(1, 80, 1, 151, 'S', 'E', 'RICAVI'), (1, 40, 1, 150, 'S', 'C', 'VERDI')"));
  cli03* list = openList(" ");
  const QStringList before = codes(list);
  const int at = before.indexOf("151");
  // By name 151 is fourth, index 3. The check is fatal because the index is used below to choose
  // the row and to build the expected list.
  ASSERT_EQ(at, 3);
  list->flex1->setCurrentIndex(list->flex1->model()->index(at, 0));

  // No comes first: the question is asked, but the grid stays as it was and the customer stays
  // taken, which lets the second click work on the same one.
  fx.msgs().answer(MsgAnswer::No);
  test::click(list->Command6);
  EXPECT_EQ(fx.msgs().lastText(), master::kAskDeleteCustomer);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(fx.msgs().shown().last().defaultAnswer, MsgAnswer::Yes);
  EXPECT_EQ(codes(list), before);
  EXPECT_EQ(fx.ws().clisel, 151);  // still taken

  fx.msgs().answer(MsgAnswer::Yes);
  test::click(list->Command6);
  // The expected list is the old one less a single entry, so a wrong deletion or a changed order
  // would both show.
  QStringList after = before;
  after.removeAt(at);
  EXPECT_EQ(codes(list), after);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM clienti WHERE codcliente = 151"), 0);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM sedi WHERE codcliente = 151"), 0);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM pconti WHERE sottoco = 151 AND clifo = 'C'"), 0);
  // Its delivery-sheet columns go too.
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM ddctabcli WHERE codcli = 151"), 0);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM ddctabcli WHERE codcli = 150"), 1);
  // Other customers' sites and sub-accounts, and the general account with
  // the same number, stay.
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM sedi"), 1);
  // Left are the 'E' account numbered 151 and customer 150's own.
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM pconti"), 2);
  // The deleted code must not stay taken, or the next button would work on a customer that is
  // gone.
  EXPECT_EQ(fx.ws().clisel, 0);
}

// Each kind of row that names the customer keeps it, and the refusal says
// which: due dates with the list's own sentence, the others with theirs (an
// open order once said "ha dei movimenti in scadenze").
TEST_F(CustomerListTest, ACustomerWithDueDatesOrDocumentsIsNotDeleted) {
  // This site is counted after each refusal: a deletion that removed sites before finding the
  // obstacle would be caught.
  ASSERT_TRUE(data->exec("INSERT INTO sedi (codcliente, codsed, desede) VALUES (150, 1, 'NEGOZIO')"));
  // setUp puts one obstacle in place and undo takes it away, so a single reason holds the customer
  // in each round.
  struct Case {
    const char* what;
    QStringList setUp;
    const char* undo;
    const char* sentence;
  };
  // The header tables of the documents, as far as they name the customer.
  const auto header = [](const char* table) {
    return QStringList{QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (numero INTEGER, cliente INTEGER)").arg(table),
                       QStringLiteral("INSERT INTO %1 (numero, cliente) VALUES (1, 150)").arg(table)};
  };
  const Case cases[] = {
      {"due date",
       {"CREATE TABLE IF NOT EXISTS scadenze (codscadenza INTEGER, codclifor INTEGER, tipmov TEXT)",
        "INSERT INTO scadenze (codscadenza, codclifor, tipmov) VALUES (1, 150, 'C')"},
       "DROP TABLE scadenze", "Questo Cliente non può essere eliminato perchè ha dei movimenti in scadenze ..."},
      {"invoice", header("fatte"), "DELETE FROM fatte",
       "Questo Cliente non può essere eliminato perchè ha delle fatture ..."},
      {"open order", header("testa"), "DELETE FROM testa",
       "Questo Cliente non può essere eliminato perchè ha degli ordini ..."},
      {"delivery note", header("bolte"), "DELETE FROM bolte",
       "Questo Cliente non può essere eliminato perchè ha delle bolle ..."},
      {"delivery sheet", header("ddctes"), "DELETE FROM ddctes",
       "Questo Cliente non può essere eliminato perchè ha dei documenti di consegna ..."},
      {"supplier order for it", header("testao"), "DELETE FROM testao",
       "Questo Cliente non può essere eliminato perchè ha degli ordini a fornitori ..."},
      {"counter sale", header("vente"), "DELETE FROM vente",
       "Questo Cliente non può essere eliminato perchè ha delle vendite al banco ..."},
      {"route stop",
       {"CREATE TABLE IF NOT EXISTS sgiro (agente INTEGER, codcliente INTEGER)",
        "INSERT INTO sgiro (agente, codcliente) VALUES (1, 150)"},
       "DELETE FROM sgiro", "Questo Cliente non può essere eliminato perchè è in un giro di consegna ..."},
      {"invoiced to it", {"UPDATE clienti SET codfat = 150 WHERE codcliente = 3"},
       "UPDATE clienti SET codfat = NULL",
       "Questo Cliente non può essere eliminato perchè altri clienti sono fatturati a lui ..."},
  };
  // Each round puts its obstacle in, opens a list, tries the deletion, closes the list and undoes
  // the obstacle. Were one left behind, the next refusal could carry the wrong sentence.
  for (const Case& c : cases) {
    for (const QString& sql : c.setUp) ASSERT_TRUE(data->exec(sql)) << c.what << ": " << sql.toStdString();
    cli03* list = openList(" ");
    list->flex1->setCurrentIndex(list->flex1->model()->index(rowOf(list, 150), 0));
    // Earlier rounds' messages go first, so that lastText() and last() speak of this one.
    fx.msgs().clear();
    // With Yes as the answer, only the obstacle can stop the deletion.
    fx.msgs().answer(MsgAnswer::Yes);
    test::click(list->Command6);
    EXPECT_EQ(fx.msgs().lastText(), QString::fromUtf8(c.sentence)) << c.what;
    EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
    // A row of -1 would mean the customer had left the grid.
    EXPECT_GE(rowOf(list, 150), 0) << c.what;
    EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM clienti WHERE codcliente = 150"), 1) << c.what;
    EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM sedi WHERE codcliente = 150"), 1) << c.what;
    list->close();
    ASSERT_TRUE(data->exec(c.undo)) << c.what;
  }
  // A supplier's due dates with the same code do not hold the customer.
  ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS scadenze (codscadenza INTEGER, codclifor INTEGER, tipmov TEXT)"));
  ASSERT_TRUE(data->exec("INSERT INTO scadenze (codscadenza, codclifor, tipmov) VALUES (1, 150, 'F')"));
  // Nor does being invoiced to itself.
  ASSERT_TRUE(data->exec("UPDATE clienti SET codfat = 150 WHERE codcliente = 150"));
  cli03* list = openList(" ");
  list->flex1->setCurrentIndex(list->flex1->model()->index(rowOf(list, 150), 0));
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(list->Command6);
  // The obstacles were undone one by one, so with just these two harmless rows left the deletion
  // goes through.
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM clienti WHERE codcliente = 150"), 0);
}

TEST_F(CustomerListTest, DeletingWithNoCustomerTakenIsRefused) {
  cli03* list = openList(" ");
  fx.ws().clisel = 0;
  // Yes is ready, so the refusal does not depend on the answer.
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(list->Command6);
  EXPECT_EQ(fx.msgs().lastText(), master::kMsgCustomerNotDeleted);
  EXPECT_EQ(codes(list).size(), 5);
}

TEST_F(CustomerListTest, TheCardsSaveShowsInTheList) {
  cli03* list = openList(" ");
  ASSERT_TRUE(data->exec("UPDATE clienti SET dsccliente = 'BAR CENTRALE DI BIANCHI' WHERE codcliente = 3"));
  // The row was changed straight in the table, with no card open; the announcement names the table
  // and key 3, and the list must then show the new name.
  fx.ctx().forms().announce(RecordChange{QStringLiteral("clienti"), {3}});
  EXPECT_TRUE(names(list).contains("BAR CENTRALE DI BIANCHI"));
}

TEST_F(CustomerListTest, ExitBlanksTheMenusChoice) {
  cli03* list = openList("S");
  test::click(list->Cmdesc);
  EXPECT_FALSE(isOpen("cli03"));
  // A blank is the value that lists everyone, so the "S" chosen before does not linger in the
  // workspace.
  EXPECT_EQ(fx.ws().tiposel, " ");
}

TEST_F(CustomerListTest, TheCustomersMenuOpensIt) {
  auto* menu = open<cli02>("cli02");
  ASSERT_TRUE(menu->Command1->isEnabled());
  // The option chosen decides the filter: this one opens the list on the three active customers,
  // and the menu closes itself.
  test::click(menu->Option1);
  test::click(menu->Command1);
  EXPECT_FALSE(isOpen("cli02"));
  auto* list = fx.ctx().forms().findAs<cli03>("cli03");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->deslisw->text(), "           A T T I V I");
  EXPECT_EQ(codes(list).size(), 3);
}

TEST_F(CustomerListTest, TheListComesBackAfterTheMainMenuReopenedTheDatabase) {
  cli03* list = openList(" ");
  fx.ctx().closeDatabases();
  // The list has to lose the active state before it can be activated again; activating a window
  // that is already active would bring no new event.
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(list);
  // Activation arrives through the event loop, so the wait lets it be handled before the grid is
  // read.
  ASSERT_TRUE(QTest::qWaitForWindowActive(list));
  EXPECT_EQ(codes(list).size(), 5);
  EXPECT_EQ(names(list).value(0), "ALIMENTARI VERDI");
}

}  // namespace
}  // namespace orva::test
