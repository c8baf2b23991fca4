/*
 * Checks the figures behind the agent turnover list without opening a form: which documents belong
 * to an agent, their totals and margin, the commission of each document, and what reaches the
 * printed page. Each test seeds rows through the fixture, builds a selection for sales or supplier
 * agents and passes it to the functions under test. Rounding is checked throughout, since
 * commissions and costs are rounded one by one before they are added. Many tests also seed near
 * misses, such as another company, series, year or agent, that must stay out of the result.
 */
#include <gtest/gtest.h>

#include "AgentTurnoverFixture.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/layouts/AgentTurnoverLayouts.h"
#include "stats/AgentTurnoverPrint.h"

namespace orva::stats {
namespace {

using test_support::AgentTurnoverFixture;

// Adds a listed document built by hand, so that the commission rule can be tried without running
// the list query first.
class AgentTurnoverTest : public AgentTurnoverFixture {
 protected:
  // Number, year and series have to match the seeded invoice, because the rule finds the
  // document's lines by them. The taxable amount is given as a positive figure for credit notes
  // too.
  ListedDocument document(int number, const QString& list, double taxable, const QString& type = "FATTIMM") {
    ListedDocument d;
    d.year = 2012;
    d.number = number;
    d.series = QStringLiteral("FA");
    d.list = list;
    d.type = type;
    d.taxable = Currency::fromDouble(taxable);
    return d;
  }
};

// One document's commission: what the rows hold, what it earns.
struct CommissionCase {
  // Becomes the ending of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // A plain function that gets the running test as its argument, because the cases are built
  // before a fixture exists.
  void (*rows)(AgentTurnoverTest&);
  const char* list;
  double taxable;
  const char* type;
  // Empty when the document has no rate at all, which is not the same as a rate of zero.
  std::optional<double> rate;
  double commission;
};

// The seeding functions are public because the list of cases, which stands outside the class,
// takes their addresses.
class CommissionRuleTest : public AgentTurnoverTest, public ::testing::WithParamInterface<CommissionCase> {
 public:
  static void listOnly(AgentTurnoverTest& t) { t.listRate("01", 2.5); }
  // The list's rate applies to the taxable amount less the lines that have an item rate: 100 - 10
  // - 20 = 70. That covers line B's 40 and also the 30 that no line accounts for.
  static void itemTwice(AgentTurnoverTest& t) {
    t.listRate("01", 5);
    t.itemRate("01", "A", 10);
    t.line(1, 1, "A", 10);
    t.line(1, 2, "A", 20);
    t.line(1, 3, "B", 40);  // no rate of its own: stays with the list's
    t.line(1, 4, "", 0, 0, 0, "NO");
  }
  static void residualBelowZero(AgentTurnoverTest& t) {
    // The item lines pass the taxable amount left after a header discount.
    t.listRate("01", 5);
    t.itemRate("01", "A", 10);
    // The remainder is not cut off at zero: with 50 taxable the item earns 6,00 and the -10 left
    // takes off 0,50, which gives 5,50.
    t.line(1, 1, "A", 60);
  }
  // The item has a rate on list 01 but the agent has none for that list, so the document earns
  // nothing, not even the item's 10 %.
  static void itemRateWithoutListRate(AgentTurnoverTest& t) {
    t.listRate("02", 5);
    t.itemRate("01", "A", 10);
    t.line(1, 1, "A", 60);
  }
  // Used for the half cents: 5 % of 2,50 is 0,125 and goes to 0,12, while 5 % of 7,50 is 0,375 and
  // goes to 0,38. A half goes to the even cent.
  static void listAtFive(AgentTurnoverTest& t) { t.listRate("01", 5); }
  static void otherDocumentsLines(AgentTurnoverTest& t) {
    // Same number and year, another series or another company: not its lines.
    t.listRate("01", 5);
    t.itemRate("01", "A", 50);
    t.line(1, 1, "A", 100, 0, 1, "AR", "FB");
    t.line(1, 1, "A", 100, 0, 1, "AR", "FA", 2);
  }
  // Here the last argument is agent 8, while the rule is built for another agent, so neither rate
  // may be found.
  static void anotherAgentsRates(AgentTurnoverTest& t) {
    t.listRate("01", 9, 8);
    t.itemRate("01", "A", 9, 8);
    t.line(1, 1, "A", 100);
  }
};

TEST_P(CommissionRuleTest, EarnsItsItemsRatesAndTheListsRateOnTheRest) {
  const CommissionCase& c = GetParam();
  // Rates, lines and invoice are stored before the rule is built, so that it can read them at any
  // point.
  c.rows(*this);
  invoice(1, c.taxable, QString::fromLatin1(c.list), QString::fromLatin1(c.type));
  CommissionRule rule(data, sales());
  // The type alone turns the sign: a NCREDCLI document passed in with 100 earns -2,50 at 2,5 %.
  const DocumentCommission got = rule.of(document(1, QString::fromLatin1(c.list), c.taxable, c.type));
  EXPECT_EQ(got.rate, c.rate);
  EXPECT_EQ(got.amount, Currency::fromDouble(c.commission));
  EXPECT_TRUE(rule.inRange());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommissionRuleTest,
    ::testing::Values(
        CommissionCase{"NoList", &CommissionRuleTest::listOnly, "  ", 100, "FATTIMM", std::nullopt, 0},
        CommissionCase{"NoRowForTheList", &CommissionRuleTest::listOnly, "02", 100, "FATTIMM", std::nullopt, 0},
        CommissionCase{"ItemRateButNoListRate", &CommissionRuleTest::itemRateWithoutListRate, "01", 100, "FATTIMM",
                       std::nullopt, 0},
        // 2,5 % keeps its decimals: 100 earns 2,50, not 2 or 3.
        CommissionCase{"NoLinesTheListsRateOnTheWhole", &CommissionRuleTest::listOnly, "01", 100, "FATTIMM", 2.5,
                       2.5},
        // 10 % of 10 and of 20, 5 % of the 70 left.
        CommissionCase{"AnItemTwice", &CommissionRuleTest::itemTwice, "01", 100, "FATTIMM", 5, 6.5},
        // 10 % of 60, then 5 % of -10.
        CommissionCase{"ANegativeResidual", &CommissionRuleTest::residualBelowZero, "01", 50, "FATTIMM", 5, 5.5},
        CommissionCase{"HalfDownToEven", &CommissionRuleTest::listAtFive, "01", 2.5, "FATTIMM", 5, 0.12},
        CommissionCase{"HalfUpToEven", &CommissionRuleTest::listAtFive, "01", 7.5, "FATTIMM", 5, 0.38},
        CommissionCase{"ACreditNoteTakesOff", &CommissionRuleTest::listOnly, "01", 100, "NCREDCLI", 2.5, -2.5},
        CommissionCase{"OnlyItsOwnLines", &CommissionRuleTest::otherDocumentsLines, "01", 100, "FATTIMM", 5, 5},
        CommissionCase{"OnlyItsOwnAgentsRates", &CommissionRuleTest::anotherAgentsRates, "01", 100, "FATTIMM",
                       std::nullopt, 0}),
    [](const ::testing::TestParamInfo<CommissionCase>& info) { return std::string(info.param.name); });

TEST_F(AgentTurnoverTest, TheSupplierAgentsCommissionReadsTheirOwnTablesAndLines) {
  listRate("F1", 2, 3, "provvigionif");
  itemRate("F1", "A", 10, 3, "provviartf");
  // A sales agent of the same code with rates of its own: never read here.
  listRate("F1", 50, 3);
  // No series is given for counter-invoices, here or in the listed document below: company, year
  // and number identify them.
  counterInvoice(4, 100);
  counterLine(4, 1, "A", 30);
  counterLine(4, 2, "B", 70);
  counterLine(4, 1, "A", 500, 0, 1, 2);  // the same number of another company
  CommissionRule rule(data, supplier());
  ListedDocument d;
  d.year = 2012;
  d.number = 4;
  d.list = QStringLiteral("F1");
  d.type = QStringLiteral("FATTACQIMM");
  d.taxable = Currency::fromInt(100);
  // Line A earns 3,00 and the remaining 70 earns 1,40. Had the other company's line of 500 been
  // read, the remainder would have gone below zero.
  const DocumentCommission got = rule.of(d);
  EXPECT_EQ(got.rate, 2.0);
  EXPECT_EQ(got.amount, Currency::fromDouble(4.4));  // 10 % of 30, 2 % of 70
}

// Seven invoices, of which four belong to the agent, the company and the year. Number 5 has
// another agent, 6 another company and 7 another year.
TEST_F(AgentTurnoverTest, TheListIsTheAgentsDocumentsOfTheYearWithinTheBounds) {
  invoice(1, 10, "01", "FATTIMM", QDate(2012, 1, 31));
  invoice(2, 10, "01", "FATTIMM", QDate(2012, 2, 1));
  invoice(3, 10, "01", "FATTIMM", QDate(2012, 2, 29), {{"cliente", 6}});
  invoice(4, 10, "01", "FATTIMM", QDate(2012, 3, 1));
  invoice(5, 10, "01", "FATTIMM", QDate(2012, 2, 10), {{"agente", 8}});
  invoice(6, 10, "01", "FATTIMM", QDate(2012, 2, 10), {{"codutente", 2}});
  // Dated in 2012 but filed under 2011: the year is taken from its own column and not from the
  // date.
  invoice(7, 10, "01", "FATTIMM", QDate(2012, 2, 10), {{"anno", 2011}});
  EXPECT_EQ(listed(sales()), QStringList({"1", "2", "3", "4"}));

  AgentTurnoverSelection s = sales();
  // Bounds are day numbers. The invoices of 31 January and 1 March lie one day outside them, and
  // 29 February exists in 2012.
  s.from = dayNumber(QDate(2012, 2, 1));
  s.to = dayNumber(QDate(2012, 2, 29));
  EXPECT_EQ(listed(s), QStringList({"2", "3"}));  // both ends inclusive
  // Added to the dates already set, so the filters work together.
  s.party = 6;
  EXPECT_EQ(listed(s), QStringList({"3"}));
  // Starts again from a plain selection, so that the number bounds are tried without dates and
  // customer.
  s = sales();
  s.firstNumber = 2;
  s.lastNumber = 3;
  EXPECT_EQ(listed(s), QStringList({"2", "3"}));
}

// A document that carries no agent (an invoice made from a counter sale, a
// credit note) is its customer's agent's: listed, in the sums and its
// commission counted, as the agent statistics count it. One carrying
// another agent, or whose customer has another, is not the agent's.
TEST_F(AgentTurnoverTest, ADocumentCarryingNoAgentIsItsCustomersAgents) {
  // The two customers have different agents, so a document without one can fall to agent 7 or to
  // agent 8.
  add("clienti", {{"codcliente", 5}, {"dsccliente", "ROSSI SRL"}, {"agente", 7}});
  add("clienti", {{"codcliente", 6}, {"dsccliente", "VERDI SRL"}, {"agente", 8}});
  listRate("01", 10);
  struct Case {
    int number;
    double taxable;
    const char* type;
    // Both 0 and null stand for a document that carries no agent, and the cases try each.
    QVariant agent;
    int customer;
    bool listed;
  } cases[] = {
      {1, 100, "FATTIMM", 7, 5, true},              // carries the agent
      {2, 40, "NCREDCLI", 0, 5, true},              // a credit note carrying none
      {3, 30, "NCREDCLI", QVariant(), 6, false},    // another agent's customer's
      {4, 20, "FATTIMM", 0, 5, true},               // an invoice carrying none
      {5, 15, "FATTIMM", QVariant(), 5, true},
      {6, 12, "FATTIMM", 8, 5, false},              // carries another agent
      {7, 11, "FATTIMM", 0, 6, false},              // another agent's customer's
  };
  QStringList expected;
  for (const Case& c : cases) {
    // The day of the month follows the number, so ordering by date or by number gives the same
    // expected list.
    invoice(c.number, c.taxable, "01", QString::fromLatin1(c.type), QDate(2012, 3, c.number),
            {{"agente", c.agent}, {"cliente", c.customer}});
    if (c.listed) expected << QString::number(c.number);
  }
  line(2, 1, "A", 40, 0.5, 2);
  line(4, 1, "B", 20, 3, 1);
  EXPECT_EQ(listed(sales()), expected);
  const AgentTurnoverTotals t = agentTurnoverTotals(data, sales());
  EXPECT_EQ(t.taxable, Currency::fromInt(100 - 40 + 20 + 15));
  // Invoice 4 costs 3 x 1 = 3 and the credit note's 0,50 x 2 = 1 comes off, which leaves 2.
  EXPECT_EQ(t.cost, Currency::fromInt(3 - 1));
  CommissionRule rule(data, sales());
  // The braces fill the fields in order: year, number, series, list, type and taxable amount. At
  // 10 % a credit note of 40 takes off 4.
  EXPECT_EQ(rule.of({2012, 2, QStringLiteral("FA"), QStringLiteral("01"), QStringLiteral("NCREDCLI"),
                     Currency::fromInt(40)})
                .amount,
            Currency::fromInt(-4));
  EXPECT_EQ(rule.of({2012, 4, QStringLiteral("FA"), QStringLiteral("01"), QStringLiteral("FATTIMM"),
                     Currency::fromInt(20)})
                .amount,
            Currency::fromInt(2));
}

TEST_F(AgentTurnoverTest, TotalsTakeCreditNotesOffAndCostEachItemLineRoundedToCents) {
  invoice(1, 100);
  // Each line is rounded before adding: 0,9999 goes to 1,00, 1,125 to 1,12 and 0,375 to 0,38,
  // together 2,50.
  line(1, 1, "A", 0, 0.3333, 3);  // 1,00
  line(1, 2, "B", 0, 1.125, 1);   // 1,12
  line(1, 3, "C", 0, 0.375, 1);   // 0,38
  line(1, 4, "", 0, 99, 1, "NO");  // a text line adds nothing
  line(1, 5, "D", 0, 50, 1, "AR", "FB");  // another series' line of the same number
  invoice(2, 40, "01", "NCREDCLI");
  line(2, 1, "A", 0, 0.5, 1);
  // Null amounts count as zero, but the document itself still counts and its total of 11 is still
  // added.
  invoice(3, 10, "01", "FATTIMM", QDate(2012, 3, 1), {{"totimp", QVariant()}, {"totiva", QVariant()}});
  const AgentTurnoverTotals t = agentTurnoverTotals(data, sales());
  EXPECT_EQ(t.documents, 3);
  EXPECT_EQ(t.taxable, Currency::fromInt(60));
  EXPECT_EQ(t.vat, Currency::fromInt(6));
  EXPECT_EQ(t.total, Currency::fromDouble(110 - 44 + 11));
  EXPECT_EQ(t.cost, Currency::fromDouble(2.5 - 0.5));
  EXPECT_EQ(agentTurnoverAmountText(t.taxable), "60,00");
  // (60 - 2) / 60 is 96,666... %, shown with two decimals.
  EXPECT_EQ(agentTurnoverMarginText(t), "96,67");
}

TEST_F(AgentTurnoverTest, TheMarginIsEmptyWithoutTaxableAndNegativeWhenCostPassesIt) {
  AgentTurnoverTotals t;
  // Nothing can be divided by a taxable amount of zero, so the text stays empty instead of showing
  // 0,00.
  EXPECT_EQ(agentTurnoverMarginText(t), "");
  t.taxable = Currency::fromInt(100);
  t.cost = Currency::fromInt(150);
  EXPECT_EQ(agentTurnoverMarginText(t), "-50,00");
}

TEST_F(AgentTurnoverTest, TheSupplierTotalsReadTheCounterInvoicesOfTheCompanyByNumberAndYear) {
  counterInvoice(1, 100);
  counterLine(1, 1, "A", 0, 2.5, 2);
  counterLine(1, 1, "A", 0, 99, 1, 2);  // another company's counter-invoice 1
  // An invoice of company 2, which must show up neither in the count nor in the list.
  counterInvoice(2, 50, "F1", 2);
  const AgentTurnoverTotals t = agentTurnoverTotals(data, supplier());
  EXPECT_EQ(t.documents, 1);
  EXPECT_EQ(t.taxable, Currency::fromInt(100));
  EXPECT_EQ(t.cost, Currency::fromInt(5));
  EXPECT_EQ(listed(supplier()), QStringList({"1"}));
}

TEST_F(AgentTurnoverTest, ThePrintedTotalIsTheSumOfThePrintedCommissions) {
  // 0,125, 0,375 and 0,125 print as 0,12, 0,38 and 0,12: the total says
  // 0,62, the sum of what the rows print, not the unrounded 0,625 (0,63).
  listRate("01", 5);
  invoice(1, 2.5);
  invoice(2, 7.5);
  invoice(3, 2.5);
  // The blank list leaves this row without a rate: its percentage prints empty and its commission
  // is 0, but it is still one of the four rows.
  invoice(4, 100, "  ");
  const AgentTurnoverPrint p = agentTurnoverPrint(data, sales(), "ROSSI MARIO", "112,50", "100,00",
                                        QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
  ASSERT_EQ(p.rows, 4);
  EXPECT_TRUE(p.inRange);
  EXPECT_EQ(p.document.header.str("totprovv"), "0,62");
  EXPECT_EQ(p.document.lines[0].str("perc"), "5,00");
  EXPECT_EQ(p.document.lines[0].number("provvig"), 0.12);
  EXPECT_EQ(p.document.lines[1].number("provvig"), 0.38);
  EXPECT_EQ(p.document.lines[3].str("perc"), "");
  EXPECT_EQ(p.document.lines[3].number("provvig"), 0);
  // The function that gives the total without printing has to agree with the printed one.
  EXPECT_EQ(agentTurnoverCommissions(data, sales()).total, Currency::fromDouble(0.62));
}

// A bound of 0 means that no date was chosen. Printed as a day it would show a date in 1899, which
// is why the checks look for that year.
TEST_F(AgentTurnoverTest, APeriodBoundNotChosenPrintsNothing) {
  listRate("01", 5);
  invoice(1, 100);
  const auto printed = [&](int32_t from, int32_t to) {
    AgentTurnoverSelection s = sales();
    s.from = from;
    s.to = to;
    const AgentTurnoverPrint p = agentTurnoverPrint(data, s, "ROSSI", "100,00", "", QDateTime(QDate(2012, 4, 2), QTime()));
    PrintRecorder r;
    EXPECT_TRUE(print::printDocument(r, print::agentTurnoverLayout(), p.document, {true, false, 1}));
    // Joined into one string so that contains can find part of a text, with a bar between texts to
    // keep neighbours from running together.
    return r.texts(1).join(u'|');
  };
  const int32_t first = dayNumber(QDate(2012, 3, 1)), last = dayNumber(QDate(2012, 3, 31));
  EXPECT_TRUE(printed(first, last).contains("Dal          01/03/2012          Al          31/03/2012"));
  const QString onlyFirst = printed(first, 0);
  EXPECT_TRUE(onlyFirst.contains("Dal          01/03/2012")) << onlyFirst.toStdString();
  EXPECT_FALSE(onlyFirst.contains("1899"));
  const QString onlyLast = printed(0, last);
  // With just the last day chosen, not even the word that introduces the period is printed.
  EXPECT_FALSE(onlyLast.contains("Dal")) << onlyLast.toStdString();
  EXPECT_FALSE(printed(0, 0).contains("1899"));
}

}  // namespace
}  // namespace orva::stats
