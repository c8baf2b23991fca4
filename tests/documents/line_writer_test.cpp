/*
 * Runs document lines against a real data database and reads the tables back to see what a write
 * left behind: the line, its amount, the last price, the item's stock and its barcode's. The
 * fixture stores one item and builds a ready LineWrite, which the tests alter before handing it to
 * writeDocumentLine. Later tests take the goods of a stored line back, and the last ones feed
 * writeRunLine with lines copied from an order or given by position. Expected stock figures are
 * absolute, so loops over several kinds reset the stock before the write they measure.
 */
#include <gtest/gtest.h>

#include "documents/DocumentBatch.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"

namespace orva::documents {
namespace {

// One item with 100 in stock and its barcode with 50, and a writer of one
// note line at a time under a header the test saves itself.
class LineWriterTest : public ::testing::Test {
 protected:
  test::AppFixture app;
  // Refers to a database that app provides, so app has to be declared before it: members are
  // initialised in the order they are declared.
  db::Database& data = app.withDataDb();
  const DocumentKey key{1, 2012, 7, QStringLiteral("01")};

  // The expected figures of the tests start from here: a sale of 4 takes the item from 100 to 96
  // and its barcode from 50 to 46.
  void SetUp() override {
    add("articoli", {{"codart", "A"}, {"desart", "PASTA"}, {"cofart", 1.0}, {"cosmp", 1.0}, {"qgia", 100.0},
                     {"qven", 0.0}, {"valgia", 100.0}, {"tipges", "M"}});
    add("codean", {{"eanare", "8000000000017"}, {"codare", "A"}, {"egia", 50.0}, {"even", 0.0}});
  }
  // Stores one row from a map of field names to values; nothing counts as stored until update()
  // succeeds. The ASSERT leaves this helper alone, not the test that called it.
  void add(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    ASSERT_TRUE(rs.update()) << table;
  }
  // A missing value converts to 0, so a figure other than 0 also shows that the row is there.
  double value(const QString& sql) { return data.scalar(sql).toDouble(); }
  int count(const QString& sql) { return data.scalar(sql).toInt(); }

  // Builds a sale of item A at 2,50 less 10%. A takenBack of 0 means a new line; another number
  // names the stored line that this write replaces.
  LineWrite itemLine(int quantity, int takenBack = 0) {
    LineWrite w;
    w.key = key;
    // A new note, its header made with the line (by saveHeader, or none at all).
    w.held = {key, false};
    w.takenBack = takenBack;
    w.line.item = QStringLiteral("A");
    w.line.ean = QStringLiteral("8000000000017");
    w.line.description = QStringLiteral("PASTA");
    w.line.quantity = Currency::fromInt(quantity);
    // Raw amounts count ten-thousandths, so 25000 is 2,50.
    w.line.price = Currency::fromRaw(25000);
    w.line.discount = Currency::fromInt(10);
    w.line.vat = QStringLiteral("04");
    // Creates the header with the first line and saves it again with later ones, so that a test
    // can write several lines under the same key. It captures the fixture and always works on the
    // delivery note tables, whatever kind the line is written for.
    w.saveHeader = [this]() {
      DocumentStore notes(data, kDeliveryNotes);
      const FieldValues header = FieldValues().set("cliente", 5);
      const bool saved = notes.headerExists(key) ? notes.saveHeader(key, header) : notes.createHeader(key, header);
      return HeaderStep{saved, key.number};
    };
    w.stockSwitch = QStringLiteral("SI");
    w.recordsLastPrice = true;
    w.customer = 5;
    w.date = QDate(2012, 3, 10);
    return w;
  }
};

TEST_F(LineWriterTest, ALineIsNumberedPricedRecordedAndMovesItsGoods) {
  const LineWriteResult first = writeDocumentLine(data, kDeliveryNoteVariants, itemLine(4));
  ASSERT_EQ(first.outcome, LineWriteOutcome::Written);
  EXPECT_EQ(first.lineNo, 1);
  // 4 x 2,50 = 10,00 less 10% = 9,00: the note's rule.
  EXPECT_EQ(first.total, Currency::fromInt(9));
  EXPECT_EQ(value("SELECT totrig FROM bolmo WHERE bns = 1"), 9.0);
  // 100 less the 4 sold; the barcode's own stock falls by the same 4, from 50 to 46.
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 96.0);
  EXPECT_EQ(value("SELECT egia FROM codean"), 46.0);
  // The last price is the unit price before the discount: 2,50, not the 2,25 that the customer
  // pays.
  EXPECT_EQ(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5"), 2.5);

  // Taken back and rewritten in place: only the difference moves.
  ASSERT_EQ(writeDocumentLine(data, kDeliveryNoteVariants, itemLine(6, 1)).lineNo, 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 1);
  // The line went from 4 to 6, so 2 more leave: 96 - 2 = 94. Moving the full 6 again would give
  // 90.
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 94.0);

  // A line taken back that is gone meanwhile is added after the last.
  ASSERT_EQ(writeDocumentLine(data, kDeliveryNoteVariants, itemLine(1, 9)).lineNo, 2);
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 93.0);
}

TEST_F(LineWriterTest, EachKindMovesStockByItsOwnRule) {
  // The same line of 4 goes through kinds that treat stock differently. A sale follows the switch,
  // 96 when on and 100 when off; a credit note brings goods in, 104, even with the switch off; an
  // order leaves 100 even with it on.
  struct Case {
    const char* kind;
    const DocumentVariants& variants;
    QString stockSwitch;
    double stock, barcode;
  } cases[] = {
      {"sale, switch on", kDeliveryNoteVariants, QStringLiteral("SI"), 96.0, 46.0},
      {"sale, switch off", kDeliveryNoteVariants, QStringLiteral("NO"), 100.0, 50.0},
      {"return, whatever the switch", kCreditNoteVariants, QStringLiteral("NO"), 104.0, 54.0},
      {"order", kCustomerOrderVariants, QStringLiteral("SI"), 100.0, 50.0},
  };
  for (const Case& c : cases) {
    // Lines from earlier cases stay in their tables, but the stock starts again from 100 and 50,
    // so the figures of a case do not depend on those before it.
    ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 100") && data.exec("UPDATE codean SET egia = 50"));
    LineWrite w = itemLine(4);
    w.stockSwitch = c.stockSwitch;
    // The header callback of itemLine knows only delivery notes, so it is dropped for a loop that
    // also writes orders and credit notes. A write without this step still succeeds.
    w.saveHeader = {};
    ASSERT_EQ(writeDocumentLine(data, c.variants, w).outcome, LineWriteOutcome::Written) << c.kind;
    EXPECT_EQ(value("SELECT qgia FROM articoli"), c.stock) << c.kind;
    EXPECT_EQ(value("SELECT egia FROM codean"), c.barcode) << c.kind;
  }
}

TEST_F(LineWriterTest, AnAmountBeyondTheMoneyRangeIsRefusedAndNothingIsStored) {
  // The third case needs a rate for code 22, as there it is the tax alone that takes the total out
  // of range.
  add("aliquote", {{"codali", "22"}, {"perce", 22.0}, {"dscaliquo", "IVA 22%"}});
  // Just over half the largest whole amount: one such line fits, while two add up to at least one
  // unit too many.
  const Currency half = Currency::fromInt(Currency::kMaxUnits / 2 + 1);
  auto priced = [&](Currency quantity, Currency price, const char* vat = "04") {
    LineWrite w = itemLine(1);
    w.line.quantity = quantity;
    w.line.price = price;
    // With the usual 10% off, two lines of half would add up to about 90% of the limit and be
    // accepted.
    w.line.discount = Currency();
    w.line.vat = QString::fromLatin1(vat);
    return w;
  };
  struct Case {
    const char* name;
    const DocumentVariants& kind;
    std::vector<LineWrite> before;  // written first, in range
    LineWrite refused;
    const char* lines;              // the lines table
  };
  const Case cases[] = {
      // 100 000 000 x 10 000 000 once stored a negative amount.
      {"the line's amount", kDeliveryNoteVariants, {}, priced(Currency::fromInt(100000000), Currency::fromInt(10000000)),
       "bolmo"},
      {"the sum of the lines", kDeliveryNoteVariants, {priced(Currency::fromInt(1), half)},
       priced(Currency::fromInt(1), half), "bolmo"},
      // Each line and their sum are held; the total with their VAT is not.
      {"the total with its VAT", kCustomerOrderVariants, {priced(Currency::fromInt(1), half, "22")},
       priced(Currency::fromInt(1), half - Currency::fromInt(100000000000000), "22"), "movimenti"},
  };
  for (const Case& c : cases) {
    // Lines of an earlier case would add to the document's sum and change which check refuses the
    // write.
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.lines))));
    ASSERT_TRUE(data.exec("DELETE FROM ultprezzo"));
    for (const LineWrite& w : c.before)
      ASSERT_EQ(writeDocumentLine(data, c.kind, w).outcome, LineWriteOutcome::Written) << c.name;
    // The lines written first have moved goods of their own. Resetting after them means that 100
    // at the end shows the refused write moved nothing.
    ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 100") && data.exec("UPDATE codean SET egia = 50"));
    // Counted after the accepted lines, so those are expected to survive: the refusal undoes its
    // own write, not the rest of the document.
    const int linesBefore = count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(c.lines)));
    const int pricesBefore = count("SELECT COUNT(*) FROM ultprezzo");
    EXPECT_EQ(writeDocumentLine(data, c.kind, c.refused).outcome, LineWriteOutcome::OutOfRange) << c.name;
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(c.lines))), linesBefore)
        << c.name;
    EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), pricesBefore) << c.name;
    EXPECT_EQ(value("SELECT qgia FROM articoli"), 100.0) << c.name;
  }

  // A kind whose totals with its own charges would leave the range says so.
  LineWrite w = itemLine(1);
  // Stands in for the step that stores the document's totals. Its OutOfRange has to come back as
  // the outcome of the whole write, with the line not kept.
  w.storeTotals = [](const DocumentKey&) { return TotalsWrite::OutOfRange; };
  // The case of the summed lines left its accepted line in this table, and the count below expects
  // none.
  ASSERT_TRUE(data.exec("DELETE FROM bolmo"));
  EXPECT_EQ(writeDocumentLine(data, kDeliveryNoteVariants, w).outcome, LineWriteOutcome::OutOfRange);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
}

TEST(CheckedLineAmountTest, AFormChecksALineByTheKindsRuleBeforeWriting) {
  // The price stays at 10 000 000 throughout. With a quantity of 100 000 000 the amount is 10^15
  // and is refused, so no value comes back.
  DocumentLine line = pricedLine(Currency::fromInt(100000000), Currency::fromInt(10000000));
  EXPECT_FALSE(checkedLineAmount(line, kInvoiceVariants));
  line.quantity = Currency::fromInt(10);
  line.discount = Currency::fromInt(10);
  line.discount2 = Currency::fromInt(5);
  // 10 x 10 000 000 is 100 000 000; less 10% it is 90 000 000, less a further 5% it is 85 500 000,
  // here in ten-thousandths.
  EXPECT_EQ(checkedLineAmount(line, kInvoiceVariants), Currency::fromRaw(855000000000));
  // An order takes both off as the invoice does; a counter sale never the
  // second.
  EXPECT_EQ(checkedLineAmount(line, kCustomerOrderVariants), Currency::fromRaw(855000000000));
  // The second discount is set on the line but not applied by this kind, so the amount stays at 90
  // 000 000.
  EXPECT_EQ(checkedLineAmount(line, kDayCounterSaleVariants), Currency::fromRaw(900000000000));
}

TEST_F(LineWriterTest, ATextLineMovesNothingAndCostsWhatItCharges) {
  LineWrite w = itemLine(3);
  // The flag makes it a text line. The barcode set by itemLine is still there and must not move
  // any goods, nor may a last price be recorded.
  w.line.textLine = true;
  w.line.item = QStringLiteral("NOTA");
  ASSERT_EQ(writeDocumentLine(data, kDeliveryNoteVariants, w).outcome, LineWriteOutcome::Written);
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 100.0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 0);
  EXPECT_EQ(data.scalar("SELECT tipmov FROM bolmo").toString(), "NO");
  // The cost of a text line is its own unit price before the discount, 2,50.
  EXPECT_EQ(value("SELECT costof FROM bolmo"), 2.5);
  // The quantity, 3, is what is stored as colli.
  EXPECT_EQ(value("SELECT colli FROM bolmo"), 3.0);
  // 3 x 2,50 less 10%, nothing rounded.
  EXPECT_EQ(value("SELECT totrig FROM bolmo"), 6.75);
}

// Writes a line of 4, then takes its goods back. The second step has to mirror the first by kind:
// a sale returns 96 to 100, a credit note brings 104 down to 100, and an order, which moved
// nothing, must not add 4.
TEST_F(LineWriterTest, ADeletedLineTakesItsGoodsBackByItsKindsRule) {
  struct Case {
    const char* kind;
    const DocumentVariants& variants;
    double stockAfterWrite, stockAfterTakeBack;
  } cases[] = {
      {"sale", kDeliveryNoteVariants, 96.0, 100.0},
      {"return", kCreditNoteVariants, 104.0, 100.0},
      {"order", kCustomerOrderVariants, 100.0, 100.0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 100") && data.exec("UPDATE codean SET egia = 50"));
    LineWrite w = itemLine(4);
    w.saveHeader = {};
    const LineWriteResult written = writeDocumentLine(data, c.variants, w);
    ASSERT_EQ(written.outcome, LineWriteOutcome::Written) << c.kind;
    EXPECT_EQ(value("SELECT qgia FROM articoli"), c.stockAfterWrite) << c.kind;
    // The goods to take back are read from the line as stored, not from the LineWrite, and the
    // kind's own tables say where to find it.
    const std::optional<db::Recordset> line = DocumentStore(data, *c.variants.tables).line(key, written.lineNo);
    ASSERT_TRUE(line) << c.kind;
    ASSERT_TRUE(takeBackLineStock(data, c.variants, *line, QStringLiteral("SI"))) << c.kind;
    EXPECT_EQ(value("SELECT qgia FROM articoli"), c.stockAfterTakeBack) << c.kind;
    // The barcode's stock has to return as well, not just the item's.
    EXPECT_EQ(value("SELECT egia FROM codean"), 50.0) << c.kind;
  }
}

TEST_F(LineWriterTest, ARefusalAfterTheLineTakesEverythingBack) {
  LineWrite w = itemLine(4);
  // The totals come after the line, so a failure here finds work already done. The counts below
  // show that header, line, last price and both stocks are undone together, including what the
  // header callback stored.
  w.storeTotals = [](const DocumentKey&) { return TotalsWrite::Failed; };
  EXPECT_EQ(writeDocumentLine(data, kDeliveryNoteVariants, w).outcome, LineWriteOutcome::Failed);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 0);
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 100.0);
  EXPECT_EQ(value("SELECT egia FROM codean"), 50.0);

  // Starts from a fresh line so that the failing totals step is gone and the header step alone
  // decides the outcome.
  w = itemLine(4);
  // A header step that reports false stops the write with an outcome of its own, and no line is
  // stored.
  w.saveHeader = [] { return HeaderStep{false, 0}; };
  EXPECT_EQ(writeDocumentLine(data, kDeliveryNoteVariants, w).outcome, LineWriteOutcome::HeaderRefused);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
}

TEST_F(LineWriterTest, ADocumentAtTheLastLineNumberTakesNoMore) {
  // Stored directly under the highest number allowed, so the next line would need a number beyond
  // it. One line is enough: the new number follows the last one, not the count of lines.
  ASSERT_TRUE(DocumentStore(data, kDeliveryNotes).saveLine(key, kLastLineNumber, FieldValues()));
  EXPECT_EQ(writeDocumentLine(data, kDeliveryNoteVariants, itemLine(4)).outcome, LineWriteOutcome::TooManyLines);
  // The refusal leaves the stock alone, so a full document does not lose goods for a line it never
  // got.
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 100.0);
}

// Copied lines: an order line as a run reads it back to copy it.
class CopiedLineTest : public LineWriterTest {
 protected:
  const DocumentKey order{1, 2012, 3, QString()};

  // Stores one order line and returns the order's lines as read back. Whatever an earlier call
  // stored is deleted first, so the result holds just this line. EXPECT is used because ASSERT
  // cannot leave a function that returns a value.
  db::Recordset storedOrderLine(const QString& item, const QVariant& ean) {
    DocumentStore orders(data, kCustomerOrders);
    EXPECT_TRUE(data.exec("DELETE FROM movimenti"));
    EXPECT_TRUE(orders.saveLine(order, 1,
                                FieldValues()
                                    .set("articoli", paddedCode(item, 15))
                                    .set("eanrig", ean)
                                    .set("quantita", Currency::fromInt(4))
                                    .set("prezzo", Currency::fromRaw(25000))
                                    .set("costof", Currency::fromRaw(18000))
                                    .set("imballo", 6)
                                    .set("unitam", "CF")
                                    .set("descrizione", "PASTA")));
    return orders.lines(order);
  }
};

TEST_F(CopiedLineTest, ACopiedLineMovesGoodsWhenItNamesAnItemAndHoldsABarcodeEvenBlank) {
  // A blank barcode and a missing one differ: with a blank one the goods of the item move alone,
  // with a null one nothing moves. A blank item moves nothing even when the barcode is filled.
  const struct {
    const char* item;
    QVariant ean;
    bool moves;
    const char* movedEan;
  } cases[] = {
      {"A", QStringLiteral("8000000000017"), true, "8000000000017"},
      {"A", QStringLiteral(""), true, ""},  // the item alone
      {"A", QVariant(), false, ""},
      {"", QStringLiteral("8000000000017"), false, ""},
  };
  for (const auto& c : cases) {
    const db::Recordset line = storedOrderLine(QString::fromLatin1(c.item), c.ean);
    const std::optional<LineStock> goods = goodsOfCopiedLine(line);
    ASSERT_EQ(goods.has_value(), c.moves) << c.item << " " << c.ean.toString().toStdString();
    // Nothing more to compare when no goods are expected; the check above has already settled that
    // case.
    if (!goods) continue;
    EXPECT_EQ(goods->item.trimmed(), "A");
    EXPECT_EQ(goods->ean.trimmed(), QString::fromLatin1(c.movedEan));
    EXPECT_EQ(goods->quantity, Currency::fromInt(4));
  }
}

TEST_F(CopiedLineTest, ACopiedLineRecordsTheLastPriceItsSourceHoldsAndMovesItsGoods) {
  const db::Recordset source = storedOrderLine(QStringLiteral("A"), QStringLiteral("8000000000017"));
  DocumentStore notes(data, kDeliveryNotes);
  // Just the item code goes into the new line. The goods and the last price come from the source
  // line, and nullopt says there were no earlier goods to offset, so the full 4 leave.
  const RunLine line{key, 1, FieldValues().set("articoli", source.field("articoli")), goodsOfCopiedLine(source),
                     std::nullopt, QStringLiteral("SI"), lastSaleOfCopiedLine(source, 1, 5, QDate(2012, 3, 10))};
  ASSERT_TRUE(writeRunLine(data, kDeliveryNoteVariants, notes, line));
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 96.0);
  EXPECT_EQ(value("SELECT egia FROM codean"), 46.0);
  // The source's pack, cost and unit, not those a typed line would give.
  EXPECT_EQ(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5 AND articoli = 'A              '"), 2.5);
  // 1,8 is the source's costof, stored as 18000 ten-thousandths; the item's own record holds 1,0
  // as cosmp.
  EXPECT_EQ(value("SELECT costof FROM ultprezzo"), 1.8);
  EXPECT_EQ(value("SELECT imballo FROM ultprezzo"), 6.0);
  EXPECT_EQ(data.scalar("SELECT unitam FROM ultprezzo").toString(), "CF");
  EXPECT_EQ(data.scalar("SELECT bdator FROM ultprezzo").toDate(), QDate(2012, 3, 10));
}

TEST_F(LineWriterTest, ARunLineGivenByPositionIsStoredThenPricedAndMovedByItsKind) {
  // Names and row values pair up by position, so both lists must keep the same order and length.
  const QStringList names{QStringLiteral("articoli"), QStringLiteral("quantita"), QStringLiteral("tipmov")};
  const QVariantList row{paddedCode(QStringLiteral("A"), 15), 4, QStringLiteral("AR")};
  const DocumentLine sold = itemLine(4).line;
  const RunLine run{key, 3, {}, goodsOf(sold), std::nullopt, QStringLiteral("SI"),
                    lastSaleOfLine(sold, key.company, 5, QDate(2012, 3, 10))};

  DocumentBatch notes(data, kDeliveryNotes, {}, names);
  // The batch has to be usable before rows are given to it.
  ASSERT_TRUE(notes.valid());
  ASSERT_TRUE(writeRunLine(data, kRouteNoteVariants, notes, run, row));
  EXPECT_EQ(value("SELECT quantita FROM bolmo WHERE bns = 3"), 4.0);
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 96.0);
  EXPECT_EQ(value("SELECT egia FROM codean"), 46.0);
  EXPECT_EQ(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5"), 2.5);

  // A row the batch refuses moves nothing.
  EXPECT_FALSE(writeRunLine(data, kRouteNoteVariants, notes, run, QVariantList{4}));
  // The refused row held one value for three names. The stock staying at 96 shows that goods move
  // only once the row is stored.
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 96.0);

  // A kind that moves no stock leaves the goods where they are.
  DocumentBatch invoices(data, kInvoices, {}, names);
  // The same run and row now go to an invoice. The stock switch is still on, so it is the kind
  // that keeps the goods at 96 and 46.
  ASSERT_TRUE(invoices.valid());
  ASSERT_TRUE(writeRunLine(data, kDeferredInvoiceVariants, invoices, run, row));
  EXPECT_EQ(value("SELECT quantita FROM fatmo WHERE bns = 3"), 4.0);
  EXPECT_EQ(value("SELECT qgia FROM articoli"), 96.0);
  EXPECT_EQ(value("SELECT egia FROM codean"), 46.0);
}

}  // namespace
}  // namespace orva::documents
