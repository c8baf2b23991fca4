/*
 * Builds the demo installation and works its counter through the real forms, from the seeded data
 * to a closed day and an invoiced sale. The first test reads the database and settings that
 * createDemo leaves, then seeds again to show that nothing is added. The other two log in through
 * an AppFixture, open forms from the menu or the toolbar, find them by name among the open forms,
 * and compare what they show with rows read straight from the database. Their steps build on each
 * other in order: a sale must be written before it can be listed, closed or invoiced.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/Settings.h"
#include "app/admin/Installation.h"
#include "app/forms/main.h"
#include "app/procedures/Ean.h"
#include "data/Schemas.h"
#include "demo/DemoCustomers.h"
#include "demo/DemoInstallation.h"
#include "demo/DemoItems.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Currency.h"
#include "app/MainMenuEntries.h"
#include "sales/counter/CounterListForms.h"
#include "sales/counter/CounterSaleMessages.h"
#include "sales/counter/CounterSelectionForm.h"
#include "sales/counter/ven07.h"
#include "sales/counter/ven10.h"
#include "sales/invoices/InvoiceDialog.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// toInt gives 0 for a null value as well, so a comparison with 0 is meaningful for COUNT queries,
// which return a number even when no row matches.
int countOf(db::Database& data, const char* sql) { return data.scalar(QString::fromLatin1(sql)).toInt(); }

TEST(DemoCounterTest, TheShopHasItsCounterCustomerAndItemsWithBarcodesPublicPricesAndStock) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  // The database is named by a Windows path; localPath turns it into the path of the file to open
  // under the test's folder.
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);

  // The counter customer, sold to at the base list's public prices, and
  // named by the installation's settings.
  EXPECT_EQ(Settings::forInstallation(dir.path()).counterCustomerCode(), admin::kDemoCounterCustomer);
  EXPECT_EQ(data->scalar("SELECT dsccliente FROM clienti WHERE codcliente = ?", {admin::kDemoCounterCustomer})
                .toString()
                .trimmed(),
            "CLIENTE AL BANCO");
  EXPECT_EQ(data->scalar("SELECT codlis FROM clienti WHERE codcliente = ?", {admin::kDemoCounterCustomer}).toString(),
            "01");
  // Every item is in the base list with a public price, has a barcode the
  // scanner reads and stock on the shelf.
  EXPECT_GT(countOf(*data, "SELECT COUNT(*) FROM articoli"), 0);
  // Counts the items that break the rule, so 0 means that every item keeps it. The check above
  // that articoli is not empty matters, since with no items this would pass without testing
  // anything.
  EXPECT_EQ(countOf(*data, "SELECT COUNT(*) FROM articoli a WHERE NOT EXISTS (SELECT 1 FROM listi01 l WHERE "
                           "l.codart = a.codart AND l.codlis = '01' AND l.przpub > 0 AND l.przart IS NOT NULL)"),
            0);
  EXPECT_EQ(countOf(*data, "SELECT COUNT(*) FROM articoli a WHERE NOT EXISTS (SELECT 1 FROM codean e WHERE "
                           "e.codare = a.codart AND LENGTH(TRIM(e.eanare)) = 13)"),
            0);
  EXPECT_EQ(countOf(*data, "SELECT COUNT(*) FROM articoli WHERE qgia + qven <= 0"), 0);

  // A second run adds nothing.
  const int customers = countOf(*data, "SELECT COUNT(*) FROM clienti");
  const int barcodes = countOf(*data, "SELECT COUNT(*) FROM codean");
  // Row counts alone would miss a second seeding that raised the quantities of items already
  // there, so the stock sum is compared too.
  const double stock = data->scalar("SELECT SUM(qgia) FROM articoli").toDouble();
  {
    // Both seeders write inside this one transaction, which is committed and out of scope before
    // the counts are read again.
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoCustomers(*data, 1, 2012));
    ASSERT_TRUE(admin::addDemoItems(*data, 1, 2012));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(countOf(*data, "SELECT COUNT(*) FROM clienti"), customers);
  EXPECT_EQ(countOf(*data, "SELECT COUNT(*) FROM codean"), barcodes);
  EXPECT_EQ(data->scalar("SELECT SUM(qgia) FROM articoli").toDouble(), stock);
  // A counter customer the installation already names is kept.
  TempDir other;
  // Stored before createDemo runs, so that the seeding finds a counter customer already named and
  // has something to keep.
  storeSetting(other.path(), "cliente_banco", "3");
  ASSERT_TRUE(admin::createDemo(other.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  EXPECT_EQ(Settings::forInstallation(other.path()).counterCustomerCode(), 3);
}

TEST(DemoCounterTest, TheCounterSellsByScannedBarcodesListsTheDayAndClosesIt) {
  AppFixture fx;
  QString error;
  main* menu = logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << qPrintable(error);
  // The context hands out its settings as const, so the cast is needed to replace them in place
  // with those read from the installation's folder. This has to come before the sale form opens,
  // because the counter customer it proposes is named there.
  const_cast<Settings&>(fx.ctx().settings()) = Settings::forInstallation(fx.root());
  db::Database& data = *fx.ctx().dataDb();
  // Stock and prices are read before the first scan: the scans lower qgia, and the expected total
  // is worked out from the seeded prices rather than from fixed figures.
  const double pastaStock = data.scalar("SELECT qgia FROM articoli WHERE codart = '1'").toDouble();
  const Currency pasta = Currency::fromVariant(data.scalar("SELECT przpub FROM listi01 WHERE codart = '1' AND codlis = '01'"));
  const Currency water = Currency::fromVariant(data.scalar("SELECT przpub FROM listi01 WHERE codart = '5' AND codlis = '01'"));

  ASSERT_TRUE(menu->entry("VENDIR")->isEnabled());
  menu->entry("VENDIR")->trigger();
  auto* selection = fx.ctx().forms().findAs<sales::ven08>("ven08");
  ASSERT_NE(selection, nullptr);
  test::click(selection->Command2);
  auto* sale = fx.ctx().forms().findAs<sales::ven07>("ven07");
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->codcliw->text(), QString::number(admin::kDemoCounterCustomer));
  EXPECT_EQ(sale->descliw->text(), "CLIENTE AL BANCO");
  // The scanner types the 13 digits and Enter.
  for (const char* item : {"1", "1", "5"}) enterText(sale->Eanw, caleanCode(QString::fromLatin1(item)));
  EXPECT_EQ(fx.msgs().texts(), QStringList()) << fx.msgs().texts().join(" | ").toStdString();
  // Each scan adds its own row, even for an item already in the sale: item 1 scanned twice and
  // item 5 once give three rows, not two.
  EXPECT_EQ(sale->DBGrid1->model()->rowCount(), 3);
  EXPECT_EQ(sale->Txttot->text(), formatNumber(pasta + pasta + water, QStringLiteral("#,###,##0.00")));
  // Stock goes down as each line is written, before the sale is registered, hence two less after
  // two scans of item 1.
  EXPECT_EQ(data.scalar("SELECT qgia FROM articoli WHERE codart = '1'").toDouble(), pastaStock - 2);
  // Enter on the empty code registers it as cash and starts the next sale.
  enterText(sale->Eanw, QString());
  EXPECT_EQ(data.scalar("SELECT regis FROM ventet WHERE numero = 1").toString(), "R");
  // The form is looked up again because the pointer held so far may not be the window that shows
  // the next sale. Number 0 marks a sale not written yet; it takes its number with its first line.
  sale = fx.ctx().forms().findAs<sales::ven07>("ven07");
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->numerw->text(), "0");
  test::click(sale->Command2);

  // The day's list by sale shows it.
  selection = fx.ctx().forms().findAs<sales::ven08>("ven08");
  // The selection may or may not be open once the sale is left, so the menu entry is used only
  // when the lookup finds none.
  if (!selection) {
    menu->entry("VENDIR")->trigger();
    selection = fx.ctx().forms().findAs<sales::ven08>("ven08");
  }
  ASSERT_NE(selection, nullptr);
  // Both dates are emptied so that finding the sale does not depend on the day the selection
  // proposes.
  selection->data1w->clear();
  selection->data2w->clear();
  test::click(selection->clie);
  selection->gestione();
  auto* list = fx.ctx().forms().findAs<sales::ven01>("ven01");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->flex1->model()->rowCount(), 1);
  list->close();
  fx.ctx().forms().closeAll();

  // The daily closing moves the day into the closed sales.
  fx.msgs().answer(MsgAnswer::Yes);
  menu->entry("chiugg")->trigger();
  auto* closing = fx.ctx().forms().findAs<sales::ven10>("ven10");
  ASSERT_NE(closing, nullptr);
  // The Yes given above answers the confirmation asked inside this call, so it has to be set
  // before the call is made.
  EXPECT_TRUE(closing->chiusura());
  EXPECT_EQ(countOf(data, "SELECT COUNT(*) FROM ventet"), 0);
  EXPECT_EQ(countOf(data, "SELECT COUNT(*) FROM vente"), 1);
  EXPECT_EQ(countOf(data, "SELECT COUNT(*) FROM venmo"), 3);
}

// The clerk sells at the counter to a customer who wants an invoice, makes
// it, then scans one more code on the sale still on screen: the sale takes
// no line, says so, and still totals what its invoice charged.
TEST(DemoCounterTest, AnInvoicedSaleTakesNoMoreLines) {
  AppFixture fx;
  QString error;
  main* menu = logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << qPrintable(error);
  db::Database& data = *fx.ctx().dataDb();
  // The toolbar key opens the sale form directly, without the selection. The settings are not
  // replaced as in the test above, since the customer is typed by hand here.
  runToolbarKey(fx.ctx(), QStringLiteral("cont"));
  auto* sale = fx.ctx().forms().findAs<sales::ven07>("ven07");
  ASSERT_NE(sale, nullptr);
  enterText(sale->codcliw, QStringLiteral("3"));  // ALIMENTARI VERDI ANNA, invoiced
  for (const char* item : {"1", "2"}) enterText(sale->Eanw, caleanCode(QString::fromLatin1(item)));
  const QString total = sale->Txttot->text();
  // Taken after the scans, because a new sale has no number until its first line is written.
  const int32_t number = sale->sale().number;
  test::click(sale->Command5);
  auto* dialog = fx.ctx().forms().findAs<sales::bol02d>("bol02d");
  ASSERT_NE(dialog, nullptr);
  test::click(dialog->Command2);
  ASSERT_EQ(data.scalar("SELECT flagfa FROM ventet WHERE numero = ?", {number}).toString(), "F");
  // MAX over no matching rows gives a null rather than no row, so the null check that follows is
  // what proves an invoice was made.
  const QVariant invoiced = data.scalar("SELECT MAX(numero) FROM fatte WHERE tipodoc LIKE 'FATTIMMNM%'");
  ASSERT_FALSE(invoiced.isNull());
  // Item 5 is not in this sale, so its stock shows by itself whether the refused scan moved
  // anything.
  const double stock = data.scalar("SELECT qgia FROM articoli WHERE codart = '5'").toDouble();
  // Drops whatever was said while the invoice was made, so that the exact comparison below sees
  // the refusal alone.
  fx.msgs().clear();

  // It must be the same window as before the invoice, since the refusal concerns a sale form that
  // was already open when its sale was charged.
  ASSERT_EQ(fx.ctx().forms().findAs<sales::ven07>("ven07"), sale);
  // Activation goes through the event loop, so pending events are run before the focus is set on
  // the code box.
  sale->activateWindow();
  QCoreApplication::processEvents();
  sale->Eanw->setFocus();
  QTest::keyClicks(sale->Eanw, caleanCode(QStringLiteral("5")));
  keyAsUser(sale->Eanw, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().texts(), QStringList{sales::kMsgCounterSaleInvoiced});
  EXPECT_EQ(sale->Eanw->text(), caleanCode(QStringLiteral("5")));  // kept, nothing sold
  EXPECT_EQ(sale->DBGrid1->model()->rowCount(), 2);
  EXPECT_EQ(sale->Txttot->text(), total);
  EXPECT_EQ(countOf(data, "SELECT COUNT(*) FROM venmot"), 2);
  EXPECT_EQ(data.scalar("SELECT qgia FROM articoli WHERE codart = '5'").toDouble(), stock);
  // Both figures are stored totals, so the sale and its invoice are compared exactly, with no
  // tolerance.
  EXPECT_EQ(data.scalar("SELECT totale FROM ventet WHERE numero = ?", {number}).toDouble(),
            data.scalar("SELECT totale FROM fatte WHERE numero = ? AND tipodoc LIKE 'FATTIMMNM%'", {invoiced}).toDouble());
  fx.ctx().forms().closeAll();
}

}  // namespace
}  // namespace orva::test
