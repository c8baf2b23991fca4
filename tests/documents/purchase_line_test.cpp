/*
 * Writes supplier order lines straight to a test database and reads back what they did to item and
 * barcode stock. One fixture seeds the item and its barcode and builds write requests that differ
 * in quantity, stock switch and line replaced. The first test is a single running sequence, where
 * each figure depends on the writes before it. The second checks how an order's state and document
 * type choose the switch that the first passes by hand.
 */
#include <gtest/gtest.h>

#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/SupplierOrders.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"

namespace orva::documents {
namespace {

// One item with 100 in stock valued at 1 each and its barcode with 50; the
// lines of supplier order 7 of 2012.
class PurchaseLineTest : public ::testing::Test {
 protected:
  // Must stay declared before the database reference below, whose initialiser calls it: members
  // are initialised in declaration order.
  test::AppFixture app;
  db::Database& data = app.withDataDb();
  const DocumentKey key{1, 2012, 7, QString()};

  void SetUp() override {
    add("articoli", {{"codart", "A"}, {"desart", "PASTA"}, {"cofart", 1.0}, {"cosmp", 1.0}, {"qgia", 100.0},
                     {"valgia", 100.0}, {"qacq", 0.0}, {"dqacq", 0.0}, {"tipges", "M"}});
    add("codean", {{"eanare", "8000000000017"}, {"codare", "A"}, {"egia", 50.0}, {"eacq", 0.0}});
  }
  void add(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    // A failed ASSERT returns from this helper alone, so a calling test body carries on without
    // the row.
    ASSERT_TRUE(rs.update()) << table;
  }
  // Without a WHERE clause this relies on the one item and one barcode seeded. A missing result
  // converts to 0.0, so an expected zero would prove little.
  double value(const char* sql) { return data.scalar(QString::fromLatin1(sql)).toDouble(); }

  LineWrite received(int quantity, const QString& stockSwitch, int takenBack = 0) {
    LineWrite w;
    w.key = key;
    w.held = {key, false};  // the lines alone: no header is read
    w.takenBack = takenBack;
    PurchaseLine line;
    line.item = QStringLiteral("A");
    line.ean = QStringLiteral("8000000000017");
    line.ordered = Currency::fromInt(quantity);
    line.received = Currency::fromInt(quantity);
    // Differs from the seeded unit cost of 1, so the stock value shows which cost was used: ten
    // pieces add 20, not 10.
    line.finishedCost = Currency::fromInt(2);
    w.purchase = line;
    w.stockSwitch = stockSwitch;
    w.receipt = {true, QDate(2012, 3, 10)};
    return w;
  }
};

TEST_F(PurchaseLineTest, AReceivedLineBringsItsGoodsInByTheSwitchItIsGivenAndTakesThemBackWhenDeleted) {
  // An open order moves nothing, whatever its lines hold.
  ASSERT_EQ(writeDocumentLine(data, kSupplierOrderVariants, received(10, QString())).outcome,
            LineWriteOutcome::Written);
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 100.0);

  // A fulfilled one receives at the line's cost, valued since the supplier
  // updates costs: 100 at 1 and 10 at 2.
  ASSERT_EQ(writeDocumentLine(data, kSupplierOrderVariants, received(10, QStringLiteral("SI"), 1)).lineNo, 1);
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 100.0) << "the line held 10 already: no change to receive";
  // Plain SQL drops the row without touching stock, so the next write finds no earlier quantity
  // and all 10 come in.
  ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM ordini")));
  ASSERT_EQ(writeDocumentLine(data, kSupplierOrderVariants, received(10, QStringLiteral("SI"))).lineNo, 1);
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 110.0);
  EXPECT_EQ(value("SELECT valgia FROM articoli"), 120.0);
  EXPECT_EQ(value("SELECT eacq FROM codean"), 10.0);
  EXPECT_EQ(data.scalar(QStringLiteral("SELECT dataacq FROM articoli")).toString(), "2012-03-10");

  // Rewritten with 12 received: the 2 more come in.
  ASSERT_EQ(writeDocumentLine(data, kSupplierOrderVariants, received(12, QStringLiteral("SI"), 1)).lineNo, 1);
  // Only the difference moves: 12 - 10 = 2, taking the item from 110 to 112 and the barcode from
  // 60 to 62.
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 112.0);
  EXPECT_EQ(value("SELECT egia FROM codean"), 62.0);

  // Deleted: the 12 it holds go out again, at its cost.
  const std::optional<db::Recordset> line = DocumentStore(data, kSupplierOrders).line(key, 1);
  ASSERT_TRUE(line);
  ASSERT_TRUE(takeBackLineStock(data, kSupplierOrderVariants, *line, QStringLiteral("SI"), {true, QDate()}));
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 100.0);
  // The value had reached 100 + 12 x 2 = 124, and taking back 12 at 2 removes 24.
  EXPECT_EQ(value("SELECT valgia FROM articoli"), 100.0);
  EXPECT_EQ(value("SELECT egia FROM codean"), 50.0);
}

TEST_F(PurchaseLineTest, AnOrderMovesStockByItsOwnTypeOnlyOnceFulfilled) {
  add("tipodoc", {{"coddoc", "ORDFOR"}, {"numeratore", "OF"}, {"maga", "NO"}});
  add("tipodoc", {{"coddoc", "DDTACQ"}, {"numeratore", "DF"}, {"maga", "SI"}});
  add("tipodoc", {{"coddoc", "RESO"}, {"maga", "SI"}});
  // The padded codes must match types stored without padding. The last case names a type with no
  // row and expects an empty switch.
  const struct {
    const char* fl1ts;
    const char* tipodoc;
    const char* stockSwitch;
  } cases[] = {
      {" ", "DDTACQ       ", ""},  // open: its goods have not come
      {"", "RESO", ""},
      {"C", "DDTACQ", ""},
      {"E", "DDTACQ       ", "SI"},  // its delivery note recorded
      {"E", "ORDFOR", "NO"},
      {"E", "NESSUNO", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(supplierOrderStockSwitch(data, QString::fromLatin1(c.fl1ts), QString::fromLatin1(c.tipodoc)),
              QString::fromLatin1(c.stockSwitch))
        << c.fl1ts << "/" << c.tipodoc;
  // The series comes from the ORDFOR row, not from DDTACQ, which holds DF.
  EXPECT_EQ(supplierOrderSeries(data), "OF");
}

}  // namespace
}  // namespace orva::documents
