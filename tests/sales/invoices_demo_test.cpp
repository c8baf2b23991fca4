#include <gtest/gtest.h>

#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "demo/DemoInvoices.h"
#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace orva::test {
namespace {

int invoiceCount(db::Database& data, const char* sql) { return data.scalar(QString::fromLatin1(sql)).toInt(); }

TEST(DemoInvoicesTest, TheInvoicesAndTheCreditNoteAgreeWithTheirLinesCountersAndCollectionAndASecondRunAddsNothing) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", 2012, PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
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
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatte WHERE ABS(totale - totimp - totiva - COALESCE(bolli, 0)) > 0.005"), 0);
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatte WHERE codtipdoc = 'FA' AND spese > 0 AND imspes > 0"), 1);
  // The counters stand at the last number of each series.
  EXPECT_EQ(invoiceCount(*data, "SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2012 AND tipo = 'FA'"), 3);
  EXPECT_EQ(invoiceCount(*data, "SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2012 AND tipo = 'NC'"), 1);
  // The credit note was paid back: one due date and one cash row, money going out.
  EXPECT_EQ(data->scalar("SELECT regis FROM fatte WHERE codtipdoc = 'NC'").toString(), "R");
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM scadenze WHERE importo < 0 AND pagato = 'Si'"), 1);
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM pnota WHERE da = 'A' AND importo > 0"), 1);
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM pnota p JOIN fatte t ON t.codtipdoc = 'NC' AND "
                                 "ABS(p.importo - t.totale) < 0.005"),
            1);

  const int headers = invoiceCount(*data, "SELECT COUNT(*) FROM fatte");
  const int lines = invoiceCount(*data, "SELECT COUNT(*) FROM fatmo");
  const double sold = data->scalar("SELECT SUM(qven) FROM articoli").toDouble();
  {
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoInvoices(*data, 1, 2012));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatte"), headers);
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM fatmo"), lines);
  EXPECT_EQ(data->scalar("SELECT SUM(qven) FROM articoli").toDouble(), sold);
  EXPECT_EQ(invoiceCount(*data, "SELECT COUNT(*) FROM scadenze"), 1);
}

}  // namespace
}  // namespace orva::test
