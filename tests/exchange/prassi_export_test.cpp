/*
 * Exports registrations as records of 256 characters and compares them byte by byte. Tests add
 * customers and rows of pnota, run exportPrassi with a request naming kind, dates and paths, and
 * read back two files: the work file, whose records end in CR LF, and the transfer file, which has
 * no line ends. A run also rewrites the table ctrcli, and files and table must change together or
 * stay as they were. Records come in a fixed order: the head, one A1 for each customer with a
 * card, then the Z1 lines of each registration followed by its U1 records. The index arithmetic in
 * the tests rests on that order.
 */
#include <gtest/gtest.h>

#include "exchange/ExchangeFixture.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/PrassiExport.h"
#include "support/FileBytes.h"

namespace orva::test {
namespace {

using exchange::ExportOutcome;
using exchange::PrassiKind;
using exchange::PrassiRequest;

// place counts positions from 1, while mid on the results counts from 0: what is placed at 48 is
// read with mid(47).
QByteArray blankRecord() { return QByteArray(256, ' '); }

class PrassiExportTest : public ::testing::Test {
 protected:
  // The members below are built from fx, so it has to stay the first one.
  AppFixture fx;
  db::Database& data = fx.withDataDb();
  QString work = fx.root() + QStringLiteral("/orva/appoggio");
  QString transfer = fx.root() + QStringLiteral("/DATI/trasfer");

  void SetUp() override { QDir().mkpath(fx.root() + QStringLiteral("/orva")); }

  // The empty bounds set no date limits, and an empty first protocol makes the numbering start at
  // 0.
  PrassiRequest request(PrassiKind kind = PrassiKind::Invoices, const QString& first = QString()) {
    return {1, kind, {}, first, QDate(2012, 4, 30), work, transfer};
  }
  // The work file's records, without their line ends.
  QList<QByteArray> workRecords() {
    QList<QByteArray> out;
    const QByteArray bytes = fileBytes(work);
    // Each step is 256 characters and a CR LF. The loop leaves out an incomplete last record,
    // which the remainder check after it reports.
    for (qsizetype at = 0; at + 258 <= bytes.size(); at += 258) {
      EXPECT_EQ(bytes.mid(at + 256, 2), "\r\n");
      out << bytes.mid(at, 256);
    }
    EXPECT_EQ(bytes.size() % 258, 0);
    return out;
  }
  QList<int> ctrcli() {
    QList<int> codes;
    for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT codcliente FROM ctrcli ORDER BY codcliente"));
         !rs.eof(); rs.moveNext())
      codes << int(rs.number(QStringLiteral("codcliente")));
    return codes;
  }
};

// One registration of three rows with one VAT code for a new customer.
TEST_F(PrassiExportTest, OneSaleGivesSixRecordsAndTheCountsInTheTransferHead) {
  // The customer has no tax code, so the A1 carries the VAT number a second time in its place,
  // filled to 16 characters.
  addCustomer(data, 7, QStringLiteral("ROSSI MARIO SRL CON UN NOME MOLTO LUNGO"), QVariant());
  addSale(data, 1, 7, QStringLiteral("1234.5"), QStringLiteral("1011.89"), QStringLiteral("222.61"));

  const auto result = exchange::exportPrassi(data, request(PrassiKind::Invoices, QStringLiteral("25")));
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  EXPECT_EQ(result.total.toString(), QStringLiteral("1234.5000"));

  QByteArray head = blankRecord();
  place(head, 1, " 1");
  // The work file's head has the customer count, 000001, but zeros for the Z1 and U1 counts; only
  // the transfer file's head gives those.
  place(head, 26, "00112  0430  AZU      000001000000000000");
  place(head, 66, QByteArray("000000").repeated(6));
  place(head, 111, QByteArray("000000").repeated(9));
  QByteArray a1 = blankRecord();
  place(a1, 1, "A11000007");
  // A zero, then the name cut to 30 characters.
  place(a1, 16, "0ROSSI MARIO SRL CON UN NOME MO");
  place(a1, 67, "01234567890" "01234567890     " + padded("VIA ROMA 1", 35) + "123  " + padded("MILANO", 20) +
                    "MI" + padded("02-123456", 12) + "0");
  place(a1, 179, "0000000");
  const auto z1 = [](const char* line, const char* account, const char* side, const char* counter,
                     const char* amount) {
    QByteArray r = blankRecord();
    // Z1, the protocol in six digits and the line's number within the registration in two.
    place(r, 1, QByteArray("Z1000025") + line);
    // The registration's date, a zero, the document's date, the number "FA 00012" and the protocol
    // again in five digits.
    place(r, 16, "1203050120301FA 0001200025083");
    place(r, 36, "2");
    place(r, 45, padded("FATTURA NR. 12", 30) + account + side + counter);
    place(r, 98, amount);
    place(r, 218, "0");
    return r;
  };
  QByteArray u1 = blankRecord();
  place(u1, 1, "U100002501");
  // Customer 7, then 1011.89 as eleven digits of cents, VAT code 20 in two digits, 222.61 as nine
  // digits and two zeros, and last the account of the taxable row.
  place(u1, 16, "000007000001011892000002226100" "0409000001");
  // The customer's line takes the first taxable account as its counter-account; the other two
  // lines take the customer's. Amounts are in cents: 1234.5 becomes 00000123450.
  const QList<QByteArray> expected{head,
                                   a1,
                                   z1("01", "0115000007", "D", "0409000001", "00000123450"),
                                   z1("02", "0409000001", "A", "0115000007", "00000101189"),
                                   z1("03", "0217000001", "A", "0115000007", "00000022261"),
                                   u1};
  EXPECT_EQ(workRecords(), expected);
  const QByteArray packed = fileBytes(transfer);
  // Six records of 256 characters with nothing between them.
  ASSERT_EQ(packed.size(), 1536);
  // One customer, three Z1 lines and one U1, six digits each.
  EXPECT_EQ(packed.mid(47, 18), "000001000003000001");
  EXPECT_EQ(packed.mid(256), expected[1] + expected[2] + expected[3] + expected[4] + expected[5]);
  EXPECT_EQ(ctrcli(), QList<int>{7});
}

// Credit notes keep every digit with the sign first; a value that cannot
// fit, and a VAT code empty or above 100, stop the run naming the registration.
TEST_F(PrassiExportTest, SignedAmountsKeepTheirDigitsAndMisfitsStopTheRun) {
  addCustomer(data, 7, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"));
  addSale(data, 1, 7, QStringLiteral("-12.34"), QStringLiteral("100"), QStringLiteral("0.5"), 20,
          QStringLiteral("NC 00003"));
  ASSERT_EQ(exchange::exportPrassi(data, request(PrassiKind::CreditNotes)).outcome, ExportOutcome::Written);
  const QList<QByteArray> records = workRecords();
  ASSERT_EQ(records.size(), 6);
  EXPECT_EQ(records[2].mid(97, 11), "00000001234");  // -(-12.34)
  // A credit note turns the sign of every amount. The minus takes the first of the eleven places,
  // so ten are left for digits.
  EXPECT_EQ(records[3].mid(97, 11), "-0000010000");
  EXPECT_EQ(records[4].mid(97, 11), "-0000000050");
  EXPECT_EQ(records[2].mid(44, 30), padded("NOTA CREDITO NR. 3", 30));
  EXPECT_EQ(records[5].mid(21, 11), "-0000010000");
  // The tax in a U1 has nine places, not eleven.
  EXPECT_EQ(records[5].mid(34, 9), "-00000050");

  struct Case {
    const char* taxable;
    QVariant code;
    QString message;
  };
  // The amount 1000000000 makes 100000000000 cents, twelve digits for eleven places. Of the VAT
  // codes, 100 is valid but too wide for its two places and gets its own message, while 101 and an
  // empty code are refused as bad.
  const QList<Case> cases{
      {"1000000000", 20, exchange::kMsgExportValueDoesNotFit.arg("2", "1.000.000.000,00", "importo")},
      // A stored amount beyond what an amount holds is named by the range's end.
      {"1e18", 20, exchange::kMsgExportValueDoesNotFit.arg("2", "oltre 99.999.999.999,9999", "importo")},
      {"100", 101, exchange::kMsgPrassiBadVatCode.arg("2", "101")},
      {"100", QVariant(), exchange::kMsgPrassiBadVatCode.arg("2", QString())},
      {"100", 100, exchange::kMsgPrassiVatCodeTooWide.arg("2").arg(100)},
  };
  for (const Case& c : cases) {
    // Each case has its own archive, so a bad registration cannot stop the cases after it.
    AppFixture f;
    db::Database& d = f.withDataDb();
    const QString w = f.root() + QStringLiteral("/appoggio"), t = f.root() + QStringLiteral("/trasfer");
    writeFile(w, "OLD W");
    writeFile(t, "OLD T");
    addCustomer(d, 7, QStringLiteral("ROSSI"), QVariant());
    addSale(d, 1, 7, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    addSale(d, 2, 7, QStringLiteral("1"), QString::fromLatin1(c.taxable), QStringLiteral("0"));
    // An empty QVariant gives 0 from toInt, so the case without a code is updated too and gets
    // NULL. Row 1, the customer's, is left alone.
    if (c.code.toInt() != 20)
      ASSERT_TRUE(d.exec(QStringLiteral("UPDATE pnota SET iva = ? WHERE codpnota = 2 AND nriga > 1"), {c.code}));
    const auto result = exchange::exportPrassi(d, {1, PrassiKind::Invoices, {}, {}, QDate(2012, 4, 30), w, t});
    EXPECT_EQ(result.outcome, ExportOutcome::Refused);
    EXPECT_EQ(result.refusal, c.message);
    // Registration 1 was good, but a later misfit must still leave both files with their old
    // contents.
    EXPECT_EQ(fileBytes(w), "OLD W");
    EXPECT_EQ(fileBytes(t), "OLD T");
  }
}

// The head counts the customers of the rows 1, those without a card too;
// each registration numbers its U1 records from 01; amounts are summed in
// exact cents.
TEST_F(PrassiExportTest, CountsSequencesAndCentsPerRegistration) {
  addCustomer(data, 7, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"));
  addSale(data, 1, 7, QStringLiteral("1"), QStringLiteral("12345678.91"), QStringLiteral("0"), 20);
  NoteRow more;  // a second taxable row of the same code adds to its U1
  more.line = 4;
  more.group = 40;
  more.sub = 4090001;
  more.credit = QStringLiteral("0.01");
  more.side = QStringLiteral("A");
  more.vat = 20;
  more.vatRole = QStringLiteral("M");
  addNoteRow(data, more);
  addSale(data, 2, 8, QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.11"), 4);  // 8 is no customer
  // The request is for invoices, so this credit note adds neither records nor a customer.
  addSale(data, 3, 7, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), 10, QStringLiteral("NC 00001"));

  ASSERT_EQ(exchange::exportPrassi(data, request()).outcome, ExportOutcome::Written);
  const QList<QByteArray> r = workRecords();
  ASSERT_EQ(r.size(), 1 + 1 + 4 + 1 + 3 + 1);  // head, A1 of 7 only, sale 1, its U1, sale 2, its U1
  // Customers 7 and 8 are counted, although 8 has no card and so no A1.
  EXPECT_EQ(r[0].mid(47, 6), "000002");
  EXPECT_EQ(r[6].mid(0, 10), "U100000001");
  // 12345678.91 and 0.01 make 1234567892 cents, shown in eleven digits.
  EXPECT_EQ(r[6].mid(21, 11), "01234567892");
  // The protocol has gone from 000000 to 000001 while the U1 number starts again at 01.
  EXPECT_EQ(r[10].mid(0, 10), "U100000101");
  EXPECT_EQ(r[10].mid(15, 6), "000008");
  EXPECT_EQ(r[10].mid(21, 11), "00000000050");
  // VAT code 04, then the tax of 0.11 in nine digits.
  EXPECT_EQ(r[10].mid(32, 11), "04000000011");
  EXPECT_EQ(ctrcli(), QList<int>{7});
}

// ctrcli and both files change together or not at all.
TEST_F(PrassiExportTest, AWriteRefusedMidwayLeavesCtrcliAndBothFiles) {
  for (int c : {7, 8, 9}) addCustomer(data, c, QStringLiteral("CLIENTE"), QVariant());
  for (int i = 1; i <= 3; ++i)
    addSale(data, i, 6 + i, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
  // A row of an earlier export. It must survive a run that fails and disappear after one that
  // succeeds.
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO ctrcli (codcliente) VALUES (99)")));
  writeFile(work, "OLD W");
  writeFile(transfer, "OLD T");
  // Another program's rule refuses the second customer.
  ASSERT_TRUE(data.exec(QStringLiteral("CREATE TRIGGER refuse_eight BEFORE INSERT ON ctrcli WHEN NEW.codcliente = 8 "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
  const auto result = exchange::exportPrassi(data, request());
  EXPECT_EQ(result.outcome, ExportOutcome::NotSaved);
  // Customer 7 comes before the refused one, so its row and the removal of 99 both have to be
  // undone.
  EXPECT_EQ(ctrcli(), QList<int>{99});
  EXPECT_EQ(fileBytes(work), "OLD W");
  EXPECT_EQ(fileBytes(transfer), "OLD T");

  // A transfer folder that cannot be made: nothing changes either.
  ASSERT_TRUE(data.exec(QStringLiteral("DROP TRIGGER refuse_eight")));
  auto elsewhere = request();
  // A plain file stands where the folder would have to be, so the folder cannot be made.
  writeFile(fx.root() + QStringLiteral("/file"), "A FILE, NOT A FOLDER");
  elsewhere.transferPath = fx.root() + QStringLiteral("/file/trasfer");
  const auto missing = exchange::exportPrassi(data, elsewhere);
  EXPECT_EQ(missing.outcome, ExportOutcome::NoFile);
  EXPECT_EQ(missing.file, elsewhere.transferPath);
  EXPECT_EQ(ctrcli(), QList<int>{99});
  EXPECT_EQ(fileBytes(work), "OLD W");

  ASSERT_EQ(exchange::exportPrassi(data, request()).outcome, ExportOutcome::Written);
  EXPECT_EQ(ctrcli(), (QList<int>{7, 8, 9}));
}

TEST_F(PrassiExportTest, OnlyTheKindsDocumentsGoButEveryCustomerIsListed) {
  addCustomer(data, 7, QStringLiteral("ROSSI"), QVariant());
  addCustomer(data, 8, QStringLiteral("BIANCHI"), QVariant());
  addSale(data, 1, 7, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), 20, QStringLiteral("FA 00001"));
  addSale(data, 2, 8, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), 20, QStringLiteral("NC 00001"));
  addSale(data, 3, 7, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), 20, QStringLiteral("FA 00002"),
          QDate(2012, 5, 1));
  auto req = request();
  // Both ends of the range count: the fixture's sales are of 5 March and are taken, the one of 1
  // May is not.
  req.bounds = {QDate(2012, 3, 5), QDate(2012, 3, 5)};
  const auto result = exchange::exportPrassi(data, req);
  ASSERT_EQ(result.outcome, ExportOutcome::Written);
  const QList<QByteArray> r = workRecords();
  // The head, two A1, and the three Z1 and one U1 of the single invoice in range. Customer 8 has
  // just a credit note, yet gets its A1.
  ASSERT_EQ(r.size(), 1 + 2 + 3 + 1);
  EXPECT_EQ(r[1].left(9), "A11000007");
  EXPECT_EQ(r[2].left(9), "A11000008");
  EXPECT_EQ(r[3].left(8), "Z1000000");  // no protocol typed: 0
  EXPECT_EQ(r[3].mid(36, 5), "00000");
  // The last party is 8, although no document of 8 was written.
  EXPECT_EQ(result.lastParty, 8);
  EXPECT_EQ(result.lastYear, 2012);
}

TEST_F(PrassiExportTest, CollectionsWriteTheHeadAndLinesOnly) {
  NoteRow r;
  r.book = QString();
  r.vatKind = QString();
  r.causal = 7;
  r.group = 10;
  r.account = 10;
  r.sub = 7;
  r.credit = QStringLiteral("50");
  r.side = QStringLiteral("A");
  r.number = QStringLiteral("123");
  addNoteRow(data, r);
  r.line = 2;
  r.group = 18;
  r.account = 1;
  r.sub = 1;
  r.credit = QStringLiteral("0");
  r.debit = QStringLiteral("50");
  r.side = QStringLiteral("D");
  addNoteRow(data, r);
  NoteRow payment = r;  // causal 5 is a payment: not a collection
  payment.registration = 2;
  payment.causal = 5;
  addNoteRow(data, payment);

  ASSERT_EQ(exchange::exportPrassi(data, request(PrassiKind::Collections)).outcome, ExportOutcome::Written);
  const QList<QByteArray> rec = workRecords();
  ASSERT_EQ(rec.size(), 3);
  // The head of an invoice run has AZU here; collections have the Z alone, as they write neither
  // A1 nor U1 records.
  EXPECT_EQ(rec[0].mid(36, 11), "  Z        ");
  EXPECT_EQ(rec[0].mid(47, 6), "000000");
  EXPECT_EQ(rec[1].mid(35, 9), " 00000400");
  // Account 1010000007, side A, counter-account 1801000001. With two rows, each is the other's
  // counter-account, as the next line shows.
  EXPECT_EQ(rec[1].mid(74, 21), "1010000007A1801000001");
  EXPECT_EQ(rec[2].mid(74, 21), "1801000001D1010000007");
  EXPECT_EQ(rec[1].mid(217, 2), " 0");
  // Two Z1 lines and no U1.
  EXPECT_EQ(fileBytes(transfer).mid(53, 12), "000002000000");
}

// A VAT code of 0 fills no slot (no U1) and the run goes on.
TEST_F(PrassiExportTest, AVatCodeOfZeroFillsNoSlot) {
  addCustomer(data, 7, QStringLiteral("ROSSI"), QVariant());
  addSale(data, 1, 7, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0"), 0);
  const auto result = exchange::exportPrassi(data, request());
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  const QList<QByteArray> r = workRecords();
  ASSERT_EQ(r.size(), 1 + 1 + 3);  // head, A1, three Z1 and no U1
  EXPECT_EQ(r[4].left(2), "Z1");
  // A code of 0 differs from an empty one, which stops the run in the misfit cases above.
  EXPECT_EQ(result.vatRecords, 0);
}

// A registration whose row 1 lies outside the range takes the customer of
// the last row 1 read before it; before any, the party of the selection's
// last row, as the customer pass left it.
TEST_F(PrassiExportTest, ARegistrationWithoutItsRowOneTakesTheCurrentCustomer) {
  for (int c : {7, 8, 9}) addCustomer(data, c, QStringLiteral("CLIENTE"), QVariant());
  // Moving the date of row 1 before the range leaves the registration's other rows in it, without
  // the row that names the customer.
  const auto withoutRowOne = [this](int registration) {
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE pnota SET datare = '2012-02-28' WHERE codpnota = ? AND nriga = 1"),
                          {registration}));
  };
  addSale(data, 1, 9, QStringLiteral("122"), QStringLiteral("100"), QStringLiteral("22"), 20,
          QStringLiteral("FA 00001"), QDate(2012, 3, 5));
  withoutRowOne(1);
  addSale(data, 2, 7, QStringLiteral("122"), QStringLiteral("100"), QStringLiteral("22"), 20,
          QStringLiteral("FA 00002"), QDate(2012, 3, 6));
  addSale(data, 4, 9, QStringLiteral("122"), QStringLiteral("100"), QStringLiteral("22"), 20,
          QStringLiteral("FA 00004"), QDate(2012, 3, 6));
  withoutRowOne(4);
  // Its party, 8, is what registration 1 will take, being on the last row of the selection.
  NoteRow last;  // a registration of its row 1 alone closes the range
  last.registration = 5;
  last.date = QDate(2012, 3, 8);
  last.number = QStringLiteral("FA 00005");
  last.sub = 8;
  last.debit = QStringLiteral("10");
  addNoteRow(data, last);
  auto req = request();
  req.bounds = {QDate(2012, 3, 1), QDate(2012, 3, 31)};
  const auto result = exchange::exportPrassi(data, req);
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  const QList<QByteArray> r = workRecords();
  // The head, two A1, registration 1 with two Z1 and a U1, registration 2 with three and a U1,
  // registration 4 with two and a U1, and the single row of registration 5. Customer 9 has no row
  // 1 in range and so gets no A1.
  ASSERT_EQ(r.size(), 1 + 2 + (2 + 1) + (3 + 1) + (2 + 1) + 1);
  EXPECT_EQ(r[0].mid(47, 6), "000002");  // customers 7 and 8 on rows 1
  const auto counterOf = [](const QByteArray& z1) { return z1.mid(85, 10); };
  EXPECT_EQ(counterOf(r[3]), "0115000008");  // registration 1: before any row 1
  EXPECT_EQ(r[5].mid(15, 6), "000008");      // its U1
  // Registrations 2 and 4 share a date, so the lower number comes first and leaves customer 7 as
  // the current one.
  EXPECT_EQ(counterOf(r[10]), "0115000007");  // registration 4: after registration 2's row 1
  EXPECT_EQ(r[12].mid(15, 6), "000007");
  EXPECT_EQ(result.lastParty, 8);
}

// The Z1's text reads the number in characters 4 to 8 as a decimal and
// rounds it; its dates give two digits of the year, the month and the day.
TEST_F(PrassiExportTest, TheLineTextReadsTheNumberAndTheDatesTwoDigitsEach) {
  addCustomer(data, 7, QStringLiteral("ROSSI"), QVariant());
  struct Case {
    const char* number;
    QDate date;
    const char* text;
    const char* dates;  // the registration's yymmdd, a zero, the document's (the fixture's 1 March 2012)
  } const cases[] = {
      {"FA 00012", QDate(2012, 3, 5), "FATTURA NR. 12", "1203050120301"},
      {"FA   7", QDate(2005, 11, 30), "FATTURA NR. 7", "0511300120301"},
      {"FA 1.5", QDate(2000, 1, 1), "FATTURA NR. 2", "0001010120301"},
      {"FA 1e2", QDate(2099, 12, 31), "FATTURA NR. 100", "9912310120301"},
      {"FA 0x12", QDate(2012, 3, 5), "FATTURA NR. 0", "1203050120301"},
      {"FA", QDate(2012, 3, 5), "FATTURA NR. 0", "1203050120301"},
      {"FA 123456789", QDate(2012, 3, 5), "FATTURA NR. 12345", "1203050120301"},
  };
  int registration = 0;
  for (const Case& c : cases)
    addSale(data, ++registration, 7, QStringLiteral("122"), QStringLiteral("100"), QStringLiteral("22"), 20,
            QString::fromLatin1(c.number), c.date);
  const auto result = exchange::exportPrassi(data, request());
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  // Keeping the Z1 with line number 01 leaves one line for each registration, to be matched with
  // one case.
  QList<QByteArray> lines;
  for (const QByteArray& r : workRecords())
    if (r.startsWith("Z1") && r.mid(8, 2) == "01") lines << r;
  ASSERT_EQ(lines.size(), int(std::size(cases)));
  // The rows come in date order, then by registration.
  QList<const Case*> ordered;
  for (const Case& c : cases) ordered << &c;
  // Four cases share 5 March 2012. A stable sort keeps them in the order of their registrations,
  // as the export does.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Case* a, const Case* b) { return a->date < b->date; });
  for (int i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(ordered[i]->number);
    EXPECT_EQ(lines[i].mid(44, 30), padded(ordered[i]->text, 30));
    EXPECT_EQ(lines[i].mid(15, 13), ordered[i]->dates);
  }
}

TEST(PrassiTransferPath, CutBeforeTheDataWordElseBesideTheArchive) {
  struct Case {
    const char* path;
    const char* transfer;
  };
  // The word counts wholly in capitals or wholly in small letters, in a folder's name or the
  // file's. "Dati" does not match, so there the result stands beside the archive.
  for (const Case& c : {Case{"C:\\ARCHIVI\\DATI.MDB", "C:\\ARCHIVI\\trasfer"},
                        Case{"D:\\dati\\archivio.mdb", "D:\\trasfer"},
                        Case{"D:\\Dati\\archivio.mdb", "D:\\Dati\\trasfer"},
                        Case{"C:\\orva\\ditta1.mdb", "C:\\orva\\trasfer"}}) {
    EXPECT_EQ(exchange::prassiTransferPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.transfer)) << c.path;
  }
}

}  // namespace
}  // namespace orva::test
