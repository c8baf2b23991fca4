/*
 * Runs the demo customer generator on a data database and checks with SQL what it leaves behind.
 * The fixture tests start from a bare company 1, call addDemoCustomers and then compare clienti
 * with the chart in pconti. The last test builds a whole demo installation on disk and opens its
 * data file to look for the same link.
 */
#include <gtest/gtest.h>

#include "app/Passwords.h"
#include "demo/DemoCustomers.h"
#include "demo/DemoInstallation.h"
#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "customers_fixture.h"
#include "support/TempDir.h"

namespace orva::test {
namespace {

// Company 1 is inserted without grcli and cocli. The data pointer is borrowed from fx, so it must
// not be used beyond the fixture's life.
class DemoCustomersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &fx.withDataDb();
    ASSERT_TRUE(data->exec("INSERT INTO utenti (codutente, dscutente) VALUES (1, 'DEMO SRL')"));
  }
  AppFixture fx;
  db::Database* data = nullptr;
};

TEST_F(DemoCustomersTest, EveryCustomerHasItsSubAccountAndWhatItsCardNames) {
  ASSERT_TRUE(admin::addDemoCustomers(*data, 1, 2012));
  const int customers = rows(*data, "clienti");
  EXPECT_GE(customers, 5);
  EXPECT_EQ(cell(*data, "SELECT grcli FROM utenti WHERE codutente = 1").toInt(), 40);
  EXPECT_EQ(cell(*data, "SELECT cocli FROM utenti WHERE codutente = 1").toInt(), 1);
  // EXISTS counts a customer once however many chart rows match, so equality with the total means
  // that no customer lacks its sub-account. The name is compared by its first 35 characters.
  EXPECT_EQ(cell(*data, "SELECT COUNT(*) FROM clienti c WHERE EXISTS (SELECT 1 FROM pconti p WHERE p.codutente = 1 "
                        "AND p.gruppo = 40 AND p.conto = 1 AND p.sottoco = c.codcliente AND p.stato = 'S' "
                        "AND p.clifo = 'C' AND p.descrizione = substr(c.dsccliente, 1, 35))").toInt(),
            customers);
  // What the customers name is there: terms, price lists, agents, counter-accounts.
  EXPECT_EQ(cell(*data, "SELECT COUNT(*) FROM clienti c WHERE NOT EXISTS (SELECT 1 FROM tabsca t WHERE t.tcod = "
                        "c.codpagamento) OR NOT EXISTS (SELECT 1 FROM listini l WHERE l.codlis = c.codlis) "
                        "OR (c.agente <> 0 AND NOT EXISTS (SELECT 1 FROM agenti a WHERE a.codage = c.agente)) "
                        "OR NOT EXISTS (SELECT 1 FROM pconti p WHERE p.codutente = 1 AND p.gruppo = c.cogru AND "
                        "p.conto = c.cocon AND p.sottoco = c.cosot AND p.stato = 'S' AND p.clifo = 'E')").toInt(),
            0);
  EXPECT_GE(cell(*data, "SELECT COUNT(*) FROM clienti WHERE stato = 'S'").toInt(), 1);

  // A second run adds nothing.
  const int chart = rows(*data, "pconti");
  // The same company and year are passed again, so both row counts must stay as they were.
  ASSERT_TRUE(admin::addDemoCustomers(*data, 1, 2012));
  EXPECT_EQ(rows(*data, "clienti"), customers);
  EXPECT_EQ(rows(*data, "pconti"), chart);
}

TEST_F(DemoCustomersTest, ACompanyWithItsOwnCustomersAccountKeepsIt) {
  // Set before the run, so the generator meets a company that already has group 12, account 3.
  ASSERT_TRUE(data->exec("UPDATE utenti SET grcli = 12, cocli = 3 WHERE codutente = 1"));
  ASSERT_TRUE(admin::addDemoCustomers(*data, 1, 2012));
  EXPECT_EQ(cell(*data, "SELECT grcli FROM utenti WHERE codutente = 1").toInt(), 12);
  // Equal counts mean the sub-accounts went under 12.3, not under 40.1.
  EXPECT_EQ(cell(*data, "SELECT COUNT(*) FROM pconti WHERE gruppo = 12 AND conto = 3 AND clifo = 'C'").toInt(),
            rows(*data, "clienti"));
}

TEST(DemoInstallationCustomersTest, TheDemoInstallationHasCustomers) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);
  EXPECT_GE(rows(*data, "clienti"), 5);
  // No company filter here: the count covers the sub-accounts of the whole data file.
  EXPECT_EQ(cell(*data, "SELECT COUNT(*) FROM pconti WHERE clifo = 'C'").toInt(), rows(*data, "clienti"));
}

}  // namespace
}  // namespace orva::test
