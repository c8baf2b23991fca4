/*
 * Runs closeDay and dayTotals on a seeded database and checks what moves from the day tables
 * (ventet for headers, venmot for lines) to the closed tables vente and venmo. Each test seeds day
 * rows, runs the closing and reads the closed rows back with SQL. Between them the tests cover
 * renumbering, keeping years and companies apart, the copy of allowance lines into abbuoni, and a
 * write that fails part way. A row seeded in vente before the closing decides which numbers the
 * day's sales take.
 */
#include "sales/counter/DailyClosing.h"
#include "sales/counter_fixture.h"

namespace orva::sales {
namespace {

using test::money;

class DailyClosingTest : public test::CounterFixture {
 protected:
  void addDayLine(int company, int year, int32_t number, int bns, const QString& item, double price, double quantity,
                  double total) {
    // The line's keys are named differently from the header's: codute, bannoc and bnumer must hold
    // the codutente, anno and numero of the ventet row, or the line belongs to no sale.
    addRow("venmot", {{"codute", company}, {"bannoc", year}, {"bnumer", number}, {"bns", bns},
                      {"articoli", item}, {"eanrig", "8000000000017"}, {"desfor", "FORNITORE"},
                      {"prezzo", price}, {"quantita", quantity}, {"totrig", total}, {"tipmov", "AR"}});
  }
  // Looks a closed sale up by year and number without the company, so it suits tests that close
  // one company's sales. The field is spliced into the SQL because a column name cannot be bound
  // as a parameter.
  QVariant closed(const char* field, int32_t number, int year = kYear) {
    return value(QStringLiteral("SELECT %1 FROM vente WHERE anno = ? AND numero = ?").arg(QLatin1String(field)),
                 {year, number});
  }
};

TEST_F(DailyClosingTest, DaySalesTakeTheNextClosedNumbersAndCarryEveryField) {
  // With 57 already closed, day sales 1, 2 and 3 become 58, 59 and 60, so day sale 2, the one with
  // lines, is followed below as 59.
  addRow("vente", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 57}});
  for (int32_t n : {1, 2, 3}) addDaySale(kCompany, kYear, n);
  ASSERT_TRUE(data.exec("UPDATE ventet SET totale = 9.5, totsconto = 0.5, tipopag = 'CONTANTI', regis = 'R' "
                        "WHERE numero = 2"));
  addDayLine(kCompany, kYear, 2, 1, "A", 2, 1, 2);
  addDayLine(kCompany, kYear, 2, 3, "ABBUONO", -1, 1, -1);
  addDayLine(kCompany, kYear, 2, 4, "abbuono", 5, 2, 8.5);
  const ClosingResult r = closeDay(data, kCompany);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.sales, 3);
  EXPECT_EQ(r.lines, 3);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM vente WHERE numero IN (58, 59, 60)"), 3);
  EXPECT_EQ(closed("totale", 59).toDouble(), 9.5);
  EXPECT_EQ(closed("totsconto", 59).toDouble(), 0.5);
  EXPECT_EQ(closed("tipopag", 59).toString(), "CONTANTI");
  EXPECT_EQ(closed("regis", 59).toString(), "R");
  EXPECT_EQ(closed("flagfa", 59).toString(), "F");
  // Lines 1, 3, 4 become 1, 2, 3 of the closed sale.
  EXPECT_EQ(value("SELECT GROUP_CONCAT(bns) FROM (SELECT bns FROM venmo WHERE bnumer = 59 ORDER BY bns)").toString(),
            "1,2,3");
  EXPECT_EQ(value("SELECT eanrig FROM venmo WHERE bnumer = 59 AND bns = 1").toString(), "8000000000017");
  EXPECT_EQ(value("SELECT desfor FROM venmo WHERE bnumer = 59 AND bns = 3").toString(), "FORNITORE");
  // Only the capital allowance code goes to the allowances too.
  EXPECT_EQ(count("SELECT COUNT(*) FROM abbuoni"), 1);
  EXPECT_EQ(value("SELECT bns FROM abbuoni").toInt(), 2);
  EXPECT_EQ(value("SELECT bnumer FROM abbuoni").toInt(), 59);
  // A second run finds nothing to close.
  const ClosingResult again = closeDay(data, kCompany);
  EXPECT_TRUE(again.done);
  EXPECT_EQ(again.sales, 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM vente"), 4);
}

TEST_F(DailyClosingTest, EachSaleClosesUnderItsOwnYearWithItsOwnLines) {
  addDaySale(kCompany, kYear, 1);
  addDaySale(kCompany, 2011, 1);  // a day sale left from the year before
  addDayLine(kCompany, kYear, 1, 1, "A", 2, 1, 2);
  addDayLine(kCompany, 2011, 1, 1, "B", 3, 1, 3);
  addDayLine(kCompany, 2011, 1, 2, "B", 3, 1, 3);
  // Both day sales are number 1, so only the year separates their lines. 2011 already has a closed
  // 80 and goes on to 81, while 2012 has none and starts at 1.
  addRow("vente", {{"codutente", kCompany}, {"anno", 2011}, {"numero", 80}});
  ASSERT_TRUE(closeDay(data, kCompany).done);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmo WHERE bannoc = 2011 AND bnumer = 81"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmo WHERE bannoc = 2012 AND bnumer = 1"), 1);
  EXPECT_EQ(value("SELECT articoli FROM venmo WHERE bannoc = 2012").toString().trimmed(), "A");
}

TEST_F(DailyClosingTest, TheClosingAndItsTotalsAreTheCompanysOwn) {
  addDaySale(kCompany, kYear, 1);
  addDaySale(2, kYear, 2);
  // Each 0.333 counts as 0.33, so the gross is 0.99, where rounding the sum 0.999 would give 1.00.
  // The net is 3 x 0.30 = 0.90 and the discount is the difference, 0.09.
  addDayLine(kCompany, kYear, 1, 1, "A", 0.333, 1, 0.3);
  addDayLine(kCompany, kYear, 1, 2, "A", 0.333, 1, 0.3);
  addDayLine(kCompany, kYear, 1, 3, "A", 0.333, 1, 0.3);
  addDayLine(2, kYear, 2, 1, "B", 50, 1, 50);
  const DayTotals t = dayTotals(data, kCompany, kYear);
  EXPECT_EQ(money(t.gross), "0.9900");  // rounded line by line
  EXPECT_EQ(money(t.net), "0.9000");
  EXPECT_EQ(money(t.discount), "0.0900");
  EXPECT_EQ(money(t.copies), "3.0000");
  ASSERT_TRUE(closeDay(data, kCompany).done);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 1);
  // This query selects a column, not a count: the 2 is the company code of the one header left.
  EXPECT_EQ(count("SELECT codutente FROM ventet"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot WHERE codute = 2"), 1);
}

TEST_F(DailyClosingTest, ARefusedWriteLeavesTheDayAsItWas) {
  // Sale 1 has no lines, so the trigger does not touch it. An empty vente afterwards shows that
  // the failure on sale 2 also undoes a sale that could be written.
  addDaySale(kCompany, kYear, 1);
  addDaySale(kCompany, kYear, 2);
  addDayLine(kCompany, kYear, 2, 1, "A", 2, 1, 2);
  // The second sale's closed line cannot be written.
  ASSERT_TRUE(data.exec("CREATE TRIGGER refuse BEFORE INSERT ON venmo BEGIN SELECT RAISE(ABORT, 'no'); END"));
  EXPECT_FALSE(closeDay(data, kCompany).done);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM vente"), 0);
  ASSERT_TRUE(data.exec("DROP TRIGGER refuse"));
  ASSERT_TRUE(closeDay(data, kCompany).done);
  EXPECT_EQ(count("SELECT COUNT(*) FROM vente"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmo"), 1);
}

}  // namespace
}  // namespace orva::sales
