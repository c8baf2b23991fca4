#include <gtest/gtest.h>

#include "PurchaseStatsFixture.h"
#include "stats/AbcList.h"
#include "stats/PurchaseStatsView.h"

namespace orva::stats {
namespace {

class AbcListTest : public test_support::PurchaseStatsFixture {
 protected:
  static AbcSelection selection(const QString& first = {}, const QString& last = {}) {
    AbcSelection s;
    s.company = 1;
    s.from = dayNumber(QDate(2001, 1, 1));
    s.firstItem = first;
    s.lastItem = last;
    return s;
  }
  QStringList abcRows(const QString& fields = QStringLiteral(
                          "trim(codart), desart, cofart, qua, valven, valcos, przven, cosmp, ricarica, codutente")) {
    return rows(QStringLiteral("stati03"), fields, QStringLiteral("codart"));
  }
};

TEST_F(AbcListTest, EachItemSumsItsLinesAndTakesItsUnitValuesAtTheEnd) {
  counterInvoice(2, 7, QDate(), 0, QDate(2012, 3, 1));
  line(2, 1, {"A", 3, 2.0, 7.5});
  line(2, 2, {"B", 1, 1.0, 1.0});
  counterInvoice(1, 7, QDate(), 0, QDate(2012, 2, 1));
  // Each line amount is rounded to the cent before it is added: 1.005 and
  // 2.0049 x 1.
  line(1, 1, {"A", 1, 2.0049, 1.005});
  counterInvoice(3, 7, QDate(), 0, QDate(2012, 4, 1));
  // Bought for nothing: no margin; a return of the whole: no unit values.
  line(3, 1, {"C", 2, 1.5, 0});
  line(3, 2, {"D", 1, 1.0, 2.0});
  line(3, 3, {"D", -1, 1.0, -2.0});

  const AbcRun run = runAbcList(data, selection());
  ASSERT_EQ(run.outcome, PurchaseOutcome::Done);
  EXPECT_EQ(run.items, 4);
  // A: the description and final cost of its first line (counter-invoice
  // 1); 4 pieces for 1.00 + 7.50 at cost 2.00 + 6.00: 8.50 / 4 = 2.125,
  // 8.00 / 4 = 2.000, (8.50 - 8.00) / 8.50 = 5.88 %.
  EXPECT_EQ(abcRows(), QStringList({
                           "A|DESC A 1|2.0049|4|8.5|8|2.125|2|5.88|1",
                           "B|DESC B 2|1|1|1|1|1|1|0|1",
                           "C|DESC C 3|1.5|2|0|3|0|1.5||1",
                           "D|DESC D 3|1|0|0|0||||1",
                       }));
}

TEST_F(AbcListTest, AmountsAndAveragesTakeTheirHalvesToTheEvenDigit) {
  counterInvoice(1, 7, QDate(), 0);
  // Averages on a half of the third decimal: 0.01 / 4 and 0.03 / 4.
  line(1, 1, {"A", 4, 0.0025, 0.01});
  line(1, 2, {"B", 4, 0.0075, 0.03});
  // Line amounts on a half of the cent: 0.025 and 0.035.
  line(1, 3, {"C", 2, 0.0125, 0.025});
  line(1, 4, {"D", 2, 0.0175, 0.035});
  ASSERT_EQ(runAbcList(data, selection()).outcome, PurchaseOutcome::Done);
  EXPECT_EQ(abcRows(QStringLiteral("trim(codart), valven, valcos, przven, cosmp")),
            QStringList({"A|0.01|0.01|0.002|0.002", "B|0.03|0.03|0.008|0.008", "C|0.02|0.02|0.01|0.01",
                         "D|0.04|0.04|0.02|0.02"}));
}

TEST_F(AbcListTest, APartReceivedLineCountsTheQuantityThatCame) {
  counterInvoice(1, 7, QDate(), 0);
  // 10 ordered, 6 came at 0,577 and were charged 3,46: at final cost the
  // same 3,46, no negative margin from the 4 that never came.
  line(1, 1, {"P", 10, 0.577, 3.462, QStringLiteral("22"), 0, 6});
  // A goods discount that came whole keeps its amount as the lines give it.
  line(1, 2, {"S", 5, 0.568, 2.84, QStringLiteral("22"), 0, 5, QStringLiteral("SM")});
  ASSERT_EQ(runAbcList(data, selection()).outcome, PurchaseOutcome::Done);
  EXPECT_EQ(abcRows(QStringLiteral("trim(codart), qua, valven, valcos, przven, cosmp, ricarica")),
            QStringList({"P|6|3.46|3.46|0.577|0.577|0", "S|5|2.84|2.84|0.568|0.568|0"}));
}

TEST_F(AbcListTest, TextLinesAndReferenceLinesWithoutCostAreNotPurchases) {
  counterInvoice(1, 7, QDate(), 0);
  struct Case {
    const char* code;
    test_support::PurchaseStatsFixture::Line line;
    bool counted;
  };
  const QList<Case> cases{
      {"TEXT0", {"TEXT0", 0, 0, 0, QStringLiteral("")}, false},         // a text line
      {"TEXTN", {"TEXTN", QVariant(), 3.0, 1.0, QStringLiteral("")}, false},  // empty counts as 0
      {"ZEROQ", {"ZEROQ", 0, 1.0, 1.0, QStringLiteral("22")}, true},   // with a VAT code it counts
      {"REF0", {"REF0", 1, 0.0, 5.0, QStringLiteral("22"), 2011}, false},      // reference line without cost
      {"REFC", {"REFC", 1, 2.0, 2.0, QStringLiteral("22"), 2011}, true},       // reference line with a cost
      {"PLAIN", {"PLAIN", 1, 0.0, 0.0, QStringLiteral("22"), 0}, true},        // free goods of an ordinary line
  };
  for (int i = 0; i < cases.size(); ++i) line(1, i + 1, cases[i].line);
  ASSERT_EQ(runAbcList(data, selection()).outcome, PurchaseOutcome::Done);
  const QStringList written = abcRows(QStringLiteral("trim(codart)"));
  for (const Case& c : cases) EXPECT_EQ(written.contains(QString::fromLatin1(c.code)), c.counted) << c.code;
}

TEST_F(AbcListTest, ThePeriodTheItemRangeAndTheCompanyChooseTheLines) {
  counterInvoice(1, 7, QDate(), 0, QDate(2012, 1, 10));
  line(1, 1, {"A", 1, 1.0, 1.0});
  line(1, 2, {"B", 1, 1.0, 1.0});
  line(1, 3, {"C", 1, 1.0, 1.0});
  counterInvoice(2, 7, QDate(), 0, QDate(2012, 2, 10));
  line(2, 1, {"B", 5, 1.0, 5.0});
  counterInvoice(1, 7, QDate(), 0, QDate(2012, 1, 10), 2);
  line(1, 1, {"B", 100, 1.0, 100.0}, 2);
  add("stati03", {{"codart", "OTHER"}, {"codutente", 2}, {"Venduto", 5}});
  struct Case {
    QString first, last;
    QDate from, to;
    QStringList expected;
  };
  const QList<Case> cases{
      {"B", "B", QDate(2001, 1, 1), {}, {"B|6"}},
      {"B", "", QDate(2001, 1, 1), {}, {"B|6", "C|1"}},
      {" ", "B", QDate(2001, 1, 1), {}, {"A|1", "B|6"}},
      {"", "", QDate(2012, 2, 1), QDate(2012, 2, 28), {"B|5"}},
      {"", "", QDate(2012, 1, 1), QDate(2012, 1, 31), {"A|1", "B|1", "C|1"}},
  };
  for (const Case& c : cases) {
    AbcSelection s = selection(c.first, c.last);
    s.from = dayNumber(c.from);
    s.to = c.to.isValid() ? dayNumber(c.to) : 0;
    ASSERT_EQ(runAbcList(data, s).outcome, PurchaseOutcome::Done);
    EXPECT_EQ(abcRows(QStringLiteral("trim(codart), qua")), c.expected) << c.first.toStdString() << "-" << c.last.toStdString();
  }
  // No counter-invoice in the period: said, and the table emptied.
  AbcSelection none = selection();
  none.from = dayNumber(QDate(2013, 1, 1));
  EXPECT_EQ(runAbcList(data, none).outcome, PurchaseOutcome::NoMovements);
  EXPECT_TRUE(abcRows().isEmpty());
}

TEST_F(AbcListTest, TheListOpensInTheChosenOrderAndSearchesFromTheTypedText) {
  // The largest purchase value is not the largest cost value nor quantity.
  add("stati03", {{"codart", "A"}, {"desart", "MELE"}, {"qua", 5}, {"valven", 100}, {"valcos", 900}});
  add("stati03", {{"codart", "B"}, {"desart", "ZUCCHE"}, {"qua", 50}, {"valven", 10}, {"valcos", 10}});
  add("stati03", {{"codart", "C"}, {"desart", "L'UVA"}, {"qua", 1}, {"valven", 500}, {"valcos", 5}});
  add("stati03", {{"codart", "D"}, {"qua", 2}, {"valven", 1}});  // no description
  const auto codes = [this](const ListQuery& q) {
    QStringList out;
    for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext())
      out << rs.text(QStringLiteral("Codice")).trimmed();
    return out;
  };
  struct Case {
    ListQuery query;
    QStringList expected;
  };
  const QList<Case> cases{
      {abcQuery(QStringLiteral("V")), {"C", "A", "B", "D"}},
      {abcQuery(QStringLiteral("Q")), {"B", "A", "D", "C"}},
      {abcQuery(QStringLiteral("A")), {"B", "A", "C", "D"}},
      // From "M" on, ascending; an apostrophe is only a letter.
      {abcByDescription(QStringLiteral("M")), {"A", "B"}},
      {abcByDescription(QStringLiteral("L'U")), {"C", "A", "B"}},
      // An empty box lists every row that has a description.
      {abcByDescription(QStringLiteral("")), {"C", "A", "B"}},
      {abcByCode(QStringLiteral("B")), {"B", "C", "D"}},
  };
  for (const Case& c : cases) EXPECT_EQ(codes(c.query), c.expected) << c.query.sql.toStdString();
  // The totals count the rows that have a quantity.
  const AbcTotals t = abcTotals(data);
  EXPECT_EQ(t.quantity, Currency::fromInt(58));
  EXPECT_EQ(t.value, Currency::fromInt(915));
}

TEST_F(AbcListTest, AStopOrARefusedWriteLeavesTheWorkTableAsItWas) {
  counterInvoice(1, 7, QDate(), 0);
  for (int i = 1; i <= 3; ++i) line(1, i, {QStringLiteral("A%1").arg(i), 1, 1.0, 1.0});
  add("stati03", {{"codart", "EARLIER"}, {"qua", 2}, {"Venduto", 3}});
  const QStringList before = abcRows(QStringLiteral("codart, qua, Venduto"));
  EXPECT_EQ(runAbcList(data, selection(), [](int done, int, const QString&) { return done < 1; }).outcome, PurchaseOutcome::Stopped);
  EXPECT_EQ(abcRows(QStringLiteral("codart, qua, Venduto")), before);
  refuseInsertsFrom("stati03", 2, "UPDATE");
  EXPECT_EQ(runAbcList(data, selection()).outcome, PurchaseOutcome::Failed);
  EXPECT_EQ(abcRows(QStringLiteral("codart, qua, Venduto")), before);
}

TEST_F(AbcListTest, TheAverageCostUpdateWritesOnlyRowsWithAQuantity) {
  item(QStringLiteral("A"), 9.0);
  item(QStringLiteral("B"), 9.0);
  item(QStringLiteral("C"), 9.0);
  const QList<AbcCost> list{
      {QStringLiteral("A"), 4, 2.3467},
      {QStringLiteral("B"), 0, QVariant()},   // a whole return: no cost of the period
      {QStringLiteral("C"), QVariant(), 1.0},  // no quantity
      {QStringLiteral("GONE"), 1, 5.0},        // no such item
  };
  EXPECT_EQ(updateAverageCosts(data, list), PurchaseOutcome::Done);
  EXPECT_EQ(rows(QStringLiteral("articoli"), QStringLiteral("codart, cosmp"), QStringLiteral("codart")),
            QStringList({"A|2.3467", "B|9", "C|9"}));

  // A refused write midway leaves every item's cost as it was.
  item(QStringLiteral("D"), 9.0);
  refuseInsertsFrom("articoli", 2, "UPDATE");
  EXPECT_EQ(updateAverageCosts(data, {{QStringLiteral("A"), 1, 1.0}, {QStringLiteral("D"), 1, 1.0}}),
            PurchaseOutcome::Failed);
  EXPECT_EQ(rows(QStringLiteral("articoli"), QStringLiteral("codart, cosmp"), QStringLiteral("codart")),
            QStringList({"A|2.3467", "B|9", "C|9", "D|9"}));
}

}  // namespace
}  // namespace orva::stats
