/*
 * Recalculates public prices for marked subgroups in a test database and checks the rows left in
 * variati. A test adds subgroups, list rows and barcodes, calls run(), then reads the outcome
 * through results(). List rows reach a subgroup by matching its description, and a result row is
 * written per barcode. A run replaces the earlier results as one unit: it either succeeds with a
 * count or leaves them alone.
 */
#include <gtest/gtest.h>

#include "items/pricelists/groups/SubgroupRecalculation.h"
#include "itemrows_fixture.h"

namespace orva::test {
namespace {

using namespace itemrows_fx;

// GoogleTest builds a new fixture object for each test, so fx, its database and last start afresh
// and no test depends on another's rows.
class SubgroupRecalculationTest : public ::testing::Test {
 protected:
  void SetUp() override { data = &fx.withDataDb(); }

  // Gives the number of rows written, or nullopt when the recalculation fails; zero rows is still
  // a success. last is replaced on success only, so after a failure it keeps what it held before.
  // The date is fixed because it comes back in datval.
  std::optional<int> run() {
    const std::optional<items::SubgroupRecalculationDone> done = items::recalculateMarkedSubgroups(*data, QDate(2012, 4, 30));
    if (done) last = done->last;
    return done ? std::optional<int>(done->written) : std::nullopt;
  }
  items::SubgroupRecalculationLast last;

  // The result rows, in the order written.
  QList<QVariantMap> results() {
    // Ordering by rowid gives insertion order, which the tests on sequence and numbering rely on.
    // The maps are keyed by column name with exact case, so Offerta needs its capital.
    QList<QVariantMap> out;
    auto rs = db::Recordset::query(*data, QStringLiteral("SELECT * FROM variati ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext()) {
      QVariantMap row;
      for (int i = 0; i < rs.fieldCount(); ++i) row.insert(rs.fieldName(i), rs.field(rs.fieldName(i)));
      out.append(row);
    }
    return out;
  }

  AppFixture fx;
  // Null until SetUp takes the address of the database that fx hands out.
  db::Database* data = nullptr;
};

// The public price a subgroup's markup gives: cost plus the markup, plus the
// VAT its code carries, rounded to the cent halves to even; no cent step.
TEST_F(SubgroupRecalculationTest, TheWorkedExamples) {
  struct Case {
    double cost, markup;
    const char* vat;
    double publicPrice;
  };
  // Row by row: 10 plus 30% is 13.00, and 22% more is 15.86; 7.35 plus 25% is 9.1875, and 10% more
  // is 10.10625, so 10.11; 2 without markup is 2.20; 13.00 with code 74 is 22.62. The code counts
  // as a percentage even at 74, unlike list generation by group, where a code of 50 or more
  // carries no VAT.
  const Case cases[] = {{10, 30, "22", 15.86}, {7.35, 25, "10", 10.11}, {2, 0, "10", 2.2}, {10, 30, "74", 22.62}};
  int code = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vat);
    // The subgroup, list and barcode are the same on each pass, so the previous case's rows must
    // go first; otherwise two items would match PASTA and the single result row would not hold.
    // variati needs no delete here, as the run empties it.
    data->exec(QStringLiteral("DELETE FROM sottogruppi"));
    data->exec(QStringLiteral("DELETE FROM listi01"));
    data->exec(QStringLiteral("DELETE FROM codean"));
    addSubgroup(*data, 1, "PASTA", c.markup, "S");
    const QString item = QStringLiteral("A%1").arg(code++);
    addListRow(*data, "01", item, {{"cofart", c.cost}, {"ivart", c.vat}, {"dessot", "PASTA"}, {"ricart", 5}});
    addBarcode(*data, "8000000000017", item);
    ASSERT_EQ(run(), 1);
    const QList<QVariantMap> rows = results();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0]["prezpub"].toDouble(), c.publicPrice);
    EXPECT_DOUBLE_EQ(rows[0]["rica"].toDouble(), c.markup);
    EXPECT_DOUBLE_EQ(rows[0]["przvec"].toDouble(), c.cost);
    // perc keeps the list row's own ricart, 5, which plays no part in the price; the markup
    // applied is the subgroup's, reported in rica.
    EXPECT_DOUBLE_EQ(rows[0]["perc"].toDouble(), 5);
  }
}

TEST_F(SubgroupRecalculationTest, AResultRowCarriesTheListRowAsOutsideProgramsReadIt) {
  addSubgroup(*data, 7, "LATTICINI", 20, "S");
  addListRow(*data, "01", "MOZZ",
             {{"desart", "MOZZARELLA"}, {"codafo", "F-77"}, {"umart", "PZ"}, {"imbart", 12}, {"ivart", "4"},
              {"cofart", 1.5}, {"desfor", "CASEIFICIO DELLA VALLE DEL FIUME AZZURRO SRL"},
              {"desgru", "PRODOTTI FRESCHI DA BANCO FRIGO"}, {"dessot", "LATTICINI"}, {"ricart", 30},
              {"przpub", 1.95}});
  addBarcode(*data, "8001234567890", "MOZZ");
  ASSERT_EQ(run(), 1);
  const QVariantMap r = results().value(0);
  // Codes are padded to a fixed width, 15 here and 2 for the VAT code below, so the other tests
  // trim codart before comparing.
  EXPECT_EQ(r["codart"].toString(), QStringLiteral("MOZZ").leftJustified(15));
  EXPECT_EQ(r["desart"].toString(), "MOZZARELLA");
  EXPECT_EQ(r["codafo"].toString(), "F-77");
  EXPECT_EQ(r["umart"].toString(), "PZ");
  EXPECT_EQ(r["ea1art"].toString(), "8001234567890");
  EXPECT_DOUBLE_EQ(r["przart"].toDouble(), 0);
  EXPECT_EQ(r["imbart"].toInt(), 12);
  EXPECT_EQ(r["ivart"].toString(), "4 ");
  EXPECT_FALSE(r["ea2art"].isValid());
  EXPECT_EQ(r["fl1art"].toInt(), 0);
  EXPECT_EQ(r["fl2art"].toInt(), 0);
  EXPECT_EQ(r["fl3art"].toString(), "Si");
  // The supplier name is cut at 35 characters and the group name below at 20, which leaves the
  // space after DA in place.
  EXPECT_EQ(r["desfor"].toString(), QStringLiteral("CASEIFICIO DELLA VALLE DEL FIUME AZ"));
  EXPECT_EQ(r["desfor"].toString().size(), 35);
  EXPECT_EQ(r["desgru"].toString(), QStringLiteral("PRODOTTI FRESCHI DA "));
  EXPECT_EQ(r["dessot"].toString(), "LATTICINI");
  EXPECT_EQ(r["datval"].toDate(), QDate(2012, 4, 30));
  EXPECT_EQ(r["colli"].toInt(), 0);
  EXPECT_EQ(r["tipges"].toString(), "M");
  EXPECT_EQ(r["tipart"].toString(), "S");
  EXPECT_DOUBLE_EQ(r["przvec"].toDouble(), 1.5);
  EXPECT_DOUBLE_EQ(r["perc"].toDouble(), 30);
  EXPECT_DOUBLE_EQ(r["rica"].toDouble(), 20);
  EXPECT_DOUBLE_EQ(r["prezpub"].toDouble(), 1.87);  // 1.8 + 4% = 1.872
  // The przpub stored in the list row is carried over unchanged beside the newly computed 1.87.
  EXPECT_DOUBLE_EQ(r["prezpubv"].toDouble(), 1.95);
  EXPECT_EQ(r["Offerta"].toString(), "");
  EXPECT_TRUE(r["Offerta"].isValid());
  EXPECT_DOUBLE_EQ(r["prezoff"].toDouble(), 0);
  EXPECT_EQ(r["numero"].toInt(), 0);
  EXPECT_EQ(r["bns"].toInt(), 1);
  // The run keeps the last row processed, for its form to leave on.
  EXPECT_EQ(last.item.value_or(QString()).trimmed(), "MOZZ");
  EXPECT_EQ(last.vat.value_or(QString()).trimmed(), "4");
  // The group in last is the list row's full text, not the 20 characters kept in desgru.
  EXPECT_EQ(last.group.value_or(QString()).trimmed(), "PRODOTTI FRESCHI DA BANCO FRIGO");
  // The list row itself is not touched.
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "MOZZ", "przpub").toDouble(), 1.95);
}

// A przsal of zero and an absent one count the same: no offer, and prezoff is 0. The three rows
// share cost, markup and VAT, so they share a price: 2 plus 10% is 2.20, plus 10% again is 2.42.
TEST_F(SubgroupRecalculationTest, ARowWithAnOfferPriceAboveZeroIsOnOffer) {
  addSubgroup(*data, 1, "DOLCI", 10, "S");
  addListRow(*data, "01", "OFF", {{"cofart", 2}, {"ivart", "10"}, {"dessot", "DOLCI"}, {"przsal", 1.99}});
  addListRow(*data, "01", "ZERO", {{"cofart", 2}, {"ivart", "10"}, {"dessot", "DOLCI"}, {"przsal", 0}});
  addListRow(*data, "01", "NONE", {{"cofart", 2}, {"ivart", "10"}, {"dessot", "DOLCI"}});
  for (const char* item : {"OFF", "ZERO", "NONE"}) addBarcode(*data, QStringLiteral("80000000%1").arg(item), item);
  ASSERT_EQ(run(), 3);
  const QList<QVariantMap> rows = results();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0]["Offerta"].toString(), "IN OFFERTA");
  EXPECT_DOUBLE_EQ(rows[0]["prezoff"].toDouble(), 1.99);
  for (int i : {1, 2}) {
    EXPECT_EQ(rows[i]["Offerta"].toString(), "") << i;
    EXPECT_DOUBLE_EQ(rows[i]["prezoff"].toDouble(), 0) << i;
  }
  // The offer changes nothing of the price computed.
  for (const QVariantMap& r : rows) EXPECT_DOUBLE_EQ(r["prezpub"].toDouble(), 2.42);
}

TEST_F(SubgroupRecalculationTest, OnlyTheMarkedSubgroupsInDescriptionOrderEachNumberedFromOne) {
  addSubgroup(*data, 1, "ZUPPE", 10, "S");
  addSubgroup(*data, 2, "BISCOTTI", 20, "S");
  addSubgroup(*data, 3, "CAFFE", 30, "N");
  // No mark is given here, and the subgroup is left out just like CAFFE with its "N"; it takes an
  // "S" to select one.
  addSubgroup(*data, 4, "DOLCI", 40);
  addListRow(*data, "01", "Z1", {{"cofart", 1}, {"ivart", "10"}, {"dessot", "ZUPPE"}});
  // Written in lower case on purpose: the match with the subgroup BISCOTTI ignores case.
  addListRow(*data, "01", "B1", {{"cofart", 1}, {"ivart", "10"}, {"dessot", "biscotti"}});
  addListRow(*data, "02", "B1", {{"cofart", 1}, {"ivart", "10"}, {"dessot", "BISCOTTI"}});
  addListRow(*data, "01", "C1", {{"cofart", 1}, {"ivart", "10"}, {"dessot", "CAFFE"}});
  addListRow(*data, "01", "D1", {{"cofart", 1}, {"ivart", "10"}, {"dessot", "DOLCI"}});
  addListRow(*data, "01", "G1", {{"cofart", 1}, {"ivart", "10"}, {"dessot", "."}});
  for (const char* ean : {"1000000000001", "1000000000002", "1000000000003"}) addBarcode(*data, ean, "B1");
  for (const char* item : {"Z1", "C1", "D1", "G1"}) addBarcode(*data, QStringLiteral("20000000%1").arg(item), item);

  // Six rows for B1, two list rows times three barcodes, plus one for Z1. G1's "." matches no
  // subgroup, so it gives nothing despite its barcode.
  ASSERT_EQ(run(), 7);
  QStringList seen;
  for (const QVariantMap& r : results())
    seen << r["codart"].toString().trimmed() + "/" + r["ea1art"].toString() + "/" + r["bns"].toString();
  // Two lists' rows of the same item are not told apart; the numbering
  // starts again with each subgroup.
  EXPECT_EQ(seen, QStringList({"B1/1000000000001/1", "B1/1000000000002/2", "B1/1000000000003/3",
                               "B1/1000000000001/4", "B1/1000000000002/5", "B1/1000000000003/6",
                               "Z1/20000000Z1/1"}));
}

TEST_F(SubgroupRecalculationTest, EveryRunEmptiesTheResultsFirst) {
  addSubgroup(*data, 1, "PASTA", 10, "S");
  addListRow(*data, "01", "P1", {{"cofart", 1}, {"ivart", "4"}, {"dessot", "PASTA"}});
  addBarcode(*data, "8000000000017", "P1");
  ASSERT_EQ(run(), 1);
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(count(*data, "variati"), 1);
  // Nothing marked: an empty result.
  ASSERT_TRUE(data->exec(QStringLiteral("UPDATE sottogruppi SET sel = 'N'")));
  // Zero is a success, distinct from the nullopt of a failure, and the row of the previous run is
  // still removed.
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(count(*data, "variati"), 0);
}

TEST_F(SubgroupRecalculationTest, RowsWithoutBarcodeOrCostGiveNoResultAndOddDescriptionsStillMatch) {
  // The apostrophe has to pass as plain text; spliced unescaped into a statement it would end the
  // SQL string early.
  addSubgroup(*data, 1, "PANE D'ALTAMURA", 10, "S");
  addSubgroup(*data, 2, "", 10, "S");
  addListRow(*data, "01", "P1", {{"cofart", 1}, {"ivart", "4"}, {"dessot", "PANE D'ALTAMURA"}});
  // P2 has a barcode but a null cost, P3 a cost but no barcode, so each is dropped for one reason
  // alone.
  addListRow(*data, "01", "P2", {{"cofart", QVariant()}, {"ivart", "4"}, {"dessot", "PANE D'ALTAMURA"}});
  addListRow(*data, "01", "P3", {{"cofart", 1}, {"ivart", "4"}, {"dessot", "PANE D'ALTAMURA"}});  // no barcode
  addListRow(*data, "01", "E1", {{"cofart", 1}, {"ivart", "4"}, {"dessot", ""}});
  addBarcode(*data, "1000000000001", "P1");
  addBarcode(*data, "1000000000002", "P2");
  addBarcode(*data, "1000000000003", "E1");
  ASSERT_EQ(run(), 2);
  QStringList items;
  for (const QVariantMap& r : results()) items << r["codart"].toString().trimmed();
  EXPECT_EQ(items, QStringList({"E1", "P1"}));
}

TEST_F(SubgroupRecalculationTest, ARefusedRowLeavesThePreviousResultsAsTheyWere) {
  addSubgroup(*data, 1, "PASTA", 10, "S");
  addListRow(*data, "01", "P1", {{"cofart", 1}, {"ivart", "4"}, {"dessot", "PASTA"}});
  addBarcode(*data, "8000000000017", "P1");
  ASSERT_EQ(run(), 1);
  addListRow(*data, "01", "BAD", {{"cofart", 1}, {"ivart", "4"}, {"dessot", "PASTA"}});
  addBarcode(*data, "8000000000024", "BAD");
  // The pattern ends in % because codart is stored padded to 15 characters and would not equal a
  // bare 'BAD'. RAISE(ABORT) makes the insert fail, which forces a write error in the middle of a
  // run.
  ASSERT_TRUE(data->exec(QStringLiteral(
      "CREATE TRIGGER refuse_bad BEFORE INSERT ON variati WHEN NEW.codart LIKE 'BAD%' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
  // The emptying of variati is undone together with the refused insert, so the P1 row of the first
  // run is still there.
  EXPECT_FALSE(run().has_value());
  QStringList items;
  for (const QVariantMap& r : results()) items << r["codart"].toString().trimmed();
  EXPECT_EQ(items, QStringList({"P1"}));
}

TEST_F(SubgroupRecalculationTest, ASubgroupWithoutMarkupPricesAtCostPlusVat) {
  // A null markup counts as 0: 10 plus 22% is 12.20.
  addSubgroup(*data, 1, "VARIE", QVariant(), "S");
  addListRow(*data, "01", "V1", {{"cofart", 10}, {"ivart", "22"}, {"dessot", "VARIE"}});
  addBarcode(*data, "8000000000017", "V1");
  ASSERT_EQ(run(), 1);
  EXPECT_DOUBLE_EQ(results().value(0)["prezpub"].toDouble(), 12.2);
}

}  // namespace
}  // namespace orva::test
