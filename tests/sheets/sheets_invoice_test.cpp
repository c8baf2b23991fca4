/*
 * Runs makeSheetInvoice on a seeded test database and checks both the result it returns and the
 * rows it leaves behind. SetUp leaves one open sheet and an invoice counter at 57; a test then
 * puts day quantities on the sheet, adjusts the request where needed, runs it and reads back the
 * header in fatte, the lines in fatmo, the sheet's flagfa, the counter, the last prices or the
 * stock. Many refusal tests end in expectNothingWritten, which compares the database with that
 * starting state. The sheet flag links the runs: "L" can be invoiced, "F" is refused until the
 * invoice is deleted.
 */
#include "sales/sheets/SheetInvoice.h"

#include "documents/DocumentStore.h"
#include "sales/invoices/InvoiceCommands.h"
#include "sales/sheets/SheetMessages.h"
#include "sheets/sheets_fixture.h"
#include "sales/SalesMessages.h"
#include "support/SecondUser.h"

namespace orva::sales {
namespace {

// The base fixture supplies the database and the row helpers; this class adds its own items,
// prices and columns, so the expected amounts below depend on the numbers in SetUp.
class SheetInvoiceTest : public test::SheetsFixture {
 protected:
  void SetUp() override {
    SheetsFixture::SetUp();
    // Items carry this code in ivart, and a code missing from aliquote stops the run, so the rate
    // has to exist for an ordinary invoice to be written.
    addRow("aliquote", {{"codali", "10"}, {"perce", 10.0}, {"dscaliquo", "IVA 10%"}});
    // Items at 10%, priced in list 01 at 1.00, 2.00, 5.00.
    for (const auto& [code, price] : {std::pair{"U1", 1.0}, std::pair{"U2", 2.0}, std::pair{"U3", 5.0}}) {
      // The costs 0.40 and 0.38 differ from each list price, so a cost taken for a price would
      // show. qgia 1000 less qven 0 is the stock of 1000 that the stock tests start from.
      addRow("articoli", {{"codart", code}, {"desart", QStringLiteral("UOVA %1").arg(code)}, {"ivart", "10"},
                          {"umart", "CF"}, {"imbart", 6}, {"cofart", 0.40}, {"cosmp", 0.38}, {"qgia", 1000.0},
                          {"qven", 0.0}, {"tipges", "M"}, {"desfor", "AVICOLA"}, {"desgru", "UOVA"}});
      addRow("listi01", {{"codlis", "01"}, {"codart", code}, {"przart", price}});
    }
    // U1 alone gets a barcode. The tests on eanrig and on stock need U3 to stay without one.
    addBarcode("8000000000101", "U1");
    setColumns({"U1", "U2", "U3"});
    // With 57 as the last number used, 58 is the highest number accepted. It is the default of
    // request() and the number most tests read back.
    setCounter(kInvoiceSeries, 57);
    sheet = newSheet();
  }

  // Gives a fresh request each time, so a test can change fields of its copy and pass it to run(r)
  // without touching later runs.
  SheetInvoiceRequest request(int32_t number = 58) const { return invoiceRequest(sheet, number); }
  SheetInvoiceResult run(const SheetInvoiceRequest& r) { return makeSheetInvoice(data, r); }
  SheetInvoiceResult run() { return run(request()); }

  // Compares money as text with four decimals, so the expected values are exact and no floating
  // point tolerance is involved. The line is picked by invoice number and bns, its line number.
  std::string lineMoney(int32_t number, int bns, const char* field) {
    return test::money(Currency::fromVariant(line(number, bns, field)));
  }
  // Compares with the state SetUp leaves, not with a snapshot: it fits only tests that added no
  // invoice or last price of their own and left the counter at 57.
  void expectNothingWritten() {
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo"), 0);
    EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "L");
    EXPECT_EQ(counter(kInvoiceSeries), 57);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 0);
  }

  // Read by request() at each call. A test that renumbers the sheet must change this too, or the
  // request asks for a number that is gone.
  int32_t sheet = 0;
};

// Two clerks invoicing two sheets at once under the number both dialogs
// proposed: the second, started while the first writes, is refused with
// its sentence; the first invoice holds its own sheet alone.
TEST_F(SheetInvoiceTest, TwoSheetsInvoicedAtOnceUnderOneNumberNeverShareAnInvoice) {
  // The other sheet fills column 3 while the first fills column 1, so the item on a line, U3 or
  // U1, tells which sheet it came from.
  const int32_t other = newSheet(header(6, QStringLiteral("VERDI SPA")));
  setDay(sheet, 1, 1, 60);
  setDay(other, 1, 3, 10);
  SheetInvoiceResult mine, theirs;
  {
    // The lambda works through its own connection, started by the first run's insert into fatte.
    // It fills theirs, so both results are declared outside the block and wait() comes before
    // theirs is read.
    test::SecondUserDuringInsert second(
        data, QStringLiteral("fatte"), [&](db::Database& own) { theirs = makeSheetInvoice(own, invoiceRequest(other, 58)); });
    mine = run();
    second.wait();
    // Without this check the test would say nothing about two users at once if the second run had
    // never started.
    ASSERT_TRUE(second.acted());
  }
  ASSERT_TRUE(mine.written()) << sheetInvoiceRefusal(mine).toStdString();
  EXPECT_EQ(theirs.outcome, SheetInvoiceOutcome::NumberUsed);
  EXPECT_EQ(sheetInvoiceRefusal(theirs), kMsgInvoiceNumberTaken);
  EXPECT_EQ(invoices(), 1);
  // Item codes are stored padded to 15 characters, so the value searched for is padded the same
  // way; a bare "U3" might match nothing and let the zero pass for the wrong reason.
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE articoli = ?", {QString("U3").leftJustified(15)}), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE articoli = ?", {QString("U1").leftJustified(15)}), 1);
  EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "F");
  EXPECT_EQ(sheetField(other, "flagfa").toString(), "L");
  // Two runs under one number move the counter once, from 57 to 58; the refused one adds nothing.
  EXPECT_EQ(counter(kInvoiceSeries), 58);
  // Retyped, the second sheet takes the next number.
  const SheetInvoiceResult again = makeSheetInvoice(data, invoiceRequest(other, 59));
  // 59 is accepted now because the counter stands at 58, and the refusal had left the second sheet
  // at "L".
  ASSERT_TRUE(again.written()) << sheetInvoiceRefusal(again).toStdString();
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bnumer = 59 AND articoli = ?", {QString("U3").leftJustified(15)}), 1);
}

// Column 1 adds 60 + 60 = 120 over the days, and 120 / 6 gives 20 at 1.00. Column 3 has 36 at
// 5.00, which is 180.
TEST_F(SheetInvoiceTest, EachColumnWithAQuantityGivesALineOfItsTotalOverItsDivisor) {
  setDay(sheet, 1, 1, 60);
  setDay(sheet, 2, 1, 60);
  setDay(sheet, 2, 3, 36);
  setDivisor(sheet, 1, 6);
  // The zero divisor goes with a column that has no quantity: the invoice is still written and the
  // column simply gives no line.
  setDivisor(sheet, 2, 0);
  setDivisor(sheet, 3, QVariant());
  const SheetInvoiceResult r = run();
  ASSERT_TRUE(r.written()) << sheetInvoiceRefusal(r).toStdString();
  EXPECT_EQ(r.number, 58);
  // Column 2 has nothing: no line takes its number 3.
  EXPECT_EQ(lineNumbers(58), (QList<int>{1, 2, 4}));
  EXPECT_EQ(lineMoney(58, 2, "quantita"), "20.0000");
  EXPECT_EQ(lineMoney(58, 2, "colli"), "20.0000");
  EXPECT_EQ(lineMoney(58, 2, "prezzo"), "1.0000");
  EXPECT_EQ(lineMoney(58, 2, "totrig"), "20.0000");
  EXPECT_EQ(lineMoney(58, 4, "quantita"), "36.0000");
  EXPECT_EQ(lineMoney(58, 4, "totrig"), "180.0000");
  EXPECT_EQ(line(58, 2, "articoli").toString(), QString("U1").leftJustified(15));
  EXPECT_EQ(line(58, 2, "descrizione").toString(), "UOVA U1");
  EXPECT_EQ(line(58, 2, "unitam").toString(), "CF");
  EXPECT_EQ(line(58, 2, "imballo").toInt(), 6);
  EXPECT_EQ(lineMoney(58, 2, "costof"), "0.4000");
  EXPECT_EQ(lineMoney(58, 2, "cosmp"), "0.3800");
  EXPECT_EQ(line(58, 2, "eanrig").toString().trimmed(), "8000000000101");
  // An item without a barcode leaves a null here, not an empty or blank string.
  EXPECT_TRUE(line(58, 4, "eanrig").isNull());
  EXPECT_EQ(line(58, 2, "bflag1").toString(), "V");
  EXPECT_EQ(line(58, 2, "tipmov").toString(), "AR");
  EXPECT_EQ(line(58, 2, "desfor").toString(), "AVICOLA");
  EXPECT_EQ(line(58, 2, "desgru").toString(), "UOVA");
  // Item lines carry the sheet's number and year as well, not just the reference line.
  EXPECT_EQ(line(58, 2, "numbo").toInt(), sheet);
  EXPECT_EQ(line(58, 2, "annobo").toInt(), kYear);
  EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "F");
  EXPECT_EQ(counter(kInvoiceSeries), 58);
}

TEST_F(SheetInvoiceTest, AQuotientKeepsItsFractionAndTheAmountIsRoundedOnce) {
  setDay(sheet, 1, 1, 10);
  setDay(sheet, 2, 1, 10);
  setDivisor(sheet, 1, 6);
  // The last price of 1.50 replaces the list's 1.00 and makes the amount a whole 5.00, so a
  // product taken from the already rounded quotient can be told apart.
  addLastPrice(5, "U1", 1.5);
  ASSERT_TRUE(run().written());
  EXPECT_EQ(lineMoney(58, 2, "quantita"), "3.3333");
  // 20 / 6 x 1.50 is 5.00, not 3.3333 x 1.50.
  EXPECT_EQ(lineMoney(58, 2, "totrig"), "5.0000");
}

// 2.5 + 2.5 is 5 pieces of U2 at the list's 2.00, so 10.00. The sheet's own divisor is left alone
// and does not change the total.
TEST_F(SheetInvoiceTest, HalfQuantitiesAddExactly) {
  setDay(sheet, 1, 2, 2.5);
  setDay(sheet, 2, 2, 2.5);
  ASSERT_TRUE(run().written());
  EXPECT_EQ(lineMoney(58, 3, "quantita"), "5.0000");
  EXPECT_EQ(lineMoney(58, 3, "totrig"), "10.0000");
}

// U1 takes 8.50 from the customer's last price, but not the discount of 10 stored with it: the
// line has 0. A last price of 0 counts as none, so U2 falls back to the list's 2.00.
TEST_F(SheetInvoiceTest, TheCustomersLastPriceWinsOverTheList) {
  setDay(sheet, 1, 1, 10);
  setDay(sheet, 1, 2, 10);
  addLastPrice(5, "U1", 8.5, 10);
  addLastPrice(5, "U2", 0);
  ASSERT_TRUE(run().written());
  EXPECT_EQ(lineMoney(58, 2, "prezzo"), "8.5000");
  EXPECT_EQ(lineMoney(58, 2, "sconto"), "0.0000");
  EXPECT_EQ(lineMoney(58, 3, "prezzo"), "2.0000");
  // Each line is the customer's last price now, its discount 0, its cost the item's.
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "U1", "prezzo"))), "8.5000");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "U1", "sconto"))), "0.0000");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "U1", "costof"))), "0.4000");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "U2", "prezzo"))), "2.0000");
  // Rows put in by addLastPrice carry an earlier date; after the run the row bears the invoice's,
  // which shows it was rewritten.
  EXPECT_EQ(lastPriceField(5, "U2", "bdator").toString(), "2012-03-31");
}

TEST_F(SheetInvoiceTest, AMissingPriceIsSaidNeverTheFinishedCost) {
  setDay(sheet, 1, 1, 10);
  setDay(sheet, 1, 2, 10);
  // U2 now has neither a last price nor a list price, while its cost of 0.40 is still on file and
  // must not stand in for them.
  ASSERT_TRUE(data.exec("DELETE FROM listi01 WHERE codart = 'U2'"));
  const SheetInvoiceResult r = run();
  EXPECT_EQ(r.outcome, SheetInvoiceOutcome::MissingPrice);
  // Columns are counted from 1 in the result, as in the message. Column 1 had a valid price, yet
  // its line is not written either: one bad column stops the whole invoice.
  EXPECT_EQ(r.column, 2);
  EXPECT_EQ(sheetInvoiceRefusal(r), kMsgSheetInvoiceMissingPrice.arg("U2").arg(2).arg("01"));
  expectNothingWritten();
}

TEST_F(SheetInvoiceTest, AColumnItemNotInTheArchiveStopsTheRun) {
  // Replaces the three columns of SetUp, so NOPE is column 2 and has no row in articoli. The
  // quantity on that column is what brings the item into the run.
  setColumns({"U1", "NOPE"});
  setDay(sheet, 1, 2, 10);
  const SheetInvoiceResult r = run();
  EXPECT_EQ(r.outcome, SheetInvoiceOutcome::UnknownItem);
  EXPECT_EQ(sheetInvoiceRefusal(r), kMsgSheetInvoiceUnknownItem.arg("NOPE").arg(2));
  expectNothingWritten();
}

// Column 4 has a quantity but no item, and column 1 adds up to -3, which counts as no quantity.
// Neither gives a line, and an invoice without item lines is not written.
TEST_F(SheetInvoiceTest, ColumnsPastTheColumnTableOrWithoutQuantityGiveNothing) {
  setDay(sheet, 1, 4, 10);  // the table reaches three columns
  setDay(sheet, 1, 1, -3);
  EXPECT_EQ(run().outcome, SheetInvoiceOutcome::NothingToInvoice);
  expectNothingWritten();
}

// The header has room for seven VAT codes, and here each of eight columns brings a different one.
TEST_F(SheetInvoiceTest, AnEighthVatCodeStopsTheRun) {
  QStringList items;
  for (int k = 1; k <= 8; ++k) {
    // Codes run from 31 to 38, clear of the code 10 that SetUp has already added.
    const QString code = QStringLiteral("%1").arg(k + 30);
    addRow("aliquote", {{"codali", code}, {"perce", double(k)}, {"dscaliquo", "IVA " + code}});
    const QString item = QStringLiteral("V%1").arg(k);
    addRow("articoli", {{"codart", item}, {"desart", item}, {"ivart", code}, {"umart", "PZ"}});
    addRow("listi01", {{"codlis", "01"}, {"codart", item}, {"przart", 1.0}});
    items << item;
  }
  setColumns(items);
  for (int k = 1; k <= 8; ++k) setDay(sheet, 1, k, 1);
  const SheetInvoiceResult r = run();
  EXPECT_EQ(r.outcome, SheetInvoiceOutcome::EighthVat);
  // Codes take their slots in column order, so 31 to 37 fill the seven and the result names the
  // one left over, with the item that brought it.
  EXPECT_EQ(r.code, "38");
  EXPECT_EQ(r.item, "V8");
  expectNothingWritten();
}

TEST_F(SheetInvoiceTest, AnUnknownVatCodeStopsTheRun) {
  // 77 has no row in aliquote. The item itself exists, so the outcome is UnknownVat and not
  // UnknownItem, and the message names the code first, then the item.
  ASSERT_TRUE(data.exec("UPDATE articoli SET ivart = '77' WHERE codart = 'U3'"));
  setDay(sheet, 1, 3, 1);
  const SheetInvoiceResult r = run();
  EXPECT_EQ(r.outcome, SheetInvoiceOutcome::UnknownVat);
  EXPECT_EQ(sheetInvoiceRefusal(r), kMsgInvoiceItemVatUnknown.arg("77", "U3"));
  expectNothingWritten();
}

// 50 x 1.00 and 25 x 2.00 make 100.00 in slot 01, with 10.00 of VAT. The duty of 2.00 enters
// totale alone, giving 112.00; totimp and totiva stay without it.
TEST_F(SheetInvoiceTest, LinesSharingACodeShareASlotAndTheStampDutyCountsInTheTotal) {
  // 100.00 at 10% in two lines; stamp duty 2.00.
  setDay(sheet, 1, 1, 50);
  setDay(sheet, 1, 2, 25);
  SheetInvoiceRequest r = request();
  r.stampDuty = Currency::fromInt(2);
  ASSERT_TRUE(run(r).written());
  EXPECT_EQ(invoiceField(58, "iva01").toString(), "10");
  EXPECT_EQ(invoiceMoney(58, "imp01"), "100.0000");
  EXPECT_EQ(invoiceMoney(58, "ims01"), "10.0000");
  // An unused slot holds two blanks as its code and zero as its amount, not nulls.
  EXPECT_EQ(invoiceField(58, "iva02").toString(), "  ");
  EXPECT_EQ(invoiceMoney(58, "imp07"), "0.0000");
  EXPECT_EQ(invoiceMoney(58, "totimp"), "100.0000");
  EXPECT_EQ(invoiceMoney(58, "totiva"), "10.0000");
  EXPECT_EQ(invoiceMoney(58, "bolli"), "2.0000");
  EXPECT_EQ(invoiceMoney(58, "totale"), "112.0000");
}

// Expenses of 10.00 under code 22 carry 2.20 of VAT. totimp is 100 + 10, totiva 10 + 2.20 and
// totale 122.20, while slot 01 keeps just the goods.
TEST_F(SheetInvoiceTest, ExpensesAndTheirVatGoInTheTotalsNotInTheSlots) {
  setDay(sheet, 1, 1, 100);
  SheetInvoiceRequest r = request();
  r.expenses = Currency::fromInt(10);
  ASSERT_TRUE(run(r).written());
  EXPECT_EQ(invoiceMoney(58, "imp01"), "100.0000");
  EXPECT_EQ(invoiceMoney(58, "ims01"), "10.0000");
  EXPECT_EQ(invoiceMoney(58, "spese"), "10.0000");
  EXPECT_EQ(invoiceField(58, "ivaspe").toString(), "22");
  EXPECT_EQ(invoiceMoney(58, "imspes"), "2.2000");
  EXPECT_EQ(invoiceMoney(58, "totimp"), "110.0000");
  EXPECT_EQ(invoiceMoney(58, "totiva"), "12.2000");
  EXPECT_EQ(invoiceMoney(58, "totale"), "122.2000");
}

TEST_F(SheetInvoiceTest, WithoutATransportVatCodeTheExpensesCarryNoVat) {
  setDay(sheet, 1, 1, 100);
  SheetInvoiceRequest r = request();
  r.expenses = Currency::fromInt(10);
  // Two blanks count as no code. The expenses still enter the total: 100 + 10 of VAT on the goods
  // + 10 = 120.
  r.transportVat = QStringLiteral("  ");
  ASSERT_TRUE(run(r).written());
  EXPECT_EQ(invoiceMoney(58, "imspes"), "0.0000");
  EXPECT_EQ(invoiceMoney(58, "totale"), "120.0000");
}

TEST_F(SheetInvoiceTest, TaxesOfTheLinesAreSummedAndOnlyTheTotalsRounded) {
  // 3 x 1.05 = 3.15 at 10%: 0.315 each, 0.63 for two lines, 0.9450 with a third.
  ASSERT_TRUE(data.exec("UPDATE listi01 SET przart = 1.05 WHERE codart IN ('U1', 'U2', 'U3')"));
  for (int column : {1, 2, 3}) setDay(sheet, 1, column, 3);
  ASSERT_TRUE(run().written());
  EXPECT_EQ(invoiceMoney(58, "imp01"), "9.4500");
  EXPECT_EQ(invoiceMoney(58, "ims01"), "0.9450");
  // 0.945 comes to 0.94, and the total is 9.45 + 0.94 = 10.39. Rounding each line's 0.315 to cents
  // first would give 0.93 or 0.96 instead.
  EXPECT_EQ(invoiceMoney(58, "totiva"), "0.9400");
  EXPECT_EQ(invoiceMoney(58, "totale"), "10.3900");
}

TEST_F(SheetInvoiceTest, TheHeaderTakesTheSheetAndTheForm) {
  setDay(sheet, 1, 1, 10);
  // Written straight to the sheet's row, so place 2, codtra 4 and agente 7 on the invoice can only
  // come from there. The description has 50 characters to show that the invoice keeps the first
  // 45.
  ASSERT_TRUE(data.exec("UPDATE ddctes SET dscsede = ?, codsede = 2, codtra = 4, agente = 7",
                        {QString(50, u'S')}));
  ASSERT_TRUE(run().written());
  EXPECT_EQ(invoiceField(58, "anno").toInt(), kYear);
  EXPECT_EQ(invoiceField(58, "dataor").toString(), "2012-03-31");
  EXPECT_EQ(invoiceField(58, "datafa").toString(), "2012-03-31");
  EXPECT_EQ(invoiceField(58, "annofa").toInt(), 2012);
  EXPECT_EQ(invoiceField(58, "numfa").toInt(), 58);
  EXPECT_EQ(invoiceField(58, "dataus").toString(), "2012-03-31");
  EXPECT_EQ(invoiceField(58, "oraus").toString(), "08.30");
  EXPECT_EQ(invoiceField(58, "cliente").toInt(), 5);
  EXPECT_EQ(invoiceField(58, "dsccliente").toString().trimmed(), "ROSSI SNC");
  EXPECT_EQ(invoiceField(58, "codsede").toInt(), 2);
  EXPECT_EQ(invoiceField(58, "dscsede").toString(), QString(45, u'S'));
  EXPECT_EQ(invoiceField(58, "codtra").toInt(), 4);
  EXPECT_EQ(invoiceField(58, "agente").toInt(), 7);
  EXPECT_EQ(invoiceField(58, "codlis").toString(), "01");
  // These text columns are stored padded with blanks, tipodoc to 13 and the next four to 25, so
  // the expected values are padded too.
  EXPECT_EQ(invoiceField(58, "tipodoc").toString(), QString("FATTDIFF").leftJustified(13));
  EXPECT_EQ(invoiceField(58, "causa").toString(), QString("Vendita").leftJustified(25));
  EXPECT_EQ(invoiceField(58, "aspetto").toString(), QString("Cartoni").leftJustified(25));
  EXPECT_EQ(invoiceField(58, "porto").toString(), QString("Franco").leftJustified(25));
  EXPECT_EQ(invoiceField(58, "acura").toString(), QString("Mittente").leftJustified(25));
  EXPECT_EQ(invoiceField(58, "codpagamento").toInt(), 3);
  EXPECT_EQ(invoiceField(58, "codfat").toInt(), 5);
  EXPECT_EQ(invoiceField(58, "fl1ts").toString(), "F");
  // No lots on the sheet: the note typed stays.
  EXPECT_EQ(invoiceField(58, "note").toString(), "NOTA TIPIZZATA");
}

// Each day with a lot adds it followed by a slash, in day order and with repeats kept: days 1, 3
// and 4 give L1, L1, L7. Nothing of the typed note remains.
TEST_F(SheetInvoiceTest, TheSheetsLotsReplaceTheNote) {
  setDay(sheet, 1, 1, 10, "L1");
  setDay(sheet, 3, 1, 10, "L1");
  setDay(sheet, 4, 1, 10, "L7");
  ASSERT_TRUE(run().written());
  EXPECT_EQ(invoiceField(58, "note").toString(), "L1/L1/L7/");
}

TEST_F(SheetInvoiceTest, TheReferenceLineNamesTheSheetWithItsOwnSeries) {
  setDay(sheet, 1, 1, 10);
  // The new date differs from the invoice's 2012-03-31, so the text and databo, which take the
  // sheet's date, can be told from bdator, which takes the invoice's.
  ASSERT_TRUE(data.exec("UPDATE ddctes SET dataor = '2012-03-01', numero = 15"));
  // The day rows are tied to the sheet by its number, so they are renumbered along with the
  // header; otherwise sheet 15 would have no quantities to invoice.
  ASSERT_TRUE(data.exec("UPDATE ddcmov SET bnumer = 15"));
  sheet = 15;
  ASSERT_TRUE(run().written());
  EXPECT_EQ(line(58, 1, "descrizione").toString(), QStringLiteral("Rif. DdC N° 15  Del  01/03/2012"));
  EXPECT_EQ(line(58, 1, "tipmov").toString(), "NO");
  EXPECT_EQ(line(58, 1, "annobo").toInt(), kYear);
  EXPECT_EQ(line(58, 1, "numbo").toInt(), 15);
  EXPECT_EQ(line(58, 1, "codtipdocbo").toString(), "DC");
  EXPECT_EQ(line(58, 1, "databo").toString(), "2012-03-01");
  EXPECT_EQ(line(58, 1, "bdator").toString(), "2012-03-31");
}

TEST_F(SheetInvoiceTest, DeletingTheInvoiceOpensTheSheetAgain) {
  setDay(sheet, 1, 1, 10);
  ASSERT_TRUE(run().written());
  ASSERT_EQ(sheetField(sheet, "flagfa").toString(), "F");
  // Another sheet of the same number in another year stays as it is.
  ASSERT_TRUE(data.exec("INSERT INTO ddctes (codutente, anno, numero, codtipdoc, flagfa) VALUES (1, 2011, ?, 'DC', 'F')",
                        {sheet}));
  // The sheet to open again is the one of the invoice's own reference, year included: the 2011
  // sheet with the same number keeps its "F".
  EXPECT_EQ(deleteInvoice(data, documents::DocumentKey{kCompany, kYear, 58, kInvoiceSeries}, "NO").change, InvoiceChange::Done);
  EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "L");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctes WHERE anno = 2011 AND flagfa = 'F'"), 1);
  // Open again, it can be invoiced again.
  EXPECT_TRUE(run(request(58)).written());
}

TEST_F(SheetInvoiceTest, AnInvoicedSheetIsNotInvoicedTwice) {
  setDay(sheet, 1, 1, 10);
  ASSERT_TRUE(run().written());
  // 59 is the next free number after 58, so the refusal can come only from the sheet's flag and
  // not from the number.
  const SheetInvoiceResult again = run(request(59));
  EXPECT_EQ(again.outcome, SheetInvoiceOutcome::SheetInvoiced);
  EXPECT_EQ(invoices(), 1);
  EXPECT_EQ(counter(kInvoiceSeries), 58);
}

// With the counter at 57, 58 is the last number allowed: 60 is beyond it, and 0 or less counts as
// no number. 40 fills an earlier gap and leaves the counter where it was.
TEST_F(SheetInvoiceTest, TheNumberIsTheOneTypedUpToTheNextOfTheCounter) {
  setDay(sheet, 1, 1, 10);
  struct Case {
    int32_t typed;
    SheetInvoiceOutcome outcome;
    int32_t counterAfter;
  } cases[] = {
      {60, SheetInvoiceOutcome::NumberBeyond, 57},
      {0, SheetInvoiceOutcome::NoNumber, 57},
      {-4, SheetInvoiceOutcome::NoNumber, 57},
      {40, SheetInvoiceOutcome::Written, 57},
  };
  // The case that writes stands last: it marks the sheet "F", and any case after it would be
  // refused for that instead of for its number.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const SheetInvoiceResult r = run(request(c.typed));
    EXPECT_EQ(r.outcome, c.outcome);
    // The last number of the counter is returned on refusals too; the message for a number beyond
    // it is built from 57 and proposes 58.
    EXPECT_EQ(r.lastNumber, 57);
    EXPECT_EQ(counter(kInvoiceSeries), c.counterAfter);
  }
  EXPECT_EQ(invoiceField(40, "numero").toInt(), 40);
  EXPECT_EQ(sheetInvoiceRefusal({SheetInvoiceOutcome::NumberBeyond, 0, 57}),
            kMsgSheetInvoiceNumberBeyond.arg(58));
}

TEST_F(SheetInvoiceTest, ANumberUsedInTheInvoicesYearAndSeriesIsRefused) {
  setDay(sheet, 1, 1, 10);
  addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 40}, {"codtipdoc", kInvoiceSeries}});
  addRow("fatte", {{"codutente", kCompany}, {"anno", 2013}, {"numero", 41}, {"codtipdoc", kInvoiceSeries}});
  addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 42}, {"codtipdoc", "NC"}});
  const SheetInvoiceResult used = run(request(40));
  EXPECT_EQ(used.outcome, SheetInvoiceOutcome::NumberUsed);
  EXPECT_EQ(sheetInvoiceRefusal(used), kMsgInvoiceNumberTaken);
  EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "L");
  EXPECT_EQ(invoices(), 3);
  // 41 is taken in 2013 only, 42 by a credit note.
  EXPECT_TRUE(run(request(41)).written());
  // Each written invoice closes the sheet. Opening it by hand lets the same sheet serve for the
  // next number.
  ASSERT_TRUE(data.exec("UPDATE ddctes SET flagfa = 'L'"));
  EXPECT_TRUE(run(request(42)).written());
  ASSERT_TRUE(data.exec("UPDATE ddctes SET flagfa = 'L'"));
  ASSERT_TRUE(app::createYearCounters(data, kCompany, 2013));
  // Puts 41 well within the 2013 counter, so that the refusal comes from the invoice already there
  // and not from a number beyond the counter.
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 50 WHERE anno = 2013 AND tipo = 'FA'"));
  SheetInvoiceRequest nextYear = request(41);
  // Year and date change together, since a date outside the invoice's year has a refusal of its
  // own.
  nextYear.year = 2013;
  nextYear.date = QDate(2013, 1, 10);
  EXPECT_EQ(run(nextYear).outcome, SheetInvoiceOutcome::NumberUsed);
}

// An invoice is dated in the year its number is of: a date of another
// year writes nothing, the sheet staying to invoice.
TEST_F(SheetInvoiceTest, ADateOfAnotherYearThanTheInvoicesIsRefused) {
  setDay(sheet, 1, 1, 10);
  const int before = invoices();
  SheetInvoiceRequest r = request();
  r.date = QDate(kYear + 1, 1, 2);
  const SheetInvoiceResult refused = run(r);
  EXPECT_EQ(refused.outcome, SheetInvoiceOutcome::DateOutsideYear);
  EXPECT_EQ(sheetInvoiceRefusal(refused), kMsgInvoiceDateOutsideYear);
  EXPECT_EQ(invoices(), before);
  EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "L");
  // The last day of the year still belongs to it, and the same sheet and number go through once
  // the date fits.
  r.date = QDate(kYear, 12, 31);
  EXPECT_TRUE(run(r).written());
}

TEST_F(SheetInvoiceTest, ASheetNotFoundWritesNothing) {
  SheetInvoiceRequest r = request();
  // SetUp made just one sheet, so no header has this number in the year.
  r.sheetNumber = 99;
  EXPECT_EQ(run(r).outcome, SheetInvoiceOutcome::SheetMissing);
  expectNothingWritten();
}

// Stock falls by the quantity on the line, after the divisor: 12 / 6 = 2 takes U1 from 1000 to
// 998, and the 6 of U3 takes it to 994. The barcode of U1 has a stock of its own, which moves as
// well.
TEST_F(SheetInvoiceTest, StockMovesWhenTheTypeSaysSoBarcodeOrNot) {
  setDay(sheet, 1, 1, 12);
  setDay(sheet, 1, 3, 6);
  setDivisor(sheet, 1, 6);
  SheetInvoiceRequest r = request();
  r.stockSwitch = QStringLiteral("SI");
  ASSERT_TRUE(run(r).written());
  EXPECT_EQ(stockOf("U1"), "998.0000");
  EXPECT_EQ(barcodeStock("8000000000101"), "48.0000");
  // U3 has no barcode: its stock moves all the same.
  EXPECT_EQ(stockOf("U3"), "994.0000");
}

TEST_F(SheetInvoiceTest, ATypeThatMovesNoStockStillFillsTheSummary) {
  setDay(sheet, 1, 1, 12);
  // The default request leaves stock alone; the VAT summary is worked out all the same, 12 x 1.00
  // in slot 01.
  ASSERT_TRUE(run().written());
  EXPECT_EQ(stockOf("U1"), "1000.0000");
  EXPECT_EQ(invoiceMoney(58, "imp01"), "12.0000");
}

TEST_F(SheetInvoiceTest, AFailedLineWriteLeavesEverythingAsItWas) {
  setDay(sheet, 1, 1, 12);
  setDay(sheet, 1, 3, 6);
  refuse("INSERT", "fatmo", "NEW.bns = 4");
  SheetInvoiceRequest r = request();
  r.stockSwitch = QStringLiteral("SI");
  EXPECT_EQ(run(r).outcome, SheetInvoiceOutcome::Failed);
  expectNothingWritten();
  EXPECT_EQ(stockOf("U1"), "1000.0000");
}

}  // namespace
}  // namespace orva::sales
