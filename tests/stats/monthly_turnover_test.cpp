#include "TurnoverFixture.h"

namespace orva::stats {
namespace {

using test_support::TurnoverFixture;
using MonthlyTurnoverTest = TurnoverFixture;

QString amounts(const std::array<Currency, 13>& series) {
  QStringList out;
  for (int m = 1; m <= 12; ++m) out << series[m].toString();
  return out.join(u' ');
}

TEST_F(MonthlyTurnoverTest, MonthsMarginsVariationAndTheTotalMarginOnCost) {
  // January 100 at cost 60; February 150 at cost 90 less a credit note of
  // 30 at cost 18; March has cost only; a text line and another company's
  // invoice add nothing.
  invoice(1, QDate(2012, 1, 15));
  invoiceLine(1, 2012, 1, "A1", 10, 100, 6);
  invoiceLine(1, 2012, 2, "", 0, 999, 0, "FA", "NO");
  invoice(2, QDate(2012, 2, 1));
  invoiceLine(2, 2012, 1, "A1", 15, 150, 6);
  creditNote(1, QDate(2012, 2, 20));
  invoiceLine(1, 2012, 1, "A1", 3, 30, 6, "NC");
  invoice(3, QDate(2012, 3, 31));
  invoiceLine(3, 2012, 1, "A1", 1, 0, 5);
  invoice(9, QDate(2012, 1, 15), 5, "FA", "FATTIMM", 2);
  invoiceLine(9, 2012, 1, "A1", 1, 5000, 1, "FA", "AR", "ALIMENTARI", 2);

  const MonthlyRun run = runMonthlyTurnover(data, 1, dayNumber(QDate(2012, 1, 1)), dayNumber(QDate(2012, 12, 31)));
  ASSERT_EQ(run.outcome, MonthlyOutcome::Done);
  const MonthlyTurnover& f = run.figures;
  const QString zeros = QStringLiteral(" 0.0000").repeated(9);
  EXPECT_EQ(amounts(f.cost), QStringLiteral("60.0000 72.0000 5.0000") + zeros);
  EXPECT_EQ(amounts(f.turnover), QStringLiteral("100.0000 120.0000 0.0000") + zeros);
  EXPECT_EQ(amounts(f.profit), QStringLiteral("40.0000 48.0000 -5.0000") + zeros);
  // Margin on the month's turnover; none for a month without turnover.
  EXPECT_EQ(amounts(f.margin), QStringLiteral("40.0000 40.0000 0.0000") + zeros);
  // January has nothing before it; March falls by the whole of February.
  EXPECT_EQ(amounts(f.variation), QStringLiteral("0.0000 20.0000 -100.0000") + zeros);
  EXPECT_EQ(f.totalCost.toString(), QStringLiteral("137.0000"));
  EXPECT_EQ(f.totalTurnover.toString(), QStringLiteral("220.0000"));
  EXPECT_EQ(f.totalProfit.toString(), QStringLiteral("83.0000"));
  // The total relates profit to cost: 83 / 137 x 100.
  ASSERT_TRUE(f.totalMargin.has_value());
  EXPECT_EQ(f.totalMargin->toString(), QStringLiteral("60.5839"));
  EXPECT_EQ(monthlyPercentText(*f.totalMargin), QStringLiteral("60,58"));
  EXPECT_EQ(monthlyAmountText(Currency::fromDouble(1234567.5)), QStringLiteral("1.234.567,50"));
}

TEST_F(MonthlyTurnoverTest, TheTotalsEnterAsShownAndNoCostLeavesTheTotalMarginEmpty) {
  // A cost of 33.325 shows as 33.33, so the profit total is 50 - 33.33.
  invoice(1, QDate(2012, 5, 2));
  invoiceLine(1, 2012, 1, "A1", 1, 50, 33.325);
  MonthlyRun run = runMonthlyTurnover(data, 1, 0, 0);
  ASSERT_EQ(run.outcome, MonthlyOutcome::Done);
  EXPECT_EQ(run.figures.totalProfit.toString(), QStringLiteral("16.6700"));
  EXPECT_EQ(run.figures.totalMargin->toString(), QStringLiteral("50.0150"));

  invoice(2, QDate(2013, 6, 2));
  invoiceLine(2, 2013, 1, "A1", 1, 80, 0);
  run = runMonthlyTurnover(data, 1, dayNumber(QDate(2013, 1, 1)), 0);
  ASSERT_EQ(run.outcome, MonthlyOutcome::Done);
  EXPECT_EQ(run.figures.totalProfit.toString(), QStringLiteral("80.0000"));
  EXPECT_FALSE(run.figures.totalMargin.has_value());
}

// A month's cost takes each line's product whole and is brought to four
// decimals after each addition, halves to even: 2,5125 + 2,5 x 0,0001 is
// 2,51275, which gives 2,5128 (rounding the product alone first, to 0,0002,
// would give 2,5127). Lines are added invoice by invoice in date order.
TEST_F(MonthlyTurnoverTest, AMonthsCostIsRoundedOnceAfterEachLineIsAdded) {
  struct Case {
    double firstCost;  // the first line: 1 x this
    double quantity, cost;  // the second line
    const char* month;
  } cases[] = {
      {2.5125, 2.5, 0.0001, "2.5128"},
      {2.5135, 2.5, 0.0001, "2.5138"},
      {0, 0.5, 0.0001, "0.0000"},
      {0.0001, 0.5, 0.0001, "0.0002"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM fatte")));
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM fatmo")));
    invoice(1, QDate(2012, 4, 2));
    invoiceLine(1, 2012, 1, "A1", 1, 0, c.firstCost);
    invoiceLine(1, 2012, 2, "A1", c.quantity, 0, c.cost);
    const MonthlyRun run = runMonthlyTurnover(data, 1, 0, 0);
    ASSERT_EQ(run.outcome, MonthlyOutcome::Done);
    EXPECT_EQ(run.figures.cost[4].toString(), QString::fromLatin1(c.month)) << c.firstCost << " " << c.cost;
  }
  // Rounded after each line, not once over the month: three lines of
  // 0,5 x 0,0001 one at a time stay 0,0000 (each half to the even 0), where
  // 0,00015 rounded once would be 0,0002.
  ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM fatmo")));
  for (int row = 1; row <= 3; ++row) invoiceLine(1, 2012, row, "A1", 0.5, 0, 0.0001);
  EXPECT_EQ(runMonthlyTurnover(data, 1, 0, 0).figures.cost[4].toString(), QStringLiteral("0.0000"));
}

// The month's turnover counts sales as the turnover by item does: free
// goods come off, a goods discount adds nothing, cost counts for every line.
TEST_F(MonthlyTurnoverTest, FreeGoodsComeOffTheMonthsTurnover) {
  invoice(1, QDate(2012, 5, 3));
  invoiceLine(1, 2012, 1, "A1", 10, 100, 6);
  invoiceLine(1, 2012, 2, "A1", 1, 10, 6);
  lineState("fatmo", 1, 2, "O");
  invoiceLine(1, 2012, 3, "A1", 2, 20, 6);
  lineState("fatmo", 1, 3, "S");
  const MonthlyRun run = runMonthlyTurnover(data, 1, 0, 0);
  ASSERT_EQ(run.outcome, MonthlyOutcome::Done);
  EXPECT_EQ(run.figures.turnover[5].toString(), QStringLiteral("90.0000"));
  EXPECT_EQ(run.figures.cost[5].toString(), QStringLiteral("78.0000"));
  ASSERT_EQ(runItemTurnover(data, selection(TurnoverDocuments::Invoices)).outcome, TurnoverOutcome::Done);
  EXPECT_EQ(workRows(), QStringList({"A1|13|90|78"}));
}

TEST_F(MonthlyTurnoverTest, ThePeriodBoundsAndTheSameMonthOfTwoYears) {
  invoice(1, QDate(2011, 1, 31));
  invoiceLine(1, 2011, 1, "A1", 1, 10, 0);
  invoice(1, QDate(2012, 1, 1));
  invoiceLine(1, 2012, 1, "A1", 1, 20, 0);
  invoice(2, QDate(2012, 2, 1));
  invoiceLine(2, 2012, 1, "A1", 1, 40, 0);
  struct Case {
    QDate from, to;
    const char* january;
    const char* february;
  } cases[] = {
      {{}, {}, "30.0000", "40.0000"},
      {QDate(2012, 1, 1), {}, "20.0000", "40.0000"},
      {{}, QDate(2012, 1, 1), "30.0000", "0.0000"},
      {QDate(2011, 1, 31), QDate(2011, 1, 31), "10.0000", "0.0000"},
  };
  for (const Case& c : cases) {
    const MonthlyRun run = runMonthlyTurnover(data, 1, c.from.isValid() ? dayNumber(c.from) : 0,
                                              c.to.isValid() ? dayNumber(c.to) : 0);
    ASSERT_EQ(run.outcome, MonthlyOutcome::Done);
    EXPECT_EQ(run.figures.turnover[1].toString(), QString::fromLatin1(c.january)) << c.from.toString().toStdString();
    EXPECT_EQ(run.figures.turnover[2].toString(), QString::fromLatin1(c.february)) << c.from.toString().toStdString();
  }
  // A period without invoices gives every figure 0 and no total margin.
  const MonthlyRun empty = runMonthlyTurnover(data, 1, dayNumber(QDate(2020, 1, 1)), 0);
  ASSERT_EQ(empty.outcome, MonthlyOutcome::Done);
  EXPECT_EQ(amounts(empty.figures.turnover), QStringList(12, QStringLiteral("0.0000")).join(u' '));
  EXPECT_TRUE(empty.figures.totalTurnover.isZero());
  EXPECT_FALSE(empty.figures.totalMargin.has_value());
}

// A run stopped from its progress says so and leaves nothing behind: the
// next run reads every line from the first.
TEST_F(MonthlyTurnoverTest, AStoppedRunSaysSoAndTheNextReadsEveryLine) {
  invoice(1, QDate(2012, 7, 9));
  constexpr int kRows = 300;
  for (int row = 1; row <= kRows; ++row) invoiceLine(1, 2012, row, "A1", 1, 2, 1);
  int asked = 0;
  const MonthlyRun stopped = runMonthlyTurnover(data, 1, 0, 0, [&asked](int month, int total, const QString&) {
    EXPECT_EQ(month, 7);
    EXPECT_EQ(total, 12);
    ++asked;
    return false;
  });
  EXPECT_EQ(stopped.outcome, MonthlyOutcome::Stopped);
  EXPECT_EQ(asked, 1);
  const MonthlyRun run = runMonthlyTurnover(data, 1, 0, 0, [](int, int, const QString&) { return true; });
  ASSERT_EQ(run.outcome, MonthlyOutcome::Done);
  EXPECT_EQ(run.figures.turnover[7].toString(), QStringLiteral("600.0000"));
  EXPECT_EQ(run.figures.cost[7].toString(), QStringLiteral("300.0000"));
}

}  // namespace
}  // namespace orva::stats
