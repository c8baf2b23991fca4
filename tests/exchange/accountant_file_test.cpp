#include <gtest/gtest.h>

#include "exchange/accountant/AccountantFile.h"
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

TEST(AccountantTextForms, ProtocolsAreRightAlignedAndOwnNumbersKeepEveryDigit) {
  EXPECT_EQ(protocolText(5), "     5");
  EXPECT_EQ(protocolText(99999), " 99999");
  EXPECT_EQ(protocolText(100000), "100000");
  EXPECT_FALSE(protocolText(1000000));
  EXPECT_FALSE(protocolText(-1));

  const struct {
    int64_t number;
    const char* series;
    const char* text;
  } own[] = {{123, "I1", "A 123I"}, {7, "NC", "A   7N"}, {9999, "F1", "A9999D"},
             {12345, "F1", nullptr}, {12345, "FA", "      "}, {5, "  ", "      "}};
  for (const auto& c : own) {
    const std::optional<QString> text = ownProtocol(c.number, QString::fromLatin1(c.series));
    if (!c.text) EXPECT_FALSE(text) << c.number << c.series;
    else EXPECT_EQ(text.value_or(QStringLiteral("?")), QString::fromLatin1(c.text)) << c.number << c.series;
  }
}

class AccountantFileTest : public test::ArchiveExportsFixture {
 protected:
  QString path = app.ctx().drives().toLocal(QStringLiteral("C:\\orva\\ft.da"));

  void SetUp() override {
    addCustomer(7, QStringLiteral("ROSSI MARIO SRL CON UN NOME MOLTO LUNGO"));
    addRow("parametri", {{"tipo", "01A"}, {"cliente", 99}});
  }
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
    const int columns[] = {37, 50, 63, 76, 89, 102, 115, 128, 141, 154, 167, 180, 284};
    int k = 0;
    for (const char* a : amounts) r.replace(columns[k++] - 1, 13, a);
    for (int column : {219, 232, 245, 258, 271, 297, 341}) r.replace(column - 1, 13, kZero);
    return r;
  }
  static QByteArray partyRecord() {
    return record(400, {{1, "AAAAAA"}, {7, "ROSSI MARIO SRL CON UN NOME MO"}, {37, "01234567890"},
                        {48, "RSSMRA80A01H501U"}, {64, "VIA ROMA 1"}, {94, "ROMA"}, {119, "00100"}, {124, "R"}});
  }
  static QByteArray file(const QByteArray& header, const QList<QByteArray>& documents) {
    QByteArray out = header + "\r\n";
    for (const QByteArray& d : documents) out += d + "\r\n" + partyRecord() + "\r\nBBBBBB\r\n";
    return out;
  }
};

constexpr const char* kZ = "         0,00";

TEST_F(AccountantFileTest, RenumberingRunWritesTheWholeFileAndMovesTheCounter) {
  addSampleDocuments();
  oldFile(path);
  const AccountantResult result = writeAccountantFile(data, request(true), path);
  ASSERT_EQ(result.outcome, FileExportOutcome::Written) << result.refusal.toStdString();
  EXPECT_EQ(result.exported, 3);
  EXPECT_EQ(counter(), 102);
  EXPECT_TRUE(result.counterStored);
  EXPECT_EQ(result.total.toString(), "50.5000");  // the credit note and the zero total add nothing

  const QByteArray header =
      record(400, {{1, "******"}, {7, "30/04/2012"}, {117, "   100"}, {123, "   102"}, {129, "N 1N"}});
  const QByteArray invoice = documentRecord(
      "   100", "05/03/2012", "0007", "F", "04", "10",
      {"        13,00", kZ, kZ, kZ, kZ, "      1234,50", "         0,01", kZ, kZ, kZ, "   1000000,00", kZ,
       "         0,01"});
  const QByteArray credit = documentRecord(
      "   101", "06/03/2012", "0007", "C", "04", "  ",
      {"        -4,00", kZ, kZ, kZ, kZ, "      -100,00", kZ, kZ, kZ, kZ, "      -100,00", "        -4,00",
       "      -104,00"});
  const QByteArray other = documentRecord("   102", "08/03/2012", "0007", "F", "22", "  ",
                                          {kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, "        50,50"});
  EXPECT_EQ(bytesOf(path), file(header, {invoice, credit, other}));
}

TEST_F(AccountantFileTest, KeepingTheNumbersWritesSeriesCodesAndStillMovesTheCounter) {
  addSampleDocuments();
  const AccountantResult result = writeAccountantFile(data, request(false), path);
  ASSERT_EQ(result.outcome, FileExportOutcome::Written) << result.refusal.toStdString();
  EXPECT_EQ(counter(), 102);
  const QByteArray content = bytesOf(path);
  const QList<QByteArray> lines = content.split('\n');
  ASSERT_EQ(lines.size(), 1 + 3 * 3 + 1);
  EXPECT_EQ(lines[0].mid(116, 12), "A00000ZZZZZZ");
  EXPECT_EQ(lines[1].left(6), "A 123I");
  EXPECT_EQ(lines[4].left(6), "A   7N");
  EXPECT_EQ(lines[7].left(6), "      ");  // a series of its own
  for (const QByteArray& line : lines.mid(0, lines.size() - 1))
    EXPECT_TRUE(line.size() == 401 || line == "BBBBBB\r") << line.toStdString();
}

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
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
    if (c.customer != 7) addCustomer(c.customer, QStringLiteral("BIANCHI"));
    addInvoice(c.number, QString::fromLatin1(c.series), QDate(2012, 3, 9), c.customer, {{"totale", c.total}});
    oldFile(path);
    app.msgs().clear();
    const AccountantResult result = writeAccountantFile(data, request(c.renumber, c.first), path);
    EXPECT_EQ(result.outcome, FileExportOutcome::Refused);
    EXPECT_TRUE(result.refusal.contains(QStringLiteral("N. %1 serie %2 del 09/03/2012").arg(c.number).arg(c.series)))
        << result.refusal.toStdString();
    EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");
    EXPECT_EQ(counter(), 99);
  }
}

TEST_F(AccountantFileTest, ARefusedCounterOrAStopLeavesTheOldFileAndTheCounter) {
  addSampleDocuments();
  oldFile(path);
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse BEFORE UPDATE ON parametri BEGIN SELECT RAISE(ABORT, 'no'); END"));
  EXPECT_EQ(writeAccountantFile(data, request(true), path).outcome, FileExportOutcome::NotSaved);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");
  EXPECT_EQ(counter(), 99);
  ASSERT_TRUE(data.exec("DROP TRIGGER refuse"));

  int calls = 0;
  const AccountantResult stopped =
      writeAccountantFile(data, request(true), path, [&](int, int, const QString&) { return ++calls < 2; });
  EXPECT_EQ(stopped.outcome, FileExportOutcome::Stopped);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");
  EXPECT_EQ(counter(), 99);
}

TEST_F(AccountantFileTest, AnEmptyRangeLeavesTheOldFileAndAMissingCounterRowIsNotCreated) {
  addSampleDocuments();
  oldFile(path);
  AccountantRequest april = request(true);
  april.from = dayNumber(QDate(2012, 4, 1));
  april.to = dayNumber(QDate(2012, 4, 30));
  EXPECT_EQ(writeAccountantFile(data, april, path).outcome, FileExportOutcome::Nothing);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");

  // Only customers that are gone: nothing to write either.
  ASSERT_TRUE(data.exec("DELETE FROM clienti"));
  EXPECT_EQ(writeAccountantFile(data, request(true), path).outcome, FileExportOutcome::Nothing);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");

  addCustomer(7, QStringLiteral("ROSSI"));
  ASSERT_TRUE(data.exec("DELETE FROM parametri"));
  const AccountantResult result = writeAccountantFile(data, request(true, 1), path);
  ASSERT_EQ(result.outcome, FileExportOutcome::Written);
  EXPECT_FALSE(result.counterStored);
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM parametri").toInt(), 0);
  EXPECT_EQ(bytesOf(path).mid(116, 12), "     1     3");
}

}  // namespace
}  // namespace orva::exchange
