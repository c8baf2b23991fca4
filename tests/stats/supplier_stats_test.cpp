#include <gtest/gtest.h>

#include "PurchaseStatsFixture.h"
#include "stats/PurchaseStatsView.h"
#include "stats/SupplierStats.h"

namespace orva::stats {
namespace {

class SupplierStatsTest : public test_support::PurchaseStatsFixture {
 protected:
  static SupplierStatsSelection selection(const QDate& from = {}, const QDate& to = {}) {
    SupplierStatsSelection s;
    s.company = 1;
    s.workingYear = 2013;
    s.from = from.isValid() ? dayNumber(from) : 0;
    s.to = to.isValid() ? dayNumber(to) : 0;
    return s;
  }
  QStringList suppliers() {
    return rows(QStringLiteral("stafo01"), QStringLiteral("codfor, desfor, ip01, ip03, ip12, tota, anno, codutente"),
                QStringLiteral("codfor"));
  }
};

TEST_F(SupplierStatsTest, EachCounterInvoiceAddsToTheMonthOfItsSupplierInvoiceDate) {
  counterInvoice(1, 7, QDate(2012, 3, 10), 100.00);
  counterInvoice(2, 7, QDate(2012, 3, 20), 50.25);
  // Another supplier; a credit from the supplier (negative) is summed as it is.
  counterInvoice(3, 8, QDate(2012, 3, 5), 80.00);
  counterInvoice(4, 8, QDate(2012, 3, 6), -30.00);
  // Without the supplier's invoice date a counter-invoice counts nowhere,
  // not even as a row of its own supplier.
  counterInvoice(5, 9, QDate(), 500.00);
  // Another company's counter-invoice is never read.
  counterInvoice(6, 7, QDate(2012, 3, 10), 1000.00, QDate(2012, 6, 1), 2);
  // An earlier run's rows, of any company, are gone.
  add("stafo01", {{"codfor", 99}, {"codutente", 2}});

  const SupplierStatsRun run = runSupplierStats(data, selection());
  ASSERT_EQ(run.outcome, PurchaseOutcome::Done);
  EXPECT_EQ(run.suppliers, 2);
  EXPECT_EQ(suppliers(), QStringList({"7|FORN 7|0|150.25|0|150.25|2013|1", "8|FORN 8|0|50|0|50|2013|1"}));
}

TEST_F(SupplierStatsTest, APeriodAcrossTheYearEndAddsDecemberAndJanuaryIntoOneRow) {
  counterInvoice(1, 7, QDate(2011, 12, 15), 10.00);
  counterInvoice(2, 7, QDate(2012, 1, 15), 20.00);
  counterInvoice(3, 7, QDate(2012, 2, 1), 40.00);  // after the period
  ASSERT_EQ(runSupplierStats(data, selection(QDate(2011, 12, 1), QDate(2012, 1, 31))).outcome, PurchaseOutcome::Done);
  EXPECT_EQ(suppliers(), QStringList({"7|FORN 7|20|0|10|30|2013|1"}));
}

TEST_F(SupplierStatsTest, OneSupplierChosenCountsOnlyItsCounterInvoices) {
  counterInvoice(1, 7, QDate(2012, 3, 10), 10.00);
  counterInvoice(2, 8, QDate(2012, 3, 10), 20.00);
  SupplierStatsSelection s = selection();
  s.supplier = 8;
  ASSERT_EQ(runSupplierStats(data, s).outcome, PurchaseOutcome::Done);
  EXPECT_EQ(suppliers(), QStringList({"8|FORN 8|0|20|0|20|2013|1"}));
  // A code without counter-invoices leaves the table empty, and that is no failure.
  s.supplier = 55;
  EXPECT_EQ(runSupplierStats(data, s).outcome, PurchaseOutcome::Done);
  EXPECT_TRUE(suppliers().isEmpty());
}

TEST_F(SupplierStatsTest, TheItemRangeWritesPurchasesByItemAndLeavesTheSupplierRowsWhole) {
  vatRate(QStringLiteral("22"), 22);
  vatRate(QStringLiteral("10"), 10);
  counterInvoice(1, 7, QDate(2012, 3, 10), 100.00);
  line(1, 1, {"A", 2, 5.0, 10.004});
  line(1, 2, {"A", 3, 5.0, 10.004});
  line(1, 3, {"B", 1, 7.0, 7.00, QStringLiteral("10")});
  line(1, 4, {"B", 1, 3.0, 3.00, QStringLiteral("22")});
  line(1, 5, {"C", 4, 1.0, 0});   // no line total: no purchase
  line(1, 6, {"Z", 1, 1.0, 9.0});  // beyond the range
  counterInvoice(2, 8, QDate(2012, 4, 1), 50.00);
  line(2, 1, {"A", 1, 4.0, 4.00});
  // A line of another company's counter-invoice does not count.
  counterInvoice(3, 8, QDate(2012, 4, 1), 70.00, QDate(2012, 6, 1), 2);
  line(3, 1, {"A", 100, 1.0, 100.0}, 2);

  SupplierStatsSelection s = selection();
  s.firstItem = QStringLiteral("A");
  s.lastItem = QStringLiteral("C");
  const SupplierStatsRun run = runSupplierStats(data, s);
  ASSERT_EQ(run.outcome, PurchaseOutcome::Done);
  EXPECT_EQ(run.items, 2);
  // A: two lines of 10.004 give 20.00 (each rounded before the sum), plus
  // 4.00; tax 22 % of 24.00. B: 7.00 at 10 % and 3.00 at 22 %: the tax of
  // each rate, and the rate their sum makes.
  EXPECT_EQ(rows(QStringLiteral("stafo02"),
                 QStringLiteral("trim(codart), desart, qua, cofart, valcos, przven, valven, ricarica, desfor, codutente"),
                 QStringLiteral("codart")),
            QStringList({"A|DESC A 1|6|4|24|5.28|29.28|22|FORN 7|1", "B|DESC B 1|2|5|10|1.36|11.36|13.6|FORN 7|1"}));
  // The suppliers' months are those of their whole counter-invoices.
  EXPECT_EQ(suppliers(), QStringList({"7|FORN 7|0|100|0|100|2013|1", "8|FORN 8|0|0|0|50|2013|1"}));
}

TEST_F(SupplierStatsTest, PurchasesByItemCountWhatCameAndWhatWasCharged) {
  vatRate(QStringLiteral("22"), 22);
  counterInvoice(1, 7, QDate(2012, 3, 10), 100.00);
  struct Case {
    QList<Line> lines;
    QString expected;  // code|quantity|average cost|taxable|tax|total
  };
  const QList<Case> cases{
      // 10 ordered, 6 came at 0,577: the counter-invoice charged 3,46 for 6.
      {{{"P", 10, 0.577, 3.462, QStringLiteral("22"), 0, 6}}, "P|6|0.577|3.46|0.76|4.22"},
      // Goods given as a discount came and cost nothing, whatever the line's amount.
      {{{"S", 5, 0.568, 2.84, QStringLiteral("22"), 0, 5, QStringLiteral("SM")}}, "S|5|0|0|0|0"},
      // Bought and given as a discount: the cost spreads over both.
      {{{"T", 10, 0.5, 5.00}, {"T", 2, 0.5, 1.00, QStringLiteral("22"), 0, {}, QStringLiteral("SM ")}},
       "T|12|0.417|5|1.1|6.1"},
      // Part received, the rest given as a discount.
      {{{"U", 8, 1.0, 4.00, QStringLiteral("22"), 0, 4}, {"U", 1, 1.0, 1.00, QStringLiteral("22"), 0, 1, QStringLiteral("SM")}},
       "U|5|0.8|4|0.88|4.88"},
  };
  QStringList expected;
  int row = 0;
  for (const Case& c : cases) {
    for (const Line& l : c.lines) line(1, ++row, l);
    expected << c.expected;
  }
  SupplierStatsSelection s = selection();
  s.firstItem = QStringLiteral("A");
  ASSERT_EQ(runSupplierStats(data, s).outcome, PurchaseOutcome::Done);
  EXPECT_EQ(rows(QStringLiteral("stafo02"), QStringLiteral("trim(codart), qua, cofart, valcos, przven, valven"),
                 QStringLiteral("codart")),
            expected);
}

TEST_F(SupplierStatsTest, AnItemRangeWithoutPurchasesEndsWithBothTablesEmpty) {
  counterInvoice(1, 7, QDate(2012, 3, 10), 100.00);
  line(1, 1, {"A", 2, 5.0, 10.00});
  add("stafo02", {{"codart", "EARLIER"}});
  SupplierStatsSelection s = selection();
  s.firstItem = QStringLiteral("M");
  EXPECT_EQ(runSupplierStats(data, s).outcome, PurchaseOutcome::NoMovements);
  EXPECT_TRUE(suppliers().isEmpty());
  EXPECT_EQ(data.scalar(QStringLiteral("SELECT count(*) FROM stafo02")).toInt(), 0);
  // A range that starts with a blank is no range.
  s.firstItem = QStringLiteral(" M");
  EXPECT_EQ(runSupplierStats(data, s).outcome, PurchaseOutcome::Done);
  EXPECT_EQ(suppliers().size(), 1);
}

TEST_F(SupplierStatsTest, ThePurchaseTotalsCountAnEmptyAmountAsNothing) {
  add("stafo02", {{"codart", "A"}, {"qua", 12.5}, {"valcos", 100.10}, {"przven", 22.02}});
  add("stafo02", {{"codart", "B"}, {"qua", 0.4}, {"valcos", 50}});  // no tax
  add("stafo02", {{"codart", "C"}, {"przven", 1.1}});               // no quantity, no taxable amount
  const PurchaseTotals t = purchaseTotals(data);
  EXPECT_EQ(t.quantity, Currency::fromDouble(12.9));
  EXPECT_EQ(t.taxable, Currency::fromDouble(150.10));
  EXPECT_EQ(t.tax, Currency::fromDouble(23.12));
  // The grand total is taxable plus tax, whatever the rows' own totals say.
  EXPECT_EQ(t.total, Currency::fromDouble(173.22));
}

TEST_F(SupplierStatsTest, AStopOrARefusedWriteLeavesTheWorkTablesAsTheyWere) {
  for (int n = 1; n <= 3; ++n) {
    counterInvoice(n, n, QDate(2012, 3, n), 10.00 * n);
    line(n, 1, {"A", 1, 1.0, 1.0});
    line(n, 2, {QStringLiteral("B%1").arg(n), 1, 1.0, 1.0});
  }
  add("stafo01", {{"codfor", 99}, {"desfor", "EARLIER"}, {"ip05", 12.5}, {"tota", 12.5}});
  add("stafo02", {{"codart", "EARLIER"}, {"qua", 3}});
  const QStringList before = suppliers();
  const QStringList itemsBefore = rows(QStringLiteral("stafo02"), QStringLiteral("codart, qua"), QStringLiteral("codart"));
  SupplierStatsSelection s = selection();
  s.firstItem = QStringLiteral("A");
  EXPECT_EQ(runSupplierStats(data, s, [](int done, int, const QString&) { return done < 1; }).outcome, PurchaseOutcome::Stopped);
  EXPECT_EQ(suppliers(), before);
  refuseInsertsFrom("stafo02", 3);
  EXPECT_EQ(runSupplierStats(data, s).outcome, PurchaseOutcome::Failed);
  EXPECT_EQ(suppliers(), before);
  EXPECT_EQ(rows(QStringLiteral("stafo02"), QStringLiteral("codart, qua"), QStringLiteral("codart")), itemsBefore);
}

}  // namespace
}  // namespace orva::stats
