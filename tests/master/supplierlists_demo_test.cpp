/*
 * Checks that the demo supplier lists, agents and commissions fill an empty database, and that
 * adding them over existing rows neither duplicates nor overwrites anything. Each run goes through
 * a helper that wraps the insertion in a transaction and commits it.
 */
#include "demo/DemoSupplierLists.h"
#include "platform/db/Recordset.h"
#include "supplieragents_fixture.h"

namespace orva {
namespace {

class SupplierListsDemoTest : public test::SupplierAgentsFixture {
 protected:
  bool addDemo() {
    db::Transaction tx(*data);
    // The commit is reached only when the insertion succeeded, and the helper is true only when
    // both did.
    return admin::addDemoSupplierLists(*data, 2012) && tx.commit();
  }
};

TEST_F(SupplierListsDemoTest, AddsListsAgentsAndCommissionsOnce) {
  ASSERT_TRUE(addDemo());
  EXPECT_EQ(count("SELECT COUNT(*) FROM fistini"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM agentif"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM provvigionif"), 2);
  auto list = db::Recordset::query(*data, "SELECT * FROM fistini WHERE codlis = '01'");
  ASSERT_FALSE(list.eof());
  // The validity date is the first day of the year handed to addDemoSupplierLists().
  EXPECT_EQ(list.date("datval"), QDate(2012, 1, 1));
  EXPECT_EQ(list.text("sel"), "Si");
  // Each commission row carries its list's description.
  EXPECT_EQ(count("SELECT COUNT(*) FROM provvigionif p JOIN fistini f ON f.codlis = p.codlis "
                  "WHERE p.dsclistino = f.dsclistino"),
            2);

  // A second run finds its codes taken and has to succeed without adding rows.
  ASSERT_TRUE(addDemo());
  EXPECT_EQ(count("SELECT COUNT(*) FROM fistini"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM agentif"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM provvigionif"), 2);
}

TEST_F(SupplierListsDemoTest, KeepsWhatIsThere) {
  // List 01 and agent 1 are codes the demo uses too. The rows here have to survive, the percentage
  // of 9 included, while the missing ones are added: one row here and one from the demo make the
  // two lists and the two commission rows counted below.
  addList("01", "LISTINO DELLA DITTA");
  addSupplierAgent(1, "AGENTE DELLA DITTA");
  ASSERT_TRUE(data->exec("INSERT INTO provvigionif (codage, codlis, dsclistino, provvi) VALUES (1, '01', 'X', 9)"));
  ASSERT_TRUE(addDemo());
  EXPECT_EQ(data->scalar("SELECT dsclistino FROM fistini WHERE codlis = '01'").toString(), "LISTINO DELLA DITTA");
  EXPECT_EQ(data->scalar("SELECT dscagente FROM agentif WHERE codage = 1").toString(), "AGENTE DELLA DITTA");
  EXPECT_DOUBLE_EQ(data->scalar("SELECT provvi FROM provvigionif WHERE codage = 1").toDouble(), 9.0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fistini"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM provvigionif"), 2);
}

}  // namespace
}  // namespace orva
