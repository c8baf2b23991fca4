#include <gtest/gtest.h>

#include <QSqlQuery>
#include <functional>

#include "card_fixture.h"
#include "items/list/ItemListQuery.h"

namespace orva::test {
namespace {

using items::ItemListQuery;

// The plan SQLite makes for the list's query, as one text.
QString plan(db::Database& data, const ItemListQuery& q) { return queryPlan(data, q.sql(), q.params()); }

// Every search run at each keystroke walks an index of its column: no
// reading of the whole table, no sorting of it.
TEST_F(ItemFormsTest, TheSearchesAsYouTypeWalkAnIndex) {
  const std::pair<const char*, std::function<void(ItemListQuery&)>> searches[] = {
      {"loading", [](ItemListQuery& q) { q.loading(QString(), QString()); }},
      {"loading in the lists", [](ItemListQuery& q) { q.loading("1", "A"); }},
      {"code", [](ItemListQuery& q) { q.codeFrom("AB"); }},
      {"supplier code", [](ItemListQuery& q) { q.supplierCodeFrom("AB"); }},
      {"supplier", [](ItemListQuery& q) { q.supplierFrom("AB"); }},
      {"description", [](ItemListQuery& q) { q.descriptionFrom("AB"); }},
  };
  for (const auto& [name, search] : searches) {
    ItemListQuery q;
    search(q);
    const QString steps = plan(*data, q);
    EXPECT_TRUE(steps.contains(QStringLiteral("INDEX"))) << name << ": " << steps.toStdString();
    EXPECT_FALSE(steps.contains(QStringLiteral("TEMP B-TREE"))) << name << ": " << steps.toStdString();
  }
}

TEST_F(ItemFormsTest, TheListQueryFindsTheRowsItsSearchesName) {
  addItem(*data, "A1", {{"desart", "L'OLIO 50% EXTRA"}, {"tipart", "1"}, {"codafo", "X-1"}, {"desfor", "ROSSI"}});
  addItem(*data, "B2", {{"desart", "OLIO DI SEMI"}, {"tipart", "2"}, {"codafo", "X-2"}, {"desfor", "BIANCHI"}});
  addItem(*data, "C3", {{"desart", "ACETO"}, {"tipart", "2"}, {"codafo", "Y-3"}, {"desfor", "VERDI"}});
  const auto codes = [this](const ItemListQuery& q) {
    QStringList found;
    for (auto rs = db::Recordset::query(*data, q.sql(), q.params()); !rs.eof(); rs.moveNext())
      found << rs.text("Codice");
    return found.join(u',');
  };
  ItemListQuery q;
  q.loading("2", "B2   ");
  EXPECT_EQ(codes(q), "B2,C3");
  q.loading("", "C3");
  EXPECT_EQ(codes(q), "A1,B2,C3");
  q.descriptionFrom("ol");
  EXPECT_EQ(codes(q), "B2");
  q.descriptionContaining("olio");
  EXPECT_EQ(codes(q), "A1,B2");
  // Typed texts are taken literally: an apostrophe, a percent sign.
  q.descriptionContaining("L'OLIO");
  EXPECT_EQ(codes(q), "A1");
  q.descriptionContaining("50%");
  EXPECT_EQ(codes(q), "A1");
  q.descriptionContaining("%");
  EXPECT_EQ(codes(q), "A1");
  q.descriptionContaining("");
  EXPECT_EQ(codes(q), "C3,A1,B2");
  q.supplierFrom("R");
  EXPECT_EQ(codes(q), "A1,C3");
  q.supplierCodeContaining("x-");
  EXPECT_EQ(codes(q), "A1,B2");
  // The in-list switch keeps the order in use.
  q.priceListKind("2");
  EXPECT_EQ(codes(q), "B2,C3");
  q.onlyItem("c3");
  EXPECT_EQ(codes(q), "C3");
}

}  // namespace
}  // namespace orva::test
