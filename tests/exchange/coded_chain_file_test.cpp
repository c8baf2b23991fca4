/*
 * Checks writeCodedChainFile, which writes invoices for two chains in 128-byte records padded
 * partly with NUL bytes, and fillChainCheck, which lists the invoices such an export would take.
 * The chain in the request decides which customers count, how items and sites are named and how
 * many decimals the price has. The export tests compare whole files, or check that a refusal gives
 * its reason and leaves the old file alone. The last test checks that each new check replaces the
 * one before, and that a failed one changes nothing.
 */
#include <gtest/gtest.h>

#include "exchange/archive_exports_fixture.h"
#include "exchange/chains/ChainCheck.h"
#include "exchange/chains/ChainMessages.h"
#include "exchange/chains/CodedChainFile.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {
namespace {

// Built by count because a string literal appended as text would end at its first NUL.
QByteArray nul(int count) { return QByteArray(count, '\0'); }
// The last argument makes leftJustified cut as well as fill, so the result has exactly the given
// width.
QByteArray padded(const char* text, int width) { return QByteArray(text).leftJustified(width, ' ', true); }

// The tests share these customers, items and builders. Each builder's parts add up to 128 bytes
// when its arguments have their full width.
class CodedChainFileTest : public test::ArchiveExportsFixture {
 protected:
  QString path = app.root() + QStringLiteral("/fcapi.txt");

  // The mark on the customer's card picks the chain: "1" for Capitale, "S" for Cipac, while "2"
  // belongs to neither. Item B has no chain code, so that the use of its own code in its place can
  // be seen.
  void SetUp() override {
    addCustomer(5, QStringLiteral("LA CAPITALE"), QStringLiteral("1"));
    addCustomer(6, QStringLiteral("CIPAC"), QStringLiteral("S"));
    addCustomer(7, QStringLiteral("ALTRO"), QStringLiteral("2"));
    addSite(5, 2, 4455);
    addItem("A", "CAP-A");
    addItem("B", "");
  }
  // The chain's own name for the item goes in codartcli, and it may be empty.
  void addItem(const QString& code, const QString& chainCode) {
    addRow("articoli", {{"codart", code}, {"desart", "ARTICOLO " + code}, {"codartcli", chainCode}});
  }
  CodedChainRequest request(CodedChain chain) const {
    CodedChainRequest r;
    r.chain = chain;
    r.company = kCompany;
    r.companyName = QStringLiteral("ORVA DEMO S.R.L. ROMA");
    r.from = dayNumber(QDate(2012, 1, 1));
    r.to = dayNumber(QDate(2012, 12, 31));
    return r;
  }
  // The site code has six places and then two blanks; the stretches around them are NUL bytes, not
  // blanks.
  static QByteArray capitaleHead(const char* head, const char* invoice, const char* date, const char* note,
                                 const char* noteDate, const char* site) {
    return QByteArray("01") + head + invoice + date + note + noteDate + "ORVA DEMO S.R.L" + nul(40) +
           padded(site, 6) + "  " + nul(34);
  }
  // The item is a QByteArray because the Cipac layout begins it with NUL bytes, which a const char
  // pointer would cut off. The kind after "04" is "11" on an invoice and "21" on a credit note.
  static QByteArray codedLine(const char* head, const QByteArray& item, const char* description,
                              const char* numbers, const char* kind) {
    return QByteArray("02") + head + item + padded(description, 30) + "PZ" + numbers + nul(5) + "04" + kind +
           nul(40);
  }
};

TEST_F(CodedChainFileTest, LaCapitaleNamesItemsAndSitesByTheChainsCodesAndPricesFromTheLineAmount) {
  addNote(12, 2012, 5, 2);
  addInvoice(345, "FA", QDate(2012, 3, 31), 5);
  addLine(345, "FA", 2012, 1, "", 0, 0, 12, QDate(2012, 3, 15));  // reference line: no item
  addLine(345, "FA", 2012, 2, "A", 0.125, 8, 12, QDate(2012, 3, 15));
  addLine(345, "FA", 2012, 3, "B", 2.999, 2, 12, QDate(2012, 3, 15));
  // The same number in another series is another document: it opens group 2, though it names the
  // same note 12, and its lines take the kind "21". The amounts stay without a sign.
  addInvoice(345, "NC", QDate(2012, 4, 2), 5, {}, QStringLiteral("NCREDCLI"));
  addLine(345, "NC", 2012, 1, "A", 1, 2.5, 12, QDate(2012, 3, 15));
  addInvoice(346, "FA", QDate(2012, 3, 31), 7);  // another chain's customer
  // Note 99 is not in the archive. A run that took this customer's invoice by mistake would be
  // refused for a missing note, not just write too much.
  addLine(346, "FA", 2012, 1, "A", 1, 1, 99);

  const CodedChainResult result = writeCodedChainFile(data, request(CodedChain::Capitale), path);
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  // Quantity 0.125 is written 0.13, but the price stays 8.00, the amount 1.00 over the full
  // quantity; over the written 0.13 it would be 7.69. For B, 2.999 x 2 = 5.998 gives the amount
  // 6.00, and 6.00 / 2.999 gives the price 2.00.
  const QByteArray expected =
      capitaleHead("00001", "000345", "120331", "000012", "120315", "4455") + "\r\n" +
      codedLine("00001", padded("CAP-A", 15), "RIGA A", "0000013" "000000800" "000000100", "11") + "\r\n" +
      codedLine("00001", padded("B", 15), "RIGA B", "0000300" "000000200" "000000600", "11") + "\r\n" +
      capitaleHead("00002", "000345", "120402", "000012", "120315", "4455") + "\r\n" +
      codedLine("00002", padded("CAP-A", 15), "RIGA A", "0000100" "000000250" "000000250", "21") + "\r\n";
  EXPECT_EQ(bytesOf(path), expected);
  EXPECT_EQ(result.lastSite, 2);
}

TEST_F(CodedChainFileTest, CipacWritesTheCustomerAndSevenCharactersOfTheChainsItemCode) {
  addItem("C", "  XY123456");
  addItem("D", "X");
  addInvoice(41, "FA", QDate(2012, 3, 31), 6);
  // Note 17 is never added to the archive, yet the run succeeds: for this chain the number and
  // date on the line are enough.
  addLine(41, "FA", 2012, 1, "", 0, 0, 17, QDate(2012, 3, 5));
  addLine(41, "FA", 2012, 2, "C", 2.5, 1.2, 17, QDate(2012, 3, 5));
  addLine(41, "FA", 2012, 3, "D", 2.999, 1, 17, QDate(2012, 3, 5));

  const CodedChainResult result = writeCodedChainFile(data, request(CodedChain::Cipac), path);
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  // Where the other chain has the site code, this head has the customer number in five digits and
  // then " E".
  const QByteArray head = QByteArray("01") + "00001" "000041" "120331" "000017" "120305" "ORVA DEMO S.R.L" +
                          nul(41) + "00006" " E" + nul(34);
  // The chain code loses its leading blanks before it is cut to seven characters, so "  XY123456"
  // gives XY12345; a short one is filled with blanks. The price has four decimals here: 1.2 reads
  // 000012000.
  const QByteArray expected =
      head + "\r\n" +
      codedLine("00001", nul(8) + "XY12345", "RIGA C", "0000250" "000012000" "000000300", "11") + "\r\n" +
      codedLine("00001", nul(8) + "X      ", "RIGA D", "0000300" "000010000" "000000300", "11") + "\r\n";
  EXPECT_EQ(bytesOf(path), expected);
  EXPECT_EQ(result.lastInvoice, 41);
}

TEST_F(CodedChainFileTest, WhatTheChainCannotReadStopsTheRunAndLeavesTheOldFile) {
  // Item B of the first test has no chain code either and goes out under its own code. The blanks
  // in front are what sets this one apart.
  addItem("  Z", "");  // a code with blanks before it and no chain code
  // A chain code of one blank counts as missing.
  addItem("E", " ");
  // The customer goes with the chain, 5 with Capitale and 6 with Cipac; otherwise the run would
  // find nothing to export and never reach the line at fault.
  const struct {
    const char* what;
    CodedChain chain;
    int32_t customer;
    const char* item;
    double quantity;
    int32_t note;  // of 2012; 12 exists
    QString message;
  } cases[] = {
      {"missing note", CodedChain::Capitale, 5, "A", 1, 13, kWhyChainNoteMissing.arg(1).arg(13).arg("15/03/2012")},
      // An immediate invoice's line names note 0 and no date.
      {"no note at all", CodedChain::Capitale, 5, "A", 1, 0, kWhyChainNoNote.arg(1).arg(0)},
      {"no code for the chain", CodedChain::Capitale, 5, "  Z", 1, 12,
       kMsgChainItemCodeMissing.arg(QStringLiteral("  Z").leftJustified(15))},
      {"negative quantity", CodedChain::Capitale, 5, "A", -2, 12, kWhyChainNegative.arg(1)},
      {"item not in the archive", CodedChain::Cipac, 6, "NOPE", 1, 12, kWhyChainItemMissing.arg("NOPE").arg(1)},
      {"blank chain code, even without quantity", CodedChain::Cipac, 6, "E", 0, 12,
       kMsgChainItemCodeMissing.arg(QStringLiteral("E").leftJustified(15))},
  };
  addNote(12, 2012, 5, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
    ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
    addInvoice(1, "FA", QDate(2012, 3, 20), c.customer);  // a good one first: never half a file
    addLine(1, "FA", 2012, 1, "A", 1, 1, 12, QDate(2012, 3, 15));
    addInvoice(2, "FA", QDate(2012, 3, 21), c.customer);
    // A line of note 0 gets a null date, as on an immediate invoice.
    addLine(2, "FA", 2012, 1, QString::fromLatin1(c.item), c.quantity, 1, c.note,
            c.note ? QDate(2012, 3, 15) : QDate());
    oldFile(path);
    const CodedChainResult result = writeCodedChainFile(data, request(c.chain), path);
    EXPECT_EQ(result.outcome, ExportOutcome::Refused);
    EXPECT_TRUE(result.refusal.contains(c.message)) << result.refusal.toStdString();
    EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");
  }
}

TEST_F(CodedChainFileTest, TheCheckListsTheInvoicesTheExportTakesAndReplacesTheLastCheck) {
  // A row left by an earlier check. It must be gone after the first fill.
  addRow("ctrbolle", {{"numero", 900}, {"anno", 2012}, {"stato", "ERRATA"}});
  addInvoice(1, "FA", QDate(2012, 3, 20), 5);
  addInvoice(2, "FA", QDate(2012, 3, 21), 6);
  addInvoice(3, "FA", QDate(2012, 3, 22), 7);
  // Customer 5 again, but outside the March range, so it must not be listed.
  addInvoice(4, "FA", QDate(2012, 5, 1), 5);
  const int32_t from = dayNumber(QDate(2012, 3, 1));
  const int32_t to = dayNumber(QDate(2012, 3, 31));
  // Reads the whole table, so rows that should have been cleared show up as well.
  const auto listed = [&] {
    QStringList rows;
    auto rs = db::Recordset::query(data, QStringLiteral("SELECT numero, cliente, stato FROM ctrbolle ORDER BY numero"));
    for (; !rs.eof(); rs.moveNext())
      rows << QStringLiteral("%1/%2/%3").arg(rs.number("numero")).arg(rs.number("cliente")).arg(rs.text("stato"));
    return rows;
  };
  EXPECT_EQ(fillChainCheck(data, CodedChain::Capitale, kCompany, from, to), 1);
  EXPECT_EQ(listed(), QStringList{"1/5/O.K."});
  // The row of the other chain goes away: the table holds one check at a time, whichever chain it
  // was for.
  EXPECT_EQ(fillChainCheck(data, CodedChain::Cipac, kCompany, from, to), 1);
  EXPECT_EQ(listed(), QStringList{"2/6/O.K."});

  // The trigger makes the insert fail after the old rows would have been cleared. The row of the
  // last good check must still be there, so clearing and filling have to succeed or fail together.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse BEFORE INSERT ON ctrbolle BEGIN SELECT RAISE(ABORT, 'no'); END"));
  EXPECT_FALSE(fillChainCheck(data, CodedChain::Capitale, kCompany, from, to));
  EXPECT_EQ(listed(), QStringList{"2/6/O.K."});
}

}  // namespace
}  // namespace orva::exchange
