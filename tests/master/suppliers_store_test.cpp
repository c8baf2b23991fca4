/*
 * Exercises the supplier store directly, with no forms registered: the next code, saving, reading
 * back and deleting. A save writes the supplier row and then tries to keep a matching sub-account
 * in the company's chart pconti, numbered by the supplier code under the given group and account.
 * The two outcomes are reported apart, because a supplier is saved even when its sub-account
 * cannot be written. Deletion is refused while documents name the supplier, and otherwise also
 * removes those of its sub-accounts that nothing else uses.
 */
#include <gtest/gtest.h>

#include "master/blocks/PartySubAccount.h"
#include "master/suppliers/SupplierStore.h"
#include "suppliers_fixture.h"

namespace orva::test::supplier_tests {
namespace {

using master::SubAccountResult;
using master::SupplierDeletion;

// Each test gets its own AppFixture and data database, so codes and chart rows can repeat from
// test to test without clashing.
class SupplierStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { data = &fx.withDataDb(); }

  // Price list, agent and counter-entry are left unset on purpose, so that a save has to supply
  // their defaults. The state is filled in, and a test that needs it absent resets it.
  master::SupplierRecord supplier(int32_t code, const QString& name) {
    master::SupplierRecord s;
    s.codfornitore = code;
    s.dscfornitore = name;
    s.stato = QStringLiteral("A");
    s.codpagamento = 2;
    s.aggcosti = QStringLiteral("S");
    return s;
  }

  struct SubAccount {
    QString clifo, tipo, description, groupName, accountName;
  };
  // The chart keeps groups, accounts and sub-accounts in one table, told apart by stato G, C and
  // S. Filtering on S keeps heading rows out, and an empty result means that the numbers have no
  // sub-account.
  std::optional<SubAccount> subAccount(int company, int group, int account, int sub) {
    auto rs = db::Recordset::query(*data,
                                   "SELECT * FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? AND "
                                   "sottoco = ? AND stato = 'S'",
                                   {company, group, account, sub});
    if (rs.eof()) return std::nullopt;
    return SubAccount{rs.text("clifo"), rs.text("Tipo"), rs.text("descrizione"), rs.text("desgru"),
                      rs.text("descon")};
  }

  AppFixture fx;
  db::Database* data = nullptr;
};

TEST_F(SupplierStoreTest, NewCodeIsTheHighestPlusOne) {
  EXPECT_EQ(master::nextSupplierCode(*data), 1);
  // The gap from 3 to 6 is not filled: the result is 7 + 1 = 8. With no suppliers stored, the
  // first code is 1.
  for (int code : {1, 2, 7}) addSupplier(*data, {code, "F"});
  EXPECT_EQ(master::nextSupplierCode(*data), 8);
}

TEST_F(SupplierStoreTest, SavingWritesTheSupplierAndItsSubAccount) {
  addSuppliersChart(*data, 1);
  // The texts are longer than their columns so that the cuts show: name and address go from 50 and
  // 60 characters to 45, ddes from 60 to 50, dloc from 30 to 20. The braces in the save below are
  // company, group and account, and the last argument is the name for the sub-account.
  master::SupplierRecord s = supplier(42, QString(50, u'M'));
  s.indirizzo = QString(60, u'V');
  s.ddes = QString(60, u'D');
  s.dloc = QString(30, u'L');
  s.dcap = 184;
  const auto saved = master::saveSupplier(*data, s, {1, 50, 1}, s.dscfornitore);
  ASSERT_TRUE(saved.saved);
  EXPECT_EQ(saved.subAccount, SubAccountResult::Written);

  const auto back = master::readSupplier(*data, 42);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dscfornitore, QString(45, u'M'));
  EXPECT_EQ(back->indirizzo, QString(45, u'V'));
  EXPECT_EQ(back->ddes, QString(50, u'D'));
  EXPECT_EQ(back->dloc, QString(20, u'L'));
  EXPECT_EQ(back->dcap, 184);
  // Nothing chosen: no price list ("0 "), agent 0, counter-entry 0.0.0.
  EXPECT_EQ(back->codlif, QStringLiteral("0 "));
  EXPECT_EQ(back->agefor, 0);
  ASSERT_TRUE(back->contropartita);
  EXPECT_EQ(back->contropartita->cogru, 0);

  const auto row = subAccount(1, 50, 1, 42);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->clifo, "F");
  EXPECT_EQ(row->tipo, "P");
  // The sub-account takes the whole name, the row keeps 45 characters.
  EXPECT_EQ(row->description, QString(50, u'M'));
  // Both names are copied from the descriptions of the chart's group row and account row, which is
  // why the chart has to exist before the save.
  EXPECT_EQ(row->groupName, "DEBITI VERSO FORNITORI");
  EXPECT_EQ(row->accountName, "FORNITORI ITALIA");
}

TEST_F(SupplierStoreTest, SavingAgainRenewsTheSameSubAccount) {
  addSuppliersChart(*data, 1);
  ASSERT_TRUE(master::saveSupplier(*data, supplier(42, "MOLINO"), {1, 50, 1}, "MOLINO").saved);
  // The group row and the sub-account are given different marks between the two saves. Afterwards
  // KEPT shows that a renewal changes the description but does not copy the group name again from
  // DEBITI.
  ASSERT_TRUE(data->exec("UPDATE pconti SET descrizione = 'DEBITI', desgru = 'OLD' WHERE stato = 'G'"));
  ASSERT_TRUE(data->exec("UPDATE pconti SET desgru = 'KEPT' WHERE stato = 'S'"));
  ASSERT_TRUE(master::saveSupplier(*data, supplier(42, "MOLINO BERGAMASCO"), {1, 50, 1}, "MOLINO BERGAMASCO").saved);
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM pconti WHERE stato = 'S'"), 1);
  EXPECT_EQ(subAccount(1, 50, 1, 42)->description, "MOLINO BERGAMASCO");
  EXPECT_EQ(subAccount(1, 50, 1, 42)->groupName, "KEPT");

  // Another company's chart gets a second one, under its own account.
  addSuppliersChart(*data, 2);
  // The company is part of the sub-account's key: the supplier row is shared, but 50.1.42 now
  // exists once for company 1 and once for company 2.
  ASSERT_TRUE(master::saveSupplier(*data, supplier(42, "MOLINO BERGAMASCO"), {2, 50, 1}, "MOLINO BERGAMASCO").saved);
  EXPECT_TRUE(subAccount(2, 50, 1, 42));
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM pconti WHERE stato = 'S'"), 2);
}

TEST_F(SupplierStoreTest, WithoutGroupOrAccountRowTheSupplierIsSavedWithoutSubAccount) {
  // With neither row in the chart the result is GroupMissing, so the group is looked for before
  // the account. The supplier row is written all the same.
  auto saved = master::saveSupplier(*data, supplier(5, "CASEIFICIO"), {1, 50, 1}, "CASEIFICIO");
  EXPECT_TRUE(saved.saved);
  EXPECT_EQ(saved.subAccount, SubAccountResult::GroupMissing);
  EXPECT_TRUE(master::readSupplier(*data, 5));

  // Passing false adds the group row alone, which moves the failure on to the account.
  addSuppliersChart(*data, 1, false);
  saved = master::saveSupplier(*data, supplier(5, "CASEIFICIO"), {1, 50, 1}, "CASEIFICIO");
  EXPECT_EQ(saved.subAccount, SubAccountResult::AccountMissing);
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM pconti WHERE stato = 'S'"), 0);
}

TEST_F(SupplierStoreTest, AGeneralSubAccountOnTheSuppliersNumbersIsKept) {
  addSuppliersChart(*data, 1);
  // The numbers 50.1.9 are what supplier 9 would get, but clifo E marks the row as not a
  // supplier's. The save must leave it as it is and report TakenByOther.
  ASSERT_TRUE(data->exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) "
                         "VALUES (1, 50, 1, 9, 'S', 'E', 'FORNITORI DIVERSI')"));
  const auto saved = master::saveSupplier(*data, supplier(9, "DISTILLERIA"), {1, 50, 1}, "DISTILLERIA");
  EXPECT_TRUE(saved.saved);
  EXPECT_EQ(saved.subAccount, SubAccountResult::TakenByOther);
  EXPECT_EQ(subAccount(1, 50, 1, 9)->description, "FORNITORI DIVERSI");
}

TEST_F(SupplierStoreTest, AStateNotGivenKeepsTheStoredOne) {
  addSupplier(*data, {3, "CARTOTECNICA", "S"});
  master::SupplierRecord s = supplier(3, "CARTOTECNICA PADANA");
  // An unset state means "leave it alone" on an update, so the stored S survives the new name. For
  // code 4 there is no stored row to keep it from, and the state reads back unset.
  s.stato.reset();
  ASSERT_TRUE(master::saveSupplier(*data, s, {1, 50, 1}, s.dscfornitore).saved);
  EXPECT_EQ(master::readSupplier(*data, 3)->stato, QStringLiteral("S"));
  s.codfornitore = 4;
  ASSERT_TRUE(master::saveSupplier(*data, s, {1, 50, 1}, s.dscfornitore).saved);
  EXPECT_FALSE(master::readSupplier(*data, 4)->stato);
}

// Document tables kept by other parts of the program, as they will be.
void createDocumentTables(db::Database& data) {
  // Tables the database already has are left as they are. The party column differs among them:
  // scadenze uses codclifor, the two order tables codfor, and reste and fatte use cliente even for
  // a supplier.
  for (const char* sql :
       {"CREATE TABLE IF NOT EXISTS scadenze (codscadenza INTEGER, codutente INTEGER, codclifor INTEGER, tipmov TEXT)",
        "CREATE TABLE IF NOT EXISTS testao (codutente INTEGER, anno INTEGER, numero INTEGER, codfor INTEGER)",
        "CREATE TABLE IF NOT EXISTS testaof (codutente INTEGER, anno INTEGER, numero INTEGER, codfor INTEGER)",
        "CREATE TABLE IF NOT EXISTS reste (codutente INTEGER, anno INTEGER, numero INTEGER, cliente INTEGER)",
        "CREATE TABLE IF NOT EXISTS fatte (codutente INTEGER, anno INTEGER, numero INTEGER, cliente INTEGER, tipodoc TEXT)"}) {
    ASSERT_TRUE(data.exec(QString::fromLatin1(sql)));
  }
  // An invoice in fatte does not say whether its cliente is a customer or a supplier; its document
  // type does. These two rows give the cases below one type of each kind.
  ASSERT_TRUE(data.exec("INSERT INTO tipodoc (coddoc, posi, archi) VALUES ('FATTIMM', 'V', 'C')"));
  ASSERT_TRUE(data.exec("INSERT INTO tipodoc (coddoc, posi, archi) VALUES ('FATTACQIMM', 'A', 'F')"));
}

TEST_F(SupplierStoreTest, ASupplierWithDocumentsCannotBeDeleted) {
  createDocumentTables(*data);
  struct Case {
    const char* document;  // a row that names supplier 10 (or does not)
    bool refused;
  };
  // Each kind of document is tried alone, so a refusal can come from that one row. The near misses
  // share the number 10 but belong to a customer, or name supplier 11. The blanks after FATTACQIMM
  // check that a padded type still matches its row in tipodoc.
  const Case cases[] = {
      {"INSERT INTO scadenze (codscadenza, codutente, codclifor, tipmov) VALUES (1, 1, 10, 'F')", true},
      {"INSERT INTO scadenze (codscadenza, codutente, codclifor, tipmov) VALUES (1, 1, 10, 'C')", false},  // customer 10's due date
      {"INSERT INTO testao (codutente, anno, numero, codfor) VALUES (1, 2012, 3, 10)", true},
      {"INSERT INTO testaof (codutente, anno, numero, codfor) VALUES (1, 2012, 3, 10)", true},
      {"INSERT INTO reste (codutente, anno, numero, cliente) VALUES (1, 2012, 3, 10)", true},
      {"INSERT INTO fatte (codutente, anno, numero, cliente, tipodoc) VALUES (1, 2012, 3, 10, 'FATTACQIMM   ')", true},
      {"INSERT INTO fatte (codutente, anno, numero, cliente, tipodoc) VALUES (1, 2012, 3, 10, 'FATTIMM')", false},  // an invoice to customer 10
      {"INSERT INTO testao (codutente, anno, numero, codfor) VALUES (1, 2012, 3, 11)", false},
  };
  for (const Case& c : cases) {
    // Every round starts from empty tables, fornitori included, because a refused deletion leaves
    // supplier 10 behind and its document would decide the next case too. The document types stay,
    // as they are inserted just once.
    for (const char* table : {"scadenze", "testao", "testaof", "reste", "fatte", "fornitori"}) {
      ASSERT_TRUE(data->exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table))));
    }
    addSupplier(*data, {10, "MOLINO"});
    ASSERT_TRUE(data->exec(QString::fromLatin1(c.document)));
    EXPECT_EQ(master::deleteSupplier(*data, 10),
              c.refused ? SupplierDeletion::HasDocuments : SupplierDeletion::Deleted)
        << c.document;
    // The result alone is not enough: the supplier must still be there after a refusal and be gone
    // after a deletion.
    EXPECT_EQ(master::readSupplier(*data, 10).has_value(), c.refused) << c.document;
  }
  EXPECT_EQ(master::deleteSupplier(*data, 99), SupplierDeletion::Missing);
}

TEST_F(SupplierStoreTest, ADeletedSupplierTakesItsUnusedSubAccountsWithIt) {
  // Three companies with suppliers 8 and 9 give six sub-accounts under six heading rows. Saving a
  // code again for the next company updates the one supplier row and adds a sub-account to that
  // company's chart.
  for (int company : {1, 2, 3}) {
    addSuppliersChart(*data, company);
    for (int code : {8, 9}) {
      ASSERT_TRUE(master::saveSupplier(*data, supplier(code, "MOLINO"), {company, 50, 1}, "MOLINO").saved);
    }
  }
  // Customer 8's sub-account shares the number and must stay.
  ASSERT_TRUE(data->exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) "
                         "VALUES (1, 40, 1, 8, 'S', 'C', 'BAR CENTRALE')"));
  // Company 2 has first-note rows on 50.1.8; company 3 keeps its bank on it.
  ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS pnota (codpnota INTEGER, codutente INTEGER, gruppo INTEGER, conto INTEGER, "
                         "sottoco REAL)"));
  // The first-note row belongs to company 2, so it protects 50.1.8 in that chart and not in
  // company 1. The REAL sottoco has to compare equal to the whole number 8.
  ASSERT_TRUE(data->exec("INSERT INTO pnota (codpnota, codutente, gruppo, conto, sottoco) VALUES (1, 2, 50, 1, 8)"));
  ASSERT_TRUE(data->exec("INSERT INTO utenti (codutente, grban, coban, soban) VALUES (3, 50, 1, 8)"));
  // 50.1.9 is a customer's counter-entry, in whichever company it is used.
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente, cogru, cocon, cosot) "
                         "VALUES (5, 'HOTEL', 50, 1, 9)"));

  // Sub-accounts in use do not block the deletion: the result is Deleted although two of the three
  // stay. Only company 1 loses its row.
  ASSERT_EQ(master::deleteSupplier(*data, 8), SupplierDeletion::Deleted);
  EXPECT_FALSE(subAccount(1, 50, 1, 8));
  EXPECT_TRUE(subAccount(2, 50, 1, 8));
  EXPECT_TRUE(subAccount(3, 50, 1, 8));
  EXPECT_TRUE(subAccount(1, 40, 1, 8));
  ASSERT_EQ(master::deleteSupplier(*data, 9), SupplierDeletion::Deleted);
  // The customer row carries no company, so its counter-entry 50.1.9 holds the sub-account in all
  // three charts.
  for (int company : {1, 2, 3}) EXPECT_TRUE(subAccount(company, 50, 1, 9)) << company;
  // Three companies with one group and one account each make 6: heading rows are not removed even
  // when a sub-account below them is.
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM pconti WHERE stato IN ('G', 'C')"), 6);
}

TEST_F(SupplierStoreTest, TheCustomersSubAccountKeepsItsOwnRules) {
  // No chart rows at all: a customer's sub-account is still written, under
  // a name cut to 35 characters; a supplier's is not.
  EXPECT_EQ(master::writeCustomerSubAccount(*data, {1, 40, 1}, 7, QString(40, u'C')), SubAccountResult::Written);
  EXPECT_EQ(subAccount(1, 40, 1, 7)->description, QString(35, u'C'));
  EXPECT_EQ(subAccount(1, 40, 1, 7)->clifo, "C");
  // The customer's row 40.1.7 was written just above, yet the answer is GroupMissing and not
  // TakenByOther: for a supplier the chart is checked before the numbers are.
  EXPECT_EQ(master::writePartySubAccount(*data, {1, 40, 1}, master::PartyKind::Supplier, 7, "F"),
            SubAccountResult::GroupMissing);
  // A supplier never takes over a customer's sub-account of the same numbers.
  addSuppliersChart(*data, 1);
  // The chart rows are in place by now, so the refusal below can only come from the customer's row
  // on 50.1.7.
  ASSERT_TRUE(data->exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) "
                         "VALUES (1, 50, 1, 7, 'S', 'C', 'CLIENTE')"));
  EXPECT_EQ(master::writePartySubAccount(*data, {1, 50, 1}, master::PartyKind::Supplier, 7, "F"),
            SubAccountResult::TakenByOther);
}

}  // namespace
}  // namespace orva::test::supplier_tests
