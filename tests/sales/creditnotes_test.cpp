/*
 * Checks how credit notes are written, corrected, deleted and collected, by calling the command
 * functions directly on the test database, without a form. A test builds a request, passes it to
 * writeCreditNoteLine and reads back the header, the lines, the stock of item and barcode and the
 * series counter. Credit notes share the tables fatte and fatmo with invoices and are told apart
 * by kCreditSeries, so several tests store an invoice of the same number and check that it stays
 * as it was. Expected stock figures start from the values the fixture sets before each test.
 */
#include <functional>

#include "sales/creditnotes/CreditNoteCommands.h"
#include "sales/creditnotes/CreditNoteItem.h"
#include "sales/creditnotes/CreditNoteLineWrite.h"
#include "platform/format/ItalianNumber.h"
#include "sales/invoices/InvoiceMessages.h"

#include "sales/invoices_fixture.h"

namespace orva::sales {
namespace {

class CreditNotesTest : public test::InvoicesFixture {
 protected:
  void SetUp() override {
    InvoicesFixture::SetUp();
    // With the counter at 10 the next number is 11, which most tests use. Item A starts with 100
    // in qgia, 20 in qven and 60 in valgia, and its barcode with 50 in egia.
    setCounter(kCreditSeries, 10);
    ASSERT_TRUE(data.exec("UPDATE articoli SET valgia = 60, qven = 20"));
  }
  // Builds a request that is valid for item A, so a test can change one field and know that the
  // outcome comes from it. The database is read for the held number, so an earlier write affects
  // what a later call returns.
  CreditNoteLineRequest request(int32_t number, const QString& item, const QString& ean, const QString& quantity,
                                const QString& price, const QString& vat = QStringLiteral("04")) {
    CreditNoteLineRequest r;
    r.header.key = creditNote(number);
    // As the entry holds it: under its number once stored, new before.
    r.header.heldNumber = headers(number, kCreditSeries) > 0 ? number : 0;
    r.header.dateText = QStringLiteral("15/03/2012");
    r.header.customer = 5;
    r.header.customerName = QStringLiteral("ROSSI SNC");
    r.header.priceList = QStringLiteral("01");
    r.header.documentType = QStringLiteral("NCREDCLI");
    r.entry.item = item;
    r.entry.ean = ean;
    r.entry.description = QStringLiteral("RESO");
    r.entry.quantity = quantity;
    r.entry.price = price;
    r.entry.vat = vat;
    return r;
  }
  // ASSERT_TRUE can only stand in a function returning void. A failure ends this helper but not
  // the test that called it, which goes on to its own checks.
  void writtenNote(const CreditNoteLineRequest& r) {
    const CreditNoteLineResult result = writeCreditNoteLine(data, r);
    ASSERT_TRUE(result.written()) << creditNoteLineRefusal(result).message.toStdString();
  }
  // Amounts are compared as text with four decimals, which avoids comparing floating point values.
  // The field goes into the query text, so it must be a literal column name.
  std::string itemField(const QString& item, const char* field) {
    return test::money(Currency::fromVariant(
        value(QStringLiteral("SELECT %1 FROM articoli WHERE codart = ?").arg(QLatin1String(field)), {item})));
  }
  std::string barcodeField(const QString& ean, const char* field) {
    return test::money(Currency::fromVariant(
        value(QStringLiteral("SELECT %1 FROM codean WHERE eanare = ?").arg(QLatin1String(field)), {ean})));
  }
};

TEST_F(CreditNotesTest, TheFirstLineCreatesTheHeaderInItsOwnSeries) {
  written(line(11, "C", "1", "50", "22"));  // an invoice with the same number
  CreditNoteLineRequest r = request(11, "A", "8000000000017", "4", "10");
  r.header.heldNumber = 0;
  // 4 x 10 = 40, less 10 % is 36. VAT code 04 adds 4 %, which is 1.44, for a total of 37.44.
  r.customerDiscount = 10;
  writtenNote(r);
  EXPECT_EQ(headers(11, kCreditSeries), 1);
  // The document type is stored padded with blanks, so the trailing ones belong to the expected
  // value.
  EXPECT_EQ(header(11, "tipodoc", kCreditSeries).toString(), "NCREDCLI     ");
  EXPECT_EQ(header(11, "regis", kCreditSeries).toString(), "");
  EXPECT_EQ(counter(kCreditSeries), 11);
  EXPECT_EQ(lines(11, kCreditSeries), 1);
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(11, 1, "totrig", kCreditSeries))), "36.0000");
  EXPECT_EQ(lineField(11, 1, "sconto", kCreditSeries).toInt(), 10);
  EXPECT_EQ(lineField(11, 1, "iva", kCreditSeries).toString(), "04");  // as the table writes it
  EXPECT_EQ(headerMoney(11, "totimp", kCreditSeries), "36.0000");
  EXPECT_EQ(headerMoney(11, "totiva", kCreditSeries), "1.4400");
  EXPECT_EQ(headerMoney(11, "totale", kCreditSeries), "37.4400");
  // The invoice of the same number is untouched.
  EXPECT_EQ(lines(11), 1);
  EXPECT_EQ(headerMoney(11, "totale"), "61.0000");
}

TEST_F(CreditNotesTest, AReturnedLineComesBackIntoStockAndACorrectionMovesTheDifference) {
  writtenNote(request(11, "A", "8000000000017", "4", "10"));
  // A return reverses a sale: the 4 pieces leave the sold quantity, 20 - 4 = 16, and enter stock,
  // 100 + 4 = 104. The barcode's figures move by the same 4, and its sold quantity may go below
  // zero.
  EXPECT_EQ(itemField("A", "qven"), "16.0000");
  EXPECT_EQ(itemField("A", "qgia"), "104.0000");
  EXPECT_EQ(itemField("A", "valgia"), "62.2000");  // 60 + 4 x 0.55
  EXPECT_EQ(barcodeField("8000000000017", "even"), "-4.0000");
  EXPECT_EQ(barcodeField("8000000000017", "egia"), "54.0000");
  CreditNoteLineRequest r = request(11, "A", "8000000000017", "1", "10");
  r.takenBack = 1;
  writtenNote(r);
  EXPECT_EQ(itemField("A", "qgia"), "101.0000");
  EXPECT_EQ(itemField("A", "qven"), "19.0000");
  EXPECT_EQ(itemField("A", "valgia"), "60.5500");
  EXPECT_EQ(barcodeField("8000000000017", "egia"), "51.0000");
  EXPECT_EQ(lines(11, kCreditSeries), 1);
}

TEST_F(CreditNotesTest, AnItemWithoutABarcodeMovesNoStock) {
  // Stock moves by barcode: without one the line is stored but leaves even the item's own quantity
  // alone.
  writtenNote(request(11, "A", "", "4", "10"));
  EXPECT_EQ(itemField("A", "qgia"), "100.0000");
  EXPECT_EQ(lineField(11, 1, "eanrig", kCreditSeries).toString().trimmed(), "");
}

TEST_F(CreditNotesTest, RefusalsStoreNothing) {
  struct Case {
    const char* name;
    std::function<void(CreditNoteLineRequest&)> change;
    CreditNoteLineOutcome outcome;
  };
  // Each case spoils one field of a valid request. For the total out of range the price itself is
  // a number, but 4 x 900.000.000.000.000 is too large to be held as an amount.
  const Case cases[] = {
      {"empty quantity", [](CreditNoteLineRequest& r) { r.entry.quantity = ""; }, CreditNoteLineOutcome::ZeroQuantity},
      {"price not a number", [](CreditNoteLineRequest& r) { r.entry.price = "dieci"; }, CreditNoteLineOutcome::NotNumeric},
      {"no customer", [](CreditNoteLineRequest& r) { r.header.customer = 0; }, CreditNoteLineOutcome::NoCustomer},
      {"wrong date", [](CreditNoteLineRequest& r) { r.header.dateText = "30/02/2012"; }, CreditNoteLineOutcome::BadDate},
      {"a date of 1899", [](CreditNoteLineRequest& r) { r.header.dateText = "01/01/1899"; }, CreditNoteLineOutcome::BadDate},
      {"a date of 9999", [](CreditNoteLineRequest& r) { r.header.dateText = "31/12/9999"; }, CreditNoteLineOutcome::BadDate},
      {"a customer no longer on file", [](CreditNoteLineRequest& r) { r.header.customer = 77; }, CreditNoteLineOutcome::CustomerMissing},
      {"unknown barcode", [](CreditNoteLineRequest& r) { r.entry.ean = "8000000009999"; }, CreditNoteLineOutcome::UnknownItem},
      {"barcode of another item", [](CreditNoteLineRequest& r) { r.entry.ean = "8000000000031"; }, CreditNoteLineOutcome::BarcodeOfOtherItem},
      {"number zero", [](CreditNoteLineRequest& r) { r.header.key.number = 0; }, CreditNoteLineOutcome::ZeroNumber},
      {"year zero", [](CreditNoteLineRequest& r) { r.header.key.year = 0; }, CreditNoteLineOutcome::ZeroYear},
      {"VAT code with extra characters", [](CreditNoteLineRequest& r) { r.entry.vat = "04x"; }, CreditNoteLineOutcome::UnknownVat},
      {"a total out of range", [](CreditNoteLineRequest& r) { r.entry.price = "900.000.000.000.000"; }, CreditNoteLineOutcome::BadAmount},
      {"a customer discount above 100%", [](CreditNoteLineRequest& r) { r.customerDiscount = 101; }, CreditNoteLineOutcome::BadAmount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CreditNoteLineRequest r = request(11, "A", "8000000000017", "4", "10");
    r.header.heldNumber = 0;
    c.change(r);
    EXPECT_EQ(writeCreditNoteLine(data, r).outcome, c.outcome);
    // Both tables must be empty, so neither a header without lines nor a line without a header is
    // left by a refusal.
    EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo"), 0);
    EXPECT_EQ(itemField("A", "qgia"), "100.0000");
  }
  // A typed zero is a quantity.
  CreditNoteLineRequest zero = request(11, "A", "8000000000017", "0", "10");
  writtenNote(zero);
  EXPECT_EQ(itemField("A", "qgia"), "100.0000");
}

// A line corrected in the lines grid: its cells make its amount by the
// credit note's rule, the totals follow, and no stock moves.
TEST_F(CreditNotesTest, AGridLineIsRecomputedFromItsCellsWithoutMovingStock) {
  const struct {
    const char* quantity;
    const char* price;
    const char* discount;
    const char* total;
    const char* taxable;
    const char* grandTotal;
  } cases[] = {{"3", "10", "10", "27.0000", "27.0000", "28.0800"},
               {"3", "10", "", "30.0000", "30.0000", "31.2000"},
               {"2,5", "1.000,40", "0", "2501.0000", "2501.0000", "2601.0400"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quantity + std::string(" x ") + c.price);
    CreditNoteLineRequest r = request(11, "A", "8000000000017", "4", "10");
    // The note is first written with a customer discount of 10 %. The second case, with an empty
    // discount cell, still expects 30 and not 27, so only the grid's cell counts in the new
    // amount.
    r.customerDiscount = 10;
    writtenNote(r);
    // Stock is read after the write, not assumed: clearing the tables below does not take the 4
    // pieces back, so qgia is 104 in the first case, 108 in the second and 112 in the third.
    const std::string stock = itemField("A", "qgia");
    const std::string barcodeStock = barcodeField("8000000000017", "egia");
    const CreditNoteLineResult result = rewriteCreditNoteGridLine(
        data, creditNote(11), 1, {c.quantity, QStringLiteral("RESO RIVISTO"), c.price, QStringLiteral("9,5"), c.discount});
    ASSERT_TRUE(result.written()) << creditNoteLineRefusal(result).message.toStdString();
    EXPECT_EQ(lines(11, kCreditSeries), 1);
    // The line keeps its number 1; it is rewritten in place.
    EXPECT_EQ(lineField(11, 1, "bns", kCreditSeries).toInt(), 1);
    EXPECT_EQ(test::money(Currency::fromVariant(lineField(11, 1, "totrig", kCreditSeries))), c.total);
    EXPECT_EQ(test::money(Currency::fromVariant(lineField(11, 1, "colli", kCreditSeries))),
              test::money(*parseTypedAmount(c.quantity)));
    // The promotion price is stored beside the price and does not enter the line's total.
    EXPECT_EQ(test::money(Currency::fromVariant(lineField(11, 1, "przpro", kCreditSeries))), "9.5000");
    EXPECT_EQ(lineField(11, 1, "descrizione", kCreditSeries).toString().trimmed(), "RESO RIVISTO");
    EXPECT_EQ(lineField(11, 1, "eanrig", kCreditSeries).toString(), "8000000000017");
    EXPECT_EQ(headerMoney(11, "totimp", kCreditSeries), c.taxable);
    EXPECT_EQ(headerMoney(11, "totale", kCreditSeries), c.grandTotal);
    EXPECT_EQ(itemField("A", "qgia"), stock);
    EXPECT_EQ(barcodeField("8000000000017", "egia"), barcodeStock);
    // The rows are removed directly, so that the next case can write number 11 as a new note.
    ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
  }
}

TEST_F(CreditNotesTest, AGridTextLineTakesNoDiscount) {
  CreditNoteLineRequest r = request(11, "", "", "2", "5", "04");
  r.textLine = true;
  writtenNote(r);
  // The 50 in the discount cell is ignored on a text line: 3 x 5 gives 15, not 7.50.
  ASSERT_TRUE(rewriteCreditNoteGridLine(data, creditNote(11), 1, {"3", "NOTA", "5", "", "50"}).written());
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(11, 1, "totrig", kCreditSeries))), "15.0000");
  EXPECT_EQ(headerMoney(11, "totimp", kCreditSeries), "15.0000");
}

TEST_F(CreditNotesTest, AGridLineRefusedChangesNothing) {
  writtenNote(request(11, "A", "8000000000017", "4", "10"));
  const struct {
    const char* name;
    int lineNo;
    CreditNoteGridLine cells;
    CreditNoteLineOutcome outcome;
  } cases[] = {
      {"empty quantity", 1, {"", "RESO", "10", "", "0"}, CreditNoteLineOutcome::ZeroQuantity},
      {"price not a number", 1, {"1", "RESO", "dieci", "", "0"}, CreditNoteLineOutcome::NotNumeric},
      {"promotion price not a number", 1, {"1", "RESO", "10", "nove", "0"}, CreditNoteLineOutcome::NotNumeric},
      {"discount above 100%", 1, {"1", "RESO", "10", "", "101"}, CreditNoteLineOutcome::BadAmount},
      {"a line no longer there", 9, {"1", "RESO", "10", "", "0"}, CreditNoteLineOutcome::Failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rewriteCreditNoteGridLine(data, creditNote(11), c.lineNo, c.cells).outcome, c.outcome);
    EXPECT_EQ(lines(11, kCreditSeries), 1);
    // The amount of the first write, 4 x 10 = 40, must survive in the line and in the header.
    EXPECT_EQ(test::money(Currency::fromVariant(lineField(11, 1, "totrig", kCreditSeries))), "40.0000");
    EXPECT_EQ(headerMoney(11, "totimp", kCreditSeries), "40.0000");
  }
}

TEST_F(CreditNotesTest, ANumberOfAnotherCreditNoteIsRefused) {
  writtenNote(request(11, "A", "", "1", "10"));
  CreditNoteLineRequest r = request(11, "B", "", "2", "10");
  // Held number 0 marks a new note, while number 11 is already stored. Without the refusal, item B
  // would end up on somebody else's note.
  r.header.heldNumber = 0;
  const CreditNoteLineResult result = writeCreditNoteLine(data, r);
  EXPECT_EQ(result.outcome, CreditNoteLineOutcome::NumberUsed);
  EXPECT_EQ(creditNoteLineRefusal(result).message, kMsgCreditNoteNumberUsed);
  EXPECT_EQ(lines(11, kCreditSeries), 1);
}

TEST_F(CreditNotesTest, TheCounterNeverGoesBack) {
  // Number 5 lies below the counter's 10 and leaves it there. Number 12 lies above and raises it,
  // even though 11 is skipped.
  writtenNote(request(5, "A", "", "1", "10"));
  EXPECT_EQ(counter(kCreditSeries), 10);
  writtenNote(request(12, "A", "", "1", "10"));
  EXPECT_EQ(counter(kCreditSeries), 12);
}

TEST_F(CreditNotesTest, ATextLineKeepsItsCodeAsTyped) {
  CreditNoteLineRequest r = request(11, "", "", "2", "7.5", "04");
  r.textLine = true;
  writtenNote(r);
  // A text line is stored with movement type NO but still has an amount: 2 x 7.5 = 15.
  EXPECT_EQ(lineField(11, 1, "tipmov", kCreditSeries).toString(), "NO");
  EXPECT_EQ(lineField(11, 1, "iva", kCreditSeries).toString(), "04");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(11, 1, "totrig", kCreditSeries))), "15.0000");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(11, 1, "colli", kCreditSeries))), "2.0000");
}

TEST_F(CreditNotesTest, DeletingALineTakesItsReturnBackOutOfStock) {
  writtenNote(request(11, "A", "8000000000017", "4", "10"));
  writtenNote(request(11, "B", "8000000000031", "2", "1"));
  const CreditNoteLineDeletion d = deleteCreditNoteLine(data, creditNote(11), 1);
  EXPECT_EQ(d.change, CreditNoteChange::Done);
  // The 4 returned pieces go out again, so quantity, sold quantity, value and barcode stock are
  // back at their starting figures. The header's total drops to the 2 x 1 of item B.
  EXPECT_EQ(itemField("A", "qgia"), "100.0000");
  EXPECT_EQ(itemField("A", "qven"), "20.0000");
  EXPECT_EQ(itemField("A", "valgia"), "60.0000");
  EXPECT_EQ(barcodeField("8000000000017", "egia"), "50.0000");
  EXPECT_EQ(headerMoney(11, "totimp", kCreditSeries), "2.0000");
  writtenNote(request(11, "A", "", "1", "1"));
  // The new line gets 3, one above the highest number left. Counting the lines would give 2, which
  // item B already has.
  EXPECT_EQ(lineField(11, 3, "bns", kCreditSeries).toInt(), 3);
}

TEST_F(CreditNotesTest, DeletingTheNoteTouchesOnlyItsOwnSeries) {
  written(line(11, "C", "1", "50", "22"));
  writtenNote(request(11, "A", "8000000000017", "4", "10"));
  EXPECT_EQ(deleteCreditNote(data, creditNote(11)), CreditNoteChange::Done);
  EXPECT_EQ(headers(11, kCreditSeries), 0);
  EXPECT_EQ(lines(11, kCreditSeries), 0);
  EXPECT_EQ(headers(11), 1);
  EXPECT_EQ(lines(11), 1);
  EXPECT_EQ(itemField("A", "qgia"), "100.0000");
  // Writing the note had raised the counter to 11; deleting it, the latest of its series, gives
  // the number back.
  EXPECT_EQ(counter(kCreditSeries), 10);
}

TEST_F(CreditNotesTest, TheCollectionIsMoneyPaidBackWithTheNotesTotalDateAndNumber) {
  writtenNote(request(11, "A", "", "4", "10"));
  // These rows belong to company 2. Their code 40 must not count for company 1, whose first codes
  // are therefore 1.
  addRow("scadenze", {{"codutente", 2}, {"codscadenza", 40}});
  addRow("pnota", {{"codutente", 2}, {"codpnota", 40}});
  const CreditNoteCollection c = registerCreditNoteCollection(data, creditNote(11), 3, 0, QDate(2012, 4, 30));
  ASSERT_EQ(c.change, CreditNoteChange::Done);
  EXPECT_EQ(c.codes.dueDate, 1);
  EXPECT_EQ(c.codes.firstNote, 1);
  EXPECT_EQ(header(11, "regis", kCreditSeries).toString(), "R");
  auto due = [this](const char* f) {
    return value(QStringLiteral("SELECT %1 FROM scadenze WHERE codutente = 1").arg(QLatin1String(f)));
  };
  auto cash = [this](const char* f) {
    return value(QStringLiteral("SELECT %1 FROM pnota WHERE codutente = 1").arg(QLatin1String(f)));
  };
  // 40 plus 4 % VAT is 41.60. It stands as a negative amount in scadenze, since the money goes
  // back to the customer, and as a positive one in pnota with the direction in the column da.
  EXPECT_EQ(test::money(Currency::fromVariant(due("importo"))), "-41.6000");
  EXPECT_EQ(due("numdocumento").toInt(), 11);
  EXPECT_EQ(due("datadocumento").toString(), "2012-03-15");
  EXPECT_EQ(due("datascadenza").toString(), "2012-04-30");
  EXPECT_EQ(due("pagato").toString(), "Si");
  EXPECT_EQ(due("codclifor").toInt(), 5);
  EXPECT_EQ(due("codpagamento").toInt(), 3);
  EXPECT_EQ(due("note").toString(), QStringLiteral("ASSEGNO").leftJustified(30));
  EXPECT_EQ(test::money(Currency::fromVariant(cash("importo"))), "41.6000");
  EXPECT_EQ(cash("da").toString(), "A");
  // The cash entry holds the code of its due date row, which ties the two records together.
  EXPECT_EQ(cash("codscadenza").toInt(), 1);
  EXPECT_EQ(cash("codclifor").toInt(), 1);
  EXPECT_EQ(cash("dscbanca").toString(), QStringLiteral("CASSA").leftJustified(35));
  EXPECT_EQ(cash("pagato").toString(), "Incasso");
  // Registered once.
  EXPECT_EQ(registerCreditNoteCollection(data, creditNote(11), 3, 0, QDate(2012, 4, 30)).change,
            CreditNoteChange::AlreadyRegistered);
  EXPECT_EQ(count("SELECT COUNT(*) FROM scadenze WHERE codutente = 1"), 1);
}

TEST_F(CreditNotesTest, CollectionCodesFollowTheCompanysHighest) {
  // The codes have a gap after 2. New ones continue from the highest, so 8 and 9 are expected and
  // the free 3 is not used.
  for (int code : {1, 2, 7}) addRow("scadenze", {{"codutente", 1}, {"codscadenza", code}});
  writtenNote(request(11, "A", "", "1", "10"));
  writtenNote(request(12, "A", "", "1", "10"));
  const CreditNoteCollection a = registerCreditNoteCollection(data, creditNote(11), 3, 0, QDate(2012, 4, 30));
  const CreditNoteCollection b = registerCreditNoteCollection(data, creditNote(12), 3, 0, QDate(2012, 4, 30));
  EXPECT_EQ(a.codes.dueDate, 8);
  EXPECT_EQ(b.codes.dueDate, 9);
  EXPECT_EQ(b.codes.firstNote, a.codes.firstNote + 1);
  EXPECT_EQ(value("SELECT codscadenza FROM pnota WHERE codpnota = ?", {b.codes.firstNote}).toInt(), 9);
}

TEST_F(CreditNotesTest, NoCollectionWithoutAHeader) {
  // Two ways of having no note: the false passed with the key gives Missing, while a key that
  // finds no row in the table gives DocumentGone. Neither leaves a row in scadenze or pnota.
  EXPECT_EQ(registerCreditNoteCollection(data, {creditNote(11), false}, 3, 0, QDate(2012, 4, 30)).change,
            CreditNoteChange::Missing);
  EXPECT_EQ(registerCreditNoteCollection(data, creditNote(11), 3, 0, QDate(2012, 4, 30)).change,
            CreditNoteChange::DocumentGone);
  EXPECT_EQ(count("SELECT COUNT(*) FROM scadenze"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM pnota"), 0);
}

TEST_F(CreditNotesTest, ANewLineMakesACollectedNoteCollectableAgain) {
  writtenNote(request(11, "A", "", "1", "10"));
  registerCreditNoteCollection(data, creditNote(11), 3, 0, QDate(2012, 4, 30));
  // The second line raises the total from 10.40 to 20.80, so the collection registered before no
  // longer matches it, and the mark in regis is cleared.
  writtenNote(request(11, "A", "", "1", "10"));
  EXPECT_EQ(header(11, "regis", kCreditSeries).toString(), "");
}

TEST_F(CreditNotesTest, TheItemIsReadOnlyFromTheWorkingList) {
  const auto a = readCreditNoteItem(data, "01", "A", "");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->description.toStdString(), "PASTA DI SEMOLA");
  EXPECT_EQ(a->vat.toStdString(), "04");
  EXPECT_EQ(a->ean.toStdString(), "8000000000017");
  // A blank price list finds nothing, even though item A exists; the list is part of the search.
  // An unknown item gives an empty result too.
  EXPECT_FALSE(readCreditNoteItem(data, "  ", "A", "").has_value());
  EXPECT_FALSE(readCreditNoteItem(data, "01", "ZZ", "").has_value());
}

}  // namespace
}  // namespace orva::sales
