/*
 * Fills a test database with the demo supplier lists, items and rows, then compares each stored
 * row with its item, its list header and a freshly computed cost. A second fill over altered rows
 * then shows that existing data is left alone.
 */
#include <gtest/gtest.h>

#include "demo/DemoItems.h"
#include "demo/DemoSupplierLists.h"
#include "demo/DemoSupplierRows.h"
#include "items/supplierrows/SupplierRowCost.h"
#include "card_fixture.h"
#include "master/codes/Banks.h"

namespace orva::test {
namespace {

bool addDemo(db::Database& data) {
  db::Transaction tx(data);
  // The && chain stops at the first step that fails, so the commit is reached only after all three
  // have succeeded.
  return admin::addDemoSupplierLists(data, 2012) && admin::addDemoItems(data, 1, 2012) &&
         admin::addDemoSupplierRows(data, 2012) && tx.commit();
}

TEST_F(ItemFormsTest, TheDemoSupplierListsHoldRowsAsTheEditorWritesThem) {
  openItemCounter(*data, 0);
  // The rates the installation holds: a row keeps only a code of theirs.
  for (const char* code : {"04", "05", "10", "22"}) addVat(*data, code, QStringLiteral("IVA ") + code);
  ASSERT_TRUE(addDemo(*data));
  const int rows = count(*data, "listi02");
  // An empty table would let the loop below pass without checking anything.
  EXPECT_GE(rows, 4);
  EXPECT_GT(value(*data, "SELECT COUNT(*) FROM listi02 WHERE codlis = '01'").toInt(), 0);
  EXPECT_GT(value(*data, "SELECT COUNT(*) FROM listi02 WHERE codlis = '02'").toInt(), 0);
  // At least one row needs a goods discount such as "10+1", so that the cost comparison covers
  // that case too.
  EXPECT_GT(value(*data, "SELECT COUNT(*) FROM listi02 WHERE scomag LIKE '%+%'").toInt(), 0);

  for (auto rs = db::Recordset::query(*data, "SELECT * FROM listi02"); !rs.eof(); rs.moveNext()) {
    const QString item = rs.text("codart");
    // Codes are stored padded: "ACQ1" would carry eleven trailing blanks.
    EXPECT_EQ(item.size(), 15);
    EXPECT_EQ(itemField(*data, item, "desart").toString(), rs.text("desart"));
    EXPECT_EQ(value(*data, "SELECT dsclistino FROM fistini WHERE codlis = ?", {rs.text("codlis")}).toString(),
              rs.text("dsclistino"));
    EXPECT_EQ(rs.date("datval"), QDate(2012, 1, 1));
    // The final cost is the one the editor computes from the row's boxes.
    const auto text = [&rs](const char* f) { return master::plainAmountText(rs.real(QString::fromLatin1(f))); };
    const items::SupplierRowCost c = items::supplierRowFinalCost(
        {text("cobart"), text("sc1art"), text("sc2art"), text("sc3art"), rs.text("scomag"), text("Conan"), "0"});
    // Stops here on a refused box, before the computed cost is read.
    ASSERT_TRUE(c.ok()) << item.toStdString();
    EXPECT_EQ(rs.money("cofart"), c.finished) << item.toStdString();
  }

  // Run again: rows changed meanwhile are kept, nothing doubles.
  ASSERT_TRUE(data->exec("UPDATE listi02 SET cobart = 99"));
  ASSERT_TRUE(addDemo(*data));
  EXPECT_EQ(count(*data, "listi02"), rows);
  // The 99 is a marker: a row written again from the demo data would lose it.
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM listi02 WHERE cobart <> 99").toInt(), 0);
}

}  // namespace
}  // namespace orva::test
