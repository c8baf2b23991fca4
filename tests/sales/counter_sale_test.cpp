/*
 * Takes counter sales through numbering, scanning, repricing, quantity changes, registration and
 * deletion against a test database. Scanning has two steps: readScan finds the item and its price,
 * writeScan stores the line, and later changes address that line by sale and line number. The
 * tests read header, line, item and barcode rows back, because one change has to keep them all in
 * step. The last two tests compare whole tables to show that a refused change leaves nothing
 * behind.
 */
#include <QDate>

#include "sales/counter/CounterSaleMessages.h"
#include "sales/counter_fixture.h"
#include "support/TableRows.h"

namespace orva::sales {
namespace {

using test::money;

class CounterSaleTest : public test::CounterFixture {};

TEST_F(CounterSaleTest, NewSalesAreNumberedFromTheYearsDayTableForEveryCompany) {
  // With 1 to 4 taken in this year, whatever the company, the next number is 5; the 40 of 2011
  // does not lift it to 41. The table of closed sales, asked for with false, has no rows yet and
  // starts at 1.
  EXPECT_EQ(nextCounterSaleNumber(data, true, kYear), 1);
  for (int32_t n : {1, 2, 3}) addDaySale(kCompany, kYear, n);
  addDaySale(2, kYear, 4);          // another company's sale shares the sequence
  addDaySale(kCompany, 2011, 40);   // another year's does not
  EXPECT_EQ(nextCounterSaleNumber(data, true, kYear), 5);
  EXPECT_EQ(nextCounterSaleNumber(data, false, kYear), 1);
  const ScanWrite first = scan("8000000000017");
  ASSERT_TRUE(first.written);
  EXPECT_EQ(first.number, 5);
  EXPECT_EQ(first.lineNo, 1);
  EXPECT_EQ(headerField("cliente").toInt(), 1);
  EXPECT_EQ(headerField("flagfa").toString(), "L");  // not invoiced
  EXPECT_EQ(headerField("dsccliente").toString(), QStringLiteral("CLIENTE BANCO").leftJustified(45));
}

TEST_F(CounterSaleTest, EachScanWritesOneLineOfOneAndTakesItOutOfStockAtOnce) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(scan("8000000000024").written);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot WHERE bnumer = ?", {sale.number}), 3);
  for (int bns : {1, 2, 3}) {
    EXPECT_EQ(lineField(bns, "quantita").toDouble(), 1.0);
    EXPECT_EQ(lineField(bns, "eanrig").toString(), "8000000000024");
    EXPECT_EQ(lineField(bns, "articoli").toString().trimmed(), "A");
    EXPECT_EQ(lineField(bns, "prezzo").toDouble(), 3.5);
    EXPECT_EQ(lineField(bns, "bflag1").toString(), "V");
  }
  EXPECT_EQ(lineField(3, "vgia").toDouble(), 97.0);  // the item's stock after the line
  EXPECT_EQ(itemField("A", "qven"), "3.0000");
  EXPECT_EQ(itemField("A", "qgia"), "97.0000");
  // The stock value follows the quantity: 97 x 0.55 = 53.35.
  EXPECT_EQ(itemField("A", "valgia"), money(Currency::fromDouble(97 * 0.55)));
  EXPECT_EQ(barcodeField("8000000000024", "even"), "3.0000");
  // The item's 100 pieces are spread over two barcodes of 50. The scanned one alone goes down, so
  // the barcodes still add up to the item's stock: 47 + 50 = 97.
  EXPECT_EQ(barcodeField("8000000000024", "egia"), "47.0000");
  EXPECT_EQ(barcodeField("8000000000017", "egia"), "50.0000");  // the item's other barcode stays
  EXPECT_EQ(value("SELECT dataven FROM articoli WHERE codart = 'A'").toDate(), QDate(kYear, 4, 30));
  EXPECT_EQ(money(Currency::fromVariant(headerField("totale"))), "10.5000");
}

TEST_F(CounterSaleTest, RefusedCodesWriteNothing) {
  addBarcode("8000000000099", "Z");  // a barcode of an item not on file
  // Item D exists and gets a barcode, so both lookups succeed and the price list is the one reason
  // left to refuse it.
  addItem("D", "SAPONE", "22", 1, 1, "N");
  addBarcode("8000000000086", "D");  // an item outside the list
  const struct {
    const char* code;
    ScanRefusal refusal;
  } cases[] = {{"8000000000055", ScanRefusal::UnknownBarcode},
               {"A", ScanRefusal::UnknownBarcode},  // an item code is no barcode
               {"8000000000099", ScanRefusal::UnknownItem},
               {"8000000000086", ScanRefusal::NotInPriceList}};
  // readScan reports the refusal in its result and leaves storing to writeScan, which is not
  // called here.
  for (const auto& c : cases) {
    EXPECT_EQ(readScan(data, kCompany, c.code, customer).refusal, c.refusal) << c.code;
  }
  EXPECT_EQ(scanRefusalMessage(ScanRefusal::UnknownBarcode), kMsgCounterUnknownBarcode);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 0);
}

TEST_F(CounterSaleTest, PriceComesFromTheLastPriceThenThePublicPriceWithTheCustomersDiscount) {
  // A list row without a sale price gives no price.
  ASSERT_TRUE(data.exec("UPDATE listi01 SET przart = NULL WHERE codart = 'C'"));
  // The reading still carries a line; priced is what tells a missing price from a price of zero,
  // since the total is zero in both cases.
  ScanReading c = readScan(data, kCompany, "8000000000048", customer);
  EXPECT_FALSE(c.line.priced);
  EXPECT_TRUE(c.line.total.isZero());

  // The customer's last price and discount, when the switch says so.
  addRow("ultprezzo", {{"codute", kCompany}, {"codcli", 1}, {"articoli", QStringLiteral("A").leftJustified(15)},
                       {"prezzo", 5.0}, {"sconto", 20.0}});
  customer.usesLastPrice = true;
  ScanReading a = readScan(data, kCompany, "8000000000017", customer);
  EXPECT_EQ(money(a.line.price), "5.0000");
  EXPECT_EQ(money(a.line.discount), "20.0000");
  // Taking 20 percent off would give 4.00; at this point the discount is carried beside the price
  // and not yet applied.
  EXPECT_EQ(money(a.line.total), "5.0000");  // a last-price discount waits for the line's recomputation

  // The customer's own discount replaces it and enters the total unrounded.
  ASSERT_TRUE(data.exec("UPDATE listi01 SET przpub = 9.99 WHERE codart = 'B'"));
  customer.discount = 10;
  // usesLastPrice is still on, but the last price added above is for A, so B takes its public
  // price. 9.99 less 10 percent is 8.991, kept to four decimals.
  ScanReading b = readScan(data, kCompany, "8000000000031", customer);
  EXPECT_EQ(money(b.line.price), "9.9900");
  EXPECT_EQ(money(b.line.discount), "10.0000");
  EXPECT_EQ(money(b.line.total), "8.9910");
}

TEST_F(CounterSaleTest, ALinesOwnDiscountRoundsItsPriceToCentsAndAnEmptyOneIsNone) {
  // The unit price is rounded before it is multiplied: 1.99 less 15 percent is 1.6915, to cents
  // 1.69, and three of them make 5.07, not 5.0745. For "12,5" a true 12.5 percent would give 1.75;
  // the expected 1.76 is 2.00 less 12 percent.
  const struct {
    double price;
    const char* discount;
    double quantity;
    const char* discounted;
    const char* total;
  } cases[] = {{1.99, "15", 3, "1.6900", "5.0700"},
               {9.99, "10", 1, "8.9900", "8.9900"},
               {5.00, "20", 1, "4.0000", "4.0000"},
               {2.00, "12,5", 1, "1.7600", "1.7600"},  // 12.5 is 12 percent
               {2.00, "", 2, "2.0000", "4.0000"}};     // no discount, never a zero price
  for (const auto& c : cases) {
    const auto d = lineDiscount(Currency::fromDouble(c.price), QString::fromLatin1(c.discount),
                                Currency::fromDouble(c.quantity));
    ASSERT_TRUE(d) << c.price;
    EXPECT_EQ(money(d->discounted), c.discounted) << c.price << " " << c.discount;
    EXPECT_EQ(money(d->total), c.total) << c.price << " " << c.discount;
  }
  // Text that is not a number gives no result at all, unlike empty text, which means no discount.
  EXPECT_FALSE(lineDiscount(Currency::fromInt(2), QStringLiteral("dieci"), Currency::fromInt(1)));

  ASSERT_TRUE(scan("8000000000017").written);
  // The price passed in replaces the scanned 3.50, and the discount is measured against it: 1.99 -
  // 1.69 = 0.30 in the header.
  ASSERT_EQ(recomputeSaleLine(data, sale, 1, Currency::fromDouble(1.99), QStringLiteral("15")), SaleChange::Changed);
  EXPECT_EQ(money(Currency::fromVariant(lineField(1, "przsco"))), "1.6900");
  EXPECT_EQ(money(Currency::fromVariant(headerField("totale"))), "1.6900");
  EXPECT_EQ(money(Currency::fromVariant(headerField("totsconto"))), "0.3000");
}

TEST_F(CounterSaleTest, TheOverallDiscountRaisesEachPriceToItsEnding) {
  // The percentage comes off first, then the price goes up to its ending. Below 10 the raised
  // prices end in .30, .50, .80 or a whole amount: 3.50 less 10 percent is 3.15, raised to 3.30,
  // and 4.00 gives 3.60, raised to 3.80. From 10 up they go to the next half or whole: 24.90 gives
  // 22.41, raised to 22.50, and 10.01 becomes 10.50.
  const struct {
    double price;
    int percent;
    const char* ending;
  } cases[] = {{3.50, 10, "3.3000"},  {4.00, 10, "3.8000"},  {2.00, 15, "1.8000"}, {24.90, 10, "22.5000"},
               {11.00, 10, "10.0000"}, {25.00, 12, "22.0000"}, {1.45, 10, "1.3050"}, {2.45, 0, "2.5000"},
               {12.20, 0, "12.5000"}, {10.00, 0, "10.0000"}, {-2.30, 0, "-2.2000"}, {10.01, 0, "10.5000"},
               {3.30, 0, "3.3000"},   {3.305, 0, "3.3050"}};
  // Raising means towards the larger value for a negative price too, so -2.30 becomes -2.20. A
  // price less than a cent above an ending stays put: 1.45 less 10 percent is 1.305, which is not
  // pushed on to 1.50.
  for (const auto& c : cases)
    EXPECT_EQ(money(endingPrice(Currency::fromDouble(c.price), c.percent)), c.ending) << c.price << " " << c.percent;
}

TEST_F(CounterSaleTest, TheOverallDiscountRepricesEveryLineAndTheTotalsFollow) {
  ASSERT_TRUE(scan("8000000000017").written);  // 3.50
  ASSERT_TRUE(scan("8000000000031").written);  // 24.90
  ASSERT_EQ(changeSaleLineQuantity(data, sale, 1, Currency::fromInt(2)), SaleChange::Changed);
  // The ending applies to the unit price, before the quantity: 3.50 becomes 3.15, then 3.30, and
  // two pieces make 6.60.
  ASSERT_EQ(applyOverallDiscount(data, sale, QStringLiteral("10")), SaleChange::Changed);
  EXPECT_EQ(money(Currency::fromVariant(lineField(1, "przsco"))), "3.3000");
  EXPECT_EQ(money(Currency::fromVariant(lineField(1, "totrig"))), "6.6000");
  EXPECT_EQ(money(Currency::fromVariant(lineField(2, "przsco"))), "22.5000");
  // The line stores the percentage asked for, although the ending makes the real reduction
  // smaller: 2.40 off 24.90 is less than 10 percent.
  EXPECT_EQ(lineField(2, "sconto").toDouble(), 10.0);
  // Gross is 2 x 3.50 + 24.90 = 31.90, net is 6.60 + 22.50 = 29.10, and the discount is their
  // difference, 2.80. The header has to hold the same net and discount.
  const CounterSaleTotals t = counterSaleTotals(data, sale);
  EXPECT_EQ(money(t.quantity), "3.0000");
  EXPECT_EQ(money(t.gross), "31.9000");
  EXPECT_EQ(money(t.discount), "2.8000");
  EXPECT_EQ(money(t.net), "29.1000");
  EXPECT_EQ(money(Currency::fromVariant(headerField("totale"))), "29.1000");
  EXPECT_EQ(money(Currency::fromVariant(headerField("totsconto"))), "2.8000");
  EXPECT_EQ(applyOverallDiscount(data, sale, QStringLiteral("x")), SaleChange::NotANumber);
}

TEST_F(CounterSaleTest, RegisteringMarksTheSaleAndWritesTheCashRowOnlyAfterTheChecks) {
  const QDate today(kYear, 4, 30);
  // A sale that is not on file registers nothing: none yet, or one another
  // user deleted.
  EXPECT_EQ(registerCounterSale(data, {true, kCompany, kYear, 0}, Currency::fromInt(5), today),
            RegisterOutcome::NotFound);
  EXPECT_EQ(registerCounterSale(data, {true, kCompany, kYear, 9}, Currency::fromInt(5), today),
            RegisterOutcome::DocumentGone);
  ASSERT_TRUE(scan("8000000000017").written);
  // No amount: refused before anything is written.
  EXPECT_EQ(registerCounterSale(data, sale, std::nullopt, today), RegisterOutcome::NoAmount);
  // The refusal leaves neither a mark on the header nor a cash row, so the same sale can still be
  // registered below.
  EXPECT_EQ(headerField("regis").toString(), "");
  EXPECT_EQ(count("SELECT COUNT(*) FROM pnota"), 0);

  // Registering touches two tables: the header gets its mark and payment kind, and pnota gets one
  // row with the amount, the customer and the kind. Nothing goes to scadenze. The expected texts
  // are padded to the stored width, which differs by column: CONTANTI fills 25 characters in the
  // header and 30 in the cash row's note.
  EXPECT_EQ(registerCounterSale(data, sale, Currency::fromDouble(3.5), today), RegisterOutcome::Registered);
  EXPECT_EQ(headerField("regis").toString(), "R");
  EXPECT_EQ(headerField("tipopag").toString(), QStringLiteral("CONTANTI").leftJustified(25));
  EXPECT_EQ(count("SELECT COUNT(*) FROM pnota"), 1);
  EXPECT_EQ(value("SELECT importo FROM pnota").toDouble(), 3.5);
  EXPECT_EQ(value("SELECT da FROM pnota").toString(), "D");
  EXPECT_EQ(value("SELECT codclifor FROM pnota").toInt(), 1);
  EXPECT_EQ(value("SELECT pagato FROM pnota").toString(), "Incasso");
  EXPECT_EQ(value("SELECT dscbanca FROM pnota").toString(), QStringLiteral("CASSA").leftJustified(35));
  EXPECT_EQ(value("SELECT note FROM pnota").toString(), QStringLiteral("CONTANTI").leftJustified(30));
  EXPECT_EQ(count("SELECT COUNT(*) FROM scadenze"), 0);

  // A repeated call must not book the money twice, so the row count is checked along with the
  // outcome.
  EXPECT_EQ(registerCounterSale(data, sale, Currency::fromDouble(3.5), today), RegisterOutcome::AlreadyRegistered);
  EXPECT_EQ(count("SELECT COUNT(*) FROM pnota"), 1);
  // Another customer, to invoice the sale to: it stays collected, and a
  // second registration is still refused.
  sales::CounterCustomer other = customer;
  other.code = 7;
  other.name = QStringLiteral("ROSSI");
  // The header update has to replace the customer and leave regis and tipopag as registration
  // wrote them.
  ASSERT_EQ(updateCounterSaleHeader(data, sale, other, today), SaleChange::Changed);
  EXPECT_EQ(headerField("cliente").toInt(), 7);
  EXPECT_EQ(headerField("regis").toString(), "R");
  EXPECT_EQ(headerField("tipopag").toString(), QStringLiteral("CONTANTI").leftJustified(25));
  EXPECT_EQ(registerCounterSale(data, sale, Currency::fromDouble(3.5), today), RegisterOutcome::AlreadyRegistered);
  EXPECT_EQ(count("SELECT COUNT(*) FROM pnota"), 1);
}

TEST_F(CounterSaleTest, DeletingASaleRestoresEveryCounterItsLinesMoved) {
  // Collects stock, quantity sold, stock value and barcode counters as text, so that two moments
  // can be compared in one step.
  const auto snapshot = [this] {
    return std::vector<std::string>{itemField("A", "qgia"),  itemField("A", "qven"),
                                    itemField("A", "valgia"), itemField("A", "cosmp"),
                                    itemField("B", "qgia"),  barcodeField("8000000000024", "egia"),
                                    barcodeField("8000000000024", "even"), barcodeField("8000000000031", "egia")};
  };
  const auto before = snapshot();
  ASSERT_TRUE(scan("8000000000024").written);
  ASSERT_TRUE(scan("8000000000024").written);
  ASSERT_TRUE(scan("8000000000031").written);
  ASSERT_EQ(changeSaleLineQuantity(data, sale, 3, Currency::fromInt(4)), SaleChange::Changed);
  // Without this check the final comparison would also pass if the scans had moved nothing.
  ASSERT_NE(snapshot(), before);
  ASSERT_EQ(deleteCounterSale(data, sale), SaleChange::Changed);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 0);
}

TEST_F(CounterSaleTest, ALineChangeMovesTheDifferenceOnItsOwnBarcodeAndZeroIsRefused) {
  ASSERT_TRUE(scan("8000000000024").written);  // item A, barcode BLU
  // A default Currency is zero. Zero pieces is refused and does not act as a deletion, which has
  // its own call, deleteSaleLine.
  EXPECT_EQ(changeSaleLineQuantity(data, sale, 1, Currency()), SaleChange::ZeroQuantity);
  EXPECT_EQ(changeSaleLineQuantity(data, sale, 7, Currency::fromInt(2)), SaleChange::NotFound);
  // Going from 1 to 5 moves the difference of 4: the item from 99 to 95, the scanned barcode from
  // 49 to 45. Taking off the full 5 would leave 94 and 44.
  ASSERT_EQ(changeSaleLineQuantity(data, sale, 1, Currency::fromInt(5)), SaleChange::Changed);
  EXPECT_EQ(lineField(1, "quantita").toDouble(), 5.0);
  EXPECT_EQ(money(Currency::fromVariant(lineField(1, "totrig"))), "17.5000");
  EXPECT_EQ(lineField(1, "vgia").toDouble(), 95.0);
  EXPECT_EQ(itemField("A", "qgia"), "95.0000");
  EXPECT_EQ(barcodeField("8000000000024", "egia"), "45.0000");
  EXPECT_EQ(barcodeField("8000000000017", "egia"), "50.0000");
  EXPECT_EQ(money(Currency::fromVariant(headerField("totale"))), "17.5000");
}

TEST_F(CounterSaleTest, ALineChangeRoundsQuantityTimesDiscountedPriceOnceToCents) {
  // 0,1 x 0,1495 is 0,01495: to cents once it is 0,01; rounded to four
  // decimals first (0,0150) and then to cents it would be 0,02.
  ASSERT_TRUE(data.exec("UPDATE listi01 SET przpub = 0.1495 WHERE codart = 'A'"));
  // The line takes its price from the list when it is scanned, so the new list price has to be in
  // place first.
  ASSERT_TRUE(scan("8000000000017").written);
  ASSERT_EQ(changeSaleLineQuantity(data, sale, 1, Currency::fromDouble(0.1)), SaleChange::Changed);
  EXPECT_EQ(money(Currency::fromVariant(lineField(1, "totrig"))), "0.0100");
}

TEST_F(CounterSaleTest, DeletingTheLastLineGivesItsStockBackAndLeavesZeroTotals) {
  ASSERT_TRUE(scan("8000000000031").written);
  // The header stays when its last line goes, and the sale can take further scans.
  ASSERT_EQ(deleteSaleLine(data, sale, 1), SaleChange::Changed);
  EXPECT_EQ(itemField("B", "qgia"), "100.0000");
  EXPECT_EQ(barcodeField("8000000000031", "egia"), "50.0000");
  EXPECT_EQ(money(Currency::fromVariant(headerField("totale"))), "0.0000");
  EXPECT_EQ(money(Currency::fromVariant(headerField("totsconto"))), "0.0000");
  // Stock comes back once: a second deletion finds no line to undo.
  EXPECT_EQ(deleteSaleLine(data, sale, 1), SaleChange::NotFound);
  // The next line takes the highest number left plus one.
  ASSERT_TRUE(scan("8000000000031").written);
  // No line was left, so numbering starts again at 1 and does not go on to 2.
  EXPECT_EQ(count("SELECT MAX(bns) FROM venmot"), 1);
}

// An invoice made from the sale meanwhile (by another clerk, after the sale
// form last looked) is seen by the write itself: every change is refused
// whole, the sale stays what the invoice charged.
TEST_F(CounterSaleTest, EveryChangeOfAnInvoicedSaleIsRefusedByTheWriteItself) {
  ASSERT_TRUE(scan("8000000000017").written);
  ASSERT_TRUE(scan("8000000000031").written);
  EXPECT_FALSE(counterSaleInvoiced(data, sale));
  // The flag is set directly in the table, so the sale object held by the test knows nothing of it
  // and each change has to look at the stored header.
  ASSERT_TRUE(data.exec("UPDATE ventet SET flagfa = 'F' WHERE numero = ?", {sale.number}));
  EXPECT_TRUE(counterSaleInvoiced(data, sale));
  // Covers header, lines, items and barcodes, so a partial write to any of them shows in the
  // comparison.
  const auto rows = [this] { return test::tableRows(data, {"ventet", "venmot", "articoli", "codean"}); };
  const QStringList before = rows();
  const Currency two = Currency::fromInt(2);
  sales::CounterCustomer other = customer;
  other.code = 7;
  const struct {
    const char* name;
    std::function<SaleChange()> change;
  } cases[] = {
      {"a scan",
       [&] {
         // readScan is not given the sale, so it cannot see the invoice; writeScan has to report
         // it with nothing written. Any other result becomes Changed, which fails the case.
         const ScanReading r = readScan(data, kCompany, QStringLiteral("8000000000024"), customer);
         const ScanWrite w = writeScan(data, sale, customer, r.line, QDate(kYear, 4, 30), QTime(11, 0));
         return w.invoiced && !w.written ? SaleChange::Invoiced : SaleChange::Changed;
       }},
      {"a line repriced", [&] { return recomputeSaleLine(data, sale, 1, Currency::fromInt(3), QStringLiteral("10")); }},
      {"the overall discount", [&] { return applyOverallDiscount(data, sale, QStringLiteral("10")); }},
      {"a quantity changed", [&] { return changeSaleLineQuantity(data, sale, 1, two); }},
      {"a line changed", [&] { return changeSaleLine(data, sale, 1, Currency::fromInt(3), QString(), two); }},
      {"a line deleted", [&] { return deleteSaleLine(data, sale, 2); }},
      {"another customer", [&] { return updateCounterSaleHeader(data, sale, other, QDate(kYear, 4, 30)); }},
      {"the sale deleted", [&] { return deleteCounterSale(data, sale); }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.change(), SaleChange::Invoiced) << c.name;
    EXPECT_EQ(rows(), before) << c.name;
  }
  // A sale of the day not yet numbered is no invoiced sale.
  EXPECT_FALSE(counterSaleInvoiced(data, {true, kCompany, kYear, 0}));
}

// Every change of a sale's lines rewrites its totals in the same
// transaction: when the archive refuses the totals, the change is refused
// whole, its line and its stock included, and no stale total is left.
TEST_F(CounterSaleTest, ALineChangeWhoseTotalsCannotBeStoredIsRefusedWhole) {
  // Both scans come before the trigger is created, because a scan updates the totals too and would
  // be refused.
  ASSERT_TRUE(scan("8000000000017").written);
  ASSERT_TRUE(scan("8000000000031").written);
  const auto rows = [this] { return test::tableRows(data, {"ventet", "venmot", "articoli", "codean"}); };
  const QStringList before = rows();
  // The header takes no new totals; the lines, items and barcodes still take their changes.
  ASSERT_TRUE(data.exec("CREATE TRIGGER totals_refused BEFORE UPDATE OF totale ON ventet "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  // In SQLite, ABORT undoes the failing UPDATE alone and leaves the transaction open. Line and
  // stock rows written earlier in it go back only when the whole transaction is rolled back, which
  // is what the cases check.
  const Currency two = Currency::fromInt(2);
  const struct {
    const char* name;
    std::function<bool()> change;
  } cases[] = {
      {"a scan", [&] { return scan("8000000000024").written; }},
      {"a line repriced",
       [&] { return recomputeSaleLine(data, sale, 1, Currency::fromInt(3), QStringLiteral("10")) == SaleChange::Changed; }},
      {"the overall discount",
       [&] { return applyOverallDiscount(data, sale, QStringLiteral("10")) == SaleChange::Changed; }},
      {"a quantity changed",
       [&] { return changeSaleLineQuantity(data, sale, 1, two) == SaleChange::Changed; }},
      {"a line deleted", [&] { return deleteSaleLine(data, sale, 2) == SaleChange::Changed; }},
  };
  // Both checks are needed: a change that reported failure but left its stock movement behind
  // would pass the first and fail the second.
  for (const auto& c : cases) {
    EXPECT_FALSE(c.change()) << c.name;
    EXPECT_EQ(rows(), before) << c.name;
  }
  // With the trigger gone, the quantity change refused above goes through on the untouched rows.
  ASSERT_TRUE(data.exec("DROP TRIGGER totals_refused"));
  ASSERT_EQ(changeSaleLineQuantity(data, sale, 1, two), SaleChange::Changed);
  EXPECT_EQ(money(Currency::fromVariant(headerField("totale"))), "31.9000");  // 2 x 3,50 and 24,90
}

}  // namespace
}  // namespace orva::sales
