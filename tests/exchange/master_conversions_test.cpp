/*
 * Runs the conversions of item, supplier and customer tables and the repair of barcodes' item
 * codes on the fixture's archive, then compares the rows they leave. Source rows are built in
 * memory by sourceTable, handed to a conversion with the database, and the result is read back
 * through rows as joined text. The MaintenanceRun is checked beside the tables: its outcome, what
 * it kept and what it wrote or refused. Where the database refuses a row or the caller stops the
 * run, the tables are read again to prove that nothing stayed. Runs inside one test share an
 * archive, so later expectations build on earlier rows.
 */
#include <gtest/gtest.h>

#include "exchange/archive_exports_fixture.h"
#include "exchange/maintenance/MasterConversions.h"
#include "platform/db/AccessFile.h"

namespace orva::exchange {
namespace {

using ConversionOutcome = MaintenanceRun::Outcome;

// A source table as mdbtools hands it over: texts, and Null where a row
// gives an invalid QVariant.
db::AccessRows sourceTable(const QStringList& fields, const std::vector<QVariantList>& rows) {
  db::AccessRows t;
  t.fields = fields;
  // The row is copied because the loop below rewrites its cells; the caller's list stays as it
  // was.
  for (QVariantList row : rows) {
    // The number 6 in priceRow arrives as "6". An invalid cell is passed on untouched, which keeps
    // a NULL apart from an empty text.
    for (QVariant& v : row)
      if (v.isValid()) v = v.toString();
    t.rows.push_back(row);
  }
  return t;
}

// Names pair with cells by position, so this order must match the one priceRow fills; a name moved
// alone would put a value under another field.
const QStringList kPriceFields = {"codlis", "codart", "umart", "imbart", "ivart", "cobart", "sc1art",
                                  "cofart", "desart", "desfor", "desgru", "codafo", "valgia", "qacq",
                                  "qven",   "qgia",   "przart", "przpub", "ricart"};
const QStringList kEanFields = {"codare", "eanare", "desart", "desfor", "colare", "tagliare", "even", "egia", "eacq"};

QVariantList priceRow(const char* list, const char* item, const char* price) {
  return {list, item, "PZ", 6, "22", "1.1", "10", "0.99", QStringLiteral("ART ") + item, "FORN", "GRUPPO", "F1",
          "5", "2", "1", "3", price, "3.05", "20"};
}

class ConversionTest : public test::ArchiveExportsFixture {
 protected:
  QStringList rows(const QString& sql) {
    QStringList out;
    auto rs = db::Recordset::query(data, sql);
    for (; !rs.eof(); rs.moveNext()) {
      QStringList fields;
      // A NULL prints as <null>, so a field left without a value cannot pass for one holding empty
      // text.
      for (int i = 0; i < rs.fieldCount(); ++i)
        fields << (rs.isNull(rs.fieldName(i)) ? QStringLiteral("<null>") : rs.text(rs.fieldName(i)));
      out << fields.join(u'|');
    }
    return out;
  }
};

TEST_F(ConversionTest, ItemsOneEachPriceRowsKeepTheirListBarcodesInList01) {
  addRow("articoli", {{"codart", "OLD"}, {"desart", "GIA' QUI"}});
  // OLD is in the archive already: its item row is kept back, but its price in list 05 is still
  // written. A1 comes twice and gives one item with two prices.
  const db::AccessRows prices = sourceTable(kPriceFields, {priceRow("01", "A1", "2.5"), priceRow("02", "A1", "2.7"),
                                                           priceRow("05", "OLD", "9"), priceRow("", "B2", "1")});
  const db::AccessRows eans = sourceTable(kEanFields, {{"A1", "8000000000019", "ART A1", "FORN", "ROSSO", "XL", "1", "2", "3"}});

  const MaintenanceRun run = convertItems(data, prices, eans);
  ASSERT_EQ(run.outcome, ConversionOutcome::Done) << run.refusal.toStdString();
  // The source has no umvrt, tipart, fl2art, tipges, codartcli or codartcl2; the conversion
  // supplies them, umvrt with the same PZ as umart.
  EXPECT_EQ(rows("SELECT codart, umart, umvrt, imbart, cobart, sc1art, qgia, tipart, fl2art, tipges, codartcli, "
                 "codartcl2, desart FROM articoli WHERE codart <> 'OLD' ORDER BY codart"),
            (QStringList{"A1|PZ|PZ|6|1.1|10|3|1|A|M|.|.|ART A1", "B2|PZ|PZ|6|1.1|10|3|1|A|M|.|.|ART B2"}));
  EXPECT_EQ(rows("SELECT desart FROM articoli WHERE codart = 'OLD'"), QStringList{"GIA' QUI"});
  // The rows of lists 01 and 02 of one item stay two rows; a row naming no list goes to 01.
  EXPECT_EQ(rows("SELECT codlis, codart, przart, przpub, ricart FROM listi01 ORDER BY codart, codlis"),
            (QStringList{"01|A1|2.5|3.05|20", "02|A1|2.7|3.05|20", "01|B2|1|3.05|20", "05|OLD|9|3.05|20"}));
  EXPECT_EQ(rows("SELECT eanare, codare, codlis, colare, tagliare, even, egia, eacq FROM codean"),
            (QStringList{"8000000000019|A1|01|ROSSO|XL|1|2|3"}));
  EXPECT_EQ(run.kept, QStringList{"articolo OLD"});
  // Two items (A1 and B2), four price rows and one barcode; the kept item OLD is not counted.
  EXPECT_EQ(run.written, 2 + 4 + 1);
}

TEST_F(ConversionTest, SuppliersAreNumberedOnFromTheHighestCodeAndCutToTheirFields) {
  addRow("fornitori", {{"codfornitore", 7}, {"dscfornitore", "GIA' PRESENTE"}});
  // The name is cut from 60 characters to 45, while the address of 80 comes through whole.
  const QString longName = QString(60, u'N');
  const QString longAddress = QString(80, u'V');
  // The tax code is cut from 18 characters to 16, the VAT number from 12 to 11, the post code from
  // 6 to 5, the town from 25 to 20 and the province from 3 to 2.
  const db::AccessRows source = sourceTable(
      {"denom", "cf", "piva", "ind", "cap", "loc", "prov"},
      {{longName, "RSSMRA80A01H501UXX", "012345678901", longAddress, "001000", "CASTELNUOVO DI PORTO ROMA", "ROM"},
       {"BIANCHI", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});

  const MaintenanceRun run = convertSuppliers(data, source);
  ASSERT_EQ(run.outcome, ConversionOutcome::Done) << run.refusal.toStdString();
  // BIANCHI's invalid cells end as NULL, while fields the source does not have, such as nazione
  // and note, get fixed values.
  EXPECT_EQ(rows("SELECT codfornitore, dscfornitore, codfis, piva, indirizzo, cap, citta, provincia, nazione, "
                 "telefono1, cc, note, codpagamento, stato FROM fornitori WHERE codfornitore > 7 ORDER BY codfornitore"),
            (QStringList{"8|" + QString(45, u'N') + "|RSSMRA80A01H501U|01234567890|" + longAddress +
                             "|00100|CASTELNUOVO DI PORTO|RO|.|.|.|.|1|A",
                         "9|BIANCHI|<null>|<null>|<null>|<null>|<null>|<null>|.|.|.|.|1|A"}));
  EXPECT_EQ(run.written, 2);

  // An empty source adds nothing.
  EXPECT_EQ(convertSuppliers(data, sourceTable(source.fields, {})).written, 0);
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM fornitori").toInt(), 3);
}

TEST_F(ConversionTest, CustomersKeepTheirNumbersAndAnArchivedNumberIsLeftAsItWas) {
  addCustomer(12, "CLIENTE ESISTENTE");
  // A customer's number comes from "Id Tabella", so 31 stays 31; suppliers are numbered by the run
  // instead.
  const db::AccessRows source =
      sourceTable({"Id Tabella", "nominativo", "indirizzo", "cap", "citta", "pr", "codfis", "piva"},
                  {{"31", "MARIO ROSSI", "VIA ROMA 1", "00100", "ROMA", "RM", "RSSMRA80A01H501U", "01234567890"},
                   {"12", "DOPPIONE", "", "", "", "", "", ""}});

  const MaintenanceRun run = convertCustomers(data, source, QDate(2012, 4, 30));
  ASSERT_EQ(run.outcome, ConversionOutcome::Done) << run.refusal.toStdString();
  // The date is the one passed to the run, and disk holds one space, hence the blank after the
  // last bar.
  EXPECT_EQ(rows("SELECT codcliente, dsccliente, provincia, codpagamento, codpagamento2, agente, codlis, bofa, "
                 "dtatti, stato, codfat, disk FROM clienti WHERE codcliente = 31"),
            QStringList{"31|MARIO ROSSI|RM|1|0|0|01|F|2012-04-30|A|0| "});
  EXPECT_EQ(rows("SELECT dsccliente FROM clienti WHERE codcliente = 12"), QStringList{"CLIENTE ESISTENTE"});
  EXPECT_EQ(run.kept, QStringList{"cliente 12 DOPPIONE"});

  // X9 is no number, so the run is refused; the refusal counts source rows from 1.
  const MaintenanceRun bad = convertCustomers(data, sourceTable(source.fields, {{"X9", "", "", "", "", "", "", ""}}),
                                              QDate(2012, 4, 30));
  EXPECT_EQ(bad.outcome, ConversionOutcome::Refused);
  EXPECT_TRUE(bad.refusal.contains("riga 1")) << bad.refusal.toStdString();
}

TEST_F(ConversionTest, AMissingFieldARefusedRowOrAStopChangesNothing) {
  const db::AccessRows source = sourceTable({"denom", "cf", "piva", "ind", "cap", "loc", "prov"},
                                            {{"UNO", "", "", "", "", "", ""}, {"DUE", "", "", "", "", "", ""}});
  const MaintenanceRun missing = convertSuppliers(data, sourceTable({"denom"}, {{"UNO"}}));
  EXPECT_EQ(missing.outcome, ConversionOutcome::Refused);
  EXPECT_TRUE(missing.refusal.contains("manca il campo cf"));

  // UNO passes and DUE is refused, so the failure comes after a first row was written. The count
  // of 0 below shows that this row is taken back too.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse BEFORE INSERT ON fornitori WHEN NEW.dscfornitore = 'DUE' "
                        "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  const MaintenanceRun refused = convertSuppliers(data, source);
  EXPECT_EQ(refused.outcome, ConversionOutcome::NotSaved);
  EXPECT_EQ(refused.refusal, "la riga 2 della tabella fornito");
  EXPECT_EQ(data.writeFailure().message, "no") << "the database's reason, for the log";
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM fornitori").toInt(), 0);
  // With the trigger still in place the second row could fail again and hide the stop tested next.
  ASSERT_TRUE(data.exec("DROP TRIGGER refuse"));
  // A callback that returns false stops the run; this one lets the first of the two rows pass.
  EXPECT_EQ(convertSuppliers(data, source, [](int done, int, const QString&) { return done < 2; }).outcome,
            ConversionOutcome::Stopped);
  EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM fornitori").toInt(), 0);
}

// Leading zeros are added or dropped to reach five digits: 7 gains four, 0000123 loses two. 123456
// has six digits that count and stays, as do codes with a sign, a point or letters. Trailing
// spaces do not count.
TEST(ItemCodeRepair, PlainDigitsAreZeroFilledToFiveAndOtherCodesStay) {
  const struct {
    const char* code;
    const char* repaired;
  } cases[] = {
      {"7", "00007"},       {"0000123", "00123"},  {"123456", "123456"}, {"AB12", "AB12"},
      {"42", "00042"},      {"00000", "00000"},    {"7   ", "00007"},    {"-7", "-7"},
      {"1.5", "1.5"},
  };
  // Results are filled with spaces to 15 characters, unchanged codes such as AB12 included.
  for (const auto& c : cases)
    EXPECT_EQ(zeroFilledItemCode(QString::fromLatin1(c.code)), QString::fromLatin1(c.repaired).leftJustified(15))
        << c.code;
}

TEST_F(ConversionTest, TheRepairRewritesABarcodesItemOnlyToAnItemThatExists) {
  for (const char* item : {"00007", "00123", "123456", "AB12"}) addRow("articoli", {{"codart", item}});
  const struct {
    const char* ean;
    const char* item;
  } barcodes[] = {{"E1", "7"}, {"E2", "0000123"}, {"E3", "123456"}, {"E4", "AB12"}, {"E5", "42"}};
  for (const auto& b : barcodes) addRow("codean", {{"eanare", b.ean}, {"codare", b.item}});

  QString last;
  const MaintenanceRun run = repairItemCodes(data, &last);
  ASSERT_EQ(run.outcome, ConversionOutcome::Done);
  // E3 and E4 keep their codes but are stored filled to 15; E5, left alone, is not even filled.
  EXPECT_EQ(rows("SELECT eanare, codare FROM codean ORDER BY eanare"),
            (QStringList{"E1|00007          ", "E2|00123          ", "E3|123456         ", "E4|AB12           ",
                         "E5|42"}));
  // 42 would become 00042, which no item has: it stays and is named.
  EXPECT_EQ(run.kept, QStringList{"E5: 42 (l'articolo 00042 non esiste)"});
  // E5 was not rewritten, so it did not replace E4's code here.
  EXPECT_EQ(last, "AB12           ");

  const QStringList before = rows("SELECT eanare, codare FROM codean ORDER BY eanare");
  // This code would become 00123, an item that exists, so a rewrite was due and its absence proves
  // the stop.
  addRow("codean", {{"eanare", "E6"}, {"codare", "00000123"}});
  EXPECT_EQ(repairItemCodes(data, nullptr, [](int, int, const QString&) { return false; }).outcome, ConversionOutcome::Stopped);
  EXPECT_EQ(rows("SELECT eanare, codare FROM codean ORDER BY eanare"), before + QStringList{"E6|00000123"});
}

}  // namespace
}  // namespace orva::exchange
