/*
 * Checks the agent statistics forms and their printouts against small hand-made figures. The form
 * tests open the selection `sta07`, set agent, kinds, cost and period, and run it; a run fills the
 * work table `stati03`, which `sta08b` shows for one agent and `sta09` for all of them. Other
 * tests put rows into that table themselves and open a result form, or build the print document,
 * directly. Refused runs are recognised by a row marked EARLIER that must still be there
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "AgentFixture.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "app/MainStartup.h"
#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/PrintMessages.h"
#include "print/layouts/StatsLayouts.h"
#include "stats/AgentStatsForms.h"
#include "stats/AgentStatsMessages.h"
#include "stats/AgentStatsView.h"
#include "stats/VanStockForms.h"
#include "stats/StatsMessages.h"
#include "support/UserKeys.h"

namespace orva::stats {
namespace {

// Working state, forms, years and printers are set up once per test, together with a small set of
// sales whose totals can be worked out by hand.
class AgentStatsFormsTest : public test_support::AgentFixture {
 protected:
  void SetUp() override {
    WorkingState& ws = app.ws();
    ws.codsoc = 1;
    ws.annolav = 2012;
    ws.dessoc = "DITTA PROVA";
    registerForms(app.ctx());
    db::Database& client = app.withClientDb();
    for (int year : {2011, 2012}) client.exec(QStringLiteral("INSERT INTO anni (anno) VALUES (?)"), {year});
    refillPrinters(app.ctx());
    // Agent 5 has two invoices, A 2 x 3.50 sold for 10 and B 1 x 30 sold for 20, and one note, A 1
    // x 1 sold for 4. That gives 30 at cost 37 for invoices and 4 at cost 1 for notes. Agent 6 has
    // one invoice of 100 and no notes, which makes it the agent for an empty notes-only or no-kind
    // run.
    agent(5, "ROSSI MARIO");
    agent(6, "BIANCHI");
    rate(5, "01", 3);
    invoice(1, 5, 10, "ALFA");
    invoiceLine(1, 1, "A", 2, 3.5, 10);
    invoice(2, 5, 11, "BETA");
    invoiceLine(2, 1, "B", 1, 30, 20);
    note(1, 5, 10, "ALFA");
    noteLine(1, 1, "A", 1, 1, 4);
    invoice(3, 6, 12, "GAMMA");
    invoiceLine(3, 1, "C", 1, 1, 100);
  }
  // Closes the forms while the fixture's databases still exist; base class members are destroyed
  // only after this has run.
  void TearDown() override { app.ctx().forms().closeAll(); }

  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. The result may be
  // null, and the callers have to check it.
  sta07* openSelection() {
    EXPECT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("staagen")));
    return app.ctx().forms().findAs<sta07>(QStringLiteral("sta07"));
  }
  // Follows a user's steps: switch to one agent, pick the name, then send `activated`, which Qt
  // does not emit for `setCurrentIndex`. An unknown name stops this helper but not the calling
  // test.
  void chooseAgent(sta07& f, const QString& name) {
    test::click(f.optage);
    const int row = f.DBCombo1->findText(name);
    ASSERT_GE(row, 0);
    f.DBCombo1->setCurrentIndex(row);
    emit f.DBCombo1->activated(row);
  }
  bool isOpen(const char* name) { return app.ctx().forms().isOpen(QString::fromLatin1(name)); }
  // The order is cost, profit, sold, margin, for both result forms; the expected lists below
  // follow it.
  QStringList boxes(QLineEdit* cost, QLineEdit* profit, QLineEdit* sold, QLineEdit* margin) {
    return {cost->text(), profit->text(), sold->text(), margin->text()};
  }
};

TEST_F(AgentStatsFormsTest, TheSelectionRefusesAMissingAgentOrABadDateAndRunsNothing) {
  sta07* f = openSelection();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(app.ws().agesel, kAllAgents);
  EXPECT_TRUE(f->Checkfat->isChecked());
  EXPECT_FALSE(f->Checkbol->isChecked());
  EXPECT_TRUE(f->Option3->isChecked());
  // `isVisibleTo` tells whether the box would show once its form is shown, so the check does not
  // depend on the window being on screen.
  EXPECT_FALSE(f->DBCombo1->isVisibleTo(f));
  EXPECT_EQ(f->DBCombo2->currentText(), QStringLiteral("2012"));
  // Picking a year fills both dates with the whole of that year, replacing the period of 2012 that
  // the form would otherwise use.
  emit f->DBCombo2->activated(f->DBCombo2->findText(QStringLiteral("2011")));
  EXPECT_EQ(f->data1w->text(), QStringLiteral("01/01/2011"));
  EXPECT_EQ(f->data2w->text(), QStringLiteral("31/12/2011"));
  // A marker from a supposed earlier run. A run replaces the rows of this table, so finding the
  // marker alone at the end proves that no run took place.
  put("stati03", {{"codart", "EARLIER"}});
  // An agent chosen, then every agent, then one agent again: none is chosen.
  chooseAgent(*f, QStringLiteral("BIANCHI"));
  test::click(f->optgen);
  test::click(f->optage);
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), QString::fromUtf8(kAgentChoose));
  // With a valid agent chosen again, the date is the only thing left to refuse, so the next
  // message must be about it.
  chooseAgent(*f, QStringLiteral("BIANCHI"));
  // Well formed but not in the calendar: the check has to look at the date itself and not just at
  // its pattern.
  f->data1w->setText(QStringLiteral("31/02/2012"));
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
  EXPECT_TRUE(isOpen("sta07"));
  EXPECT_EQ(agentRows(QStringLiteral("codart")), QStringList({"EARLIER"}));
}

TEST_F(AgentStatsFormsTest, ARefusedWriteSaysSoAndLeavesTheFormAndTheTablesAsTheyWere) {
  put("stati03", {{"codart", "EARLIER"}});
  // Every later insert into the work table now fails, so the marker has to be added before this
  // trigger exists. The run gets as far as writing and is then refused by the database.
  ASSERT_TRUE(data.exec(QStringLiteral("CREATE TRIGGER refuse_agent_row BEFORE INSERT ON stati03 BEGIN "
                                       "SELECT RAISE(ABORT, 'refused'); END")));
  sta07* f = openSelection();
  ASSERT_NE(f, nullptr);
  chooseAgent(*f, QStringLiteral("ROSSI MARIO"));
  test::click(f->Command2);
  QCoreApplication::processEvents();
  // All messages are searched, not just the last, so the test does not depend on whether another
  // one follows.
  EXPECT_TRUE(app.msgs().texts().join(u'|').contains(QString::fromUtf8(kAgentNotSaved)))
      << app.msgs().texts().join(u'|').toStdString();
  EXPECT_TRUE(isOpen("sta07"));
  EXPECT_FALSE(isOpen("sta08b"));
  // The marker survives only if clearing the old rows is undone together with the failed insert.
  EXPECT_EQ(agentRows(QStringLiteral("codart")), QStringList({"EARLIER"}));
}

TEST_F(AgentStatsFormsTest, ASumPastTheLargestAmountSaysSoAndLeavesTheTablesAsTheyWere) {
  put("stati03", {{"codart", "EARLIER"}});
  // With the 10 already invoiced, customer ALFA's sales pass the largest amount.
  invoice(4, 5, 10, "ALFA");
  // The line amount by itself is accepted; adding the 10 of invoice 1 for the same customer is
  // what passes the limit. Its unit cost is 0, so the cost sum stays small and the sold value
  // alone is out of range.
  invoiceLine(4, 1, "A", 1, 0, QStringLiteral("99999999999.99"));
  sta07* f = openSelection();
  ASSERT_NE(f, nullptr);
  chooseAgent(*f, QStringLiteral("ROSSI MARIO"));
  test::click(f->Command2);
  QCoreApplication::processEvents();
  EXPECT_EQ(app.msgs().lastText(), QString::fromUtf8(kStatsAmountOutOfRange));
  // The overflow must be reported as such and not as a refused write, although both leave form and
  // tables in the same state.
  EXPECT_FALSE(app.msgs().texts().join(u'|').contains(QString::fromUtf8(kAgentNotSaved)));
  EXPECT_TRUE(isOpen("sta07"));
  EXPECT_FALSE(isOpen("sta08b"));
  EXPECT_EQ(agentRows(QStringLiteral("codart")), QStringList({"EARLIER"}));
}

TEST_F(AgentStatsFormsTest, OneAgentByCustomerOpensTheDetailWithTotalsAndPrintsIt) {
  sta07* f = openSelection();
  ASSERT_NE(f, nullptr);
  chooseAgent(*f, QStringLiteral("ROSSI MARIO"));
  emit f->DBCombo2->activated(f->DBCombo2->findText(QStringLiteral("2012")));
  test::click(f->Command2);
  QCoreApplication::processEvents();
  EXPECT_FALSE(isOpen("sta07"));
  auto* d = app.ctx().forms().findAs<sta08b>(QStringLiteral("sta08b"));
  ASSERT_NE(d, nullptr);
  // The company name is padded to 30 characters: "DITTA PROVA" has 11, so 19 blanks follow before
  // the year part.
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Statistiche Agenti   1  ") +
                                  QStringLiteral("DITTA PROVA").leftJustified(30, u' ') + QStringLiteral("   2012"));
  // The agent's name fills 35 characters: the 11 of "ROSSI MARIO" and the 24 blanks added here.
  EXPECT_EQ(d->Label5->text(), QStringLiteral(" 5   ROSSI MARIO") + QString(24, u' ') +
                                   QStringLiteral(" Fatturedal 01/01/2012 al 31/12/2012"));
  // Invoices alone are counted by default, so the two rows are ALFA and BETA; the note of agent 5
  // and the invoice of agent 6 stay out.
  ASSERT_EQ(d->rows().rowCount(), 2);
  EXPECT_EQ(gridValue(d->rows(), 0, QStringLiteral("Clienti")).toString().trimmed(), QStringLiteral("ALFA"));
  // The rate given in `SetUp` appears as it stands, not as an amount: 3 percent of ALFA's 10 would
  // be 0.30. The margin checked next is (30 - 37) / 30, that is -23.33 percent.
  EXPECT_EQ(gridValue(d->rows(), 0, QStringLiteral("Provvigione")).toDouble(), 3);
  // Sold 30 at a cost of 37: a loss; "Utile" stays empty for invoices.
  EXPECT_EQ(boxes(d->tcosw, d->utilew, d->totaw, d->tmarw), QStringList({"37,00", "", "30,00", "-23,33"}));

  app.msgs().answer(MsgAnswer::Yes);
  test::click(d->Command2);
  // `shown` keeps the question with its icon, so the exact wording and the absence of an icon can
  // be checked after it was answered.
  EXPECT_EQ(app.msgs().shown().last().text, QStringLiteral("STAMPA CON  :   HP-Ufficio ..."));
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::None);
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  const QStringList page = printed->texts(1);
  // These must each be a complete text item on the page, blanks included, because the list is
  // searched for equal entries.
  for (const char* text : {" STATISTICHE AGENTE ", " Nr.doc. ", " Clienti ", "Fatturato =", "30,00", "-23,33"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << page.join(u'|').toStdString();
  // Here the page is joined into one string first, so a text also matches when it is only part of
  // a printed item.
  for (const char* text : {"ROSSI MARIO", "Dal          01/01/2012          Al          31/12/2012"})
    EXPECT_TRUE(page.join(u'|').contains(QString::fromUtf8(text))) << text;

  // No: the printer choice opens and nothing is printed.
  app.prints().clear();
  // The recorder was cleared just before, so any print request found after this answer would come
  // from the second click.
  app.msgs().answer(MsgAnswer::No);
  test::click(d->Command2);
  EXPECT_TRUE(isOpen("prtscr"));
  EXPECT_TRUE(app.prints().requests().isEmpty());
  test::click(d->Command3);
  EXPECT_FALSE(isOpen("sta08b"));
  // Closing the detail leaves the working state on all agents, the same value a newly opened
  // selection starts with.
  EXPECT_EQ(app.ws().agesel, kAllAgents);
}

TEST_F(AgentStatsFormsTest, OneAgentByItemOverBothKindsShowsEachItemOnceAndPrintsTheItemReport) {
  sta07* f = openSelection();
  ASSERT_NE(f, nullptr);
  chooseAgent(*f, QStringLiteral("ROSSI MARIO"));
  // Invoices stay checked by default, so this adds the notes to them and the run covers both
  // kinds.
  f->Checkbol->setChecked(true);
  f->Option1->setChecked(true);
  f->Option4->setChecked(true);
  test::click(f->Command2);
  auto* d = app.ctx().forms().findAs<sta08b>(QStringLiteral("sta08b"));
  ASSERT_NE(d, nullptr);
  // Item A occurs on an invoice and on a note but gets a single row, next to the one for B.
  ASSERT_EQ(d->rows().rowCount(), 2);
  EXPECT_EQ(gridValue(d->rows(), 0, QStringLiteral("Codice")).toString(), QStringLiteral("A"));
  // 10 from the invoice plus 4 from the note. With the 20 of item B the total is 34, and at a cost
  // of 0 the whole of it is margin, hence 100.
  EXPECT_EQ(gridValue(d->rows(), 0, QStringLiteral("Venduto")).toDouble(), 14);
  // Line average costs are empty here: "Costo M.P." values them at 0.
  EXPECT_EQ(boxes(d->tcosw, d->utilew, d->totaw, d->tmarw), QStringList({"0,00", "", "34,00", "100"}));
  app.msgs().answer(MsgAnswer::Yes);
  test::click(d->Command2);
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  for (const char* text : {"Cod.Art.", " Articoli", "ART A"})
    EXPECT_TRUE(printed->texts(1).join(u'|').contains(QString::fromUtf8(text))) << text;
}

TEST_F(AgentStatsFormsTest, DeliveryNotesFillTheProfitAndAnEmptyResultPrintsNothing) {
  sta07* f = openSelection();
  ASSERT_NE(f, nullptr);
  chooseAgent(*f, QStringLiteral("BIANCHI"));
  // Notes are unchecked by default, so after this neither kind is selected and the run has nothing
  // to count.
  f->Checkfat->setChecked(false);
  test::click(f->Command2);
  auto* d = app.ctx().forms().findAs<sta08b>(QStringLiteral("sta08b"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(app.msgs().lastText(), QString::fromUtf8(kStatsNothingForAgent));
  // The boxes stay empty instead of showing zeros, which keeps "nothing counted" apart from sales
  // that add up to 0.
  EXPECT_EQ(boxes(d->tcosw, d->utilew, d->totaw, d->tmarw), QStringList({"", "", "", ""}));
  // An empty result starts no print job and says so.
  app.msgs().answer(MsgAnswer::Yes);
  test::click(d->Command2);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_EQ(app.msgs().lastText(), print::kMsgEmptyListing);
  // Closes the first detail, so that the lookup after the second run cannot find the old form.
  test::click(d->Command3);

  f = openSelection();
  chooseAgent(*f, QStringLiteral("ROSSI MARIO"));
  f->Checkfat->setChecked(false);
  f->Checkbol->setChecked(true);
  test::click(f->Command2);
  d = app.ctx().forms().findAs<sta08b>(QStringLiteral("sta08b"));
  ASSERT_NE(d, nullptr);
  // The single note sells 1 piece for 4 at cost 1: profit 3, margin 3 / 4 = 75 percent. The profit
  // box is filled here, while it stays empty in the runs that include invoices.
  EXPECT_EQ(boxes(d->tcosw, d->utilew, d->totaw, d->tmarw), QStringList({"1,00", "3,00", "4,00", "75"}));
}

TEST_F(AgentStatsFormsTest, EveryAgentOpensTheGeneralTotalsWhichCloseTheSelectionAfterItsRun) {
  sta07* f = openSelection();
  ASSERT_NE(f, nullptr);
  test::click(f->optgen);
  f->Checkbol->setChecked(true);
  f->data1w->setText(QStringLiteral("01/01/2012"));
  f->data2w->setText(QStringLiteral("31/12/2012"));
  test::click(f->Command2);
  QCoreApplication::processEvents();
  EXPECT_FALSE(isOpen("sta07"));
  auto* t = app.ctx().forms().findAs<sta09>(QStringLiteral("sta09"));
  ASSERT_NE(t, nullptr);
  // The blanks around the company number and before the year are two here and three in the title
  // of `sta08b`, so the two expected titles cannot be shared.
  EXPECT_EQ(t->windowTitle(), QStringLiteral("Statistiche Agenti  1  ") +
                                  QStringLiteral("DITTA PROVA").leftJustified(30, u' ') + QStringLiteral("  2012"));
  EXPECT_EQ(t->Label5->text(),
            QStringLiteral("Totali fatturati Agenti  Fatture e bolle dal 01/01/2012 al 31/12/2012"));
  // Three rows for two agents: one agent can take up more than one row, so a row count is not a
  // count of agents.
  ASSERT_EQ(t->rows().rowCount(), 3);
  EXPECT_EQ(gridValue(t->rows(), 0, QStringLiteral("Codice")).toInt(), 5);
  EXPECT_EQ(gridValue(t->rows(), 0, QStringLiteral("Nome")).toString(), QStringLiteral("ROSSI MARIO"));
}

// The totals name the kind of rows their own run made, whatever kind an
// earlier run (another window's) left in the working state; a run that
// counted nothing names none.
TEST_F(AgentStatsFormsTest, TheGeneralTotalsNameTheKindOfTheirOwnRun) {
  // The four cases are the full set of combinations of the two check boxes: invoices alone, notes
  // alone, both, and neither.
  const struct {
    bool invoices, notes;
    const char* left;  // by another window
    const char* named;
    const char* register_;  // the working state after the run
  } cases[] = {{true, false, "B", "Fatture", "F"},
               {false, true, "F", "Bolle", "B"},
               {true, true, "F", "Fatture e bolle", "T"},
               {false, false, "F", "", "F"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    sta07* f = openSelection();
    ASSERT_NE(f, nullptr);
    test::click(f->optgen);
    f->Checkfat->setChecked(c.invoices);
    f->Checkbol->setChecked(c.notes);
    f->data1w->setText(QStringLiteral("01/01/2012"));
    f->data2w->setText(QStringLiteral("31/12/2012"));
    test::click(f->Command2);
    QCoreApplication::processEvents();
    auto* t = app.ctx().forms().findAs<sta09>(QStringLiteral("sta09"));
    ASSERT_NE(t, nullptr);
    // With an empty name the title keeps its blanks, so the period follows directly after the
    // fixed text.
    EXPECT_EQ(t->Label5->text(), QStringLiteral("Totali fatturati Agenti  ") + QString::fromLatin1(c.named) +
                                     QStringLiteral(" dal 01/01/2012 al 31/12/2012"));
    // Each pass needs a fresh pair of forms; a `sta09` left open could be found by the next pass
    // in place of its own.
    app.ctx().forms().closeAll();
  }
}

TEST_F(AgentStatsFormsTest, TheGeneralTotalsAddEveryRowAndPrintThem) {
  put("stati03", {{"agente", 5}, {"dscagente", "ROSSI"}, {"Venduto", 1000}, {"Acquistato", 800}, {"Margine", 20}});
  // The two rows have different margins and different weights on purpose: only a margin worked out
  // from the summed values gives the figure expected below.
  put("stati03", {{"agente", 5}, {"dscagente", "ROSSI"}, {"Venduto", 500}, {"Acquistato", 300}, {"Margine", 40}});
  // What an earlier run left in the working state is not what these totals show.
  auto* t = app.ctx().forms().show<sta09>(QStringLiteral("sta09"),
                                          AgentStatsOpening{kAllAgents, {}, u'T', 0, dayNumber(QDate(2012, 12, 31))});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rows().rowCount(), 2);
  // Cost 800 + 300 and sold 1000 + 500 leave 400, and 400 / 1500 is 26.67 percent. Averaging the
  // rows' margins of 20 and 40 would give 30.
  EXPECT_EQ(boxes(t->tcosw, t->utilew, t->totaw, t->tmarw),
            QStringList({"1.100,00", "400,00", "1.500,00", "26,67"}));
  // A last day alone names no period.
  EXPECT_EQ(t->Label5->text(), QStringLiteral("Totali fatturati Agenti  Fatture e bolle"));
  app.msgs().answer(MsgAnswer::Yes);
  test::click(t->Command2);
  EXPECT_EQ(app.msgs().shown().last().text, QStringLiteral("STAMPA CON  :  HP-Ufficio ..."));
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  const QStringList page = printed->texts(1);
  // The 200,00 is not in the seeded row: the print works out each row's profit from its sold value
  // and cost, 1000 - 800.
  for (const char* text : {" Totali fatturati per Agente ", "Cod.Age.", "1.000,00", "800,00", "200,00", "20,00",
                           "1.500,00", "400,00", "26,67"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << page.join(u'|').toStdString();
  EXPECT_FALSE(page.join(u'|').contains(QStringLiteral("Periodo")));
  // A first day of 0 means an open bound; it must not be converted and printed as if it were a
  // real date in 1899.
  EXPECT_FALSE(page.join(u'|').contains(QStringLiteral("1899")));
}

TEST_F(AgentStatsFormsTest, TheVanRunForEveryCarrierOpensTheTotalsWithoutAgentFigures) {
  put("trasportatori", {{"codtra", 1}, {"dsctraspo", "ROSSI TRASPORTI"}});
  // The van's only document is an inventory with 10 pieces of item A, so the run has stock to
  // report but no sales.
  put("invte", {{"codutente", 1}, {"anno", 2012}, {"numero", 1}, {"codtra", 1}, {"dataor", QDate(2012, 1, 2)}});
  put("invmo", {{"codute", 1}, {"bannoc", 2012}, {"bnumer", 1}, {"bns", 1}, {"tipmov", "AR"}, {"articoli", "A"},
                {"quantita", 10}, {"totrig", 10}, {"costof", 2}});
  ASSERT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("gesmagz")));
  auto* van = app.ctx().forms().findAs<sta13>(QStringLiteral("sta13"));
  ASSERT_NE(van, nullptr);
  test::click(van->Command2);
  QCoreApplication::processEvents();
  EXPECT_FALSE(isOpen("sta13"));
  auto* t = app.ctx().forms().findAs<sta09>(QStringLiteral("sta09"));
  ASSERT_NE(t, nullptr);
  EXPECT_GE(t->rows().rowCount(), 1);
  // The totals form is shared with the agent runs, but van rows hold no sold value or cost. The
  // sums are therefore zero, and the margin stays empty because there is no sold value to divide
  // by.
  EXPECT_EQ(boxes(t->tcosw, t->utilew, t->totaw, t->tmarw), QStringList({"0,00", "0,00", "0,00", ""}));
  // A van run names no kind of document, whatever an agent run left.
  EXPECT_TRUE(t->Label5->text().startsWith(QString::fromUtf8(kAgentTotalsTitle))) << t->Label5->text().toStdString();
  for (const char* kind : {"Fatture", "Bolle"})
    EXPECT_FALSE(t->Label5->text().contains(QString::fromLatin1(kind))) << t->Label5->text().toStdString();
}

// The sold value, kept as its lines add up (to four decimals), shows to the
// cent in both result grids, as the cost and the margin are kept; the
// totals keep every decimal of it.
TEST_F(AgentStatsFormsTest, TheResultGridsShowTheSoldValueToTheCent) {
  struct Case {
    const char* form;
    QChar kind;
  };
  // Covers the detail for invoices, the detail for a run that names no kind, and the general
  // totals, as each of them opens its own grid.
  for (const Case& c : {Case{"sta08b", u'F'}, Case{"sta08b", u'G'}, Case{"sta09", u'T'}}) {
    SCOPED_TRACE(std::string(c.form) + " " + QString(c.kind).toStdString());
    // The rows are about to be replaced, so forms from the previous pass are closed first and the
    // work table is emptied after that.
    app.ctx().forms().closeAll();
    data.exec(QStringLiteral("DELETE FROM stati03"));
    // Has digits beyond the cent: 227.2183 must show as 227,22 while the stored value keeps all
    // four decimals.
    put("stati03", {{"agente", 5}, {"dscagente", "ROSSI"}, {"Clienti", "ALFA"}, {"codart", "A"}, {"desart", "ACQUA"},
                    {"Numero", 1}, {"Venduto", 227.2183}, {"Acquistato", 100.5}, {"Margine", 55.77}});
    // Less than half a cent, so this cell must show 0 although the value is not zero.
    put("stati03", {{"agente", 5}, {"dscagente", "ROSSI"}, {"Clienti", "BETA"}, {"codart", "B"}, {"desart", "BIRRA"},
                    {"Numero", 1}, {"Venduto", 0.0049}, {"Acquistato", 0}, {"Margine", 0}});
    const AgentStatsOpening opening{c.form == std::string("sta09") ? kAllAgents : 5, "ROSSI", c.kind, 0,
                                    dayNumber(QDate(2012, 12, 31))};
    GridModel* rows = nullptr;
    QLineEdit* sold = nullptr;
    // The comparison goes through `std::string` because two `const char*` would be compared by
    // address, not by text.
    if (c.form == std::string("sta09")) {
      auto* t = app.ctx().forms().show<sta09>(QStringLiteral("sta09"), opening);
      ASSERT_NE(t, nullptr);
      rows = &t->rows();
      sold = t->totaw;
    } else {
      auto* d = app.ctx().forms().show<sta08b>(QStringLiteral("sta08b"), opening);
      ASSERT_NE(d, nullptr);
      rows = &d->rows();
      sold = d->totaw;
    }
    ASSERT_EQ(rows->rowCount(), 2);
    const int soldColumn = rows->columnIndex(QStringLiteral("Venduto"));
    const int costColumn = rows->columnIndex(QStringLiteral("Acquistato"));
    ASSERT_GE(soldColumn, 0);
    QStringList shown;
    for (int r = 0; r < 2; ++r)
      shown << rows->index(r, soldColumn).data().toString() << rows->index(r, costColumn).data().toString();
    // The cells carry no trailing zeros, 100,5 and 0, unlike the total boxes, which always have
    // two decimals in these tests.
    EXPECT_EQ(shown, QStringList({"227,22", "100,5", "0", "0"}));
    // 227.2183 + 0.0049 = 227.2232, which is rounded once, at the end, for display.
    EXPECT_EQ(sold->text(), QStringLiteral("227,22"));
    // The value behind the cell stays as kept.
    EXPECT_DOUBLE_EQ(gridValue(*rows, 0, QStringLiteral("Venduto")).toDouble(), 227.2183);
  }
}

// The detail lists and prints the agent, kind and period it is opened on,
// not an earlier form's agent left in the working state.
TEST_F(AgentStatsFormsTest, TheDetailShowsAndPrintsTheAgentItIsOpenedOn) {
  put("stati03", {{"Clienti", "CLIENTE UNO"}, {"Numero", 1}, {"Venduto", 10}, {"Acquistato", 7}, {"Margine", 30}});
  // Differs from agent 5 in the opening below, so a form that read the working state would give
  // itself away.
  app.ws().agesel = 9;
  const AgentStatsOpening opening{5, "ROSSI MARIO", u'F', dayNumber(QDate(2012, 2, 1)), dayNumber(QDate(2012, 2, 29))};
  auto* d = app.ctx().forms().show<sta08b>(QStringLiteral("sta08b"), opening);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->rows().rowCount(), 1);
  EXPECT_EQ(gridValue(d->rows(), 0, QStringLiteral("Clienti")).toString(), QStringLiteral("CLIENTE UNO"));
  const QString title = d->Label5->text();
  EXPECT_TRUE(title.contains(QStringLiteral("ROSSI MARIO"))) << title.toStdString();
  EXPECT_TRUE(title.contains(QStringLiteral("01/02/2012"))) << title.toStdString();
  EXPECT_FALSE(title.contains(QStringLiteral("STALE"))) << title.toStdString();
  app.msgs().answer(MsgAnswer::Yes);
  test::click(d->Command2);
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  const QString page = printed->texts(1).join(u'|');
  EXPECT_TRUE(page.contains(QStringLiteral("ROSSI MARIO"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("CLIENTE UNO"))) << page.toStdString();
  for (const char* stale : {"STALE", "LATER"}) EXPECT_FALSE(page.contains(QString::fromLatin1(stale))) << page.toStdString();
}

// The detail's print: 50 rows to a page, the totals row under the last
// row, or under the headings of a page of its own.
class AgentStatsPrintTest : public test_support::AgentFixture {
 protected:
  // Totals and print time are fixed texts, independent of the rows in the table, so these tests
  // say nothing about sums. The layout is chosen by `byItem`, and the same flag has to go to the
  // document so that columns and layout match.
  std::shared_ptr<PrintRecorder> printed(bool byItem, int32_t from, int32_t to) {
    auto r = std::make_shared<PrintRecorder>();
    const auto doc = agentDetailDocument(data, byItem, 1, QStringLiteral("ROSSI MARIO"), from, to,
                                         {"7,00", "", "10,00", "30"}, QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
    EXPECT_TRUE(print::printDocument(*r, byItem ? print::agentItemLayout() : print::agentCustomerLayout(), doc, {}));
    return r;
  }
  // Names are numbered from 0 with three digits: "CLIENTE 049" is the fiftieth row, and sorting by
  // name keeps the numeric order.
  void rowsOf(int count) {
    data.exec(QStringLiteral("DELETE FROM stati03"));
    for (int n = 0; n < count; ++n)
      put("stati03", {{"Clienti", QStringLiteral("CLIENTE %1").arg(n, 3, 10, QChar(u'0'))}, {"Numero", 1},
                      {"Venduto", 10}, {"Acquistato", 7}, {"Margine", 30}});
  }
  // Returns the `y()` of the first item on the page whose whole text is equal to `text`, or -1 if
  // there is none.
  double bottomOf(const PrintRecorder& r, int page, const QString& text) {
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.text == text) return item.y();
    return -1;
  }
};

TEST_F(AgentStatsPrintTest, FiftyRowsFillAPageAndTheTotalsStandUnderTheHeadings) {
  for (int rows : {49, 50, 51}) {
    SCOPED_TRACE(rows);
    rowsOf(rows);
    auto r = printed(false, dayNumber(QDate(2012, 1, 1)), dayNumber(QDate(2012, 12, 31)));
    // 49 rows leave room for the totals on page 1. 50 rows fill the page and push the totals alone
    // onto page 2, and with 51 the last row goes there with them.
    ASSERT_EQ(r->pageCount(), rows == 49 ? 1 : 2);
    const int last = r->pageCount();
    EXPECT_TRUE(r->texts(last).contains(QStringLiteral("Fatturato =")));
    // Number 049 is the fiftieth row, so it exists for 50 and 51 rows and must still fit on page 1
    // in both cases.
    EXPECT_EQ(r->texts(1).contains(QStringLiteral("CLIENTE 049")), rows > 49);
    EXPECT_EQ(r->texts(last).contains(QStringLiteral("CLIENTE 050")), rows == 51);
    EXPECT_TRUE(r->texts(last).contains(QStringLiteral(" STATISTICHE AGENTE ")));
    // Never over the headings.
    // Never over the headings: the totals' text 2 below their top, the
    // headings' 2 below theirs, 15 high.
    EXPECT_GE(bottomOf(*r, last, QStringLiteral("Fatturato =")), bottomOf(*r, last, QStringLiteral(" Clienti ")) + 15);
    // The first row 20 below the headings' top.
    if (rows != 50)
      EXPECT_EQ(bottomOf(*r, last, QStringLiteral("CLIENTE %1").arg(rows == 49 ? 0 : 50, 3, 10, QChar(u'0'))) -
                    bottomOf(*r, last, QStringLiteral(" Clienti ")),
                20);
    for (const PrintItem& item : r->itemsOnPage(last)) EXPECT_LE(item.y(), 650.0) << item.text.toStdString();
  }
}

TEST_F(AgentStatsPrintTest, AnOpenBoundPrintsNothingAndTheItemReportHasItsOwnHeadings) {
  put("stati03", {{"codart", "A"}, {"desart", "ALFA"}, {"Venduto", 10}, {"Acquistato", 7}, {"Margine", 30}});
  // The first day is left open as 0 and the last one is set, so just one date may appear on the
  // page.
  auto r = printed(true, 0, dayNumber(QDate(2012, 12, 31)));
  const QString page = r->texts(1).join(u'|');
  for (const char* text : {"Cod.Art.", " Articoli", "ALFA", "ROSSI MARIO", "31/12/2012", " 10 ", "Margine ="})
    EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("1899")));
}

TEST_F(AgentStatsPrintTest, TheBandsTextsFollowTheRun) {
  EXPECT_EQ(agentDetailTitle(5, QStringLiteral("ROSSI MARIO"), u'F', dayNumber(QDate(2012, 1, 1)),
                             dayNumber(QDate(2012, 12, 31))),
            QStringLiteral(" 5   ") + QStringLiteral("ROSSI MARIO").leftJustified(35, u' ') +
                QStringLiteral(" Fatturedal 01/01/2012 al 31/12/2012"));
  // Without dates the detail title keeps the words "dal" and "al" with nothing after them, whereas
  // the totals title below drops the part that has no date.
  EXPECT_EQ(agentDetailTitle(5, QStringLiteral("ROSSI MARIO"), u'D', 0, 0),
            QStringLiteral(" 5   ") + QStringLiteral("ROSSI MARIO").leftJustified(35, u' ') +
                QStringLiteral(" Bolledal  al "));
  EXPECT_EQ(agentTotalsTitle(u'G', 0, 0), QStringLiteral("Totali fatturati Agenti  "));
  // A first day alone is enough to name the period here; a last day alone is not, as the general
  // totals test shows.
  EXPECT_EQ(agentTotalsTitle(u'F', dayNumber(QDate(2012, 3, 1)), 0),
            QStringLiteral("Totali fatturati Agenti  Fatture dal 01/03/2012"));
  AgentTotals t;
  t.sold = Decimal::fromText("100").value();
  // The margin is exactly 12.125 percent. The half goes to the even digit, giving 12,12 and not
  // 12,13.
  t.cost = Decimal::fromText("87.875").value();
  EXPECT_EQ(agentMarginText(t), QStringLiteral("12,12"));
  // 12.5 percent is written without a trailing zero, so the text has as many decimals as the value
  // needs, up to two.
  t.cost = Decimal::fromText("87.5").value();
  EXPECT_EQ(agentMarginText(t), QStringLiteral("12,5"));
  // With nothing sold there is no base for a percentage, and the text is empty instead of a
  // division by zero.
  t.sold = Decimal();
  EXPECT_EQ(agentMarginText(t), QString());
}

}  // namespace
}  // namespace orva::stats
