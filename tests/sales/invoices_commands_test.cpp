/*
 * Runs the invoice commands (annul, lock, delete an invoice or one of its lines) and the finishing
 * step against a test database, then reads the rows back. The tests start from invoice 42, written
 * line by line in SetUp, so expected stock, totals and counters follow from those three lines.
 * Commands report through a result value, while their effects on headers, lines, stock, delivery
 * notes and counters are checked with separate reads. Several tests run a command twice or after
 * another one, because stock and expenses must count once whatever the sequence.
 */
#include "sales/invoices/InvoiceCommands.h"
#include "sales/invoices/InvoiceFinishing.h"
#include "sales/invoices/InvoiceSources.h"

#include "sales/invoices_fixture.h"

namespace orva::sales {
namespace {

class InvoiceCommandsTest : public test::InvoicesFixture {
 protected:
  // The base SetUp runs first, since the lines are written into the data it prepares. The order of
  // the writes fixes the line numbers 1, 2 and 3 that the line deletion tests use.
  void SetUp() override {
    InvoicesFixture::SetUp();
    InvoiceLineRequest a = line(42, "A", "4", "1");
    a.entry.ean = QStringLiteral("8000000000017");
    written(a);
    written(line(42, "B", "2", "1"));  // no barcode typed: its first one is not taken by the write
    // A text line has no article code, so it adds 5.00 to the taxable amount without a stock
    // movement to undo.
    InvoiceLineRequest text = line(42, "", "1", "5", "22");
    text.textLine = true;
    written(text);
  }
  // Opening stocks are 100 for A and B and 50 for the barcode. A's sale of 4 lowers both the
  // article stock and the barcode stock, giving 96 and 46, and B's sale of 2 gives 98.
  void expectStockTaken() {
    EXPECT_EQ(stockOf("A"), "96.0000");
    EXPECT_EQ(barcodeStock("8000000000017"), "46.0000");
    EXPECT_EQ(stockOf("B"), "98.0000");
  }
  // Checks exact opening values, so stock given back twice would show up as 104 or 102 and fail
  // just like stock not given back.
  void expectStockBack() {
    EXPECT_EQ(stockOf("A"), "100.0000");
    EXPECT_EQ(barcodeStock("8000000000017"), "50.0000");
    EXPECT_EQ(stockOf("B"), "100.0000");
  }
  // The state goes into flagfa. Deleting an invoice that refers to the note turns it from F to B.
  void addNote(int32_t number, const QString& series, const QString& state) {
    addRow("bolte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"codtipdoc", series},
                     {"flagfa", state}});
  }
  // Adds a descriptive NO line whose text names the note, such as "12/BA". With onTheLine false
  // the text is the sole place where number and series appear; with true the source columns carry
  // them as well. The deletion has to find the note in both forms.
  void addReference(int32_t invoiceNo, int bns, int32_t note, const QString& series, bool onTheLine) {
    QVariantMap row{{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", invoiceNo}, {"codtipdoc", kInvoiceSeries},
                    {"bns", bns}, {"tipmov", "NO"},
                    {"descrizione", QStringLiteral("Rif. DDT N° %1/%2  Del  01/03/2012").arg(note).arg(series)}};
    if (onTheLine) {
      row.insert("annobo", kYear);
      row.insert("numbo", note);
      row.insert("codtipdocbo", series);
    }
    addRow("fatmo", row);
  }
  // Adds an article line that carries a source note in its columns but has no reference text. Its
  // quantity is 0, so deleting the invoice moves no stock of C and the stock checks stay valid.
  void addCopiedLine(int32_t invoiceNo, int bns, int32_t note, const QString& series) {
    addRow("fatmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", invoiceNo}, {"codtipdoc", kInvoiceSeries},
                     {"bns", bns}, {"tipmov", "AR"}, {"articoli", "C"}, {"quantita", 0.0}, {"annobo", kYear},
                     {"numbo", note}, {"codtipdocbo", series}});
  }
  // Filters by number and series without company or year, which is enough because each test adds a
  // given pair at most once.
  QString noteState(int32_t number, const QString& series) {
    return value("SELECT flagfa FROM bolte WHERE numero = ? AND codtipdoc = ?", {number, series}).toString();
  }
  // Default stamp duty for tests whose expected totals contain none.
  const StampDuty noStamp{};
};

// Annulment marks the header with A in trxbloc and returns the stock, but the three lines and the
// 12.34 total stay. That mark is what later commands must respect.
TEST_F(InvoiceCommandsTest, AnnulGivesTheStockBackOnceInAll) {
  expectStockTaken();
  EXPECT_EQ(annulInvoice(data, invoice(42), "SI"), InvoiceChange::Done);
  expectStockBack();
  EXPECT_EQ(header(42, "trxbloc").toString(), "A");
  EXPECT_EQ(lines(42), 3);
  EXPECT_EQ(headerMoney(42, "totale"), "12.3400");
  EXPECT_EQ(annulInvoice(data, invoice(42), "SI"), InvoiceChange::AlreadyAnnulled);
  // Block and unblock keep the annulment, so neither a second annulment nor
  // the deletion gives the stock back again.
  EXPECT_TRUE(toggleInvoiceLock(data, invoice(42)).locked);
  EXPECT_FALSE(toggleInvoiceLock(data, invoice(42)).locked);
  EXPECT_EQ(header(42, "trxbloc").toString(), "A");
  EXPECT_EQ(annulInvoice(data, invoice(42), "SI"), InvoiceChange::AlreadyAnnulled);
  // An annulled invoice can still be deleted. Its lines are still there at this point, so the
  // deletion must not return their quantities again.
  EXPECT_EQ(deleteInvoice(data, invoice(42), "SI").change, InvoiceChange::Done);
  expectStockBack();
}

TEST_F(InvoiceCommandsTest, AnnulWithoutAHeaderDoesNothing) {
  // A new invoice has none yet; the one the form held, none any more.
  EXPECT_EQ(annulInvoice(data, {invoice(77), false}, "SI"), InvoiceChange::Missing);
  // The flag beside the key tells the two failures apart: false means the form never had a saved
  // header and gives Missing, while a key expected to exist but not found gives DocumentGone.
  EXPECT_EQ(annulInvoice(data, invoice(77), "SI"), InvoiceChange::DocumentGone);
  expectStockTaken();
}

TEST_F(InvoiceCommandsTest, TheLockTogglesBothWaysAndClearsTheImportMark) {
  // S is the import mark. The toggle blanks it, whereas the A of an annulled invoice survives the
  // same toggle.
  ASSERT_TRUE(data.exec("UPDATE fatte SET trxbloc = 'S'"));
  const LockToggle lock = toggleInvoiceLock(data, invoice(42));
  EXPECT_EQ(lock.change, InvoiceChange::Done);
  EXPECT_TRUE(lock.locked);
  EXPECT_EQ(header(42, "fl1ts").toString(), "T");
  EXPECT_EQ(header(42, "trxbloc").toString(), " ");
  EXPECT_FALSE(toggleInvoiceLock(data, invoice(42)).locked);
  EXPECT_EQ(header(42, "fl1ts").toString(), "F");
  EXPECT_EQ(toggleInvoiceLock(data, {invoice(77), false}).change, InvoiceChange::Missing);
  EXPECT_EQ(toggleInvoiceLock(data, invoice(77)).change, InvoiceChange::DocumentGone);
}

// Invoice 42 holds the highest number, so its deletion frees that number: the counter drops to 41
// and 41 is also returned as the number to show.
TEST_F(InvoiceCommandsTest, DeletingTheLastInvoiceLowersTheCounterAndShowsThePrevious) {
  ASSERT_EQ(counter(kInvoiceSeries), 42);
  const InvoiceDeletion d = deleteInvoice(data, invoice(42), "SI");
  EXPECT_EQ(d.change, InvoiceChange::Done);
  EXPECT_EQ(d.nextNumber, 41);
  EXPECT_EQ(counter(kInvoiceSeries), 41);
  EXPECT_EQ(headers(42), 0);
  EXPECT_EQ(lines(42), 0);
  expectStockBack();
}

TEST_F(InvoiceCommandsTest, DeletingAnEarlierInvoiceLeavesTheCounterAndShowsTheNext) {
  // Writing 43 raises the counter. Deleting 42 then leaves a gap, because lowering the counter
  // would let number 43 be given out a second time.
  written(line(43, "C", "1", "1", "22"));
  const InvoiceDeletion d = deleteInvoice(data, invoice(42), "SI");
  EXPECT_EQ(d.nextNumber, 43);
  EXPECT_EQ(counter(kInvoiceSeries), 43);
  EXPECT_EQ(headers(43), 1);
}

// A note is reopened when a reference line names it, matched by number and series together. Here
// 12/BA is found through the text and 13/BA through the columns, while 12/BC and 14/BA must keep
// F.
TEST_F(InvoiceCommandsTest, DeletionReopensOnlyTheNotesItsReferenceLinesName) {
  addNote(12, QStringLiteral("BA"), QStringLiteral("F"));
  addNote(12, QStringLiteral("BC"), QStringLiteral("F"));  // same number, another series
  addNote(13, QStringLiteral("BA"), QStringLiteral("F"));
  addNote(14, QStringLiteral("BA"), QStringLiteral("F"));  // named by no line of this invoice
  addReference(42, 10, 12, QStringLiteral("BA"), false);
  addCopiedLine(42, 11, 12, QStringLiteral("BA"));
  addReference(42, 12, 13, QStringLiteral("BA"), true);
  // A typed line that carries a source number without a reference line.
  addCopiedLine(42, 13, 14, QStringLiteral("BA"));
  // Read before the deletion, which removes the lines the sources come from. The result is two,
  // not three, since the copied line for 12/BA adds no second entry and the one for 14/BA has no
  // reference line.
  const auto sources = invoiceSources(documents::DocumentStore(data, documents::kInvoices), invoice(42));
  EXPECT_EQ(sources.size(), 2u);
  EXPECT_EQ(deleteInvoice(data, invoice(42), "SI").change, InvoiceChange::Done);
  EXPECT_EQ(noteState(12, "BA"), "B");
  EXPECT_EQ(noteState(12, "BC"), "F");
  EXPECT_EQ(noteState(13, "BA"), "B");
  EXPECT_EQ(noteState(14, "BA"), "F");
}

TEST_F(InvoiceCommandsTest, DeletionOfAReferenceOfAnUnknownKindLeavesItAlone) {
  // The source columns point at an existing note 12/BA, but the text says "Rif. Ord." instead of
  // "Rif. DDT". The kind in the text decides, so the note stays F.
  addRow("fatmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 42}, {"codtipdoc", kInvoiceSeries},
                   {"bns", 20}, {"tipmov", "NO"}, {"descrizione", "Rif. Ord. N° 12  Del  01/03/2012"},
                   {"annobo", kYear}, {"numbo", 12}, {"codtipdocbo", "BA"}});
  addNote(12, QStringLiteral("BA"), QStringLiteral("F"));
  EXPECT_EQ(deleteInvoice(data, invoice(42), "SI").change, InvoiceChange::Done);
  EXPECT_EQ(noteState(12, "BA"), "F");
}

TEST_F(InvoiceCommandsTest, ALineDeletionGivesItsStockBackAndRewritesTheSummary) {
  const InvoiceLineDeletion d = deleteInvoiceLine(data, invoice(42), 1, "SI", noStamp);
  EXPECT_EQ(d.change, InvoiceChange::Done);
  EXPECT_EQ(stockOf("A"), "100.0000");
  EXPECT_EQ(lines(42), 2);
  EXPECT_EQ(headerMoney(42, "totimp"), "7.0000");
  // The remaining lines keep their numbers; the next new line takes 4.
  written(line(42, "A", "1", "1"));
  EXPECT_EQ(lineField(42, 4, "bns").toInt(), 4);
}

TEST_F(InvoiceCommandsTest, DeletingEveryLineClearsTheSummary) {
  // With stamp duty taxed at 22% and expenses on the header: an invoice
  // without lines charges none of them.
  ASSERT_TRUE(data.exec("UPDATE fatte SET spese = 10, imspes = 2.2 WHERE numero = 42"));
  // Raw currency values count ten-thousandths, so 18100 is 1.81 and its 22% VAT is 0.3982.
  const StampDuty stamp{Currency::fromRaw(18100), QStringLiteral("22")};
  // Line numbers are not reassigned after a deletion, so 1 and then 2 still name the original
  // lines. The text line remains, and with it the stamp duty is still charged.
  for (int bns : {1, 2}) deleteInvoiceLine(data, invoice(42), bns, "SI", stamp);
  EXPECT_EQ(headerMoney(42, "imsbol"), "0.3982");
  deleteInvoiceLine(data, invoice(42), 3, "SI", stamp);
  EXPECT_EQ(headerMoney(42, "totale"), "0.0000");
  EXPECT_EQ(headerMoney(42, "totiva"), "0.0000");
  EXPECT_EQ(headerMoney(42, "totimp"), "0.0000");
  EXPECT_EQ(headerMoney(42, "bolli"), "0.0000");
  EXPECT_EQ(headerMoney(42, "imsbol"), "0.0000");
  // Unused VAT code slots hold two blanks, not an empty string or null.
  EXPECT_EQ(header(42, "iva01").toString(), "  ");
  EXPECT_EQ(header(42, "iva02").toString(), "  ");
}

TEST_F(InvoiceCommandsTest, ALockedInvoiceKeepsItsLines) {
  ASSERT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'T'"));
  // The lock is checked before anything is touched: lines and stock are both unchanged after the
  // refusal.
  EXPECT_EQ(deleteInvoiceLine(data, invoice(42), 1, "SI", noStamp).change, InvoiceChange::Locked);
  EXPECT_EQ(lines(42), 3);
  expectStockTaken();
}

TEST_F(InvoiceCommandsTest, AMissingLineDeletesNothing) {
  EXPECT_EQ(deleteInvoiceLine(data, invoice(42), 9, "SI", noStamp).change, InvoiceChange::Missing);
  EXPECT_EQ(lines(42), 3);
}

// ---- Finishing dialog ----------------------------------------------------

TEST_F(InvoiceCommandsTest, FinishingAddsTheExpensesOnceHoweverOftenItIsWritten) {
  // Writing the expenses changes the header totals, yet loading again must give the goods alone.
  // If the stored 111.00 came back as goods, a second write would add the 100.00 again and reach
  // 211.00.
  FinishingLoad load = loadFinishing(data, invoice(42), QString());
  ASSERT_TRUE(load.found);
  EXPECT_EQ(test::money(load.goodsTaxable), "11.0000");  // 4 + 2 at 4% and 5 at 22%
  EXPECT_EQ(test::money(load.goodsVat), "1.3400");
  // Expenses of 100 at 20% carry 20.00 VAT, so transport is 120.00. Added to the goods this gives
  // 111.00 taxable, 21.34 VAT and 132.34 in total.
  FinishingFigures f = finishingFigures(data, load.goodsTaxable, load.goodsVat, load.stampDuty,
                                        Currency::fromInt(100), QStringLiteral("20"));
  EXPECT_EQ(test::money(f.expensesVat), "20.0000");
  EXPECT_EQ(test::money(f.transportTotal), "120.0000");
  EXPECT_EQ(test::money(f.taxable), "111.0000");
  EXPECT_EQ(test::money(f.vat), "21.3400");
  EXPECT_EQ(test::money(f.total), "132.3400");
  FinishingEntry e;
  e.documentDate = QDate(2012, 3, 12);
  e.expenses = Currency::fromInt(100);
  e.payment = 3;
  e.aspect = QStringLiteral("Cartoni di cartone ondulato a doppia onda");
  e.departureTime = QStringLiteral("0");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_EQ(writeFinishing(data, invoice(42), e, QStringLiteral("20"), QString()), FinishingOutcome::Written);
    EXPECT_EQ(headerMoney(42, "totimp"), "111.0000");
    EXPECT_EQ(headerMoney(42, "totiva"), "21.3400");
    EXPECT_EQ(headerMoney(42, "totale"), "132.3400");
    load = loadFinishing(data, invoice(42), QString());
    EXPECT_EQ(test::money(load.goodsTaxable), "11.0000");
  }
  EXPECT_EQ(header(42, "dataor").toString(), "2012-03-12");
  EXPECT_EQ(header(42, "numfa").toInt(), 42);
  EXPECT_EQ(header(42, "annofa").toInt(), kYear);
  // The text is cut to 25 characters when stored.
  EXPECT_EQ(header(42, "aspetto").toString(), "Cartoni di cartone ondula");
  EXPECT_EQ(header(42, "oraus").toString(), "00.00");
  EXPECT_EQ(header(42, "ivaspe").toString(), "20");
  EXPECT_EQ(header(42, "codpagamento").toInt(), 3);
  // The entry sets no departure date, and the column stays null even though the departure time is
  // filled in.
  EXPECT_TRUE(header(42, "dataus").isNull());
  // A later line keeps the expenses in the totals, once.
  written(line(42, "A", "1", "1"));
  EXPECT_EQ(headerMoney(42, "totimp"), "112.0000");
}

TEST_F(InvoiceCommandsTest, ExpensesVatRoundsHalfCentsToEven) {
  // 20% of 0.625 is exactly 0.125, which goes to the even cent 0.12 where rounding half up would
  // give 0.13. The next case, 0.375, goes up to 0.38, which rules out plain truncation.
  EXPECT_EQ(test::money(finishingFigures(data, {}, {}, {}, Currency::fromDouble(0.625), "20").expensesVat), "0.1200");
  EXPECT_EQ(test::money(finishingFigures(data, {}, {}, {}, Currency::fromDouble(1.875), "20").expensesVat), "0.3800");
  // A blank code, like the code 99 below, yields zero VAT instead of an error.
  EXPECT_EQ(test::money(finishingFigures(data, {}, {}, {}, Currency::fromInt(100), "  ").expensesVat), "0.0000");
  EXPECT_EQ(test::money(finishingFigures(data, {}, {}, {}, Currency::fromInt(100), "99").expensesVat), "0.0000");
}

TEST_F(InvoiceCommandsTest, FinishingLeavesALockedOrMissingInvoiceAlone) {
  ASSERT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'T'"));
  FinishingEntry e;
  e.documentDate = QDate(2012, 3, 12);
  e.expenses = Currency::fromInt(100);
  EXPECT_EQ(writeFinishing(data, invoice(42), e, "20", QString()), FinishingOutcome::Locked);
  EXPECT_TRUE(header(42, "spese").isNull());
  // The finishing step reports an absent header as Missing, where annulling or locking with the
  // same key reports DocumentGone.
  EXPECT_EQ(writeFinishing(data, invoice(77), e, "20", QString()), FinishingOutcome::Missing);
  EXPECT_FALSE(loadFinishing(data, invoice(77), QString()).found);
}

TEST_F(InvoiceCommandsTest, FinishingTimes) {
  // Empty text and a lone 0 both become 00.00; a time already in hh.mm form passes through
  // unchanged.
  EXPECT_EQ(finishingTime(QString()).toStdString(), "00.00");
  EXPECT_EQ(finishingTime(QStringLiteral("0")).toStdString(), "00.00");
  EXPECT_EQ(finishingTime(QStringLiteral("08.30")).toStdString(), "08.30");
}

}  // namespace
}  // namespace orva::sales
