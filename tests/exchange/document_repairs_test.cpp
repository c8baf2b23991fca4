/*
 * Runs each archive repair on a few rows made for it and reads the tables back as text. The rows
 * come in pairs: some that the repair must change and close neighbours that it must not touch,
 * such as another company, year, series or customer. Each repair gives back a MaintenanceRun with
 * its outcome, and the tests also look at its refusal text or its count of written rows. Where a
 * repair is refused or cannot be saved, some tests check that the rows are as they were before.
 */
#include <gtest/gtest.h>

#include "exchange/archive_exports_fixture.h"
#include "exchange/maintenance/DocumentRepairs.h"

namespace orva::exchange {
namespace {

using RepairOutcome = MaintenanceRun::Outcome;

// Adds to the shared archive a reader that turns rows into short strings and a builder for
// delivery note lines.
class DocumentRepairTest : public test::ArchiveExportsFixture {
 protected:
  // Gives one string for each row, its fields trimmed and joined by a bar. A null reads as empty
  // text, so a missing date shows as two bars together, as in "1|3|1||VECCHIO|0".
  QStringList column(const QString& sql) {
    QStringList out;
    auto rs = db::Recordset::query(data, sql);
    for (; !rs.eof(); rs.moveNext()) {
      QStringList fields;
      for (int i = 0; i < rs.fieldCount(); ++i) fields << rs.text(rs.fieldName(i)).trimmed();
      out << fields.join(u'|');
    }
    return out;
  }
  void addNoteLine(int company, int year, int number, const char* series, int line, const QVariant& item) {
    addRow("bolmo", {{"codute", company}, {"bannoc", year}, {"bnumer", number}, {"codtipdoc", series},
                     {"bns", line}, {"articoli", item}, {"quantita", 2.0}, {"prezzo", 1.5}, {"totrig", 3.0}});
  }
};

TEST_F(DocumentRepairTest, NoteLinesOfTheTypedCustomerAndYearTakeTheNewCodeWhereTheBeginningMatchesAsTyped) {
  // The new code must exist as an item; the last part of this test shows the refusal when it does
  // not.
  addRow("articoli", {{"codart", "B024"}});
  addNote(5, 2008, 27, 0);
  // The match is on the beginning of the code and minds capitals: of these five lines the first
  // alone changes. "C" is shorter than the typed beginning and stays.
  const struct {
    int line;
    const char* item;
    const char* after;
  } lines[] = {{1, "C8001", "B024"}, {2, "c8001", "c8001"}, {3, "XC8", "XC8"}, {4, "C", "C"}, {5, "", ""}};
  for (const auto& l : lines) addNoteLine(kCompany, 2008, 5, "BO", l.line, QString::fromLatin1(l.item));
  // Same year and number, another customer's note of another series; and another company.
  addRow("bolte", {{"codutente", kCompany}, {"anno", 2008}, {"numero", 5}, {"codtipdoc", "B2"}, {"cliente", 28}});
  addNoteLine(kCompany, 2008, 5, "B2", 1, "C8001");
  // The repair takes no company, so the same customer's note in company 2 is changed too. That
  // makes the two written rows.
  addRow("bolte", {{"codutente", 2}, {"anno", 2008}, {"numero", 9}, {"codtipdoc", "BO"}, {"cliente", 27}});
  addNoteLine(2, 2008, 9, "BO", 1, "C8777");

  const MaintenanceRun run = repairNoteItemCodes(data, {27, 2008, "C8", "B024"});
  ASSERT_EQ(run.outcome, RepairOutcome::Done) << run.refusal.toStdString();
  // Series B2 sorts before BO, so the other customer's line comes first within company 1.
  QStringList expected{"1|B2|1|C8001"};
  for (const auto& l : lines) expected << QStringLiteral("1|BO|%1|%2").arg(l.line).arg(QLatin1String(l.after));
  expected << "2|BO|1|B024";
  EXPECT_EQ(column("SELECT codute, codtipdoc, bns, articoli FROM bolmo ORDER BY codute, codtipdoc, bns"), expected);
  EXPECT_EQ(run.written, 2);
  // Only the code changes.
  EXPECT_EQ(column("SELECT quantita, prezzo, totrig FROM bolmo WHERE bns = 1 AND codtipdoc = 'BO' AND codute = 1"),
            QStringList{"2|1.5|3"});

  // The beginning B0 matches the two lines just rewritten, so the refusal is due to the unknown
  // code ZZZ alone, and the count of 2 shows that nothing was changed.
  const MaintenanceRun unknown = repairNoteItemCodes(data, {27, 2008, "B0", "ZZZ"});
  EXPECT_EQ(unknown.outcome, RepairOutcome::Refused);
  EXPECT_TRUE(unknown.refusal.contains("ZZZ"));
  EXPECT_EQ(column("SELECT COUNT(*) FROM bolmo WHERE articoli = 'B024'"), QStringList{"2"});
}

TEST_F(DocumentRepairTest, CounterInvoiceLinesTakeTheirHeadersDataAndTheMarkOnlyWhereTheSupplierAsks) {
  addRow("fornitori", {{"codfornitore", 1}, {"dscfornitore", "AGGIORNA SPA"}, {"aggcosti", "S"}});
  addRow("fornitori", {{"codfornitore", 2}, {"dscfornitore", "NON AGGIORNA"}, {"aggcosti", "N"}});
  addRow("testaof", {{"codutente", kCompany}, {"anno", 2011}, {"numero", 1}, {"codfor", 1},
                     {"dataor", QDate(2011, 3, 4)}, {"dscfornitore", "AGGIORNA SPA"}});
  addRow("testaof", {{"codutente", kCompany}, {"anno", 2011}, {"numero", 2}, {"codfor", 2},
                     {"dataor", QDate(2011, 5, 6)}, {"dscfornitore", "NON AGGIORNA"}});
  // The old supplier name and the missing date show whether the header's data reached the line.
  const auto line = [&](int company, int number, int bns, int mark) {
    addRow("ordinif", {{"codutente", company}, {"bannoc", 2011}, {"bnumer", number}, {"bns", bns},
                       {"commesso", mark}, {"dscfornitore", "VECCHIO"}});
  };
  line(kCompany, 1, 1, 0);  // supplier "S": marked
  line(kCompany, 2, 1, 0);  // supplier "N": keeps 0
  line(kCompany, 2, 2, 1);  // and keeps a mark it had
  line(kCompany, 3, 1, 0);  // no header: unchanged
  line(2, 1, 1, 0);         // another company: unchanged

  const MaintenanceRun run = repairCounterInvoiceLines(data, kCompany);
  ASSERT_EQ(run.outcome, RepairOutcome::Done);
  // Date and name come from the header whatever the supplier asks. The mark is set for a supplier
  // with "S" and otherwise left as it is: it is not cleared where it was already 1.
  EXPECT_EQ(column("SELECT codutente, bnumer, bns, bdator, dscfornitore, commesso FROM ordinif "
                   "ORDER BY codutente, bnumer, bns"),
            (QStringList{"1|1|1|2011-03-04|AGGIORNA SPA|1", "1|2|1|2011-05-06|NON AGGIORNA|0",
                         "1|2|2|2011-05-06|NON AGGIORNA|1", "1|3|1||VECCHIO|0", "2|1|1||VECCHIO|0"}));
}

TEST_F(DocumentRepairTest, InvoicesTakeTheirCustomersAgentAndInvoiceToCustomer) {
  // Agent 3 and invoice-to customer 9 differ from the 1 and 1 the invoices start with, so a value
  // not copied shows up.
  addRow("clienti", {{"codcliente", 5}, {"dsccliente", "CON AGENTE"}, {"agente", 3}, {"codfat", 9}});
  addInvoice(1, "I1", QDate(2011, 1, 10), 5, {{"agente", 1}, {"codfat", 1}});
  // With no customer to copy from, both fields become 0; the old values are not kept.
  addInvoice(2, "I1", QDate(2011, 1, 11), 404, {{"agente", 1}, {"codfat", 1}});  // customer gone
  ASSERT_EQ(repairInvoiceAgents(data).outcome, RepairOutcome::Done);
  EXPECT_EQ(column("SELECT numero, agente, codfat FROM fatte ORDER BY numero"), (QStringList{"1|3|9", "2|0|0"}));
}

TEST_F(DocumentRepairTest, OrderItemLinesTakeTheirTotalLessTheirDiscountsAndTextLinesStay) {
  // Each line starts with the wrong total 99 and a second discount of 50, so a line the repair
  // passes over still shows 99.
  const auto line = [&](int bns, const QVariant& kind, double quantity, double price, double discount) {
    addRow("movimenti", {{"codute", kCompany}, {"bannoc", 2011}, {"bnumer", 1}, {"bns", bns}, {"tipmov", kind},
                         {"quantita", quantity}, {"prezzo", price}, {"sconto", discount}, {"sconto2", 50.0},
                         {"totrig", 99.0}});
  };
  line(1, "NO", 0, 0, 0);
  line(2, "AR", 3, 2.5, 10);
  line(3, QVariant(), 1.005, 1, 0);  // a line of no kind becomes an item line
  ASSERT_EQ(repairOrderLines(data).outcome, RepairOutcome::Done);
  // The second discount comes off what the first left: 7,50 less 10% is
  // 6,75, less 50% 3,375; 1,005 to the cent is 1,00, less 50% 0,50.
  EXPECT_EQ(column("SELECT bns, tipmov, totrig FROM movimenti ORDER BY bns"),
            (QStringList{"1|NO|99", "2|AR|3.375", "3|AR|0.5"}));

  // 900000000 x 900000000 is 8.1 x 10^17, more than the repair accepts as a total. It is refused,
  // and the text names the order by number and year.
  addRow("movimenti", {{"codute", kCompany}, {"bannoc", 2011}, {"bnumer", 7}, {"bns", 1}, {"tipmov", "AR"},
                       {"quantita", 900000000.0}, {"prezzo", 900000000.0}});
  const MaintenanceRun refused = repairOrderLines(data);
  EXPECT_EQ(refused.outcome, RepairOutcome::Refused);
  EXPECT_TRUE(refused.refusal.contains("7/2011")) << refused.refusal.toStdString();
}

TEST_F(DocumentRepairTest, TheUnlockTakesTheCompanysInvoicesOfTheYearUpToTheDate) {
  // The invoice's year is taken from its date, so the two cannot disagree.
  const auto invoice = [&](int company, int number, const QDate& date, const char* lock) {
    addRow("fatte", {{"codutente", company}, {"anno", date.year()}, {"numero", number}, {"codtipdoc", "I1"},
                     {"dataor", date}, {"fl1ts", lock}});
  };
  invoice(kCompany, 1, QDate(2011, 1, 5), "T");
  invoice(kCompany, 2, QDate(2011, 12, 31), "T");
  invoice(kCompany, 3, QDate(2010, 12, 31), "T");  // another year
  invoice(2, 4, QDate(2011, 6, 1), "T");           // another company
  // Invoice 2 is of the same company and year but later than 30 June, so it stays locked.
  ASSERT_EQ(unlockInvoices(data, kCompany, 2011, QDate(2011, 6, 30)).outcome, RepairOutcome::Done);
  EXPECT_EQ(column("SELECT numero, fl1ts FROM fatte ORDER BY numero"), (QStringList{"1|F", "2|T", "3|T", "4|T"}));
  // The last day is included. The count is 2 although invoice 1 was already unlocked: it counts
  // the rows the repair covers, not those whose value changes.
  ASSERT_EQ(unlockInvoices(data, kCompany, 2011, QDate(2011, 12, 31)).written, 2);
  EXPECT_EQ(column("SELECT numero, fl1ts FROM fatte ORDER BY numero"), (QStringList{"1|F", "2|F", "3|T", "4|T"}));

  // A refusal midway leaves every invoice as it was.
  invoice(kCompany, 5, QDate(2011, 2, 1), "T");
  invoice(kCompany, 6, QDate(2011, 2, 2), "T");
  // The trigger fails on invoice 6 alone, so invoice 5 may already have been updated when the
  // error comes. It must go back to "T" with the rest.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse BEFORE UPDATE ON fatte WHEN OLD.numero = 6 "
                        "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  EXPECT_EQ(unlockInvoices(data, kCompany, 2011, QDate(2011, 12, 31)).outcome, RepairOutcome::NotSaved);
  EXPECT_EQ(column("SELECT numero, fl1ts FROM fatte WHERE numero >= 5 ORDER BY numero"), (QStringList{"5|T", "6|T"}));
}

TEST_F(DocumentRepairTest, AFirstNoteRowPaysTheFirstInstalmentOfItsDocumentWhenTheAmountsAgree) {
  // Adds an unpaid instalment; payment date and settled amount are left out, so they read as empty
  // until the repair fills them.
  const auto due = [&](int code, const char* number, int instalment, double amount) {
    addRow("scadenze", {{"codutente", kCompany}, {"codscadenza", code}, {"tipmov", "C"}, {"annopa", 2011},
                        {"numpa", number}, {"nrata", instalment}, {"importo", amount}, {"pagato", "No"}});
  };
  due(1, "A100", 1, 100.0);
  // Same document and same amount as the first instalment: the instalment number alone decides
  // that this one stays unpaid.
  due(2, "A100", 2, 100.0);
  due(3, "A200", 1, 100.0);
  // The year is text here and a number in scadenze; the two must still match.
  const auto paid = [&](int code, const char* number, double amount) {
    addRow("pnota", {{"codutente", kCompany}, {"codpnota", code}, {"nriga", 1}, {"numpa", number},
                     {"annopa", "2011"}, {"importoa", amount}, {"datare", QDate(2011, 7, 1)}});
  };
  paid(1, "A100", 100.0);
  // One cent less than the 100.00 due, which is enough to leave the instalment unpaid.
  paid(2, "A200", 99.99);
  ASSERT_EQ(markPaidDueDates(data, kCompany).outcome, RepairOutcome::Done);
  // The paid instalment takes its date from the first note row, 1 July 2011, and 100 as the
  // settled amount.
  EXPECT_EQ(column("SELECT codscadenza, pagato, datapagamento, impsal FROM scadenze ORDER BY codscadenza"),
            (QStringList{"1|Si|2011-07-01|100", "2|No||", "3|No||"}));
}

}  // namespace
}  // namespace orva::exchange
