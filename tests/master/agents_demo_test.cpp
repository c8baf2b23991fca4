/*
 * Checks that seeding the demo commissions can be repeated without doubling rows or overwriting a
 * changed percentage, and that the seeded rows can be reached through the agents form. The tests
 * add the demo customers first, since the commissions hang on the agents and lists that come with
 * them.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "agents_fixture.h"
#include "demo/DemoAgents.h"
#include "demo/DemoCustomers.h"
#include "master/agents/Ute03.h"
#include "master/agents/ute02.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

using namespace agentsfx;

class DemoAgentsTest : public AgentsTest {
 protected:
  void SetUp() override {
    // The base SetUp sets the data pointer, so it has to run before the insert.
    AgentsTest::SetUp();
    ASSERT_TRUE(data->exec("INSERT INTO utenti (codutente, dscutente) VALUES (1, 'DEMO SRL')"));
  }
};

TEST_F(DemoAgentsTest, CommissionsOfTheDemoAgentsAreAddedOnce) {
  // Without agents and lists there is nothing to attach them to.
  ASSERT_TRUE(admin::addDemoAgentCommissions(*data));
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni"), 0);

  ASSERT_TRUE(admin::addDemoCustomers(*data, 1, 2012));
  ASSERT_TRUE(admin::addDemoAgentCommissions(*data));
  const int rows = countRows(*data, "SELECT COUNT(*) FROM provvigioni");
  // A lower bound is enough here; the exact count is kept in rows to show that the later run adds
  // nothing.
  EXPECT_GE(rows, 4);
  // Every row names an agent and a list that are there, with that list's
  // description.
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni p WHERE NOT EXISTS (SELECT 1 FROM agenti a WHERE "
                             "a.codage = p.codage) OR NOT EXISTS (SELECT 1 FROM listini l WHERE l.codlis = p.codlis "
                             "AND l.dsclistino = p.dsclistino)"),
            0);
  // A changed percentage is kept, and nothing is added twice.
  ASSERT_TRUE(data->exec("UPDATE provvigioni SET provvi = 9 WHERE codage = 1 AND codlis = '01'"));
  ASSERT_TRUE(admin::addDemoAgentCommissions(*data));
  EXPECT_EQ(countRows(*data, "SELECT COUNT(*) FROM provvigioni"), rows);
  EXPECT_EQ(data->scalar("SELECT provvi FROM provvigioni WHERE codage = 1 AND codlis = '01'").toDouble(), 9);
}

TEST_F(DemoAgentsTest, TheDemoAgentsCommissionsShowFromTheAgentsForm) {
  ASSERT_TRUE(admin::addDemoCustomers(*data, 1, 2012));
  ASSERT_TRUE(admin::addDemoAgentCommissions(*data));
  auto* agents = open<ute02>("ute02");
  ASSERT_GE(agents->DBCombo1->count(), 2);
  agents->DBCombo1->setCurrentIndex(0);
  // Setting the index shows the first agent; choose(0) makes it the chosen one, without which the
  // commissions button would just show a message.
  agents->choose(0);
  test::click(agents->Command2);
  auto* commissions = fx.ctx().forms().findAs<Ute03>("Ute03");
  ASSERT_TRUE(commissions);
  EXPECT_EQ(column(commissions->DBGrid1, 0), QStringList({"01", "02"}));
}

}  // namespace
}  // namespace orva::test
