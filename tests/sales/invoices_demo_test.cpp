/*
 * Checks the demo installation's invoices twice over: in the database, where documents, counters,
 * due dates and cash rows must agree, and through the forms a user opens from the main menu. The
 * database test builds the demo in a temporary directory and queries it with SQL, then adds the
 * demo invoices again to see that nothing changes. The form tests log in to a demo session and
 * follow the path from menu to selection form to invoice entry and back. Expected numbers, such as
 * last invoice 3 and next invoice 4, depend on the demo data.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/admin/Installation.h"
#include "app/forms/main.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "demo/DemoInvoices.h"
#include "platform/db/Database.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/fat02.h"
#include "sales/invoices/fat03.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// Returns the first value of any query as an integer, so it also reads the counters' ultnum. A
// null value converts to 0.
int invoiceCount(db::Database& data, const char* sql) { return data.scalar(QString::fromLatin1(sql)).toInt(); }

// Most checks count the rows that break a rule and expect 0, so they keep working if the demo
// gains documents. The counts of invoices, credit notes and collection rows are fixed and must
// follow the demo data.
TEST(DemoInvoicesTest, TheInvoicesAndTheCreditNoteAgreeWithTheirLinesCountersAndCollectionAndASecondRunAddsNothing) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  // The Windows-style path is the one the installation maps to its local directory; the demo has
  // to exist before it is opened here.
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);

  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatte WHERE codtipdoc = 'FA'"), 3);
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatte WHERE codtipdoc = 'NC'"), 1);
  // Every document has lines, and its stored totals are those of its lines.
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatte t WHERE NOT EXISTS (SELECT 1 FROM fatmo m WHERE "
                                 "m.codute = t.codutente AND m.bannoc = t.anno AND m.bnumer = t.numero AND "
                                 "m.codtipdoc = t.codtipdoc)"),
            0);
  // The invoices' taxable is their sold lines' totals (free goods taken off
  // the sale of their code) plus the transport expenses.
  EXPECT_EQ(invoiceCount(*data,
                         "SELECT COUNT(*) FROM fatte t WHERE t.codtipdoc = 'FA' AND ABS(t.totimp - COALESCE(t.spese, 0) - "
                         "(SELECT SUM(CASE WHEN m.bflag1 = 'O' THEN -m.totrig ELSE m.totrig END) FROM fatmo m WHERE "
                         "m.codute = t.codutente AND m.bannoc = t.anno AND m.bnumer = t.numero AND "
                         "m.codtipdoc = t.codtipdoc)) > 0.005"),
            0);
  // Total equals taxable plus VAT plus stamp duty. COALESCE is needed because a null bolli would
  // make the whole comparison null and silently leave the row out of the count. The 0.005 margin
  // absorbs floating-point noise below half a cent.
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatte WHERE ABS(totale - totimp - totiva - COALESCE(bolli, 0)) > 0.005"), 0);
  // One invoice must carry expenses with VAT, otherwise the spese term in the taxable check above
  // would never be exercised.
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatte WHERE codtipdoc = 'FA' AND spese > 0 AND imspes > 0"), 1);
  // The counters stand at the last number of each series.
  EXPECT_EQ(invoiceCount(*data, "SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2012 AND tipo = 'FA'"), 3);
  // Credit notes count in their own series, so their last number is 1 although three invoices
  // exist.
  EXPECT_EQ(invoiceCount(*data, "SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2012 AND tipo = 'NC'"), 1);
  // The credit note was paid back: one due date and one cash row, money going out.
  EXPECT_EQ(data->scalar("SELECT regis FROM fatte WHERE codtipdoc = 'NC'").toString(), "R");
  // The signs differ between the two tables: a refund is negative as a due date but positive in
  // the cash book, where da = 'A' gives the direction.
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM scadenze WHERE importo < 0 AND pagato = 'Si'"), 1);
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM pnota WHERE da = 'A' AND importo > 0"), 1);
  // Ties the cash row to the credit note by amount, as the join has no document key to use.
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM pnota p JOIN fatte t ON t.codtipdoc = 'NC' AND "
                                 "ABS(p.importo - t.totale) < 0.005"),
            1);

  // Baseline taken before the second run. The sold quantity is included because repeated stock
  // movements would not show in the row counts.
  const int headers = invoiceCount(*data, "SELECT COUNT(*) FROM fatte");
  const int lines = invoiceCount(*data, "SELECT COUNT(*) FROM fatmo");
  const double sold = data->scalar("SELECT SUM(qven) FROM articoli").toDouble();
  const int paid = invoiceCount(*data, "SELECT COUNT(*) FROM scadenze WHERE pagato = 'Si'");
  {
    // The transaction is committed and its scope closed before the figures are read again.
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoInvoices(*data, 1, 2012));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatte"), headers);
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatmo"), lines);
  // Exact comparison of doubles is intended: a run that adds nothing leaves the same values to
  // sum.
  EXPECT_EQ(data->scalar("SELECT SUM(qven) FROM articoli").toDouble(), sold);
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM scadenze WHERE pagato = 'Si'"), paid);
}

TEST(DemoInvoicesTest, TheMainMenuOpensTheSelectionAndANewInvoiceComesBackToIt) {
  AppFixture fx;
  QString error;
  main* menu = logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << qPrintable(error);
  // The menu entry and the toolbar button must lead to the same form. Closing it after each pass
  // makes the next lookup prove that its own opener worked.
  for (QAction* opener : {menu->entry("gesfat"), menu->toolbarButton("fat")}) {
    ASSERT_NE(opener, nullptr);
    EXPECT_TRUE(opener->isEnabled());
    opener->trigger();
    auto* selection = fx.ctx().forms().findAs<sales::fat03>("fat03");
    ASSERT_NE(selection, nullptr);
    selection->close();
  }
  // With no document type left in the working state, the selection falls back to the immediate
  // invoice.
  fx.ws().docsel = "";
  menu->entry("gesfat")->trigger();
  auto* selection = fx.ctx().forms().findAs<sales::fat03>("fat03");
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->DBCombo1->currentText(), "Fattura immediata");
  EXPECT_EQ(selection->ultimow->text(), "3");
  // "Gestione" opens the invoice list.
  EXPECT_TRUE(selection->Command1->isEnabled());
  // The credit-note type shows its own series' last number.
  selection->DBCombo1->setCurrentIndex(selection->DBCombo1->findData("NCREDCLI"));
  // Setting the index from code is not a user's choice in Qt, which emits activated for the latter
  // only, so the handler is called directly.
  selection->typeChosen(selection->DBCombo1->currentIndex());
  EXPECT_EQ(selection->ultimow->text(), "1");
  // Just the handler receives the index here, and the new document must follow it: series FA, not
  // the credit note's.
  selection->typeChosen(selection->DBCombo1->findData("FATTIMM"));
  test::click(selection->Command2);
  auto* entry = fx.ctx().forms().findAs<sales::fat02>("fat02");
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(fx.ctx().forms().isOpen("fat03"));
  // The new invoice proposes the last number plus one, 3 + 1 = 4.
  EXPECT_EQ(entry->numerw->text(), "4");
  EXPECT_EQ(entry->invoiceKey().series, "FA");
  EXPECT_EQ(entry->invoiceKey().year, fx.ws().annolav);
  // Leaving the entry form brings the selection back, which was closed when the entry opened.
  test::click(entry->Command2);
  EXPECT_TRUE(fx.ctx().forms().isOpen("fat03"));

  // An invoice of the demo opens with its lines and totals.
  entry = fx.ctx().forms().show<sales::fat02>(
      "fat02", DocumentOpening{{fx.ws().codsoc, fx.ws().annolav, 2, QStringLiteral("FA")}, QStringLiteral("FATTIMM")});
  ASSERT_NE(entry, nullptr);
  // Customer 4 and three lines belong to demo invoice 2, so these values change with the demo
  // data.
  EXPECT_EQ(entry->codcliw->text(), "4");
  EXPECT_EQ(entry->flex1->model()->rowCount(), 3);
  EXPECT_FALSE(entry->totalew->text().isEmpty());
  // Covers the whole session, so a message box raised at any earlier step fails here and its text
  // is printed.
  EXPECT_EQ(fx.msgs().texts().size(), 0) << fx.msgs().texts().join(" | ").toStdString();
}

TEST(DemoInvoicesTest, NewDocumentNeedsAType) {
  AppFixture fx;
  QString error;
  main* menu = logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << qPrintable(error);
  menu->entry("gesfat")->trigger();
  auto* selection = fx.ctx().forms().findAs<sales::fat03>("fat03");
  ASSERT_NE(selection, nullptr);
  // No type shown in the list: what another form left in the working state
  // plays no part.
  fx.ws().docsel = "FATTIMM";
  // Index -1 leaves the combo box without a selection. The working state holds a valid type at
  // this moment, so a form that read it would open an invoice instead of showing the warning.
  selection->DBCombo1->setCurrentIndex(-1);
  test::click(selection->Command2);
  EXPECT_EQ(fx.msgs().lastText(), "Attenzione!   Devi prima selezionare il tipo documento ....");
  // The refusal keeps the selection open so that a type can still be picked.
  EXPECT_TRUE(fx.ctx().forms().isOpen("fat03"));
}

}  // namespace
}  // namespace orva::test
