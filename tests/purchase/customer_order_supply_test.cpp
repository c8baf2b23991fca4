/*
 * Checks the turning of a customer order into a supplier order, and the copying of that order into
 * a second archive, by calling the functions directly instead of through the form. The first
 * fixture seeds customer order 15 and runs each supply in two steps, a plan read from the archive
 * and then the write of that plan. The second fixture builds on it: an order has to be made in the
 * main archive before its copy can be asked for. The state that ties the two archives together
 * sits on the main order, where dacopiare says a copy is owed and numcopia which number it took.
 * Several tests use SQLite triggers to refuse one chosen write, then count rows to see that
 * nothing half-made is left.
 */
#include <QDir>
#include <QFile>
#include <latch>
#include <thread>

#include "support/ClerksWriteWait.h"
#include "app/ArchiveProblem.h"
#include "data/Schemas.h"
#include "documents/CustomerOrders.h"
#include "platform/db/Database.h"
#include "purchase/orders/SupplierOrderCopy.h"
#include "purchase/orders/SupplierOrderFromCustomer.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/supplier_orders_fixture.h"
#include "support/Money.h"
#include "support/OtherProgram.h"

namespace orva::purchase {
namespace {

// A customer order turned into a supplier order of supplier 7 (list "F1"),
// and its copy into a second firm's archive.
class CustomerOrderSupplyTest : public test::SupplierOrdersFixture {
 protected:
  // Also the number expected back in numfa, both on the supplier order and on its copy.
  static constexpr int32_t kCustomerOrder = 15;

  // Seeds the order's header without lines, so each test adds just the lines it is about. Customer
  // 5 matters later: the copy tests change that customer's agent to decide whether a copy is owed.
  void SetUp() override {
    SupplierOrdersFixture::SetUp();
    addRow("testa", {{"codutente", kCompany}, {"anno", kYear}, {"numero", kCustomerOrder}, {"cliente", 5},
                     {"dsccliente", "ROSSI SNC"}, {"codsede", 0}, {"dataor", QDate(2012, 3, 12)}, {"flagfa", "L"}});
    // Item C is priced at 0,125; B is missing from the list.
    addRow("listi02", {{"codlis", "F1"}, {"codart", "C"}, {"cobart", 0.2}, {"sc1art", 0.0}, {"sc2art", 0.0},
                       {"sc3art", 0.0}, {"cofart", 0.125}});
  }

  // The item code is padded to 15 characters, and the plan reports missing items with that padding
  // still on, so expectations on item codes have to include the blanks. The amount is the
  // customer's own and is independent of the supplier's list: the supplier order is priced anew,
  // while the copy keeps this amount.
  void addCustomerLine(int bns, const QString& item, double quantity, double amount, const QString& vat = "04",
                       const QString& kind = QString()) {
    addRow("movimenti", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", kCustomerOrder}, {"bns", bns},
                         {"articoli", item.leftJustified(15)}, {"quantita", quantity}, {"totrig", amount},
                         {"descrizione", "RIGA " + item}, {"unitam", "PZ"}, {"tipmov", "AR"}, {"bflag1", "V"},
                         {"bflag2", kind}, {"iva", vat}, {"imballo", 6}});
  }

  documents::DocumentKey customerOrder() const {
    return documents::orderKey(kCompany, kYear, kCustomerOrder, QStringLiteral("OC"));
  }

  // Only the supplier order's number varies between tests. The supplier name is deliberately
  // longer than the 35 characters that the order is expected to store, and the order date is the
  // one later looked for in the customer order's datafa.
  CustomerOrderSupplyRequest request(int32_t number) const {
    CustomerOrderSupplyRequest r;
    r.customerOrder = customerOrder();
    r.order = order(number);
    r.orderDate = QDate(2012, 4, 30);
    r.customerOrderYear = kYear;
    r.supplier = 7;
    r.supplierName = QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL");
    r.priceList = QStringLiteral("F1");
    r.supplierAgent = 3;
    r.customer = 5;
    r.customerName = QStringLiteral("ROSSI SNC");
    return r;
  }

  // Plans and writes in one go. The plan is handed out before the write, so a test can read its
  // missing items whatever the outcome of writing.
  CustomerOrderSupplyOutcome make(int32_t number, CustomerOrderSupplyPlan* out = nullptr) {
    const CustomerOrderSupplyPlan plan = planCustomerOrderSupply(data, request(number));
    if (out) *out = plan;
    return writeCustomerOrderSupply(data, plan);
  }

  // Takes the archive as a parameter so that the same check serves the main one and the second.
  // Lines are matched by order number alone, not by company or year, which is enough while a test
  // has one order under that number. The numbers come back in order, so a skipped line shows as a
  // gap.
  QStringList lineNumbers(db::Database& db, int32_t number) {
    QStringList out;
    auto rs = db::Recordset::query(db, QStringLiteral("SELECT bns FROM ordini WHERE bnumer = ? ORDER BY bns"), {number});
    for (; !rs.eof(); rs.moveNext()) out << rs.text(QStringLiteral("bns"));
    return out;
  }
};

// The two discounts follow one another instead of being added: 100 less 10% is 90, less 5% is
// 85.50, so the discount is 14.50 and not 15. Tax at 20% is then 17.10 and the total 102.60.
// Expenses are added after the discounts and taken off the discount shown: with 10 of them the
// taxable amount is 95.50 and the discount 4.50. With two rates, the 10 goes to code 20 alone, and
// the discount is 29 less 10, that is 19.
TEST_F(CustomerOrderSupplyTest, TheTotalsAreTheCustomerOrdersOwnAmountsLessTheDiscounts) {
  struct Case {
    const char* name;
    QList<std::tuple<QString, double>> lines;  // VAT code, amount (one piece each)
    double expenses;
    QStringList codes, taxable, tax;
    const char *discount, *total;
  } cases[] = {
      {"one rate", {{"20", 100.0}}, 0, {"20"}, {"85.5000"}, {"17.1000"}, "14.5000", "102.6000"},
      {"expenses lower the discount", {{"20", 100.0}}, 10, {"20"}, {"95.5000"}, {"19.1000"}, "4.5000", "114.6000"},
      {"expenses join code 20 in its slot",
       {{"10", 100.0}, {"20", 100.0}},
       10,
       {"10", "20"},
       {"85.5000", "95.5000"},
       {"8.5500", "19.1000"},
       "19.0000",
       "208.6500"},
      {"a code of 50 or more bears no tax", {{"55", 100.0}}, 0, {"55"}, {"85.5000"}, {"0.0000"}, "14.5000", "85.5000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The header stays and only the lines go; without this the amounts of earlier cases would add
    // up into the later ones.
    ASSERT_TRUE(data.exec("DELETE FROM movimenti"));
    int bns = 0;
    for (const auto& [code, amount] : c.lines) addCustomerLine(++bns, "A", 1, amount, code);
    CounterInvoiceCharges charges{Currency::fromDouble(10), Currency::fromDouble(5), Currency::fromDouble(c.expenses),
                                  Currency()};
    const CustomerOrderSupplyTotals t = customerOrderSupplyTotals(data, customerOrder(), charges);
    // The goods total is the sum before discounts and expenses, hence a round 100 for each line of
    // the case.
    EXPECT_EQ(test::money(t.goods), std::string(c.lines.size() == 1 ? "100.0000" : "200.0000"));
    const auto rows = documents::vatSummaryRows(t.summary, 5, false);
    // Stops here on a wrong row count, since the loop below indexes the rows by the expected
    // codes.
    ASSERT_EQ(int(rows.size()), c.codes.size());
    for (int i = 0; i < c.codes.size(); ++i) {
      EXPECT_EQ(rows[size_t(i)].code, c.codes[i]);
      EXPECT_EQ(test::money(rows[size_t(i)].taxable), c.taxable[i].toStdString());
      EXPECT_EQ(test::money(rows[size_t(i)].tax), c.tax[i].toStdString());
    }
    EXPECT_EQ(test::money(t.discount), c.discount);
    EXPECT_EQ(test::money(t.summary.total), c.total);
  }
}

TEST_F(CustomerOrderSupplyTest, ItemsMissingFromTheListLeaveAGapAndAreNamed) {
  addCustomerLine(1, "A", 2, 20.0);
  addCustomerLine(2, "B", 1, 5.0);
  addCustomerLine(3, "C", 3, 9.0);
  addCustomerLine(4, "C", 1, 3.0);
  addCustomerLine(5, "A", 0, 0.0);  // a line without quantity is not copied
  CustomerOrderSupplyPlan plan;
  ASSERT_EQ(make(50, &plan), CustomerOrderSupplyOutcome::Made);
  EXPECT_EQ(plan.missingItems, QStringList{"B              "});
  // The double blank before "non presente" belongs to the result: the padded code is put in as it
  // is, followed by the message's own space.
  EXPECT_EQ(missingFromSupplierList(plan.missingItems.first()),
            "ATTENZIONE !!! Codice articolo=  B               non presente nel listino Fornitore");
  EXPECT_EQ(lineNumbers(data, 50), (QStringList{"1", "2", "4", "5"}));
  EXPECT_EQ(lineField(50, 1, "descrizione").toString(), "Rif.Ordine nr. 15 Del 12/03/2012");
  EXPECT_EQ(lineField(50, 1, "tipmov").toString(), "NO");
  // Priced at the list's final cost, halves to the even cent; the same item twice gives two lines.
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(50, 2, "totrig"))), "0.9000");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(50, 4, "totrig"))), "0.3800");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(50, 5, "totrig"))), "0.1200");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(50, 4, "quanci"))), "3.0000");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(50, 2, "costob"))), "0.5000");
  // Cut to 35 characters, in the middle of "ITALIA".
  EXPECT_EQ(orderField(50, "dscfornitore").toString(), "FORNITURE ALIMENTARI DEL CENTRO ITA");
  EXPECT_EQ(orderField(50, "cliente").toInt(), 5);
  EXPECT_EQ(orderField(50, "numfa").toInt(), kCustomerOrder);
  EXPECT_EQ(orderField(50, "fl2ts").toString(), "O");
  EXPECT_EQ(orderCounter(), 50);
  // The write also marks the customer order as supplied and notes on it the supplier order's
  // number and date. This mark is what refuses a second supply.
  EXPECT_EQ(value("SELECT fl1ts FROM testa WHERE numero = ?", {kCustomerOrder}).toString(), "E");
  EXPECT_EQ(value("SELECT numfa FROM testa WHERE numero = ?", {kCustomerOrder}).toInt(), 50);
  EXPECT_EQ(value("SELECT datafa FROM testa WHERE numero = ?", {kCustomerOrder}).toDate(), QDate(2012, 4, 30));
}

// The counter starts at 41. Order 50 in the test above raises it to 50, while order 30 here has to
// leave it at 41, or numbers already given out would come up again.
TEST_F(CustomerOrderSupplyTest, TheCounterIsNeverLoweredAndAUsedNumberIsRefused) {
  addCustomerLine(1, "A", 2, 20.0);
  EXPECT_EQ(make(30), CustomerOrderSupplyOutcome::Made);
  EXPECT_EQ(orderCounter(), 41) << "a number below the counter leaves it";
  // Takes the supplied mark off again, so that the second attempt gets as far as the number check
  // and is not refused earlier as already supplied.
  ASSERT_TRUE(data.exec("UPDATE testa SET fl1ts = ' '"));
  addOrder(60);
  EXPECT_EQ(make(60), CustomerOrderSupplyOutcome::NumberUsed);
  // The refused write must not mark the customer order, which can then still be supplied under
  // another number.
  EXPECT_EQ(value("SELECT fl1ts FROM testa WHERE numero = ?", {kCustomerOrder}).toString().trimmed(), "");
}

TEST_F(CustomerOrderSupplyTest, ACustomerOrderAlreadySuppliedOrMissingIsRefused) {
  addCustomerLine(1, "A", 2, 20.0);
  ASSERT_EQ(make(50), CustomerOrderSupplyOutcome::Made);
  EXPECT_EQ(make(51), CustomerOrderSupplyOutcome::AlreadySupplied);
  EXPECT_EQ(customerOrderSupplyMessage(CustomerOrderSupplyOutcome::AlreadySupplied),
            "ATTENZIONE !!! L'ordine è già  evaso ...");
  // Number 0 stands for no customer order at all, and it is already the plan that says so, before
  // any write is tried.
  CustomerOrderSupplyRequest none = request(52);
  none.customerOrder.number = 0;
  EXPECT_EQ(planCustomerOrderSupply(data, none).outcome, CustomerOrderSupplyOutcome::NoCustomerOrder);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 1);
}

TEST_F(CustomerOrderSupplyTest, AFailureInTheRunChangesNothing) {
  addCustomerLine(1, "A", 2, 20.0);
  addCustomerLine(2, "C", 1, 3.0);
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse_second AFTER INSERT ON ordini WHEN NEW.bns = 3 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  EXPECT_EQ(make(50), CustomerOrderSupplyOutcome::Failed);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini"), 0);
  EXPECT_EQ(orderCounter(), 41);
  EXPECT_TRUE(value("SELECT fl1ts FROM testa WHERE numero = ?", {kCustomerOrder}).toString().trimmed().isEmpty());
}

// The second firm's archive, for the orders of customer 5, now of agent 1.
class SupplierOrderCopyTest : public CustomerOrderSupplyTest {
 protected:
  // Where the second archive belongs. SetUp makes its folder but not the file, so a test that does
  // not call makeSecond starts without an archive.
  QString secondPath;

  void SetUp() override {
    CustomerOrderSupplyTest::SetUp();
    ASSERT_TRUE(data.exec("UPDATE clienti SET agente = 1 WHERE codcliente = 5"));
    QDir().mkpath(app.root() + QStringLiteral("/quervan"));
    secondPath = app.root() + QStringLiteral("/quervan/dati.mdb");
  }
  // Creates the archive with the full schema, and a counter row only when a value is given;
  // without one, numeri stays empty, which is a case of its own. The caller owns the connection
  // and closes it before the copy is tried, so that the copy works on connections of its own.
  std::unique_ptr<db::Database> makeSecond(std::optional<int32_t> counter) {
    auto second = db::Database::open(secondPath, data::dataSchema());
    if (counter)
      EXPECT_TRUE(second->exec("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (?, ?, ?, ?)",
                               {kCompany, kOrderSeries, kYear, *counter}));
    return second;
  }
  // Makes the supplier order first and then its copy, so it can be used once for a customer order:
  // a second call would find it already supplied. Retries call makeOwedSupplierOrderCopy directly.
  SupplierOrderCopyResult copyOf(int32_t number) {
    EXPECT_EQ(make(number), CustomerOrderSupplyOutcome::Made);
    return makeOwedSupplierOrderCopy(data, order(number), secondPath);
  }
  bool owed(int32_t number) { return supplierOrderCopyOwed(data, order(number)); }
  // Opens a new connection at each call and so sees only what was committed to the second archive.
  int secondCount(const char* sql) {
    auto second = db::Database::open(secondPath, data::dataSchema());
    return second->scalar(QString::fromLatin1(sql)).toInt();
  }
};

TEST_F(SupplierOrderCopyTest, TheCopyIsNumberedFromTheSecondCounterAndKeepsTheCustomerAmounts) {
  addCustomerLine(1, "A", 2, 10.0);
  makeSecond(57).reset();
  const SupplierOrderCopyResult r = copyOf(12);
  ASSERT_EQ(r.outcome, SupplierOrderCopyOutcome::Copied);
  EXPECT_EQ(r.number, 58);
  EXPECT_FALSE(owed(12)) << "the copy made, nothing is owed";
  EXPECT_EQ(orderField(12, "numcopia").toInt(), 58);
  auto second = db::Database::open(secondPath, data::dataSchema());
  EXPECT_EQ(second->scalar("SELECT ultnum FROM numeri WHERE tipo = ?", {kOrderSeries}).toInt(), 58);
  EXPECT_EQ(lineNumbers(*second, 58), (QStringList{"1", "2"}));
  EXPECT_EQ(test::money(Currency::fromVariant(second->scalar("SELECT totrig FROM ordini WHERE bns = 2"))), "10.0000");
  EXPECT_EQ(test::money(Currency::fromVariant(second->scalar("SELECT costof FROM ordini WHERE bns = 2"))), "0.4500");
  EXPECT_EQ(second->scalar("SELECT descrizione FROM ordini WHERE bns = 1").toString(),
            "Rif.Ordine nr. 15 Del 12/03/2012");
  EXPECT_EQ(second->scalar("SELECT numfa FROM testao").toInt(), kCustomerOrder);
  // In SQL, joining with a NULL gives NULL, so this one comparison also shows that all three flags
  // are filled, the first with a blank.
  EXPECT_EQ(second->scalar("SELECT fl1ts || fl2ts || fl3ts FROM testao").toString(), " ON");
  // The copy must not carry the debt along, or it would itself look like an order that owes a
  // copy.
  EXPECT_TRUE(second->scalar("SELECT dacopiare FROM testao").toString().isEmpty());
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(12, 2, "totrig"))), "0.9000") << "the main order is priced";
  // Order 12 is below the main counter, and the 58 drawn in the second archive must not reach it
  // either.
  EXPECT_EQ(orderCounter(), 41);
  EXPECT_EQ(makeOwedSupplierOrderCopy(data, order(12), secondPath).outcome, SupplierOrderCopyOutcome::NotOwed);
  EXPECT_EQ(secondCount("SELECT COUNT(*) FROM testao"), 1);
}

// The supplier order itself is still made, as copyOf expects; only the copy falls away, even
// though the second archive is there to take it.
TEST_F(SupplierOrderCopyTest, OnlyAnAgentOneCustomersOrderOwesACopy) {
  addCustomerLine(1, "A", 2, 10.0);
  ASSERT_TRUE(data.exec("UPDATE clienti SET agente = 2 WHERE codcliente = 5"));
  makeSecond(57).reset();
  EXPECT_EQ(copyOf(12).outcome, SupplierOrderCopyOutcome::NotOwed);
  EXPECT_EQ(secondCount("SELECT COUNT(*) FROM testao"), 0);
}

TEST_F(SupplierOrderCopyTest, WithoutASecondCounterTheCopyTakesTheOrdersNumber) {
  addCustomerLine(1, "A", 2, 10.0);
  makeSecond(std::nullopt).reset();
  const SupplierOrderCopyResult r = copyOf(12);
  ASSERT_EQ(r.outcome, SupplierOrderCopyOutcome::Copied);
  auto second = db::Database::open(secondPath, data::dataSchema());
  EXPECT_EQ(second->scalar("SELECT numero FROM testao").toInt(), 12);
  // Taking the order's own number must not start a counter in the second archive.
  EXPECT_EQ(second->scalar("SELECT COUNT(*) FROM numeri").toInt(), 0);
}

// A failure between the order and its copy leaves the copy owed, the
// second archive as it was; made again once the archive can take it, and
// only once.
TEST_F(SupplierOrderCopyTest, ACopyThatCannotBeMadeStaysOwedAndIsMadeAgainOnce) {
  addCustomerLine(1, "A", 2, 10.0);
  addCustomerLine(2, "C", 3, 9.0);
  {
    SCOPED_TRACE("no archive");
    const SupplierOrderCopyResult r = copyOf(12);
    EXPECT_EQ(r.outcome, SupplierOrderCopyOutcome::NoArchive);
    EXPECT_FALSE(QFile::exists(secondPath)) << "the copy never creates the archive";
    EXPECT_TRUE(supplierOrderCopyMessage(r, data.path()).endsWith(kMsgCopyStillOwed));
    EXPECT_EQ(count("SELECT COUNT(*) FROM testao WHERE numero = 12"), 1) << "the main order stands";
    EXPECT_TRUE(owed(12));
  }
  {
    SCOPED_TRACE("a table missing");
    auto second = makeSecond(57);
    ASSERT_TRUE(second->exec("DROP TABLE ordini"));
    second.reset();
    const SupplierOrderCopyResult r = makeOwedSupplierOrderCopy(data, order(12), secondPath);
    EXPECT_EQ(r.outcome, SupplierOrderCopyOutcome::MissingTable);
    EXPECT_EQ(r.table, "ordini");
    db::FileCheck problem;
    // Opened with an empty schema, which asks for no tables, so that the look itself does not
    // supply the one whose absence is being checked.
    auto bare = db::Database::openExisting(secondPath, db::Schema{}, &problem);
    EXPECT_EQ(bare->scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'ordini'").toInt(), 0);
    EXPECT_EQ(bare->scalar("SELECT COUNT(*) FROM testao").toInt(), 0);
    EXPECT_TRUE(owed(12));
  }
  {
    SCOPED_TRACE("a row refused");
    // The archive of the step before has lost a table, so it is replaced by a new one, again with
    // its counter at 57.
    QFile::remove(secondPath);
    auto second = makeSecond(57);
    ASSERT_TRUE(second->exec("CREATE TRIGGER refuse_line AFTER INSERT ON ordini WHEN NEW.bns = 3 "
                             "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    second.reset();
    EXPECT_EQ(makeOwedSupplierOrderCopy(data, order(12), secondPath).outcome, SupplierOrderCopyOutcome::Refused);
    // The counter is back at 57 along with the rows: drawing the number belongs to the same
    // transaction as the copy, so a refused copy uses up no number.
    EXPECT_EQ(secondCount("SELECT ultnum FROM numeri"), 57);
    EXPECT_EQ(secondCount("SELECT COUNT(*) FROM testao"), 0);
    EXPECT_EQ(secondCount("SELECT COUNT(*) FROM ordini"), 0);
    EXPECT_TRUE(owed(12));
  }
  {
    SCOPED_TRACE("the archive held by another program");
    // With the trigger gone, the hold of the other program is the one thing left that can refuse
    // the copy.
    ASSERT_TRUE(db::Database::open(secondPath, data::dataSchema())->exec("DROP TRIGGER refuse_line"));
    test::OtherProgram other(secondPath);
    ASSERT_TRUE(other.hold());
    const SupplierOrderCopyResult r = makeOwedSupplierOrderCopy(data, order(12), secondPath);
    EXPECT_EQ(r.outcome, SupplierOrderCopyOutcome::Refused);
    EXPECT_EQ(r.failure.kind, db::WriteFailure::Kind::InUse);
    EXPECT_EQ(supplierOrderCopyMessage(r, data.path()),
              archiveProblemMessage({db::FileProblem::InUse, {}}, kSecondFirmArchive) + kMsgCopyStillOwed);
    // Let go before counting, since the count opens the same file.
    other.release();
    EXPECT_EQ(secondCount("SELECT COUNT(*) FROM testao"), 0);
    EXPECT_TRUE(owed(12));
  }
  {
    SCOPED_TRACE("the archive mended");
    const SupplierOrderCopyResult r = makeOwedSupplierOrderCopy(data, order(12), secondPath);
    EXPECT_EQ(r.outcome, SupplierOrderCopyOutcome::Copied);
    // Still 58, the first number after 57: none of the failed tries has consumed one.
    EXPECT_EQ(r.number, 58);
    EXPECT_EQ(secondCount("SELECT COUNT(*) FROM ordini WHERE bnumer = 58"), 3);
    EXPECT_FALSE(owed(12));
  }
}

// A kill after the copy was written but before the order heard of it: the
// copy stands under the number noted on the order, so making it again only
// clears the debt.
TEST_F(SupplierOrderCopyTest, ACopyMadeButNotYetClearedIsNotMadeTwice) {
  addCustomerLine(1, "A", 2, 10.0);
  makeSecond(57).reset();
  ASSERT_EQ(copyOf(12).outcome, SupplierOrderCopyOutcome::Copied);
  // Puts back only the debt and leaves numcopia at 58, the state of a kill between the two
  // archives' writes. The retry answers Copied with that number, where an order without the debt
  // would answer NotOwed.
  ASSERT_TRUE(data.exec("UPDATE testao SET dacopiare = 'S' WHERE numero = 12"));
  const SupplierOrderCopyResult again = makeOwedSupplierOrderCopy(data, order(12), secondPath);
  EXPECT_EQ(again.outcome, SupplierOrderCopyOutcome::Copied);
  EXPECT_EQ(again.number, 58);
  EXPECT_EQ(secondCount("SELECT COUNT(*) FROM testao"), 1);
  EXPECT_EQ(secondCount("SELECT ultnum FROM numeri"), 58);
  EXPECT_FALSE(owed(12));
}

// A number the second archive's counter is behind on is passed over; the
// main archive refusing to note the copy's number leaves both as they were.
TEST_F(SupplierOrderCopyTest, AUsedNumberIsPassedOverAndARefusalToNoteTheCopyWritesNothingThere) {
  addCustomerLine(1, "A", 2, 10.0);
  {
    auto second = makeSecond(57);
    ASSERT_TRUE(second->exec("INSERT INTO testao (codutente, anno, numero) VALUES (1, 2012, 58)"));
  }
  // Not done through copyOf, because the trigger has to be set between the making of the order and
  // the making of its copy.
  ASSERT_EQ(make(12), CustomerOrderSupplyOutcome::Made);
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse_note BEFORE UPDATE OF numcopia ON testao "
                        "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  // The outcome is Failed because the main archive refuses here; a row refused by the second
  // archive gives Refused.
  EXPECT_EQ(makeOwedSupplierOrderCopy(data, order(12), secondPath).outcome, SupplierOrderCopyOutcome::Failed);
  // The one order there is the 58 put in above, so nothing of the copy was kept.
  EXPECT_EQ(secondCount("SELECT COUNT(*) FROM testao"), 1);
  EXPECT_TRUE(owed(12));
  ASSERT_TRUE(data.exec("DROP TRIGGER refuse_note"));
  const SupplierOrderCopyResult r = makeOwedSupplierOrderCopy(data, order(12), secondPath);
  EXPECT_EQ(r.outcome, SupplierOrderCopyOutcome::Copied);
  // The counter proposes 58, which is taken, so the copy gets 59. A number lost in the failed try
  // would have made it 60.
  EXPECT_EQ(r.number, 59);
  EXPECT_EQ(secondCount("SELECT ultnum FROM numeri"), 59);
}

// Two users pressing "Crea Ordine" at once on an order whose copy is owed,
// each on connections of their own to both archives: the copy is made once,
// and the order names it; each is told it stands under that number. Tried
// on a long order, whose reading leaves room for the other user, and from
// both states a kill leaves: no number noted yet, and a number noted whose
// copy never reached the second archive.
TEST_F(SupplierOrderCopyTest, TwoUsersRetryingAnOwedCopyAtOnceMakeItOnce) {
  const test::ClerksWriteWait clerksWait;
  {
    // One transaction around the 400 inserts spares a commit for each line.
    db::Transaction tx(data);
    for (int bns = 1; bns <= 400; ++bns) addCustomerLine(bns, "A", 1, 2.0);
    ASSERT_TRUE(tx.commit());
  }
  // No second archive yet: the order stands, owing its copy.
  ASSERT_EQ(copyOf(12).outcome, SupplierOrderCopyOutcome::NoArchive);
  ASSERT_TRUE(owed(12));
  makeSecond(7).reset();
  const int lines = count("SELECT COUNT(*) FROM ordini WHERE bnumer = 12");
  // The 400 lines and the reference line.
  ASSERT_EQ(lines, 401);

  for (int round = 0; round < 6; ++round) {
    // Even rounds note no number, odd ones note 8. As the second counter is set back to 7 in each
    // round, a newly drawn number is 8 too, and both starting states must end in the same result.
    const int32_t noted = round % 2 == 0 ? 0 : 8;
    SCOPED_TRACE(QStringLiteral("round %1, number noted %2").arg(round).arg(noted).toStdString());
    ASSERT_TRUE(data.exec("UPDATE testao SET dacopiare = 'S', numcopia = ?, annocopia = ? WHERE numero = 12",
                          {noted, noted ? kYear : 0}));
    {
      auto second = db::Database::open(secondPath, data::dataSchema());
      // Emptying the second archive is what makes a noted 8 point to a copy that is not there, so
      // the noted number alone must not pass for a copy made.
      ASSERT_TRUE(second->exec("DELETE FROM ordini"));
      ASSERT_TRUE(second->exec("DELETE FROM testao"));
      ASSERT_TRUE(second->exec("UPDATE numeri SET ultnum = 7"));
    }
    SupplierOrderCopyResult results[2];
    std::latch start(2);
    auto retry = [&](SupplierOrderCopyResult* out) {
      // SQLite transactions belong to a connection, so two threads on a shared one would not act
      // as two users. It is opened before the latch, which keeps the opening out of the race.
      auto own = db::Database::open(data.path(), data::dataSchema());
      start.arrive_and_wait();
      *out = makeOwedSupplierOrderCopy(*own, order(12), secondPath);
    };
    std::thread first(retry, &results[0]);
    std::thread other(retry, &results[1]);
    // Both threads are joined before anything is read: each writes its own slot of results without
    // a lock.
    first.join();
    other.join();

    EXPECT_EQ(secondCount("SELECT COUNT(*) FROM testao"), 1);
    // A copy made twice under one number would show here as 802 lines, even if the header count
    // were right.
    EXPECT_EQ(secondCount("SELECT COUNT(*) FROM ordini"), lines);
    EXPECT_EQ(secondCount("SELECT numero FROM testao"), 8);
    EXPECT_EQ(secondCount("SELECT ultnum FROM numeri"), 8);
    EXPECT_EQ(orderField(12, "numcopia").toInt(), 8) << "the order names the copy";
    EXPECT_FALSE(owed(12));
    for (const SupplierOrderCopyResult& r : results) {
      // Which answer each user gets depends on timing: one that comes after the debt is cleared
      // hears NotOwed. Both answers must still carry the number and year of the copy, so that
      // either user can be told where it stands.
      EXPECT_TRUE(r.outcome == SupplierOrderCopyOutcome::Copied || r.outcome == SupplierOrderCopyOutcome::NotOwed)
          << int(r.outcome) << " " << supplierOrderCopyMessage(r, data.path()).toStdString();
      EXPECT_EQ(r.number, 8);
      EXPECT_EQ(r.year, kYear);
    }
    // A retry after the copy was made makes none.
    const SupplierOrderCopyResult again = makeOwedSupplierOrderCopy(data, order(12), secondPath);
    EXPECT_EQ(again.outcome, SupplierOrderCopyOutcome::NotOwed);
    EXPECT_EQ(again.number, 8);
    EXPECT_EQ(secondCount("SELECT COUNT(*) FROM testao"), 1);
  }
}

}  // namespace
}  // namespace orva::purchase
