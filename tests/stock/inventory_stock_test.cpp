/*
 * Runs inventories through their whole life against the fixture's database and checks what each
 * step does to the stock. Lines are written first, confirmInventory then moves their counts into
 * the item (articoli) and its barcode (codean) and marks line and header, and a deletion takes
 * back what was moved. Most checks compare figures joined into one text, or whole snapshots where
 * a refused, failed or stopped run has to leave the data as it was. The second half does the same
 * for whole inventories, whose lines are generated from the stocked items. Inventory numbers
 * matter: a test that reuses 12 relies on the earlier one being rolled back or deleted.
 */
#include <gtest/gtest.h>

#include "stock/Inventory.h"
#include "stock/InventoryStock.h"
#include "stock/WholeInventory.h"
#include "stock/InventoryFixture.h"

namespace orva::stock {
namespace {

using documents::InventoryCountRule;
using test_support::InventoryFixture;

// Passed to every confirmation and expected back in datainv, so the results do not depend on the
// day the tests run.
const QDate kToday(2012, 5, 2);

// One item with one barcode, so queries without a WHERE clause can read or update "the" item in
// most of these tests.
class InventoryStockTest : public InventoryFixture {
 protected:
  // Item A: qinv 10, qgia 4, valgia 8, qacq 30, qven 25, qres 3, cosmp 2;
  // its barcode 8000000000017 with einv 10, egia 4, eacq 30, even 25, eres 3.
  void SetUp() override {
    InventoryFixture::SetUp();
    // Value 8 over stock 4 equals cosmp 2, so an average cost recomputed after a full reversal
    // comes out at 2.0 again. The stock is not what the counters give, 10 + 30 - 25 - 3 = 12:
    // setting a count of 12 therefore moves qgia by 8 and still leaves qinv at 10.
    add("articoli", {{"codart", "A"}, {"desart", "ACQUA"}, {"cofart", 1.25}, {"cosmp", 2.0}, {"qinv", 10.0},
                     {"qgia", 4.0}, {"valgia", 8.0}, {"qacq", 30.0}, {"qven", 25.0}, {"qres", 3.0}, {"tipges", "M"},
                     {"ivart", "20"}});
    add("codean", {{"eanare", "8000000000017"}, {"codare", "A"}, {"einv", 10.0}, {"egia", 4.0}, {"eacq", 30.0},
                   {"even", 25.0}, {"eres", 3.0}});
  }
  // Joins the four figures in the order the expected texts use: qinv, qgia, valgia, cosmp. Real
  // columns print with their decimal, hence "10.0" and not "10". A NULL in one column would turn
  // the whole text into NULL, so the comparison fails instead of hiding it.
  QString itemFigures() {
    return value("SELECT qinv || '/' || qgia || '/' || valgia || '/' || cosmp FROM articoli WHERE codart = 'A'")
        .toString();
  }
  QString barcodeFigures() {
    return value("SELECT einv || '/' || egia FROM codean WHERE eanare = '8000000000017'").toString();
  }
};

// Each rule is confirmed and then undone, so both cases start from the same figures. Adding 6 at
// 1.25 gives 10 + 6 = 16 counted, 4 + 6 = 10 in stock and 8 + 7.5 = 15.5 in value. Setting 12 at 2
// gives a stock of 12 worth 24. The average cost stays 2.0 in both, although 15.5 / 10 would be
// 1.55: a confirmation does not recompute it.
TEST_F(InventoryStockTest, ConfirmationAddsOrSetsTheCountsAndMarksLinesAndHeader) {
  struct Case {
    InventoryCountRule rule;
    const char* quantity;
    const char* cost;
    const char* item;     // qinv/qgia/valgia/cosmp
    const char* barcode;  // einv/egia
  };
  const Case cases[] = {
      {InventoryCountRule::AddToStock, "6", "1.25", "16.0/10.0/15.5/2.0", "16.0/10.0"},
      // The count back-computed over receipts, sales and returns: 12 + 25 + 3 - 30.
      {InventoryCountRule::SetStock, "12", "2", "10.0/12.0/24.0/2.0", "10.0/12.0"},
  };
  // Each case takes its own inventory number, since deleting the single line below is not a
  // deletion of the whole inventory.
  int number = 12;
  for (const Case& c : cases) {
    ASSERT_EQ(line(number, "A", c.quantity, c.cost, "20", "8000000000017").outcome, InventoryLineOutcome::Written);
    ASSERT_EQ(confirmInventory(data, key(number), c.rule, kToday), Confirmation::Registered) << number;
    EXPECT_EQ(itemFigures(), QString::fromLatin1(c.item)) << number;
    EXPECT_EQ(barcodeFigures(), QString::fromLatin1(c.barcode)) << number;
    EXPECT_EQ(value("SELECT datainv FROM articoli").toDate(), kToday);
    EXPECT_EQ(value("SELECT regis FROM invte WHERE numero = ?", {number}).toString(), QStringLiteral("R"));
    EXPECT_EQ(value("SELECT bflag1 FROM invmo WHERE bnumer = ?", {number}).toString(), QStringLiteral("E"));
    // Deleting the registered line takes back exactly what it moved.
    ASSERT_EQ(deleteInventoryLine(data, kSingleItemsInventory, key(number), 1), InventoryDeletion::Deleted);
    EXPECT_EQ(itemFigures(), QStringLiteral("10.0/4.0/8.0/2.0")) << number;
    EXPECT_EQ(barcodeFigures(), QStringLiteral("10.0/4.0")) << number;
    ++number;
  }
}

// Setting stock with an uncounted line must not be read as a count of zero, which would empty the
// item. The figures stay, yet the line is still marked "E" and the item still gets the inventory
// date.
TEST_F(InventoryStockTest, AnUncountedLineOfAWholeInventoryMovesNothingWhenSettingStock) {
  ASSERT_EQ(createWholeInventory(data, header(12, kWholeInventory), 0).lines.outcome, StockedItemsOutcome::Added);
  ASSERT_EQ(confirmInventory(data, key(12), InventoryCountRule::SetStock, kToday), Confirmation::Registered);
  EXPECT_EQ(itemFigures(), QStringLiteral("10.0/4.0/8.0/2.0"));
  EXPECT_EQ(value("SELECT datainv FROM articoli").toDate(), kToday);
  EXPECT_EQ(value("SELECT bflag1 FROM invmo").toString(), QStringLiteral("E"));
}

// Inventory 14 is confirmed before the snapshot, so the comparison covers just the three refusals:
// 99 has no header, 13 has a header without lines, 14 is registered. Each reason has its own
// result, and 13 must not end up marked as registered.
TEST_F(InventoryStockTest, TheConfirmationRefusesWhatItCannotRegisterAndChangesNothing) {
  // No header; an inventory without lines; one registered already.
  ASSERT_EQ(saveInventoryHeader(data, header(13)), InventorySave::Created);
  ASSERT_EQ(line(14, "A", "6", "1", "20", "8000000000017").outcome, InventoryLineOutcome::Written);
  ASSERT_EQ(confirmInventory(data, key(14), InventoryCountRule::AddToStock, kToday), Confirmation::Registered);
  const QString before = snapshot();
  EXPECT_EQ(confirmInventory(data, key(99), InventoryCountRule::AddToStock, kToday), Confirmation::NoHeader);
  EXPECT_EQ(confirmInventory(data, key(13), InventoryCountRule::AddToStock, kToday), Confirmation::NoLines);
  EXPECT_EQ(confirmInventory(data, key(14), InventoryCountRule::AddToStock, kToday), Confirmation::AlreadyRegistered);
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(value("SELECT regis FROM invte WHERE numero = 13").toString().isEmpty());
}

TEST_F(InventoryStockTest, ARegisteredLineIsNeverRegisteredTwice) {
  ASSERT_EQ(line(12, "A", "6", "1.25", "20", "8000000000017").outcome, InventoryLineOutcome::Written);
  // A line marked registered by an earlier run (the header left open).
  ASSERT_EQ(line(12, "A", "100", "1", "20", "8000000000017").outcome, InventoryLineOutcome::Written);
  data.exec(QStringLiteral("UPDATE invmo SET bflag1 = 'E' WHERE bns = 2"));
  ASSERT_EQ(confirmInventory(data, key(12), InventoryCountRule::AddToStock, kToday), Confirmation::Registered);
  EXPECT_EQ(itemFigures(), QStringLiteral("16.0/10.0/15.5/2.0"));
}

// An item deleted between the count and its confirmation: its line moves
// nothing, not even its barcode, stays unregistered and is named; the
// inventory stays open, and a later confirmation registers only that line.
TEST_F(InventoryStockTest, ALineWhoseItemIsGoneIsNamedAndLeftUnregistered) {
  add("articoli", {{"codart", "B"}, {"desart", "BIRRA"}, {"cofart", 1.0}, {"qgia", 2.0}, {"tipges", "M"}});
  add("codean", {{"eanare", "8000000000024"}, {"codare", "B"}, {"egia", 2.0}});
  ASSERT_EQ(line(12, "A", "6", "1.25", "20", "8000000000017").outcome, InventoryLineOutcome::Written);
  ASSERT_EQ(line(12, "B", "5", "1", "20", "8000000000024").outcome, InventoryLineOutcome::Written);
  ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM articoli WHERE codart = 'B'")));

  QList<LeftOutLine> leftOut;
  ASSERT_EQ(confirmInventory(data, key(12), InventoryCountRule::AddToStock, kToday, {}, &leftOut),
            Confirmation::LinesLeftOut);
  ASSERT_EQ(leftOut.size(), 1);
  EXPECT_EQ(leftOut[0].lineNo, 2);
  EXPECT_EQ(leftOut[0].item, QStringLiteral("B"));
  EXPECT_EQ(itemFigures(), QStringLiteral("16.0/10.0/15.5/2.0"));
  EXPECT_EQ(value("SELECT einv || '/' || egia FROM codean WHERE eanare = '8000000000024'").toString(),
            QStringLiteral("0.0/2.0"));
  EXPECT_EQ(value("SELECT group_concat(bflag1, '') FROM (SELECT bflag1 FROM invmo ORDER BY bns)").toString(),
            QStringLiteral("EV"));
  EXPECT_TRUE(value("SELECT regis FROM invte WHERE numero = 12").toString().isEmpty());

  // The item back on file: only its line is registered now.
  add("articoli", {{"codart", "B"}, {"desart", "BIRRA"}, {"cofart", 1.0}, {"qgia", 2.0}, {"tipges", "M"}});
  ASSERT_EQ(confirmInventory(data, key(12), InventoryCountRule::AddToStock, kToday, {}, &leftOut),
            Confirmation::Registered);
  EXPECT_TRUE(leftOut.isEmpty());
  EXPECT_EQ(itemFigures(), QStringLiteral("16.0/10.0/15.5/2.0"));
  EXPECT_DOUBLE_EQ(item("qgia", "B"), 7.0);
  EXPECT_EQ(value("SELECT regis FROM invte WHERE numero = 12").toString(), QStringLiteral("R"));
}

// A registered line whose item was deleted afterwards gives its barcode
// back what the confirmation moved into it.
TEST_F(InventoryStockTest, DeletingARegisteredLineOfAGoneItemGivesBackItsBarcode) {
  ASSERT_EQ(line(12, "A", "6", "1.25", "20", "8000000000017").outcome, InventoryLineOutcome::Written);
  ASSERT_EQ(confirmInventory(data, key(12), InventoryCountRule::AddToStock, kToday), Confirmation::Registered);
  ASSERT_EQ(barcodeFigures(), QStringLiteral("16.0/10.0"));
  ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM articoli WHERE codart = 'A'")));
  ASSERT_EQ(deleteInventoryLine(data, kSingleItemsInventory, key(12), 1), InventoryDeletion::Deleted);
  EXPECT_EQ(barcodeFigures(), QStringLiteral("10.0/4.0"));
  EXPECT_EQ(value("SELECT flagean FROM codean").toString(), QStringLiteral("S"));
}

// What was moved has to be remembered apart from the line's editable quantity and cost. Undoing by
// the edited line would take back 99 at 7, while the confirmation moved 10 at 2.5; the right
// result is 30 - 10 = 20 in stock and 75 - 25 = 50 in value, so 50 / 20 = 2.5 on average.
TEST_F(InventoryStockTest, ReversalTakesBackWhatWasMovedAfterAnEditWithOrWithoutBarcode) {
  // The item with qinv 0, qgia 20, valgia 50: a count of 10 at 2.5 adds
  // 10/10/25; the line is then edited to 99 and deleted.
  data.exec(QStringLiteral("UPDATE articoli SET qinv = 0, qgia = 20, valgia = 50, cosmp = 2.5"));
  for (const char* ean : {"8000000000017", ""}) {
    ASSERT_EQ(line(12, "A", "10", "2.5", "20", QString::fromLatin1(ean)).outcome, InventoryLineOutcome::Written);
    ASSERT_EQ(confirmInventory(data, key(12), InventoryCountRule::AddToStock, kToday), Confirmation::Registered) << ean;
    EXPECT_EQ(itemFigures(), QStringLiteral("10.0/30.0/75.0/2.5")) << ean;
    InventoryLineRequest edit;
    edit.header = header(12, kSingleItemsInventory, 12);
    edit.takenBack = 1;
    edit.state = QStringLiteral("E");
    edit.entry = {"A", QString::fromLatin1(ean), "ACQUA", "99", "7", "20", "PZ"};
    ASSERT_EQ(writeInventoryLine(data, edit).outcome, InventoryLineOutcome::Written);
    ASSERT_EQ(deleteInventory(data, key(12)), InventoryDeletion::Deleted);
    EXPECT_EQ(itemFigures(), QStringLiteral("0.0/20.0/50.0/2.5")) << ean;
    EXPECT_EQ(barcodeFigures(), QStringLiteral("10.0/4.0")) << ean;
    // Sets the last used number back to 11 so that the second pass, without a barcode, can create
    // inventory 12 again.
    data.exec(QStringLiteral("UPDATE numeri SET ultnum = 11"));
  }
  EXPECT_EQ(value("SELECT flagean FROM codean").toString(), QStringLiteral("S"));
}

// The reversal recomputes cosmp as value over stock when some stock remains: (75 - 25) / (30 - 10)
// = 2.5. With 10 - 10 = 0 there is nothing to divide by, and with 5 - 10 = -5 the quotient would
// be negative, so both keep the old cost. Stock itself may go below zero.
TEST_F(InventoryStockTest, TheAverageCostFollowsOnlyWhileStockStaysAboveZero) {
  struct Case {
    double stockBefore, valueBefore;
    const char* after;
  };
  // A registered 10 at 2.5 (value 25) taken back from stocks of 30, 10 and 5.
  const Case cases[] = {{30, 75, "0.0/20.0/50.0/2.5"}, {10, 50, "0.0/0.0/25.0/9.0"}, {5, 50, "0.0/-5.0/25.0/9.0"}};
  int number = 12;
  for (const Case& c : cases) {
    ASSERT_EQ(line(number, "A", "10", "2.5").outcome, InventoryLineOutcome::Written);
    ASSERT_EQ(confirmInventory(data, key(number), InventoryCountRule::AddToStock, kToday), Confirmation::Registered);
    // Replaces the figures after the confirmation, as if other movements had happened in between.
    // The cost of 9 matches no quotient in the cases, so a 9.0 in the result proves it was left
    // alone.
    data.exec(QStringLiteral("UPDATE articoli SET qinv = 10, qgia = ?, valgia = ?, cosmp = 9"),
              {c.stockBefore, c.valueBefore});
    ASSERT_EQ(deleteInventoryLine(data, kSingleItemsInventory, key(number), 1), InventoryDeletion::Deleted);
    EXPECT_EQ(itemFigures(), QString::fromLatin1(c.after)) << c.stockBefore;
    ++number;
  }
}

TEST_F(InventoryStockTest, EnteredAndNoteLinesAreDeletedWithoutTouchingStock) {
  ASSERT_EQ(line(12, "A", "10", "2.5", "20", "8000000000017").outcome, InventoryLineOutcome::Written);
  InventoryLineRequest note;
  note.header = header(12, kSingleItemsInventory, 12);
  note.noteLine = true;
  note.entry = {{}, {}, "nota", "", "", "", "PZ"};
  ASSERT_EQ(writeInventoryLine(data, note).outcome, InventoryLineOutcome::Written);
  data.exec(QStringLiteral("UPDATE invmo SET bflag1 = 'E' WHERE bns = 2"));
  ASSERT_EQ(deleteInventoryLine(data, kSingleItemsInventory, key(12), 1), InventoryDeletion::Deleted);
  ASSERT_EQ(deleteInventoryLine(data, kSingleItemsInventory, key(12), 2), InventoryDeletion::Deleted);
  EXPECT_EQ(itemFigures(), QStringLiteral("10.0/4.0/8.0/2.0"));
  EXPECT_EQ(deleteInventoryLine(data, kSingleItemsInventory, key(12), 2), InventoryDeletion::NoLine);
}

// Four items added in an order that is neither by code nor by description, so a sorted result
// cannot come about by chance. D1 differs by its kind "D" and is expected in no inventory,
// although it has a stock of 9; C1 has a stock of zero and is expected.
class WholeInventoryTest : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    struct Item {
      const char* code;
      const char* description;
      const char* kind;
      int group;
      double stock;
    };
    for (const Item& i : {Item{"Z1", "ZUCCHERO", "M", 1, 7}, Item{"B1", "BISCOTTI", "M", 2, 3},
                          Item{"C1", "CAFFE", "M", 1, 0}, Item{"D1", "DETERSIVO", "D", 1, 9}})
      add("articoli", {{"codart", i.code}, {"desart", i.description}, {"tipges", i.kind}, {"codgru", i.group},
                       {"qgia", i.stock}, {"cofart", 2.0}, {"cosmp", 1.5}, {"ivart", "10"}, {"umart", "PZ"},
                       {"imbart", 6}});
    // Z1 has two barcodes: the first one added is its first.
    add("codean", {{"eanare", "8000000000024"}, {"codare", "Z1"}});
    // This code sorts before the first one, so picking the lowest barcode instead of the first
    // added would be noticed.
    add("codean", {{"eanare", "8000000000017"}, {"codare", "Z1"}});
    add("codean", {{"eanare", "8000000000031"}, {"codare", "B1"}});
  }
  // One text per line: number, item, barcode, stock, state, quantity. The ifnull is needed because
  // joining a NULL quantity makes the whole text NULL, and group_concat skips NULLs, so an
  // uncounted line would vanish from the result.
  QString lines() {
    return value("SELECT group_concat(bns || ':' || trim(articoli) || ':' || eanrig || ':' || giacenza || ':' || "
                 "bflag1 || ':' || ifnull(quantita, '-'), ' ') FROM (SELECT * FROM invmo ORDER BY bns)")
        .toString();
  }
};

// Group 0 stands for all groups. An item without a barcode gets a blank-padded one, the quantity
// stays NULL until it is counted, and costs, VAT and packing are copied from the item. Creating
// the inventory also moves the last used number on to 12.
TEST_F(WholeInventoryTest, AllGroupsGiveOneLinePerStockedItemInDescriptionOrder) {
  const NewWholeInventory made = createWholeInventory(data, header(12, kWholeInventory), 0);
  ASSERT_EQ(made.header, InventorySave::Created);
  ASSERT_EQ(made.lines.added, 3);
  EXPECT_EQ(lines(), QStringLiteral("1:B1:8000000000031:3.0:V:- 2:C1:             :0.0:V:- "
                                    "3:Z1:8000000000024:7.0:V:-"));
  EXPECT_EQ(value("SELECT cliente || '|' || tipodoc FROM invte").toString(), QStringLiteral("2|INVENTARIO   "));
  EXPECT_EQ(value("SELECT prezzo || '|' || costof || '|' || cosmp || '|' || iva || '|' || imballo || '|' || totrig "
                  "FROM invmo WHERE bns = 1")
                .toString(),
            QStringLiteral("2.0|2.0|1.5|10|6|0.0"));
  EXPECT_EQ(ultnum(), 12);
}

TEST_F(WholeInventoryTest, AddingAGroupAddsOnlyTheItemsTheInventoryLacks) {
  ASSERT_EQ(createWholeInventory(data, header(12, kWholeInventory), 2).lines.added, 1);
  // A line counted and registered keeps its state; the new ones are "V".
  data.exec(QStringLiteral("UPDATE invmo SET bflag1 = 'E'"));
  // Group 1 brings C1 and Z1, numbered after the existing line. Repeating it, or asking for all
  // groups, adds none, because B1 from group 2 is already there too.
  ASSERT_EQ(addStockedItems(data, key(12), 1).added, 2);
  ASSERT_EQ(addStockedItems(data, key(12), 1).added, 0);
  ASSERT_EQ(addStockedItems(data, key(12), 0).added, 0);
  EXPECT_EQ(lines(), QStringLiteral("1:B1:8000000000031:3.0:E:- 2:C1:             :0.0:V:- "
                                    "3:Z1:8000000000024:7.0:V:-"));
}

// Each stage lets two writes through and refuses the third, so there is finished work to roll back
// when the failure comes. The same inventory then goes on to the next stage: created, counted,
// confirmed, and finally refused its deletion.
TEST_F(WholeInventoryTest, EachRunIsOneTransactionThatAFailedWriteLeavesUnchanged) {
  // Two lines of the run are written, the third is refused.
  refuseWritesOf("invmo", "INSERT", 2);
  QString before = snapshot();
  EXPECT_EQ(createWholeInventory(data, header(12, kWholeInventory), 0).lines.outcome, StockedItemsOutcome::Failed);
  EXPECT_EQ(snapshot(), before);
  // The refusing trigger and its counter table have to go before the next step, which must
  // succeed, and before refuseWritesOf is called again.
  data.exec(QStringLiteral("DROP TRIGGER refuse_write"));
  data.exec(QStringLiteral("DROP TABLE trig_count"));

  ASSERT_EQ(createWholeInventory(data, header(12, kWholeInventory), 0).lines.outcome, StockedItemsOutcome::Added);
  // All three lines get a count, so the confirmation and the later deletion each have three items
  // to update and do reach the refused third write.
  for (int bns = 1; bns <= 3; ++bns) ASSERT_EQ(changeCountedLine(data, key(12), bns, "5", "2"), GridChange::Written);
  // The confirmation's third item write refused.
  refuseWritesOf("articoli", "UPDATE", 2);
  before = snapshot();
  EXPECT_EQ(confirmInventory(data, key(12), InventoryCountRule::SetStock, kToday), Confirmation::Failed);
  EXPECT_EQ(snapshot(), before);
  data.exec(QStringLiteral("DROP TRIGGER refuse_write"));
  data.exec(QStringLiteral("DROP TABLE trig_count"));

  ASSERT_EQ(confirmInventory(data, key(12), InventoryCountRule::SetStock, kToday), Confirmation::Registered);
  // The deletion's reversal of the third line refused.
  refuseWritesOf("articoli", "UPDATE", 2);
  before = snapshot();
  EXPECT_EQ(deleteInventory(data, key(12)), InventoryDeletion::Failed);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(WholeInventoryTest, AStoppedRunChangesNothing) {
  const QString before = snapshot();
  int calls = 0;
  // Returns true on the first call and false on the second, which asks the run to stop. It shares
  // calls by reference, so the counter must be set back to 0 before each further run, or that run
  // would stop at its first call.
  const auto stopAtSecond = [&calls](int, int, const QString&) { return ++calls < 2; };
  EXPECT_EQ(createWholeInventory(data, header(12, kWholeInventory), 0, stopAtSecond).lines.outcome,
            StockedItemsOutcome::Stopped);
  EXPECT_EQ(snapshot(), before);
  ASSERT_EQ(createWholeInventory(data, header(12, kWholeInventory), 0).lines.outcome, StockedItemsOutcome::Added);
  const QString made = snapshot();
  calls = 0;
  EXPECT_EQ(confirmInventory(data, key(12), InventoryCountRule::SetStock, kToday, stopAtSecond), Confirmation::Stopped);
  EXPECT_EQ(snapshot(), made);
  calls = 0;
  EXPECT_EQ(deleteInventory(data, key(12), stopAtSecond), InventoryDeletion::Stopped);
  EXPECT_EQ(snapshot(), made);
}

}  // namespace
}  // namespace orva::stock
