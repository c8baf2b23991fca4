/*
 * Feeds text files of fixed columns to the imports of items, customers and suppliers, and checks
 * the ImportResult together with the rows written. The fixture's line builders lay out one record
 * each; a test joins them, writes the file and calls an import directly or through the creart
 * form, which reads its own fixed places. The fixture's writeFile takes whole lines, while
 * test::writeFile takes exact bytes for cases where line ends or encoding matter. A damaged file
 * must add nothing, so faults are checked by line, field and row count. Rows stay in the archive
 * from one import of a test to the next unless they are deleted.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/archive_exports_fixture.h"
#include "exchange/imports/ImportMessages.h"
#include "exchange/imports/MasterImports.h"
#include "exchange/imports/creart.h"
#include "platform/files/AnsiTextFile.h"
#include "support/UserKeys.h"

namespace orva::exchange {
namespace {

using ImportOutcome = ImportResult::Outcome;

class MasterImportsTest : public test::ArchiveExportsFixture {
 protected:
  // The base class builds app before this member, so its root can be used here. The test of the
  // VAT check points path at the file the form reads.
  QString path = app.root() + QStringLiteral("/import.txt");
  const QDate today{2012, 4, 30};
  // Company 1's customers under 40.1, its suppliers under 50.1.
  const master::SubAccountPlace customersPlace{1, 40, 1};
  // The three numbers are company, group and account, as the pconti queries below use them; the
  // sub-account under them is the party's own code.
  const master::SubAccountPlace suppliersPlace{1, 50, 1};

  // A failed ASSERT leaves only this helper: the test is marked failed but runs on with whatever
  // file is there.
  void writeFile(const QStringList& lines) { ASSERT_TRUE(writeAnsiLines(path, lines)); }
  // A price-list line: description, unit, cost text and EAN in their columns.
  static QString priceLine(const QString& description, const QString& cost, const QString& ean) {
    // Counted from 0, the description fills 10 to 41, the unit starts at 42, the cost fills 50 to
    // 59 and the EAN starts at 60. Long descriptions and costs are cut so that the columns behind
    // them do not move. The EAN is neither filled nor cut, which lets a case make it too short or
    // too long.
    return QString(10, u'X') + description.leftJustified(32, u' ', true) + QStringLiteral("PZ") + QString(6, u' ') +
           cost.rightJustified(10, u' ', true) + ean;
  }
  // A customer line: every column of the layout filled.
  static QString customerLine(const QString& name, const QString& agent = QStringLiteral("12 "),
                              const QString& vat = QStringLiteral("01234567890")) {
    // Counted from 0: name 0, address 40, post code 77, town 85, province 105, telephones 108 and
    // 120, fax 132, VAT number 144, agent 157. With an agent of three characters the line has 160.
    // The damage cases below rely on these places. Nothing is cut here, so a name over 40
    // characters would shift the rest of the line.
    return name.leftJustified(40) + QStringLiteral("VIA ROMA 1").leftJustified(37) + "00100" + "   " +
           QStringLiteral("ROMA").leftJustified(20) + "RM" + " " + "06123456789" + " " + "06987654321" + " " +
           "06555555555" + " " + vat.leftJustified(11) + "  " + agent;
  }
  // A supplier line: every column of the layout filled.
  static QString supplierLine(const QString& name) {
    // The supplier layout differs after the address: the post code starts at 83 and the VAT number
    // at 172, against 77 and 144 for customers.
    return name.leftJustified(40) + QStringLiteral("VIA PO 2").leftJustified(37) + QString(6, u' ') + "20100" + "   " +
           QStringLiteral("MILANO").leftJustified(20) + QString(10, u' ') + "MI" + " " + "02111111111" + "    " +
           "02222222222" + QString(7, u' ') + "02333333333" + "    " + "09876543210" + QString(6, u' ') + "  7";
  }
  // Many queries join several fields with ||. One NULL among them makes the whole text NULL, so a
  // field left unfilled fails the comparison.
  QString field(const char* sql, const QVariantList& params = {}) { return data.scalar(sql, params).toString(); }
  // A table name cannot be a bound parameter, so it is put into the statement's text.
  int rows(const char* table) { return data.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
};

// PASTA takes code 21. The second line falls on 22, which exists, so it is dropped and the number
// is used up. The line without an EAN takes no number, so LATTE gets 23.
TEST_F(MasterImportsTest, ItemsTakeCodesFrom21AndABarcodeOfAnotherItemPassesToTheNewOne) {
  addRow("articoli", {{"codart", "22"}, {"desart", "GIA' PRESENTE"}});
  // The barcode starts with egia 50 and neti 7, values that must not pass to its new item.
  addRow("codean", {{"eanare", "8000000000031"}, {"codare", "OLD"}, {"egia", 50.0}, {"neti", 7}});
  writeFile({priceLine("PASTA DI SEMOLA DI GRANO DURO EXTRA", "12,50", "8000000000017"),
             priceLine("NON ENTRA: CODICE 22 OCCUPATO", "1", "8000000000024"),
             QStringLiteral("RIGA SENZA EAN"),
             priceLine("LATTE", " 0,12346 ", "8000000000031")});
  const ImportResult result = importItems(data, path, today);
  ASSERT_EQ(result.outcome, ImportOutcome::Imported);
  // Lines that added nothing are counted too.
  EXPECT_EQ(result.lines, 4);
  EXPECT_EQ(result.added, 2);
  // The helper cuts the description at 32 characters, the import keeps 30, and the space at the
  // end of those 30 stays.
  EXPECT_EQ(field("SELECT desart FROM articoli WHERE codart = '21'"), "PASTA DI SEMOLA DI GRANO DURO ");
  EXPECT_EQ(field("SELECT cobart FROM articoli WHERE codart = '21'"), "12.5");
  // The cost has a decimal comma and blanks around it; 0,12346 is rounded to four decimals.
  EXPECT_EQ(field("SELECT cofart FROM articoli WHERE codart = '23'"), "0.1235");
  EXPECT_EQ(field("SELECT ivart || tipges || tipart || umvrt || codartcli FROM articoli WHERE codart = '23'"),
            "20M1PZ.");
  EXPECT_EQ(field("SELECT datreg FROM articoli WHERE codart = '21'"), "2012-04-30");
  EXPECT_EQ(field("SELECT desart FROM articoli WHERE codart = '22'"), "GIA' PRESENTE");
  EXPECT_EQ(field("SELECT codare FROM codean WHERE eanare = '8000000000017'"), "21");
  EXPECT_EQ(field("SELECT codare || '/' || egia || '/' || neti || '/' || flagean FROM codean "
                  "WHERE eanare = '8000000000031'"),
            "23/0.0/1/S");
  // One barcode is new and one was taken over; the dropped second line leaves none.
  EXPECT_EQ(rows("codean"), 2);
}

TEST_F(MasterImportsTest, CustomersAndSuppliersTakeTheirLineNumberAndKeepRowsAlreadyThere) {
  addCustomer(2, QStringLiteral("GIA' PRESENTE"));
  writeFile({customerLine("ROSSI MARIO"), customerLine("SCARTATO"), customerLine("VERDI", "   ")});
  const ImportResult result = importCustomers(data, path, today, customersPlace);
  ASSERT_EQ(result.outcome, ImportOutcome::Imported);
  EXPECT_EQ(result.added, 2);
  EXPECT_EQ(result.lastCode, 3);
  EXPECT_EQ(field("SELECT dsccliente FROM clienti WHERE codcliente = 1"), QStringLiteral("ROSSI MARIO").leftJustified(40));
  // The line has no column for a tax code; codfis receives the VAT number as well, which is why it
  // ends the text twice.
  EXPECT_EQ(field("SELECT cap || citta || provincia || telefono1 || telefono2 || fax || piva || codfis "
                  "FROM clienti WHERE codcliente = 1"),
            "00100" + QStringLiteral("ROMA").leftJustified(20) + "RM06123456789069876543210655555555501234567890" +
                "01234567890");
  EXPECT_EQ(field("SELECT agente || '/' || stato || codlis || bofa || '/' || dtatti FROM clienti WHERE codcliente = 1"),
            "12/A01B/2012-04-30");
  EXPECT_EQ(field("SELECT dsccliente FROM clienti WHERE codcliente = 2"), "GIA' PRESENTE");
  // A blank agent is read as 0 and is no fault, unlike the "1X" among the damaged files below.
  EXPECT_EQ(field("SELECT agente FROM clienti WHERE codcliente = 3"), "0");

  writeFile({supplierLine(QStringLiteral("FORNITORE SPA"))});
  ASSERT_EQ(importSuppliers(data, path, suppliersPlace).outcome, ImportOutcome::Imported);
  EXPECT_EQ(field("SELECT cap || citta || provincia || fax || piva FROM fornitori WHERE codfornitore = 1"),
            "20100" + QStringLiteral("MILANO").leftJustified(20) + "MI0233333333309876543210");
}

// A partita IVA the customer card would refuse or ask about is imported as
// the file gives it, and the form's report names its file, line and field
// as the imports name a fault; a right one, an empty one, another country's
// and a line whose code is taken are not named.
TEST_F(MasterImportsTest, APartitaIvaThatFailsItsCheckIsStoredAndNamedInTheReport) {
  // Number 6 is taken, so the sixth line is not imported and its short VAT number must stay out of
  // the report.
  addCustomer(6, QStringLiteral("GIA' PRESENTE"));
  registerArchiveExchangeForms(app.ctx());
  auto* f = dynamic_cast<creart*>(app.ctx().forms().show(QStringLiteral("creart")));
  ASSERT_TRUE(f);
  const QString customers = app.ctx().drives().toLocal(QStringLiteral("c:\\qem\\clienti.prn"));
  path = customers;
  ASSERT_TRUE(QDir().mkpath(QFileInfo(customers).path()));
  // The check digit of 0123456789: the digits in odd places add up to 20; those in even places,
  // doubled and less 9 where above 9, give 2+6+1+5+9 = 23. The sum 43 needs 7 to reach a multiple
  // of ten, so 01234567897 is right and 01234567890 is not.
  writeFile({customerLine("GIUSTA", "12 ", "01234567897"), customerLine("CIFRA", "12 ", "01234567890"),
             customerLine("CORTA", "12 ", "1234567"), customerLine("VUOTA", "12 ", ""),
             customerLine("ESTERA", "12 ", "DE123456789"), customerLine("PRESA", "12 ", "1234567")});
  test::click(f->Command2);
  // A doubtful VAT number does not fail the import, so it is told in the report of Label3 and not
  // in a message box.
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  // Five lines were added beside the customer already there.
  EXPECT_EQ(rows("clienti"), 6);
  EXPECT_EQ(field("SELECT piva FROM clienti WHERE codcliente = 2"), "01234567890");
  // The short number is stored at the full width of its column, 11 characters, in codfis as in
  // piva.
  EXPECT_EQ(field("SELECT codfis FROM clienti WHERE codcliente = 3"), QStringLiteral("1234567").leftJustified(11));
  const QString report = f->Label3->text();
  EXPECT_TRUE(report.contains(QStringLiteral("Il file %1, riga 2, campo partita IVA: la cifra di controllo della "
                                             "partita IVA non è corretta. L'anagrafica è stata aggiunta così: "
                                             "controllarla.")
                                  .arg(customers)))
      << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Il file %1, riga 3, campo partita IVA: \"1234567\" non è una partita "
                                             "IVA di 11 cifre.")
                                  .arg(customers)))
      << report.toStdString();
  for (const char* line : {"riga 1,", "riga 4,", "riga 5,", "riga 6,"})
    EXPECT_FALSE(report.contains(QString::fromLatin1(line))) << line << ": " << report.toStdString();

  // The suppliers' file the same way, the result naming the lines.
  writeFile({supplierLine(QStringLiteral("FORNITORE SPA"))});
  const ImportResult suppliers = importSuppliers(data, path, suppliersPlace);
  ASSERT_EQ(suppliers.outcome, ImportOutcome::Imported);
  // 09876543210 also needs 7 as its last digit, so the supplier is stored and its line is named.
  ASSERT_EQ(suppliers.unchecked.size(), 1);
  EXPECT_EQ(suppliers.unchecked.first().line, 1);
  EXPECT_EQ(suppliers.unchecked.first().field, kFieldImportVat);
  EXPECT_EQ(field("SELECT piva FROM fornitori WHERE codfornitore = 1"), "09876543210");
}

// An imported party is linked to its own sub-account (as its card makes
// it), never to another party's, and to payment term 23 only where the
// archive has it; the form's report says when it had not.
TEST_F(MasterImportsTest, AnImportedPartyGetsItsOwnSubAccountAndOnlyAPaymentTermThatExists) {
  for (const bool paymentThere : {false, true}) {
    SCOPED_TRACE(paymentThere ? "payment 23 in the archive" : "no payment 23");
    // Both passes import codes 1 and 2. Without emptying the tables, the second pass would find
    // the codes taken and add no one.
    for (const char* table : {"clienti", "fornitori", "pconti", "tabsca"})
      ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table))));
    if (paymentThere) ASSERT_TRUE(data.exec("INSERT INTO tabsca (tcod, tdsc) VALUES (23, 'RIBA 30 GG')"));
    // The suppliers' group and account, which a supplier's sub-account needs.
    ASSERT_TRUE(data.exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) VALUES "
                          "(1, 50, 0, 0, 'G', '', 'DEBITI VERSO FORNITORI'), (1, 50, 1, 0, 'C', '', 'FORNITORI')"));
    writeFile({customerLine("SUPERMERCATO ROSSI"), customerLine("BAR CENTRALE")});
    const ImportResult customers = importCustomers(data, path, today, customersPlace);
    ASSERT_EQ(customers.outcome, ImportOutcome::Imported);
    EXPECT_EQ(customers.paymentMissing, !paymentThere);
    writeFile({supplierLine(QStringLiteral("MOLINO")), supplierLine(QStringLiteral("CASEIFICIO"))});
    const ImportResult suppliers = importSuppliers(data, path, suppliersPlace);
    ASSERT_EQ(suppliers.outcome, ImportOutcome::Imported);
    EXPECT_EQ(suppliers.paymentMissing, !paymentThere);
    EXPECT_EQ(customers.withoutSubAccount + suppliers.withoutSubAccount, 0);
    // Where term 23 does not exist the code becomes 0, so no party points to a missing term.
    const QString payment = paymentThere ? QStringLiteral("23") : QStringLiteral("0");
    for (int code : {1, 2}) {
      SCOPED_TRACE(code);
      EXPECT_EQ(field("SELECT codpagamento || '/' || codpagamento2 FROM clienti WHERE codcliente = ?", {code}),
                payment + u'/' + payment);
      EXPECT_EQ(field("SELECT codpagamento FROM fornitori WHERE codfornitore = ?", {code}), payment);
      // No counter-account: the second customer is not booked to the first's account.
      EXPECT_EQ(field("SELECT COALESCE(cogru, 0) + COALESCE(cocon, 0) + COALESCE(cosot, 0) FROM clienti "
                      "WHERE codcliente = ?", {code}).toDouble(), 0.0);
      EXPECT_EQ(field("SELECT cogru + cocon + cosot FROM fornitori WHERE codfornitore = ?", {code}).toDouble(), 0.0);
      // The sub-account's number equals the customer's code, and clifo tells customers (C) from
      // suppliers (F).
      EXPECT_EQ(field("SELECT clifo FROM pconti WHERE codutente = 1 AND gruppo = 40 AND conto = 1 AND sottoco = ?",
                      {code}),
                "C");
      EXPECT_EQ(field("SELECT clifo FROM pconti WHERE codutente = 1 AND gruppo = 50 AND conto = 1 AND sottoco = ?",
                      {code}),
                "F");
    }
    // The sub-account takes the party's name, which the file fills to 40 characters, hence the
    // trim.
    EXPECT_EQ(field("SELECT descrizione FROM pconti WHERE gruppo = 40 AND sottoco = 2").trimmed(), "BAR CENTRALE");
  }
}

// Files written by other programs: any line end, an end-of-file character,
// a last empty line, UTF-8 text with its accents in their columns.
TEST_F(MasterImportsTest, LineEndsEndOfFileAndUtf8AreReadRight) {
  // For the letters used here Latin-1 and Windows-1252 have the same bytes, so toLatin1 gives a
  // valid ANSI file.
  const QByteArray a = customerLine("ROSSI").toLatin1(), b = customerLine("VERDI").toLatin1();
  const struct {
    const char* what;
    QByteArray bytes;
    const char* secondName;
  } cases[] = {
      {"CR LF", a + "\r\n" + b + "\r\n", "VERDI"},
      {"LF only", a + "\n" + b + "\n", "VERDI"},
      {"CR only", a + "\r" + b + "\r", "VERDI"},
      {"no end on the last line", a + "\r\n" + b, "VERDI"},
      {"an end-of-file character", a + "\r\n" + b + "\r\n\x1A", "VERDI"},
      {"what follows the end-of-file character", a + "\r\n" + b + "\r\n\x1A" + "GARBAGE\r\n", "VERDI"},
      {"a last empty line", a + "\r\n" + b + "\r\n\r\n", "VERDI"},
      {"UTF-8", a + "\r\n" + customerLine("CAFFÈ NERO DI PERÙ").toUtf8() + "\r\n", "CAFFÈ NERO DI PERÙ"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + a + "\n" + customerLine("SCIÀ").toUtf8(), "SCIÀ"},
      {"Windows-1252", a + "\r\n" + customerLine("CAFFÈ").toLatin1() + "\r\n", "CAFFÈ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(data.exec("DELETE FROM clienti"));
    test::writeFile(path, c.bytes);
    const ImportResult result = importCustomers(data, path, today, customersPlace);
    ASSERT_EQ(result.outcome, ImportOutcome::Imported) << result.badLine << " " << result.why.toStdString();
    // Neither the empty last line nor the text after the end-of-file character counts as a line.
    EXPECT_EQ(result.lines, 2);
    EXPECT_EQ(rows("clienti"), 2);
    EXPECT_EQ(field("SELECT dsccliente FROM clienti WHERE codcliente = 2"),
              QString::fromUtf8(c.secondName).leftJustified(40));
    // These fields stand behind the name and show that columns are counted in characters. "CAFFÈ
    // NERO DI PERÙ" has 18 characters but 20 bytes in UTF-8; counted in bytes, the post code would
    // be read two places off.
    EXPECT_EQ(field("SELECT cap || citta || '/' || agente FROM clienti WHERE codcliente = 2"),
              "00100" + QStringLiteral("ROMA").leftJustified(20) + "/12");
  }
}

TEST_F(MasterImportsTest, AFileThatCannotBeImportedWholeImportsNothingAndSaysWhere) {
  const QByteArray good = customerLine("A").toLatin1();
  QByteArray shifted = customerLine("B").toLatin1();
  // Everything behind the town moves one place to the left, and the fault is reported in the
  // agent, the line's last column, not in the town.
  shifted.remove(90, 1);  // a column lost in the town
  QByteArray tab = customerLine("C").toLatin1();
  tab[3] = '\t';
  QByteArray unassigned = customerLine("D").toLatin1();
  // Place 45 lies in the address, which runs from 40 to 76.
  unassigned[45] = char(0x81);
  QByteArray notUtf8 = customerLine("CAFFX").toLatin1();
  // Followed by a space, this byte starts no valid UTF-8 sequence. In the case where the line
  // before holds real UTF-8, it must be refused and not read as a Windows-1252 letter: one file is
  // not read in two encodings.
  notUtf8[4] = char(0xC8);  // È in Windows-1252
  const struct {
    const char* what;
    bool items;
    QByteArray bytes;
    ImportOutcome outcome;
    // Counted from 1; 0 where the file as a whole is refused and no field is named.
    int line;
    QString field;
  } cases[] = {
      {"cost not a number", true,
       (priceLine("A", "1", "8000000000017") + "\r\n" + priceLine("B", "1,2x", "8000000000024")).toLatin1(),
       ImportOutcome::BadLine, 2, kFieldImportCost},
      {"blank cost", true, priceLine("A", "", "8000000000017").toLatin1(), ImportOutcome::BadLine, 1, kFieldImportCost},
      {"EAN cut short", true, priceLine("A", "1", "80000").toLatin1(), ImportOutcome::BadLine, 1, kFieldImportEan},
      {"EAN too long for its field", true, priceLine("A", "1", "80000000000171").toLatin1(), ImportOutcome::BadLine,
       1, kFieldImportEan},
      {"agent not a number", false, good + "\r\n" + customerLine("B", "1X ").toLatin1(), ImportOutcome::BadLine, 2,
       kFieldImportAgent},
      {"agent too long", false, customerLine("A", "1234").toLatin1(), ImportOutcome::BadLine, 1, kFieldImportAgent},
      {"a column short", false, good + "\r\n" + shifted, ImportOutcome::BadLine, 2, kFieldImportAgent},
      {"cut at 150 characters", false, good.left(150), ImportOutcome::BadLine, 1, kFieldImportVat},
      {"a line of ten million characters", false, QByteArray(10'000'000, 'X'), ImportOutcome::BadLine, 1,
       kFieldImportAgent},
      {"blank line between two", false, good + "\r\n\r\n" + good, ImportOutcome::BadLine, 2, kFieldImportName},
      {"a tab in the name", false, tab, ImportOutcome::BadLine, 1, kFieldImportName},
      {"a NUL in the price list", true, priceLine("A", "1", "8000000000017").toLatin1().replace(12, 1, "\0", 1),
       ImportOutcome::BadLine, 1, kFieldImportDescription},
      {"a byte no Windows-1252 character has", false, unassigned, ImportOutcome::BadLine, 1, kFieldImportAddress},
      {"UTF-8, then a byte no UTF-8", false,
       customerLine("PERÙ").toUtf8() + "\r\n" + notUtf8, ImportOutcome::BadLine, 2,
       kFieldImportName},
      {"a character Windows-1252 has not", false, customerLine("ΩMEGA").toUtf8(), ImportOutcome::BadLine, 1,
       kFieldImportName},
      {"UTF-16", false, "\xFF\xFE" + QByteArray("A\0B\0"), ImportOutcome::NotText, 0, QString()},
      {"empty file", false, QByteArray(), ImportOutcome::EmptyFile, 0, QString()},
      {"only empty lines", false, "\r\n\r\n   \r\n", ImportOutcome::EmptyFile, 0, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::writeFile(path, c.bytes);
    const ImportResult result = c.items ? importItems(data, path, today) : importCustomers(data, path, today, customersPlace);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.badLine, c.line);
    EXPECT_EQ(result.badField, c.field) << result.why.toStdString();
    // No case writes a row, so the sum stays 0 through the whole loop without any clearing between
    // cases.
    EXPECT_EQ(rows("articoli") + rows("codean") + rows("clienti"), 0);
  }
  EXPECT_EQ(importItems(data, app.root() + QStringLiteral("/manca.txt"), today).outcome, ImportOutcome::NoFile);
  // A file far larger than any price list is not read at all.
  {
    // Resizing gives the file its length without writing its contents. The inner block ends before
    // the import, so the file is closed by then.
    QFile huge(path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(kMaxImportFileBytes + 1));
  }
  const ImportResult huge = importItems(data, path, today);
  EXPECT_EQ(huge.outcome, ImportOutcome::TooLarge);
  EXPECT_EQ(huge.size, kMaxImportFileBytes + 1);
}

TEST_F(MasterImportsTest, ARefusedRowOrAStopLeavesTheTablesAsTheyWere) {
  writeFile({priceLine("A", "1", "8000000000017"), priceLine("B", "2", "8000000000024")});
  // The refusal hits the barcode of the second item, code 22, after the first item was written;
  // both tables must still end empty.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse BEFORE INSERT ON codean WHEN NEW.codare = '22' "
                        "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  EXPECT_EQ(importItems(data, path, today).outcome, ImportOutcome::NotSaved);
  EXPECT_EQ(rows("articoli") + rows("codean"), 0);
  ASSERT_TRUE(data.exec("DROP TRIGGER refuse"));

  // The stop comes at the second line, so the work on the first has to be undone.
  EXPECT_EQ(importItems(data, path, today, [](int done, int, const QString&) { return done < 2; }).outcome,
            ImportOutcome::Stopped);
  EXPECT_EQ(rows("articoli") + rows("codean"), 0);

  QStringList statuses;
  EXPECT_EQ(importItems(data, path, today,
                        [&](int, int, const QString& status) {
                          statuses << status;
                          return true;
                        })
                .outcome,
            ImportOutcome::Imported);
  // One call for each line, with the description trimmed of the blanks that fill its column.
  EXPECT_EQ(statuses, (QStringList{"A", "B"}));
}

// The form reads the files where the old paths put them: a damaged file is
// said with its line and field and nothing is written; a good one is.
TEST_F(MasterImportsTest, TheFormSaysWhereAFileIsDamagedAndImportsAGoodOne) {
  registerArchiveExchangeForms(app.ctx());
  auto* f = dynamic_cast<creart*>(app.ctx().forms().show(QStringLiteral("creart")));
  ASSERT_TRUE(f);
  const QString customers = app.ctx().drives().toLocal(QStringLiteral("c:\\qem\\clienti.prn"));
  // The hint names the buttons there are and the files they read; no
  // percentage is shown that no import applies.
  EXPECT_TRUE(f->Label4->text().contains(customers)) << f->Label4->text().toStdString();
  EXPECT_TRUE(f->Label4->text().contains(QStringLiteral("Clienti")));
  EXPECT_FALSE(f->Label4->text().contains(QStringLiteral("OK")));
  // isVisibleTo tells whether the field would show if the form did, so the answer does not depend
  // on the form being on the screen.
  EXPECT_FALSE(f->percw->isVisibleTo(f));
  QByteArray damaged = customerLine("ROSSI").toLatin1() + "\r\n" + customerLine("VERDI").toLatin1();
  // The first line takes 160 bytes and its line end 2, so the second starts at 162 and byte 170 is
  // the ninth of its name, in the blanks after VERDI.
  damaged[170] = '\x1B';  // a control character in the second line's name
  test::writeFile(customers, damaged);
  test::click(f->Command2);
  // The last two texts are given in one arg call, so that a percent mark inside the first cannot
  // be taken as the place of the second.
  EXPECT_EQ(app.msgs().lastText(), kMsgImportBadLine.arg(customers).arg(2).arg(
                                       kFieldImportName, kWhyImportControl.arg(27)));
  // The first line was good, yet it is not written either.
  EXPECT_EQ(rows("clienti"), 0);
  EXPECT_TRUE(f->Label3->isHidden());

  // The message of the damaged file would otherwise still be there when the good import is checked
  // for having shown none.
  app.msgs().clear();
  test::writeFile(app.ctx().drives().toLocal(QStringLiteral("c:\\brix\\listino.txt")),
                  (priceLine("PANE", "1,5", "8000000000017") + "\n" + priceLine("LATTE", "1", "8000000000024")).toLatin1());
  test::click(f->Cmd_ric);
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  EXPECT_EQ(rows("articoli"), 2);
  EXPECT_EQ(f->nrartw->text(), "2");
  EXPECT_FALSE(f->Label3->isHidden());
  // The bar is hidden again once the import is over, while the report stays in sight.
  EXPECT_TRUE(f->ProgressBar1->isHidden());
}

}  // namespace
}  // namespace orva::exchange
