/*
 * Tests the functions beneath the row editor straight against the fixture's database, without
 * opening an editor window. A test puts items and list rows into the tables, calls one function
 * and reads the stored columns back, so both the returned value and the written data are checked.
 * The row functions find their row by list and item code together, which is why several tests put
 * the same item in lists "01" and "02". Where a failing write is needed, an SQL trigger makes the
 * database raise the error. The first group, on number texts, touches no data at all.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "items/pricelists/rows/EntryNumbers.h"
#include "items/pricelists/rows/RowMarks.h"
#include "items/pricelists/rows/RowStore.h"
#include "items/pricelists/rows/RowsQuery.h"
#include "items/pricelists/rows/RowsRefresh.h"
#include "pricerows_fixture.h"
#include "support/Money.h"

namespace orva::test::rows_editor {
namespace {

using namespace items::pricerows;

// What is typed, or shown by the editor, and what Enter leaves in the box.
struct NormaliseCase {
  const char* text;
  const char* want;
};

class EntryNumberNormalisation : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(EntryNumberNormalisation, KeepsOneDecimalComma) {
  const NormaliseCase c = GetParam();
  EXPECT_EQ(normalisedEntryNumber(QString::fromUtf8(c.text)), QString::fromUtf8(c.want));
}

// Whether a point is a decimal sign depends on a comma coming after it. "1.500" has none, so it
// becomes "1,500", one and a half, whereas in "1.234,560" the point precedes the comma and is
// dropped. In "1,2.5" the point follows the comma, so it turns into a second comma and the text
// stays unreadable as a number.
INSTANTIATE_TEST_SUITE_P(
    Texts, EntryNumberNormalisation,
    ::testing::Values(
        // a typed point is the decimal comma
        NormaliseCase{"12.5", "12,5"}, NormaliseCase{"1.500", "1,500"}, NormaliseCase{"12,5", "12,5"},
        // the editor's own display keeps its value: the thousands points go
        NormaliseCase{"1.234,560", "1234,560"}, NormaliseCase{"1.000.000,00", "1000000,00"},
        // blanks go; what is no number is left for the store to refuse
        NormaliseCase{" 1 2 . 5 ", "12,5"}, NormaliseCase{"1,2.5", "1,2,5"}, NormaliseCase{"abc", "abc"},
        NormaliseCase{"", ""}));

class PriceRowsLogicTest : public PriceRowsTest {
 protected:
  // Returns SQLite's plan for the statement as one text, the steps joined with " | ". Values are
  // bound by position, so params must be in the order of the placeholders. The fourth column of
  // EXPLAIN QUERY PLAN holds the readable description of a step.
  QString plan(const QString& sql, const QVariantList& params) {
    QSqlQuery query(data->connection());
    EXPECT_TRUE(query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql));
    for (int i = 0; i < params.size(); ++i) query.bindValue(i, params[i]);
    EXPECT_TRUE(query.exec());
    QStringList steps;
    while (query.next()) steps << query.value(3).toString();
    return steps.join(QStringLiteral(" | "));
  }

  // Keeps the order in which the query delivers the rows, so comparing the result with a list
  // checks the sorting as well as the selection. The statement has to name its code column
  // "Codice".
  QStringList queryCodes(const QString& sql, const QVariantList& params) {
    QStringList found;
    for (auto rs = db::Recordset::query(*data, sql, params); !rs.eof(); rs.moveNext()) found << rs.text("Codice");
    return found;
  }
};

// Each search of the editor, run at every keystroke, walks an index of the
// list: no reading of the whole table, no sorting.
TEST_F(PriceRowsLogicTest, TheSearchesWalkTheListsIndexes) {
  using S = RowsQuery::Search;
  // A fresh RowsQuery for each search keeps one search's conditions out of the next.
  for (const S by : {S::Description, S::Code, S::SupplierCode, S::Supplier}) {
    RowsQuery q;
    q.search(by, QStringLiteral("AB"), QStringLiteral("01"));
    const QString steps = plan(q.sql(), q.params());
    // One step using an index is enough here. The match is literal: SQLite words a covering index
    // as "USING COVERING INDEX", so a change of columns or indexes that leads to one would fail
    // this check.
    EXPECT_TRUE(steps.contains(QStringLiteral("USING INDEX"))) << steps.toStdString();
    // SQLite reports a TEMP B-TREE when it has to sort the rows itself, that is, when the index
    // does not already deliver them in the ORDER BY order.
    EXPECT_FALSE(steps.contains(QStringLiteral("TEMP B-TREE"))) << steps.toStdString();
  }
  RowsQuery q;
  q.loading(QStringLiteral("01"));
  const QString steps = plan(q.sql(), q.params());
  EXPECT_TRUE(steps.contains(QStringLiteral("USING INDEX"))) << steps.toStdString();
  EXPECT_FALSE(steps.contains(QStringLiteral("TEMP B-TREE"))) << steps.toStdString();
}

TEST_F(PriceRowsLogicTest, TheQueryBindsWhatIsTypedAndNamesTheList) {
  // The apostrophes matter: pasted into the statement instead of bound, D'A would end the SQL
  // string early.
  addListRow(*data, "01", "A1", {{"desart", "D'ARCO"}, {"desfor", "ROSSI"}, {"codafo", "R-9"}});
  addListRow(*data, "01", "B2", {{"desart", "D'AMICO"}, {"desfor", "BIANCHI"}});
  addListRow(*data, "01", "C3", {{"desart", "ZUCCHERO"}, {"desfor", QVariant()}});
  addListRow(*data, "02", "A1", {{"desart", "D'ARCO"}});
  RowsQuery q;
  q.loading(QStringLiteral("01"));
  EXPECT_EQ(queryCodes(q.sql(), q.params()), QStringList({"A1", "B2", "C3"}));
  // A list code of blanks means no list, so the rows of "01" and "02" come together, 3 + 1 = 4.
  q.loading(QStringLiteral("  "));
  EXPECT_EQ(queryCodes(q.sql(), q.params()).size(), 4);
  q.search(RowsQuery::Search::Description, QStringLiteral("D'A"), QStringLiteral("01"));
  // The typed text is a starting point, not a filter: D'AMICO and D'ARCO come first, and ZUCCHERO
  // follows because it sorts after D'A.
  EXPECT_EQ(queryCodes(q.sql(), q.params()), QStringList({"B2", "A1", "C3"}));
  EXPECT_EQ(q.order(), " ORDER BY desart");
  // an emptied box shows the list in that order, without the rows that
  // have nothing in the field
  q.search(RowsQuery::Search::Supplier, QString(), QStringLiteral("01"));
  EXPECT_EQ(queryCodes(q.sql(), q.params()), QStringList({"B2", "A1"}));
  // A small b finds B2, so case does not count; by plain character codes "b" would sort after both
  // B2 and C3 and the result would be empty.
  q.search(RowsQuery::Search::Code, QStringLiteral("b"), QStringLiteral("01"));
  EXPECT_EQ(queryCodes(q.sql(), q.params()), QStringList({"B2", "C3"}));
}

// The same entry goes through four stores and is changed a little each time, so the steps depend
// on their order: the row added first is the one updated next, and the two refusals are checked
// against what that update left.
TEST_F(PriceRowsLogicTest, StoringUpdatesTheRowThereOrAddsTheMissingOne) {
  addItem(*data, "A1", {{"desart", "ACQUA"}, {"cofart", 0.19}, {"umart", "PZ"}, {"imbart", 6}, {"desfor", "FONTI"},
                        {"codafo", "F-1"}, {"tipges", "M"}, {"desgru", "BEVANDE"}, {"ivart", "22"}});
  addVatRate(*data, "10", 10);
  RowEntry entry;
  entry.list = "01";
  entry.item = "a1";
  entry.markup = 30;
  entry.price = dec("0.247");
  entry.discount = 10;
  entry.discounted = dec("0.222");
  entry.publicPrice = dec("0.3");
  entry.vatCode = "10";
  entry.validFrom = QDate(2012, 3, 5);
  EXPECT_EQ(storeRow(*data, entry), RowStored::Added);
  EXPECT_EQ(listRows(*data, "01"), 1);
  // the item's own data comes from the item, the code as the item holds it
  EXPECT_EQ(listRowField(*data, "01", "A1", "codart").toString(), "A1");
  EXPECT_EQ(listRowField(*data, "01", "A1", "desart").toString(), "ACQUA");
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "cofart").toDouble(), 0.19);
  EXPECT_EQ(listRowField(*data, "01", "A1", "imbart").toInt(), 6);
  EXPECT_EQ(listRowField(*data, "01", "A1", "tipges").toString(), "M");
  // The rate comes from the entry and not from the item, which holds "22".
  EXPECT_EQ(listRowField(*data, "01", "A1", "ivart").toString(), "10");
  EXPECT_EQ(listRowField(*data, "01", "A1", "datval").toDate(), QDate(2012, 3, 5));
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przpro").toDouble(), 0.222);

  entry.item = "A1";
  entry.price = dec("0.5");
  // An invalid date clears the stored one, so an update without a date does not keep 5 March 2012.
  entry.validFrom = QDate();
  EXPECT_EQ(storeRow(*data, entry), RowStored::Updated);
  EXPECT_EQ(listRows(*data, "01"), 1);
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przart").toDouble(), 0.5);
  EXPECT_FALSE(listRowField(*data, "01", "A1", "datval").isValid());

  // A code the rates lack is refused where it is written.
  entry.vatCode = "77";
  EXPECT_EQ(storeRow(*data, entry), RowStored::UnknownVat);
  EXPECT_EQ(listRowField(*data, "01", "A1", "ivart").toString(), "10");
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przart").toDouble(), 0.5);

  // The known rate is put back first, so that the missing item is the only thing left to refuse.
  entry.vatCode = "10";
  entry.item = "ZZ";
  EXPECT_EQ(storeRow(*data, entry), RowStored::UnknownItem);
  EXPECT_EQ(count(*data, "listi01"), 1);
}

TEST_F(PriceRowsLogicTest, AStoreThatIsRefusedWritesNothing) {
  addItem(*data, "A1", {{"desart", "ACQUA"}});
  // The row has to exist beforehand: the trigger fires on UPDATE only, and without the row the
  // store would insert one and succeed. The item and rate 22 are there for the same reason, since
  // lacking either would end the store with a different result.
  addListRow(*data, "01", "A1", {{"przart", 1.0}});
  addVatRate(*data, "22", 22);
  ASSERT_TRUE(data->exec("CREATE TRIGGER refuse_rows BEFORE UPDATE ON listi01 BEGIN SELECT RAISE(ABORT, 'no'); END"));
  RowEntry entry;
  entry.list = "01";
  entry.item = "A1";
  entry.vatCode = "22";
  entry.price = 9;
  EXPECT_EQ(storeRow(*data, entry), RowStored::Refused);
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przart").toDouble(), 1.0);
}

// flipRowMark returns the mark the row has after the flip: "X" when set, an empty text when
// removed. No value at all means that the list has no such row, so callers must tell the empty
// text from nullopt.
TEST_F(PriceRowsLogicTest, MarksFlipAndOnlyXIsAMark) {
  addListRow(*data, "01", "A1");
  addListRow(*data, "01", "B2", {{"sel", "S"}});
  EXPECT_EQ(flipRowMark(*data, "01", "A1"), std::optional<QString>("X"));
  EXPECT_EQ(listRowField(*data, "01", "A1", "sel").toString(), "X");
  // The code is matched without regard to case or trailing blanks.
  EXPECT_EQ(flipRowMark(*data, "01", "a1   "), std::optional<QString>(""));
  EXPECT_EQ(listRowField(*data, "01", "A1", "sel").toString(), "");
  // another value is no mark: a flip marks the row
  EXPECT_EQ(flipRowMark(*data, "01", "B2"), std::optional<QString>("X"));
  EXPECT_EQ(flipRowMark(*data, "02", "A1"), std::nullopt);
}

TEST_F(PriceRowsLogicTest, TheMarkedRowsOfTheListGoTogetherOrNotAtAll) {
  addListRow(*data, "01", "A1", {{"sel", "X"}});
  addListRow(*data, "01", "B2", {{"sel", "X"}});
  addListRow(*data, "01", "C3", {{"sel", " "}});
  addListRow(*data, "02", "A1", {{"sel", "X"}});
  // The trigger refuses B2 alone, though A1 is marked too and could be deleted. All 3 rows must
  // survive, so A1 may not be lost when B2 fails.
  ASSERT_TRUE(data->exec("CREATE TRIGGER keep_b2 BEFORE DELETE ON listi01 WHEN old.codart = 'B2' "
                         "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  // A refused deletion gives nullopt, whereas a successful one gives the number of rows deleted.
  EXPECT_EQ(deleteMarkedRows(*data, "01"), std::nullopt);
  EXPECT_EQ(listRows(*data, "01"), 3);
  ASSERT_TRUE(data->exec("DROP TRIGGER keep_b2"));
  // Only A1 and B2 of list "01" go. C3 holds a blank, which is no mark, and the marked A1 of list
  // "02" belongs to another list.
  EXPECT_EQ(deleteMarkedRows(*data, "01"), std::optional<int>(2));
  EXPECT_EQ(listRows(*data, "01"), 1);
  EXPECT_EQ(listRows(*data, "02"), 1);
}

TEST_F(PriceRowsLogicTest, WithNoListChosenEveryListIsRefreshedWithoutCosts) {
  // The item's cost differs from the one in the rows, 5 against 1, so a refresh that copied costs
  // would show. The "S" in fl3art lets the item's data into the rows; the load tests have an item
  // with "N" whose row keeps its old description.
  addItem(*data, "A1", {{"desart", "NUOVA"}, {"cofart", 5.0}, {"fl3art", "S"}});
  addListRow(*data, "01", "A1", {{"desart", "VECCHIA"}, {"cofart", 1.0}});
  addListRow(*data, "02", "A1", {{"desart", "VECCHIA"}, {"cofart", 1.0}});
  EXPECT_EQ(listRowCount(*data, "  "), 2);
  // Blanks have no header to read, so the caller passes the cost switch itself, here false.
  EXPECT_FALSE(listHeader(*data, "  ").found);
  ASSERT_TRUE(refreshListRows(*data, "  ", false));
  for (const char* list : {"01", "02"}) {
    EXPECT_EQ(listRowField(*data, list, "A1", "desart").toString(), "NUOVA");
    EXPECT_DOUBLE_EQ(listRowField(*data, list, "A1", "cofart").toDouble(), 1.0);
  }
}

}  // namespace
}  // namespace orva::test::rows_editor
