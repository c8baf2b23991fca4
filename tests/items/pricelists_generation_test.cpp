/*
 * Fills one sale list from the items of a range of groups or from the rows of another list, then
 * checks the prices and copied fields in listi01. Both ways take the same GenerationTarget but
 * treat existing rows differently: by group they are kept as they are, from a list they are
 * updated. Prices are rounded to the cent before VAT is added. A refused write returns nullopt and
 * undoes the whole run.
 */
#include <gtest/gtest.h>

#include "items/pricelists/ListGeneration.h"
#include "items/pricelists_fixture.h"

namespace orva::test {
namespace {

// The items cover the cases that matter: groups with a markup, with a null one (DETERSIVI) and
// missing altogether (9), VAT codes on both sides of 50, and B3, whose kind "2" keeps it off the
// lists.
class GenerationTest : public PriceListsTest {
 protected:
  void SetUp() override {
    PriceListsTest::SetUp();
    addList("01", "LISTINO BASE", 30);
    addList("05", "LISTINO NUOVO", 10);
    addGroupWithMarkup(1, "ALIMENTARI", 15);
    addGroupWithMarkup(2, "BEVANDE", 30);
    addGroupWithMarkup(3, "DETERSIVI", QVariant());
    addListItem("A1", "PASTA", 1, "ALIMENTARI", 9.00, "22");
    addListItem("B1", "ACQUA", 2, "BEVANDE", 10.00, "20");
    addListItem("B2", "BIRRA", 2, "BEVANDE", 1.00, "55");
    addListItem("B3", "VINO SFUSO", 2, "BEVANDE", 3.00, "22", "2");
    addListItem("C1", "SAPONE", 3, "DETERSIVI", 2.00, "04");
    addListItem("Z1", "SENZA GRUPPO", 9, "ZZ ALTRO", 7.354, "10");
  }
  // The markup of 10 differs from the groups' 15 and 30, so a price by group that used it by
  // mistake would show. The description stays the same whichever list is named. validFrom ends up
  // in datval and today in datreg.
  items::GenerationTarget target(const QString& list = QStringLiteral("05"), int markup = 10) {
    items::GenerationTarget t;
    t.list = list;
    t.description = QStringLiteral("LISTINO NUOVO");
    t.markup = markup;
    t.validFrom = QDate(2012, 5, 1);
    t.today = QDate(2012, 4, 30);
    return t;
  }
};

TEST_F(GenerationTest, ByGroupPricesEachListItemAtItsGroupsMarkup) {
  int calls = 0;
  int total = 0;
  const auto result = items::generateFromGroups(*data, target(), {}, [&](int at, int of, const QString&) {
    ++calls;
    // The position counts from 1 and rises by one on each call.
    EXPECT_EQ(at, calls);
    total = of;
    return true;
  });
  ASSERT_TRUE(result.has_value());
  // every item advances the progress, list items only get a row
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(total, 6);
  // Six items are visited but B3 gets no row, so five are added.
  EXPECT_EQ(result->added, 5);
  EXPECT_EQ(rowsOf("05", "B3"), 0);
  EXPECT_EQ(result->lastItem, "Z1");

  EXPECT_DOUBLE_EQ(rowField("05", "A1", "przart").toDouble(), 10.35);
  // 9.00 plus 15% is 10.35; 22% more is 12.627, so 12.63.
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "przpub").toDouble(), 12.63);
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "ricart").toDouble(), 15);
  EXPECT_DOUBLE_EQ(rowField("05", "B1", "przart").toDouble(), 13.00);
  EXPECT_DOUBLE_EQ(rowField("05", "B1", "przpub").toDouble(), 15.60);
  // a code of 50 or more carries no VAT
  EXPECT_DOUBLE_EQ(rowField("05", "B2", "przpub").toDouble(), 1.30);
  // a group without a markup, and an item whose group is missing: markup 0
  EXPECT_DOUBLE_EQ(rowField("05", "C1", "przart").toDouble(), 2.00);
  EXPECT_DOUBLE_EQ(rowField("05", "Z1", "przart").toDouble(), 7.35);
  // VAT is added to the rounded price: 7.35 plus 10% is 8.085, a half that goes to the even cent,
  // 8.08. Starting from the cost of 7.354 would give 8.09.
  EXPECT_DOUBLE_EQ(rowField("05", "Z1", "przpub").toDouble(), 8.08);

  // the copy of the item and of the list
  EXPECT_EQ(rowField("05", "A1", "desart").toString(), "PASTA");
  EXPECT_EQ(rowField("05", "A1", "umart").toString(), "PZ");
  EXPECT_EQ(rowField("05", "A1", "imbart").toInt(), 6);
  EXPECT_EQ(rowField("05", "A1", "ivart").toString(), "22");
  EXPECT_EQ(rowField("05", "A1", "codafo").toString(), "F-A1");
  EXPECT_EQ(rowField("05", "A1", "desfor").toString(), "FORNITORE SPA");
  EXPECT_EQ(rowField("05", "A1", "desgru").toString(), "ALIMENTARI");
  EXPECT_EQ(rowField("05", "A1", "dessot").toString(), ".");
  EXPECT_EQ(rowField("05", "A1", "dsclistino").toString(), "LISTINO NUOVO");
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "cofart").toDouble(), 9.0);
  EXPECT_EQ(rowField("05", "A1", "datreg").toString(), "2012-04-30");
  EXPECT_EQ(rowField("05", "A1", "datval").toString(), "2012-05-01");
}

TEST_F(GenerationTest, ByGroupDecimalsAndCentSteps) {
  auto t = target();
  t.step = items::CentStep::Five;
  ASSERT_TRUE(items::generateFromGroups(*data, t, {QStringLiteral("ALIMENTARI"), QStringLiteral("ALIMENTARI")}));
  // The step moves the public price up: 12.63 becomes 12.65 here and 12.70 with steps of ten
  // below, where the nearest ten would be 12.60.
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "przpub").toDouble(), 12.65);
  // The second run goes to another list because list 05 already has A1, and a run by group keeps
  // the rows it finds.
  t.list = "01";
  t.step = items::CentStep::Ten;
  ASSERT_TRUE(items::generateFromGroups(*data, t, {QStringLiteral("ALIMENTARI"), QStringLiteral("ALIMENTARI")}));
  EXPECT_DOUBLE_EQ(rowField("01", "A1", "przpub").toDouble(), 12.70);
}

TEST_F(GenerationTest, ByGroupTakesTheRangeOfGroupDescriptions) {
  // first group only: that group and every one after it
  ASSERT_TRUE(items::generateFromGroups(*data, target(), {QStringLiteral("bevande"), std::nullopt}));
  // B1, B2, C1 and Z1, since "ZZ ALTRO" sorts after BEVANDE though no such group exists in gruppi.
  // The lower-case "bevande" still finds its group.
  EXPECT_EQ(rowsOf("05"), 4);
  EXPECT_EQ(rowsOf("05", "A1"), 0);
  // first and last
  ASSERT_TRUE(items::generateFromGroups(*data, target("01"), {QStringLiteral("ALIMENTARI"), QStringLiteral("BEVANDE")}));
  // Both ends are included: A1, B1 and B2.
  EXPECT_EQ(rowsOf("01"), 3);
  EXPECT_EQ(rowsOf("01", "C1"), 0);
}

TEST_F(GenerationTest, ALastGroupWithoutAFirstTakesEveryItem) {
  ASSERT_TRUE(items::generateFromGroups(*data, target(), {std::nullopt, QStringLiteral("ALIMENTARI")}));
  // Without a first group the last one is ignored rather than taken as an upper limit.
  EXPECT_EQ(rowsOf("05"), 5);
}

TEST_F(GenerationTest, AGroupDescriptionWithAnApostropheIsJustText) {
  addGroupWithMarkup(4, "L'ORTO", 50);
  addListItem("L1", "INSALATA", 4, "L'ORTO", 1.00, "04");
  // The same description at both ends limits the run to one group.
  const auto result = items::generateFromGroups(*data, target(), {QStringLiteral("L'ORTO"), QStringLiteral("L'ORTO")});
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->added, 1);
  EXPECT_DOUBLE_EQ(rowField("05", "L1", "przart").toDouble(), 1.50);
}

TEST_F(GenerationTest, ASecondRunByGroupKeepsTheRowsThatAreThere) {
  ASSERT_TRUE(items::generateFromGroups(*data, target(), {}));
  // Stands for a price and promotion set by hand, which a later run must not overwrite.
  ASSERT_TRUE(data->exec("UPDATE listi01 SET przart = 99, scopro = 10, przpro = 89.1 WHERE codart = 'A1'"));
  ASSERT_TRUE(data->exec("UPDATE gruppi SET ricarica = 50"));
  const auto again = items::generateFromGroups(*data, target(), {});
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->added, 0);
  EXPECT_EQ(again->kept, 5);
  EXPECT_EQ(rowsOf("05"), 5);
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "przart").toDouble(), 99);
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "przpro").toDouble(), 89.1);
  // At the new markup of 50 it would be 15.00; the row keeps the price of the first run.
  EXPECT_DOUBLE_EQ(rowField("05", "B1", "przart").toDouble(), 13.00);
}

TEST_F(GenerationTest, FromAnotherListMarksUpItsPrices) {
  addListRow("01", "A1", 12.00, {{"przpub", 14.64}, {"scopro", 5}, {"ivart", "22"}, {"cofart", 9.0}});
  addListRow("01", "B1", 1.125, {{"ivart", "20"}});
  auto t = target("05", 10);
  // Here the target's markup applies, not the groups': 12.00 plus 10% is 13.20, and that 10 is
  // stored in ricart.
  const auto result = items::generateFromList(*data, t, QStringLiteral("01"));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->added, 2);
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "przart").toDouble(), 13.20);
  EXPECT_DOUBLE_EQ(rowField("05", "B1", "przart").toDouble(), 1.24);  // 1.2375 to 2 decimals
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "ricart").toDouble(), 10);
  // the public price, the promotion and the subgroup are not copied
  EXPECT_TRUE(rowField("05", "A1", "przpub").isNull());
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "scopro").toDouble(), 0);
  EXPECT_EQ(rowField("05", "A1", "dessot").toString(), ".");
  EXPECT_EQ(rowField("05", "A1", "desart").toString(), "RIGA A1");
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "cofart").toDouble(), 9.0);
  EXPECT_EQ(rowField("05", "A1", "dsclistino").toString(), "LISTINO NUOVO");
  // the source list is left as it was
  EXPECT_DOUBLE_EQ(rowField("01", "A1", "przart").toDouble(), 12.00);
  EXPECT_DOUBLE_EQ(rowField("01", "A1", "przpub").toDouble(), 14.64);
}

TEST_F(GenerationTest, ASecondRunFromAListUpdatesInsteadOfDoubling) {
  addListRow("01", "A1", 12.00);
  addListRow("01", "B1", 2.00);
  // B1 is already in the target list, so the first run updates it and adds A1 alone; the second
  // finds both.
  addListRow("05", "B1", 5.00, {{"scopro", 10}, {"przpro", 4.5}, {"przpub", 6.1}});
  ASSERT_TRUE(items::generateFromList(*data, target("05", 10), QStringLiteral("01")));
  const auto again = items::generateFromList(*data, target("05", 20), QStringLiteral("01"));
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->added, 0);
  EXPECT_EQ(again->updated, 2);
  EXPECT_EQ(rowsOf("05"), 2);
  // Worked out from the source price again, 12.00 plus 20%, not from the 13.20 of the first run,
  // which would give 15.84.
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "przart").toDouble(), 14.40);
  // the row that was there takes the new price; its promotion stays, its
  // old public price no longer applies
  EXPECT_DOUBLE_EQ(rowField("05", "B1", "przart").toDouble(), 2.40);
  EXPECT_DOUBLE_EQ(rowField("05", "B1", "przpro").toDouble(), 4.5);
  EXPECT_TRUE(rowField("05", "B1", "przpub").isNull());
}

TEST_F(GenerationTest, CopyingAListIntoItselfMarksItUpOnce) {
  addListRow("01", "A1", 10.00);
  addListRow("01", "B1", 20.00);
  const auto result = items::generateFromList(*data, target("01", 10), QStringLiteral("01"));
  ASSERT_TRUE(result.has_value());
  // The two rows there at the start are the whole source; rows written during the run are not read
  // again, or prices would be marked up twice.
  EXPECT_EQ(result->sourceRows, 2);
  EXPECT_EQ(rowsOf("01"), 2);
  EXPECT_DOUBLE_EQ(rowField("01", "A1", "przart").toDouble(), 11.00);
  EXPECT_DOUBLE_EQ(rowField("01", "B1", "przart").toDouble(), 22.00);
}

TEST_F(GenerationTest, NoSourceListAddsNothing) {
  addListRow("01", "A1", 10.00);
  const auto result = items::generateFromList(*data, target(), QStringLiteral("  "));
  // A blank source code is a success with nothing to copy, not a failure.
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->sourceRows, 0);
  EXPECT_EQ(rowsOf("05"), 0);
}

TEST_F(GenerationTest, ARefusedRowLeavesTheListAsItWas) {
  addListRow("01", "A1", 10.00);
  addListRow("01", "B1", 20.00);
  addListRow("05", "A1", 1.00);
  // Refuses inserts of B1 alone. A1 is already in list 05 and would be updated to 11.00, so
  // finding it at 1.00 afterwards shows that the run was undone as a whole.
  ASSERT_TRUE(data->exec("CREATE TRIGGER refuse_b1 BEFORE INSERT ON listi01 WHEN NEW.codart = 'B1' "
                         "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  EXPECT_FALSE(items::generateFromList(*data, target(), QStringLiteral("01")).has_value());
  EXPECT_DOUBLE_EQ(rowField("05", "A1", "przart").toDouble(), 1.00);
  EXPECT_EQ(rowsOf("05"), 1);
  // The trigger stops this run at B1 as well, and none of the other items may stay behind in the
  // list.
  EXPECT_FALSE(items::generateFromGroups(*data, target(), {}).has_value());
  EXPECT_EQ(rowsOf("05"), 1);
}

}  // namespace
}  // namespace orva::test
