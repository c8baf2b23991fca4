/*
 * Exercises the supplier price list functions, from proposing and checking a code to creating,
 * modifying and deleting a list. The first two tests work on plain strings. The others run against
 * the fixture's database: they seed headers in fistini and item rows in listi02, call one store
 * function and read the tables back with SQL. They check what must stay untouched as well as the
 * returned status, because a list's code is repeated in several tables and a loose condition would
 * reach another list.
 */
#include "master/supplieragents/SupplierPriceLists.h"
#include "platform/db/Recordset.h"
#include "supplieragents_fixture.h"

namespace orva {
namespace {

using test::SupplierAgentsFixture;

// The create form proposes the code after the highest one: the first
// character kept, the second one's value + 1 (a letter counts 0), cut to two.
TEST(SupplierListCodeProposal, FollowsTheHighestCode) {
  // A9 shows the cut: 9 + 1 makes "A10", and its first two characters are A1. AA gives A1 too,
  // since its second letter counts 0. With nothing to keep, the first character becomes a blank,
  // hence " 1".
  const struct {
    const char* last;
    const char* proposed;
  } cases[] = {
      {"01", "02"}, {"05", "06"}, {"A1", "A2"}, {"A9", "A1"}, {"AA", "A1"},
      {"0A", "01"}, {"Z5", "Z6"}, {"B8", "B9"}, {"  ", " 1"}, {"", " 1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(proposeSupplierListCode(QString::fromLatin1(c.last)), QString::fromLatin1(c.proposed)) << c.last;
  // A working list never set holds NULs and reads as blank.
  EXPECT_EQ(proposeSupplierListCode(FixedText<2>().str()), " 1");
}

// With all three fields empty the answer is NoDate, and with only the date given it is ShortCode,
// so the date comes first, then the code, then the description. A leading blank counts as a
// missing character: the " 1" proposed after a blank code is refused here as it stands.
TEST(SupplierListEntryChecks, RefusesInTheFormsOrder) {
  const struct {
    const char* code;
    const char* description;
    const char* date;
    SupplierListRefusal refusal;
  } cases[] = {
      {"A1", "ACQUISTI", "01/03/2012", SupplierListRefusal::None},
      {"A1", "ACQUISTI", "01/03/12", SupplierListRefusal::None},
      {"A1", "ACQUISTI", "   ", SupplierListRefusal::NoDate},
      {"", "", "", SupplierListRefusal::NoDate},
      {"A1", "ACQUISTI", "31/02/2012", SupplierListRefusal::BadDate},
      {"A1", "ACQUISTI", "0103", SupplierListRefusal::BadDate},  // completed by the box, not here
      {"A", "ACQUISTI", "01/03/2012", SupplierListRefusal::ShortCode},
      {" 1", "ACQUISTI", "01/03/2012", SupplierListRefusal::ShortCode},
      {"", "", "01/03/2012", SupplierListRefusal::ShortCode},
      {"A1", "  ", "01/03/2012", SupplierListRefusal::NoDescription},
  };
  // The rows share one assertion, so the entry is printed to tell which of them failed.
  for (const auto& c : cases)
    EXPECT_EQ(checkListEntry(QString::fromLatin1(c.code), QString::fromLatin1(c.description),
                             QString::fromLatin1(c.date)),
              c.refusal)
        << c.code << "|" << c.description << "|" << c.date;
}

class SupplierListStoreTest : public SupplierAgentsFixture {
 protected:
  // Date and note are fixed here; the create test expects exactly these two back from the table.
  SupplierListHeader header(const QString& code, const QString& description) {
    return {code, description, QDate(2012, 3, 1), QStringLiteral("nota")};
  }
  // Counts item rows only. The header lives in fistini and has to be checked separately.
  int rowsOf(const QString& list) { return count("SELECT COUNT(*) FROM listi02 WHERE codlis = ?", {list}); }
};

// With no list stored there is no value at all, not a blank code, so a caller must test the result
// before dereferencing it.
TEST_F(SupplierListStoreTest, HighestCodeIsTakenInCodeOrder) {
  EXPECT_FALSE(lastSupplierListCode(*data).has_value());
  // The descriptions sort differently from the codes: ordering by name would return A9, the list
  // called ZETA.
  addList("A9", "ZETA");
  addList("05", "ALFA");
  addList("b2", "BETA");
  ASSERT_TRUE(lastSupplierListCode(*data).has_value());
  // Letters after digits, whatever their case.
  EXPECT_EQ(*lastSupplierListCode(*data), "b2");
  // The first character keeps its case, so b2 leads to b3 and not to B3.
  EXPECT_EQ(proposeSupplierListCode(*lastSupplierListCode(*data)), "b3");
}

TEST_F(SupplierListStoreTest, CreateWritesTheHeaderAndRefusesAUsedCode) {
  ASSERT_EQ(createSupplierList(*data, header("A1", "ACQUISTI BEVANDE")), SupplierListWrite::Written);
  auto rs = db::Recordset::query(*data, "SELECT * FROM fistini WHERE codlis = 'A1'");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text("dsclistino"), "ACQUISTI BEVANDE");
  // The header passed in has no sel or perce, so a new list must get Si and 0 without the caller's
  // help.
  EXPECT_EQ(rs.text("sel"), "Si");
  EXPECT_EQ(rs.number("perce"), 0);
  EXPECT_EQ(rs.date("datval"), QDate(2012, 3, 1));
  EXPECT_EQ(rs.text("note"), "nota");

  // The same code, in either case, is another header's.
  EXPECT_EQ(createSupplierList(*data, header("A1", "ALTRO")), SupplierListWrite::Duplicate);
  EXPECT_EQ(createSupplierList(*data, header("a1", "ALTRO")), SupplierListWrite::Duplicate);
  // Neither refused call may add a second header or replace the description already stored.
  EXPECT_EQ(count("SELECT COUNT(*) FROM fistini"), 1);
  EXPECT_EQ(data->scalar("SELECT dsclistino FROM fistini").toString(), "ACQUISTI BEVANDE");
}

// The code argument is the one the list has now; the header carries the one it is to have. Moving
// 01 onto 02 must leave both headers as they were, not merge them.
TEST_F(SupplierListStoreTest, ModifyNeverTakesAnotherListsCode) {
  addList("01", "BEVANDE");
  addList("02", "ALIMENTARI");
  EXPECT_EQ(modifySupplierList(*data, "01", header("02", "BEVANDE NUOVO")), SupplierListWrite::Duplicate);
  EXPECT_EQ(data->scalar("SELECT dsclistino FROM fistini WHERE codlis = '01'").toString(), "BEVANDE");
  EXPECT_EQ(data->scalar("SELECT dsclistino FROM fistini WHERE codlis = '02'").toString(), "ALIMENTARI");

  // Without its header nothing is written, least of all another header.
  EXPECT_EQ(modifySupplierList(*data, "07", header("07", "FANTASMA")), SupplierListWrite::NoSuchList);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fistini"), 2);

  // A list that keeps its code must not be taken for a duplicate of itself.
  ASSERT_EQ(modifySupplierList(*data, "01", header("01", "BEVANDE 2012")), SupplierListWrite::Written);
  EXPECT_EQ(data->scalar("SELECT dsclistino FROM fistini WHERE codlis = '01'").toString(), "BEVANDE 2012");
  EXPECT_EQ(data->scalar("SELECT sel FROM fistini WHERE codlis = '01'").toString(), "Si");
}

// The code is what ties items, agent rates and suppliers to a list, so a change from 01 to B1 has
// to reach each of these tables or their rows would point to no header.
TEST_F(SupplierListStoreTest, ANewCodeTakesTheListsRowsAndReferencesAlong) {
  addList("01", "BEVANDE");
  addList("02", "ALIMENTARI");
  addListRow("01", "ACQUA");
  addListRow("01", "BIRRA");
  addListRow("02", "PASTA");
  addSupplierAgent(1, "COLOMBO ANDREA");
  // The two rates differ so that the row can still be found by provvi = 2.5 once its code has
  // changed.
  ASSERT_TRUE(data->exec("INSERT INTO provvigionif (codage, codlis, provvi) VALUES (1, '01', 2.5), (1, '02', 3)"));
  ASSERT_TRUE(data->exec("INSERT INTO provviartf (codage, codlis, codart, pro1) VALUES (1, '01', 'ACQUA', 4)"));
  // Suppliers name their list in codlif, not codlis. Supplier 8 is on list 02 and must stay there.
  ASSERT_TRUE(data->exec("INSERT INTO fornitori (codfornitore, dscfornitore, codlif) VALUES (7, 'FONTI ALPINE', '01'), "
                         "(8, 'PASTIFICIO', '02')"));

  ASSERT_EQ(modifySupplierList(*data, "01", header("B1", "BEVANDE")), SupplierListWrite::Written);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fistini WHERE codlis = '01'"), 0);
  EXPECT_EQ(rowsOf("B1"), 2);
  EXPECT_EQ(rowsOf("01"), 0);
  EXPECT_EQ(rowsOf("02"), 1);
  EXPECT_EQ(data->scalar("SELECT codlis FROM provvigionif WHERE provvi = 2.5").toString(), "B1");
  EXPECT_EQ(data->scalar("SELECT codlis FROM provviartf").toString(), "B1");
  EXPECT_EQ(data->scalar("SELECT codlif FROM fornitori WHERE codfornitore = 7").toString(), "B1");
  EXPECT_EQ(data->scalar("SELECT codlif FROM fornitori WHERE codfornitore = 8").toString(), "02");
}

TEST_F(SupplierListStoreTest, DeletingTakesTheHeaderAndOnlyItsOwnRows) {
  addList("01", "BEVANDE");
  addList("02", "ALIMENTARI");
  for (const char* item : {"ACQUA", "BIRRA", "VINO"}) addListRow("01", QString::fromLatin1(item));
  addListRow("02", "PASTA");
  // ACQUA is in both lists, so a deletion that matched items instead of the list code would show
  // up as a missing row in 02.
  addListRow("02", "ACQUA");

  EXPECT_EQ(deleteSupplierList(*data, "01"), SupplierListDeletion::Deleted);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fistini WHERE codlis = '01'"), 0);
  EXPECT_EQ(rowsOf("01"), 0);
  EXPECT_EQ(rowsOf("02"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fistini"), 1);
}

TEST_F(SupplierListStoreTest, RowsWithoutAHeaderAreNotDeleted) {
  addListRow("09", "ACQUA");
  addListRow("09", "BIRRA");
  // The missing header decides the result: the call reports NoSuchList and the two rows are still
  // there afterwards.
  EXPECT_EQ(deleteSupplierList(*data, "09"), SupplierListDeletion::NoSuchList);
  EXPECT_EQ(rowsOf("09"), 2);
}

}  // namespace
}  // namespace orva
