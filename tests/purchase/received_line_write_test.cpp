#include "purchase/notes/ReceivedLineWrite.h"
#include "purchase/receipts_fixture.h"

namespace orva::purchase {
namespace {

using test::money;

// Order 80 with its delivery note recorded: line 1 received 10 of A at
// 1,50 (already in stock).
class ReceivedLineWriteTest : public test::ReceiptsFixture {
 protected:
  void SetUp() override {
    ReceiptsFixture::SetUp();
    addOrder(80, "E", "B", QStringLiteral("DDTACQ"));
    addLine(80, 1, "A", 10, 10, 1.5);
  }
  static Currency c(const char* text) { return parseTypedAmount(QString::fromLatin1(text)).value(); }
  ReceivedLineWrite write(int lineNo, const QString& item, const char* received, const char* cost) {
    ReceivedLineWrite w;
    w.key = order(80);
    w.lineNo = lineNo;
    w.line.item = item;
    w.line.ordered = c(received);
    w.line.received = c(received);
    w.line.baseCost = c(cost);
    w.line.finishedCost = c(cost);
    w.line.discount1 = c("10");
    w.line.vat = QStringLiteral("04");
    return w;
  }
};

TEST_F(ReceivedLineWriteTest, AnEditedLineMovesTheChangeAndRevaluesWhatCameBefore) {
  ASSERT_EQ(writeReceivedLine(data, write(1, "A", "12", "1,60"), kToday).outcome, ReceivedLineOutcome::Written);
  // 2 more at 1,60 (+3,20) and the 10 received before from 1,50 to 1,60 (+1,00).
  EXPECT_EQ(itemMoney("A", "qgia"), "102.0000");
  EXPECT_EQ(itemMoney("A", "valgia"), "154.2000");
  EXPECT_EQ(itemMoney("A", "cofart"), "1.6000");
  EXPECT_EQ(itemMoney("A", "sc1art"), "10.0000");
  EXPECT_EQ(lineField(80, 1, "quanci").toDouble(), 12.0);
}

TEST_F(ReceivedLineWriteTest, ANewLineReceivesItsWholeQuantityOnce) {
  const ReceivedLineResult r = writeReceivedLine(data, write(0, "B", "12", "1,50"), kToday);
  ASSERT_EQ(r.outcome, ReceivedLineOutcome::Written);
  EXPECT_EQ(r.lineNo, 2);
  EXPECT_EQ(itemMoney("B", "qgia"), "112.0000");
  EXPECT_EQ(itemMoney("B", "valgia"), "168.0000");
  EXPECT_EQ(itemMoney("B", "cofart"), "1.5000");
}

TEST_F(ReceivedLineWriteTest, AnUnchangedLineMovesNothing) {
  const QString before = itemState("A");
  ReceivedLineWrite same = write(1, "A", "10", "1,50");
  same.line.discount1 = Currency();
  ASSERT_EQ(writeReceivedLine(data, same, kToday).outcome, ReceivedLineOutcome::Written);
  EXPECT_EQ(itemState("A"), before);
}

TEST_F(ReceivedLineWriteTest, RefusalsAndFailuresLeaveLineStockAndCosts) {
  const QString before = itemState("A") + itemState("B");
  EXPECT_EQ(writeReceivedLine(data, write(1, "B", "12", "1,60"), kToday).outcome, ReceivedLineOutcome::ItemsDiffer);
  refuseWrites("articoli");
  EXPECT_EQ(writeReceivedLine(data, write(1, "A", "12", "1,60"), kToday).outcome, ReceivedLineOutcome::Failed);
  EXPECT_EQ(lineField(80, 1, "quanci").toDouble(), 10.0);
  EXPECT_EQ(lineField(80, 1, "costof").toDouble(), 1.5);
  EXPECT_EQ(itemState("A") + itemState("B"), before);
  ASSERT_TRUE(data.exec("UPDATE testao SET fl2ts = 'F' WHERE numero = 80"));
  EXPECT_EQ(writeReceivedLine(data, write(1, "A", "12", "1,60"), kToday).outcome, ReceivedLineOutcome::Locked);
  EXPECT_EQ(deleteReceivedLine(data, ReceivedDocument::Note, order(80), 1, kToday), ReceivedLineOutcome::Locked);
}

TEST_F(ReceivedLineWriteTest, DeletingALineTakesItsGoodsOut) {
  ASSERT_EQ(deleteReceivedLine(data, ReceivedDocument::Note, order(80), 1, kToday), ReceivedLineOutcome::Written);
  EXPECT_EQ(itemMoney("A", "qgia"), "90.0000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 80"), 0);
}

}  // namespace
}  // namespace orva::purchase
