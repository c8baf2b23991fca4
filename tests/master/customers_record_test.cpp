/*
 * Tests the storage side of customers: reading and writing clienti rows, the matching sub-account
 * in the chart pconti, and the save that joins the two. A save checks first whether the code
 * belongs to another customer, and a refused one leaves both tables as they were. Texts are cut to
 * the width of their column on the way in. Most tests write through the master functions and then
 * read back, either through them or with plain SQL.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "master/blocks/PartySubAccount.h"
#include "master/customers/CustomerRecord.h"
#include "master/customers/CustomerSave.h"
#include "customers_fixture.h"
#include "support/QueryPlan.h"

namespace orva::test {
namespace {

using master::CustomerRecord;
using master::CustomerSaveStatus;
using master::SubAccountPlace;
using master::SubAccountResult;

class CustomerRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { data = &fx.withDataDb(); }

  // Builds a small record with a payment term, price list and status filled in; tests change the
  // fields they care about. Nothing is written until it is passed to writeCustomer or
  // saveCustomer.
  CustomerRecord customer(int32_t code, const QString& name) {
    CustomerRecord c;
    c.codcliente = code;
    c.dsccliente = name;
    c.codpagamento = 1;
    c.stato = QStringLiteral("A");
    c.codlis = QStringLiteral("01");
    c.bofa = QStringLiteral("F");
    return c;
  }

  struct SubAccountRow {
    QString stato, clifo, tipo, descrizione, desgru, descon;
  };
  // Looks only at rows with stato 'S', so group and account headings are never returned. It does
  // not filter on clifo, which lets a test see a general sub-account sitting on the same numbers.
  // No match gives nullopt.
  std::optional<SubAccountRow> subAccount(int company, int group, int account, int sub) {
    auto rs = db::Recordset::query(*data, QStringLiteral("SELECT * FROM pconti WHERE codutente = ? AND gruppo = ? AND "
                                                         "conto = ? AND sottoco = ? AND stato = 'S'"),
                                   {company, group, account, sub});
    if (rs.eof()) return std::nullopt;
    return SubAccountRow{rs.text("stato"), rs.text("clifo"), rs.text("Tipo"), rs.text("descrizione"),
                         rs.text("desgru"), rs.text("descon")};
  }

  AppFixture fx;
  db::Database* data = nullptr;
};

TEST_F(CustomerRecordTest, NewCodeIsHighestPlusOne) {
  // An empty table has no highest code, and numbering starts at 1.
  EXPECT_EQ(master::nextCustomerCode(*data), 1);
  ASSERT_TRUE(master::writeCustomer(*data, customer(41, "ALFA")));
  // The lower code is written last, so 42 shows that the highest code counts and not the latest
  // one: 41 + 1.
  ASSERT_TRUE(master::writeCustomer(*data, customer(7, "BETA")));
  EXPECT_EQ(master::nextCustomerCode(*data), 42);
}

TEST_F(CustomerRecordTest, WritesEveryFieldAndReadsItBack) {
  // Both names are longer than the 100 characters kept, so 120 and 130 go in and 100 come back.
  CustomerRecord c = customer(12, QString(120, u'N'));
  c.descli2 = QString(130, u'M');
  c.codfis = "RSSMRA70A01F205X";
  c.piva = "02843150968";
  c.indirizzo = "Via Roma, 1";
  c.cap = "20121";
  c.citta = "Milano";
  c.provincia = "MI";
  c.nazione = "info@rossi.example";
  c.telefono1 = "02 123";
  c.codpagamento2 = 2;
  c.note = "riga 1\nriga 2";
  c.sconto = 5;
  c.dtatti = QDate(2011, 3, 15);
  c.agente = 3;
  c.codfat = 9;
  c.desfat = "CAPOGRUPPO SPA";
  c.disk = "1";
  c.unica = "S";
  c.bolli = "S";
  c.impbol = Currency::fromDouble(1.81);
  c.contropartita = master::CounterAccount{80, 1, 3};
  c.fido = Currency::fromInt(1500);
  c.sgiro = 12;
  c.contratto = "C-2011/7";
  ASSERT_TRUE(master::writeCustomer(*data, c));

  const auto back = master::readCustomer(*data, 12);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dsccliente, QString(100, u'N'));
  EXPECT_EQ(back->descli2, QString(100, u'M'));
  EXPECT_EQ(back->note, "riga 1\nriga 2");
  EXPECT_EQ(back->sconto, 5);
  EXPECT_EQ(back->dtatti, QDate(2011, 3, 15));
  EXPECT_EQ(back->impbol, Currency::fromDouble(1.81));
  ASSERT_TRUE(back->contropartita);
  EXPECT_EQ(back->contropartita->cogru, 80);
  EXPECT_EQ(back->contropartita->cosot, 3.0);
  EXPECT_EQ(back->fido, Currency::fromInt(1500));
  EXPECT_EQ(back->sgiro, 12);
  EXPECT_EQ(back->desfat, "CAPOGRUPPO SPA");
  EXPECT_EQ(back->codpagamento2, 2);

  // Saving again rewrites the same row.
  c.dsccliente = "ROSSI SRL";
  // The code is the key: writing 12 a second time updates its row, so the table still holds one.
  ASSERT_TRUE(master::writeCustomer(*data, c));
  EXPECT_EQ(rows(*data, "clienti"), 1);
  EXPECT_EQ(master::customerName(*data, 12), "ROSSI SRL");
}

// The amount counts only when the flag is S, trailing blanks ignored. So S with 1.81 gives 1.81, N
// with 1.81 gives the default Currency, and S without an amount gives that default too.
TEST(CustomerStampDuty, OnlyACustomerWhoPaysItCarriesItsAmount) {
  struct Case {
    const char* bolli;
    std::optional<Currency> impbol;
    Currency duty;
  };
  const Case cases[] = {
      {"S", Currency::fromDouble(1.81), Currency::fromDouble(1.81)},
      {"S ", Currency::fromDouble(2), Currency::fromDouble(2)},  // a blank-padded flag
      {"S", std::nullopt, Currency()},
      {"N", Currency::fromDouble(1.81), Currency()},
      {"", Currency::fromDouble(1.81), Currency()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bolli);
    CustomerRecord customer;
    customer.bolli = QString::fromLatin1(c.bolli);
    customer.impbol = c.impbol;
    EXPECT_EQ(master::invoiceStampDuty(customer), c.duty);
  }
}

// The insert names two columns and leaves the rest unset. Optional fields must then read as absent
// instead of as zero, texts as empty and the date as invalid.
TEST_F(CustomerRecordTest, ImportedRowWithNullsReadsAsNone) {
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente) VALUES (5, 'IMPORTATO')"));
  const auto c = master::readCustomer(*data, 5);
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->codpagamento);
  EXPECT_FALSE(c->contropartita);
  EXPECT_FALSE(c->fido);
  EXPECT_FALSE(c->sconto);
  EXPECT_TRUE(c->codfis.isEmpty());
  EXPECT_FALSE(c->dtatti.isValid());
  // A code with no row gives an empty result, which a caller can tell apart from a row with unset
  // fields.
  EXPECT_FALSE(master::readCustomer(*data, 6));
}

TEST_F(CustomerRecordTest, SubAccountIsCreatedWithTheChartsDescriptions) {
  addCustomersChart(*data, 1);
  const SubAccountPlace place{1, 40, 1};
  // This name has 45 characters and its 35th is a blank, so the stored description ends in that
  // blank.
  const QString name = "SUPERMERCATO ROSSI S.N.C. DI ROSSI MARIO & C.";
  EXPECT_EQ(master::writeCustomerSubAccount(*data, place, 42, name), SubAccountResult::Written);

  const auto row = subAccount(1, 40, 1, 42);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->stato, "S");
  EXPECT_EQ(row->clifo, "C");
  EXPECT_EQ(row->tipo, "P");
  EXPECT_EQ(row->descrizione, name.left(35));
  // The group text comes from chart row 40.0.0 and the account text from 40.1.0, both added by
  // addCustomersChart.
  EXPECT_EQ(row->desgru, "CREDITI VERSO CLIENTI");
  EXPECT_EQ(row->descon, "CLIENTI ITALIA");
}

// The customer's long texts cut to the widths of the fields they go into
// keep a character of two code units whole or leave it out.
TEST_F(CustomerRecordTest, ACutNeverSplitsACharacterOfTwoUnits) {
  addCustomersChart(*data, 1);
  // Four UTF-8 bytes that become one surrogate pair, two units, in a QString.
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
  // The pair takes units 35 and 36. A cut at 35 would split it, so the description stops at 34; a
  // cut at 100 keeps it whole and leaves room for 64 of the 70 letters after it.
  CustomerRecord c = customer(42, QString(34, u'S') + face + QString(70, u'R'));
  // Here the pair takes units 100 and 101, so the cut at 100 drops it and 99 remain.
  c.descli2 = QString(99, u'D') + face;
  ASSERT_EQ(master::saveCustomer(*data, c, 0, {1, 40, 1}).status, CustomerSaveStatus::Saved);
  // The sub-account's description takes 35 units, the name 100.
  ASSERT_TRUE(subAccount(1, 40, 1, 42));
  EXPECT_EQ(subAccount(1, 40, 1, 42)->descrizione, QString(34, u'S'));
  EXPECT_EQ(data->scalar("SELECT dsccliente FROM clienti WHERE codcliente = 42").toString(),
            QString(34, u'S') + face + QString(64, u'R'));
  EXPECT_EQ(data->scalar("SELECT descli2 FROM clienti WHERE codcliente = 42").toString(), QString(99, u'D'));
}

TEST_F(CustomerRecordTest, SavingAgainRenewsOnlyTheDescription) {
  addCustomersChart(*data, 1);
  const SubAccountPlace place{1, 40, 1};
  ASSERT_EQ(master::writeCustomerSubAccount(*data, place, 42, "ROSSI"), SubAccountResult::Written);
  // The copies were taken at creation: a renamed group does not reach them.
  ASSERT_TRUE(data->exec("UPDATE pconti SET descrizione = 'CLIENTI' WHERE stato = 'G'"));
  ASSERT_TRUE(data->exec("UPDATE pconti SET Tipo = 'X' WHERE stato = 'S'"));

  ASSERT_EQ(master::writeCustomerSubAccount(*data, place, 42, "ROSSI & FIGLI"), SubAccountResult::Written);
  EXPECT_EQ(data->scalar("SELECT COUNT(*) FROM pconti WHERE stato = 'S'").toInt(), 1);
  const auto row = subAccount(1, 40, 1, 42);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->descrizione, "ROSSI & FIGLI");
  // The second write sets Tipo back to P as well as renewing the description, while the group text
  // copied at creation stays.
  EXPECT_EQ(row->tipo, "P");
  EXPECT_EQ(row->desgru, "CREDITI VERSO CLIENTI");
}

// Missing chart headings do not stop the write; they only leave the copied texts empty.
TEST_F(CustomerRecordTest, SubAccountWithoutChartRowsOrLinksIsStillWritten) {
  // No group row 40: the description copy stays empty.
  EXPECT_EQ(master::writeCustomerSubAccount(*data, {1, 40, 1}, 42, "ROSSI"), SubAccountResult::Written);
  ASSERT_TRUE(subAccount(1, 40, 1, 42));
  EXPECT_EQ(subAccount(1, 40, 1, 42)->desgru, "");
  // A company without a customers group and account: group 0, account 0.
  EXPECT_EQ(master::writeCustomerSubAccount(*data, {2, 0, 0}, 42, "ROSSI"), SubAccountResult::Written);
  EXPECT_TRUE(subAccount(2, 0, 0, 42));
}

// The company is part of the sub-account's key, so customer 42 can have one row in each company's
// chart.
TEST_F(CustomerRecordTest, OneSubAccountPerCompany) {
  addCustomersChart(*data, 1);
  addCustomersChart(*data, 2);
  ASSERT_EQ(master::writeCustomerSubAccount(*data, {1, 40, 1}, 42, "ROSSI"), SubAccountResult::Written);
  ASSERT_EQ(master::writeCustomerSubAccount(*data, {2, 40, 1}, 42, "ROSSI"), SubAccountResult::Written);
  EXPECT_TRUE(subAccount(1, 40, 1, 42));
  EXPECT_TRUE(subAccount(2, 40, 1, 42));
  EXPECT_EQ(data->scalar("SELECT COUNT(*) FROM pconti WHERE stato = 'S'").toInt(), 2);
}

TEST_F(CustomerRecordTest, GeneralSubAccountWithTheSameNumbersIsLeftAlone) {
  addGeneralSubAccount(*data, 1, 40, 1, 5, "CLIENTI DIVERSI");
  // The numbers 40.1.5 are held by a row with clifo 'E', which is no customer's. The write reports
  // this and changes neither its kind nor its description.
  EXPECT_EQ(master::writeCustomerSubAccount(*data, {1, 40, 1}, 5, "ROSSI"), SubAccountResult::TakenByOther);
  const auto row = subAccount(1, 40, 1, 5);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->clifo, "E");
  EXPECT_EQ(row->descrizione, "CLIENTI DIVERSI");
}

TEST_F(CustomerRecordTest, SaveNeverOverwritesAnotherCustomer) {
  addCustomersChart(*data, 1);
  const SubAccountPlace place{1, 40, 1};
  ASSERT_TRUE(master::writeCustomer(*data, customer(5, "ALFA")));

  // The ownCode is the customer the card already stands for, 0 for a new card. Saving onto an
  // existing code is allowed only when the two match.
  struct Case {
    const char* what;
    int32_t code;
    int32_t ownCode;
    CustomerSaveStatus expected;
  };
  // The cases share one database and their order matters: the third renames customer 5 to BETA and
  // creates its sub-account, so both refusals, which expect ALFA and no sub-account, must run
  // before it.
  for (const Case& c : {Case{"new card on a taken code", 5, 0, CustomerSaveStatus::CodeTaken},
                        Case{"other card moved onto a taken code", 5, 6, CustomerSaveStatus::CodeTaken},
                        Case{"the card's own customer", 5, 5, CustomerSaveStatus::Saved},
                        Case{"a new code", 8, 0, CustomerSaveStatus::Saved}}) {
    const auto result = master::saveCustomer(*data, customer(c.code, "BETA"), c.ownCode, place);
    EXPECT_EQ(result.status, c.expected) << c.what;
    if (c.expected == CustomerSaveStatus::CodeTaken) {
      EXPECT_EQ(result.takenBy, "ALFA") << c.what;
      EXPECT_EQ(master::customerName(*data, 5), "ALFA") << c.what;
      EXPECT_FALSE(subAccount(1, 40, 1, 5)) << c.what;
    } else {
      EXPECT_EQ(master::customerName(*data, c.code), "BETA") << c.what;
      EXPECT_TRUE(subAccount(1, 40, 1, c.code)) << c.what;
    }
  }
}

TEST_F(CustomerRecordTest, AlphabeticalSearchWalksTheNameIndex) {
  const QString detail = test::queryPlan(
      *data, "SELECT codcliente FROM clienti WHERE dsccliente >= ? ORDER BY dsccliente", {QStringLiteral("ROS")});
  // The plan must name the index on dsccliente. A temporary B-tree would mean that SQLite sorts
  // the rows itself instead of reading them in index order.
  EXPECT_TRUE(detail.contains("clienti__dsccliente")) << detail.toStdString();
  EXPECT_FALSE(detail.contains("TEMP B-TREE")) << detail.toStdString();
}

}  // namespace
}  // namespace orva::test
