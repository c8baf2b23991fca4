#include <gtest/gtest.h>

#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "demo/DemoInventories.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "print/InventoryDocument.h"
#include "stock/InventoryStock.h"
#include "stock/QuantityRecount.h"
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

// The whole inventory lists its items by description; each of the three
// counts the demo types is on its own item's line, at that item's own card
// cost, and the totals are those three lines' (worked out by hand: 22 % on
// 36 x 0,19 + 12 x 0,95 = 18,24, 4 % on 4 x 13,10 = 52,40).
TEST(DemoInventoriesTest, TheWholeInventoryCountsEachItemOnItsOwnLine) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);
  struct Count {
    const char* item;
    const char* description;
    double quantity, cost, amount;
  };
  const Count counts[] = {
      {"4", "PARMIGIANO REGGIANO 24 MESI", 4, 13.10, 52.40},
      {"5", "ACQUA MINERALE NATURALE 1,5 L", 36, 0.19, 6.84},
      {"7", "DETERSIVO PIATTI LIMONE 1 L", 12, 0.95, 11.40},
  };
  const auto cents = [](const QVariant& v) { return qRound64(v.toDouble() * 100); };
  for (const Count& c : counts) {
    auto line = db::Recordset::query(*data,
                                     QStringLiteral("SELECT descrizione, quantita, prezzo, totrig FROM invmo WHERE "
                                                    "bnumer = 2 AND trim(articoli) = ?"),
                                     {QString::fromLatin1(c.item)});
    ASSERT_FALSE(line.eof()) << c.item;
    EXPECT_EQ(line.text(QStringLiteral("descrizione")).trimmed(), QString::fromLatin1(c.description)) << c.item;
    EXPECT_DOUBLE_EQ(line.field(QStringLiteral("quantita")).toDouble(), c.quantity) << c.item;
    EXPECT_EQ(cents(line.field(QStringLiteral("prezzo"))), qRound64(c.cost * 100)) << c.item;
    EXPECT_EQ(cents(line.field(QStringLiteral("totrig"))), qRound64(c.amount * 100)) << c.item;
    const qint64 card =
        cents(data->scalar(QStringLiteral("SELECT cofart FROM articoli WHERE codart = ?"), {QString::fromLatin1(c.item)}));
    EXPECT_EQ(cents(line.field(QStringLiteral("prezzo"))), card) << c.item << ": the item's own cost";
  }
  auto header = db::Recordset::query(*data, QStringLiteral("SELECT * FROM invte WHERE numero = 2"));
  ASSERT_FALSE(header.eof());
  EXPECT_EQ(cents(header.field(QStringLiteral("totimp"))), 7064);
  EXPECT_EQ(cents(header.field(QStringLiteral("totiva"))), 611);  // 4,01 + 2,10
  EXPECT_EQ(cents(header.field(QStringLiteral("totale"))), 7675);
  // The first line (the water) opens the first VAT slot.
  EXPECT_EQ(header.text(QStringLiteral("iva01")), QStringLiteral("22"));
  EXPECT_EQ(cents(header.field(QStringLiteral("imp01"))), 1824);
  EXPECT_EQ(header.text(QStringLiteral("iva02")), QStringLiteral("04"));
  EXPECT_EQ(cents(header.field(QStringLiteral("imp02"))), 5240);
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

// The items of the supplier orders marked invoiced whose counter-invoice
// is not in the archive: their goods came in on the order's own lines,
// which the recount never reads (only a counter-invoice counts them).
const char* const kItemsWithoutCounterInvoice =
    "SELECT rtrim(l.articoli) FROM ordini l JOIN testao h ON h.codutente = l.codutente AND h.anno = l.bannoc "
    "AND h.numero = l.bnumer WHERE h.tipodoc = 'FATTACQIMM' AND h.fl1ts = 'E' AND NOT EXISTS (SELECT 1 FROM "
    "ordinif f WHERE f.codutente = h.codutente AND f.annobo = h.anno AND f.numbol = h.numero)";

// Every item's and barcode's counters as the item cards show them, but
// those of the items above.
QString counters(db::Database& data) {
  QString text;
  for (const QString& sql :
       {QStringLiteral("SELECT codart, qinv, qacq, qven, qres, qgia, valgia FROM articoli WHERE codart NOT IN (%1) "
                       "ORDER BY codart"),
        QStringLiteral("SELECT eanare, einv, eacq, even, eres, egia FROM codean WHERE codare NOT IN (%1) "
                       "ORDER BY eanare")})
    for (auto rs = db::Recordset::query(data, sql.arg(QString::fromLatin1(kItemsWithoutCounterInvoice))); !rs.eof();
         rs.moveNext()) {
      for (int i = 0; i < rs.fieldCount(); ++i) text += rs.field(i).toString() + u'|';
      text += u'\n';
    }
  return text;
}

// The demo's stock rests on its documents and counts: the recount of the
// demo year, before and after both inventories are confirmed, leaves every
// counter as the cards show it.
TEST(DemoInventoriesTest, TheRecountOfTheDemoYearLeavesTheStock) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);
  stock::RecountRequest r;
  r.company = 1;
  r.year = 2012;
  r.from = QDate(2012, 1, 1);
  // Receipts, sales and returns all moved something.
  for (const char* moved : {"qacq", "qven", "qres"})
    EXPECT_GT(data->scalar(QStringLiteral("SELECT COUNT(*) FROM articoli WHERE %1 <> 0").arg(QString::fromLatin1(moved)))
                  .toInt(),
              0)
        << moved;

  const QString before = counters(*data);
  const stock::RecountResult done = stock::recountQuantities(*data, r);
  ASSERT_EQ(done.outcome, stock::RecountResult::Outcome::Done);
  EXPECT_GT(done.purchaseLines, 0);
  EXPECT_EQ(counters(*data).toStdString(), before.toStdString());

  using documents::InventoryCountRule;
  ASSERT_EQ(stock::confirmInventory(*data, {1, 2012, 1, QStringLiteral("IV")}, InventoryCountRule::AddToStock,
                                    QDate(2012, 3, 14)),
            stock::Confirmation::Registered);
  ASSERT_EQ(stock::confirmInventory(*data, {1, 2012, 2, QStringLiteral("IV")}, InventoryCountRule::SetStock,
                                    QDate(2012, 3, 14)),
            stock::Confirmation::Registered);
  const QString confirmed = counters(*data);
  ASSERT_NE(confirmed, before);
  ASSERT_EQ(stock::recountQuantities(*data, r).outcome, stock::RecountResult::Outcome::Done);
  EXPECT_EQ(counters(*data).toStdString(), confirmed.toStdString());
}

}  // namespace
}  // namespace orva::test
