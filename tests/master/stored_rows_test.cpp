/*
 * Runs the single-row readers for customers, sites, suppliers and carriers against a small data
 * database, then the helper that returns the first row of a query. The fixture seeds the tables,
 * and one table of cases pairs a reader call with the row it should give or with no row. A reader
 * answers with an optional recordset, so a missing row shows as an empty optional and not as a
 * recordset at its end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "items/card_fixture.h"
#include "master/carriers/CarrierStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "master/suppliers/SupplierStore.h"

namespace orva::test {
namespace {

// The owners' stored-row readers: the one row the key names, every column
// as a SELECT * gives it, a Null column still Null.
class StoredRowsTest : public ::testing::Test {
 protected:
  // Site number 2 exists only under customer 123 and number 1 only under 124. The lookup of site 2
  // for customer 124 therefore finds a row only if the reader ignores half of the key.
  void SetUp() override {
    addRow(data, "clienti", {{"codcliente", 123}, {"dsccliente", "BAR SPORT"}, {"sconto", QVariant()}});
    addRow(data, "clienti", {{"codcliente", 124}, {"dsccliente", "BAR CENTRALE"}, {"sconto", 5}});
    addRow(data, "sedi", {{"codcliente", 123}, {"codsed", 2}, {"desede", "CENTRO"}, {"codclicli", QVariant()}});
    addRow(data, "sedi", {{"codcliente", 124}, {"codsed", 1}, {"desede", "ALTRA"}, {"codclicli", 7}});
    addRow(data, "fornitori", {{"codfornitore", 5}, {"dscfornitore", "ORTI RIUNITI"}, {"codlif", QVariant()}});
    addRow(data, "trasportatori", {{"codtra", 7}, {"dsctraspo", "TRASPORTI VELOCI"}, {"targa", QVariant()}});
  }

  AppFixture app;
  // This reference is initialised from app, and members are built in declaration order, so app has
  // to stay declared above it.
  db::Database& data = app.withDataDb();
};

TEST_F(StoredRowsTest, ReadTheRowTheKeyNamesWithEveryColumnAsStored) {
  using Reader = std::function<std::optional<db::Recordset>(db::Database&)>;
  struct Case {
    const char* what;
    Reader read;
    const char* table;
    const char* nameField;
    const char* expectedName;  // nullptr: no row
    const char* nullField;
  };
  const Case cases[] = {
      {"customer", [](db::Database& d) { return master::customerRow(d, 123); }, "clienti", "dsccliente", "BAR SPORT",
       "sconto"},
      {"missing customer", [](db::Database& d) { return master::customerRow(d, 125); }, "clienti", "", nullptr, ""},
      {"site", [](db::Database& d) { return siteRow(d, 123, 2); }, "sedi", "desede", "CENTRO", "codclicli"},
      {"another customer's site number", [](db::Database& d) { return siteRow(d, 124, 2); }, "sedi", "", nullptr,
       ""},
      {"site of no customer", [](db::Database& d) { return siteRow(d, 125, 1); }, "sedi", "", nullptr, ""},
      {"supplier", [](db::Database& d) { return master::supplierRow(d, 5); }, "fornitori", "dscfornitore",
       "ORTI RIUNITI", "codlif"},
      {"missing supplier", [](db::Database& d) { return master::supplierRow(d, 6); }, "fornitori", "", nullptr, ""},
      {"carrier", [](db::Database& d) { return master::carrierRow(d, 7); }, "trasportatori", "dsctraspo",
       "TRASPORTI VELOCI", "targa"},
      {"missing carrier", [](db::Database& d) { return master::carrierRow(d, 8); }, "trasportatori", "", nullptr,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<db::Recordset> row = c.read(data);
    if (!c.expectedName) {
      EXPECT_FALSE(row);
      continue;
    }
    // The lines below dereference the optional, so a missing row has to end the test here.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(QString::fromLatin1(c.nameField)), QString::fromLatin1(c.expectedName));
    EXPECT_TRUE(row->isNull(QString::fromLatin1(c.nullField)));
    // The full table supplies the expected column count, so a reader that picked out named columns
    // would fail even though the two fields above matched.
    const auto whole = db::Recordset::query(data, QStringLiteral("SELECT * FROM ") + QString::fromLatin1(c.table));
    EXPECT_EQ(row->fieldCount(), whole.fieldCount());
  }
}

TEST_F(StoredRowsTest, FirstRowOfStandsOnTheFirstRowOrFindsNone) {
  // BAR SPORT was inserted first but sorts second, so getting BAR CENTRALE shows that the ORDER BY
  // decides which row comes back.
  const QString byName = QStringLiteral("SELECT dsccliente FROM clienti WHERE dsccliente LIKE ? ORDER BY dsccliente");
  const std::optional<db::Recordset> first = db::firstRowOf(data, byName, {QStringLiteral("BAR%")});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text(QStringLiteral("dsccliente")), "BAR CENTRALE");
  EXPECT_FALSE(db::firstRowOf(data, byName, {QStringLiteral("CAFFE%")}));
}

}  // namespace
}  // namespace orva::test
