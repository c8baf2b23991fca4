/*
 * Exercises supplier returns against a real data file: saving headers and lines, taking lines
 * back, totals, registration, transport data and the list query. Each test starts from the
 * fixture's known stock and counter, runs the document functions on `data`, then reads the tables
 * back with SQL. A refused action is checked by comparing `fileState()` before and after it, which
 * covers headers, lines, registration rows, counter and stock in one string. In the requests the
 * held number decides the course: 0 stands for a new return, 12 for the stored return 12.
 */
#include <tuple>

#include "platform/PlatformMessages.h"
#include "purchase/returns/ReturnDocument.h"
#include "purchase/returns/ReturnList.h"
#include "purchase/returns/ReturnTransport.h"
#include "purchase/returns_fixture.h"

namespace orva::purchase {
namespace {

using test::money;

// Ties the tests to the shared fixture under their own suite name. GoogleTest builds a new fixture
// object for each test, so `SetUp` runs again and the counter is back at 11.
class ReturnsTest : public test::ReturnsFixture {};

// The counter follows the highest number issued, not the last one saved. On deletion it steps back
// only when the deleted number equals it, so a number freed in the middle is not offered again by
// the counter.
TEST_F(ReturnsTest, ANewReturnRaisesTheCounterOnlyFromAboveAndItsDeletionGivesTheLastNumberBack) {
  // 12 after 11 raises the counter; 5 below it leaves it at 12.
  ASSERT_EQ(saveReturnHeader(data, header(12)), ReturnHeaderOutcome::Created);
  EXPECT_EQ(returnCounter(), 12);
  ASSERT_EQ(saveReturnHeader(data, header(5)), ReturnHeaderOutcome::Created);
  EXPECT_EQ(returnCounter(), 12);
  // A rewrite never moves it.
  ASSERT_EQ(saveReturnHeader(data, header(12, 12)), ReturnHeaderOutcome::Rewritten);
  EXPECT_EQ(returnCounter(), 12);
  // Deleting 5 leaves a gap; deleting 12, the last, gives 12 back.
  EXPECT_EQ(deleteReturn(data, returnKey(5)), ReturnChange::Done);
  EXPECT_EQ(returnCounter(), 12);
  EXPECT_EQ(deleteReturn(data, returnKey(12)), ReturnChange::Done);
  EXPECT_EQ(returnCounter(), 11);
  EXPECT_EQ(count("SELECT COUNT(*) FROM reste"), 0);
}

TEST_F(ReturnsTest, ANumberAnotherReturnHasIsRefusedAndAStoredReturnKeepsItsNumber) {
  // Held number 0 and no header stored yet: writing the line also creates header 12, which raises
  // the counter to 12. Saving header 13 next takes it to 13, the value checked at the end.
  ASSERT_EQ(write(line(12, 0, "A", kEanA, "5", "2", "04")), 1);
  ASSERT_EQ(saveReturnHeader(data, header(13)), ReturnHeaderOutcome::Created);
  const QString before = fileState();
  // A new return typed with 12 is refused before anything is written.
  const ReturnLineResult taken = writeReturnLine(data, line(12, 0, "A", kEanA, "1", "2", "04"));
  EXPECT_EQ(taken.outcome, ReturnLineOutcome::NumberUsed);
  EXPECT_EQ(returnLineRefusal(taken).message, QStringLiteral("ATTENZIONE !!!! Numero Ordine/Bolla immesso  già esiste ..."));
  // The same rule holds for a header saved without a line: 13 is stored, and held 0 claims it as
  // new. With held 13 it would be a rewrite.
  EXPECT_EQ(saveReturnHeader(data, header(13, 0)), ReturnHeaderOutcome::NumberUsed);
  EXPECT_EQ(fileState(), before);
  // Return 12 with 20 typed in its number box: its header and lines stay
  // under 12, no header 20 appears, the counter stays.
  const ReturnLineResult kept = writeReturnLine(data, line(20, 12, "A", kEanA, "1", "2", "04"));
  ASSERT_TRUE(kept.written());
  EXPECT_EQ(kept.number, 12);
  EXPECT_EQ(count("SELECT COUNT(*) FROM reste WHERE numero = 20"), 0);
  // Two lines: the first one of the test and the one just written with 20 in its box. The held
  // number decides where a line goes, not the typed one.
  EXPECT_EQ(count("SELECT COUNT(*) FROM resmo WHERE bnumer = 12"), 2);
  EXPECT_EQ(returnCounter(), 13);
}

// Follows one line through writing, two changes and deletion. A change first undoes the old line's
// movement and then applies the new one, so stock and value depend on the line as it now stands,
// not on how it got there.
TEST_F(ReturnsTest, ALineSendsItsGoodsBackAndTakingItBackGivesThemAndTheirValueBack) {
  const QString start = stockState();
  // 5 pieces through the barcode: returned up, stock down, value down by
  // 5 x 0,55; sold quantities untouched.
  const int bns = write(line(12, 0, "A", kEanA, "5", "2", "04"));
  // The eight figures are item A's returned, stock, value and sold, then returned and stock for
  // each of the two barcodes. The value is 55 - 5 x 0.55 = 52.25, which uses the item's `cosmp`
  // and not the line's price of 2.
  EXPECT_EQ(stockState().toStdString(), "5.0000 95.0000 52.2500 0.0000 5.0000 45.0000 0.0000 50.0000");
  // The line keeps the item's costs at the time of writing: 0.60 is the fixture's `cofart`, 0.55
  // its `cosmp`.
  EXPECT_EQ(money(Currency::fromVariant(value("SELECT costof FROM resmo"))), "0.6000");
  EXPECT_EQ(money(Currency::fromVariant(value("SELECT cosmp FROM resmo"))), "0.5500");
  // Changed to 7: 2 more.
  ReturnLineRequest changed = line(12, 12, "A", kEanA, "7", "2", "04");
  // `takenBack` names the stored line that this request replaces. Without it the request would add
  // a second line and send 7 more pieces back instead of 2. The line keeps its number, so `bns`
  // still serves for the next change and the deletion.
  changed.takenBack = bns;
  ASSERT_TRUE(writeReturnLine(data, changed).written());
  // The value is reckoned on the whole 7 pieces: 55 - 7 x 0.55 = 51.15.
  EXPECT_EQ(stockState().toStdString(), "7.0000 93.0000 51.1500 0.0000 7.0000 43.0000 0.0000 50.0000");
  // Moved to the other barcode: the first gets its 7 back, the second sends 7.
  ReturnLineRequest moved = line(12, 12, "A", kEanA2, "7", "2", "04");
  moved.takenBack = bns;
  ASSERT_TRUE(writeReturnLine(data, moved).written());
  // The item's own four figures are the same as before the move, since 7 pieces came back and 7
  // went out. Only the barcode figures change places.
  EXPECT_EQ(stockState().toStdString(), "7.0000 93.0000 51.1500 0.0000 0.0000 50.0000 7.0000 43.0000");
  // Deleted: everything back, value included.
  EXPECT_EQ(deleteReturnLine(data, returnKey(12), bns), ReturnChange::Done);
  EXPECT_EQ(stockState(), start);
}

TEST_F(ReturnsTest, OnlyALineWithABarcodeOnFileMovesStockWhateverTheTypeSays) {
  const QString start = stockState();
  // No barcode: written without costs, colour or size, nothing moves.
  ASSERT_TRUE(writeReturnLine(data, line(12, 0, "A", "", "5", "2", "04")).written());
  EXPECT_EQ(stockState(), start);
  EXPECT_TRUE(value("SELECT costof FROM resmo").isNull());
  // A barcode not on file is refused, nothing written.
  const QString before = fileState();
  // The item code A is valid here, yet it does not stand in for the unknown barcode.
  EXPECT_EQ(writeReturnLine(data, line(12, 12, "A", "8000000000999", "5", "2", "04")).outcome,
            ReturnLineOutcome::UnknownItem);
  EXPECT_EQ(fileState(), before);
  // A known barcode carries its own item, whatever the code box held.
  ASSERT_TRUE(writeReturnLine(data, line(12, 12, "C", kEanA, "1", "2", "04")).written());
  // The line is number 2, so the refused attempt before it used up no line number. The request
  // named item C, and the barcode's item A replaced it.
  EXPECT_EQ(value("SELECT trim(Articoli) FROM resmo WHERE bns = 2").toString(), QStringLiteral("A"));
  EXPECT_EQ(value("SELECT dsccolore FROM resmo WHERE bns = 2").toString().trimmed(), QStringLiteral("ROSSO"));
}

// 3 x 10 less 10% gives 27. 3 x 0.333 gives 0.999 and is kept to four decimals; rounded to cents
// it would be 1.00. A quantity of 0 is accepted and totals zero.
TEST_F(ReturnsTest, ALineTotalsQuantityTimesPriceLessTheDiscountUnrounded) {
  struct Case {
    const char *quantity, *price, *discount, *total;
  } cases[] = {{"3", "10", "10", "27.0000"}, {"3", "0,333", "", "0.9990"}, {"0", "5", "", "0.0000"}};
  // The first case creates return 12 and the later ones add to it. Left at 0, `held` would make
  // the second case a new return with a number already in use, refused as `NumberUsed`.
  int held = 0;
  for (const Case& c : cases) {
    const ReturnLineResult r = writeReturnLine(data, line(12, held, "A", "", c.quantity, c.price, "04", c.discount));
    ASSERT_TRUE(r.written()) << c.quantity;
    held = 12;
    EXPECT_EQ(money(Currency::fromVariant(value("SELECT totrig FROM resmo WHERE bns = ?", {r.lineNo})))
                  , c.total) << c.quantity << " x " << c.price;
  }
}

// Each slot is taxed and rounded to cents as an invoice's slot is, so a
// return of an invoice's lines carries the invoice's VAT.
TEST_F(ReturnsTest, TheTotalsTakeTheRateFromTheCodeAndRoundEachSlotAsAnInvoice) {
  struct Line {
    const char *vat, *price, *state;
  };
  struct Case {
    const char* what;
    std::vector<Line> lines;
    // `vatSlots` lists the header's used slots as code:taxable:tax, separated by blanks. The other
    // four are the header's three totals and the value of the free goods.
    const char *vatSlots, *taxable, *tax, *total, *freeGoods;
  } cases[] = {
      {"one line of 100 at 20", {{"20", "100", "V"}}, "20:100.0000:20.0000", "100.0000", "20.0000", "120.0000",
       "0.0000"},
      {"codes in the order they come",
       {{"20", "10", "V"}, {"10", "10", "V"}, {"10", "10", "V"}, {"04", "10", "V"}},
       "20:10.0000:2.0000 10:20.0000:2.0000 04:10.0000:0.4000", "40.0000", "4.4000", "44.4000", "0.0000"},
      {"the slot's tax on its amount, to the cent",
       {{"10", "0,03", "V"}, {"10", "0,03", "V"}, {"10", "0,03", "V"}},
       "10:0.0900:0.0100", "0.0900", "0.0100", "0.1000", "0.0000"},
      {"a half cent of tax goes up, as on the invoice",
       {{"22", "0,75", "V"}}, "22:0.7500:0.1700", "0.7500", "0.1700", "0.9200", "0.0000"},
      {"55 bears no tax", {{"55", "40", "V"}}, "55:40.0000:0.0000", "40.0000", "0.0000", "40.0000", "0.0000"},
      {"free goods stay out of the taxable",
       {{"20", "100", "V"}, {"20", "30", "O"}}, "20:100.0000:20.0000", "100.0000", "20.0000", "120.0000",
       "30.0000"},
  };
  for (const Case& c : cases) {
    // Each case starts with no lines and no header, so 12 can be created anew with held 0.
    // Deleting the rows directly leaves the counter alone, and the lines carry no barcode, so
    // there is no stock to put back.
    ASSERT_TRUE(data.exec("DELETE FROM resmo"));
    ASSERT_TRUE(data.exec("DELETE FROM reste"));
    int held = 0;
    for (const Line& l : c.lines) {
      ReturnLineRequest r = line(12, held, "A", "", "1", QString::fromLatin1(l.price), QString::fromLatin1(l.vat));
      // The state marks the kind of line: "O" sets its amount apart as free goods, "V" puts it in
      // the taxable. In the last case the 30 at "O" adds nothing to slot 20, neither taxable nor
      // tax.
      r.state = QString::fromLatin1(l.state);
      ASSERT_TRUE(writeReturnLine(data, r).written()) << c.what;
      held = 12;
    }
    QStringList taken;
    // The header has seven slots, with numbers padded to two digits: `iva01` to `iva07`, and `imp`
    // and `ims` alike. Empty ones are skipped, so the joined text shows the used slots in slot
    // order.
    for (int k = 1; k <= 7; ++k) {
      const QString n = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
      const QString code = headerField(12, "iva" + n).toString();
      if (code.trimmed().isEmpty()) continue;
      taken << code + ":" + QString::fromStdString(money(Currency::fromVariant(headerField(12, "imp" + n)))) + ":" +
                   QString::fromStdString(money(Currency::fromVariant(headerField(12, "ims" + n))));
    }
    // Rounding by slot shows in the case of three lines at 0.03: 10% of 0.09 is 0.009, which
    // rounds to 0.01, while tax rounded line by line would be 0.00 three times. For the half cent,
    // 22% of 0.75 is 0.165 and becomes 0.17.
    EXPECT_EQ(taken.join(u' '), QString::fromLatin1(c.vatSlots)) << c.what;
    EXPECT_EQ(money(Currency::fromVariant(headerField(12, "totimp"))), c.taxable) << c.what;
    EXPECT_EQ(money(Currency::fromVariant(headerField(12, "totiva"))), c.tax) << c.what;
    EXPECT_EQ(money(Currency::fromVariant(headerField(12, "totale"))), c.total) << c.what;
    // The free goods are taken from totals worked out again from the stored return, not from a
    // header field as the figures above are.
    EXPECT_EQ(money(returnTotals(data, returnKey(12)).summary.freeGoods), c.freeGoods) << c.what;
  }
}

TEST_F(ReturnsTest, AVatCodeIsStoredAsTypedABlankOneOrAnEighthIsRefused) {
  // The code goes in as "4", not "04", and takes the first of the seven slots. The six codes
  // written further down fill the rest.
  ASSERT_TRUE(writeReturnLine(data, line(12, 0, "A", "", "1", "10", "4")).written());
  EXPECT_EQ(value("SELECT iva FROM resmo").toString(), QStringLiteral("4"));
  EXPECT_EQ(headerField(12, "iva01").toString().trimmed(), QStringLiteral("4"));
  const QString before = fileState();
  const ReturnLineResult blank = writeReturnLine(data, line(12, 12, "A", "", "1", "10", " "));
  EXPECT_EQ(blank.outcome, ReturnLineOutcome::UnknownVat);
  EXPECT_EQ(returnLineRefusal(blank).message,
            QStringLiteral("ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ..."));
  EXPECT_EQ(fileState(), before);
  for (const char* code : {"10", "20", "21", "22", "30", "40"})
    ASSERT_TRUE(writeReturnLine(data, line(12, 12, "A", "", "1", "10", QString::fromLatin1(code))).written()) << code;
  const QString seven = fileState();
  // 45 is on file in `aliquote`, so the refusal comes from the full slots and not from an unknown
  // code. The message names the code that found no room.
  const ReturnLineResult eighth = writeReturnLine(data, line(12, 12, "A", "", "1", "10", "45"));
  EXPECT_EQ(eighth.outcome, ReturnLineOutcome::TooManyVatCodes);
  EXPECT_TRUE(returnLineRefusal(eighth).message.contains(QStringLiteral("45")));
  EXPECT_EQ(fileState(), seven);
  // A code already in a slot still goes in.
  EXPECT_TRUE(writeReturnLine(data, line(12, 12, "A", "", "1", "10", "20")).written());
}

// A box holding letters was refused as an amount out of range with no box
// named, which the form could not say: it is now said as not a number, in
// the box to correct, and nothing is written.
TEST_F(ReturnsTest, ABoxThatHoldsNoNumberIsRefusedNamingItsBox) {
  const QString before = fileState();
  // Each row spoils one box and leaves the other two numeric. The barcode and the VAT code are
  // valid, so the number is the only reason to refuse. The last element is the form's box that
  // gets the focus.
  for (const auto& [quantity, price, discount, box] :
       {std::tuple{"abc", "10", "", "quanw"}, {"1", "x", "", "prezzow"}, {"1", "10", "y", "scow"}}) {
    const ReturnLineResult refused = writeReturnLine(data, line(12, 0, "A", kEanA, quantity, price, "4", discount));
    EXPECT_FALSE(refused.written()) << box;
    const documents::LineRefusal said = returnLineRefusal(refused);
    EXPECT_EQ(said.message, kMsgNotNumeric) << box;
    EXPECT_EQ(said.focus, QString::fromLatin1(box));
  }
  // The requests are for a new return 12, so a header written ahead of the check would show here,
  // as would a raised counter or moved stock.
  EXPECT_EQ(fileState(), before);
}

TEST_F(ReturnsTest, DeletingTheLastLineLeavesZeroTotals) {
  const int bns = write(line(12, 0, "A", kEanA, "2", "10", "20"));
  // 2 x 10 = 20, plus 20% tax of 4, makes 24.
  EXPECT_EQ(money(Currency::fromVariant(headerField(12, "totale"))), "24.0000");
  ASSERT_EQ(deleteReturnLine(data, returnKey(12), bns), ReturnChange::Done);
  for (const char* f : {"totimp", "totiva", "totale", "imp01", "ims01"})
    EXPECT_EQ(money(Currency::fromVariant(headerField(12, f))), "0.0000") << f;
  // The header outlives its last line, and its slot is emptied: the code becomes blank and the
  // amounts go to zero. A code left behind would still hold one of the seven slots.
  EXPECT_EQ(headerField(12, "iva01").toString().trimmed(), QString());
}

TEST_F(ReturnsTest, RegistrationWritesTheTotalWithTheSupplierTermsUnderTheNextCodes) {
  write(line(12, 0, "A", "", "2", "50", "20"));
  // These rows belong to other parties and set the highest codes in use: 41 in `scadenze`, 7 in
  // `pnota`. The new rows must take 42 and 8, each table counting on its own.
  addRow("scadenze", {{"codscadenza", 41}, {"codutente", kCompany}, {"codclifor", 5}});
  addRow("pnota", {{"codpnota", 7}, {"codutente", kCompany}, {"codclifor", 1}});
  const ReturnRegistration r = registerReturnPaid(data, returnKey(12), 0, QDate(2012, 4, 30));
  ASSERT_EQ(r.change, ReturnChange::Done);
  EXPECT_EQ(r.codes.dueDate, 42);
  EXPECT_EQ(r.codes.firstNote, 8);
  EXPECT_EQ(headerField(12, "regis").toString(), QStringLiteral("R"));
  const auto due = [this](const char* f) {
    return value(QStringLiteral("SELECT %1 FROM scadenze WHERE codscadenza = 42").arg(QString::fromLatin1(f)));
  };
  const auto cash = [this](const char* f) {
    return value(QStringLiteral("SELECT %1 FROM pnota WHERE codpnota = 8").arg(QString::fromLatin1(f)));
  };
  // Both rows name the return they settle: its number and its date.
  const QDate returnDate = headerField(12, "dataor").toDate();
  // Checked first, because two invalid dates compare equal and the date checks below would then
  // pass on empty fields.
  ASSERT_TRUE(returnDate.isValid());
  EXPECT_EQ(r.date, returnDate);
  // 2 x 50 = 100, plus 20% tax of 20. The same 120 has to appear as the amount and total of the
  // due row and as the amount of the cash row.
  EXPECT_EQ(money(r.amount), "120.0000");
  EXPECT_EQ(due("numdocumento").toInt(), 12);
  EXPECT_EQ(due("datadocumento").toDate(), returnDate);
  // The payment date is the one passed to the registration, 30 April, while the document date
  // stays that of the return.
  EXPECT_EQ(due("datapagamento").toDate(), QDate(2012, 4, 30));
  EXPECT_EQ(due("codclifor").toInt(), 7);
  EXPECT_EQ(due("codpagamento").toInt(), 9);
  EXPECT_EQ(money(Currency::fromVariant(due("importo"))), "120.0000");
  EXPECT_EQ(money(Currency::fromVariant(due("timporto"))), "120.0000");
  // Stored filled with blanks to 30 characters, 7 of text and 23 of padding. `dscbanca` below
  // comes to 35. A comparison with the bare word would fail.
  EXPECT_EQ(due("note").toString(), QStringLiteral("ASSEGNO") + QString(23, u' '));
  EXPECT_EQ(due("pagato").toString(), QStringLiteral("Si"));
  EXPECT_EQ(cash("numdocumento").toInt(), 12);
  EXPECT_EQ(cash("datadocumento").toDate(), returnDate);
  // The cash row points to the due row through its code, so the 42 given out first must be known
  // before this row is written.
  EXPECT_EQ(cash("codscadenza").toInt(), 42);
  EXPECT_EQ(cash("codpagamento").toInt(), 9);
  EXPECT_EQ(money(Currency::fromVariant(cash("importo"))), "120.0000");
  EXPECT_EQ(cash("dscbanca").toString(), QStringLiteral("CASSA") + QString(30, u' '));
  EXPECT_EQ(cash("da").toString(), QStringLiteral("D"));
  // Once only, and a later line keeps the mark.
  const QString done = fileState();
  EXPECT_EQ(registerReturnPaid(data, returnKey(12), 0, QDate(2012, 4, 30)).change, ReturnChange::AlreadyRegistered);
  EXPECT_EQ(fileState(), done);
  // Writing a line also rewrites the header and its totals. If that cleared the mark, the return
  // could be registered a second time.
  write(line(12, 12, "A", "", "1", "50", "20"));
  EXPECT_EQ(headerField(12, "regis").toString(), QStringLiteral("R"));
  EXPECT_EQ(registerReturnPaid(data, returnKey(12), 0, QDate(2012, 4, 30)).change, ReturnChange::AlreadyRegistered);
}

TEST_F(ReturnsTest, RegistrationNeedsAnUnmarkedStoredHeader) {
  // None yet, or none any more of the one the form held.
  EXPECT_EQ(registerReturnPaid(data, {returnKey(12), false}, 0, QDate(2012, 4, 30)).change, ReturnChange::Missing);
  EXPECT_EQ(registerReturnPaid(data, returnKey(12), 0, QDate(2012, 4, 30)).change, ReturnChange::DocumentGone);
  ASSERT_EQ(saveReturnHeader(data, header(12)), ReturnHeaderOutcome::Created);
  // A NULL mark counts as registered: registration is refused and no due row is written.
  ASSERT_TRUE(data.exec("UPDATE reste SET regis = NULL"));
  EXPECT_EQ(registerReturnPaid(data, returnKey(12), 0, QDate(2012, 4, 30)).change, ReturnChange::AlreadyRegistered);
  EXPECT_EQ(count("SELECT COUNT(*) FROM scadenze"), 0);
}

TEST_F(ReturnsTest, EachActionRefusedAtItsLastWriteLeavesEverythingAsItWas) {
  write(line(12, 0, "A", kEanA, "5", "2", "04"));
  write(line(12, 12, "A", kEanA, "3", "2", "04"));
  // The counter must stand at 12 for the deletion case. Deleting the last number lowers the
  // counter, which makes `numeri` the final table written; with a higher counter that write would
  // not take place and the refusal would not be met.
  setReturnCounter(12);
  struct Case {
    const char* what;
    const char* refused;  // the table of the action's last write
    // Runs the action and returns true only if it reports success, so the different result types
    // can be checked in one way.
    std::function<bool()> action;
  } cases[] = {
      {"a line", "reste", [this] { return writeReturnLine(data, line(12, 12, "A", kEanA, "1", "2", "04")).written(); }},
      {"a changed line", "reste",
       [this] {
         ReturnLineRequest r = line(12, 12, "A", kEanA, "9", "2", "04");
         // Replaces the first line, raising it from 5 to 9 pieces. The old movement is undone
         // before the new one is made, so a failure here must restore both.
         r.takenBack = 1;
         return writeReturnLine(data, r).written();
       }},
      {"a line's deletion", "reste", [this] { return deleteReturnLine(data, returnKey(12), 1) == ReturnChange::Done; }},
      {"the registration", "pnota",
       [this] { return registerReturnPaid(data, returnKey(12), 0, QDate(2012, 4, 30)).change == ReturnChange::Done; }},
      {"the deletion", "numeri", [this] { return deleteReturn(data, returnKey(12)) == ReturnChange::Done; }},
      {"the transport data", "reste",
       [this] {
         NoteTransport t;
         t.documentDate = QStringLiteral("20/04/2012");
         t.exitDate = QStringLiteral("21/04/2012");
         t.weight = t.parcels = t.charges = QStringLiteral("1");
         return saveReturnTransport(data, returnKey(12), t).outcome == ReturnTransportOutcome::Saved;
       }},
  };
  for (const Case& c : cases) {
    const QString before = fileState();
    // SQLite's `RAISE(ABORT)` undoes only the statement that met the trigger. Whatever the action
    // wrote earlier stays unless the action rolls its transaction back, and that is what the
    // comparison of states proves.
    refuseWrites(QString::fromLatin1(c.refused));
    EXPECT_FALSE(c.action()) << c.what;
    EXPECT_EQ(fileState(), before) << c.what;
    // Several cases refuse the same table, and creating a trigger whose name exists fails. Left in
    // place, the triggers would also stop a later case at the wrong write.
    for (const char* op : {"INSERT", "UPDATE", "DELETE"})
      ASSERT_TRUE(data.exec(QStringLiteral("DROP TRIGGER refuse_%1_%2").arg(QString::fromLatin1(c.refused),
                                                                             QString::fromLatin1(op))));
  }
}

TEST_F(ReturnsTest, TheTransportDataAreCheckedWholeBeforeAnythingIsWritten) {
  ASSERT_EQ(saveReturnHeader(data, header(12)), ReturnHeaderOutcome::Created);
  NoteTransport good;
  good.documentDate = QStringLiteral("20/04/2012");
  good.exitDate = QStringLiteral("21/04/2012");
  good.exitTime = QStringLiteral("10:30");
  good.weight = QStringLiteral("12,5");
  good.parcels = QStringLiteral("3");
  good.charges = QStringLiteral("0");
  // Longer than the stored field: 25 characters are kept, which ends the text at "CONFORME A".
  good.reason = QStringLiteral("RESO MERCE NON CONFORME ALL'ORDINE");
  using enum ReturnTransportOutcome;
  struct Case {
    const char* what;
    // Works on a fresh copy of the valid data, so a case's refusal comes from the boxes it changes
    // and not from an earlier case.
    std::function<void(NoteTransport&)> spoil;
    ReturnTransportOutcome outcome;
    TransportBox box;  // the one the refusal names
  } cases[] = {
      {"empty weight", [](NoteTransport& t) { t.weight.clear(); }, NotNumeric, TransportBox::Weight},
      {"packages not a number", [](NoteTransport& t) { t.parcels = "tre"; }, NotNumeric, TransportBox::Parcels},
      {"empty charges", [](NoteTransport& t) { t.charges = " "; }, NotNumeric, TransportBox::Charges},
      {"packages and weight empty: the first typed",
       [](NoteTransport& t) { t.parcels.clear(), t.weight.clear(); }, NotNumeric, TransportBox::Parcels},
      {"no document date", [](NoteTransport& t) { t.documentDate.clear(); }, BadDate, TransportBox::DocumentDate},
      {"bad exit date", [](NoteTransport& t) { t.exitDate = "31/02/2012"; }, BadDate, TransportBox::ExitDate},
  };
  const QString before = fileState();
  for (const Case& c : cases) {
    NoteTransport t = good;
    c.spoil(t);
    const ReturnTransportSave refused = saveReturnTransport(data, returnKey(12), t);
    EXPECT_EQ(refused.outcome, c.outcome) << c.what;
    EXPECT_EQ(refused.box, c.box) << c.what;
    EXPECT_EQ(fileState(), before) << c.what;
  }
  // The data are valid, so the refusal is due to return 13 not being stored.
  EXPECT_EQ(saveReturnTransport(data, returnKey(13), good).outcome, Missing);
  ASSERT_EQ(saveReturnTransport(data, returnKey(12), good).outcome, Saved);
  // Number, year and date of the `fa` fields come from the return itself and its document date:
  // 12, 2012 and 20 April.
  EXPECT_EQ(headerField(12, "numfa").toInt(), 12);
  EXPECT_EQ(headerField(12, "annofa").toInt(), 2012);
  EXPECT_EQ(headerField(12, "datafa").toDate(), QDate(2012, 4, 20));
  EXPECT_EQ(headerField(12, "causa").toString(), QStringLiteral("RESO MERCE NON CONFORME A"));
  EXPECT_EQ(money(Currency::fromVariant(headerField(12, "peso"))), "12.5000");
  const std::optional<NoteTransport> back = storedReturnTransport(data, returnKey(12));
  ASSERT_TRUE(back);
  // Reading back gives text as the form shows it, with a decimal comma and day/month/year, so it
  // can be edited and saved again unchanged.
  EXPECT_EQ(back->weight, QStringLiteral("12,5"));
  EXPECT_EQ(back->exitDate, QStringLiteral("21/04/2012"));
}

TEST_F(ReturnsTest, TheListBindsEachBoundItIsGiven) {
  SupplierListFilter f;
  f.company = kCompany;
  f.year = kYear;
  struct Case {
    const char* what;
    std::function<void(SupplierListFilter&)> set;
    const char* where;
    // Company and year are bound in each case, hence the 2 without a bound; each date or supplier
    // adds one condition and one parameter.
    int params;
  } cases[] = {
      {"no bound", [](SupplierListFilter&) {}, " WHERE anno = ? AND codutente = ?", 2},
      {"from a date", [](SupplierListFilter& x) { x.from = QDate(2012, 1, 1); },
       " WHERE anno = ? AND codutente = ? AND dataor >= ?", 3},
      {"dates, supplier",
       [](SupplierListFilter& x) {
         x.from = QDate(2012, 1, 1);
         x.to = QDate(2012, 3, 31);
         x.supplier = 15;
       },
       " WHERE anno = ? AND codutente = ? AND dataor >= ? AND dataor <= ? AND cliente = ?", 5},
  };
  for (const Case& c : cases) {
    SupplierListFilter x = f;
    c.set(x);
    const documents::ListQuery q = returnListQuery(x);
    // The `ORDER BY` must follow the conditions directly, so an extra condition fails the check as
    // surely as a missing one.
    EXPECT_TRUE(q.sql.contains(QString::fromLatin1(c.where) + " ORDER BY numero")) << c.what << q.sql.toStdString();
    EXPECT_EQ(q.params.size(), c.params) << c.what;
  }
  // The rows: the supplier's returns only, by number.
  ASSERT_EQ(saveReturnHeader(data, header(14)), ReturnHeaderOutcome::Created);
  ASSERT_EQ(saveReturnHeader(data, header(12)), ReturnHeaderOutcome::Created);
  ReturnHeader other = header(13);
  other.supplier = 8;
  ASSERT_EQ(saveReturnHeader(data, other), ReturnHeaderOutcome::Created);
  f.supplier = 7;
  const documents::ListQuery q = returnListQuery(f);
  QStringList numbers;
  for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext())
    numbers << rs.text(QStringLiteral("Numero"));
  EXPECT_EQ(numbers.join(u','), QStringLiteral("12,14"));
}

}  // namespace
}  // namespace orva::purchase
