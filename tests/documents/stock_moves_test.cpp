/*
 * Checks stock bookkeeping against a test database: selling and receiving goods, and correcting a
 * purchase cost after the goods are in. A test inserts rows into `articoli` and `codean`, runs
 * moveSaleStock, receiveStock or updateItemCost through the fixture's helpers, then reads the rows
 * back as text and compares them with amounts worked out by hand. The tables of cases pin the
 * arithmetic of quantity, stock value and average cost, including rounding and empty or negative
 * stock. The last tests compare snapshots of both tables, to show that a refused or failed call
 * leaves them as they were.
 */
#include <gtest/gtest.h>

#include <optional>

#include "documents/StockMoves.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/Money.h"

namespace orva::documents::stock_moves_test {

Currency cur(double v) { return Currency::fromDouble(v); }
using test::money;

// The same day twice, as the date stored and as the ISO text readItem gives back; change both
// together.
const QDate kEarlierReceipt(2011, 1, 1);
const std::string kEarlierReceiptText = "2011-01-01";

// An item with its stock, value and costs; `tipges` null leaves the field
// empty. Sold and received quantities start at 7 and 1.
void makeItem(db::Database& data, const QString& code, double qgia, double valgia, double cosmp,
              double cofart, const char* tipges = "M") {
  // The row is added through the recordset, not through the procedures under test, so a test can
  // start from states such as a negative quantity or a value left on empty stock.
  auto rs = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  rs.addNew();
  rs.setField(QStringLiteral("codart"), code);
  rs.setField(QStringLiteral("desart"), QStringLiteral("Articolo ") + code);
  rs.setField(QStringLiteral("qgia"), cur(qgia));
  rs.setField(QStringLiteral("valgia"), cur(valgia));
  rs.setField(QStringLiteral("cosmp"), cur(cosmp));
  rs.setField(QStringLiteral("cofart"), cur(cofart));
  rs.setField(QStringLiteral("qven"), cur(7));
  rs.setField(QStringLiteral("qacq"), cur(1));
  rs.setField(QStringLiteral("dqacq"), cur(1));
  rs.setField(QStringLiteral("dataacq"), kEarlierReceipt);
  if (tipges) rs.setField(QStringLiteral("tipges"), QString::fromUtf8(tipges));
  // ASSERT returns from this helper only, so the calling test runs on after a failed insert and
  // its own checks fail too. ASSERT also needs a function returning void, which is why the readers
  // below use EXPECT.
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
}

// Sold and received counters start at zero, unlike the item's 7 and 1, so what a test reads there
// is the net movement. `egia` is set apart from the item's `qgia`; nothing here makes the two
// agree.
void makeEan(db::Database& data, const QString& ean, const QString& code, double egia = 0) {
  auto rs = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  rs.addNew();
  rs.setField(QStringLiteral("eanare"), ean);
  rs.setField(QStringLiteral("codare"), code);
  rs.setField(QStringLiteral("egia"), cur(egia));
  rs.setField(QStringLiteral("even"), cur(0));
  rs.setField(QStringLiteral("eacq"), cur(0));
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
}

// Amounts are held as the text money() gives, with four decimals, so comparisons are exact and a
// failure prints readable figures.
struct ItemRow {
  std::string qven, qgia, qacq, dqacq, valgia, cosmp, cofart;
  std::string dataacq;  // yyyy-mm-dd
};

ItemRow readItem(db::Database& data, const QString& code) {
  auto rs = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  EXPECT_TRUE(rs.seek(QVariant(code))) << code.toStdString();
  if (rs.noMatch()) return {};
  // The values fill ItemRow by position and are all strings, so a swapped pair would still
  // compile. Keep this order the same as the order of the fields. A missing row gives empty
  // strings, which match no expected amount.
  return {money(rs.money(QStringLiteral("qven"))), money(rs.money(QStringLiteral("qgia"))),
          money(rs.money(QStringLiteral("qacq"))), money(rs.money(QStringLiteral("dqacq"))),
          money(rs.money(QStringLiteral("valgia"))), money(rs.money(QStringLiteral("cosmp"))),
          money(rs.money(QStringLiteral("cofart"))),
          rs.date(QStringLiteral("dataacq")).toString(Qt::ISODate).toStdString()};
}

struct EanRow {
  std::string even, eacq, egia;
};

EanRow readEan(db::Database& data, const QString& ean) {
  auto rs = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  EXPECT_TRUE(rs.seek(QVariant(ean))) << ean.toStdString();
  if (rs.noMatch()) return {};
  return {money(rs.money(QStringLiteral("even"))), money(rs.money(QStringLiteral("eacq"))),
          money(rs.money(QStringLiteral("egia")))};
}

// Every field of every row of the two tables the procedures write.
std::string snapshot(db::Database& data) {
  QString out;
  // The ORDER BY makes the text depend on the contents alone, so two snapshots can be compared as
  // plain strings.
  const std::pair<const char*, const char*> tables[] = {
      {"articoli", "SELECT * FROM articoli ORDER BY codart"},
      {"codean", "SELECT * FROM codean ORDER BY eanare"},
  };
  for (const auto& [table, sql] : tables) {
    const db::TableDef* def = data.schema().table(QString::fromUtf8(table));
    auto rs = db::Recordset::query(data, QString::fromUtf8(sql));
    for (; !rs.eof(); rs.moveNext()) {
      // Columns come from the schema, not from a list kept here, so a column added to either table
      // is covered without touching this test.
      for (const db::Column& col : def->columns)
        out += col.name + u'=' + rs.field(col.name).toString() + u';';
      out += u'\n';
    }
  }
  return out.toStdString();
}

// A stock-moving document type; receipts from a supplier that updates costs
// unless a test says otherwise.
class StockMovesTest : public ::testing::Test {
 protected:
  // A positive quantity is a sale and a negative one takes it back. The switch is fixed at "SI"; a
  // test that needs another value calls the procedure directly.
  bool sale(const char* code, const char* ean, double q) {
    return moveSaleStock(data, {QStringLiteral("SI"), QString::fromUtf8(code), QString::fromUtf8(ean), cur(q)});
  }
  bool receipt(const char* code, const char* ean, double q, double cost, bool updatesCosts = true) {
    // The receipt date is the fixture's clock, so the date written to `dataacq` can be compared
    // with a constant.
    return receiveStock(data, {QStringLiteral("SI"), QString::fromUtf8(code), QString::fromUtf8(ean), cur(q),
                               cur(cost), updatesCosts, app.clock().today()});
  }
  // Fills what the revaluation needs and leaves the base cost, discounts and other line costs at
  // their defaults. The caller may change the result before passing it on.
  ItemCostUpdate costUpdate(const char* code, double q, double previousCost, double cost) {
    ItemCostUpdate u;
    u.stockSwitch = QStringLiteral("SI");
    u.item = QString::fromUtf8(code);
    u.quantity = cur(q);
    u.previousCost = cur(previousCost);
    u.cost = cur(cost);
    u.updatesCosts = true;
    return u;
  }

  test::AppFixture app;  // today is 30/04/2012
  // Must stay declared after `app`: members are initialised in declaration order, and this
  // reference is obtained by calling `app`.
  db::Database& data = app.withDataDb();
};

// ---- Sale -------------------------------------------------------------------

TEST_F(StockMovesTest, SaleMovesStockValueAndAverageCost) {
  // The remaining stock is valued at the average cost, rounded to cents: 8 at 1.255 is 10.04, and
  // 2 at 1.2525 is 2.505, which goes to the even cent, 2.50. The average itself is not recomputed
  // from that value and stays 1.2525. When stock reaches zero or below, the value becomes 0 and
  // the average takes `cofart`: 3 less 5 leaves -2, value 0, average 2.50. A returned piece,
  // quantity -1, raises 3 to 4 and the value to 8.
  struct Case {
    const char* what;
    double qgia, valgia, cosmp, cofart, q;
    const char *qgiaAfter, *valgiaAfter, *cosmpAfter, *qvenAfter;
  } cases[] = {
      {"beyond the stock", 3, 6, 2.00, 2.50, 5, "-2.0000", "0.0000", "2.5000", "12.0000"},
      {"part of the stock", 10, 12.55, 1.255, 1.30, 2, "8.0000", "10.0400", "1.2550", "9.0000"},
      {"value rounded to even", 4, 5.01, 1.2525, 1.30, 2, "2.0000", "2.5000", "1.2525", "9.0000"},
      {"the whole stock", 2, 4, 2.00, 2.20, 2, "0.0000", "0.0000", "2.2000", "9.0000"},
      {"a returned piece", 3, 6, 2.00, 2.50, -1, "4.0000", "8.0000", "2.0000", "6.0000"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one database, so each gets an item code of its own.
    const QString code = QStringLiteral("V%1").arg(++n);
    makeItem(data, code, c.qgia, c.valgia, c.cosmp, c.cofart);
    // The bytes from toUtf8() are a temporary that lives until the end of this full expression,
    // long enough for the call. Don't keep the pointer in a variable.
    ASSERT_TRUE(sale(code.toUtf8().constData(), "", c.q));
    const ItemRow item = readItem(data, code);
    EXPECT_EQ(item.qgia, c.qgiaAfter);
    EXPECT_EQ(item.valgia, c.valgiaAfter);
    EXPECT_EQ(item.cosmp, c.cosmpAfter);
    EXPECT_EQ(item.qven, c.qvenAfter);
    // A sale, or a return from a customer, leaves the received quantity and the last receipt date
    // alone.
    EXPECT_EQ(item.qacq, "1.0000");
    EXPECT_EQ(item.dataacq, kEarlierReceiptText);
  }
}

TEST_F(StockMovesTest, SaleMovesTheLinesBarcodeToo) {
  makeItem(data, QStringLiteral("A1"), 10, 20, 2, 2);
  makeEan(data, QStringLiteral("8001234567890"), QStringLiteral("A1"), 10);
  // A second barcode of the same item shows that only the one named on the line moves.
  makeEan(data, QStringLiteral("8001234567891"), QStringLiteral("A1"), 4);
  ASSERT_TRUE(sale("A1", "8001234567890", 3));
  EXPECT_EQ(readEan(data, QStringLiteral("8001234567890")).even, "3.0000");
  EXPECT_EQ(readEan(data, QStringLiteral("8001234567890")).egia, "7.0000");
  EXPECT_EQ(readEan(data, QStringLiteral("8001234567891")).egia, "4.0000");
  EXPECT_EQ(readItem(data, QStringLiteral("A1")).qgia, "7.0000");
}

TEST_F(StockMovesTest, UnknownBarcodeMovesTheItemOnly) {
  makeItem(data, QStringLiteral("A1"), 10, 20, 2, 2);
  makeEan(data, QStringLiteral("8001234567890"), QStringLiteral("A1"), 10);
  // The unknown barcode is not an error: the call succeeds, and the item's other barcode does not
  // stand in for it.
  ASSERT_TRUE(sale("A1", "8009999999999", 3));
  EXPECT_EQ(readItem(data, QStringLiteral("A1")).qgia, "7.0000");
  EXPECT_EQ(readEan(data, QStringLiteral("8001234567890")).egia, "10.0000");
  EXPECT_EQ(readEan(data, QStringLiteral("8001234567890")).even, "0.0000");
}

// Quantities are reversible but the value is not. Selling 5 of 3 leaves -2 and sets the average to
// 2.50; taking the 5 back gives 3 pieces at 2.50, so 7.50 and not the 6 it began with.
TEST_F(StockMovesTest, UndoingASaleBringsTheCountersBack) {
  makeItem(data, QStringLiteral("A1"), 3, 6, 2.00, 2.50);
  makeEan(data, QStringLiteral("8001234567890"), QStringLiteral("A1"), 3);
  ASSERT_TRUE(sale("A1", "8001234567890", 5));
  ASSERT_TRUE(sale("A1", "8001234567890", -5));
  const ItemRow item = readItem(data, QStringLiteral("A1"));
  EXPECT_EQ(item.qgia, "3.0000");
  EXPECT_EQ(item.qven, "7.0000");
  // The value follows the average cost, which ran out to the finished cost.
  EXPECT_EQ(item.cosmp, "2.5000");
  EXPECT_EQ(item.valgia, "7.5000");
  const EanRow ean = readEan(data, QStringLiteral("8001234567890"));
  EXPECT_EQ(ean.even, "0.0000");
  EXPECT_EQ(ean.egia, "3.0000");
}

TEST_F(StockMovesTest, ItemWithoutHandlingTypeMoves) {
  // An empty handling type must not be taken for "D", the type whose items are refused in
  // RefusalsWriteNothing.
  makeItem(data, QStringLiteral("A1"), 3, 6, 2, 2, nullptr);
  ASSERT_TRUE(sale("A1", "", 1));
  EXPECT_EQ(readItem(data, QStringLiteral("A1")).qgia, "2.0000");
}

// ---- Receipt ----------------------------------------------------------------

TEST_F(StockMovesTest, ReceiptKeepsTheWeightedAverageCost) {
  // With stock on hand and "S", the receipt's value is added and the average is value over
  // quantity: 10 + 30 = 40, and 40 / 15 = 2.6667. From zero or negative stock the old value is
  // dropped: -2 + 10 = 8 pieces at 3.00 make 24. With "N" the value on hand stays 10 while the
  // quantity grows, so the average falls to 10 / 15 = 0.6667; empty stock is valued at the old
  // average instead, 5 at 2.00.
  struct Case {
    const char* what;
    double qgia, valgia, cosmp, cofart;
    const char* aggcos;
    // Negative quantities take a received line back at its cost: 30 - 2 × 3.50 = 23, over 8 pieces
    // 2.8750. If that empties the stock, the value is 0 and the average becomes `cofart`. The
    // receipt's value is rounded to cents before it is added: 0.125 goes to the even 0.12, giving
    // 1.12 and an average of 0.56.
    double q, cost;
    const char *qgiaAfter, *valgiaAfter, *cosmpAfter;
  } cases[] = {
      {"onto negative stock", -2, 0, 2.00, 2.50, "S", 10, 3.00, "8.0000", "24.0000", "3.0000"},
      {"onto stock with value", 5, 10, 2.00, 2.50, "S", 10, 3.00, "15.0000", "40.0000", "2.6667"},
      {"without cost update", 5, 10, 2.00, 2.50, "N", 10, 3.00, "15.0000", "10.0000", "0.6667"},
      {"removed line empties the stock", 4, 8, 2.00, 2.20, "S", -4, 3.00, "0.0000", "0.0000", "2.2000"},
      {"partly removed line", 10, 30, 3.00, 3.00, "S", -2, 3.50, "8.0000", "23.0000", "2.8750"},
      {"empty stock valued at the average cost", 0, 7, 2.00, 2.50, "N", 5, 3.00, "5.0000", "10.0000", "2.0000"},
      {"empty stock drops its stale value", 0, 7, 2.00, 2.50, "S", 4, 2.50, "4.0000", "10.0000", "2.5000"},
      {"receipt value rounded to even", 1, 1, 1.00, 1.00, "S", 1, 0.125, "2.0000", "1.1200", "0.5600"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString code = QStringLiteral("R%1").arg(++n);
    makeItem(data, code, c.qgia, c.valgia, c.cosmp, c.cofart);
    // Compared as std::string because `==` on two char pointers would compare addresses, not text.
    ASSERT_TRUE(receipt(code.toUtf8().constData(), "", c.q, c.cost, std::string(c.aggcos) == "S"));
    const ItemRow item = readItem(data, code);
    EXPECT_EQ(item.qgia, c.qgiaAfter);
    EXPECT_EQ(item.valgia, c.valgiaAfter);
    EXPECT_EQ(item.cosmp, c.cosmpAfter);
    // makeItem starts both received counters at 1, and they follow the sign of the quantity:
    // taking 4 back leaves -3.
    EXPECT_EQ(item.qacq, money(cur(1 + c.q)));
    EXPECT_EQ(item.dqacq, money(cur(1 + c.q)));
    EXPECT_EQ(item.qven, "7.0000");
    // Only a positive quantity moves the last receipt date; taking a line back keeps the earlier
    // one.
    EXPECT_EQ(item.dataacq, c.q > 0 ? "2012-04-30" : kEarlierReceiptText);
  }
}

TEST_F(StockMovesTest, ReceiptMovesTheLinesBarcodeToo) {
  makeItem(data, QStringLiteral("A1"), 1, 2, 2, 2);
  makeEan(data, QStringLiteral("8001234567890"), QStringLiteral("A1"), 1);
  ASSERT_TRUE(receipt("A1", "8001234567890", 6, 2));
  EanRow ean = readEan(data, QStringLiteral("8001234567890"));
  EXPECT_EQ(ean.eacq, "6.0000");
  EXPECT_EQ(ean.egia, "7.0000");
  ASSERT_TRUE(receipt("A1", "8001234567890", -6, 2));
  ean = readEan(data, QStringLiteral("8001234567890"));
  EXPECT_EQ(ean.eacq, "0.0000");
  EXPECT_EQ(ean.egia, "1.0000");
  EXPECT_EQ(readItem(data, QStringLiteral("A1")).qgia, "1.0000");
}

// ---- Cost update ------------------------------------------------------------

TEST_F(StockMovesTest, CostUpdateRevaluesTheStock) {
  // The line's old value leaves the stock and the new one enters: 40 - 10 × 3.00 + 10 × 3.20 = 42,
  // and 42 / 15 = 2.80. The result is not rounded to cents: 3 × 0.0003 makes 10 into 10.0009. A
  // negative result is held at zero (10 - 50 + 10), and then the average stays as it was. It also
  // stays when the quantity is zero or negative, though the value still moves: 0 - 10 + 15 = 5.
  struct Case {
    const char* what;
    double qgia, valgia, cosmp;
    double q, costprec, costmov;
    const char *valgiaAfter, *cosmpAfter;
  } cases[] = {
      {"dearer purchase", 15, 40, 2.6667, 10, 3.00, 3.20, "42.0000", "2.8000"},
      {"four decimals kept", 5, 10, 2.00, 3, 1.0001, 1.0004, "10.0009", "2.0002"},
      {"value cannot go below zero", 5, 10, 2.00, 10, 5.00, 1.00, "0.0000", "2.0000"},
      {"no stock: average cost kept", 0, 0, 2.00, 0, 0, 3.00, "0.0000", "2.0000"},
      {"negative stock: average cost kept", -3, 0, 2.00, 5, 2.00, 3.00, "5.0000", "2.0000"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString code = QStringLiteral("C%1").arg(++n);
    makeItem(data, code, c.qgia, c.valgia, c.cosmp, 1.50);
    ASSERT_TRUE(updateItemCost(data, costUpdate(code.toUtf8().constData(), c.q, c.costprec, c.costmov)));
    const ItemRow item = readItem(data, code);
    EXPECT_EQ(item.valgia, c.valgiaAfter);
    EXPECT_EQ(item.cosmp, c.cosmpAfter);
    // The last cost is taken over in every row, even where the average is kept. The item starts at
    // 1.50, which no row uses as its new cost, so a skipped write would show.
    EXPECT_EQ(item.cofart, money(cur(c.costmov)));
    EXPECT_EQ(item.qgia, money(cur(c.qgia)));
  }
}

TEST_F(StockMovesTest, CostUpdateCopiesTheLineCostsAndLeavesTheBarcodeAlone) {
  makeItem(data, QStringLiteral("A1"), 15, 40, 2.6667, 2.5);
  makeEan(data, QStringLiteral("8001234567890"), QStringLiteral("A1"), 15);
  ItemCostUpdate u = costUpdate("A1", 10, 3.00, 3.20);
  // Each amount differs from the others, so a value written to the wrong column fails the test.
  u.baseCost = cur(4.00);
  u.discount1 = cur(10);
  u.discount2 = cur(5);
  u.discount3 = cur(2.5);
  u.conai = cur(0.03);
  u.discountText = QStringLiteral("10+1");
  ASSERT_TRUE(updateItemCost(data, u));

  // Read directly because ItemRow does not carry these columns.
  auto rs = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  ASSERT_TRUE(rs.seek(QVariant(QStringLiteral("A1"))));
  EXPECT_EQ(money(rs.money(QStringLiteral("cofart"))), "3.2000");
  EXPECT_EQ(money(rs.money(QStringLiteral("cobart"))), "4.0000");
  EXPECT_EQ(money(rs.money(QStringLiteral("sc1art"))), "10.0000");
  EXPECT_EQ(money(rs.money(QStringLiteral("sc2art"))), "5.0000");
  EXPECT_EQ(money(rs.money(QStringLiteral("sc3art"))), "2.5000");
  EXPECT_EQ(money(rs.money(QStringLiteral("conai"))), "0.0300");
  EXPECT_EQ(rs.text(QStringLiteral("scomag")).trimmed().toStdString(), "10+1");
  const EanRow ean = readEan(data, QStringLiteral("8001234567890"));
  EXPECT_EQ(ean.egia, "15.0000");
  EXPECT_EQ(ean.eacq, "0.0000");
}

// ---- Guards -----------------------------------------------------------------

TEST_F(StockMovesTest, RefusalsWriteNothing) {
  makeItem(data, QStringLiteral("A1"), 5, 10, 2, 2);
  makeItem(data, QStringLiteral("D1"), 5, 10, 2, 2, "D");
  makeEan(data, QStringLiteral("8001234567890"), QStringLiteral("A1"), 5);
  makeEan(data, QStringLiteral("8001234567891"), QStringLiteral("D1"), 5);

  // Each row breaks one condition and keeps the others valid. The barcodes exist and belong to A1
  // or D1, so a procedure that skipped the item but still moved the barcode would change the
  // snapshot.
  struct Case {
    const char* what;
    const char* stockSwitch;
    const char* item;
    const char* ean;
  } cases[] = {
      {"document type without stock", "NO", "A1", "8001234567890"},
      {"blank item code", "SI", "", "8001234567890"},
      {"item code after a blank", "SI", " A1", "8001234567890"},
      {"direct item", "SI", "D1", "8001234567891"},
      {"unknown item", "SI", "ZZ", "8001234567890"},
  };
  // Taken once, before the loop: as no call may write, every later state must equal this one.
  const std::string before = snapshot(data);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString stockSwitch = QString::fromUtf8(c.stockSwitch), item = QString::fromUtf8(c.item),
                  ean = QString::fromUtf8(c.ean);
    // Nothing applies: no write, and no failure either.
    EXPECT_TRUE(moveSaleStock(data, {stockSwitch, item, ean, cur(3)}));
    EXPECT_TRUE(receiveStock(data, {stockSwitch, item, ean, cur(3), cur(9), true, app.clock().today()}));
    ItemCostUpdate u = costUpdate(c.item, 3, 1, 9);
    // costUpdate sets "SI", so the row's own switch has to replace it here.
    u.stockSwitch = stockSwitch;
    EXPECT_TRUE(updateItemCost(data, u));
    EXPECT_EQ(snapshot(data), before);
  }
  // A supplier without cost update leaves the item's costs alone.
  ItemCostUpdate u = costUpdate("A1", 3, 1, 9);
  // Item and switch are valid this time, so the flag alone stops the update.
  u.updatesCosts = false;
  EXPECT_TRUE(updateItemCost(data, u));
  EXPECT_EQ(snapshot(data), before);
}

// In SQLite, RAISE(ABORT) undoes the failing statement but not earlier ones in the same
// transaction. An item row already updated would therefore stay changed unless the procedure rolls
// back, which the equal snapshots confirm.
TEST_F(StockMovesTest, ItemAndBarcodeMoveTogetherOrNotAtAll) {
  makeItem(data, QStringLiteral("A1"), 5, 10, 2, 2);
  makeEan(data, QStringLiteral("8001234567890"), QStringLiteral("A1"), 5);
  // The barcode row refuses every change: the item must not move alone.
  ASSERT_TRUE(data.exec(QStringLiteral(
      "CREATE TRIGGER codean_locked BEFORE UPDATE ON codean BEGIN SELECT RAISE(ABORT, 'locked'); END")))
      << data.lastError().toStdString();
  const std::string before = snapshot(data);
  EXPECT_FALSE(sale("A1", "8001234567890", 2));
  EXPECT_EQ(snapshot(data), before);
  EXPECT_FALSE(receipt("A1", "8001234567890", 2, 3));
  EXPECT_EQ(snapshot(data), before);

  // Without a barcode on the line the item still moves.
  EXPECT_TRUE(sale("A1", "", 2));
  EXPECT_EQ(readItem(data, QStringLiteral("A1")).qgia, "3.0000");
}

}  // namespace orva::documents::stock_moves_test
