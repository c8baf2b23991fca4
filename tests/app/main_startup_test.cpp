/*
 * Checks how the working state is filled when the main menu starts. Path and key helpers decide
 * whether an archive can be loaded and which parameter row belongs to a company. The load then
 * copies company settings, copies and years from the data and client databases into the shared
 * working state and rebuilds the printer table. Company and operator codes have to be set before
 * the load, because they select the rows. The later tests cover the window caption and a database
 * pointer held across a reload.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/DataPath.h"
#include "app/MainStartup.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"

namespace orva {
namespace {

// The word counts as "DATI" or "dati", not as "Dati". The folder is what stands before its first
// occurrence, so in the server path the cut falls at the folder "dati" and leaves only the server
// part. Without the word the path comes back whole.
TEST(DataPathTest, OnlyUpperOrLowerWordCounts) {
  struct Case { const char* path; bool ok; const char* folder; };
  const Case cases[] = {
      {"C:\\programmi\\vardel\\DATI.MDB", true, "C:\\programmi\\vardel\\"},
      {"C:\\programmi\\vardel\\dati.mdb", true, "C:\\programmi\\vardel\\"},
      {"C:\\programmi\\vardel\\Dati.mdb", false, "C:\\programmi\\vardel\\Dati.mdb"},
      {"C:\\ARCHIVI\\ditta.mdb", false, "C:\\ARCHIVI\\ditta.mdb"},
      {"\\\\server\\dati\\DATI.MDB", true, "\\\\server\\"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hasDataWord(QString::fromUtf8(c.path)), c.ok) << c.path;
    EXPECT_EQ(dataFolder(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder)) << c.path;
  }
  // A path never assigned holds NUL characters: no word, so no company loads.
  EXPECT_FALSE(hasDataWord(FixedText<128>().str()));
}

TEST(DataPathTest, EveryCompanyHasItsOwnParameterKey) {
  // The key is "0", the company number and "A", with no padding to a fixed width, so its length
  // grows with the number.
  EXPECT_EQ(companyParameterKey(1), "01A");
  EXPECT_EQ(companyParameterKey(9), "09A");
  EXPECT_EQ(companyParameterKey(12), "012A");
  EXPECT_EQ(companyParameterKey(10), "010A");
  EXPECT_EQ(companyParameterKey(100), "0100A");
  EXPECT_NE(companyParameterKey(10), companyParameterKey(100));
  // Older archives cut the key to three characters; only a two-digit
  // company's cut key was its own.
  EXPECT_EQ(legacyCompanyParameterKey(12), QStringLiteral("012"));
  // Cutting to three characters leaves "01A" as it is, so company 1 has no separate old key. For
  // 100 the cut gives "010", the same as for company 10, so none is offered.
  EXPECT_EQ(legacyCompanyParameterKey(1), std::nullopt);
  EXPECT_EQ(legacyCompanyParameterKey(100), std::nullopt);
}

class MainStartupTest : public ::testing::Test {
 protected:
  // Fills one row in each table the load reads for company 1 and operator 7. The values are chosen
  // to show conversions: a telephone of 16 digits, a copy count followed by a word, and a company
  // name that differs between utenti and inizio.
  void SetUp() override {
    db::Database& data = fx.withDataDb();
    db::Database& client = fx.withClientDb();
    ws().codsoc = 1;
    ws().codoper = 7;
    ws().desoper = "ROSSI";
    data.exec("INSERT INTO utenti (codutente, dscutente, codlis, psf, zeriart, dimart, telefono1, fax, stampap, "
              "ivabol, ivatra, grcli, cocli, soban) VALUES (1, 'ORVA SRL', '3', '7', 'S', 6, "
              "'0612345678901234', '06999', 'Epson-Magazzino', '15', '22', 5, 10, 12.5)");
    data.exec("INSERT INTO parametri (tipo, sesso) VALUES ('01A', '3 copie')");
    client.exec("INSERT INTO inizio (codope, codute, operatore, desute, annox, annoy) "
                "VALUES (7, 1, 'ROSSI', 'ORVA DA INIZIO', 2011, 2011)");
  }
  WorkingState& ws() { return fx.ws(); }
  test::AppFixture fx;
};

TEST_F(MainStartupTest, CopiesCompanySettingsCopiesAndYears) {
  // Leftovers of an earlier session, set so that the checks below prove they are replaced or
  // blanked.
  ws().lisatt = "99";
  ws().docsel = "DDTVEN";
  ws().docbol = "DDTVEN4";
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  // The one-character price list is padded with a blank to the field's two characters.
  EXPECT_EQ(ws().lisatt, "3 ");
  EXPECT_EQ(ws().prgfat, "7");
  EXPECT_EQ(ws().zerisx, "S");
  EXPECT_EQ(ws().lungcod, 6);
  EXPECT_EQ(ws().telsoc1, "061234567890123");  // cut to 15
  EXPECT_EQ(ws().faxsoc.trimmed(), "06999");
  EXPECT_EQ(ws().ivabolli, "15");
  EXPECT_EQ(ws().ivatrasp, "22");
  EXPECT_EQ(ws().contisoc.grcli, 5);
  EXPECT_EQ(ws().contisoc.cocli, 10);
  EXPECT_DOUBLE_EQ(ws().contisoc.soban, 12.5);
  // Read from "3 copie": the leading number counts and the word after it is ignored.
  EXPECT_EQ(ws().ncopie, 3);
  // Both years come from the inizio row, not from today's date.
  EXPECT_EQ(ws().annolav, 2011);
  EXPECT_EQ(ws().annosec, 2011);
  // The name in inizio wins over the one in utenti.
  EXPECT_EQ(ws().dessoc.trimmed(), "ORVA DA INIZIO");
  EXPECT_EQ(ws().docsel, "             ");
  EXPECT_EQ(ws().docbol, "             ");
  EXPECT_EQ(ws().pathavv, "C:\\ovdati.txt");
}

TEST_F(MainStartupTest, NullFieldsAndMissingRowsLeaveValuesAlone) {
  // NULL means "not set": the values placed in the working state below must outlast the load.
  fx.withDataDb().exec("UPDATE utenti SET psf = NULL, dimart = NULL");
  fx.withDataDb().exec("UPDATE parametri SET sesso = NULL");
  ws().prgfat = "4";
  ws().lungcod = 9;
  ws().ncopie = 2;
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  EXPECT_EQ(ws().prgfat, "4");
  EXPECT_EQ(ws().lungcod, 9);
  EXPECT_EQ(ws().ncopie, 2);

  ws().codsoc = 2;  // no utenti row, no parametri row, no inizio row
  ws().annolav = 2005;
  // Rows that are missing are no failure. The load still reports Loaded, and the year and copies
  // keep what they held.
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  EXPECT_EQ(ws().annolav, 2005);
  EXPECT_EQ(ws().ncopie, 2);
}

TEST_F(MainStartupTest, CompaniesTenAndHundredReadRowsOfTheirOwn) {
  db::Database& data = fx.withDataDb();
  // Cut to three characters both keys would read "010", so the different copy counts show that the
  // full key is used.
  ASSERT_TRUE(data.exec("INSERT INTO parametri (tipo, sesso) VALUES ('010A', '4'), ('0100A', '6')"));
  ws().codsoc = 10;
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  EXPECT_EQ(ws().ncopie, 4);
  ws().codsoc = 100;
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  EXPECT_EQ(ws().ncopie, 6);
}

TEST_F(MainStartupTest, OldCutKeyIsReadOnlyForTwoDigitCompaniesWithoutOwnRow) {
  db::Database& data = fx.withDataDb();
  ASSERT_TRUE(data.exec("INSERT INTO parametri (tipo, sesso) VALUES ('012', '5'), ('010', '7')"));
  ws().codsoc = 12;
  // No row "012A" exists yet, so the old key "012" is tried and gives 5.
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  EXPECT_EQ(ws().ncopie, 5);
  // Company 100 never takes company 10's old row.
  ws().codsoc = 100;
  // A known value, so that taking the old row "010" would show up as 7.
  ws().ncopie = 1;
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  EXPECT_EQ(ws().ncopie, 1);
  // A row under the company's own key wins over the old one.
  ASSERT_TRUE(data.exec("INSERT INTO parametri (tipo, sesso) VALUES ('012A', '2')"));
  ws().codsoc = 12;
  // Both "012A" and "012" are now present, and the full key gives 2 instead of 5.
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  EXPECT_EQ(ws().ncopie, 2);
}

TEST_F(MainStartupTest, PathWithoutDataWordLoadsNothing) {
  // The mixed-case word does not count, so the load stops before reading any company row and
  // prgfat stays as set.
  ws().pathdati = "C:\\ARCHIVI\\Dati.mdb";
  ws().prgfat = "4";
  ws().lisatt = "77";
  EXPECT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::NoDataPath);
  EXPECT_EQ(ws().prgfat, "4");
  EXPECT_EQ(ws().lisatt, "  ");  // blanked before the check
  EXPECT_EQ(ws().ncopie, 0);
}

TEST_F(MainStartupTest, MissingDatabaseFileIsReported) {
  ws().pathdati = "C:\\ALTRO\\DATI.MDB";
  EXPECT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::DataDbMissing);
  // A failed load must not leave a new file behind at the missing path.
  EXPECT_FALSE(QFileInfo::exists(fx.root() + "/ALTRO/DATI.MDB"));
}

TEST_F(MainStartupTest, PrinterTableRebuiltFromTheSystem) {
  // Stale rows from an earlier run go.
  fx.withClientDb().exec("INSERT INTO stampanti (codice, descrizione) VALUES (5, 'Vecchia')");
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  // The database is asked for again after the load, which closes and reopens the files.
  auto rs = db::Recordset::query(fx.withClientDb(), "SELECT codice, descrizione FROM stampanti ORDER BY codice");
  QStringList rows;
  for (; !rs.eof(); rs.moveNext())
    rows << QString::number(rs.number("codice")) + "=" + rs.text("descrizione");
  // Codes are the printers' positions in the system list, counted from 0.
  EXPECT_EQ(rows, (QStringList{"0=HP-Ufficio", "1=Epson-Magazzino"}));
  EXPECT_EQ(ws().stpdef, "HP-Ufficio");
  EXPECT_EQ(ws().nstpdef, 0);
  EXPECT_EQ(ws().nstpscon, 1);  // the receipt printer of the company row
}

TEST(MainStartupPrinters, MissingPrinterAndApostropheNames) {
  // The second name holds an apostrophe, which has to survive being written to the printer table
  // and being looked up again.
  test::AppFixture fx(QDate(2012, 4, 30), {"Ufficio", "Cassa dell'Angolo"});
  fx.withDataDb().exec("INSERT INTO utenti (codutente, stampap) VALUES (1, 'Cassa dell''Angolo')");
  fx.withClientDb();
  fx.ws().codsoc = 1;
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  EXPECT_EQ(fx.ws().nstpscon, 1);
  fx.ws().stpscon = "Non installata";
  // With NULL in the row the name set above stays in force. No installed printer bears it, so the
  // number falls back to 0.
  fx.withDataDb().exec("UPDATE utenti SET stampap = NULL");
  ASSERT_EQ(loadWorkingState(fx.ctx()), MainStartupResult::Loaded);
  EXPECT_EQ(fx.ws().nstpscon, 0);
}

TEST(MainCaptionTest, ShowsCodeNameAndYear) {
  WorkingState ws;
  ws.codsoc = 1;
  ws.dessoc = "ORVA SRL";
  ws.annolav = 2012;
  // The name fills 30 characters: 8 for "ORVA SRL" and 22 blanks.
  EXPECT_EQ(mainCaption(ws), "ORVA - Gestionale  1  ORVA SRL" + QString(22, ' ') + "  2012");
  EXPECT_EQ(versionLabel(), "    Versione 2.0.8   del  30.04.12");
}

}  // namespace
}  // namespace orva

namespace orva {
namespace {

// A form that took the data database before a main-menu reload still works on
// it afterwards: the reload opens the archive afresh without pulling the old
// connection from under the form.
TEST(ContextDatabasesTest, PointerHeldAcrossTheMenuReloadStaysUsable) {
  test::AppFixture fx;
  // Taken before the load on purpose, as a form opened earlier would hold it.
  db::Database* held = &fx.withDataDb();
  fx.ws().codsoc = 1;
  loadWorkingState(fx.ctx());  // closes and reopens every file
  db::Database* fresh = fx.ctx().dataDb();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(held->exec("INSERT INTO parametri (tipo, sesso) VALUES ('01A', '2')"));
  // Written through the old pointer and read through the new one, so both must work on the same
  // archive.
  EXPECT_EQ(fresh->scalar("SELECT sesso FROM parametri WHERE tipo = '01A'").toString(), "2");
}

}  // namespace
}  // namespace orva
