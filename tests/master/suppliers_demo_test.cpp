/*
 * Checks the suppliers and carriers that addDemoSuppliers puts into a company's database. The
 * tests seed a company and the standard document types, run the function, then compare tables with
 * SQL rather than with fixed names, so the demo data may grow without changing them. They also
 * cover a second run and a company that already has its own suppliers account.
 */
#include <gtest/gtest.h>

#include "demo/DemoSuppliers.h"
#include "app/company/StandardDocumentTypes.h"
#include "suppliers_fixture.h"

namespace orva::test::supplier_tests {
namespace {

// GoogleTest builds a new fixture for each test, so neither test sees the other's suppliers.
class DemoSuppliersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &fx.withDataDb();
    ASSERT_TRUE(data->exec("INSERT INTO utenti (codutente, dscutente) VALUES (1, 'DEMO SRL')"));
    // Document types must be there first, because the carriers are checked against tipodoc.
    ASSERT_TRUE(app::seedStandardDocumentTypes(*data));
  }
  AppFixture fx;
  // Points to the database held by fx and is set in SetUp.
  db::Database* data = nullptr;
};

TEST_F(DemoSuppliersTest, SuppliersHaveTheirSubAccountsAndCarriersTheirTypes) {
  ASSERT_TRUE(admin::addDemoSuppliers(*data, 1));
  // The number is kept for the comparisons below; only a minimum of three is required.
  const int suppliers = count(*data, "SELECT COUNT(*) FROM fornitori");
  EXPECT_GE(suppliers, 3);
  // The company had no suppliers account set here, and the run gives it 50/1.
  EXPECT_EQ(value(*data, "SELECT grfor FROM utenti WHERE codutente = 1").toInt(), 50);
  EXPECT_EQ(value(*data, "SELECT cofor FROM utenti WHERE codutente = 1").toInt(), 1);
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM fornitori f WHERE EXISTS (SELECT 1 FROM pconti p WHERE "
                         "p.codutente = 1 AND p.gruppo = 50 AND p.conto = 1 AND p.sottoco = f.codfornitore AND "
                         "p.stato = 'S' AND p.clifo = 'F' AND p.descrizione = f.dscfornitore)"),
            suppliers);
  // Counter-entries are general sub-accounts of the chart.
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM fornitori f WHERE NOT EXISTS (SELECT 1 FROM pconti p WHERE "
                         "p.codutente = 1 AND p.gruppo = f.cogru AND p.conto = f.cocon AND p.sottoco = f.cosot "
                         "AND p.stato = 'S' AND p.clifo = 'E')"),
            0);
  EXPECT_GE(count(*data, "SELECT COUNT(*) FROM fornitori WHERE stato = 'S'"), 1);

  // The route drivers' carriers name document types that exist.
  EXPECT_GE(count(*data, "SELECT COUNT(*) FROM trasportatori"), 1);
  // A blank type is allowed. One that is filled in must exist with posi B for tipdocbo and, in the
  // next query, V for tipdocfa.
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM trasportatori t WHERE trim(t.tipdocbo) <> '' AND NOT EXISTS "
                         "(SELECT 1 FROM tipodoc d WHERE d.coddoc = t.tipdocbo AND d.posi = 'B')"),
            0);
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM trasportatori t WHERE trim(t.tipdocfa) <> '' AND NOT EXISTS "
                         "(SELECT 1 FROM tipodoc d WHERE d.coddoc = t.tipdocfa AND d.posi = 'V')"),
            0);

  // A second run adds nothing and keeps what the user changed.
  ASSERT_TRUE(data->exec("UPDATE fornitori SET dscfornitore = 'RINOMINATO' WHERE codfornitore = 1"));
  // Taken after the first run, so that any sub-account or carrier added by the second one shows as
  // a difference.
  const int chart = count(*data, "SELECT COUNT(*) FROM pconti");
  const int carriers = count(*data, "SELECT COUNT(*) FROM trasportatori");
  ASSERT_TRUE(admin::addDemoSuppliers(*data, 1));
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM fornitori"), suppliers);
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM pconti"), chart);
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM trasportatori"), carriers);
  EXPECT_EQ(value(*data, "SELECT dscfornitore FROM fornitori WHERE codfornitore = 1").toString(), "RINOMINATO");
}

TEST_F(DemoSuppliersTest, ACompanyWithItsOwnSuppliersAccountKeepsIt) {
  // Group 14, account 2 is set before the run, so the function must use it and not replace it with
  // 50/1.
  ASSERT_TRUE(data->exec("UPDATE utenti SET grfor = 14, cofor = 2 WHERE codutente = 1"));
  ASSERT_TRUE(data->exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, descrizione) "
                         "VALUES (1, 14, 0, 0, 'G', 'FORNITORI'), (1, 14, 2, 0, 'C', 'FORNITORI NAZIONALI')"));
  ASSERT_TRUE(admin::addDemoSuppliers(*data, 1));
  EXPECT_EQ(value(*data, "SELECT grfor FROM utenti WHERE codutente = 1").toInt(), 14);
  // As many supplier sub-accounts under 14/2 as there are suppliers. The two chart rows added
  // above have no clifo and are not counted.
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM pconti WHERE gruppo = 14 AND conto = 2 AND clifo = 'F'"),
            count(*data, "SELECT COUNT(*) FROM fornitori"));
}

}  // namespace
}  // namespace orva::test::supplier_tests
