/*
 * Builds a demo installation in a temporary folder and checks its supplier orders by reading the
 * data file with SQL. The checks share one database and run in sequence: first the orders' states,
 * numbering and received quantities, then the counter-invoices and their links to the orders. The
 * demo orders are then added a second time, which must change nothing. Cancelling the
 * counter-invoices comes last, because it removes rows and states that the earlier checks count.
 */
#include <gtest/gtest.h>

#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "demo/DemoInstallation.h"
#include "demo/DemoSupplierOrders.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "support/TempDir.h"

namespace orva::test {
namespace {

int demoValue(db::Database& data, const char* sql) { return data.scalar(QString::fromLatin1(sql)).toInt(); }

TEST(DemoSupplierOrdersTest, AnOrderInEveryStateReachedAsAUserReachesItAndASecondRunAddsNothing) {
  TempDir dir;
  ASSERT_TRUE(admin::createDemo(dir.path(), "demo", QDate(2012, 3, 14), PasswordCost::minimal()).ok);
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath("C:\\DATI\\dati.mdb"), data::dataSchema());
  ASSERT_TRUE(data);

  // Each condition must match at least one order, so the demo may gain orders without breaking
  // this. An order in progress holds a blank in fl1ts, hence the TRIM, which also keeps controlled
  // orders from counting as in progress.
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
  // Counts headers that have no line at all, so zero means that each order has at least one.
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testao t WHERE NOT EXISTS (SELECT 1 FROM ordini o WHERE "
                             "o.codutente = t.codutente AND o.bannoc = t.anno AND o.bnumer = t.numero)"),
            0);
  // The counter must stand at the highest number in use, so that the next order a user enters
  // follows on from the demo's.
  EXPECT_EQ(demoValue(*data, "SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2012 AND tipo = 'OF'"),
            demoValue(*data, "SELECT MAX(numero) FROM testao"));
  // An order in progress has a line whose item has two barcodes, to split.
  EXPECT_GE(demoValue(*data, "SELECT COUNT(*) FROM ordini o JOIN testao t ON t.codutente = o.codutente AND "
                             "t.anno = o.bannoc AND t.numero = o.bnumer WHERE t.fl2ts = 'O' AND t.fl3ts = 'N' AND "
                             "(SELECT COUNT(*) FROM codean c WHERE c.codare = o.articoli) >= 2"),
            1);
  // What the fulfilled orders received is in the items' received quantities.
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM articoli a WHERE a.tipges <> 'D' AND COALESCE(a.qacq, 0) < "
                             "(SELECT COALESCE(SUM(o.quanci), 0) FROM ordini o JOIN testao t ON t.codutente = "
                             "o.codutente AND t.anno = o.bannoc AND t.numero = o.bnumer WHERE t.fl1ts = 'E' AND "
                             "o.articoli = a.codart)"),
            0);

  // The counter-invoices: two made from orders, one taking a note. Every
  // order marked invoiced is named by a reference line of a counter-invoice
  // of its own supplier, by which that counter-invoice's deletion reopens it.
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testaof"), 3);
  // Counts the invoiced orders that lack such a line, so zero is the good result. Order 7, for
  // example, needs a line of type NO with 7 in numbol and the order's year in annobo, under a
  // header whose codfor is the order's supplier.
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testao t WHERE t.fl3ts = 'F' AND NOT EXISTS (SELECT 1 FROM "
                             "ordinif l JOIN testaof f ON f.codutente = l.codutente AND f.anno = l.bannoc AND "
                             "f.numero = l.bnumer WHERE l.codutente = t.codutente AND l.tipmov = 'NO' AND "
                             "l.numbol = t.numero AND l.annobo = t.anno AND f.codfor = t.codfor)"),
            0);
  // This check and the next name orders by number, so they depend on the sequence in which the
  // demo orders are numbered.
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testao WHERE numero = 7 AND fl1ts = 'E' AND fl3ts = 'F'"), 1);
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testao WHERE numero = 6 AND fl2ts = 'B' AND numbol = 'DDT 60'"), 1);
  // The transport of a counter-invoice made from an order is taxed under
  // the company's transport code, one the VAT table holds.
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testaof f JOIN utenti u ON u.codutente = f.codutente WHERE "
                             "f.spese > 0 AND u.ivatra IN (f.iva01, f.iva02, f.iva03, f.iva04, f.iva05) AND "
                             "u.ivatra IN (SELECT codali FROM aliquote)"),
            2);

  const int lines = demoValue(*data, "SELECT COUNT(*) FROM ordini");
  // Read as a double, since demoValue would reduce the sum to a whole number and could hide a
  // small change.
  const double stock = data->scalar(QStringLiteral("SELECT SUM(qgia) FROM articoli")).toDouble();
  {
    db::Transaction tx(*data);
    // The arguments are the company and the year of the orders already there, so the call meets
    // its own earlier work.
    ASSERT_TRUE(admin::addDemoSupplierOrders(*data, 1, 2012));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM ordini"), lines);
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testaof"), 3);
  // The line count alone would miss goods received a second time on existing lines, while the
  // stock sum shows them. Exact comparison holds because untouched rows give the same sum.
  EXPECT_EQ(data->scalar(QStringLiteral("SELECT SUM(qgia) FROM articoli")).toDouble(), stock);

  // Each counter-invoice can be cancelled, and gives its orders back.
  QList<int> invoices;
  // The numbers are collected before anything is deleted, so the recordset is not walked while its
  // rows disappear.
  for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT numero FROM testaof")); !rs.eof(); rs.moveNext())
    invoices << int(rs.number(QStringLiteral("numero")));
  for (const int number : invoices)
    EXPECT_EQ(purchase::deleteCounterInvoice(*data, {1, 2012, number, QStringLiteral("AF")}, QDate(2012, 3, 14)),
              purchase::CounterInvoiceDeletion::Deleted)
        << number;
  // No order may remain marked as invoiced, whether its counter-invoice was made from it or took
  // its delivery note.
  EXPECT_EQ(demoValue(*data, "SELECT COUNT(*) FROM testao WHERE fl3ts = 'F'"), 0);
}

}  // namespace
}  // namespace orva::test
