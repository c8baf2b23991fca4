/*
 * Drives writeChainInvoiceFile over a small archive and compares the bytes it writes with
 * fixed-width records built by hand. Each test fills invoices, lines, notes and sites, asks for a
 * file number and a date range, then checks the outcome and the file together. The file is a run
 * of groups: a record "01" for a delivery note or for an invoice without one, then a record "02"
 * for each of its item lines. Runs that are refused, stopped or have nothing to export must leave
 * the earlier file in place. Two tests need no archive and check the small conversions for file
 * number, folder and date.
 */
#include <gtest/gtest.h>

#include "exchange/archive_exports_fixture.h"
#include "exchange/chains/ChainInvoiceFile.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {
namespace {

TEST(ChainFileNames, TheFileNumberIsOneDigitTheCustomerCardCanHold) {
  // Leading zeros do not count, so "009" is 9, while "10" is refused for its value and " 1" for
  // its blank. The last case is a digit three of another script: a check that takes any Unicode
  // digit would let it through.
  const struct {
    const char* typed;
    int number;  // -1: refused
  } cases[] = {{"1", 1}, {"01", 1}, {"0", 0}, {"9", 9}, {"009", 9}, {"10", -1}, {"", -1},
               {"a", -1}, {"1a", -1}, {" 1", -1}, {"..\\1", -1}, {"٣", -1}};
  for (const auto& c : cases) {
    // The text goes through fromUtf8 because the last case is not ASCII. value_or folds a refusal
    // into -1, a number no accepted text can give.
    const std::optional<int> number = chainFileNumber(QString::fromUtf8(c.typed));
    EXPECT_EQ(number.value_or(-1), c.number) << c.typed;
  }
}

TEST(ChainFileNames, TheDataFolderEndsBeforeTheFirstDatiAsWritten) {
  // "dati" counts when written all in capitals or all in small letters, and the first one found
  // ends the folder, so "C:\DATI\dati.mdb" gives "C:\". "Dati" does not count: it stays in the
  // third folder, and in the fourth path it leaves nothing to cut at, so there is no result.
  EXPECT_EQ(chainDataFolder(QStringLiteral("C:\\DATI\\dati.mdb")), QStringLiteral("C:\\"));
  EXPECT_EQ(chainDataFolder(QStringLiteral("D:\\orva\\archivi\\dati01.mdb")), QStringLiteral("D:\\orva\\archivi\\"));
  EXPECT_EQ(chainDataFolder(QStringLiteral("C:\\Dati\\dati.mdb")), QStringLiteral("C:\\Dati\\"));
  EXPECT_FALSE(chainDataFolder(QStringLiteral("C:\\Archivio\\Dati.mdb")));
  // Two digits each for year, month and day. A null date gives six zeros, which is also what the
  // record "01" shows when there is no note.
  EXPECT_EQ(chainDate(QDate(2012, 3, 5)), "120305");
  EXPECT_EQ(chainDate(QDate()), "000000");
}

// Holds the customers, the sites and the record builders the tests share. The base class gives the
// archive and the application root.
class ChainInvoiceFileTest : public test::ArchiveExportsFixture {
 protected:
  QString path = app.root() + QStringLiteral("/filconad1.txt");

  // Customer 5 is the one whose card holds file number 1, the number request() asks for. Customers
  // 6 and 8 are there to be left out. Site 2 has a chain code, and site 3 has 0, which must come
  // out as blanks and not as a code.
  void SetUp() override {
    addCustomer(5, QStringLiteral("CONAD SUD"), QStringLiteral("1"));
    addCustomer(6, QStringLiteral("ALTRO FILE"), QStringLiteral("2"));
    addCustomer(8, QStringLiteral("NESSUN FILE"));
    addSite(5, 2, 4455);
    addSite(5, 3, 0);  // no chain code
  }
  // The company name is longer than its field on purpose: 15 characters fit, so the records show
  // "ORVA DEMO S.R.L" without the final dot and the city. The range is the whole of 2012, and
  // tests that need another one change the copy they get.
  ChainRequest request(ChainFileKind kind = ChainFileKind::Filconad) const {
    ChainRequest r;
    r.kind = kind;
    r.company = kCompany;
    r.companyName = QStringLiteral("ORVA DEMO S.R.L. ROMA");
    r.from = dayNumber(QDate(2012, 1, 1));
    r.to = dayNumber(QDate(2012, 12, 31));
    r.fileNumber = 1;
    return r;
  }
  // Positions count from 1. The two layouts differ in the place of the code and of the letter,
  // both 30 columns further right for Todis: 48 becomes 78 and 94 becomes 124.
  static QByteArray noteRecord(const char* group, const char* invoice, const char* date, const char* note,
                               const char* noteDate, const char* ownCode, const char* letter, bool todis = false) {
    return record(128, {{1, "01"}, {3, group}, {8, invoice}, {14, date}, {20, note}, {26, noteDate},
                        {32, "ORVA DEMO S.R.L"}, {todis ? 78 : 48, ownCode}, {todis ? 124 : 94, letter}});
  }
  // The 25 digits in numbers are quantity (7, two decimals), price (9, three decimals) and amount
  // (9, two decimals), with no decimal point. Quantity 12.5 at 1.234 reads 0001250, 000001234,
  // 000001543. The item code shows twice because the description of a test line is "RIGA " and the
  // code.
  static QByteArray lineRecord(const char* group, const char* item, const char* numbers) {
    return record(128, {{1, "02"}, {3, group}, {8, item}, {23, "RIGA "}, {28, item}, {53, "PZ"}, {55, numbers},
                        {80, "0000 04 1000000000000000000000000000000"}});
  }
};

TEST_F(ChainInvoiceFileTest, AnInvoiceOverTwoNotesGivesAGroupPerNoteWithTheChainsSiteCode) {
  // Deferred invoice 41 over notes 17 (site 2) and 18 (site 3, no usable code).
  addNote(17, 2012, 5, 2);
  // Site 3 has chain code 0, so the code field of the second group is expected blank.
  addNote(18, 2012, 5, 3);
  addInvoice(41, "FA", QDate(2012, 3, 31), 5);
  addLine(41, "FA", 2012, 1, "", 0, 0, 17, QDate(2012, 3, 5));  // "Rif. DDT" reference line
  addLine(41, "FA", 2012, 2, "A", 12.5, 1.234, 17, QDate(2012, 3, 5));
  addLine(41, "FA", 2012, 3, "B", 3, 1.665, 17, QDate(2012, 3, 5));
  addLine(41, "FA", 2012, 4, "C", 2, 0.9996, 18, QDate(2012, 3, 7));
  // A credit note with the same number in another series keeps its lines.
  addInvoice(41, "NC", QDate(2012, 4, 2), 5, {}, QStringLiteral("NCREDCLI"), 1);
  addLine(41, "NC", 2012, 1, "D", 1, 2.5);
  // Other customers: another file number, none.
  addInvoice(42, "FA", QDate(2012, 3, 31), 6);
  addLine(42, "FA", 2012, 1, "E", 1, 1);
  addInvoice(43, "FA", QDate(2012, 3, 31), 8);
  addLine(43, "FA", 2012, 1, "E", 1, 1);

  // Two invoices are exported but three groups written, since invoice 41 of series FA splits over
  // its two notes. Group numbers run on through the file and do not restart with the next invoice.
  const ChainResult result = writeChainInvoiceFile(data, request(), path);
  ASSERT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
  EXPECT_EQ(result.exported, 2);
  EXPECT_EQ(result.groups, 3);
  // Amounts round half up to the cent: 12.5 x 1.234 = 15.425 gives 15.43, and 3 x 1.665 = 4.995
  // gives 5.00. The price 0.9996 rounds to 1.000 in its three decimals. The reference line leaves
  // no record "02". The credit note has no delivery note, so its code is 51, ending in the 1
  // passed last to addInvoice; the next test passes none and gets 50.
  const QByteArray expected =
      noteRecord("00001", "000041", "120331", "000017", "120305", "4455", "F") + "\r\n" +
      lineRecord("00001", "A", "0001250" "000001234" "000001543") + "\r\n" +
      lineRecord("00001", "B", "0000300" "000001665" "000000500") + "\r\n" +
      noteRecord("00002", "000041", "120331", "000018", "120307", "", "F") + "\r\n" +
      lineRecord("00002", "C", "0000200" "000001000" "000000200") + "\r\n" +
      noteRecord("00003", "000041", "120402", "000000", "000000", "51", "N") + "\r\n" +
      lineRecord("00003", "D", "0000100" "000002500" "000000250") + "\r\n";
  EXPECT_EQ(bytesOf(path), expected);
}

// A credit note's lines, as its entry writes them, name no delivery note: the
// credit note still opens its own record "01" with its letter "N" (the
// records "02" have no place for a sign), and its lines go under it, not
// under the group before nor under no group at all.
TEST_F(ChainInvoiceFileTest, ACreditNotesLinesGoUnderItsOwnRecordWithItsLetter) {
  for (const char* kind : {"filconad", "todis"}) {
    // The view compares the characters; == between two const char pointers would compare
    // addresses.
    const bool todis = kind == QByteArrayView("todis");
    // Both rounds use one archive, so the invoices of the first must go before the same numbers
    // are added again.
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM fatte")));
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM fatmo")));
    addInvoice(3, "NC", QDate(2012, 2, 20), 5, {}, QStringLiteral("NCREDCLI"));
    // These rows are added by hand to leave the note columns out altogether, unlike addLine, whose
    // lines carry note number 0. Both must give zeros in the record "01", and the change of
    // invoice must still open a second group.
    for (int bns : {1, 2})
      addRow("fatmo", {{"codute", kCompany}, {"bannoc", 2012}, {"bnumer", 3}, {"codtipdoc", "NC"}, {"bns", bns},
                       {"tipmov", "AR"}, {"articoli", QStringLiteral("D%1").arg(bns).leftJustified(15)},
                       {"descrizione", QStringLiteral("RIGA D%1").arg(bns)}, {"unitam", "PZ"}, {"quantita", 2.0},
                       {"prezzo", 1.5}, {"totrig", 3.0}, {"iva", "04"}});
    // An immediate invoice after it, its lines of note number 0.
    addInvoice(8, "FA", QDate(2012, 2, 21), 5, {}, QStringLiteral("FATTIMM"));
    addLine(8, "FA", 2012, 1, "A", 1, 2);
    const ChainResult result =
        writeChainInvoiceFile(data, request(todis ? ChainFileKind::Todis : ChainFileKind::Filconad), path);
    ASSERT_EQ(result.outcome, ExportOutcome::Written) << kind << " " << result.refusal.toStdString();
    EXPECT_EQ(result.groups, 2) << kind;
    const QByteArray expected =
        noteRecord("00001", "000003", "120220", "000000", "000000", "50", "N", todis) + "\r\n" +
        lineRecord("00001", "D1", "0000200" "000001500" "000000300") + "\r\n" +
        lineRecord("00001", "D2", "0000200" "000001500" "000000300") + "\r\n" +
        noteRecord("00002", "000008", "120221", "000000", "000000", "50", "F", todis) + "\r\n" +
        lineRecord("00002", "A", "0000100" "000002000" "000000200") + "\r\n";
    EXPECT_EQ(bytesOf(path), expected) << kind;
  }
}

TEST_F(ChainInvoiceFileTest, TodisCarriesTheCodeFurtherRightAndFindsTheNoteByItsSeriesAndYear) {
  // A December note invoiced in January, and a note of another series with
  // the same number: two groups, each its own note and site.
  addNote(90, 2011, 5, 2, QStringLiteral("BO"));
  // This note is the decoy: it shares number and series with the first and number and year with
  // the third. Its site 3 has no code, so a search that dropped the year or the series could show
  // blanks in place of 4455 or 9977.
  addNote(90, 2012, 5, 3, QStringLiteral("BO"));
  addNote(90, 2012, 5, 4, QStringLiteral("B2"));
  addSite(5, 4, 9977);
  addInvoice(1, "FA", QDate(2012, 1, 10), 5);
  addLine(1, "FA", 2012, 1, "A", 1, 1, 90, QDate(2011, 12, 28), 2011, QStringLiteral("BO"));
  addLine(1, "FA", 2012, 2, "B", 1, 1, 90, QDate(2012, 1, 5), 2012, QStringLiteral("B2"));

  ASSERT_EQ(writeChainInvoiceFile(data, request(ChainFileKind::Todis), path).outcome, ExportOutcome::Written);
  const QList<QByteArray> lines = bytesOf(path).split('\n');
  // Two groups of two records make four lines, and split adds an empty piece after the last line
  // end. chopped(1) below takes off the carriage return that splitting at the newline leaves.
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0].chopped(1), noteRecord("00001", "000001", "120110", "000090", "111228", "4455", "F", true));
  EXPECT_EQ(lines[2].chopped(1), noteRecord("00002", "000001", "120110", "000090", "120105", "9977", "F", true));

  // FILCONAD looks for the note in the line's own year too, but by number
  // alone: the one note 90 of 2011 opens the group and the same number again
  // opens none.
  ASSERT_EQ(writeChainInvoiceFile(data, request(), path).outcome, ExportOutcome::Written);
  const QList<QByteArray> filconad = bytesOf(path).split('\n');
  // One record "01", two records "02" and the empty last piece.
  ASSERT_EQ(filconad.size(), 4);
  EXPECT_EQ(filconad[0].mid(47, 15), "4455           ");
}

TEST_F(ChainInvoiceFileTest, AValueTheFieldsCannotHoldStopsTheRunNamingTheInvoice) {
  // Each case passes one limit and keeps within the others, so the refusal can come from one field
  // alone. In the amount case the quantity 10000 and the price 1000 both fit, but 10000000.00
  // needs ten digits where the field has nine.
  const struct {
    const char* what;
    double quantity;
    double price;
    int32_t number;
  } cases[] = {
      {"negative quantity", -1, 1, 7},
      {"negative price", 1, -0.5, 7},
      {"quantity of six integer digits", 100000, 1, 7},
      {"price of seven integer digits", 1, 1000000, 7},
      {"amount of eight integer digits", 10000, 1000, 7},
      {"invoice number of seven digits", 1, 1, 1000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
    ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
    // A good invoice comes first, so the run has something to export before it meets the bad one.
    // The old file must survive even then.
    addInvoice(3, "FA", QDate(2012, 2, 1), 5);
    addLine(3, "FA", 2012, 1, "A", 1, 1);
    // The later date and the other number tell this invoice from the good one in the refusal text.
    addInvoice(c.number, "FA", QDate(2012, 2, 2), 5);
    addLine(c.number, "FA", 2012, 1, "B", c.quantity, c.price);
    oldFile(path);
    const ChainResult result = writeChainInvoiceFile(data, request(), path);
    EXPECT_EQ(result.outcome, ExportOutcome::Refused);
    EXPECT_TRUE(result.refusal.contains(QStringLiteral("N. %1 serie FA del 02/02/2012").arg(c.number)))
        << result.refusal.toStdString();
    EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");
  }
}

TEST_F(ChainInvoiceFileTest, NothingToExportOrAStopLeavesTheOldFile) {
  addInvoice(3, "FA", QDate(2012, 2, 1), 6);  // another file's customer
  addLine(3, "FA", 2012, 1, "A", 1, 1);
  oldFile(path);
  EXPECT_EQ(writeChainInvoiceFile(data, request(), path).outcome, ExportOutcome::Nothing);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");

  addInvoice(4, "FA", QDate(2012, 2, 1), 5);
  addLine(4, "FA", 2012, 1, "A", 1, 1);
  // A progress callback that returns false stops the run, here with an invoice that could be
  // exported.
  EXPECT_EQ(writeChainInvoiceFile(data, request(), path, [](int, int, const QString&) { return false; }).outcome,
            ExportOutcome::Stopped);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");

  // Invoice 4 is of 1 February, so a range from 1 March leaves nothing for customer 5.
  ChainRequest later = request();
  later.from = dayNumber(QDate(2012, 3, 1));
  EXPECT_EQ(writeChainInvoiceFile(data, later, path).outcome, ExportOutcome::Nothing);
  EXPECT_EQ(bytesOf(path), "FILE PRECEDENTE\r\n");
}

}  // namespace
}  // namespace orva::exchange
