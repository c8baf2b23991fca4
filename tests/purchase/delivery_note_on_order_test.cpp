/*
 * Records a supplier's delivery note on an order with recordDeliveryNote() and takes it back with
 * cancelSupplierNote(), checking the order's header and the item's stock after each. The cases
 * start from order 50, and those about cancelling record the note first, since that is what brings
 * the goods in. Where a call is refused or fails, the item's state is compared with the one taken
 * before it, as header and stock have to change together or not at all.
 */
#include "purchase/notes/SupplierNote.h"
#include "purchase/orders/DeliveryNoteOnOrder.h"
#include "purchase/receipts_fixture.h"
#include "support/SecondUser.h"

namespace orva::purchase {
namespace {

using test::money;

class DeliveryNoteOnOrderTest : public test::ReceiptsFixture {
 protected:
  // The same note at each call. Its number B-77 and its date are what findSupplierNote() later
  // looks it up by.
  DeliveryNoteOnOrder note() {
    DeliveryNoteOnOrder n;
    n.number = QStringLiteral("B-77");
    n.date = QDate(2012, 4, 20);
    n.weight = Currency::fromInt(12);
    n.packages = Currency::fromInt(3);
    n.expenses = Currency::fromInt(20);
    n.causale = QStringLiteral("VENDITA");
    n.note = QStringLiteral("CONSEGNA PARZIALE");
    return n;
  }
  // Order 50: A received 10 at 1,50 with discounts 10, 5 and 2; B ordered
  // but not received; a text line.
  void addOrder50() {
    addOrder(50);
    addLine(50, 1, "A", 12, 10, 1.5);
    ASSERT_TRUE(data.exec("UPDATE ordini SET sc1ord = 10, sc2ord = 5, sc3ord = 2, costob = 1.8 WHERE bns = 1"));
    addLine(50, 2, "B", 4, 0.0, 2.0);
    addLine(50, 3, " NOTA", 0, 0.0, 0.0);
  }
};

TEST_F(DeliveryNoteOnOrderTest, RecordsTheNoteAndReceivesEachLineWithItsCostsCrossed) {
  addOrder50();
  // B is ordered but not received, so its whole state must come through the recording unchanged.
  const QString untouched = itemState("B");
  ASSERT_EQ(recordDeliveryNote(data, order(50), note(), kToday), DeliveryNoteRecording::Recorded);

  // "E" and "B" together mark the order as fulfilled by a note; a second recording is refused on
  // such an order.
  EXPECT_EQ(orderField(50, "fl1ts").toString(), "E");
  EXPECT_EQ(orderField(50, "fl2ts").toString(), "B");
  EXPECT_EQ(orderField(50, "tipodoc").toString().trimmed(), "DDTACQ");
  EXPECT_EQ(orderField(50, "numbol").toString(), "B-77");
  EXPECT_EQ(orderField(50, "causa").toString(), "VENDITA");
  // 10 in at 1,50: the value grows by 15,00.
  EXPECT_EQ(itemMoney("A", "qgia"), "110.0000");
  // 150,00 before and 10 x 1,50 = 15,00 on top; at the base cost of 1,80 it would have come to
  // 168,00.
  EXPECT_EQ(itemMoney("A", "valgia"), "165.0000");
  EXPECT_EQ(itemMoney("A", "qacq"), "10.0000");
  // The item's first discount takes the line's second, its second the first.
  EXPECT_EQ(itemMoney("A", "sc1art"), "5.0000");
  EXPECT_EQ(itemMoney("A", "sc2art"), "10.0000");
  EXPECT_EQ(itemMoney("A", "sc3art"), "2.0000");
  // The base cost comes from the line's costob, not from the 1,50 the goods came in at.
  EXPECT_EQ(itemMoney("A", "cobart"), "1.8000");
  EXPECT_EQ(itemState("B"), untouched);
}

// Two clerks recording the supplier's note on one order at once: the
// order's state is read where the note is written, so the second finds the
// order fulfilled and the goods come in once.
TEST_F(DeliveryNoteOnOrderTest, TwoClerksRecordingOneNoteReceiveTheGoodsOnce) {
  addOrder50();
  DeliveryNoteRecording theirs = DeliveryNoteRecording::Failed;
  DeliveryNoteRecording mine = DeliveryNoteRecording::Failed;
  {
    // The other clerk's whole recording runs just before the next transaction on `data` begins,
    // that is, inside the call below and ahead of its writing.
    test::SecondUserBeforeNextBegin other(
        data, [&](db::Database& own) { theirs = recordDeliveryNote(own, order(50), note(), kToday); });
    mine = recordDeliveryNote(data, order(50), note(), kToday);
    // Without this check a hook that never ran would leave a plain single recording.
    ASSERT_TRUE(other.acted());
  }
  EXPECT_EQ(theirs, DeliveryNoteRecording::Recorded);
  EXPECT_EQ(mine, DeliveryNoteRecording::Fulfilled);
  EXPECT_EQ(deliveryNoteRecordingMessage(mine), kMsgOrderAlreadyFulfilled);
  // Goods received twice would give 120 and 20.
  EXPECT_EQ(itemMoney("A", "qgia"), "110.0000");
  EXPECT_EQ(itemMoney("A", "qacq"), "10.0000");
}

TEST_F(DeliveryNoteOnOrderTest, RefusalsWriteNothing) {
  addOrder50();
  // Already fulfilled from the start, though without a note number, so a number written despite
  // the refusal would show.
  addOrder(51, "E", "B");
  addLine(51, 1, "A", 5, 5, 1.0);
  const QString before = itemState("A");
  EXPECT_EQ(recordDeliveryNote(data, order(51), note(), kToday), DeliveryNoteRecording::Fulfilled);
  EXPECT_TRUE(orderField(51, "numbol").isNull());
  // An order that does not exist is reported as such, and no header is created for it.
  EXPECT_EQ(recordDeliveryNote(data, order(99), note(), kToday), DeliveryNoteRecording::NoOrder);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao WHERE numero = 99"), 0);

  // A store that refuses the item's update leaves the order open too.
  refuseWrites("articoli");
  EXPECT_EQ(recordDeliveryNote(data, order(50), note(), kToday), DeliveryNoteRecording::Failed);
  // The header must be as it was although only the item's write was refused. Trimmed, so that a
  // mark of blanks counts as empty.
  EXPECT_EQ(orderField(50, "fl1ts").toString().trimmed(), "");
  EXPECT_TRUE(orderField(50, "numbol").isNull());
  EXPECT_EQ(itemState("A"), before);
}

TEST_F(DeliveryNoteOnOrderTest, ATypeThatMovesNoStockRecordsTheNoteAlone) {
  addOrder50();
  // DDTACQ is the type a recording gives the order, so its stock setting decides whether the goods
  // move. The order is fulfilled either way.
  ASSERT_TRUE(data.exec("UPDATE tipodoc SET maga = 'NO' WHERE coddoc = 'DDTACQ'"));
  const QString before = itemState("A");
  ASSERT_EQ(recordDeliveryNote(data, order(50), note(), kToday), DeliveryNoteRecording::Recorded);
  EXPECT_EQ(orderField(50, "fl1ts").toString(), "E");
  EXPECT_EQ(itemState("A"), before);
}

TEST_F(DeliveryNoteOnOrderTest, CancellingTheNoteTakesItsGoodsOutAndReopensTheOrder) {
  addOrder50();
  const std::string before = itemMoney("A", "qgia");
  ASSERT_EQ(recordDeliveryNote(data, order(50), note(), kToday), DeliveryNoteRecording::Recorded);
  // The number is given with trailing blanks and must still find the note stored as "B-77".
  const std::optional<documents::DocumentKey> found =
      findSupplierNote(data, kCompany, QStringLiteral("B-77  "), QDate(2012, 4, 20), kOrderSeries);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->number, 50);
  // Another company's note of the same number and date is not this one.
  EXPECT_FALSE(findSupplierNote(data, kCompany + 1, QStringLiteral("B-77"), QDate(2012, 4, 20), kOrderSeries));

  ASSERT_EQ(cancelSupplierNote(data, *found, kToday), NoteCancellation::Cancelled);
  EXPECT_EQ(itemMoney("A", "qgia"), before);
  EXPECT_EQ(orderField(50, "fl2ts").toString(), "O");
  EXPECT_EQ(orderField(50, "fl1ts").toString().trimmed(), "");
  // After a cancellation the note's number is an empty text, not null as on an order that never
  // had a note; its date does go back to null.
  EXPECT_EQ(orderField(50, "numbol").toString(), "");
  EXPECT_TRUE(orderField(50, "datbol").isNull());
  // The line keeps its 10 received: only the stock movement is undone.
  EXPECT_EQ(lineField(50, 1, "quanci").toDouble(), 10.0);
}

TEST_F(DeliveryNoteOnOrderTest, ANoteInACounterInvoiceCannotBeCancelled) {
  addOrder50();
  ASSERT_EQ(recordDeliveryNote(data, order(50), note(), kToday), DeliveryNoteRecording::Recorded);
  // Puts the order in the state of a note taken into a counter-invoice; from there the
  // cancellation must leave stock and note number alone.
  ASSERT_TRUE(data.exec("UPDATE testao SET fl2ts = 'F' WHERE numero = 50"));
  const QString received = itemState("A");
  EXPECT_EQ(cancelSupplierNote(data, order(50), kToday), NoteCancellation::Invoiced);
  EXPECT_EQ(itemState("A"), received);
  EXPECT_EQ(orderField(50, "numbol").toString(), "B-77");
}

TEST_F(DeliveryNoteOnOrderTest, AFailedCancellationChangesNothing) {
  addOrder50();
  ASSERT_EQ(recordDeliveryNote(data, order(50), note(), kToday), DeliveryNoteRecording::Recorded);
  const QString received = itemState("A");
  // Refused only after the recording, which writes testao itself. The goods must not leave the
  // stock if the header cannot be reopened.
  refuseWrites("testao");
  EXPECT_EQ(cancelSupplierNote(data, order(50), kToday), NoteCancellation::Failed);
  EXPECT_EQ(itemState("A"), received);
}

}  // namespace
}  // namespace orva::purchase
