/*
 * Tests the functions behind the agents forms straight against the data database, with no form
 * opened: adding, updating and deleting agents, and keeping commissions per agent and list.
 * Updates, deletions and commission saves report their outcome as a value, such as Missing or
 * InUse, and the tests check both that value and the rows left behind. The agents table starts
 * empty, so a test adds the agents it needs.
 */
#include "agents_fixture.h"
#include "master/agents/AgentCommissions.h"
#include "master/agents/AgentStore.h"

namespace orva::test {
namespace {

using namespace agentsfx;

using namespace master;

class AgentStoreTest : public AgentsTest {};

TEST_F(AgentStoreTest, NewCodeIsTheHighestPlusOne) {
  EXPECT_EQ(nextAgentCode(*data), 1);  // an empty table
  addAgentRow(*data, 1, "UNO");
  addAgentRow(*data, 2, "DUE");
  addAgentRow(*data, 7, "SETTE");
  EXPECT_EQ(nextAgentCode(*data), 8);  // gaps are not reused
}

TEST_F(AgentStoreTest, AddTakesTheNextFreeCodeWhenTheProposedOneWasTaken) {
  AgentRecord a;
  a.codage = 3;
  a.dscagente = "NERI ANNA";
  a.note = "zona nord";
  // The proposed code 3 is free and is used as it stands, although the table is empty and 1 would
  // be the next code.
  ASSERT_EQ(addAgent(*data, a), 3);
  // A second form proposed 3 as well before the first one saved.
  a.dscagente = "GIALLI PIERO";
  // The record still proposes 3, which is taken, so the agent is stored under 4 and the first
  // one's row is not overwritten.
  ASSERT_EQ(addAgent(*data, a), 4);
  EXPECT_EQ(data->scalar("SELECT dscagente FROM agenti WHERE codage = 3").toString(), "NERI ANNA");
  EXPECT_EQ(data->scalar("SELECT dscagente FROM agenti WHERE codage = 4").toString(), "GIALLI PIERO");
  EXPECT_EQ(data->scalar("SELECT note FROM agenti WHERE codage = 4").toString(), "zona nord");
}

TEST_F(AgentStoreTest, UpdateRewritesEveryFieldAndNeverAddsARow) {
  addAgentRow(*data, 5, "ROSSI", "VIA PO 1", "TORINO", "10100");
  AgentRecord a = *readAgent(*data, 5);
  EXPECT_EQ(a.citta, "TORINO");
  EXPECT_EQ(a.abi, "");  // Null reads as empty
  a.dscagente = "ROSSI GINO";
  a.citta = "";
  a.abi = "03069";
  a.cin = "X";
  ASSERT_EQ(updateAgent(*data, a), AgentWrite::Written);
  auto rs = db::Recordset::query(*data, "SELECT * FROM agenti WHERE codage = 5");
  EXPECT_EQ(rs.text("dscagente"), "ROSSI GINO");
  EXPECT_EQ(rs.field("citta"), QVariant(QString("")));  // stored as an empty text
  EXPECT_EQ(rs.text("abi"), "03069");
  EXPECT_EQ(rs.text("cin"), "X");
  EXPECT_EQ(rs.text("indirizzo"), "VIA PO 1");

  a.codage = 6;
  // No agent 6 is stored, so the update reports Missing and the count stays at one.
  EXPECT_EQ(updateAgent(*data, a), AgentWrite::Missing);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM agenti"), 1);
}

TEST_F(AgentStoreTest, DeletingTakesTheAgentsCommissionsAlong) {
  addAgentRow(*data, 1, "UNO");
  addAgentRow(*data, 2, "DUE");
  addCommissionRow(*data, 1, "01", 3);
  addCommissionRow(*data, 2, "01", 4);
  addItemCommissionRow(*data, 1, "01", "ART1", 2);
  addItemCommissionRow(*data, 2, "01", "ART1", 2);
  ASSERT_EQ(deleteAgent(*data, 1), AgentDeletion::Deleted);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM agenti WHERE codage = 1"), 0);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni WHERE codage = 1"), 0);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provviart WHERE codage = 1"), 0);
  // Agent 2 shares the list 01 and the item ART1 with agent 1, so these counts show that the
  // deletion goes by agent.
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni WHERE codage = 2"), 1);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provviart WHERE codage = 2"), 1);
  EXPECT_EQ(deleteAgent(*data, 1), AgentDeletion::Missing);
}

TEST_F(AgentStoreTest, AnAgentNamedByCustomersSitesOrDocumentsIsNotDeleted) {
  addAgentRow(*data, 1, "UNO");
  addCommissionRow(*data, 1, "01", 3);
  struct Case {
    const char* what;
    QString setUp;
    QString undo;
  };
  const Case cases[] = {
      {"customer", "INSERT INTO clienti (codcliente, dsccliente, agente) VALUES (10, 'BAR', 1)",
       "DELETE FROM clienti"},
      {"site", "INSERT INTO sedi (codcliente, codsed, agente) VALUES (10, 1, 1)", "DELETE FROM sedi"},
      // Delivery notes are kept by a later part of the program: the check
      // works as soon as their table is in the file.
      {"delivery note", "CREATE TABLE IF NOT EXISTS bolte (numero INTEGER, agente INTEGER); INSERT INTO bolte (numero, agente) VALUES (1, 1)",
       "DROP TABLE bolte"},
  };
  for (const Case& c : cases) {
    // The delivery note case holds two statements, which the split at "; " hands to exec one at a
    // time.
    for (const QString& sql : c.setUp.split("; ")) ASSERT_TRUE(data->exec(sql)) << c.what;
    EXPECT_EQ(deleteAgent(*data, 1), AgentDeletion::InUse) << c.what;
    EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM agenti"), 1) << c.what;
    // A refused deletion must leave the commissions too, not just the agent.
    EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni"), 1) << c.what;
    // Undone after each case, so that the next refusal has just one cause.
    ASSERT_TRUE(data->exec(c.undo)) << c.what;
  }
  // A table of that name without an agent column names no agent.
  ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS fatte (numero INTEGER, cliente INTEGER)"));
  ASSERT_TRUE(data->exec("INSERT INTO fatte (numero, cliente) VALUES (1, 1)"));
  // The agent still has a commission row, which does not count as a use.
  EXPECT_EQ(deleteAgent(*data, 1), AgentDeletion::Deleted);
}

TEST_F(AgentStoreTest, ListCommissionKeepsOneRowPerAgentAndList) {
  ASSERT_EQ(saveListCommission(*data, 3, "01", "LISTINO BASE", "3,5"), CommissionSave::Saved);
  // Saving the same agent and list again must not add a second row; the count below is 1.
  ASSERT_EQ(saveListCommission(*data, 3, "01", "LISTINO BASE", "3,5"), CommissionSave::Saved);
  ASSERT_EQ(saveListCommission(*data, 3, "02", "HOTEL", "4"), CommissionSave::Saved);
  ASSERT_EQ(saveListCommission(*data, 4, "01", "LISTINO BASE", "1"), CommissionSave::Saved);
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni WHERE codage = 3 AND codlis = '01'"), 1);
  EXPECT_DOUBLE_EQ(data->scalar("SELECT provvi FROM provvigioni WHERE codage = 3 AND codlis = '01'").toDouble(), 3.5);

  struct Case {
    const char* list;
    const char* percent;
    CommissionSave result;
  };
  // A word, an empty text and a number with two commas are refused as not numeric. A list code of
  // blanks counts as missing.
  for (const Case& c : {Case{"01", "tre", CommissionSave::NotNumeric}, Case{"01", "", CommissionSave::NotNumeric},
                        Case{"01", "3,5,1", CommissionSave::NotNumeric}, Case{"", "2", CommissionSave::NoList},
                        Case{"  ", "2", CommissionSave::NoList}}) {
    EXPECT_EQ(saveListCommission(*data, 3, c.list, "X", c.percent), c.result) << c.list << "/" << c.percent;
  }
  // Refusals leave the row as it was.
  EXPECT_DOUBLE_EQ(data->scalar("SELECT provvi FROM provvigioni WHERE codage = 3 AND codlis = '01'").toDouble(), 3.5);
  // A typed point that cannot group thousands is the decimal comma.
  ASSERT_EQ(saveListCommission(*data, 4, "01", "LISTINO BASE", "1.25"), CommissionSave::Saved);
  // Two digits follow the point, and a thousands group needs three, so 1.25 is read as one and a
  // quarter.
  EXPECT_DOUBLE_EQ(data->scalar("SELECT provvi FROM provvigioni WHERE codage = 4 AND codlis = '01'").toDouble(), 1.25);
  // Three rows are left: agent 3 with lists 01 and 02, and agent 4 with list 01.
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni"), 3);

  ASSERT_EQ(deleteListCommission(*data, 3, "01"), CommissionDeletion::Deleted);
  EXPECT_EQ(deleteListCommission(*data, 3, "01"), CommissionDeletion::Missing);
  // Agent 4 has the same list code, so the deletion must match both the agent and the list.
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni WHERE codage = 4 AND codlis = '01'"), 1);
}

}  // namespace
}  // namespace orva::test
