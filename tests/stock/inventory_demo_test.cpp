#include <gtest/gtest.h>

#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "demo/DemoInventories.h"
#include "platform/db/Database.h"
#include "print/InventoryDocument.h"
#include "support/TempDir.h"

namespace orva::test {
namespace {

double inventoryValue(db::Database& data, const char* sql) { return data.scalar(QString::fromLatin1(sql)).toDouble(); }

TEST(DemoInventoriesTest, OneOfEachKindUnconfirmedWithTheirCountsAndTotalsAndASecondRunAddsNothing) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);

  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM invte WHERE numero = 1 AND cliente = 0 AND anno = 2012"), 1);
  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM invte WHERE numero = 2 AND cliente = 2 AND anno = 2012"), 1);
  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM invte WHERE regis = 'R'"), 0);
  EXPECT_EQ(inventoryValue(*data, "SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2012 AND tipo = 'IV'"), 2);
  // The single-item inventory: three costed lines, described from the items, in its totals.
  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM invmo WHERE bnumer = 1 AND TRIM(descrizione) <> ''"), 3);
  EXPECT_EQ(inventoryValue(*data, "SELECT totimp FROM invte WHERE numero = 1"),
            inventoryValue(*data, "SELECT SUM(totrig) FROM invmo WHERE bnumer = 1"));
  EXPECT_GT(inventoryValue(*data, "SELECT totale FROM invte WHERE numero = 1"),
            inventoryValue(*data, "SELECT totimp FROM invte WHERE numero = 1"));
  // The whole inventory: every stocked item, three of them counted.
  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM invmo WHERE bnumer = 2"),
            inventoryValue(*data, "SELECT COUNT(*) FROM articoli WHERE tipges = 'M'"));
  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM invmo WHERE bnumer = 2 AND quantita IS NOT NULL"), 3);
  EXPECT_GT(inventoryValue(*data, "SELECT totimp FROM invte WHERE numero = 2"), 0);
  // Both read for printing.
  for (int number : {1, 2}) {
    const auto doc = print::readPrintedInventory(*data, {1, 2012, number, QString()});
    ASSERT_TRUE(doc) << number;
    EXPECT_FALSE(doc->lines.isEmpty()) << number;
    EXPECT_FALSE(doc->vat.rows.isEmpty()) << number;
  }

  const double lines = inventoryValue(*data, "SELECT COUNT(*) FROM invmo");
  {
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoInventories(*data, 1, 2012));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM invmo"), lines);
  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM invte"), 2);
}

// The demo marks a few items counted by the handheld, one with reserves,
// so the inventory control lists something; a second run adds no reserve.
TEST(DemoInventoriesTest, SomeItemsAreCountedByTheHandheld) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);
  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM articoli WHERE finv = 'I' AND pkg <> ''"), 4);
  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM riserve WHERE codice = '3'"), 3);
  {
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoHandheldCount(*data));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(inventoryValue(*data, "SELECT COUNT(*) FROM riserve"), 3);
}

}  // namespace
}  // namespace orva::test
