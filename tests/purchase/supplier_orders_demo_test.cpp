#include <gtest/gtest.h>

#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "demo/DemoSupplierOrders.h"
#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace orva::test {
namespace {

int demoValue(db::Database& data, const char* sql) { return data.scalar(QString::fromLatin1(sql)).toInt(); }

TEST(DemoSupplierOrdersTest, AnOrderInEveryStateWithTheStockItsGoodsBroughtAndASecondRunAddsNothing) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);

  const struct {
    const char* state;
    const char* where;
  } states[] = {
      {"in progress", "fl2ts = 'O' AND fl3ts = 'N' AND TRIM(fl1ts) = ''"},
      {"controlled", "fl1ts = 'C'"},
      {"delivery note recorded", "fl2ts = 'B' AND fl3ts = 'N' AND fl1ts = 'E' AND datbol IS NOT NULL"},
      {"invoiced from the order", "fl2ts = 'O' AND fl3ts = 'F' AND fl1ts = 'E' AND datafa IS NOT NULL"},
      {"note taken into a counter-invoice", "fl2ts = 'F' AND fl3ts = 'F'"},
  };
  for (const auto& s : states)
    EXPECT_GE(data->scalar(QStringLiteral("SELECT COUNT(*) FROM testao WHERE ") + QString::fromLatin1(s.where)).toInt(), 1)
        << s.state;
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testao t WHERE NOT EXISTS (SELECT 1 FROM ordini o WHERE "
                             "o.codutente = t.codutente AND o.bannoc = t.anno AND o.bnumer = t.numero)"),
            0);
  EXPECT_EQ(demoValue(*data, "SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2012 AND tipo = 'OF'"),
            demoValue(*data, "SELECT MAX(numero) FROM testao"));
  // What the fulfilled orders received is in the items' received quantities.
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM articoli a WHERE a.tipges <> 'D' AND COALESCE(a.qacq, 0) < "
                             "(SELECT COALESCE(SUM(o.quanci), 0) FROM ordini o JOIN testao t ON t.codutente = "
                             "o.codutente AND t.anno = o.bannoc AND t.numero = o.bnumer WHERE t.fl1ts = 'E' AND "
                             "o.articoli = a.codart)"),
            0);

  // The counter-invoice made from an order: its reference line first, then the goods received.
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testaof"), 1);
  EXPECT_EQ(data->scalar(QStringLiteral("SELECT descrizione FROM ordinif WHERE bns = 1")).toString().left(15),
            "Rif.Ordine nr. ");
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM ordinif"), 3);
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testao WHERE numero = 7 AND fl1ts = 'E' AND fl3ts = 'F'"), 1);
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testao WHERE numero = 6 AND fl2ts = 'B' AND numbol = 'DDT 60'"), 1);

  const int lines = demoValue(*data, "SELECT COUNT(*) FROM ordini");
  const double stock = data->scalar(QStringLiteral("SELECT SUM(qgia) FROM articoli")).toDouble();
  {
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoSupplierOrders(*data, 1, 2012));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM ordini"), lines);
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testaof"), 1);
  EXPECT_EQ(data->scalar(QStringLiteral("SELECT SUM(qgia) FROM articoli")).toDouble(), stock);
}

}  // namespace
}  // namespace orva::test
