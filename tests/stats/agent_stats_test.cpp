#include <gtest/gtest.h>

#include "AgentFixture.h"
#include "stats/AgentStats.h"

namespace orva::stats {
namespace {

class AgentStatsTest : public test_support::AgentFixture {};

TEST_F(AgentStatsTest, TheChoicesGiveTheKindOfRowsAndThePasses) {
  struct Case {
    int32_t agent;
    bool invoices, notes, byItem;
    QChar kind;
    AgentPass pass;
    bool runsInvoices, runsNotes;
  };
  const Case cases[] = {
      {3, true, true, true, u'G', AgentPass::Items, true, true},
      {3, true, true, false, u'B', AgentPass::Customers, true, true},
      {3, true, false, true, u'G', AgentPass::Items, true, false},
      {3, true, false, false, u'F', AgentPass::Customers, true, false},
      // One agent without a ticked box counts the notes.
      {3, false, false, true, u'D', AgentPass::Items, false, true},
      {3, false, true, false, u'B', AgentPass::Customers, false, true},
      {kAllAgents, true, true, true, u'T', AgentPass::General, true, true},
      {kAllAgents, true, false, false, u'F', AgentPass::General, true, false},
      {kAllAgents, false, true, false, u'B', AgentPass::General, false, true},
      {kAllAgents, false, false, false, QChar(), AgentPass::General, false, false},
  };
  for (const Case& c : cases) {
    AgentSelection s = oneAgent(c.agent, c.invoices, c.notes, c.byItem);
    const AgentPlan plan = agentPlan(s);
    SCOPED_TRACE(QStringLiteral("%1 %2%3%4").arg(c.agent).arg(c.invoices).arg(c.notes).arg(c.byItem).toStdString());
    EXPECT_EQ(plan.kind, c.kind);
    EXPECT_EQ(plan.pass, c.pass);
    EXPECT_EQ(plan.invoices, c.runsInvoices);
    EXPECT_EQ(plan.notes, c.runsNotes);
  }
}

TEST_F(AgentStatsTest, ByCustomerSumsEachCustomersDocumentsOnce) {
  rate(3, "01", 2.5);
  rate(3, "02", 3.5);
  // ALFA: no cost at all, the last document on list 02; a text line of its
  // second invoice adds nothing.
  invoice(1, 3, 10, "ALFA", "01");
  invoiceLine(1, 1, "A", 2, 0, 100);
  invoice(2, 3, 10, "ALFA SRL", "02");
  invoiceLine(2, 1, "A", 1, 0, 50);
  invoiceLine(2, 2, "", {}, {}, 40, "NO");
  // BETA: sold below cost, and a credit note takes its goods off.
  invoice(3, 3, 11, "BETA");
  invoiceLine(3, 1, "B", 4, 30, 100);
  invoice(1, 3, 11, "BETA", "01", QDate(2012, 3, 1), "NC");
  invoiceLine(1, 1, "B", 1, 30, 20, "AR", "NC");
  // GAMMA: an empty quantity, cost or amount counts as 0; the row stays.
  invoice(4, 3, 12, "GAMMA");
  invoiceLine(4, 1, "C", {}, 5, 30);
  invoiceLine(4, 2, "C", 2, {}, 10);
  invoiceLine(4, 3, "C", 1, 1, {});
  // DELTA: its list's commission is empty, which counts as 0.
  put("provvigioni", {{"codage", 3}, {"codlis", "03"}, {"provvi", QVariant()}});
  invoice(6, 3, 13, "DELTA", "03");
  invoiceLine(6, 1, "D", 1, 1, 2);
  // Lines of another company or series with the same numbers never count,
  // nor do another agent's invoices.
  invoiceLine(1, 9, "A", 1, 1, 1000, "AR", "FA", 2);
  invoiceLine(1, 9, "A", 1, 1, 1000, "AR", "FX");
  invoice(5, 4, 10, "ALFA");
  invoiceLine(5, 1, "A", 1, 1, 500);

  const AgentRun run = runAgentStats(data, oneAgent(3));
  ASSERT_EQ(run.outcome, AgentOutcome::Done);
  EXPECT_EQ(run.plan.kind, u'F');
  EXPECT_FALSE(run.noInvoices);
  EXPECT_EQ(agentRows(QStringLiteral("trim(Clienti), Numero, Venduto, Acquistato, Provvigione, Margine, agente")),
            QStringList({"ALFA|2|150|0|4|100|3", "BETA|2|80|90|2|-12.5|3", "GAMMA|1|40|1|2|97.5|3",
                         "DELTA|1|2|1|0|50|3"}));
  EXPECT_EQ(data.scalar(QStringLiteral("SELECT length(Clienti) FROM stati03 LIMIT 1")).toInt(), 45);
}

TEST_F(AgentStatsTest, ByCustomerOverNotesCountsOnlyTheNotesStillToInvoice) {
  note(1, 3, 10, "ALFA");
  noteLine(1, 1, "A", 1, 2, 10);
  noteLine(1, 2, "", {}, {}, {}, "BA", "NO");
  note(2, 3, 10, "ALFA", "F");
  noteLine(2, 1, "A", 1, 2, 1000);
  note(3, 3, 10, "ALFA", "C");
  noteLine(3, 1, "A", 1, 2, 1000);
  note(4, 3, 10, "ALFA", "B", "B4");
  noteLine(4, 1, "A", 1, 2, 1000, "B4");
  invoice(1, 3, 10, "ALFA");
  invoiceLine(1, 1, "A", 1, 1, 5);
  const AgentRun run = runAgentStats(data, oneAgent(3, true, true));
  ASSERT_EQ(run.outcome, AgentOutcome::Done);
  EXPECT_EQ(run.plan.kind, u'B');
  // The invoice row first, then the notes' own.
  EXPECT_EQ(agentRows(QStringLiteral("trim(Clienti), Numero, Venduto, Acquistato, Margine")),
            QStringList({"ALFA|1|5|1|80", "ALFA|1|10|2|80"}));
}

TEST_F(AgentStatsTest, ByItemValuesEachLineOnceAtTheChosenCost) {
  invoice(1, 3, 10, "ALFA");
  invoiceLine(1, 1, "A", 2, 3.5, 10, "AR", "FA", 1, 2);
  invoiceLine(1, 2, "", {}, {}, 99, "NO");
  note(1, 3, 10, "ALFA");
  // The same item with blanks round its code, and a text line without code.
  noteLine(1, 1, " A ", 1, 3.5, 5);
  noteLine(1, 2, "", 0, 0, 0, "BA", "NO");
  invoice(2, 3, 10, "ALFA", "01", QDate(2012, 3, 1), "NC");
  invoiceLine(2, 1, "A", 1, 3.5, 5, "AR", "NC");

  struct Case {
    bool notes, averageCost, credit;
    QStringList rows;
  };
  const QString desc = QStringLiteral("ART A").leftJustified(15, u' ');
  const Case cases[] = {
      {false, false, false, {"A|" + desc + "|" + desc + "|10|7|30|0|0"}},
      {false, true, false, {"A|" + desc + "|" + desc + "|10|4|60|0|0"}},
      // Invoices and notes: each line counted once, in one row per item.
      {true, false, false, {"|" + QStringLiteral("ART ").leftJustified(15, u' ') + "|" +
                                QStringLiteral("ART ").leftJustified(15, u' ') + "|0|0|0|0|0",
                            "A|" + desc + "|" + desc + "|15|10.5|30|0|0"}},
      // A credit note takes its goods off.
      {false, false, true, {"A|" + desc + "|" + desc + "|5|3.5|30|0|0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.join(u';').toStdString());
    if (!c.credit) data.exec(QStringLiteral("DELETE FROM fatte WHERE codtipdoc = 'NC'"));
    AgentSelection s = oneAgent(3, true, c.notes, true);
    s.averageCost = c.averageCost;
    ASSERT_EQ(runAgentStats(data, s).outcome, AgentOutcome::Done);
    EXPECT_EQ(agentRows(QStringLiteral("codart, desart, Clienti, Venduto, Acquistato, Margine, Numero, Provvigione")),
              c.rows);
    if (!c.credit) invoice(2, 3, 10, "ALFA", "01", QDate(2012, 3, 1), "NC");
  }
  EXPECT_EQ(data.scalar(QStringLiteral("SELECT COUNT(*) FROM stati04")).toInt(), 2);
}

TEST_F(AgentStatsTest, CostsAreSummedExactlyAndRoundedHalfToEven) {
  struct Case {
    QList<QPair<double, double>> lines;  // quantity, cost
    const char* cost;
    const char* margin;
  };
  const Case cases[] = {
      {{{1, 0.125}}, "0.12", "98.75"},
      {{{1, 0.375}}, "0.38", "96.25"},
      {{{1, 0.3333}, {1, 0.3333}, {1, 0.3333}}, "1", "90"},
      {{{3, 0.3333}}, "1", "90"},
      // The margin on the unrounded cost: 66.66, not the 66.70 of 3.33.
      {{{1, 3.334}}, "3.33", "66.66"},
  };
  agent(3, "ROSSI");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    data.exec(QStringLiteral("DELETE FROM fatmo"));
    data.exec(QStringLiteral("DELETE FROM fatte"));
    invoice(1, 3, 10, "ALFA");
    int row = 0;
    for (const auto& [quantity, cost] : c.lines) {
      ++row;
      invoiceLine(1, row, "A", quantity, cost, row == 1 ? 10 : 0);
    }
    ASSERT_EQ(runAgentStats(data, oneAgent(kAllAgents)).outcome, AgentOutcome::Done);
    EXPECT_EQ(agentRows(QStringLiteral("Venduto, Acquistato, Margine")),
              QStringList({QStringLiteral("10|%1|%2").arg(QString::fromLatin1(c.cost), QString::fromLatin1(c.margin))}));
  }
}

TEST_F(AgentStatsTest, GeneralTotalsGiveOneRowPerAgentAndKindOfDocument) {
  agent(1, "BIANCHI");
  agent(3, "ROSSI");
  invoice(1, 3, 10, "ALFA");
  invoiceLine(1, 1, "A", 1, 2, 10);
  invoice(2, 1, 11, "BETA");
  invoiceLine(2, 1, "A", 1, 2, 20);
  invoice(3, 1, 11, "BETA");
  invoiceLine(3, 1, "A", 1, 2, 20);
  // A credit note of agent 1 takes its sale off; an unknown agent is "..";
  // an agent whose sales add up to 0 has no row, whatever its cost.
  invoice(1, 1, 11, "BETA", "01", QDate(2012, 3, 1), "NC");
  invoiceLine(1, 1, "A", 1, 2, 5, "AR", "NC");
  invoice(4, 9, 12, "GAMMA");
  invoiceLine(4, 1, "A", 1, 1, 4);
  invoice(5, 7, 12, "GAMMA");
  invoiceLine(5, 1, "A", 5, 2, 0);
  // A period leaves out the documents outside it.
  invoice(6, 1, 11, "BETA", "01", QDate(2012, 12, 31));
  invoiceLine(6, 1, "A", 1, 2, 700);
  note(1, 1, 11, "BETA");
  noteLine(1, 1, "A", 1, 1, 8);
  note(2, 1, 11, "BETA", "F");
  noteLine(2, 1, "A", 1, 1, 800);
  note(3, 1, 11, "BETA", "B", "B4");
  noteLine(3, 1, "A", 1, 1, 800, "B4");

  AgentSelection s = oneAgent(kAllAgents, true, true);
  s.from = dayNumber(QDate(2012, 1, 1));
  s.to = dayNumber(QDate(2012, 12, 30));
  const AgentRun run = runAgentStats(data, s);
  ASSERT_EQ(run.outcome, AgentOutcome::Done);
  EXPECT_EQ(run.plan.kind, u'T');
  EXPECT_EQ(agentRows(QStringLiteral("agente, dscagente, Numero, Venduto, Acquistato, Provvigione, Margine")),
            QStringList({"1|BIANCHI|3|35|2|0|94.29", "3|ROSSI|1|10|2|0|80", "9|..|1|4|1|0|75",
                         "1|BIANCHI|1|8|1|0|87.5"}));
  // The last day includes its documents.
  s.to = dayNumber(QDate(2012, 12, 31));
  ASSERT_EQ(runAgentStats(data, s).outcome, AgentOutcome::Done);
  EXPECT_EQ(agentRows(QStringLiteral("Venduto")).first(), QStringLiteral("735"));
}

// A document that carries no agent (an invoice made from a counter sale, a
// credit note, a delivery note) counts for its customer's agent in every
// pass, a credit note taking its sale off there; one that carries an agent
// stays with it, and one whose customer has none has none.
TEST_F(AgentStatsTest, ADocumentCarryingNoAgentCountsForItsCustomersAgent) {
  agent(1, "BIANCHI");
  agent(2, "ROSSI");
  put("clienti", {{"codcliente", 11}, {"dsccliente", "BETA"}, {"agente", 1}});
  put("clienti", {{"codcliente", 12}, {"dsccliente", "GAMMA"}, {"agente", 0}});
  enum class Kind { Invoice, CreditNote, Note };
  struct Case {
    const char* name;
    Kind kind;
    QVariant agent;  // the agent the document carries
    int customer;
    QStringList general;    // every agent: agent, name, documents, sold
    QStringList byCustomer; // agent 1: customer, sold
    QStringList byItem;     // agent 1: item, sold
  } cases[] = {
      {"invoice with agent 0", Kind::Invoice, 0, 11, {"1|BIANCHI|1|35"}, {"BETA|35"}, {"ART A|35"}},
      {"invoice with no agent", Kind::Invoice, QVariant(), 11, {"1|BIANCHI|1|35"}, {"BETA|35"}, {"ART A|35"}},
      {"invoice of agent 2", Kind::Invoice, 2, 11, {"2|ROSSI|1|35"}, {}, {}},
      // Named as having none, where an agent missing from the archive is "..".
      {"invoice of a customer without agent", Kind::Invoice, 0, 12, {"0|SENZA AGENTE|1|35"}, {}, {}},
      {"credit note with agent 0", Kind::CreditNote, 0, 11, {"1|BIANCHI|1|-35"}, {"BETA|-35"}, {"ART A|-35"}},
      {"credit note with no agent", Kind::CreditNote, QVariant(), 11, {"1|BIANCHI|1|-35"}, {"BETA|-35"},
       {"ART A|-35"}},
      {"note with agent 0", Kind::Note, 0, 11, {"1|BIANCHI|1|35"}, {"BETA|35"}, {"ART A|35"}},
      {"note of agent 2", Kind::Note, 2, 11, {"2|ROSSI|1|35"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* table : {"fatte", "fatmo", "bolte", "bolmo"})
      ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    const char* name = c.customer == 11 ? "BETA" : "GAMMA";
    if (c.kind == Kind::Note) {
      note(1, 0, c.customer, name);
      noteLine(1, 1, "A", 1, 3, 35);
      ASSERT_TRUE(data.exec(QStringLiteral("UPDATE bolte SET agente = ?"), {c.agent}));
    } else {
      const char* series = c.kind == Kind::CreditNote ? "NC" : "FA";
      invoice(1, 0, c.customer, name, "01", QDate(2012, 3, 1), series);
      invoiceLine(1, 1, "A", 1, 3, 35, "AR", series);
      ASSERT_TRUE(data.exec(QStringLiteral("UPDATE fatte SET agente = ?"), {c.agent}));
    }
    ASSERT_EQ(runAgentStats(data, oneAgent(kAllAgents, true, true)).outcome, AgentOutcome::Done);
    EXPECT_EQ(agentRows(QStringLiteral("agente, dscagente, Numero, Venduto")), c.general);
    ASSERT_EQ(runAgentStats(data, oneAgent(1, true, true)).outcome, AgentOutcome::Done);
    EXPECT_EQ(agentRows(QStringLiteral("trim(Clienti), Venduto")), c.byCustomer);
    ASSERT_EQ(runAgentStats(data, oneAgent(1, true, true, true)).outcome, AgentOutcome::Done);
    EXPECT_EQ(agentRows(QStringLiteral("trim(Clienti), Venduto")), c.byItem);
  }
}

// Free goods come off an agent's sales and a goods discount adds nothing,
// as in the invoice's taxable amount, by customer, by item and in general;
// their cost counts.
TEST_F(AgentStatsTest, FreeGoodsComeOffTheAgentsSalesInEveryPass) {
  agent(1, "BIANCHI");
  invoice(1, 1, 11, "BETA");
  invoiceLine(1, 1, "A", 10, 1, 100);
  invoiceLine(1, 2, "A", 1, 1, 10);
  invoiceLine(1, 3, "B", 2, 1, 20);
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE fatmo SET bflag1 = CASE bns WHEN 2 THEN 'O' WHEN 3 THEN 'S' END "
                                       "WHERE bns > 1")));
  struct Case {
    const char* name;
    AgentSelection s;
    QStringList rows;
  } cases[] = {
      {"by customer", oneAgent(1), {"90|13"}},
      {"by item", oneAgent(1, true, false, true), {"90|11", "0|2"}},
      {"general", oneAgent(kAllAgents), {"90|13"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(runAgentStats(data, c.s).outcome, AgentOutcome::Done) << c.name;
    EXPECT_EQ(agentRows(QStringLiteral("Venduto, Acquistato")), c.rows) << c.name;
  }
}

TEST_F(AgentStatsTest, AnInvoicePassWithoutInvoicesSaysSoAndWritesNothing) {
  note(1, 3, 10, "ALFA");
  noteLine(1, 1, "A", 1, 2, 10);
  for (bool byItem : {false, true}) {
    const AgentRun run = runAgentStats(data, oneAgent(3, true, true, byItem));
    ASSERT_EQ(run.outcome, AgentOutcome::Done);
    // The by-item passes show no message.
    EXPECT_EQ(run.noInvoices, !byItem);
    EXPECT_EQ(agentRows(QStringLiteral("Venduto")), QStringList({"10"}));
  }
  AgentSelection all = oneAgent(kAllAgents, false, true);
  EXPECT_FALSE(runAgentStats(data, all).noInvoices);
}

TEST_F(AgentStatsTest, AStopOrARefusedWriteLeavesBothWorkTablesAsTheyWere) {
  invoice(1, 3, 10, "ALFA");
  invoiceLine(1, 1, "A", 1, 2, 10);
  invoiceLine(1, 2, "B", 1, 2, 10);
  put("stati03", {{"codart", "EARLIER"}});
  put("stati04", {{"Articoli", "EARLIER"}});
  const auto unchanged = [&] {
    EXPECT_EQ(agentRows(QStringLiteral("codart")), QStringList({"EARLIER"}));
    EXPECT_EQ(data.scalar(QStringLiteral("SELECT group_concat(Articoli) FROM stati04")).toString(),
              QStringLiteral("EARLIER"));
  };
  // The second item's row is refused: the lines were already copied.
  ASSERT_TRUE(data.exec(QStringLiteral("CREATE TABLE trig_rows (n INTEGER)")));
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO trig_rows VALUES (0)")));
  ASSERT_TRUE(data.exec(QStringLiteral("CREATE TRIGGER refuse_agent BEFORE INSERT ON stati03 BEGIN "
                                       "UPDATE trig_rows SET n = n + 1; "
                                       "SELECT RAISE(ABORT, 'refused') WHERE (SELECT n FROM trig_rows) > 1; END")));
  EXPECT_EQ(runAgentStats(data, oneAgent(3, true, false, true)).outcome, AgentOutcome::Failed);
  unchanged();
  ASSERT_TRUE(data.exec(QStringLiteral("DROP TRIGGER refuse_agent")));
  int calls = 0;
  const AgentRun stopped = runAgentStats(data, oneAgent(3), [&](int, int, const QString&) { return ++calls < 2; });
  EXPECT_EQ(stopped.outcome, AgentOutcome::Stopped);
  unchanged();
}

TEST_F(AgentStatsTest, AnAmountBeyondTheRangeStopsTheRunInsteadOfWrapping) {
  invoice(1, 3, 10, "ALFA");
  invoiceLine(1, 1, "A", 900000.0, 900000.0, 10);
  EXPECT_EQ(runAgentStats(data, oneAgent(3)).outcome, AgentOutcome::OutOfRange);
  EXPECT_TRUE(agentRows(QStringLiteral("Venduto")).isEmpty());
}

TEST_F(AgentStatsTest, MarginIsTakenOnTheSoldValue) {
  EXPECT_EQ(agentMargin(Decimal(10), Decimal::fromText("3.334").value()), Decimal::fromText("66.66").value());
  EXPECT_EQ(agentMargin(Decimal(0), Decimal(5)), Decimal());
  EXPECT_EQ(agentMargin(Decimal(100), Decimal(150)), Decimal(-50));
}

}  // namespace
}  // namespace orva::stats
