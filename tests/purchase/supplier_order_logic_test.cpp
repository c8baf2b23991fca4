/*
 * Checks the functions behind the supplier order form directly against the database, with no form
 * open: saving the header, deleting an order, confirming its quantities and giving its lines their
 * lots. Each test puts orders and lines in place through the fixture, calls one of these
 * functions, then reads the header, line, counter and stock back. The outcome returned and the
 * rows left behind are both checked, since a refused or failed call must also leave the data as it
 * was.
 */
#include "documents/DocumentStore.h"
#include "purchase/orders/SupplierOrderCommands.h"
#include "purchase/orders/SupplierOrderHeader.h"
#include "purchase/supplier_orders_fixture.h"
#include "support/Money.h"

namespace orva::purchase {
namespace {

using test::money;

class SupplierOrderLogicTest : public test::SupplierOrdersFixture {
 protected:
  // Passing 0 as held asks for a new order, while a number already in use rewrites that order. The
  // dates are fixed so that the stored ones can be compared as text.
  SupplierOrderHeaderResult save(int32_t held, int32_t supplier = 7) {
    SupplierOrderHeaderRequest r;
    r.key = order(held);
    r.supplier = supplier;
    r.supplierName = QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL");
    r.reference = QStringLiteral("RIF-9");
    r.delivery = QDate(2012, 5, 15);
    r.today = QDate(2012, 4, 30);
    return saveSupplierOrderHeader(data, r);
  }
};

TEST_F(SupplierOrderLogicTest, ANewOrderTakesTheCounterNextOpenStateAndTheSuppliersOwnAgentAndList) {
  // The shared workspace holds an agent that is not the supplier's. The order must end up with
  // agent 3 from the supplier's own record, so a save that read the workspace would show 99 here.
  app.ws().agesel = 99;  // left by another form
  const SupplierOrderHeaderResult created = save(0);
  ASSERT_EQ(created.outcome, SupplierOrderHeaderOutcome::Created);
  EXPECT_EQ(created.number, 42);
  EXPECT_EQ(orderCounter(), 42);
  EXPECT_EQ(orderField(42, "dataor").toString(), "2012-04-30");
  EXPECT_EQ(orderField(42, "fl1ts").toString(), " ");
  EXPECT_EQ(orderField(42, "fl2ts").toString(), "O");
  EXPECT_EQ(orderField(42, "fl3ts").toString(), "N");
  EXPECT_EQ(orderField(42, "tipodoc").toString(), "ORDFOR       ");
  // The name sent has 42 characters and the order keeps the first 35, which cuts it inside ITALIA.
  EXPECT_EQ(orderField(42, "dscfornitore").toString(), "FORNITURE ALIMENTARI DEL CENTRO ITA");
  EXPECT_EQ(orderField(42, "agente").toInt(), 3);
  EXPECT_EQ(orderField(42, "codlis").toString(), "F1");
  EXPECT_EQ(orderField(42, "dataco").toString(), "2012-05-15");

  // Saved again under the number it holds: no second number.
  EXPECT_EQ(save(42).outcome, SupplierOrderHeaderOutcome::Rewritten);
  EXPECT_EQ(orderCounter(), 42);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 1);
  EXPECT_EQ(orderField(42, "dataor").toString(), "2012-04-30");

  // A supplier without agent or list gives the order neither.
  ASSERT_TRUE(data.exec("UPDATE fornitori SET agefor = NULL, codlif = NULL WHERE codfornitore = 7"));
  // The rewrite reads the supplier again, so agent 3 and list F1 from the first save must not
  // survive it.
  EXPECT_EQ(save(42).outcome, SupplierOrderHeaderOutcome::Rewritten);
  EXPECT_EQ(orderField(42, "agente").toInt(), 0);
  EXPECT_EQ(orderField(42, "codlis").toString(), "");
}

TEST_F(SupplierOrderLogicTest, ANumberInUseIsNeverGivenAgainAndAYearWithoutCounterIsRefused) {
  addOrder(42);
  addOrder(43);
  // Numbers 42 and 43 already have headers, so the save has to pass over both. The counter must
  // then stand at 44, the number really given, and not merely one step on.
  const SupplierOrderHeaderResult next = save(0);
  ASSERT_EQ(next.outcome, SupplierOrderHeaderOutcome::Created);
  EXPECT_EQ(next.number, 44);
  EXPECT_EQ(orderCounter(), 44);

  ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = 'OF'"));
  const SupplierOrderHeaderResult refused = save(0);
  EXPECT_EQ(refused.outcome, SupplierOrderHeaderOutcome::NoCounter);
  EXPECT_EQ(supplierOrderHeaderMessage(refused.outcome), documents::kMsgYearNotOpen);
  // The refused request carried number 0, and no header may be stored under it.
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao WHERE numero = 0"), 0);
  // The counter row is still gone at this point, so this outcome also shows that a missing
  // supplier is reported ahead of a missing counter.
  EXPECT_EQ(save(0, 0).outcome, SupplierOrderHeaderOutcome::NoSupplier);
}

TEST_F(SupplierOrderLogicTest, DeletingAnOrderTakesItsLinesAndSplitsAndGivesBackTheLastNumber) {
  setOrderCounter(44);
  addOrder(43);
  addOrder(44);
  for (int32_t number : {43, 44}) {
    addLine(number, 1, "A", 2, 0.0, 1.0);
    addRow("ordean", {{"codutente", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", 1},
                      {"eanare", "8000000000017"}, {"codare", "A"}, {"qord", 2.0}, {"qcon", 0.0}});
  }
  // Order 44 holds the number the counter stands at, so deleting it moves the counter back to 43.
  // The splits of order 43 must stay, which shows that the deletion keeps to its own number.
  ASSERT_EQ(deleteSupplierOrder(data, order(44)), SupplierOrderDeletion::Deleted);
  EXPECT_EQ(orderCounter(), 43);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 44"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordean WHERE bnumer = 44"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordean WHERE bnumer = 43"), 1);

  // Number 44 again finds nothing of the order that had it.
  EXPECT_EQ(save(0).number, 44);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordean WHERE bnumer = 44"), 0);

  // An older order leaves a gap; a fulfilled one stays.
  ASSERT_EQ(deleteSupplierOrder(data, order(43)), SupplierOrderDeletion::Deleted);
  // Taking the counter back to 42 here would be wrong, because order 44 exists again and is the
  // last one given.
  EXPECT_EQ(orderCounter(), 44);
  addOrder(45, "E", "B", "DDTACQ");
  addLine(45, 1, "A", 2, 2.0, 1.0);
  EXPECT_EQ(deleteSupplierOrder(data, order(45)), SupplierOrderDeletion::Fulfilled);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 45"), 1);

  // Lines without their header still go, from a form that holds no header.
  addLine(46, 1, "A", 2, 0.0, 1.0);
  EXPECT_EQ(deleteSupplierOrder(data, {order(46), false}), SupplierOrderDeletion::Deleted);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 46"), 0);
}

TEST_F(SupplierOrderLogicTest, ConfirmingEveryQuantityFillsOnlyWhatWasNotReceived) {
  addOrder(42);
  const struct {
    int bns;
    double ordered;
    // A variant, because Null and zero are different cases: zero is filled from the ordered
    // quantity, Null stays Null.
    QVariant received;
    double cost;
    const char* receivedAfter;
    // Packages are worked out only for the line that gets filled, where 10 received gives 60. The
    // line that already had 4 received keeps 0.
    const char* packagesAfter;
    // The total is priced on the received quantity if there is one: 4 x 1.25 = 5.00, not 10 x
    // 1.25. With Null received the ordered quantity counts, and 3 x 0.125 = 0.375 is rounded to
    // two decimals, 0.38.
    const char* total;
  } lines[] = {
      {1, 10, 0.0, 1.25, "10.0000", "60.0000", "12.5000"},   // nothing received: all of it
      {2, 10, 4.0, 1.25, "4.0000", "0.0000", "5.0000"},      // received already: kept, priced on it
      {3, 0, 0.0, 2.0, "0.0000", "0.0000", "0.0000"},        // nothing either way: total as it was
      {4, 3, QVariant(), 0.125, "", "0.0000", "0.3800"},     // Null received: not confirmed, ordered priced
  };
  for (const auto& l : lines) addLine(42, l.bns, "A", l.ordered, l.received, l.cost);
  ASSERT_EQ(confirmAllQuantities(data, order(42), QDate(2012, 4, 30)), SupplierOrderChange::Done);
  for (const auto& l : lines) {
    const QVariant received = lineField(42, l.bns, "quanci");
    // Null is turned into an empty text, so a Null that had been overwritten with zero would read
    // "0.0000" and fail.
    EXPECT_EQ(received.isNull() ? std::string() : money(Currency::fromVariant(received)), l.receivedAfter) << l.bns;
    EXPECT_EQ(money(Currency::fromVariant(lineField(42, l.bns, "collic"))), l.packagesAfter) << l.bns;
    EXPECT_EQ(money(Currency::fromVariant(lineField(42, l.bns, "totrig"))), l.total) << l.bns;
  }
  // An open order moves no stock.
  EXPECT_EQ(stockOf("A"), "100.0000");
}

TEST_F(SupplierOrderLogicTest, AConfirmationRefusedAtItsThirdLineChangesNoLineNorStock) {
  addOrder(42, "E", "B", "DDTACQ");
  for (int bns : {1, 2, 3}) addLine(42, bns, "A", 10, 0.0, 1.0);
  // ABORT undoes only the statement that raised it. Lines updated earlier in the same call go back
  // only if confirmAllQuantities undoes its whole work, which is what the two checks after it look
  // at.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse3 BEFORE UPDATE ON ordini WHEN NEW.bns = 3 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  EXPECT_EQ(confirmAllQuantities(data, order(42), QDate(2012, 4, 30)), SupplierOrderChange::Failed);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE quanci <> 0"), 0);
  EXPECT_EQ(stockOf("A"), "100.0000");

  // Without the refusal the fulfilled order's goods come in with the confirmation.
  ASSERT_TRUE(data.exec("DROP TRIGGER refuse3"));
  ASSERT_EQ(confirmAllQuantities(data, order(42), QDate(2012, 4, 30)), SupplierOrderChange::Done);
  // Three lines of 10 come in on top of the 100 in stock.
  EXPECT_EQ(stockOf("A"), "130.0000");
}

TEST_F(SupplierOrderLogicTest, LotsAreTheOrderAndLineNumbersAndAreGivenOnce) {
  addOrder(12);
  addLine(12, 3, "A", 1, 0.0, 1.0);
  addLine(12, 4, "A", 1, 0.0, 1.0, QStringLiteral("L-OLD"));
  addLine(12, 5, "A", 1, 0.0, 1.0, QVariant());
  ASSERT_EQ(createOrderLots(data, order(12)), SupplierOrderChange::Done);
  EXPECT_EQ(lineField(12, 3, "lotto").toString(), "00012003");
  EXPECT_EQ(lineField(12, 4, "lotto").toString(), "L-OLD");
  EXPECT_TRUE(lineField(12, 5, "lotto").isNull());
  // A second run must leave the lots as they are, since goods may already be labelled with them.
  ASSERT_EQ(createOrderLots(data, order(12)), SupplierOrderChange::Done);
  EXPECT_EQ(lineField(12, 3, "lotto").toString(), "00012003");
  // The widths are minimums: a six-digit order and a four-digit line are written in full, not cut.
  EXPECT_EQ(orderLineLot(123456, 1000), "1234561000");
}

}  // namespace
}  // namespace orva::purchase
