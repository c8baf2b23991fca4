/*
 * Checks sales::writeInvoiceLine from typed request to stored result: the line in fatmo, the
 * header and its totals in fatte, stock in articoli and codean, the last price in ultprezzo and
 * the counter. A test builds a valid line with the fixture, changes what it is about, writes it
 * and reads the tables back. Reusing one request matters, because a successful write makes it hold
 * the invoice, so a further write adds a line, or rewrites the one named in takenBack. Refusals
 * are checked by outcome, by message and by tables left as they were.
 */
#include <functional>

#include "documents/AmountMessages.h"
#include "sales/invoices/InvoiceLineWrite.h"
#include "sales/invoices/InvoiceMessages.h"

#include "sales/invoices_fixture.h"
#include "app/SharedMessages.h"

namespace orva::sales {
namespace {

class InvoiceLinesTest : public test::InvoicesFixture {};

// Traced through: 10 x 1.50 is 15.00, less 10% gives a line of 13.50; 22% VAT on that is 2.97, and
// the invoice comes to 16.47.
TEST_F(InvoiceLinesTest, TheFirstLineCreatesTheHeaderAndWritesStockAndTotalsTogether) {
  InvoiceLineRequest r = line(42, "A", "10", "1.50", "22");
  r.header.heldNumber = 0;  // a new invoice: no header yet
  r.entry.discount = QStringLiteral("10");
  r.entry.ean = QStringLiteral("8000000000017");
  const InvoiceLineResult result = write(r);
  ASSERT_TRUE(result.written()) << invoiceLineRefusal(result).message.toStdString();
  EXPECT_EQ(result.lineNo, 1);
  EXPECT_EQ(result.header, InvoiceHeaderOutcome::Created);
  EXPECT_EQ(counter(kInvoiceSeries), 42);
  // The item code is stored padded with blanks, which is why other tests trim it before comparing.
  EXPECT_EQ(lineField(42, 1, "articoli").toString(), "A              ");
  EXPECT_EQ(lineField(42, 1, "eanrig").toString(), "8000000000017");
  // The request carries no colour; the write itself finds it and stores it on the line.
  EXPECT_EQ(lineField(42, 1, "dsccolore").toString(), "ROSSO");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(42, 1, "totrig"))), "13.5000");
  EXPECT_EQ(stockOf("A"), "90.0000");
  // The barcode has a stock of its own that falls together with the item's: 10 pieces leave both.
  EXPECT_EQ(barcodeStock("8000000000017"), "40.0000");
  EXPECT_EQ(headerMoney(42, "totimp"), "13.5000");
  EXPECT_EQ(headerMoney(42, "totiva"), "2.9700");
  EXPECT_EQ(headerMoney(42, "totale"), "16.4700");
  EXPECT_EQ(header(42, "iva01").toString(), "22");
  // An unused VAT slot holds two blanks, not an empty string.
  EXPECT_EQ(header(42, "iva02").toString(), "  ");
}

TEST_F(InvoiceLinesTest, AUsedNumberIsRefusedBeforeAnythingIsStored) {
  written(line(42, "A", "1", "1"));
  const std::string stock = stockOf("A");
  InvoiceLineRequest r = line(42, "C", "5", "2", "22");
  // line() has already found the header stored just above and set the held number to 42, so it
  // must be put back to 0 for the request to count as a new invoice.
  r.header.heldNumber = 0;  // another form, opened on 42 as a new invoice
  r.header.customer = 6;
  const InvoiceLineResult result = write(r);
  EXPECT_EQ(result.outcome, InvoiceLineOutcome::HeaderRefused);
  EXPECT_EQ(invoiceLineRefusal(result).message, kMsgInvoiceNumberUsed);
  EXPECT_EQ(lines(42), 1);
  EXPECT_EQ(headers(42), 1);
  EXPECT_EQ(header(42, "cliente").toInt(), 5);
  EXPECT_EQ(stockOf("A"), stock);
  // Item C is the one the refused line would have moved, so its untouched 100 shows that the
  // header is checked before stock is written.
  EXPECT_EQ(stockOf("C"), "100.0000");
}

TEST_F(InvoiceLinesTest, NumberZeroWritesNothing) {
  InvoiceLineRequest r = line(0, "A", "1", "1");
  r.header.heldNumber = 0;
  const InvoiceLineResult result = write(r);
  EXPECT_EQ(result.outcome, InvoiceLineOutcome::HeaderRefused);
  // HeaderRefused covers several causes; the message tells which one the header save gave.
  EXPECT_EQ(invoiceLineRefusal(result).message, kMsgInvoiceZeroNumber);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo"), 0);
  EXPECT_EQ(stockOf("A"), "100.0000");
}

// Runs one table of faults against the same valid line, 3 pieces of A at 10. Each entry spoils the
// request in its own way and names the expected outcome and message.
TEST_F(InvoiceLinesTest, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    std::function<void(InvoiceLineRequest&)> change;
    InvoiceLineOutcome outcome;
    QString message;
  };
  // Some entries depend on other data. The invoice is numbered in 2012, so 01/01/2013 is a real
  // date yet refused. 100000000 x 10000000 is 10 to the 15th, more than an amount holds. Barcode
  // 8000000000031 exists but belongs to item B, while the line is for A.
  const Case cases[] = {
      {"quantity not a number", [](InvoiceLineRequest& r) { r.entry.quantity = "tre"; }, InvoiceLineOutcome::BadQuantity, kMsgNotNumeric},
      {"empty quantity", [](InvoiceLineRequest& r) { r.entry.quantity = ""; }, InvoiceLineOutcome::BadQuantity, kMsgNotNumeric},
      {"second discount", [](InvoiceLineRequest& r) { r.entry.discount2 = "x"; }, InvoiceLineOutcome::BadDiscount2, kMsgNotNumeric},
      {"lower-case state", [](InvoiceLineRequest& r) { r.entry.state = "v"; }, InvoiceLineOutcome::BadState, kMsgBadState},
      {"no VAT on a priced line", [](InvoiceLineRequest& r) { r.entry.vat = "A1"; }, InvoiceLineOutcome::NoVat, kMsgNoVat},
      {"zero quantity", [](InvoiceLineRequest& r) { r.entry.quantity = "0"; }, InvoiceLineOutcome::ZeroQuantity, kMsgZeroQuantity},
      {"positive on a negative type", [](InvoiceLineRequest& r) { r.negativeQuantities = true; }, InvoiceLineOutcome::QuantityNotNegative, kMsgQuantityNotNegative},
      {"no customer", [](InvoiceLineRequest& r) { r.header.customer = 0; }, InvoiceLineOutcome::NoCustomer, kMsgNoCustomer},
      {"wrong date", [](InvoiceLineRequest& r) { r.dateText = "31/02/2012"; }, InvoiceLineOutcome::BadDate, kMsgBadDate},
      {"empty date", [](InvoiceLineRequest& r) { r.dateText = ""; }, InvoiceLineOutcome::BadDate, kMsgBadDate},
      // A date outside the year the invoice is numbered in.
      {"a date of 1899", [](InvoiceLineRequest& r) { r.dateText = "01/01/1899"; }, InvoiceLineOutcome::BadDate, kMsgBadDate},
      {"a date of 9999", [](InvoiceLineRequest& r) { r.dateText = "31/12/9999"; }, InvoiceLineOutcome::BadDate, kMsgBadDate},
      {"the next year", [](InvoiceLineRequest& r) { r.dateText = "01/01/2013"; }, InvoiceLineOutcome::BadDate, kMsgBadDate},
      {"a customer no longer on file", [](InvoiceLineRequest& r) { r.header.customer = 77; }, InvoiceLineOutcome::HeaderRefused, kMsgCustomerMissing},
      {"unknown VAT", [](InvoiceLineRequest& r) { r.entry.vat = "55"; }, InvoiceLineOutcome::UnknownVat, kMsgUnknownVat},
      {"VAT code with extra characters", [](InvoiceLineRequest& r) { r.entry.vat = "04x"; }, InvoiceLineOutcome::UnknownVat, kMsgUnknownVat},
      {"VAT code one digit too long", [](InvoiceLineRequest& r) { r.entry.vat = "041"; }, InvoiceLineOutcome::UnknownVat, kMsgUnknownVat},
      {"text line with extra characters", [](InvoiceLineRequest& r) { r.textLine = true; r.entry.vat = "4x"; }, InvoiceLineOutcome::UnknownVat, kMsgUnknownVat},
      {"a total out of range", [](InvoiceLineRequest& r) { r.entry.quantity = "100000000"; r.entry.price = "10000000"; }, InvoiceLineOutcome::BadAmount, documents::kMsgAmountLineTooLarge.arg(documents::kBoxQuantity)},
      {"a discount above 100%", [](InvoiceLineRequest& r) { r.entry.discount2 = "120"; }, InvoiceLineOutcome::BadAmount, documents::kMsgAmountDiscountAbove100.arg(documents::kBoxDiscount2)},
      {"unknown barcode", [](InvoiceLineRequest& r) { r.entry.ean = "8000000009999"; }, InvoiceLineOutcome::UnknownBarcode, kMsgNoBarcode},
      {"barcode of another item", [](InvoiceLineRequest& r) { r.entry.ean = "8000000000031"; }, InvoiceLineOutcome::BarcodeOfOtherItem, kMsgBarcodeOfOtherItem},
      {"unknown item", [](InvoiceLineRequest& r) { r.entry.item = "ZZ"; }, InvoiceLineOutcome::UnknownItem, kMsgUnknownItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built afresh for each entry, so one fault does not carry over into the next.
    InvoiceLineRequest r = line(42, "A", "3", "10");
    r.header.heldNumber = 0;
    c.change(r);
    const InvoiceLineResult result = write(r);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(invoiceLineRefusal(result).message, c.message);
    // The tables are counted whole and shared by the entries: a case that stored something would
    // make the later ones fail too, so look at the first failure.
    EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo"), 0);
    EXPECT_EQ(stockOf("A"), "100.0000");
  }
}

// An exemption code is a code of the table like any other: its rate is 0.
TEST_F(InvoiceLinesTest, AnExemptionCodeAtZeroPercentIsTaken) {
  // The zero rate must not be taken for a missing code: 3 x 10 goes into the taxable amount of
  // slot 01, its tax is 0 and the total stays 30.
  addRow("aliquote", {{"codali", "ES"}, {"perce", 0.0}, {"dscaliquo", "Esente art.10"}});
  InvoiceLineRequest r = line(42, "A", "3", "10", "ES");
  r.header.heldNumber = 0;
  written(r);
  EXPECT_EQ(lineField(42, 1, "iva").toString(), "ES");
  EXPECT_EQ(header(42, "iva01").toString(), "ES");
  EXPECT_EQ(headerMoney(42, "imp01"), "30.0000");
  EXPECT_EQ(headerMoney(42, "ims01"), "0.0000");
  EXPECT_EQ(headerMoney(42, "totale"), "30.0000");
}

TEST_F(InvoiceLinesTest, AZeroPricedLineNeedsNoVatCode) {
  InvoiceLineRequest r = line(42, "A", "1", "0", "");
  r.header.heldNumber = 0;
  written(r);
  // The empty code is stored as 0. With a price on the line, a code that is no VAT code is refused
  // as NoVat instead.
  EXPECT_EQ(lineField(42, 1, "iva").toString(), "0");
}

TEST_F(InvoiceLinesTest, ALockedOrAnnulledInvoiceRefusesEveryLine) {
  written(line(42, "A", "1", "1"));
  ASSERT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'T'"));
  // line() is called after the invoice is stored, so the request holds 42 and the refusal comes
  // from the lock, not from a used number.
  EXPECT_EQ(write(line(42, "A", "1", "1")).outcome, InvoiceLineOutcome::Locked);
  // The lock is lifted in the same statement, leaving the annulment as the only cause.
  ASSERT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'F', trxbloc = 'A'"));
  EXPECT_EQ(write(line(42, "A", "1", "1")).outcome, InvoiceLineOutcome::Annulled);
  EXPECT_EQ(lines(42), 1);
}

TEST_F(InvoiceLinesTest, NewLinesNumberAfterTheHighest) {
  for (int i = 0; i < 3; ++i) written(line(42, "A", "1", "1"));
  ASSERT_TRUE(data.exec("UPDATE fatmo SET bns = 5 WHERE bns = 3"));
  written(line(42, "A", "1", "1"));
  EXPECT_EQ(lineField(42, 6, "bns").toInt(), 6);
}

TEST_F(InvoiceLinesTest, ALineTakenBackMovesOnlyItsChangeOfQuantity) {
  InvoiceLineRequest r = line(42, "A", "10", "1");
  r.entry.ean = QStringLiteral("8000000000017");
  written(r);
  EXPECT_EQ(stockOf("A"), "90.0000");
  // takenBack names the stored line to rewrite, and it stays set for both rewrites below.
  r.takenBack = 1;
  r.entry.quantity = QStringLiteral("12");
  written(r);
  // From 10 to 12 only 2 more pieces leave, so 90 becomes 88 and the barcode goes from 40 to 38.
  // From 12 to 7, 5 come back and 88 becomes 93.
  EXPECT_EQ(stockOf("A"), "88.0000");
  EXPECT_EQ(barcodeStock("8000000000017"), "38.0000");
  r.entry.quantity = QStringLiteral("7");
  written(r);
  EXPECT_EQ(stockOf("A"), "93.0000");
  EXPECT_EQ(lines(42), 1);
}

// A rewrite moves the difference in quantity, and here both quantities are 10. That difference
// says nothing about one item coming back and another leaving, so the change of item is refused.
TEST_F(InvoiceLinesTest, ALineTakenBackCannotChangeItsItemInAStockMovingType) {
  written(line(42, "A", "10", "1"));
  InvoiceLineRequest r = line(42, "C", "10", "1", "22");
  r.takenBack = 1;
  EXPECT_EQ(write(r).outcome, InvoiceLineOutcome::ItemsDiffer);
  EXPECT_EQ(lineField(42, 1, "articoli").toString().trimmed(), "A");
}

TEST_F(InvoiceLinesTest, ALineTakenBackThatIsGoneIsAddedAfterTheLast) {
  written(line(42, "A", "1", "1"));
  written(line(42, "A", "1", "1"));
  InvoiceLineRequest r = line(42, "A", "4", "1");
  r.takenBack = 9;
  written(r);
  EXPECT_EQ(lines(42), 3);
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(42, 3, "quantita"))), "4.0000");
}

TEST_F(InvoiceLinesTest, TheBarcodeAloneNamesItsItem) {
  // With the item left empty, the barcode decides it, and the stock of that item moves.
  InvoiceLineRequest r = line(42, "", "2", "1");
  r.entry.ean = QStringLiteral("8000000000031");
  written(r);
  EXPECT_EQ(lineField(42, 1, "articoli").toString().trimmed(), "B");
  EXPECT_EQ(stockOf("B"), "98.0000");
}

TEST_F(InvoiceLinesTest, NegativeQuantitiesGiveStockBack) {
  InvoiceLineRequest r = line(42, "A", "-3", "10");
  r.negativeQuantities = true;
  written(r);
  // Taking away -3 raises the stock from 100 to 103, and the quantity sold falls to -3.
  EXPECT_EQ(stockOf("A"), "103.0000");
  EXPECT_EQ(soldOf("A"), "-3.0000");
}

TEST_F(InvoiceLinesTest, FreeGoodsAndGoodsDiscountLinesLeaveTheWarehouseToo) {
  InvoiceLineRequest free = line(42, "A", "2", "1");
  free.entry.state = QStringLiteral("O");
  written(free);
  InvoiceLineRequest goods = line(42, "A", "3", "1");
  goods.entry.state = QStringLiteral("S");
  written(goods);
  // States O and S move stock just as V does: 2 and 3 pieces take 100 down to 95.
  EXPECT_EQ(stockOf("A"), "95.0000");
}

TEST_F(InvoiceLinesTest, ATextLineCarriesItsAmountButNoStockOrLastPrice) {
  InvoiceLineRequest r = line(42, "", "2", "10", "22");
  r.textLine = true;
  // Switched on to show that a text line writes no last price even when the request asks for it.
  r.recordsLastPrice = true;
  r.entry.description = QStringLiteral("TRASPORTO");
  written(r);
  EXPECT_EQ(lineField(42, 1, "tipmov").toString(), "NO");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(42, 1, "totrig"))), "20.0000");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(42, 1, "colli"))), "2.0000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 0);
  EXPECT_EQ(headerMoney(42, "totimp"), "20.0000");
}

TEST_F(InvoiceLinesTest, BothDiscountsComeOffAndTheTaxableIsTheSumOfTheLines) {
  InvoiceLineRequest r = line(42, "C", "10", "10", "22");
  r.entry.discount = QStringLiteral("10");
  r.entry.discount2 = QStringLiteral("5");
  written(r);
  written(line(42, "C", "3", "3.33", "22"));
  // The discounts follow one another: 100 less 10% is 90, less 5% of that is 85.50. Added together
  // they would give 85.00.
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(42, 1, "totrig"))), "85.5000");
  // The second line adds 3 x 3.33, or 9.99. The header is compared with the stored line totals,
  // not with a figure worked out again.
  const Currency sum = Currency::fromVariant(value("SELECT SUM(totrig) FROM fatmo WHERE bnumer = 42"));
  EXPECT_EQ(headerMoney(42, "totimp"), test::money(sum));
}

TEST_F(InvoiceLinesTest, TheLastPriceKeepsANewerSale) {
  InvoiceLineRequest r = line(42, "A", "2", "1.40");
  r.recordsLastPrice = true;
  written(r);
  EXPECT_EQ(test::money(Currency::fromVariant(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5"))), "1.4000");
  // Makes the stored price ten days newer than the invoice of 10 March, so the write at 1.60 must
  // leave 1.40 alone.
  ASSERT_TRUE(data.exec("UPDATE ultprezzo SET bdator = '2012-03-20'"));
  r.entry.price = QStringLiteral("1.60");
  written(r);
  EXPECT_EQ(test::money(Currency::fromVariant(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5"))), "1.4000");
  // On equal dates the new price does replace the stored one.
  ASSERT_TRUE(data.exec("UPDATE ultprezzo SET bdator = '2012-03-10'"));
  written(r);
  EXPECT_EQ(test::money(Currency::fromVariant(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5"))), "1.6000");
  r.recordsLastPrice = false;
  r.header.customer = 6;
  r.header.key = invoice(43);
  // The earlier writes left the request holding 42. Since the key is now 43, the held number must
  // be 0 for this to be a new invoice.
  r.header.heldNumber = 0;
  written(r);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo WHERE codcli = 6"), 0);
}

// An invoice header has room for seven VAT codes, and the eighth different one is refused before
// its line is stored.
TEST_F(InvoiceLinesTest, AnEighthVatCodeIsRefusedWithAMessage) {
  const char* codes[] = {"04", "22", "20", "10", "71", "72", "73"};
  for (const char* code : codes) {
    // Only the codes starting with 7 are added here; the other four are on file from the set-up.
    if (QString::fromLatin1(code).startsWith(u'7'))
      addRow("aliquote", {{"codali", code}, {"perce", 5.0}, {"dscaliquo", "ALTRA"}});
    written(line(42, "A", "1", "1", QString::fromLatin1(code)));
  }
  // Code 74 has to exist, or the line would be refused as UnknownVat before the number of codes
  // mattered.
  addRow("aliquote", {{"codali", "74"}, {"perce", 5.0}, {"dscaliquo", "OTTAVA"}});
  const InvoiceLineResult result = write(line(42, "A", "1", "1", "74"));
  EXPECT_EQ(result.outcome, InvoiceLineOutcome::TooManyVatCodes);
  EXPECT_EQ(invoiceLineRefusal(result).message, kMsgTooManyVatCodes);
  EXPECT_EQ(lines(42), 7);
  // A code already there still goes in.
  written(line(42, "A", "1", "1", "73"));
}

}  // namespace
}  // namespace orva::sales
