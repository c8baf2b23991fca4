/*
 * Exercises the entry of inventories against a real database: saving and deleting headers, writing
 * lines, changing counts in the grid, and the totals and number counter that must follow. A line
 * write also saves its header, so one call can touch `invte`, `invmo` and the counter, and a
 * refusal has to leave them alike untouched; the tests compare `snapshot` before and after for
 * that. Single-item and whole inventories share these functions and differ by the
 * `InventoryKindRules` passed in, which affects date checks and rounding. A header that carries
 * the number it already holds is rewritten; without it, a number in use is refused.
 */
#include <gtest/gtest.h>

#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStore.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"
#include "stock/Inventory.h"
#include "stock/InventoryMessages.h"
#include "stock/InventoryStock.h"
#include "stock/InventoryFixture.h"

namespace orva::stock {
namespace {

using test_support::InventoryFixture;

// Adds one stocked item with a barcode to the base fixture, whose number counter stands at 11 when
// a test starts.
class InventoryEntryTest : public InventoryFixture {
 protected:
  // The base set-up must run first, since the rows below go into the database it prepares.
  // `cofart` and `cosmp` differ from each other and from the costs the tests type, so a mixed-up
  // column shows.
  void SetUp() override {
    InventoryFixture::SetUp();
    add("articoli", {{"codart", "A"}, {"desart", "ACQUA"}, {"cofart", 1.25}, {"cosmp", 1.1}, {"qgia", 4.0},
                     {"tipges", "M"}, {"ivart", "20"}});
    add("codean", {{"eanare", "8000000000017"}, {"codare", "A"}, {"colare", "ROSSO"}, {"tagliare", "XL"}});
  }
};

TEST_F(InventoryEntryTest, TheCounterRisesOnlyToAGreaterNewNumberAndFallsOnlyWhenTheLastGoes) {
  // The number to save and where the counter must stand afterwards. The cases run in order on one
  // database: 5 is checked against the 12 left by the first.
  struct Case {
    int number;
    int ultnumAfter;
  };
  // 12 after 11 raises it; 5 leaves it.
  for (const Case c : {Case{12, 12}, Case{5, 12}}) {
    EXPECT_EQ(saveInventoryHeader(data, header(c.number)), InventorySave::Created) << c.number;
    EXPECT_EQ(ultnum(), c.ultnumAfter) << c.number;
  }
  // A rewrite leaves the counter alone.
  EXPECT_EQ(saveInventoryHeader(data, header(12, kSingleItemsInventory, 12)), InventorySave::Rewritten);
  // The third argument of `header` is the number the form already holds; equal to the key, it
  // makes the save a rewrite instead of a clash, and the counter is not touched.
  EXPECT_EQ(ultnum(), 12);
  // Deleting 5 (not the last) leaves 12; deleting 12 gives 11, even with no 11.
  EXPECT_EQ(deleteInventory(data, key(5)), InventoryDeletion::Deleted);
  EXPECT_EQ(ultnum(), 12);
  // 12 equals the counter, so the counter goes down by one. It does not look for the highest
  // inventory left: none remains here, and the result is still 11.
  EXPECT_EQ(deleteInventory(data, key(12)), InventoryDeletion::Deleted);
  EXPECT_EQ(ultnum(), 11);
}

TEST_F(InventoryEntryTest, ANumberAnotherInventoryHasIsRefusedAndChangesNothing) {
  ASSERT_EQ(saveInventoryHeader(data, header(12)), InventorySave::Created);
  // A second form starting a new inventory under 12 (it holds none).
  const QString before = snapshot();
  // The number alone decides: asking for a whole inventory under 12 clashes with the one saved
  // above, whatever its kind.
  EXPECT_EQ(saveInventoryHeader(data, header(12, kWholeInventory)), InventorySave::NumberUsed);
  EXPECT_EQ(inventorySaveMessage(InventorySave::NumberUsed),
            QStringLiteral("ATTENZIONE !!!! Numero Ordine/Bolla immesso  già esiste ..."));
  EXPECT_EQ(snapshot(), before);
  // Number and year zero.
  EXPECT_EQ(saveInventoryHeader(data, header(0)), InventorySave::ZeroNumber);
  InventoryHeaderWrite noYear = header(13);
  noYear.key.year = 0;
  EXPECT_EQ(saveInventoryHeader(data, noYear), InventorySave::ZeroYear);
  // Still the 12 of the first save: the header refused for its year had number 13 and did not
  // raise the counter.
  EXPECT_EQ(ultnum(), 12);
}

TEST_F(InventoryEntryTest, AFailedHeaderLeavesTheCounterWhereItWas) {
  refuseWritesOf("invte", "INSERT");
  // 14 is greater than 11 and would raise the counter; as the insert fails, the raise must not
  // survive on its own.
  EXPECT_EQ(saveInventoryHeader(data, header(14)), InventorySave::Failed);
  EXPECT_EQ(ultnum(), 11);
  // Writing a line to a new inventory creates its header first, so a refused header fails the line
  // too and leaves neither a line nor a raised counter.
  EXPECT_EQ(line(15, "A", "1", "1").outcome, InventoryLineOutcome::Failed);
  EXPECT_EQ(ultnum(), 11);
  EXPECT_EQ(number("SELECT COUNT(*) FROM invmo"), 0);
}

TEST_F(InventoryEntryTest, ALineTheArchiveRefusesIsFailedAndNothingOfItIsKept) {
  refuseWritesOf("invmo", "INSERT");
  // Here the header table accepts writes and the line insert itself is refused; the outcome must
  // still be `Failed`, with no row in `invmo`.
  const InventoryLineResult refused = line(16, "A", "2", "1");
  EXPECT_EQ(refused.outcome, InventoryLineOutcome::Failed);
  EXPECT_EQ(number("SELECT COUNT(*) FROM invmo"), 0);
}

TEST_F(InventoryEntryTest, AHeaderRewriteKeepsTheRegistrationAndItsKind) {
  ASSERT_EQ(line(12, "A", "3", "2").outcome, InventoryLineOutcome::Written);
  // Confirming sets `regis` to R. The rewrite that follows must not clear it, or a confirmed
  // inventory would look open again.
  ASSERT_EQ(confirmInventory(data, key(12), documents::InventoryCountRule::AddToStock, QDate(2012, 5, 2)), Confirmation::Registered);
  EXPECT_EQ(saveInventoryHeader(data, header(12, kSingleItemsInventory, 12)), InventorySave::Rewritten);
  EXPECT_EQ(value("SELECT regis FROM invte WHERE numero = 12").toString(), QStringLiteral("R"));
  // Joining the columns checks four values in one comparison. In SQL a null in one of them makes
  // the whole text null, so a missing value fails the test as well.
  EXPECT_EQ(value("SELECT dsccliente || '|' || causa || '|' || cliente || '|' || codsede FROM invte").toString(),
            QStringLiteral("Inventario|INVENT|0|0"));
}

TEST_F(InventoryEntryTest, LinesAreNumberedAfterTheHighestLine) {
  for (int k = 0; k < 5; ++k) ASSERT_EQ(line(12, "A", "1", "1").lineNo, k + 1);
  ASSERT_EQ(deleteInventoryLine(data, kSingleItemsInventory, key(12), 3), InventoryDeletion::Deleted);
  EXPECT_EQ(line(12, "A", "1", "1").lineNo, 6);
  ASSERT_EQ(deleteInventoryLine(data, kSingleItemsInventory, key(12), 6), InventoryDeletion::Deleted);
  EXPECT_EQ(line(12, "A", "1", "1").lineNo, 6);
  // A line taken back keeps its number and its state.
  data.exec(QStringLiteral("UPDATE invmo SET bflag1 = 'E' WHERE bns = 2"));
  InventoryLineRequest again;
  again.header = header(12, kSingleItemsInventory, 12);
  again.takenBack = 2;
  again.state = QStringLiteral("E");
  again.entry = {"A", {}, "ACQUA", "7", "1", "20", "PZ"};
  EXPECT_EQ(writeInventoryLine(data, again).lineNo, 2);
  // The quantity is stored as a real number, so SQL turns 7 into the text 7.0 before the flag E is
  // joined on.
  EXPECT_EQ(value("SELECT quantita || bflag1 FROM invmo WHERE bns = 2").toString(), QStringLiteral("7.0E"));
}

TEST_F(InventoryEntryTest, AnItemLineStoresTheItemsCostsWithOrWithoutBarcode) {
  ASSERT_EQ(line(12, "A", "2", "1.5").outcome, InventoryLineOutcome::Written);
  ASSERT_EQ(line(12, "A", "2", "1.5", "20", "8000000000017").outcome, InventoryLineOutcome::Written);
  for (int bns : {1, 2}) {
    EXPECT_DOUBLE_EQ(number("SELECT costof FROM invmo WHERE bns = ?", {bns}), 1.25) << bns;
    EXPECT_DOUBLE_EQ(number("SELECT cosmp FROM invmo WHERE bns = ?", {bns}), 1.1) << bns;
  }
  EXPECT_EQ(value("SELECT trim(dsccolore) || '/' || trim(taglia) FROM invmo WHERE bns = 2").toString(),
            QStringLiteral("ROSSO/XL"));
  // Writing moves no stock.
  EXPECT_DOUBLE_EQ(item("qgia", "A"), 4.0);
}

// Each refusal names what is wrong and writes nothing: the values a count
// cannot hold are refused as the sales documents refuse them.
TEST_F(InventoryEntryTest, TheEntryRowIsCheckedBeforeAnythingIsWritten) {
  // A second item with its own barcode, needed to tell a barcode that is unknown from one that
  // belongs to a different item than the one typed.
  add("articoli", {{"codart", "B"}, {"desart", "BIRRA"}, {"tipges", "M"}});
  add("codean", {{"eanare", "8000000000024"}, {"codare", "B"}});
  // One entry row as typed, then the outcome, the message shown and the name of the box that gets
  // the focus. An empty `focus` means that the refusal names no box.
  struct Case {
    const char* item;
    const char* quantity;
    const char* cost;
    const char* vat;
    const char* ean;
    const char* date;
    InventoryLineOutcome outcome;
    QString said;
    const char* focus;
  };
  // An empty quantity is refused as zero, while a typed 0 is accepted: a count of nothing is a
  // valid count. The two rows that succeed stand last, so the refusals run while no inventory
  // exists yet.
  const Case cases[] = {
      {"A", "", "1", "20", "", "", InventoryLineOutcome::ZeroQuantity, documents::kMsgZeroQuantity, "quanw"},
      {"A", "abc", "1", "20", "", "", InventoryLineOutcome::BadQuantity, kMsgNotNumeric, "quanw"},
      {"A", "1", "x", "20", "", "", InventoryLineOutcome::BadCost, kMsgNotNumeric, "prezzow"},
      // Digits no amount holds are a number too large, not a text.
      {"A", "123456789012345", "1", "20", "", "", InventoryLineOutcome::BadAmount,
       documents::kMsgAmountTooManyDigits.arg(documents::kBoxQuantity), "quanw"},
      {"A", "1", "123456789012345", "20", "", "", InventoryLineOutcome::BadAmount,
       documents::kMsgAmountTooManyDigits.arg(kBoxInventoryCost), "prezzow"},
      {"A", "-5", "1", "20", "", "", InventoryLineOutcome::NegativeQuantity,
       kMsgInventoryNegative.arg(documents::kBoxQuantity), "quanw"},
      {"A", "1", "-2,50", "20", "", "", InventoryLineOutcome::NegativeCost,
       kMsgInventoryNegative.arg(kBoxInventoryCost), "prezzow"},
      {"A", "1", "10", "99", "", "", InventoryLineOutcome::UnknownVat, documents::kMsgUnknownVat, "ivaw"},
      {"9999", "1", "1", "20", "", "", InventoryLineOutcome::UnknownItem, kMsgUnknownItem, "codarw"},
      {"", "1", "1", "20", "", "", InventoryLineOutcome::UnknownItem, kMsgUnknownItem, "codarw"},
      {"A", "1", "1", "20", "1234567890123", "", InventoryLineOutcome::UnknownBarcode, kMsgUnknownItem, ""},
      {"A", "1", "1", "20", "8000000000024", "", InventoryLineOutcome::BarcodeOfOtherItem,
       documents::kMsgBarcodeOfOtherItem, "Eanw"},
      {"A", "1", "1", "20", "", "31/02/2012", InventoryLineOutcome::BadDate, kMsgBadDate, "dataw"},
      {"A", "1", "1", "20", "", "01/01/1899", InventoryLineOutcome::BadDate, kMsgBadDate, "dataw"},
      {"A", "1", "1", "20", "", "31/12/9999", InventoryLineOutcome::BadDate, kMsgBadDate, "dataw"},
      // A cost of 0 takes no VAT test, a typed 0 quantity passes, an empty
      // date passes, a barcode alone names its item.
      {"A", "0", "0", "99", "", "", InventoryLineOutcome::Written, {}, ""},
      {"", "2", "0", "20", "8000000000024", "", InventoryLineOutcome::Written, {}, ""},
  };
  for (const Case& c : cases) {
    InventoryLineRequest r;
    // `heldNumber` supplies the number held for 12, so that once the first accepted row has
    // created the inventory, the next one writes to it and is not refused as a number in use.
    r.header = header(12, kSingleItemsInventory, heldNumber(12));
    r.dateText = QString::fromLatin1(c.date);
    r.entry = {c.item, c.ean, "ACQUA", c.quantity, c.cost, c.vat, "PZ"};
    const QString before = snapshot();
    const InventoryLineResult result = writeInventoryLine(data, r);
    EXPECT_EQ(result.outcome, c.outcome) << c.item << c.quantity << c.cost << c.vat << c.ean << c.date;
    const InventoryRefusal refusal = inventoryLineRefusal(result);
    EXPECT_EQ(refusal.message, c.said) << c.item << c.quantity << c.cost << c.date;
    EXPECT_EQ(refusal.focus, QString::fromLatin1(c.focus)) << c.item << c.quantity << c.cost << c.date;
    // Accepted rows are left out of this check because they do change the database.
    if (c.outcome != InventoryLineOutcome::Written) EXPECT_EQ(snapshot(), before) << c.quantity << c.cost;
  }
  // Two rows were accepted and two lines exist. The second typed no item code, so its B was found
  // through the barcode.
  EXPECT_EQ(value("SELECT group_concat(trim(articoli)) FROM invmo").toString(), QStringLiteral("A,B"));
  // A refused line insert is a failure, never a line written.
  refuseWritesOf("invmo", "INSERT");
  EXPECT_EQ(line(12, "A", "1", "1").outcome, InventoryLineOutcome::Failed);
}

// The header's own date, as Enter in the carrier writes it: a date of
// another year is refused, and so is a count or a cost below nought typed
// in the whole inventory's grid.
TEST_F(InventoryEntryTest, TheHeaderAndTheGridRefuseWhatNoCountHolds) {
  // Two dates outside the accepted range, and one that is valid in itself but lies in 2011, not in
  // the inventory's year 2012.
  for (const QDate& date : {QDate(1899, 1, 1), QDate(9999, 12, 31), QDate(2011, 12, 31)}) {
    InventoryHeaderWrite h = header(12);
    h.date = date;
    EXPECT_EQ(saveInventoryHeader(data, h), InventorySave::BadDate) << date.toString().toStdString();
    EXPECT_EQ(inventorySaveMessage(InventorySave::BadDate), kMsgBadDate);
  }
  // Nothing was saved by the three refusals, so 12 is still free for the whole inventory created
  // below.
  EXPECT_EQ(number("SELECT COUNT(*) FROM invte"), 0);
  EXPECT_EQ(ultnum(), 11);
  // The whole inventory writes the day it is written, whatever the year.
  InventoryHeaderWrite whole = header(12, kWholeInventory);
  // The key's year stays 2012 while the date is in 2026; the check that refused 2011 above does
  // not apply to this kind.
  whole.date = QDate(2026, 3, 1);
  EXPECT_EQ(saveInventoryHeader(data, whole), InventorySave::Created);

  ASSERT_EQ(line(13, "A", "2", "10", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
  const QString before = snapshot();
  // The grid has its own result type and its own checks, so the negative values are tried here as
  // well as in the entry row.
  EXPECT_EQ(changeCountedLine(data, key(13), 1, "-5", "10"), GridChange::NegativeQuantity);
  EXPECT_EQ(changeCountedLine(data, key(13), 1, "5", "-2,50"), GridChange::NegativeCost);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(InventoryEntryTest, ANoteLineStoresZerosAndItsText) {
  InventoryLineRequest r;
  r.header = header(12);
  r.noteLine = true;
  // A note has a description but no item, quantity, cost or VAT code. On an item line the empty
  // quantity would be refused as zero; with `noteLine` set the empty boxes are stored as zeros.
  r.entry = {{}, {}, "conteggio del magazzino 2", "", "", "", "PZ"};
  ASSERT_EQ(writeInventoryLine(data, r).outcome, InventoryLineOutcome::Written);
  EXPECT_EQ(value("SELECT tipmov || '|' || quantita || '|' || prezzo || '|' || iva || '|' || totrig FROM invmo")
                .toString(),
            QStringLiteral("NO|0.0|0.0|0|0.0"));
}

TEST_F(InventoryEntryTest, TheTotalsFollowEachKindsRule) {
  // Single items: the stored amount 3.999; whole: 4.00.
  ASSERT_EQ(line(12, "A", "3", "1,333").outcome, InventoryLineOutcome::Written);
  // 3 x 1,333 = 3.999. A single-item line keeps that amount and the header rounds the sum; a whole
  // inventory rounds the line itself to 4.00.
  EXPECT_DOUBLE_EQ(number("SELECT totrig FROM invmo WHERE bnumer = 12"), 3.999);
  EXPECT_DOUBLE_EQ(number("SELECT totimp FROM invte WHERE numero = 12"), 4.0);  // 3.999 to cents
  ASSERT_EQ(line(13, "A", "3", "1,333", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
  EXPECT_DOUBLE_EQ(number("SELECT totrig FROM invmo WHERE bnumer = 13"), 4.0);

  // `tax` is the header's VAT in cents, while `tax1` is the first slot's tax before that rounding,
  // so the two can differ: 0.02 against 0.025.
  struct Case {
    const char* name;
    std::vector<std::tuple<const char*, const char*, const char*>> lines;  // quantity, cost, code
    const InventoryKindRules* kind;
    double taxable, tax, total;
    const char* slot1;
    double tax1;
  };
  // Halves go to the even cent: 5 % of 0.50 is 0.025 and becomes 0.02, 5 % of 0.70 is 0.035 and
  // becomes 0.04. Two lines of 0.10 give 0.01 on their sum of 0.20; rounded line by line, each
  // 0.005 would fall to 0 and the tax would vanish.
  const Case cases[] = {
      {"100 at 20", {{"1", "100", "20"}}, &kSingleItemsInventory, 100, 20, 120, "20", 20},
      {"two 0.10 at 5: VAT rounded once", {{"1", "0.10", "05"}, {"1", "0.10", "05"}}, &kSingleItemsInventory,
       0.2, 0.01, 0.21, "05", 0.01},
      {"0.0250 to even", {{"1", "0.50", "05"}}, &kSingleItemsInventory, 0.5, 0.02, 0.52, "05", 0.025},
      {"0.0350 to even", {{"1", "0.70", "05"}}, &kSingleItemsInventory, 0.7, 0.04, 0.74, "05", 0.035},
      {"code 51 takes a slot without tax", {{"1", "50", "51"}}, &kSingleItemsInventory, 50, 0, 50, "51", 0},
      {"whole: rate from the table", {{"2", "10", "10"}}, &kWholeInventory, 20, 2, 22, "10", 2},
  };
  // Raised before use, so the cases take inventories 21 to 26, clear of 12 and 13 above. The name
  // hides the fixture's `number` function, hence the `this->number` calls below.
  int number = 20;
  for (const Case& c : cases) {
    ++number;
    for (const auto& [q, cost, code] : c.lines) {
      // 51 is no code of `aliquote`: a single-items line at a cost needs a
      // known code, so its amount is written through the grid's twin.
      if (QString::fromLatin1(code) == u"51") {
        // At a cost of 0 the VAT code is not checked, which lets 51 through.
        ASSERT_EQ(line(number, "A", q, "0", "51").outcome, InventoryLineOutcome::Written);
        data.exec(QStringLiteral("UPDATE invmo SET prezzo = 50, totrig = 50 WHERE bnumer = ?"), {number});
        // The direct update bypasses the line write, so the header's totals have to be stored
        // again by hand.
        storeInventoryTotals(data, *c.kind, key(number));
        continue;
      }
      ASSERT_EQ(line(number, "A", q, cost, code, {}, *c.kind).outcome, InventoryLineOutcome::Written) << c.name;
    }
    const QVariantList k{number};
    EXPECT_DOUBLE_EQ(this->number("SELECT totimp FROM invte WHERE numero = ?", k), c.taxable) << c.name;
    EXPECT_DOUBLE_EQ(this->number("SELECT totiva FROM invte WHERE numero = ?", k), c.tax) << c.name;
    EXPECT_DOUBLE_EQ(this->number("SELECT totale FROM invte WHERE numero = ?", k), c.total) << c.name;
    EXPECT_EQ(value("SELECT iva01 FROM invte WHERE numero = ?", k).toString(), QString::fromLatin1(c.slot1)) << c.name;
    EXPECT_DOUBLE_EQ(this->number("SELECT ims01 FROM invte WHERE numero = ?", k), c.tax1) << c.name;
    // Two blanks mean an unused slot: one code takes one slot, even in the case with two lines.
    EXPECT_EQ(value("SELECT iva02 FROM invte WHERE numero = ?", k).toString(), QStringLiteral("  ")) << c.name;
  }
}

TEST_F(InventoryEntryTest, AnEighthVatCodeIsRefusedAndAnEmptiedInventoryHasZeroTotals) {
  // Seven codes, one for each VAT slot of the header. The fixture lacks them, so they are added to
  // `aliquote` first; otherwise the lines would be refused for an unknown code.
  const char* codes[] = {"01", "02", "03", "06", "07", "08", "09"};
  for (const char* code : codes) add("aliquote", {{"codali", code}, {"perce", 1}, {"dscaliquo", "X"}});
  for (const char* code : codes) ASSERT_EQ(line(12, "A", "1", "1", code).outcome, InventoryLineOutcome::Written);
  const QString before = snapshot();
  // Code 20 is known and the line is valid in itself; it is refused because no slot is left for
  // its amount.
  const InventoryLineResult eighth = line(12, "A", "1", "1", "20");
  EXPECT_EQ(eighth.outcome, InventoryLineOutcome::EighthVat);
  EXPECT_EQ(inventoryLineRefusal(eighth).message, kMsgInventoryEighthVat);
  EXPECT_EQ(snapshot(), before);
  // A line at no amount takes no slot, so it is written.
  EXPECT_EQ(line(12, "A", "1", "0", "20").outcome, InventoryLineOutcome::Written);
  // Every line deleted: the header's totals are zero, not the last ones.
  for (int bns = 1; bns <= 8; ++bns)
    ASSERT_EQ(deleteInventoryLine(data, kSingleItemsInventory, key(12), bns), InventoryDeletion::Deleted);
  EXPECT_EQ(value("SELECT totimp || '|' || totiva || '|' || totale || '|' || imp01 || '|' || iva01 FROM invte")
                .toString(),
            QStringLiteral("0.0|0.0|0.0|0.0|  "));
}

TEST_F(InventoryEntryTest, AWholeInventoryNamesTheLinesItsTotalsLeaveOut) {
  ASSERT_EQ(line(12, "A", "2", "10", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
  // A line of the group run whose code `aliquote` lacks, counted in the grid.
  data.exec(QStringLiteral("UPDATE invmo SET iva = '77' WHERE bns = 1"));
  // The grid change succeeds although the line's code is unknown, because the count must not be
  // lost over it.
  ASSERT_EQ(changeCountedLine(data, key(12), 1, "3", "10"), GridChange::Written);
  const InventoryTotals totals = storeInventoryTotals(data, kWholeInventory, key(12));
  // The unknown code is reported to the caller, and the line's quantity of 3 still enters the
  // summary.
  EXPECT_EQ(totals.uncounted, QStringList{QStringLiteral("77")});
  EXPECT_DOUBLE_EQ(totals.summary.quantity.toDouble(), 3.0);
}

TEST_F(InventoryEntryTest, TheGridTakesOnlyNumbersAndKeepsTheKeys) {
  // Two lines, 2 x 10 = 20 and 1 x 10 = 10, so that a change to the first can be seen to leave the
  // second alone.
  ASSERT_EQ(line(12, "A", "2", "10", "20", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
  ASSERT_EQ(line(12, "A", "1", "10", "10", {}, kWholeInventory).outcome, InventoryLineOutcome::Written);
  const QString before = snapshot();
  EXPECT_EQ(changeCountedLine(data, key(12), 1, "dieci", "10"), GridChange::BadQuantity);
  EXPECT_EQ(changeCountedLine(data, key(12), 1, "1", "1,2,3"), GridChange::BadCost);
  // Fifteen digits are a number, but more than an amount can hold, so the result differs from the
  // one for text that is not a number.
  EXPECT_EQ(changeCountedLine(data, key(12), 1, "123456789012345", "10"), GridChange::QuantityTooLarge);
  EXPECT_EQ(changeCountedLine(data, key(12), 1, "1", "123456789012345"), GridChange::CostTooLarge);
  EXPECT_EQ(gridChangeRefusal(GridChange::QuantityTooLarge).message,
            documents::kMsgAmountTooManyDigits.arg(documents::kBoxQuantity));
  EXPECT_EQ(gridChangeRefusal(GridChange::CostTooLarge).message,
            documents::kMsgAmountTooManyDigits.arg(kBoxInventoryCost));
  // A line number that does not exist is reported and not added as a new line.
  EXPECT_EQ(changeCountedLine(data, key(12), 9, "1", "1"), GridChange::NoLine);
  EXPECT_EQ(snapshot(), before);
  ASSERT_EQ(changeCountedLine(data, key(12), 1, "3", "1,333"), GridChange::Written);
  EXPECT_DOUBLE_EQ(number("SELECT totrig FROM invmo WHERE bns = 1"), 4.0);
  // 3 x 1,333 is stored as 4.00 and the untouched second line adds 10, so the header is updated by
  // the grid change itself.
  EXPECT_DOUBLE_EQ(number("SELECT totimp FROM invte"), 14.0);
  EXPECT_EQ(value("SELECT group_concat(bns) FROM invmo WHERE bnumer = 12 AND bannoc = 2012 AND codute = 1")
                .toString(),
            QStringLiteral("1,2"));
  // An emptied count is an uncounted line again.
  ASSERT_EQ(changeCountedLine(data, key(12), 1, "", "1"), GridChange::Written);
  // Null, not 0, marks a line as not counted; a typed 0 would be a count of nothing.
  EXPECT_TRUE(value("SELECT quantita FROM invmo WHERE bns = 1").isNull());
}

}  // namespace
}  // namespace orva::stock
