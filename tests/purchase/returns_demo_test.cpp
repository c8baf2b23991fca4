/*
 * Builds a demo installation in a temporary directory, opens its data file and checks the returns
 * stored there: headers and their lines, the counter, registration marks, totals and returned
 * quantities. The returns step then runs again in a transaction, and the line count and stock sum
 * must match those read before it.
 */
#include <gtest/gtest.h>

#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "demo/DemoReturns.h"
#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace orva::test {
namespace {

// QVariant reads NULL as 0, so a check expecting 0 also passes on a NULL.
int returnsValue(db::Database& data, const char* sql) { return data.scalar(QString::fromLatin1(sql)).toInt(); }

TEST(DemoReturnsTest, ReturnsWithTheirGoodsSentBackAndASecondRunAddsNothing) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);

  EXPECT_EQ(returnsValue(*data, "SELECT COUNT(*) FROM reste WHERE anno = 2012"), 3);
  // Counts headers without a line, matched on company, year and number together.
  EXPECT_EQ(returnsValue(*data, "SELECT COUNT(*) FROM reste t WHERE NOT EXISTS (SELECT 1 FROM resmo r WHERE "
                                "r.codute = t.codutente AND r.bannoc = t.anno AND r.bnumer = t.numero)"),
            0);
  EXPECT_EQ(returnsValue(*data, "SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2012 AND tipo = 'BR'"), 3);
  EXPECT_EQ(returnsValue(*data, "SELECT COUNT(*) FROM reste WHERE regis = ''"), 3);
  EXPECT_EQ(returnsValue(*data, "SELECT COUNT(*) FROM reste WHERE totale > 0"), 3);
  // The pasta's 24 pieces went back by barcode; the oil's line had none.
  EXPECT_EQ(returnsValue(*data, "SELECT qres FROM articoli WHERE codart = '1'"), 24);
  EXPECT_EQ(returnsValue(*data, "SELECT qres FROM articoli WHERE codart = '3'"), 0);

  // Read before the second run, as the figures it has to leave unchanged.
  const int lines = returnsValue(*data, "SELECT COUNT(*) FROM resmo");
  const double stock = data->scalar(QStringLiteral("SELECT SUM(qgia) FROM articoli")).toDouble();
  {
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoReturns(*data, 1, 2012));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(returnsValue(*data, "SELECT COUNT(*) FROM resmo"), lines);
  EXPECT_EQ(data->scalar(QStringLiteral("SELECT SUM(qgia) FROM articoli")).toDouble(), stock);
}

}  // namespace
}  // namespace orva::test
