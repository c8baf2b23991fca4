/*
 * Checks that the demo company's delivery notes are consistent with the tables derived from them,
 * and that the user can reach them from the main menu. The first test creates a demo installation
 * in a temporary directory, opens its data file directly and compares notes, counter, sold
 * quantities and last prices by SQL, then runs the demo steps again to see that nothing is added.
 * The second test logs in through the application, follows menu, selection and list, and compares
 * the list with the table.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTableView>

#include "app/admin/Installation.h"
#include "app/forms/main.h"
#include "data/Schemas.h"
#include "demo/DemoDeliveryNotes.h"
#include "demo/DemoInstallation.h"
#include "platform/db/Database.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/deliverynotes/bol10.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// A NULL result converts to 0, so a sum or maximum over no rows reads as 0 and not as a failure.
int demoCount(db::Database& data, const char* sql) { return data.scalar(QString::fromLatin1(sql)).toInt(); }

TEST(DemoDeliveryNotesTest, TheNotesAgreeWithTheCountersStockAndLastPricesAndASecondRunAddsNothing) {
  TempDir dir;
  // The date fixes the demo's working year at 2012, the year that the counter query and the second
  // run below name.
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  // The data file is opened by itself, without logging in, so the checks read what createDemo
  // stored on disk.
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);

  // The code tables the dialogs propose from.
  EXPECT_EQ(data->scalar("SELECT dsccausale || gestio FROM causave WHERE codcau = 1").toString(), "VENDITAB");
  EXPECT_NE(data->scalar("SELECT gestio FROM causave WHERE dsccausale = 'C/VISIONE'").toString(), "B");
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM porto WHERE codpor = 1"), 1);
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM aspetto WHERE codasp = 1"), 1);
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM acura WHERE codcur = 2"), 1);

  const int notes = demoCount(*data, "SELECT COUNT(*) FROM bolte");
  const int lines = demoCount(*data, "SELECT COUNT(*) FROM bolmo");
  // A lower bound keeps the checks below from passing on an empty table: with no notes at all,
  // each count of faulty notes would be 0, and so would the highest number.
  EXPECT_GE(notes, 4);
  // Every note has lines, its transport data and a customer; one is out on approval.
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM bolte b WHERE NOT EXISTS (SELECT 1 FROM bolmo m WHERE "
                             "m.bnumer = b.numero AND m.bannoc = b.anno AND m.codtipdoc = b.codtipdoc) "
                             "OR b.causa IS NULL OR b.dataus IS NULL OR b.colli IS NULL "
                             "OR NOT EXISTS (SELECT 1 FROM clienti c WHERE c.codcliente = b.cliente)"),
            0);
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM bolte WHERE flagfa = 'C'"), 1);
  // The condition counts NULL as well as zero or negative prices, since a plain comparison with
  // NULL would not select the row.
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM bolmo WHERE prezzo IS NULL OR prezzo <= 0"), 0);
  // The counter of the series stands at the last note.
  EXPECT_EQ(demoCount(*data, "SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2012 AND tipo = 'BA'"),
            demoCount(*data, "SELECT MAX(numero) FROM bolte"));
  // What the items sold is what the stock-moving notes and invoices hold
  // (a van's load notes move none), less what credit notes took back,
  // except for goods kept out of stock.
  const char* stockDiffers =
      "SELECT COUNT(*) FROM articoli a WHERE COALESCE(a.qven, 0) <> CASE WHEN a.tipges = 'D' THEN 0 ELSE "
      "(SELECT COALESCE(SUM(m.quantita), 0) FROM bolmo m JOIN bolte b ON b.codutente = m.codute AND "
      "b.anno = m.bannoc AND b.numero = m.bnumer AND b.codtipdoc = m.codtipdoc JOIN tipodoc d ON "
      "d.coddoc = b.tipodoc WHERE m.articoli = a.codart AND d.maga = 'SI') + "
      "(SELECT COALESCE(SUM(f.quantita), 0) FROM fatmo f JOIN fatte t ON t.codutente = f.codute AND "
      "t.anno = f.bannoc AND t.numero = f.bnumer AND t.codtipdoc = f.codtipdoc JOIN tipodoc d ON "
      "d.coddoc = t.tipodoc WHERE f.articoli = a.codart AND f.tipmov = 'AR' AND d.maga = 'SI') - "
      "(SELECT COALESCE(SUM(f.quantita), 0) FROM fatmo f WHERE f.articoli = a.codart AND f.codtipdoc = 'NC' "
      "AND f.tipmov = 'AR' AND TRIM(COALESCE(f.eanrig, '')) <> '') END";
  // The query counts the items whose qven differs from the documents, so 0 means full agreement.
  // For an item with 10 on stock-moving notes, 5 on such invoices and 2 on credit notes with a
  // barcode, qven has to be 10 + 5 - 2 = 13. An item of tipges D has to stand at 0 whatever its
  // documents hold, and COALESCE lets an item without movements compare 0 with 0.
  EXPECT_EQ(demoCount(*data, stockDiffers), 0);
  // More than three items must really have sold, or the comparison above could hold with zeros on
  // both sides.
  EXPECT_GT(demoCount(*data, "SELECT COUNT(*) FROM articoli WHERE qven > 0"), 3);
  // Each customer has the last price of every item the notes sold to it.
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM (SELECT DISTINCT b.cliente, m.articoli FROM bolte b JOIN bolmo m "
                             "ON m.bnumer = b.numero AND m.bannoc = b.anno AND m.codtipdoc = b.codtipdoc) s "
                             "WHERE NOT EXISTS (SELECT 1 FROM ultprezzo u WHERE u.codcli = s.cliente "
                             "AND u.articoli = s.articoli)"),
            0);

  // Taken before the second run, as the figures to compare with afterwards.
  const int reasons = demoCount(*data, "SELECT COUNT(*) FROM causave");
  const int lastPrices = demoCount(*data, "SELECT COUNT(*) FROM ultprezzo");
  const double sold = data->scalar("SELECT SUM(qven) FROM articoli").toDouble();
  {
    // The demo steps run inside a transaction that the caller opens and commits; the block ends it
    // before the counts are read again.
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoTransportCodes(*data));
    ASSERT_TRUE(admin::addDemoDeliveryNotes(*data, 1, 2012));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM causave"), reasons);
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM bolte"), notes);
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM bolmo"), lines);
  EXPECT_EQ(demoCount(*data, "SELECT COUNT(*) FROM ultprezzo"), lastPrices);
  // The sold total must not move either: a repeat that kept the row counts but booked the stock
  // again would show up only here.
  EXPECT_EQ(data->scalar("SELECT SUM(qven) FROM articoli").toDouble(), sold);
}

TEST(DemoDeliveryNotesTest, TheMainMenuOpensTheSelectionWhichListsTheDemoNotes) {
  AppFixture fx;
  QString error;
  main* menu = logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << qPrintable(error);
  // The menu entry and the toolbar button must both lead to the same selection form. It is closed
  // after each pass so that the second opener does not start with the first one's window still
  // open.
  for (QAction* opener : {menu->entry("gesbol"), menu->toolbarButton("ddt")}) {
    ASSERT_NE(opener, nullptr);
    EXPECT_TRUE(opener->isEnabled());
    opener->trigger();
    auto* selection = fx.ctx().forms().findAs<sales::bol05>("bol05");
    ASSERT_NE(selection, nullptr);
    selection->close();
  }
  menu->entry("gesbol")->trigger();
  // Command1 of the selection brings up the list, which is then looked up by its form name.
  test::click(fx.ctx().forms().findAs<sales::bol05>("bol05")->Command1);
  auto* list = fx.ctx().forms().findAs<sales::bol10>("bol10");
  ASSERT_NE(list, nullptr);
  // The sales notes still to invoice of the working year (the vans' load
  // notes are of another type).
  db::Database* data = fx.ctx().dataDb();
  EXPECT_EQ(list->flex1->model()->rowCount(),
            data->scalar("SELECT COUNT(*) FROM bolte WHERE anno = 2012 AND flagfa = 'B' AND codtipdoc = 'BA'").toInt());
  // Equal counts would also hold for an empty list, so a minimum is asked for as well.
  EXPECT_GE(list->flex1->model()->rowCount(), 3);
}

}  // namespace
}  // namespace orva::test
