#include "purchase/counter_invoice_fixture.h"
#include "purchase/notes/ReceivedLineWrite.h"

namespace orva::purchase {
namespace {

using test::money;

// Order 80 with its delivery note recorded: line 1 received 10 of A at
// 1,50 (already in stock).
class ReceivedLineWriteTest : public test::CounterInvoiceFixture {
 protected:
  void SetUp() override {
    CounterInvoiceFixture::SetUp();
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

// A line received and then deleted leaves the item as its receipt found
// it, on a delivery note as on a counter-invoice: the deletion takes the
// receipt back by the receipt's own rule. A "D" item is left alone both
// ways; the stock, its value, the received counters and the barcode's come
// back. Where the receipt itself valued an empty or negative stock afresh,
// the rule's floors hold both ways: the stock comes back at no value, and
// back at nought the average cost is the finished cost, which the receipt
// handed from the line to the card. The deletion dates nothing.
TEST_F(ReceivedLineWriteTest, ADeletedLineTakesBackExactlyWhatItsReceiptBroughtIn) {
  addInvoice(1);
  const struct {
    const char* name;
    const char* management;  // `tipges`
    double stock, value, average;
    const char *received, *cost;
    const char *stockReceived, *valueReceived;  // the card after the receipt
    const char *valueBack, *averageBack;        // after the deletion (the rest as before)
    bool dated;                                 // the receipt dated the card's last receipt
  } cases[] = {
      {"a never-stocked item below nought", "D", -5, -3, 0.6, "-2", "2,005", "-5.0000", "-3.0000", "-3.0000", "0.6000",
       false},
      {"a never-stocked item on hand", "D", 100, 150, 1.5, "4", "1,25", "100.0000", "150.0000", "150.0000", "1.5000",
       false},
      {"stock and value on hand", "M", 100, 150, 1.5, "4", "1,25", "104.0000", "155.0000", "150.0000", "1.5000", true},
      {"goods sent back from stock on hand", "M", 100, 150, 1.5, "-4", "1,25", "96.0000", "145.0000", "150.0000",
       "1.5000", false},
      {"a negative stock at no value", "M", -5, 0, 0.6, "2", "2,005", "-3.0000", "0.0000", "0.0000", "0.6000", true},
      {"an empty stock", "M", 0, 0, 0.6, "4", "2", "4.0000", "8.0000", "0.0000", "2.0000", true},
      {"a negative stock at a negative value", "M", -5, -3, 0.6, "-2", "2,005", "-7.0000", "0.0000", "0.0000",
       "0.6000", false},
  };
  const QString ean = QStringLiteral("8000000000017");
  const QDate lastReceipt(2012, 1, 15);
  for (const ReceivedDocument document : {ReceivedDocument::Note, ReceivedDocument::CounterInvoice}) {
    const bool note = document == ReceivedDocument::Note;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(note ? "note: " : "counter-invoice: ") + c.name);
      ASSERT_TRUE(data.exec("UPDATE articoli SET tipges = ?, qgia = ?, valgia = ?, cosmp = ?, cofart = 0.6, "
                            "qacq = 10, dqacq = 10, dataacq = ? WHERE codart = 'A'",
                            {QString::fromLatin1(c.management), c.stock, c.value, c.average, lastReceipt}));
      ASSERT_TRUE(data.exec("UPDATE codean SET egia = 20, eacq = 8 WHERE eanare = ?", {ean}));
      const auto counters = [&] {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(QString::fromStdString(itemMoney("A", "qacq")), QString::fromStdString(itemMoney("A", "dqacq")),
                 value("SELECT egia FROM codean WHERE eanare = ?", {ean}).toString(),
                 value("SELECT eacq FROM codean WHERE eanare = ?", {ean}).toString());
      };
      const QString countersBefore = counters();
      const std::string stock = itemMoney("A", "qgia");

      ReceivedLineWrite w = write(0, "A", c.received, c.cost);
      w.document = document;
      w.key = note ? order(80) : invoiceKey(1);
      w.line.ean = ean;
      const ReceivedLineResult received = writeReceivedLine(data, w, kToday);
      ASSERT_EQ(received.outcome, ReceivedLineOutcome::Written);
      EXPECT_EQ(itemMoney("A", "qgia"), c.stockReceived);
      EXPECT_EQ(itemMoney("A", "valgia"), c.valueReceived);

      ASSERT_EQ(deleteReceivedLine(data, document, w.key, received.lineNo, kToday), ReceivedLineOutcome::Written);
      EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE bnumer = ? AND bns = ?")
                          .arg(note ? QStringLiteral("ordini") : QStringLiteral("ordinif")),
                      {w.key.number, received.lineNo}),
                0);
      EXPECT_EQ(itemMoney("A", "qgia"), stock);
      EXPECT_EQ(itemMoney("A", "valgia"), c.valueBack);
      EXPECT_EQ(itemMoney("A", "cosmp"), c.averageBack);
      EXPECT_EQ(counters(), countersBefore);
      EXPECT_EQ(value("SELECT dataacq FROM articoli WHERE codart = 'A'").toDate(), c.dated ? kToday : lastReceipt);
    }
  }
}

}  // namespace
}  // namespace orva::purchase
