/*
 * Checks an export that turns accounting registrations into fixed-width text, one line of 6999
 * characters plus CR LF for each registration. The tests insert rows through the fixture's
 * helpers, run exportTeamSystem and compare slices of the file, or the whole of it, with the
 * expected bytes. Others check the number masks alone, or that a refused or stopped run leaves the
 * earlier file as it was. Positions given to place count from 1, while those given to mid count
 * from 0, so place at 973 and mid at 972 mean the same column.
 */
#include <gtest/gtest.h>

#include "exchange/ExchangeMessages.h"
#include "exchange/TeamSystemExport.h"
#include "exchange/ExchangeFixture.h"
#include "support/FileBytes.h"

namespace orva::test {
namespace {

using exchange::ExportOutcome;
using exchange::exportTeamSystem;
using exchange::TeamSystemRequest;

// With its CR LF a line takes 7001 bytes in the file, the figure the size checks and the offset of
// a second line rest on.
QByteArray blankLine() { return QByteArray(6999, ' '); }


// The order of the members matters: data and path are both initialised from fx, so fx has to be
// declared first.
class TeamSystemExportTest : public ::testing::Test {
 protected:
  AppFixture fx;
  db::Database& data = fx.withDataDb();
  QString path = fx.root() + QStringLiteral("/orva/traf2000.txt");

  // Asks for company 1. A bound left empty sets no limit on that side.
  TeamSystemRequest request(std::optional<QDate> from = {}, std::optional<QDate> to = {}) {
    return {1, {from, to}, path};
  }
  // A registration of the party's row 1 of `total`, then its VAT rows.
  struct VatRow {
    // The role tells the two kinds of row apart: "M" carries a taxable amount, "I" the tax on it,
    // and the code ties them together.
    qlonglong sub;
    int code;
    const char* role;
    const char* amount;
  };
  void addVatRegistration(const char* total, std::initializer_list<VatRow> rows) {
    NoteRow r;
    r.debit = QString::fromLatin1(total);
    addNoteRow(data, r);
    for (const VatRow& p : rows) {
      // The same row is reused, so whatever is not set again here carries over from the party's
      // row, the registration among it. The debit has to go back to zero, or each VAT row would
      // repeat the total.
      ++r.line;
      r.group = 40;
      r.account = 90;
      r.sub = p.sub;
      r.debit = QStringLiteral("0");
      r.credit = QString::fromLatin1(p.amount);
      r.side = QStringLiteral("A");
      r.vat = p.code;
      r.vatRole = QString::fromLatin1(p.role);
      addNoteRow(data, r);
    }
  }
  QList<QByteArray> lines() {
    QList<QByteArray> out = fileBytes(path).split('\n');
    // The file ends with a line break, so the split gives one empty piece too many at the end.
    if (!out.isEmpty() && out.back().isEmpty()) out.removeLast();
    for (QByteArray& l : out) {
      EXPECT_TRUE(l.endsWith('\r'));
      // Without the CR a line is back to 6999 characters, and the positions are those of the
      // record itself.
      l.chop(1);
    }
    return out;
  }
};

TEST_F(TeamSystemExportTest, ACustomerSaleIsOneLineAtItsPositions) {
  QDir().mkpath(fx.root() + QStringLiteral("/orva"));
  addCustomer(data, 7, QStringLiteral("ROSSI MARIO SRL"), QStringLiteral("RSSMRA80A01H501U"));
  addSale(data, 1, 7, QStringLiteral("1234.5"), QStringLiteral("1028.75"), QStringLiteral("205.75"));

  const auto result = exportTeamSystem(data, request());
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  // The debit side holds 1234.50 and the credit side 1028.75 + 205.75 = 1234.50, which makes
  // 2469.00 together.
  EXPECT_EQ(result.total.toString(), QStringLiteral("2469.0000"));  // both sides of every row

  // The expected line starts all blank and is compared whole at the end, so a stray character in
  // any column not placed here fails the test too.
  QByteArray e = blankLine();
  place(e, 6, "30");
  place(e, 8, "00007");
  place(e, 13, padded("ROSSI MARIO SRL", 32));
  place(e, 45, padded("VIA ROMA 1", 30));
  place(e, 75, "00123");
  place(e, 80, padded("MILANO", 25));
  place(e, 105, "MI");
  place(e, 107, "RSSMRA80A01H501U");
  place(e, 123, "01234567890");
  place(e, 134, "N");
  place(e, 213, padded("02-123456", 20));
  place(e, 237, "02-654321");
  place(e, 246, "0000000");
  place(e, 253, "0003");
  place(e, 268, "001");
  // The description has 15 places and is cut there, in the middle of the word.
  place(e, 271, "Fattura di vend");
  place(e, 372, "05032012");
  place(e, 380, "01032012");
  place(e, 396, "00012");
  place(e, 403, padded("17", 6));
  place(e, 409, "2012");
  // A VAT slot takes 31 places: 12 for the taxable amount, 8 blanks and 11 for the tax.
  place(e, 475, padded("1028,75", 12) + QByteArray(8, ' ') + padded("205,75", 11));
  place(e, 723, padded("1234,50", 12));
  // A taxable-account slot takes 19 places, the account followed by its amount.
  place(e, 735, "4090001" + padded("1028,75", 12));
  // The account rows follow one another every 64 places, each with its account, D or A for the
  // side, and the amount.
  place(e, 973, "999999999D" + padded("1234,50", 12));
  place(e, 973 + 64, "4090001A" + padded("1028,75", 12));
  place(e, 973 + 128, "2170001A" + padded("205,75", 12));
  place(e, 6289, "S");
  place(e, 6738, "C");
  EXPECT_EQ(fileBytes(path), e + "\r\n");
}

TEST_F(TeamSystemExportTest, ASupplierWritesItsSubAccountAndKind) {
  QDir().mkpath(fx.root() + QStringLiteral("/orva"));
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO fornitori (codfornitore, dscfornitore, cap, piva, cosot, "
                                       "codpagamento) VALUES (12, 'FORNITORE SPA', '20100', '', 2530012, 4)")));
  NoteRow r;
  r.book = QStringLiteral("RA");
  r.group = 25;
  r.account = 30;
  // This is the codfornitore inserted above, by which the export finds the supplier and writes its
  // code and its cosot.
  r.sub = 12;
  r.credit = QStringLiteral("0.5");
  r.side = QStringLiteral("A");
  addNoteRow(data, r);

  ASSERT_EQ(exportTeamSystem(data, request()).outcome, ExportOutcome::Written);
  const QByteArray line = lines().value(0);
  ASSERT_EQ(line.size(), 6999);
  EXPECT_EQ(line.mid(7, 5), "00012");
  EXPECT_EQ(line.mid(122, 11), "00000000000");  // an empty VAT number is zeros
  EXPECT_EQ(line.mid(245, 7), "2530012");
  EXPECT_EQ(line.mid(267, 18), "011Fattura di acqu");
  // The party's row carries its amount in credit here, and that amount becomes the total as well
  // as the first account row, marked A.
  EXPECT_EQ(line.mid(722, 12), padded("0,50", 12));
  EXPECT_EQ(line.mid(972, 22), "999999998A" + padded("0,50", 12));
  EXPECT_EQ(line.mid(474, 31), QByteArray(31, ' '));  // no VAT code, no slot
  EXPECT_EQ(line.mid(6737, 1), "F");
}

TEST_F(TeamSystemExportTest, AnUnknownPartyGivesZerosAndCausal027) {
  QDir().mkpath(fx.root() + QStringLiteral("/orva"));
  // No customer 999 exists, so the fields taken from the party's record have nothing to show.
  addSale(data, 1, 999, QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("0"));
  ASSERT_EQ(exportTeamSystem(data, request()).outcome, ExportOutcome::Written);
  const QByteArray line = lines().value(0);
  EXPECT_EQ(line.mid(7, 5), "00000");
  EXPECT_EQ(line.mid(12, 32), QByteArray(32, ' '));
  EXPECT_EQ(line.mid(267, 18), "027" + QByteArray(15, ' '));
  EXPECT_EQ(line.mid(972, 8), "0000000D");
  // A zero taxable amount: ",00" in the slots, "0,00" in the account row.
  EXPECT_EQ(line.mid(474, 12), padded(",00", 12));
  EXPECT_EQ(line.mid(734, 19), "4090001" + padded(",00", 12));
  EXPECT_EQ(line.mid(972 + 64, 20), "4090001A" + padded("0,00", 12));
  // The kind of party stays blank, where a customer gives C and a supplier F.
  EXPECT_EQ(line.mid(6737, 1), " ");
}

TEST(TeamSystemMasks, AmountsAndZeroMasks) {
  struct Case {
    const char* amount;
    const char* plain;
    const char* noZero;
  };
  // Amounts are rounded to two decimals, halves away from zero: 0.005 gives 0,01 and -12.345 gives
  // -12,35. What rounds to zero loses its minus sign. The second argument, when false, drops the
  // lone zero before the comma, so 0.5 becomes ",50".
  for (const Case& c : {Case{"1234.5", "1234,50", "1234,50"}, Case{"0", "0,00", ",00"}, Case{"0.5", "0,50", ",50"},
                        Case{"-12.345", "-12,35", "-12,35"}, Case{"-0.001", "0,00", ",00"},
                        Case{"0.005", "0,01", ",01"}}) {
    const Currency value = Currency::fromVariant(QString::fromLatin1(c.amount));
    EXPECT_EQ(exchange::maskedAmount(value), QString::fromLatin1(c.plain)) << c.amount;
    EXPECT_EQ(exchange::maskedAmount(value, false), QString::fromLatin1(c.noZero)) << c.amount;
  }
  struct Zero {
    QVariant value;
    int width;
    const char* text;
  };
  // Numeric text is rounded to a whole number and filled with zeros up to the width, the minus
  // sign taking one of the places: "-2,5" in five places gives "-0003". Null and empty values give
  // only zeros, text that is no number stays as it is, and a number too long loses its last
  // digits, so "123456" in five places gives "12345".
  for (const Zero& z : {Zero{QStringLiteral("123"), 5, "00123"}, Zero{QVariant(), 5, "00000"},
                        Zero{QStringLiteral(""), 4, "0000"}, Zero{qlonglong(3), 4, "0003"},
                        Zero{QStringLiteral("RSSMRA80A01H501U"), 16, "RSSMRA80A01H501U"},
                        Zero{QStringLiteral("12.6"), 5, "00013"}, Zero{QStringLiteral("123456"), 5, "12345"},
                        Zero{QStringLiteral("-42"), 5, "-0042"}, Zero{QStringLiteral("+7"), 5, "00007"},
                        Zero{QStringLiteral(" 0042 "), 5, "00042"}, Zero{QStringLiteral("-2,5"), 5, "-0003"},
                        Zero{QStringLiteral("999999999999999"), 15, "999999999999999"},
                        Zero{QStringLiteral("1234567890123456"), 5, "12345"}}) {
    EXPECT_EQ(exchange::zeroMasked(z.value, z.width), QString::fromLatin1(z.text)) << z.text;
  }
}

// A registration without its row 1 takes its head from its own first row,
// never the registration before it.
TEST_F(TeamSystemExportTest, EachRegistrationTakesItsHeadFromItsOwnFirstRow) {
  QDir().mkpath(fx.root() + QStringLiteral("/orva"));
  addCustomer(data, 7, QStringLiteral("ROSSI"), QStringLiteral("RSSMRA80A01H501U"));
  addSale(data, 1, 7, QStringLiteral("122"), QStringLiteral("100"), QStringLiteral("22"));
  NoteRow r;
  r.registration = 2;
  r.line = 2;
  r.number = QStringLiteral("FA 00099");
  r.date = QDate(2012, 3, 6);
  r.group = 40;
  r.account = 90;
  r.sub = 4090001;
  r.debit = QStringLiteral("55");
  addNoteRow(data, r);

  ASSERT_EQ(exportTeamSystem(data, request()).outcome, ExportOutcome::Written);
  const QList<QByteArray> out = lines();
  ASSERT_EQ(out.size(), 2);
  EXPECT_EQ(out[1].mid(371, 8), "06032012");
  EXPECT_EQ(out[1].mid(395, 5), "00099");
  EXPECT_EQ(out[1].mid(722, 12), padded("55,00", 12));
  EXPECT_EQ(out[1].mid(12, 32), QByteArray(32, ' '));  // no party: not ROSSI again
  EXPECT_EQ(out[1].mid(267, 3), "027");
  // Its only account row is its own; the first line's rows stay there.
  EXPECT_EQ(out[1].mid(972, 20), "0000000D" + padded("55,00", 12));
  EXPECT_EQ(out[1].mid(972 + 64, 64), QByteArray(64, ' '));
}

// The invoice number of a registration: a sales number without its kind,
// any other as it stands, cut to the five characters of the field.
TEST_F(TeamSystemExportTest, TheDocumentNumberIsTheSalesNumberWithoutItsKind) {
  QDir().mkpath(fx.root() + QStringLiteral("/orva"));
  struct Case {
    const char* stored;
    QByteArray written;
  };
  // FA, F1 and NC followed by a blank count as kinds and are dropped. FT does not, so "FT 00012"
  // keeps its letters and is cut to "FT 00". Numbers shorter than five characters are filled with
  // blanks on the right.
  const QList<Case> cases{
      {"FA 00012", "00012"}, {"F1 00345", "00345"}, {"NC 00007", "00007"}, {"FA 9", "9    "},
      {"ACQ01234", "ACQ01"}, {"FT 00012", "FT 00"}, {"123", "123  "},
  };
  // Registration numbers and dates rise together, one day for each case, so line i of the file
  // belongs to case i.
  for (int i = 0; i < cases.size(); ++i)
    addSale(data, i + 1, 7, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), 20,
            QString::fromLatin1(cases[i].stored), QDate(2012, 3, 1 + i));
  ASSERT_EQ(exportTeamSystem(data, request()).outcome, ExportOutcome::Written);
  const QList<QByteArray> out = lines();
  ASSERT_EQ(out.size(), cases.size());
  for (int i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(out[i].mid(395, 5), cases[i].written) << cases[i].stored;
    // The neighbours stay as they were: the document date before, the protocol after.
    EXPECT_EQ(out[i].mid(379, 8), "01032012");
    EXPECT_EQ(out[i].mid(402, 6), padded("17", 6));
  }
}

// The tax row finds the slot of its VAT code whatever the order of the rows.
TEST_F(TeamSystemExportTest, TaxRowsFindTheSlotOfTheirCode) {
  // Code 22 comes up first, through its tax row, and takes the first VAT slot, though its taxable
  // row arrives only after that of code 10. The taxable-account slots follow the taxable rows
  // instead, so 4090010 stands before 4090022.
  addVatRegistration("243", {{4090022, 22, "I", "22"}, {4090010, 10, "M", "10"}, {4090022, 22, "M", "100"},
                             {4090010, 10, "I", "1"}});
  ASSERT_EQ(exportTeamSystem(data, request()).outcome, ExportOutcome::Written);
  const QByteArray l = lines().value(0);
  EXPECT_EQ(l.mid(474, 31), padded("100,00", 12) + QByteArray(8, ' ') + padded("22,00", 11));
  EXPECT_EQ(l.mid(505, 31), padded("10,00", 12) + QByteArray(8, ' ') + padded("1,00", 11));
  EXPECT_EQ(l.mid(536, 31), QByteArray(31, ' '));
  EXPECT_EQ(l.mid(734, 38), "4090010" + padded("10,00", 12) + "4090022" + padded("100,00", 12));
}

// Two taxable rows of one code (two revenue accounts at one rate) and its
// tax row make one VAT slot that holds all of them; the taxable-account
// slots keep each account whole, however many digits it has, and only the
// slot is cut to its 19 places.
TEST_F(TeamSystemExportTest, RowsOfOneVatCodeAddUpInItsSlot) {
  // The taxable rows add up to 60 + 40 = 100 and the tax rows to 12 + 10 = 22, both in the single
  // slot of code 22.
  addVatRegistration("122", {{40900011, 22, "M", "60"}, {4090022, 22, "M", "40"}, {2170001, 22, "I", "12"},
                             {2170001, 22, "I", "10"}});
  ASSERT_EQ(exportTeamSystem(data, request()).outcome, ExportOutcome::Written);
  const QByteArray l = lines().value(0);
  EXPECT_EQ(l.mid(474, 62), padded("100,00", 12) + QByteArray(8, ' ') + padded("22,00", 11) + QByteArray(31, ' '));
  // The first account has eight digits, which leaves 11 of the 19 places for its amount; the
  // second has seven and leaves 12.
  EXPECT_EQ(l.mid(734, 38), "40900011" + padded("60,00", 11) + "4090022" + padded("40,00", 12));
  // The account rows keep seven places.
  EXPECT_EQ(l.mid(972 + 64, 20), "4090001A" + padded("60,00", 12));
}

// What a line cannot hold stops the run before anything is written.
TEST_F(TeamSystemExportTest, ARegistrationBeyondTheLineStopsTheRunNamingIt) {
  struct Case {
    int rows;
    int codes;
    const QString* sentence;
  };
  // Each case goes beyond one limit only. Nine codes are one too many because eight slots of 31
  // places from position 475 reach 722, and the total starts at 723.
  for (const Case& c : {Case{81, 1, &exchange::kMsgTeamSystemTooManyRows},
                        Case{10, 9, &exchange::kMsgTeamSystemTooManyVat}}) {
    // Every case gets its own database and folder, apart from those of the fixture, so the rows of
    // one do not count in the next.
    AppFixture f;
    db::Database& d = f.withDataDb();
    const QString file = f.root() + QStringLiteral("/traf2000.txt");
    writeFile(file, "OLD");
    // A first registration that fits comes before the one that does not, so the untouched file
    // shows that not even the good line was written.
    addSale(d, 1, 7, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    for (int i = 1; i <= c.rows; ++i) {
      NoteRow r;
      r.registration = 2;
      r.line = i;
      r.debit = QStringLiteral("1");
      // Row 1 stays the party's and has no code. The following rows take a different code each
      // until the wanted number is reached: nine codes go to rows 2 to 10.
      if (i > 1 && i - 1 <= c.codes) {
        r.vat = i;
        r.vatRole = QStringLiteral("M");
      }
      addNoteRow(d, r);
    }
    const auto result = exportTeamSystem(d, {1, {}, file});
    EXPECT_EQ(result.outcome, ExportOutcome::Refused);
    // The sentence names the registration and then the count that went over, rows or codes.
    EXPECT_EQ(result.refusal, c.sentence->arg(QStringLiteral("2")).arg(c.rows > 80 ? c.rows : c.codes));
    EXPECT_EQ(fileBytes(file), "OLD");
  }
}

// An amount wider than its field is never cut: the run stops naming the
// registration, the amount as the program writes it and the field, and the
// old file stays. Up to the widths, every digit goes into the file.
TEST_F(TeamSystemExportTest, AnAmountWiderThanItsFieldStopsTheRunNamingIt) {
  struct Case {
    const char* total;
    const char* taxable;
    const char* tax;
    QString refusal;  // empty: written
  };
  const QString& misfit = exchange::kMsgExportValueDoesNotFit;
  // The total has 12 places and the tax 11, counted without the thousands points that the message
  // shows. So 999999999,99 fits as a total, while a tax of 180327868,85 needs 12 places and is
  // refused. In the first case the taxable amount is too wide as well, but the total is the one
  // named.
  const QList<Case> cases{
      {"3412000102.36", "2796721395.38", "615278706.98",
       misfit.arg("2", "3.412.000.102,36", exchange::kFieldTeamSystemTotal)},
      {"899000021.06", "197000000.00", "702000021.06", misfit.arg("2", "702.000.021,06", exchange::kFieldTeamSystemTax.arg("22"))},
      {"999999999.99", "819672131.14", "180327868.85", misfit.arg("2", "180.327.868,85", exchange::kFieldTeamSystemTax.arg("22"))},
      {"12200000000", "10000000000", "2200000000", misfit.arg("2", "12.200.000.000,00", exchange::kFieldTeamSystemTotal)},
      // The widest amounts the fields hold.
      {"99999999.99", "81967213.11", "18032786.88", {}},
  };
  for (const Case& c : cases) {
    AppFixture f;
    db::Database& d = f.withDataDb();
    const QString file = f.root() + QStringLiteral("/traf2000.txt");
    writeFile(file, "OLD");
    addSale(d, 1, 7, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    addSale(d, 2, 7, QString::fromLatin1(c.total), QString::fromLatin1(c.taxable), QString::fromLatin1(c.tax), 22);
    const auto result = exportTeamSystem(d, {1, {}, file});
    if (c.refusal.isEmpty()) {
      ASSERT_EQ(result.outcome, ExportOutcome::Written) << c.total << " " << result.refusal.toStdString();
      // Skips the first registration's line with its CR LF, which is 7001 bytes, to reach that of
      // registration 2.
      const QByteArray line = fileBytes(file).mid(7001, 6999);
      EXPECT_EQ(line.mid(722, 12), padded(QByteArray(c.total).replace('.', ','), 12)) << c.total;
      // The tax fills its 11 places to the last, so no padding follows it.
      EXPECT_EQ(line.mid(474, 31), padded("81967213,11", 12) + QByteArray(8, ' ') + "18032786,88") << c.total;
      continue;
    }
    EXPECT_EQ(result.outcome, ExportOutcome::Refused) << c.total;
    EXPECT_EQ(result.refusal.toStdString(), c.refusal.toStdString()) << c.total;
    EXPECT_EQ(fileBytes(file), "OLD") << c.total;
  }
}

TEST_F(TeamSystemExportTest, BoundsAreInclusiveAndOnlyTheCompanysVatRowsGo) {
  QDir().mkpath(fx.root() + QStringLiteral("/orva"));
  addSale(data, 1, 7, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), 20, QStringLiteral("FA 00001"),
          QDate(2012, 3, 1));
  addSale(data, 2, 7, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"), 20, QStringLiteral("FA 00002"),
          QDate(2012, 3, 31));
  addSale(data, 3, 7, QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("0"), 20, QStringLiteral("FA 00003"),
          QDate(2012, 4, 1));
  // Rows of another company, and below a row without a VAT kind, must stay out. The last case sets
  // no dates, so only these two conditions can keep them out there.
  NoteRow other;
  other.registration = 4;
  other.company = 2;
  addNoteRow(data, other);
  NoteRow plain;
  plain.registration = 5;
  plain.vatKind = QString();
  addNoteRow(data, plain);
  // A purchase registration comes first: the register leads the order.
  NoteRow purchase;
  purchase.registration = 6;
  purchase.book = QStringLiteral("RA");
  purchase.date = QDate(2012, 3, 20);
  purchase.number = QStringLiteral("ACQ01");
  addNoteRow(data, purchase);

  struct Case {
    std::optional<QDate> from, to;
    QList<QByteArray> numbers;
  };
  // The bounds fall on the very days of the registrations: 31 March as the end takes in 00002 and
  // leaves out 00003 of 1 April, and as the start it leaves out ACQ01 of 20 March.
  for (const Case& c : {Case{QDate(2012, 3, 1), QDate(2012, 3, 31), {"ACQ01", "00001", "00002"}},
                        Case{QDate(2012, 3, 31), {}, {"00002", "00003"}}, Case{{}, QDate(2012, 3, 1), {"00001"}},
                        Case{{}, {}, {"ACQ01", "00001", "00002", "00003"}}}) {
    ASSERT_EQ(exportTeamSystem(data, request(c.from, c.to)).outcome, ExportOutcome::Written);
    QList<QByteArray> numbers;
    for (const QByteArray& l : lines()) numbers << l.mid(395, 5);
    EXPECT_EQ(numbers, c.numbers);
  }
}

// A missing folder is made; one that cannot be is said with its cause.
TEST_F(TeamSystemExportTest, NothingSelectedLeavesTheFileAloneAndAMissingFolderIsMade) {
  // With no registration to write the run ends before it creates anything, file included.
  EXPECT_EQ(exportTeamSystem(data, request()).outcome, ExportOutcome::Nothing);
  EXPECT_FALSE(QFile::exists(path));

  addSale(data, 1, 7, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
  ASSERT_EQ(exportTeamSystem(data, request()).outcome, ExportOutcome::Written);
  EXPECT_EQ(fileBytes(path).size(), 7001);

  // A plain file stands where the path needs a folder, so the folder cannot be made whatever
  // rights the user has.
  writeFile(fx.root() + QStringLiteral("/file"), "A FILE, NOT A FOLDER");
  const QString impossible = fx.root() + QStringLiteral("/file/orva/traf2000.txt");
  const auto result = exportTeamSystem(data, {1, {}, impossible});
  EXPECT_EQ(result.outcome, ExportOutcome::NoFile);
  EXPECT_EQ(result.file, impossible);
  EXPECT_EQ(result.fileError, exchange::kWhyFileNoFolder);
}

TEST_F(TeamSystemExportTest, AStoppedRunKeepsTheEarlierFile) {
  writeFile(path, "OLD");
  for (int i = 1; i <= 3; ++i) addSale(data, i, 7, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
  int calls = 0;
  // The progress callback stops the run by returning false. Here it agrees on the first call and
  // refuses on the second, so the run breaks off after it has begun.
  const auto result = exportTeamSystem(data, request(), [&calls](int, int, const QString&) { return ++calls < 2; });
  EXPECT_EQ(result.outcome, ExportOutcome::Stopped);
  EXPECT_EQ(fileBytes(path), "OLD");
  ASSERT_EQ(exportTeamSystem(data, request()).outcome, ExportOutcome::Written);
  EXPECT_EQ(fileBytes(path).size(), 3 * 7001);  // replaced, never appended
}

}  // namespace
}  // namespace orva::test
