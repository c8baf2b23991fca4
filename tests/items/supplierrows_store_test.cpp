#include <gtest/gtest.h>

#include <functional>

#include "items/supplierrows/SupplierRowQuery.h"
#include "items/supplierrows/SupplierRowStore.h"
#include "supplierrows_fixture.h"

namespace orva::test {
namespace {

using namespace items;

SupplierRowValues rowOf(const QString& list, const QString& item, const SupplierRowCostBoxes& boxes,
                        const QString& vat = QStringLiteral("22"), const QDate& valid = QDate(2012, 5, 1)) {
  return {list, item, supplierRowFinalCost(boxes), boxes.goods, vat, valid};
}

TEST_F(SupplierRowsTest, AWriteAddsTheRowWithEveryField) {
  const SupplierRowCostBoxes boxes{"100", "10", "10", "0", "10+1", "0,5", "0"};
  ASSERT_EQ(writeSupplierRow(*data, rowOf("F2", "ACQ1", boxes)), SupplierRowWrite::Added);
  auto rs = db::Recordset::query(*data, "SELECT * FROM listi02 WHERE codlis = 'F2' AND codart = 'ACQ1'");
  ASSERT_FALSE(rs.eof());
  // The code as every item code is written: 15 characters.
  EXPECT_EQ(rs.text("codart"), "ACQ1           ");
  EXPECT_EQ(rs.text("codlis"), "F2");
  EXPECT_DOUBLE_EQ(rs.real("cobart"), 100);
  EXPECT_DOUBLE_EQ(rs.real("sc1art"), 10);
  EXPECT_DOUBLE_EQ(rs.real("sc2art"), 10);
  EXPECT_DOUBLE_EQ(rs.real("sc3art"), 0);
  // The goods discount and the levy the final cost was computed with.
  EXPECT_EQ(rs.text("scomag"), "10+1");
  EXPECT_DOUBLE_EQ(rs.real("Conan"), 0.5);
  EXPECT_DOUBLE_EQ(rs.real("cofart"), 74.136);
  EXPECT_EQ(rs.text("ivart"), "22");
  EXPECT_EQ(rs.date("datval"), QDate(2012, 5, 1));
  // The item's own data, as the item card has it.
  EXPECT_EQ(rs.text("desart"), "ACQUA NATURALE 1,5 L");
  EXPECT_EQ(rs.text("desfor"), "FONTI ALPINE SPA");
  EXPECT_EQ(rs.text("codafo"), "FA-10");
  EXPECT_EQ(rs.text("umart"), "PZ");
  EXPECT_EQ(rs.text("desgru"), "BEVANDE");
  EXPECT_EQ(rs.number("imbart"), 6);
  EXPECT_EQ(rs.text("tipges"), "M");
  EXPECT_EQ(rs.text("tv"), "S");
  // The list's description, for the readers that show it beside the costs.
  EXPECT_EQ(rs.text("dsclistino"), "LISTINO ESTIVO");
  EXPECT_EQ(rowsOf("F2"), 2);
}

TEST_F(SupplierRowsTest, AWriteChangesTheListsRowOfTheItemOnly) {
  ASSERT_TRUE(data->exec("UPDATE listi02 SET scomag = 'SM', Conan = 0.3 WHERE codlis = 'F1' AND codart = 'BIR2'"));
  // The same item in another list is another row.
  addSupplierRow(*data, "F2", "BIR2", {{"cobart", 9}});
  const SupplierRowCostBoxes boxes{"0,60", "0", "0", "0", "", "", "0"};
  ASSERT_EQ(writeSupplierRow(*data, rowOf("F1", "bir2", boxes, "10", QDate(2012, 7, 1))), SupplierRowWrite::Changed);
  EXPECT_EQ(rowsOf("F1"), 3);
  EXPECT_DOUBLE_EQ(rowField("F1", "BIR2", "cobart").toDouble(), 0.6);
  EXPECT_DOUBLE_EQ(rowField("F1", "BIR2", "cofart").toDouble(), 0.6);
  // An empty goods discount and levy replace the row's.
  EXPECT_EQ(rowField("F1", "BIR2", "scomag").toString(), "");
  EXPECT_DOUBLE_EQ(rowField("F1", "BIR2", "Conan").toDouble(), 0);
  EXPECT_EQ(rowField("F1", "BIR2", "ivart").toString(), "10");
  EXPECT_EQ(rowField("F1", "BIR2", "datval").toDate(), QDate(2012, 7, 1));
  EXPECT_DOUBLE_EQ(rowField("F2", "BIR2", "cobart").toDouble(), 9);
}

TEST_F(SupplierRowsTest, AnItemNobodyHasIsNotWritten) {
  const SupplierRowCostBoxes boxes{"1", "0", "0", "0", "", "", "0"};
  EXPECT_EQ(writeSupplierRow(*data, rowOf("F1", "NESSUNO", boxes)), SupplierRowWrite::NoItem);
  EXPECT_EQ(rowsOf("F1"), 3);
}

TEST_F(SupplierRowsTest, AVatCodeTheRatesLackIsNotWritten) {
  const SupplierRowCostBoxes boxes{"7", "0", "0", "0", "", "", "0"};
  EXPECT_EQ(writeSupplierRow(*data, rowOf("F1", "BIR2", boxes, "77")), SupplierRowWrite::UnknownVat);
  EXPECT_EQ(writeSupplierRow(*data, rowOf("F1", "VIN4", boxes, "")), SupplierRowWrite::UnknownVat);
  EXPECT_EQ(rowsOf("F1"), 3);
  EXPECT_EQ(rowField("F1", "BIR2", "ivart").toString(), "22");
  EXPECT_DOUBLE_EQ(rowField("F1", "BIR2", "cobart").toDouble(), 0.55);
  EXPECT_FALSE(data->inTransaction());
}

TEST_F(SupplierRowsTest, ARefusedWriteLeavesTheTableAsItWas) {
  // The archive refuses any change of the list's rows.
  ASSERT_TRUE(data->exec("CREATE TRIGGER listi02_locked BEFORE UPDATE ON listi02 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
  ASSERT_TRUE(data->exec("CREATE TRIGGER listi02_full BEFORE INSERT ON listi02 BEGIN SELECT RAISE(ABORT, 'full'); END"));
  const SupplierRowCostBoxes boxes{"7", "0", "0", "0", "SM", "1", "0"};
  EXPECT_EQ(writeSupplierRow(*data, rowOf("F1", "BIR2", boxes)), SupplierRowWrite::Failed);
  EXPECT_EQ(writeSupplierRow(*data, rowOf("F1", "VIN4", boxes)), SupplierRowWrite::Failed);
  EXPECT_EQ(rowsOf("F1"), 3);
  EXPECT_DOUBLE_EQ(rowField("F1", "BIR2", "cobart").toDouble(), 0.55);
  EXPECT_FALSE(data->inTransaction());
  // A cost that was refused is never written.
  const SupplierRowCostBoxes refused{"7", "0", "x", "0", "", "1", "0"};
  ASSERT_TRUE(data->exec("DROP TRIGGER listi02_locked"));
  EXPECT_EQ(writeSupplierRow(*data, rowOf("F1", "BIR2", refused)), SupplierRowWrite::Failed);
  EXPECT_DOUBLE_EQ(rowField("F1", "BIR2", "cobart").toDouble(), 0.55);
}

TEST_F(SupplierRowsTest, DeletionTakesTheListsRowOnly) {
  addSupplierRow(*data, "F2", "ACQ1");
  ASSERT_TRUE(deleteSupplierRow(*data, "F1", "ACQ1           "));
  EXPECT_EQ(rowsOf("F1"), 2);
  EXPECT_EQ(rowsOf("F2"), 2);
}

// Every search run at each keystroke walks an index of the list and its
// column: no reading of every list's rows, no sorting.
TEST_F(SupplierRowsTest, TheSearchesAsYouTypeWalkAnIndex) {
  const std::pair<const char*, std::function<void(SupplierRowQuery&)>> searches[] = {
      {"loading", [](SupplierRowQuery& q) { q.loading(); }},
      {"code", [](SupplierRowQuery& q) { q.codeFrom("AB"); }},
      {"description", [](SupplierRowQuery& q) { q.descriptionFrom("AB"); }},
      {"supplier code", [](SupplierRowQuery& q) { q.supplierCodeFrom("AB"); }},
      {"supplier", [](SupplierRowQuery& q) { q.supplierFrom("AB"); }},
  };
  for (const auto& [name, search] : searches) {
    SupplierRowQuery q(QStringLiteral("F1"));
    search(q);
    const QString steps = queryPlan(*data, q.sql(), q.params());
    EXPECT_TRUE(steps.contains(QStringLiteral("USING INDEX"))) << name << ": " << steps.toStdString();
    EXPECT_FALSE(steps.contains(QStringLiteral("TEMP B-TREE"))) << name << ": " << steps.toStdString();
  }
}

TEST_F(SupplierRowsTest, TheGridQueryListsTheRowsItsSearchesName) {
  const auto found = [this](const SupplierRowQuery& q) {
    QStringList codes;
    for (auto rs = db::Recordset::query(*data, q.sql(), q.params()); !rs.eof(); rs.moveNext())
      codes << rs.text("Codice").trimmed();
    return codes.join(u',');
  };
  SupplierRowQuery q(QStringLiteral("F1"));
  EXPECT_EQ(found(q), "ACQ1,BIR2,OLI3");
  q.descriptionFrom("b");
  EXPECT_EQ(found(q), "BIR2,OLI3");
  // An apostrophe is a character like any other.
  q.descriptionFrom("OLIO D'");
  EXPECT_EQ(found(q), "OLI3");
  q.codeFrom("");
  EXPECT_EQ(found(q), "ACQ1,BIR2,OLI3");
  q.supplierCodeFrom("FA-2");
  EXPECT_EQ(found(q), "OLI3");
  // The supplier of a row of another list never shows.
  q.supplierFrom("FONTI");
  EXPECT_EQ(found(q), "ACQ1,OLI3");
  // Without a working list, the rows of every list by code.
  SupplierRowQuery all;
  EXPECT_EQ(found(all), "ACQ1,BIR2,OLI3,VIN4");
}

}  // namespace
}  // namespace orva::test
