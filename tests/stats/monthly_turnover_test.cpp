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

}  // namespace
}  // namespace orva::stats
