/*
 * Writes lines of delivery note 7 through writeNoteLine and checks what the database holds
 * afterwards. A test builds a request with request(), changes the fields it is about, passes it to
 * write() and then reads the line back with lineField() or looks at rows, stock and the note
 * counter. One write can touch the line in bolmo, the header in bolte, the counter, the stock and
 * the last price, so a refusal is judged by its outcome and also by what stayed unchanged. The
 * final test feeds stored lines to noteTotals.
 */
#include "sales/deliverynotes/NoteLineWrite.h"
#include "sales/deliverynotes/NoteTotals.h"

#include "sales/notes_fixture.h"

namespace orva::sales {
namespace {

class NoteLinesTest : public test::NotesFixture {
 protected:
  // The base fixture has to be set up before the counter is changed. With 6 as the last number
  // used, note 7 is the next one, which is the number the requests and the queries here are fixed
  // to.
  void SetUp() override {
    NotesFixture::SetUp();
    setLastNumber(6);
  }
  NoteLineRequest request(const QString& item, const QString& ean, const QString& quantity, const QString& price,
                          int takenBack = 0) {
    return noteLineRequest(7, item, ean, quantity, price, takenBack);
  }
  NoteLineResult write(const NoteLineRequest& r) { return writeNoteLine(data, r); }
  // The column name is spliced into the statement because SQL cannot bind an identifier; the line
  // number is bound as usual. The row is picked by note and line number alone, which is enough
  // while a test stores its lines under note 7.
  QVariant lineField(int bns, const QString& field) {
    return value(QStringLiteral("SELECT %1 FROM bolmo WHERE bnumer = 7 AND bns = ?").arg(field), {bns});
  }
};

TEST_F(NoteLinesTest, AnItemLineIsStoredWithItsAmountCostsAndBarcodeAndMovesStock) {
  NoteLineRequest r = request("A", "8000000000017", "3", "10.50");
  r.entry.discount = QStringLiteral("10");
  const NoteLineResult result = write(r);
  ASSERT_TRUE(result.written()) << noteLineRefusal(result).message.toStdString();
  EXPECT_EQ(result.lineNo, 1);
  // 3 x 10.50 is 31.50, and 10% off is 3.15, which leaves 28.35.
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(1, "totrig"))), "28.3500");
  // The stored code is padded with trailing spaces, so a comparison must either include them or
  // trim the value first.
  EXPECT_EQ(lineField(1, "articoli").toString(), "A              ");
  EXPECT_EQ(lineField(1, "eanrig").toString(), "8000000000017");
  EXPECT_EQ(lineField(1, "dsccolore").toString(), "ROSSO");
  EXPECT_EQ(lineField(1, "taglia").toString(), "M");
  EXPECT_EQ(lineField(1, "tipmov").toString(), "AR");
  EXPECT_EQ(lineField(1, "bflag1").toString(), "V");
  EXPECT_EQ(lineField(1, "bdator").toString(), "2012-03-10");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(1, "costof"))), "0.6000");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(1, "cosmp"))), "0.5500");
  // The item starts at 100 and this barcode at 50, so three pieces leave 97 and 47: the same
  // quantity comes off both figures.
  EXPECT_EQ(stockOf("A"), "97.0000");
  EXPECT_EQ(barcodeStock("8000000000017"), "47.0000");
  // The header was saved with the line.
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte WHERE numero = 7"), 1);
  EXPECT_EQ(lastNumber(), 7);
}

TEST_F(NoteLinesTest, ACorrectionMovesTheDifferenceAndAChangedBarcodeGivesBackFirst) {
  ASSERT_TRUE(write(request("A", "8000000000017", "10", "1")).written());
  ASSERT_TRUE(write(request("A", "8000000000017", "12", "1", 1)).written());
  // Going from 10 to 12 takes 2 more, not 12 more: 100 - 10 - 2 = 88 for the item and 50 - 10 - 2
  // = 38 for the barcode. Taking the full quantity again would leave 78 and 28.
  EXPECT_EQ(stockOf("A"), "88.0000");
  EXPECT_EQ(barcodeStock("8000000000017"), "38.0000");
  ASSERT_TRUE(write(request("A", "8000000000017", "12", "1", 1)).written());  // unchanged: nothing moves
  EXPECT_EQ(stockOf("A"), "88.0000");
  // The blue variant instead of the red one: the red gets its 12 back.
  ASSERT_TRUE(write(request("A", "8000000000024", "12", "1", 1)).written());
  EXPECT_EQ(barcodeStock("8000000000017"), "50.0000");
  EXPECT_EQ(barcodeStock("8000000000024"), "38.0000");
  // Both variants belong to item A, so the 12 given back and the 12 taken cancel out at item level
  // and the stock stays at 88.
  EXPECT_EQ(stockOf("A"), "88.0000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 1);
}

TEST_F(NoteLinesTest, TheTypedItemIsTheLinesItemAndTheBarcodeOnlyItsVariant) {
  // The barcode is one of item A's, so it contradicts the typed C. The line is refused rather than
  // switched to either item.
  const NoteLineResult other = write(request("C", "8000000000017", "1", "1"));
  EXPECT_EQ(other.outcome, NoteLineOutcome::BarcodeOfOtherItem);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
  EXPECT_EQ(stockOf("C"), "100.0000");
  // A barcode alone names its item; an item without a barcode is its own line.
  ASSERT_TRUE(write(request("", "8000000000048", "2", "1")).written());
  EXPECT_EQ(lineField(1, "articoli").toString().trimmed(), "C");
  ASSERT_TRUE(write(request("C", "", "1", "1")).written());
  // Both accepted lines took from item C, the one found through its barcode and the one typed by
  // code: 100 - 2 - 1 = 97.
  EXPECT_EQ(stockOf("C"), "97.0000");
  // Three ways to end without an item: a code that is not on file, neither code nor barcode, and a
  // barcode that is not on file. The last is refused even though the typed item A exists, and with
  // a different outcome from a barcode that belongs to another item.
  EXPECT_EQ(write(request("Z", "", "1", "1")).outcome, NoteLineOutcome::UnknownItem);
  EXPECT_EQ(write(request("", "", "1", "1")).outcome, NoteLineOutcome::UnknownItem);
  EXPECT_EQ(write(request("A", "9999999999999", "1", "1")).outcome, NoteLineOutcome::UnknownItem);
}

TEST_F(NoteLinesTest, EachCheckRefusesBeforeAnythingIsWritten) {
  // A case makes one change to a request that is otherwise acceptable, so the outcome can be put
  // down to that change. focus is the field name the refusal has to give, and it is empty where
  // the refusal points to no field.
  struct Case {
    const char* name;
    std::function<void(NoteLineRequest&)> change;
    NoteLineOutcome outcome;
    const char* focus;
  } cases[] = {
      {"blocked note", [](NoteLineRequest& r) { r.header.state = "C"; }, NoteLineOutcome::NotEditable, ""},
      {"price", [](NoteLineRequest& r) { r.entry.price = "1,2,3"; }, NoteLineOutcome::BadPrice, "prezzow"},
      {"empty quantity", [](NoteLineRequest& r) { r.entry.quantity = " "; }, NoteLineOutcome::BadQuantity, "quanw"},
      {"discount", [](NoteLineRequest& r) { r.entry.discount = "x"; }, NoteLineOutcome::BadDiscount, "scow"},
      {"parcels", [](NoteLineRequest& r) { r.entry.parcels = "tre"; }, NoteLineOutcome::BadParcels, "colliw"},
      {"no customer", [](NoteLineRequest& r) { r.customer = 0; }, NoteLineOutcome::NoCustomer, "codcliw"},
      {"date", [](NoteLineRequest& r) { r.dateText = "31/02/2012"; }, NoteLineOutcome::BadDate, "dataw"},
      // A date outside the year the note is numbered in.
      {"a date of 1899", [](NoteLineRequest& r) { r.dateText = "01/01/1899"; }, NoteLineOutcome::BadDate, "dataw"},
      {"a date of 9999", [](NoteLineRequest& r) { r.dateText = "31/12/9999"; }, NoteLineOutcome::BadDate, "dataw"},
      {"the year before", [](NoteLineRequest& r) { r.dateText = "31/12/2011"; }, NoteLineOutcome::BadDate, "dataw"},
      {"a customer no longer on file",
       [](NoteLineRequest& r) {
         // The customer is held in the request and among the header fields, and both are set to 77
         // so that they agree. A customer of 0 is caught earlier as NoCustomer, whereas this one
         // gets as far as the header and is refused there.
         r.customer = 77;
         r.header.fields.set(QStringLiteral("cliente"), 77);
       },
       NoteLineOutcome::HeaderRefused, ""},
      {"vat", [](NoteLineRequest& r) { r.entry.vat = "99"; }, NoteLineOutcome::UnknownVat, "ivaw"},
      {"number 0", [](NoteLineRequest& r) { r.header.key.number = 0; }, NoteLineOutcome::ZeroNumber, "numerw"},
      {"huge quantity", [](NoteLineRequest& r) { r.entry.quantity = "99999999999999999999"; },
       NoteLineOutcome::BadAmount, "quanw"},
      {"a total out of range", [](NoteLineRequest& r) { r.entry.quantity = "2"; r.entry.price = "900.000.000.000.000"; },
       NoteLineOutcome::BadAmount, "prezzow"},
      {"a discount above 100%", [](NoteLineRequest& r) { r.entry.discount = "100,5"; }, NoteLineOutcome::BadAmount, "scow"},
  };
  for (const Case& k : cases) {
    // The request is rebuilt on every pass so that no change leaks into the next case. The price
    // of 2 matters for the VAT case, because with price 0 the unknown code 99 would be accepted.
    NoteLineRequest r = request("A", "8000000000017", "1", "2");
    k.change(r);
    const NoteLineResult result = write(r);
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the name tells
    // which case failed.
    EXPECT_EQ(result.outcome, k.outcome) << k.name;
    EXPECT_EQ(noteLineRefusal(result).focus, k.focus) << k.name;
  }
  // Counted once after the whole loop, so a single case that left a line, a header or a stock
  // movement behind would show here.
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);
  EXPECT_EQ(stockOf("A"), "100.0000");
  // With price 0 the VAT code is not looked up, but a code with more than a
  // code holds is never stored.
  NoteLineRequest free = request("A", "8000000000017", "1", "0");
  // Three characters are too long for the code even on a free line, while 99 has a fitting length
  // and passes though it is not on file.
  free.entry.vat = "04x";
  EXPECT_EQ(write(free).outcome, NoteLineOutcome::UnknownVat);
  free.entry.vat = "99";
  EXPECT_TRUE(write(free).written());
}

TEST_F(NoteLinesTest, AHeaderRefusedForItsNumberStopsTheLine) {
  NoteLineRequest first = request("A", "8000000000017", "1", "1");
  ASSERT_TRUE(write(first).written());
  NoteLineRequest clash = request("A", "8000000000017", "1", "1");
  clash.header.heldNumber = 0;  // a new note typed with number 7, which exists
  const NoteLineResult result = write(clash);
  EXPECT_EQ(result.outcome, NoteLineOutcome::HeaderRefused);
  EXPECT_EQ(noteLineRefusal(result).message, "ATTENZIONE !!!! Il numero bolla inserito è già stato creato ...");
  // The one row and the one piece gone from stock belong to the first write; the clash added
  // nothing to the existing note.
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 1);
  EXPECT_EQ(stockOf("A"), "99.0000");
}

TEST_F(NoteLinesTest, ANewNoteStillNumberedZeroTakesTheCountersNextNumberWithItsFirstLine) {
  NoteLineRequest r = request("A", "8000000000017", "2", "1");
  r.header.key.number = 0;
  r.header.heldNumber = 0;
  // Number 0 is refused as ZeroNumber in the table of checks above. With this flag set the counter
  // supplies the number instead: it stands at 6, so the note becomes 7, and the result is where
  // the caller learns it.
  r.numberFromCounter = true;
  const NoteLineResult result = write(r);
  ASSERT_TRUE(result.written()) << noteLineRefusal(result).message.toStdString();
  EXPECT_EQ(result.number, 7);
  EXPECT_EQ(lastNumber(), 7);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte WHERE numero = 7"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo WHERE bnumer = 7 AND bns = 1"), 1);
  // Without a counter for the year the note gets no number, and nothing is written.
  ASSERT_TRUE(data.exec("DELETE FROM numeri"));
  // write() takes the request by const reference, so r still carries number 0 and asks the counter
  // again. The refusal now comes from the header step, and the row and stock counts below are
  // those of the first write.
  const NoteLineResult refused = write(r);
  EXPECT_EQ(refused.outcome, NoteLineOutcome::HeaderRefused);
  EXPECT_EQ(noteLineRefusal(refused).message, "ATTENZIONE !!!! Numero ordine è zero ...");
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 1);
  EXPECT_EQ(stockOf("A"), "98.0000");
}

TEST_F(NoteLinesTest, LastPriceOnlyWhenTheTypeRecordsItAndNeverOverANewerOne) {
  // recordsLastPrice is left unset, so the line is stored without a row in ultprezzo.
  ASSERT_TRUE(write(request("A", "8000000000017", "1", "2")).written());
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 0);
  NoteLineRequest r = request("A", "8000000000017", "4", "2.5");
  r.recordsLastPrice = true;
  ASSERT_TRUE(write(r).written());
  EXPECT_EQ(test::money(Currency::fromVariant(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5"))), "2.5000");
  // The quantity of the line, 4, is what lands in the colli column of the last price row.
  EXPECT_EQ(test::money(Currency::fromVariant(value("SELECT colli FROM ultprezzo WHERE codcli = 5"))), "4.0000");
  NoteLineRequest older = request("A", "8000000000017", "1", "9");
  older.recordsLastPrice = true;
  // 1 March is earlier than the 10 March the requests carry by default, so the line itself is
  // written but its price of 9 does not replace 2.5.
  older.dateText = QStringLiteral("01/03/2012");
  ASSERT_TRUE(write(older).written());
  EXPECT_EQ(test::money(Currency::fromVariant(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5"))), "2.5000");
}

TEST_F(NoteLinesTest, ATextLineStoresItsQuantityAsParcelsAndMovesNothing) {
  NoteLineRequest r = request("", "", "3", "");
  // Without this flag an empty item and an empty barcode would be refused as UnknownItem.
  r.textLine = true;
  r.entry.description = QStringLiteral("CONSEGNA AL PIANO");
  r.entry.vat = QString();
  ASSERT_TRUE(write(r).written());
  EXPECT_EQ(lineField(1, "tipmov").toString(), "NO");
  // The item of a text line is stored as 15 spaces and not as Null, unlike its date and barcode,
  // so a query for lines without an item has to look for blanks.
  EXPECT_EQ(lineField(1, "articoli").toString(), QString(15, u' '));
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(1, "colli"))), "3.0000");
  EXPECT_TRUE(lineField(1, "bdator").isNull());
  EXPECT_TRUE(lineField(1, "eanrig").isNull());
  EXPECT_EQ(lineField(1, "iva").toString(), "0");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 0);
}

TEST_F(NoteLinesTest, NoStockMovesForATypeThatDoesNotMoveIt) {
  NoteLineRequest r = request("A", "8000000000017", "5", "1");
  // The switch affects the stock and not the line: the write succeeds and item A keeps its 100.
  r.stockSwitch = QStringLiteral("NO");
  ASSERT_TRUE(write(r).written());
  EXPECT_EQ(stockOf("A"), "100.0000");
}

TEST_F(NoteLinesTest, TotalsLeaveGoodsDiscountLinesOut) {
  NoteLineRequest sale = request("A", "8000000000017", "3", "10.50");
  sale.entry.discount = QStringLiteral("10");
  ASSERT_TRUE(write(sale).written());
  NoteLineRequest gift = request("C", "", "2", "1.20");
  gift.entry.state = QStringLiteral("O");
  ASSERT_TRUE(write(gift).written());
  NoteLineRequest goodsDiscount = request("C", "", "5", "1.20");
  goodsDiscount.entry.state = QStringLiteral("S");
  ASSERT_TRUE(write(goodsDiscount).written());
  // The sale is 31.50 less 3.15 and the line with state O adds 2 x 1.20 = 2.40, giving gross
  // 33.90, discount 3.15 and net 30.75. The line with state S, worth 6.00, is in neither the
  // amounts, the quantity (3 + 2) nor the line count.
  const NoteTotals t = noteTotals(data, note(7));
  EXPECT_EQ(t.countedLines, 2);
  EXPECT_EQ(test::money(t.quantity), "5.0000");
  EXPECT_EQ(test::money(t.gross), "33.9000");
  EXPECT_EQ(test::money(t.discount), "3.1500");
  EXPECT_EQ(test::money(t.net), "30.7500");
  // A note that has no lines gives zero totals.
  EXPECT_EQ(test::money(noteTotals(data, note(99)).net), "0.0000");
}

}  // namespace
}  // namespace orva::sales
