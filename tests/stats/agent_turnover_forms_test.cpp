/*
 * Runs the turnover forms of sales agents and of supplier agents over a small archive seeded in
 * SetUp. The tests go the clerk's way: a menu entry opens the selection form, its button replaces
 * that form with the result list, and the list prints, opens a document or closes back to the
 * selection. The working year is set to 2011 while the documents are of 2012, so a form that mixed
 * up the two years would fail. Amounts expected on screen and on paper follow from the seeded
 * rows.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "AgentTurnoverFixture.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "app/MainStartup.h"
#include "app/SharedMessages.h"
#include "master/lookup/cli04.h"
#include "master/suppliers/for04.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/PrintMessages.h"
#include "purchase/counterinvoices/ord11.h"
#include "sales/invoices/fat02.h"
#include "stats/AgentTurnoverForms.h"
#include "stats/AgentTurnoverMessages.h"
#include "stats/VanStockMessages.h"
#include "stats/StatsMessages.h"
#include "support/UserKeys.h"

namespace orva::stats {
namespace {

// Holds one archive for both kinds of agent. Sales agent 7 has an invoice and a credit note, agent
// 8 has no documents, and supplier agent 3 has one counter-invoice.
class AgentTurnoverFormsTest : public test_support::AgentTurnoverFixture {
 protected:
  void SetUp() override {
    WorkingState& ws = app.ws();
    ws.codsoc = 1;
    ws.annolav = 2011;
    ws.dessoc = "DITTA PROVA";
    // Has to come before a test runs a menu entry, since the forms are then opened and looked up
    // by name.
    registerForms(app.ctx());
    refillPrinters(app.ctx());
    add("agenti", {{"codage", 7}, {"dscagente", "ROSSI MARIO"}});
    add("agenti", {{"codage", 8}, {"dscagente", "VERDI LUCA"}});
    add("agentif", {{"codage", 3}, {"dscagente", "BIANCHI AGENZIA"}});
    add("clienti", {{"codcliente", 5}, {"dsccliente", "ROSSI SRL"}, {"indirizzo", "VIA ROMA 1"}, {"cap", "20100"},
                    {"citta", "MILANO"}, {"stato", "A"}});
    add("fornitori", {{"codfornitore", 9}, {"dscfornitore", "GROSSISTA SPA"}, {"indirizzo", "VIA PO 2"},
                      {"cap", "10100"}, {"citta", "TORINO"}, {"stato", "A"}});
    add("tipodoc", {{"coddoc", "FATTIMM"}, {"posi", "V"}, {"numeratore", "FA"}, {"dscdoc", "FATTURA"}});
    // Agent 7 earns 5 % on list 01: 5,00 on the invoice of 100 and 2,00 taken off for the credit
    // note of 40.
    listRate("01", 5);
    invoice(1, 100);
    line(1, 1, "A", 100, 0.5, 3);
    invoice(2, 40, "01", "NCREDCLI");
    // The third argument is the agent and the last the table, so this 2 % belongs to supplier
    // agent 3 and stays apart from the sales agents' rates.
    listRate("F1", 2, 3, "provvigionif");
    counterInvoice(4, 200);
    counterLine(4, 1, "A", 200, 1, 10);
  }
  // Forms are closed while the application object they were opened in still exists.
  void TearDown() override { app.ctx().forms().closeAll(); }

  bool isOpen(const char* name) { return app.ctx().forms().isOpen(QString::fromLatin1(name)); }
  template <class F>
  F* find(const char* name) {
    return app.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  // Sets the row and then raises activated, which a change of index made in code does not do. The
  // function returns void because the ASSERT macros need it.
  void chooseAgent(AgentTurnoverSelectionForm& f, const QString& name) {
    const int row = f.DBCombo1->findText(name);
    ASSERT_GE(row, 0);
    f.DBCombo1->setCurrentIndex(row);
    emit f.DBCombo1->activated(row);
  }
  QStringList boxes(const AgentTurnoverForm& f) {
    return {f.timpw->text(), f.tivaw->text(), f.totaw->text(), f.tcosw->text(), f.margiw->text()};
  }
};

TEST_F(AgentTurnoverFormsTest, TheMenuOpensTheSelectionWhichRefusesNoAgentAndABadDate) {
  // Without a company the entry still reports that it was handled, but no form opens.
  app.ws().codsoc = 0;
  EXPECT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("fatage")));
  EXPECT_FALSE(isOpen("age03"));
  app.ws().codsoc = 1;
  ASSERT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("fatage")));
  auto* f = find<age03>("age03");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Fatturato Agenti");
  // The form keeps its own year: the other forms' working year stays.
  EXPECT_EQ(f->annow->text(), "2012");
  EXPECT_EQ(app.ws().annolav, 2011);
  EXPECT_EQ(f->partyCode->text(), "0");
  // The agent is checked with the dates still untouched. The bad date is tried after an agent is
  // chosen, so that the first refusal cannot hide the second.
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgAgentTurnoverChooseAgent);
  chooseAgent(*f, "ROSSI MARIO");
  // February 2012 has 29 days, so this date has the right shape but does not exist.
  f->data1w->setText("31/02/2012");
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
  EXPECT_TRUE(isOpen("age03"));
  EXPECT_FALSE(isOpen("age01"));
  // Four digits complete with the form's year.
  f->data1w->setText("1502");
  f->pressKey(f->data1w, Qt::Key_Return);
  // The working year would have given 15/02/2011.
  EXPECT_EQ(f->data1w->text(), "15/02/2012");
}

TEST_F(AgentTurnoverFormsTest, ElaboraListsTheAgentsDocumentsWithTheirSumsAndThePrintAddsTheCommissions) {
  ASSERT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("fatage")));
  auto* f = find<age03>("age03");
  chooseAgent(*f, "ROSSI MARIO");
  test::click(f->Command1);
  EXPECT_FALSE(isOpen("age03"));
  auto* t = find<age01>("age01");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(app.ws().annolav, 2011);
  // The code fills four places and the name is padded to 35: 11 letters and 24 blanks.
  EXPECT_EQ(t->Label5->text(), "7   ROSSI MARIO" + QString(24, u' '));
  ASSERT_EQ(t->rows().rowCount(), 2);
  // The document date as the clerk reads it, not as it is stored.
  EXPECT_EQ(t->rows().data(t->rows().index(0, 0)).toString(), QStringLiteral("01/03/2012"));
  // The credit note takes its amounts off; the cost 0,5 x 3 = 1,50.
  EXPECT_EQ(boxes(*t), QStringList({"60,00", "6,00", "66,00", "1,50", "97,50"}));

  // The print goes at once, asking nothing.
  const qsizetype asked = app.msgs().shown().size();
  test::click(t->Command2);
  EXPECT_EQ(app.msgs().shown().size(), asked);
  EXPECT_FALSE(isOpen("prtscr"));
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  const QStringList page = printed->texts(1);
  // The agent in 35, each document's rate and commission (the credit
  // note's taken off), the total commission of the printed ones.
  for (const char* text : {" FATTURATO AGENTE ", "Provvig. =", "5,00", " 5 ", "-2 ", "3,00", "% Marg. = ", "97,50"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << page.join(u'|').toStdString();
  EXPECT_TRUE(page.contains("ROSSI MARIO" + QString(24, u' ')));

  // Closing brings the selection back, loaded afresh.
  test::click(t->Command3);
  EXPECT_FALSE(isOpen("age01"));
  ASSERT_TRUE(isOpen("age03"));
  // The form is looked up afresh, and agent 0 means that none is chosen: the earlier choice of
  // agent 7 is gone.
  EXPECT_EQ(find<age03>("age03")->agent(), 0);
}

TEST_F(AgentTurnoverFormsTest, AnEmptyResultSaysSoAndItsPrintStartsNoJob) {
  ASSERT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("fatage")));
  auto* f = find<age03>("age03");
  // This agent exists but has no documents. The result form opens all the same, with blank boxes
  // instead of zeros.
  chooseAgent(*f, "VERDI LUCA");
  test::click(f->Command1);
  auto* t = find<age01>("age01");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(app.msgs().lastText(), QString::fromUtf8(kStatsNothingForAgent));
  EXPECT_EQ(boxes(*t), QStringList({"", "", "", "", ""}));
  test::click(t->Command2);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_EQ(app.msgs().lastText(), print::kMsgEmptyListing);
}

TEST_F(AgentTurnoverFormsTest, TheCustomerChosenInTheLookUpLandsInTheSelectionAndNarrowsTheList) {
  // Same agent, other customer. Without this third invoice the list would have two rows even if
  // the customer were ignored.
  invoice(3, 10, "01", "FATTIMM", QDate(2012, 3, 1), {{"cliente", 6}});
  ASSERT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("fatage")));
  auto* f = find<age03>("age03");
  f->partyCode->setText("5");
  // F3 in the code field opens the look-up, and choosing a row there closes it and fills in code,
  // name and town.
  f->pressKey(f->partyCode, Qt::Key_F3);
  auto* lookup = find<cli04>("cli04");
  ASSERT_NE(lookup, nullptr);
  ASSERT_GT(lookup->flex1->model()->rowCount(), 0);
  lookup->chooseCustomer(0);
  EXPECT_FALSE(isOpen("cli04"));
  EXPECT_EQ(f->partyCode->text(), "5");
  EXPECT_EQ(f->partyName->text(), "ROSSI SRL");
  EXPECT_EQ(f->localiw->text(), "MILANO");
  chooseAgent(*f, "ROSSI MARIO");
  test::click(f->Command1);
  auto* t = find<age01>("age01");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rows().rowCount(), 2);  // not number 3, of customer 6
}

TEST_F(AgentTurnoverFormsTest, APickedInvoiceOpensInItsEntryFormOnItsOwnYearAndSeries) {
  ASSERT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("fatage")));
  auto* f = find<age03>("age03");
  chooseAgent(*f, "ROSSI MARIO");
  test::click(f->Command1);
  auto* t = find<age01>("age01");
  ASSERT_NE(t, nullptr);
  t->openRow(0);
  auto* invoice = find<sales::fat02>("fat02");
  ASSERT_NE(invoice, nullptr);
  EXPECT_EQ(invoice->invoiceKey().number, 1);
  // The year comes from the document and not from the working state, which says 2011.
  EXPECT_EQ(invoice->invoiceKey().year, 2012);
  EXPECT_EQ(invoice->invoiceKey().series, "FA");
  EXPECT_TRUE(isOpen("age01"));
  // Cleared so that the message read next can come only from the call with row -1, which stands
  // for no row picked.
  app.msgs().clear();
  t->openRow(-1);
  EXPECT_EQ(app.msgs().lastText(), kMsgNoInvoiceChosen);
}

TEST_F(AgentTurnoverFormsTest, TheSupplierAgentsTurnoverTakesItsSupplierFromTheSupplierLookUpAndOpensInOrd11) {
  app.ws().codsoc = 0;
  EXPECT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("fagefor")));
  EXPECT_FALSE(isOpen("age03f"));
  app.ws().codsoc = 1;
  ASSERT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("fagefor")));
  auto* f = find<age03f>("age03f");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Fatturato Agenti Fornitori");
  // The supplier an earlier form left in the working state is not where the
  // look-up starts: the code typed is.
  app.ws().forsel = 2;
  app.ws().dforsel = "ZZZ";
  f->partyCode->setText("9");
  f->pressKey(f->partyCode, Qt::Key_F3);
  auto* lookup = find<for04>("for04");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->codforw->text(), "9");
  EXPECT_EQ(lookup->desforw->text(), "");
  ASSERT_GT(lookup->flex1->model()->rowCount(), 0);
  lookup->choose(0);
  EXPECT_EQ(f->partyName->text(), "GROSSISTA SPA");
  EXPECT_EQ(f->localiw->text(), "TORINO");
  chooseAgent(*f, "BIANCHI AGENZIA");
  test::click(f->Command1);
  auto* t = find<age01f>("age01f");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(app.ws().annolav, 2011);
  ASSERT_EQ(t->rows().rowCount(), 1);
  // The cost is 1 x 10 = 10,00 and the margin (200 - 10) / 200 = 95 %.
  EXPECT_EQ(boxes(*t), QStringList({"200,00", "20,00", "220,00", "10,00", "95,00"}));
  // Printed at once, as the customer agents' list.
  const qsizetype asked = app.msgs().shown().size();
  test::click(t->Command2);
  EXPECT_EQ(app.msgs().shown().size(), asked);
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  const QStringList page = printed->texts(1);
  // The 2 % of list F1 on 200 earns 4,00, which is also the total, as there is one document.
  for (const char* text : {"Fornitore", "DataCon", "2,00", " 4 ", "4,00"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << page.join(u'|').toStdString();
  // The supplier's name is padded to 30 places: 13 characters and 17 blanks.
  EXPECT_TRUE(page.contains("GROSSISTA SPA" + QString(17, u' ')));
  t->openRow(0);
  auto* invoice = find<purchase::ord11>("ord11");
  ASSERT_NE(invoice, nullptr);
  EXPECT_EQ(invoice->invoice().number, 4);
  EXPECT_EQ(invoice->invoice().year, 2012);
}

}  // namespace
}  // namespace orva::stats
