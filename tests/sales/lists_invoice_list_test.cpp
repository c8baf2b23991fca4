#include <QLineEdit>
#include <functional>
#include <QPushButton>
#include <QRadioButton>

#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentPick.h"
#include "documents/DocumentChange.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/QueryGrid.h"
#include "sales/invoices/fat03.h"
#include "sales/lists/InvoiceList.h"
#include "sales/lists/fat01.h"
#include "sales/lists_fixture.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "support/StandInPrintForm.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

// Four of the documents match the usual selection (FATTIMM, series FA, kYear); the other three
// each miss it in a different way, so a dropped condition shows up as an extra number.
class InvoiceListTest : public test::ListsFixture {
 protected:
  void SetUp() override {
    ListsFixture::SetUp();
    app.ctx().forms().registerForm(QStringLiteral("fat03"), [this] { return new fat03(app.ctx()); });
    addInvoice({1, QDate(2012, 1, 10), 5, 100, 22});
    // Delivered to customer 6 but invoiced to 5: the one row that tells the "cliente" condition
    // from the "codfat" one.
    addInvoice({2, QDate(2012, 2, 10), 6, 50, 11, "FATTIMM", "FA", kYear, 5, "VERDI SPA"});
    addInvoice({3, QDate(2012, 3, 10), 5, 10, 2.2});
    addInvoice({4, QDate(2012, 3, 31), 6, 1000, 220, "FATTIMM", "FA", kYear, 0, "O'HARA & C."});
    // Shares number 1 with the first invoice and differs by series and type, which is why the SQL
    // in these tests names codtipdoc beside the number.
    addInvoice({1, QDate(2012, 3, 12), 5, 40, 8.8, "NCREDCLI", "NC"});
    // Kept out of the lists by its year alone.
    addInvoice({5, QDate(2011, 12, 30), 5, 7, 0.7, "FATTIMM", "FA", 2011});
    // Same series and year as invoices 1 to 4, so only the type condition keeps it out.
    addInvoice({9, QDate(2012, 4, 1), 5, 3, 0.3, "FATTDIFF", "FA"});
  }
  // The invoice list as fat03's "Gestione" opens it with the boxes as
  // `fill` leaves them: its numbers.
  template <class Fill>
  QStringList listed(Fill fill) {
    app.ws().docsel = "FATTIMM";
    auto* selection = open<fat03>("fat03");
    fill(selection);
    test::click(selection->Command1);
    auto* list = app.ctx().forms().findAs<fat01>("fat01");
    // A marker in place of the numbers lets the caller's comparison fail with a readable value
    // instead of dereferencing null.
    if (!list) return {QStringLiteral("no list")};
    // Column 1 of the grid holds the document number; it is read before the list closes.
    const QStringList numbers = column(list->flex1, 1);
    list->close();
    app.ctx().forms().close(QStringLiteral("fat03"));
    return numbers;
  }
  // A print form standing in for `name`, keeping what it is handed.
  void printStandIn(const QString& name) {
    app.ctx().forms().registerForm(name, [this, name] { return new test::StandInPrintForm(app.ctx(), name); });
  }
  // Null until the form has been opened, so callers assert on the result before reading what was
  // handed over.
  test::StandInPrintForm* printOpened(const char* name) {
    return app.ctx().forms().findAs<test::StandInPrintForm>(QString::fromLatin1(name));
  }
};

TEST_F(InvoiceListTest, TheSelectionsConditionsChooseTheListedInvoices) {
  struct Case {
    const char* what;
    std::function<void(fat03*)> fill;
    QStringList numbers;
  } cases[] = {
      {"all of the type, series and year, by number", [](fat03*) {}, {"1", "2", "3", "4"}},
      {"a date range, its last day included",
       [](fat03* f) {
         // Both bounds fall on invoice dates, 2 on 10/02 and 4 on 31/03, so treating either end as
         // exclusive would lose one of the three numbers.
         f->data1w->setText("10/02/2012");
         f->data2w->setText("31/03/2012");
       },
       {"2", "3", "4"}},
      {"a number range", [](fat03* f) { f->numer1w->setText("2"); f->numer2w->setText("3"); }, {"2", "3"}},
      {"only a last number", [](fat03* f) { f->numer2w->setText("1"); }, {"1"}},
      {"the customer's own invoices", [](fat03* f) { f->codcliw->setText("5"); }, {"1", "3"}},
      {"invoiced to the customer",
       [](fat03* f) {
         // With the option rag on, code 5 is matched against the customer invoiced: invoices 1 and
         // 3 have codfat 0 and drop out, while 2 comes in although its own customer is 6.
         f->codcliw->setText("5");
         test::click(f->rag);
       },
       {"2"}},
      {"a name with an apostrophe, without a code",
       [](fat03* f) {
         // A code of 0 counts as no code, which leaves the name to choose. The apostrophe would
         // end a quoted SQL text early if the name were pasted into the statement.
         f->codcliw->setText("0");
         f->descliw->setText("O'HARA & C.");
       },
       {"4"}},
      {"a code decides over a name",
       [](fat03* f) {
         // VERDI SPA is on invoice 2 of customer 6. Joining both conditions would list nothing and
         // going by name would list 2, so 1 and 3 show that the name is ignored.
         f->codcliw->setText("5");
         f->descliw->setText("VERDI SPA");
       },
       {"1", "3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(listed(c.fill), c.numbers) << c.what;
}

// The same selection form is used twice, so a bound remembered from the first list would show in
// the second as the missing invoices 1 and 4.
TEST_F(InvoiceListTest, AnEmptiedDateBoxIsNoBoundOnTheNextList) {
  app.ws().docsel = "FATTIMM";
  auto* selection = open<fat03>("fat03");
  selection->data1w->setText("10/02/2012");
  selection->data2w->setText("10/03/2012");
  test::click(selection->Command1);
  auto* list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(column(list->flex1, 1), QStringList({"2", "3"}));
  list->close();  // the selection comes back as the user left it
  selection->data1w->clear();
  selection->data2w->clear();
  test::click(selection->Command1);
  list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(column(list->flex1, 1), QStringList({"1", "2", "3", "4"}));
}

// An invoice written or deleted in the program is in the open list, or out
// of it, as the write commits; a write of another kind of document reads
// nothing (invoice 6, put in the file by another clerk, stays out until an
// invoice is written here).
TEST_F(InvoiceListTest, TheOpenListReadsItselfAgainWhenAnInvoiceChanges) {
  app.ws().docsel = "FATTIMM";
  test::click(open<fat03>("fat03")->Command1);
  auto* list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_NE(list, nullptr);
  // Row 2 is invoice 3; standing away from the first row makes a lost position visible after the
  // reload.
  list->flex1->setCurrentIndex(list->rows().index(2, 0));
  // Copies invoice 1 of series FA under number 6. It goes through the other clerk's connection,
  // not through data, so the open list is not told of it.
  ASSERT_TRUE(app.otherClerk().exec(
      "INSERT INTO fatte (codutente, anno, numero, codtipdoc, tipodoc, dataor, cliente, dsccliente, totimp, totiva, "
      "totale, fl1ts, codlis) SELECT codutente, anno, 6, codtipdoc, tipodoc, ?, cliente, dsccliente, 1, 0.22, 1.22, "
      "fl1ts, codlis FROM fatte WHERE numero = 1 AND codtipdoc = 'FA' AND anno = ?",
      {QDate(2012, 4, 2), kYear}));
  addNoteAs(9, QDate(2012, 4, 2));
  EXPECT_EQ(column(list->flex1, 1), QStringList({"1", "2", "3", "4"}));
  // The write touches invoice 6 itself, but what brings the row in is the rereading of the whole
  // list that follows an invoice write.
  ASSERT_TRUE(data.exec("UPDATE fatte SET totimp = 1 WHERE numero = 6 AND codtipdoc = 'FA'"));
  // The list rereads itself only once the action is over, so this has to come between the write
  // and the check.
  test::afterTheAction();
  EXPECT_EQ(column(list->flex1, 1), QStringList({"1", "2", "3", "4", "6"}));
  EXPECT_EQ(list->flex1->currentIndex().row(), 2) << "the row it stood on";
  ASSERT_TRUE(data.exec("DELETE FROM fatte WHERE numero = 2 AND codtipdoc = 'FA'"));
  test::afterTheAction();
  EXPECT_EQ(column(list->flex1, 1), QStringList({"1", "3", "4", "6"}));
}

TEST_F(InvoiceListTest, ATypeKeptFromAnotherSelectionGivesWayToTheInvoicesOwn) {
  struct Case {
    const char* kept;
    const char* taken;
  } cases[] = {
      {"DDTVEN", "FATTIMM"},    // the delivery-note selection left open
      {"FATTDIFF", "FATTDIFF"},  // an invoice type chosen before stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    app.ws().docsel = c.kept;
    auto* selection = open<fat03>("fat03");
    EXPECT_EQ(app.ws().docsel.trimmed(), c.taken);
    // The combo must agree with the working state, or the user would see one type and list
    // another. Types are trimmed because the file pads them to 13 characters.
    EXPECT_EQ(selection->DBCombo1->currentData().toString().trimmed(), c.taken);
    app.ctx().forms().close(QStringLiteral("fat03"));
  }
}

// "Gestione" hands the list the type and series the selection shows, even
// when another form has since left others in the working state.
TEST_F(InvoiceListTest, TheListTakesTheSelectionsTypeNotOneLeftByAnotherForm) {
  app.ws().docsel = "FATTIMM";
  auto* selection = open<fat03>("fat03");
  selection->typeChosen(selection->DBCombo1->findData("NCREDCLI", Qt::UserRole, Qt::MatchFixedString));
  app.ws().docsel = "FATTIMM";  // another selection, open meanwhile
  app.ws().numsel = "FA";
  test::click(selection->Command1);
  auto* list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->filter().type, "NCREDCLI");
  // Nothing here sets NC: choosing the credit-note type brought its series along, and the FA put
  // in numsel afterwards did not replace it.
  EXPECT_EQ(list->filter().series, "NC");
  EXPECT_EQ(column(list->flex1, 1), QStringList({"1"}));
}

// A zero company is still a condition and not "any company", otherwise the rows of kCompany would
// be listed.
TEST_F(InvoiceListTest, ACompanyOfZeroListsNothingAndTheSqlStaysWhole) {
  InvoiceListFilter f;
  f.company = 0;
  f.year = kYear;
  f.series = "FA";
  f.type = "FATTIMM";
  f.from = QDate(2012, 1, 1);
  f.numberFrom = 1;
  f.customer = 5;
  const ListQuery q = invoiceListQuery(f);
  EXPECT_TRUE(q.sql.contains(" WHERE codutente = ? AND anno = ?"));
  // Each optional condition has to add its placeholder and its parameter together; a mismatch
  // would shift the values bound after it.
  EXPECT_EQ(q.sql.count('?'), q.params.size());
  auto rs = db::Recordset::query(data, q.sql, q.params);
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(invoiceListTotals(data, f).documents, 0);
}

TEST_F(InvoiceListTest, TotalsAddTheListedAmountsAndShowTheBoxes) {
  // Only the VAT column is emptied; the stored total of invoice 3 stays 12,20. The total box
  // therefore shows 1.415,20, the sum of the totale column, and not 1.160,00 + 253,00 = 1.413,00.
  ASSERT_TRUE(data.exec("UPDATE fatte SET totiva = NULL WHERE numero = 3 AND codtipdoc = 'FA'"));
  app.ws().docsel = "FATTIMM";
  auto* selection = open<fat03>("fat03");
  test::click(selection->Command1);
  auto* list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->timpw->isHidden());
  test::click(list->Command5);
  EXPECT_FALSE(list->timpw->isHidden());
  EXPECT_EQ(list->timpw->text(), "1.160,00");
  EXPECT_EQ(list->tivaw->text(), "253,00");   // the empty VAT of invoice 3 adds nothing
  EXPECT_EQ(list->totaw->text(), "1.415,20");
}

TEST_F(InvoiceListTest, APickOpensTheInvoiceOrCreditNoteEntryOnTheRowsDocument) {
  app.ws().docsel = "FATTIMM";
  test::click(open<fat03>("fat03")->Command1);
  auto* list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_TRUE(list);
  // "Gestione " without touching the grid: the first row.
  test::click(list->Command4);
  test::DocumentEntryStandIn* entry = openedEntry("fat02");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->handed.key.company, kCompany);
  EXPECT_EQ(entry->handed.key.number, 1);
  EXPECT_EQ(entry->handed.key.year, kYear);
  EXPECT_EQ(entry->handed.key.series, "FA");
  EXPECT_EQ(entry->handed.type, "FATTIMM");
  entry->close();
  list->close();

  // A credit-note list: its rows open the credit-note entry, the working
  // year untouched.
  app.ws().docsel = "NCREDCLI";
  auto* selection = open<fat03>("fat03");
  selection->typeChosen(selection->DBCombo1->findData("NCREDCLI"));
  test::click(selection->Command1);
  list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_TRUE(list);
  ASSERT_EQ(column(list->flex1, 1), QStringList{"1"});
  app.ws().annolav = kYear;
  list->gestione();
  test::DocumentEntryStandIn* credit = openedEntry("fat04");
  ASSERT_TRUE(credit);
  EXPECT_EQ(credit->handed.key.series, "NC");
  EXPECT_EQ(credit->handed.key.year, kYear);
  EXPECT_EQ(credit->handed.type, "NCREDCLI");
  EXPECT_EQ(app.ws().annolav, kYear);
  // The invoice entry was closed above, so finding it open here would mean the credit note went to
  // the wrong form.
  EXPECT_FALSE(isOpen("fat02"));
}

TEST_F(InvoiceListTest, APickOfADocumentDeletedMeanwhileOpensNothingAndCreatesNothing) {
  app.ws().docsel = "FATTIMM";
  test::click(open<fat03>("fat03")->Command1);
  auto* list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_TRUE(list);
  // Deleted on the other connection, so the list still shows the row and the pick itself has to
  // find out that the document is gone.
  ASSERT_TRUE(app.otherClerk().exec("DELETE FROM fatte WHERE numero = 1 AND codtipdoc = 'FA'"));
  app.msgs().clear();
  list->openRow(0);
  EXPECT_FALSE(isOpen("fat02"));
  EXPECT_EQ(app.msgs().texts(), QStringList{documents::kMsgPickedDocumentMissing});
  // Guards against an entry form that, handed a missing key, would write the document anew.
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte WHERE numero = 1 AND codtipdoc = 'FA'"), 0);
}

TEST_F(InvoiceListTest, AnEmptyListRefusesEveryPickAndClosingShowsTheSelection) {
  standIn("prt10");
  app.ws().docsel = "FATTIMM";
  auto* selection = open<fat03>("fat03");
  // Above every number in the file, so the list opens without rows.
  selection->numer1w->setText("500");
  test::click(selection->Command1);
  auto* list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_TRUE(list);
  app.msgs().clear();
  test::click(list->Command4);
  test::click(list->Command1);
  list->pressKey(list->flex1, Qt::Key_Return);
  // One message for each of the three ways to pick: the entry button, the reprint button and
  // Return in the grid.
  EXPECT_EQ(app.msgs().texts(), QStringList(3, QStringLiteral("Attenzione!    Devi prima selezionere una Fattura")));
  EXPECT_FALSE(isOpen("fat02"));
  EXPECT_FALSE(isOpen("prt10"));
  test::click(list->Command5);
  // With no rows the total box appears but stays blank instead of showing a zero.
  EXPECT_EQ(list->totaw->text(), "");
  EXPECT_FALSE(list->totaw->isHidden());
  list->close();
  EXPECT_TRUE(isOpen("fat03"));
}

// The layout kept in prgfat decides which print form opens; a single reprint is handed over as a
// range whose first and last number are the same.
TEST_F(InvoiceListTest, ReprintHandsTheChosenNumberToThePrintFormOfTheLayout) {
  struct Case {
    const char* layout;
    const char* form;
  } cases[] = {{"1", "prt10a"}, {"2", "ddc05"}, {"A", "ddc05a"}, {"8", "prt10c"}};
  for (const Case& c : cases) {
    printStandIn(QString::fromLatin1(c.form));
    app.ws().prgfat = c.layout;
    app.ws().docsel = "FATTIMM";
    test::click(open<fat03>("fat03")->Command1);
    auto* list = app.ctx().forms().findAs<fat01>("fat01");
    ASSERT_TRUE(list);
    // Row 2 is invoice 3, distinct from both the first row and the 9 put in the working state
    // below.
    list->flex1->setCurrentIndex(list->flex1->model()->index(2, 0));
    // What another form left in the working state is not the invoice chosen.
    app.ws().nrdal = 9;
    app.ws().nral = 9;
    test::click(list->Command1);
    test::StandInPrintForm* print = printOpened(c.form);
    ASSERT_TRUE(print) << c.layout;
    EXPECT_EQ(print->handOvers, 1);
    EXPECT_EQ(print->handed.first.number, 3);
    EXPECT_EQ(print->handed.last.number, 3);
    EXPECT_EQ(print->handed.first.series.trimmed(), "FA");
    EXPECT_EQ(print->handed.type.trimmed(), "FATTIMM");
    print->close();
    list->close();
  }
}

TEST_F(InvoiceListTest, StampaFattureHandsTheChosenInvoiceAndItsSeriesToTheRangePrint) {
  printStandIn(QStringLiteral("prt09"));
  app.ws().docsel = "FATTIMM";
  test::click(open<fat03>("fat03")->Command1);
  auto* list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->Command7->isEnabled());
  EXPECT_EQ(list->Command7->text(), "Stampa Fatture");
  list->flex1->setCurrentIndex(list->flex1->model()->index(2, 0));
  test::click(list->Command7);
  test::StandInPrintForm* print = printOpened("prt09");
  ASSERT_TRUE(print);
  EXPECT_EQ(print->handed.first.number, 3);
  EXPECT_EQ(print->handed.last.number, 3);
  EXPECT_EQ(print->handed.first.series.trimmed(), "FA");
}

// The total boxes are never opened here, so the printed sums cannot have been taken from them.
TEST_F(InvoiceListTest, TheListPrintsItsInvoicesWithTheirSumsWhateverTheTotalBoxesShow) {
  app.ws().docsel = "FATTIMM";
  auto* selection = open<fat03>("fat03");
  test::click(selection->Command1);
  auto* list = app.ctx().forms().findAs<fat01>("fat01");
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->Command2->isEnabled());
  test::click(list->Command2);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_NE(r->find("ELENCO FATTURE", true), nullptr);
  EXPECT_NE(r->find("O'HARA & C.", true), nullptr);
  // Invoices 1 to 4: 1160 taxable, 255,20 VAT.
  EXPECT_NE(r->find("1.160,00"), nullptr);
  EXPECT_NE(r->find("255,20"), nullptr);
  EXPECT_NE(r->find("1.415,20"), nullptr);
  // Pins the horizontal place of the taxable sum, so a shifted column fails even when the figures
  // are right.
  EXPECT_EQ(r->find("1.160,00")->x(), 190);
  // One for each listed invoice; the FATTDIFF and the 2011 invoice must not be printed.
  EXPECT_EQ(r->findAll("FATTIMM", true).size(), 4);
  // Printing must leave the boxes on screen as they were, still hidden.
  EXPECT_TRUE(list->timpw->isHidden());
}

}  // namespace
}  // namespace orva::sales
