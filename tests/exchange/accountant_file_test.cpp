/*
 * Checks the accountant's fixed-width file, from the text of single fields up to whole runs of
 * writeAccountantFile. The fixtures fill the database with invoices or with first-note
 * registrations, a run turns them into records, and the tests compare the bytes on disk and the
 * protocol counter. That counter is the column `cliente` of the `parametri` row with tipo '01A';
 * it starts at 99, so a run normally numbers from 100. Tests of runs that must not write first put
 * an old file at the same path and expect to find it again.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "exchange/ExchangeFixture.h"
#include "exchange/accountant/AccountantFile.h"
#include "exchange/accountant/AccountantMessages.h"
#include "exchange/archive_exports_fixture.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {
namespace {

TEST(AccountantTextForms, AmountsFillThirteenPlacesWithTheirSignInside) {
  const struct {
    double value;
    const char* text;  // nullptr: does not fit
  } cases[] = {
      {0, "         0,00"},        {0.01, "         0,01"},     {1234.5, "      1234,50"},
      {12.996, "        13,00"},   {1000000, "   1000000,00"},  {0.005, "         0,01"},
      {-0.004, "         0,00"},   {-1234.5, "     -1234,50"},  {-0.005, "        -0,01"},
      {9999999999.99, "9999999999,99"}, {-999999999.99, "-999999999,99"},
      {10000000000.0, nullptr},     {-1000000000.0, nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<QString> text = accountantAmount(Currency::fromDouble(c.value));
    if (!c.text) {
      EXPECT_FALSE(text) << c.value;
    } else {
      ASSERT_TRUE(text) << c.value;
      EXPECT_EQ(*text, QString::fromLatin1(c.text)) << c.value;
    }
  }
}

// A protocol has six places, so 999999 is the highest that could fit and 1000000 gives no text. An
// own number is "A", four places and a letter.
TEST(AccountantTextForms, ProtocolsAreRightAlignedAndOwnNumbersKeepEveryDigit) {
  EXPECT_EQ(protocolText(5), "     5");
  EXPECT_EQ(protocolText(99999), " 99999");
  EXPECT_EQ(protocolText(100000), "100000");
  EXPECT_FALSE(protocolText(1000000));
  EXPECT_FALSE(protocolText(-1));

  // The letter by the series, else by the type the program's own invoices
  // have, all numbered in "FA".
  const struct {
    int64_t number;
    const char* series;
    const char* type;
    const char* text;
  } own[] = {{123, "I1", "", "A 123I"},          {7, "NC", "", "A   7N"},
             {9999, "F1", "", "A9999D"},         {12345, "F1", "", nullptr},
             {12345, "FA", "", "      "},        {5, "  ", "DDTVEN       ", "      "},
             {4, "FA", "FATTIMM      ", "A   4I"}, {45, "FA", "FATTIMMNM    ", "A  45I"},
             {6, "FA", "FATTDIFF     ", "A   6D"}, {2, "FA", "NCREDCLI     ", "A   2N"},
             {8, "I1", "FATTDIFF     ", "A   8I"}, {12345, "FA", "FATTDIFF     ", nullptr}};
  for (const auto& c : own) {
    const std::optional<QString> text =
        ownProtocol(c.number, QString::fromLatin1(c.series), QString::fromLatin1(c.type));
    // The "?" makes a missing text show up as a mismatch, where reading an empty optional would be
    // undefined.
    if (!c.text) EXPECT_FALSE(text) << c.number << c.series;
    else EXPECT_EQ(text.value_or(QStringLiteral("?")), QString::fromLatin1(c.text)) << c.number << c.series;
  }
}

class AccountantFileTest : public test::ArchiveExportsFixture {
 protected:
  // The initialiser runs after the base class is built, so `app` can already be used to map the
  // DOS path to a local one.
  QString path = app.ctx().drives().toLocal(QStringLiteral("C:\\orva\\ft.da"));

  // The customer's name is longer than its 30 columns, so the files compared here also prove that
  // it is cut. The counter row must exist for a run to store its last number.
  void SetUp() override {
    addCustomer(7, QStringLiteral("ROSSI MARIO SRL CON UN NOME MOLTO LUNGO"));
    addRow("parametri", {{"tipo", "01A"}, {"cliente", 99}});
  }
  // Four documents in March 2012, of which three can be written. The first has an empty VAT code
  // beside an amount and a total of zero, the second is a credit note stored with positive
  // amounts, and the last leaves its type to addInvoice.
  void addSampleDocuments() {
    addInvoice(123, "I1", QDate(2012, 3, 5), 7,
               {{"iva01", ""}, {"iva02", "10"}, {"ims01", 12.996}, {"ims02", 0.0}, {"imp01", 1234.5},
                {"imp02", 0.01}, {"totimp", 1000000.0}, {"totiva", 0.0}, {"totale", 0.0}});
    addInvoice(7, "NC", QDate(2012, 3, 6), 7,
               {{"iva01", "04"}, {"ims01", 4.0}, {"imp01", 100.0}, {"totimp", 100.0}, {"totiva", 4.0},
                {"totale", 104.0}},
               QStringLiteral("NCREDCLI"));
    addInvoice(124, "I1", QDate(2012, 3, 7), 99, {{"totale", 10.0}});  // its customer is gone
    addInvoice(4, "FA", QDate(2012, 3, 8), 7, {{"iva01", "22"}, {"totale", 50.5}});
  }
  // The default first number follows the counter's 99. `counterSeen` is not set, and such a run is
  // not held against the counter: the purchase test runs twice from 100 although the counter has
  // moved in between.
  AccountantRequest request(bool renumber, int64_t first = 100) const {
    AccountantRequest r;
    r.company = kCompany;
    r.from = dayNumber(QDate(2012, 3, 1));
    r.to = dayNumber(QDate(2012, 3, 31));
    r.renumber = renumber;
    r.firstNumber = first;
    r.today = QDate(2012, 4, 30);
    return r;
  }
  int64_t counter() { return data.scalar("SELECT cliente FROM parametri WHERE tipo = '01A'").toLongLong(); }

  // A document record from the file's columns; `amounts` are the 13 texts
  // of ims01..05, imp01..05, totimp, totiva and totale.
  static QByteArray documentRecord(const char* protocol, const char* date, const char* party, const char* kind,
                                   const char* vat1, const char* vat2, std::initializer_list<const char*> amounts) {
    static const char* kZero = "         0,00";
    QByteArray r = record(400, {{1, protocol}, {7, date}, {17, party}, {24, kind}, {25, "1 "}, {27, vat1},
                                {29, vat2}});
    // Twelve amounts stand side by side from column 37 in steps of 13, up to column 180; the
    // document's total stands apart at 284. A fourteenth text would read past the end of this
    // array.
    const int columns[] = {37, 50, 63, 76, 89, 102, 115, 128, 141, 154, 167, 180, 284};
    int k = 0;
    for (const char* a : amounts) r.replace(columns[k++] - 1, 13, a);
    // These amount columns are expected at zero in both sales and purchase records.
    for (int column : {219, 232, 245, 258, 271, 297, 341}) r.replace(column - 1, 13, kZero);
    return r;
  }
  // The party record expected for customer 7, with the name cut to columns 7 to 36.
  static QByteArray partyRecord() {
    return record(400, {{1, "AAAAAA"}, {7, "ROSSI MARIO SRL CON UN NOME MO"}, {37, "01234567890"},
                        {48, "RSSMRA80A01H501U"}, {64, "VIA ROMA 1"}, {94, "ROMA"}, {119, "00100"}, {124, "R"}});
  }
  // A document takes three lines: its own record, its party and a closing "BBBBBB". The party is
  // the same for each document, so this serves only files in which customer 7 is the one party.
  static QByteArray file(const QByteArray& header, const QList<QByteArray>& documents) {
    QByteArray out = header + "\r\n";
    for (const QByteArray& d : documents) out += d + "\r\n" + partyRecord() + "\r\nBBBBBB\r\n";
    return out;
  }
};

// Zero as it fills one amount field of 13 columns.
constexpr const char* kZ = "         0,00";

// The document whose customer is gone takes no number, so the three written ones get 100, 101 and
// 102 without a gap, and the counter ends on the last number given.
TEST_F(AccountantFileTest, RenumberingRunWritesTheWholeFileAndMovesTheCounter) {
  addSampleDocuments();
  oldFile(path);
  const AccountantResult result = writeAccountantFile(data, request(true), path);
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  EXPECT_EQ(result.exported, 3);
  EXPECT_EQ(counter(), 102);
  EXPECT_TRUE(result.counterStored);
  EXPECT_EQ(result.total.toString(), "50.5000");  // the credit note and the zero total add nothing

  // Columns 117 and 123 hold the first and last number of the run; the digit in column 131 is 1
  // for sales and 2 for purchases.
  const QByteArray header =
      record(400, {{1, "******"}, {7, "30/04/2012"}, {117, "   100"}, {123, "   102"}, {129, "N 1N"}});
  // The empty VAT code comes out as 04, 12.996 is rounded to 13,00, and the total of zero is
  // written as 0,01. That cent appears only in the record: the run's total stays at 50.5.
  const QByteArray invoice = documentRecord(
      "   100", "05/03/2012", "0007", "F", "04", "10",
      {"        13,00", kZ, kZ, kZ, kZ, "      1234,50", "         0,01", kZ, kZ, kZ, "   1000000,00", kZ,
       "         0,01"});
  // A credit note has kind "C", and its stored amounts of 4, 100 and 104 are written with a minus
  // sign.
  const QByteArray credit = documentRecord(
      "   101", "06/03/2012", "0007", "C", "04", "  ",
      {"        -4,00", kZ, kZ, kZ, kZ, "      -100,00", kZ, kZ, kZ, kZ, "      -100,00", "        -4,00",
       "      -104,00"});
  const QByteArray other = documentRecord("   102", "08/03/2012", "0007", "F", "22", "  ",
                                          {kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, "        50,50"});
  // Comparing the whole content also proves that nothing of the longer-standing old file is left.
  EXPECT_EQ(bytesOf(path), file(header, {invoice, credit, other}));
}

// The counter moves by the number of documents even though none of its numbers is written: three
// documents from 100 leave it at 102.
TEST_F(AccountantFileTest, KeepingTheNumbersWritesSeriesCodesAndStillMovesTheCounter) {
  addSampleDocuments();
  const AccountantResult result = writeAccountantFile(data, request(false), path);
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  EXPECT_EQ(counter(), 102);
  const QByteArray content = bytesOf(path);
  const QList<QByteArray> lines = content.split('\n');
  // One header, three lines for each of three documents, and the empty piece that split leaves
  // after the last line break: 11 in all.
  ASSERT_EQ(lines.size(), 1 + 3 * 3 + 1);
  // Offset 116 is column 117. With own numbers the header gives this fixed span in place of a
  // first and last protocol.
  EXPECT_EQ(lines[0].mid(116, 12), "A00000ZZZZZZ");
  EXPECT_EQ(lines[1].left(6), "A 123I");
  EXPECT_EQ(lines[4].left(6), "A   7N");
  // A series of its own: the letter of its type, a deferred invoice.
  EXPECT_EQ(lines[7].left(6), "A   4D");
  // A record of 400 columns has 401 bytes here, since the split takes away the line feed but
  // leaves the carriage return. The empty last piece is left out.
  for (const QByteArray& line : lines.mid(0, lines.size() - 1))
    EXPECT_TRUE(line.size() == 401 || line == "BBBBBB\r") << line.toStdString();
}

// Each case has one value just too wide for its field and keeps the others within range, so the
// refusal can come only from that value.
TEST_F(AccountantFileTest, ADocumentTheFileCannotCarryStopsTheRunNamingItAndChangesNothing) {
  const struct {
    const char* what;
    int32_t number;
    const char* series;
    int32_t customer;
    double total;
    bool renumber;
    int64_t first;
  } cases[] = {
      {"own number beyond four digits", 12345, "F1", 7, 1, false, 1},
      {"protocol beyond six digits", 5, "I1", 7, 1, true, 1000000},
      {"customer code beyond four digits", 5, "I1", 10000, 1, true, 1},
      {"total beyond ten integer digits", 5, "I1", 7, 12345678901.0, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each run must see only its own document. The last case's document stays in place for the
    // check after the loop.
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
    // Without its customer the document would be left out of the run, and the width of the code
    // would never be tested.
    if (c.customer != 7) addCustomer(c.customer, QStringLiteral("BIANCHI"));
    addInvoice(c.number, QString::fromLatin1(c.series), QDate(2012, 3, 9), c.customer, {{"totale", c.total}});
    oldFile(path);
    app.msgs().clear();
    const AccountantResult result = writeAccountantFile(data, request(c.renumber, c.first), path);
    EXPECT_EQ(result.outcome, ExportOutcome::Refused);
    EXPECT_TRUE(result.refusal.contains(QStringLiteral("N. %1 serie %2 del 09/03/2012").arg(c.number).arg(c.series)))
        << result.refusal.toStdString();
    EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");
    EXPECT_EQ(counter(), 99);
  }
  // The amount is named as the program writes amounts.
  const AccountantResult wide = writeAccountantFile(data, request(true), path);
  EXPECT_EQ(wide.refusal.toStdString(),
            kMsgAccountantDocumentRefused
                .arg(kTextAccountantSale.arg(5).arg(QStringLiteral("I1"), QStringLiteral("09/03/2012")),
                     kWhyAccountantAmount.arg(QStringLiteral("12.345.678.901,00")))
                .toStdString());
}

// The file and the counter must change together or not at all, because a file without its counter
// would let the next run give the same numbers again.
TEST_F(AccountantFileTest, ARefusedCounterOrAStopLeavesTheOldFileAndTheCounter) {
  addSampleDocuments();
  oldFile(path);
  // The trigger makes SQLite refuse the counter's update while reading it still works, so the run
  // fails only when it comes to save.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse BEFORE UPDATE ON parametri BEGIN SELECT RAISE(ABORT, 'no'); END"));
  EXPECT_EQ(writeAccountantFile(data, request(true), path).outcome, ExportOutcome::NotSaved);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");
  EXPECT_EQ(counter(), 99);
  ASSERT_TRUE(data.exec("DROP TRIGGER refuse"));

  // The first call returns true and the second false, so the run is stopped after it has begun and
  // not before its first document.
  int calls = 0;
  const AccountantResult stopped =
      writeAccountantFile(data, request(true), path, [&](int, int, const QString&) { return ++calls < 2; });
  EXPECT_EQ(stopped.outcome, ExportOutcome::Stopped);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");
  EXPECT_EQ(counter(), 99);
}

// A run with nothing to write differs from a refusal: its outcome is Nothing, and the old file is
// not replaced by one holding only a header.
TEST_F(AccountantFileTest, AnEmptyRangeLeavesTheOldFileAndAMissingCounterRowIsNotCreated) {
  addSampleDocuments();
  oldFile(path);
  AccountantRequest april = request(true);
  april.from = dayNumber(QDate(2012, 4, 1));
  april.to = dayNumber(QDate(2012, 4, 30));
  EXPECT_EQ(writeAccountantFile(data, april, path).outcome, ExportOutcome::Nothing);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");

  // Only customers that are gone: nothing to write either.
  ASSERT_TRUE(data.exec("DELETE FROM clienti"));
  EXPECT_EQ(writeAccountantFile(data, request(true), path).outcome, ExportOutcome::Nothing);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");

  // With customer 7 back, the same three documents can be written again; the fourth still has no
  // customer.
  addCustomer(7, QStringLiteral("ROSSI"));
  ASSERT_TRUE(data.exec("DELETE FROM parametri"));
  const AccountantResult result = writeAccountantFile(data, request(true, 1), path);
  ASSERT_EQ(result.outcome, ExportOutcome::Written);
  // A missing counter row does not fail the run. The file is written with numbers 1 to 3, and
  // `counterStored` tells the caller that the last number was kept nowhere.
  EXPECT_FALSE(result.counterStored);
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM parametri").toInt(), 0);
  EXPECT_EQ(bytesOf(path).mid(116, 12), "     1     3");
}

// The purchase run: one document a purchase VAT registration of the first
// note, with its supplier; the rows of one VAT code add up in its slot.
class AccountantPurchasesTest : public AccountantFileTest {
 protected:
  // The base set-up must run as well, since it adds the counter row. No supplier 99 is added,
  // which a test relies on for a registration without its supplier.
  void SetUp() override {
    AccountantFileTest::SetUp();
    addSupplier(12, "FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL", "TO");
    addSupplier(13, "TRASPORTI BIANCHI", "M");
  }
  void addSupplier(int code, const char* name, const char* province) {
    addRow("fornitori", {{"codfornitore", code}, {"dscfornitore", name}, {"piva", "09876543210"},
                         {"codfis", "09876543210"}, {"indirizzo", "CORSO FRANCIA 200"}, {"citta", "TORINO"},
                         {"cap", "10143"}, {"provincia", province}});
  }
  // A purchase registration: the supplier's credit on row 1, then its rows
  // of VAT code, role and amount.
  void addPurchase(int registration, qlonglong supplier, const char* number, const QDate& date, const char* total,
                   std::initializer_list<std::tuple<int, const char*, const char*>> vatRows) {
    // One row is reused, so the supplier's credit must be set back to zero before the VAT rows.
    // `date` becomes the registration date, which decides whether the purchase falls in the range;
    // the date printed in the record is the document date, which addNoteRow fixes at 1 March 2012.
    test::NoteRow r;
    r.registration = registration;
    r.book = QStringLiteral("RA");
    r.number = QString::fromLatin1(number);
    r.date = date;
    r.group = 25;
    r.account = 30;
    r.sub = supplier;
    r.credit = QString::fromLatin1(total);
    r.side = QStringLiteral("A");
    test::addNoteRow(data, r);
    for (const auto& [code, role, amount] : vatRows) {
      ++r.line;
      r.group = 60;
      r.account = 10;
      r.sub = 6010001;
      r.credit = QStringLiteral("0");
      r.debit = QString::fromLatin1(amount);
      r.side = QStringLiteral("D");
      r.vat = code;
      r.vatRole = QString::fromLatin1(role);
      test::addNoteRow(data, r);
    }
  }
  // The caller gives the name already cut to 30 characters, since a longer one would not match the
  // record.
  static QByteArray supplierRecord(const char* name, const char* province) {
    return record(400, {{1, "AAAAAA"}, {7, name}, {37, "09876543210"}, {48, "09876543210"},
                        {64, "CORSO FRANCIA 200"}, {94, "TORINO"}, {119, "10143"}, {124, province}});
  }
  AccountantRequest purchases(bool renumber) const {
    AccountantRequest r = request(renumber);
    r.kind = AccountantKind::Purchases;
    return r;
  }
};

// Of the five registrations only 5 and 7 are written: 6 has no supplier, 8 is registered in April
// although its document date is in March, and 9 is a sale.
TEST_F(AccountantPurchasesTest, ThePurchaseFileHoldsEachRegistrationWithItsSupplier) {
  addPurchase(5, 12, "A/118", QDate(2012, 3, 5), "1403.10",
              {{22, "M", "1000"}, {22, "I", "220"}, {10, "M", "111"}, {10, "I", "11.10"}, {22, "M", "50"},
               {22, "I", "11"}});
  addPurchase(6, 99, "77", QDate(2012, 3, 6), "10", {});  // its supplier is gone: left out, no number
  addPurchase(7, 13, "2207", QDate(2012, 3, 7), "0", {});
  addPurchase(8, 13, "2208", QDate(2012, 4, 2), "5", {});  // after the range
  test::addSale(data, 9, 7, "122", "100", "22");  // a sale: never in a purchase file
  oldFile(path);

  const AccountantResult result = writeAccountantFile(data, purchases(true), path);
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  EXPECT_EQ(result.exported, 2);
  EXPECT_EQ(counter(), 101);
  EXPECT_EQ(result.total.toString(), "1403.1000");

  const QByteArray header =
      record(400, {{1, "******"}, {7, "30/04/2012"}, {117, "   100"}, {123, "   101"}, {129, "N 2N"}});
  // Code 22 adds up over its rows: taxable 1000 + 50 = 1050 and tax 220 + 11 = 231. With code 10
  // the totals are 1050 + 111 = 1161 and 231 + 11.10 = 242.10, which together make the supplier's
  // 1403.10.
  const QByteArray first = documentRecord(
      "   100", "01/03/2012", "0012", "F", "22", "10",
      {"       231,00", "        11,10", kZ, kZ, kZ, "      1050,00", "       111,00", kZ, kZ, kZ, "      1161,00",
       "       242,10", "      1403,10"});
  // A registration without VAT rows and with a zero total gets code 04 and a total of 0,01, like
  // the sale with an empty code.
  const QByteArray second = documentRecord("   101", "01/03/2012", "0013", "F", "04", "  ",
                                           {kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, "         0,01"});
  EXPECT_EQ(bytesOf(path), header + "\r\n" + first + "\r\n" +
                               supplierRecord("FORNITURE ALIMENTARI DEL CENTR", "TO") + "\r\nBBBBBB\r\n" + second +
                               "\r\n" + supplierRecord("TRASPORTI BIANCHI", "M") + "\r\nBBBBBB\r\n");

  // Without renumbering a registration has no series: six blanks.
  ASSERT_EQ(writeAccountantFile(data, purchases(false), path).outcome, ExportOutcome::Written);
  const QList<QByteArray> lines = bytesOf(path).split('\n');
  EXPECT_EQ(lines[0].mid(116, 16), "A00000ZZZZZZN 2N");
  EXPECT_EQ(lines[1].left(6), "      ");
  EXPECT_EQ(counter(), 101);  // moved on from the number the run was given
}

TEST_F(AccountantPurchasesTest, WhatAPurchaseFileCannotCarryStopsTheRunNamingIt) {
  const struct {
    const char* what;
    int64_t first;
    std::vector<int> codes;
    // Empty for the case that is refused because of the counter and not because of one document.
    QString why;
  } cases[] = {
      {"six VAT codes", 1, {4, 5, 10, 20, 21, 22}, kWhyAccountantVatSlots},
      {"a VAT code of three digits", 1, {100}, kWhyAccountantVatCode.arg(100)},
      {"protocol beyond sixteen bits", 32767, {22}, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Registration 1 is used again in each case, so the rows of the case before must go first.
    ASSERT_TRUE(data.exec("DELETE FROM pnota"));
    test::NoteRow r;
    r.book = QStringLiteral("RA");
    r.number = QStringLiteral("A/9");
    r.group = 25;
    r.account = 30;
    r.sub = 12;
    r.credit = QStringLiteral("100");
    test::addNoteRow(data, r);
    for (int code : c.codes) {
      ++r.line;
      r.vat = code;
      r.vatRole = QStringLiteral("M");
      test::addNoteRow(data, r);
    }
    test::addNoteRow(data, [] {
      test::NoteRow other;  // a second registration, so that the counter passes 32767
      other.registration = 2;
      other.book = QStringLiteral("RA");
      other.group = 25;
      other.account = 30;
      other.sub = 12;
      return other;
    }());
    oldFile(path);
    AccountantRequest run = purchases(true);
    run.firstNumber = c.first;
    const AccountantResult result = writeAccountantFile(data, run, path);
    EXPECT_EQ(result.outcome, ExportOutcome::Refused);
    // The document refusals name registration 1 with its number and document date; the counter
    // refusal names no document.
    EXPECT_EQ(result.refusal, c.why.isEmpty() ? kMsgAccountantCounterFull
                                             : kMsgAccountantDocumentRefused.arg(
                                                   kTextAccountantPurchase.arg("A/9", "01/03/2012").arg(1), c.why));
    EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");
    EXPECT_EQ(counter(), 99);
  }
}

// Two users open the export one after the other (both see the counter at
// 99 and propose 100); the first runs. The second's run finds the counter
// moved: it gives no number, keeps the first user's file and says where
// the counter stands; proposed again from there, it goes on after it.
TEST_F(AccountantPurchasesTest, ASecondUsersRunNeverGivesAProtocolTwiceNorReplacesTheFirstFileUnsaid) {
  addSampleDocuments();
  addPurchase(5, 12, "A/118", QDate(2012, 3, 5), "122", {{22, "M", "100"}, {22, "I", "22"}});
  addPurchase(6, 13, "2207", QDate(2012, 3, 7), "10", {{22, "M", "10"}});
  // The counter is shared between sales and purchases, so a run of either kind must be noticed by
  // the other, and also when the documents keep their own numbers.
  const struct {
    const char* what;
    AccountantKind first, second;
    bool renumber;
    bool movedWhileWriting;  // the first run commits while the second writes its file
  } cases[] = {
      {"sales, then purchases", AccountantKind::Sales, AccountantKind::Purchases, true, false},
      {"purchases, then sales", AccountantKind::Purchases, AccountantKind::Sales, true, false},
      {"sales twice", AccountantKind::Sales, AccountantKind::Sales, true, false},
      {"sales twice, own numbers", AccountantKind::Sales, AccountantKind::Sales, false, false},
      {"the counter moved while the second run wrote its file", AccountantKind::Sales, AccountantKind::Purchases, true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(data.exec("UPDATE parametri SET cliente = 99 WHERE tipo = '01A'"));
    oldFile(path);
    AccountantRequest a = request(c.renumber);
    a.kind = c.first;
    // Both requests carry the counter as it stood when the export was opened. The second is a copy
    // of the first and so also proposes 100.
    a.counterSeen = 99;
    AccountantRequest b = a;
    b.kind = c.second;
    int64_t firstLast = 0;
    QByteArray firstFile;
    if (c.movedWhileWriting) {
      // The first user's run commits once the second's has written its
      // file: the second learns it only inside its own transaction.
      b.beforeTransaction = [&] { ASSERT_TRUE(data.exec("UPDATE parametri SET cliente = 104 WHERE tipo = '01A'")); };
      // No first run really takes place here, so the file to be found afterwards is still the old
      // one.
      firstLast = 104;
      firstFile = "FILE PRECEDENTE\r\n";
    } else {
      const AccountantResult ra = writeAccountantFile(data, a, path);
      ASSERT_EQ(ra.outcome, ExportOutcome::Written) << ra.refusal.toStdString();
      // Three sales end at 102 and two purchases at 101.
      firstLast = ra.lastNumber;
      firstFile = bytesOf(path);
      ASSERT_EQ(counter(), firstLast);
    }

    const AccountantResult rb = writeAccountantFile(data, b, path);
    EXPECT_EQ(rb.outcome, ExportOutcome::Refused);
    EXPECT_EQ(rb.refusal, kMsgAccountantCounterMoved.arg(path).arg(firstLast).arg(firstLast + 1));
    // The refusal also hands back the counter's position as a number, so a caller can propose
    // again without reading it out of the message.
    ASSERT_TRUE(rb.counterMovedTo);
    EXPECT_EQ(*rb.counterMovedTo, firstLast);
    EXPECT_EQ(counter(), firstLast);
    EXPECT_EQ(bytesOf(path), firstFile);

    // Proposed again from where the counter stands, it goes on after it.
    b.beforeTransaction = {};
    // Both fields must move together: the one is compared with the counter, the other is the
    // number given first. After sales ending at 102, the purchases get 103 and 104.
    b.counterSeen = firstLast;
    b.firstNumber = firstLast + 1;
    const AccountantResult again = writeAccountantFile(data, b, path);
    ASSERT_EQ(again.outcome, ExportOutcome::Written) << again.refusal.toStdString();
    EXPECT_EQ(counter(), firstLast + again.exported);
    // With own numbers the header has no first protocol to compare.
    if (c.renumber) EXPECT_EQ(bytesOf(path).mid(116, 6), protocolText(firstLast + 1).value_or(QString()).toLatin1());
  }
}

}  // namespace
}  // namespace orva::exchange
