/*
 * Checks that the statistics refuse a sum too large for the archive instead of storing it. Every
 * run is tried twice on two documents: once with a sum that still fits and once with a sum one
 * cent higher. A case pairs a seeding function with a function that starts the run and turns its
 * own result type into a common one. A refused run must also leave no rows behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TurnoverFixture.h"
#include "platform/db/Database.h"
#include "stats/AbcList.h"
#include "stats/AgentStats.h"
#include "stats/ItemTurnover.h"
#include "stats/MonthlyTurnover.h"
#include "stats/SupplierStats.h"

namespace orva::stats {
namespace {

// Two documents whose sum lands one cent within the largest amount the
// archive holds, or one cent past i
const char* const kWithin = "99999999999.98";
// This amount still fits by itself. Adding kCent makes 100000000000.00, which does not, while
// kWithin plus kCent makes 99999999999.99.
const char* const kPast = "99999999999.99";
const char* const kCent = "0.01";

// Each statistic has its own outcome type, and this is what they are all reduced to. A run that
// ends in some other way leaves both flags false.
struct EdgeRun {
  bool outOfRange = false;  // the run said an amount was past the edge
  bool done = false;
  int rows = 0;  // rows the run left in its work table
};

class StatsAmountEdgeTest : public test_support::TurnoverFixture {
 protected:
  int count(const char* table) {
    return data.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(table))).toInt();
  }
  // Two invoices of one customer, both of item A1.
  void twoInvoices(const char* first) {
    // Both invoices fall in the same month and have the same customer and item, so their amounts
    // meet in one sum however a run groups them.
    invoice(1, QDate(2012, 3, 10));
    invoiceLine(1, 2012, 1, "A1", 1, QString::fromLatin1(first), 0);
    invoice(2, QDate(2012, 3, 20));
    invoiceLine(2, 2012, 1, "A1", 1, QString::fromLatin1(kCent), 0);
    // Sets the agent on all invoices in the table, so that the runs for agent 3 find both.
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE fatte SET agente = 3")));
  }
  // Two counter-invoices of one supplier, each with a line of item A1.
  void twoCounterInvoices(const char* first) {
    int number = 0;
    // The same amount goes into the header and the line, so the edge is reached whether a run adds
    // up documents or items. Amounts are passed as text to keep floating point out of the seeding.
    for (const char* amount : {first, kCent}) {
      ++number;
      add("testaof", {{"codutente", 1}, {"anno", 2012}, {"numero", number}, {"dataor", QDate(2012, 6, 1)},
                      {"datafa", QDate(2012, 3, number)}, {"codfor", 7}, {"dscfornitore", "FORN 7"},
                      {"totimp", QString::fromLatin1(amount)}, {"tipodoc", "FATTACQIMM"}});
      add("ordinif", {{"codutente", 1}, {"bannoc", 2012}, {"bnumer", number}, {"bns", 1}, {"articoli", "A1"},
                      {"descrizione", "DESC A1"}, {"unitam", "PZ"}, {"quantita", 1}, {"quanci", 1},
                      {"costof", QString::fromLatin1(amount)}, {"totrig", QString::fromLatin1(amount)},
                      {"iva", "00"}, {"annobo", 0}, {"tipmov", "AR"}});
    }
  }
  static AgentSelection agents(int32_t agent, bool byItem) {
    AgentSelection s;
    s.company = 1;
    s.year = 2012;
    s.agent = agent;
    s.byItem = byItem;
    return s;
  }
  EdgeRun agentRun(const AgentSelection& s) {
    const AgentRun run = runAgentStats(data, s);
    return {run.outcome == AgentOutcome::OutOfRange, run.outcome == AgentOutcome::Done, count("stati03")};
  }
  static SupplierStatsSelection suppliers(bool byItem) {
    SupplierStatsSelection s;
    s.company = 1;
    s.workingYear = 2012;
    // For suppliers the run by item is asked for by giving a first item, not by a flag.
    if (byItem) s.firstItem = QStringLiteral("A");
    return s;
  }
  EdgeRun supplierRun(bool byItem) {
    const SupplierStatsRun run = runSupplierStats(data, suppliers(byItem));
    return {run.outcome == PurchaseOutcome::OutOfRange, run.outcome == PurchaseOutcome::Done,
            count("stafo01") + count("stafo02")};
  }
};

// The functions capture the running test, so a case must not outlive it.
struct EdgeCase {
  const char* run;
  std::function<void(const char*)> seed;
  std::function<EdgeRun()> go;
};

TEST_F(StatsAmountEdgeTest, ASumPastTheLargestAmountIsSaidSoAndWritesNothing) {
  const auto invoices = [this](const char* first) { twoInvoices(first); };
  const auto purchases = [this](const char* first) { twoCounterInvoices(first); };
  const std::vector<EdgeCase> cases{
      {"turnover by item", invoices,
       [this] {
         const TurnoverRun run = runItemTurnover(data, selection(TurnoverDocuments::Invoices));
         return EdgeRun{run.outcome == TurnoverOutcome::OutOfRange, run.outcome == TurnoverOutcome::Done,
                        int(workRows().size())};
       }},
      {"monthly turnover", invoices,
       [this] {
         const MonthlyRun run = runMonthlyTurnover(data, 1, 0, 0);
         const bool done = run.outcome == MonthlyOutcome::Done;
         // This run returns figures, so one row stands for a finished run with turnover at index
         // 3. Both invoices are dated in March.
         return EdgeRun{run.outcome == MonthlyOutcome::OutOfRange, done,
                        done && !run.figures.turnover[3].isZero() ? 1 : 0};
       }},
      {"every agent", invoices, [this] { return agentRun(agents(kAllAgents, false)); }},
      {"one agent by customer", invoices, [this] { return agentRun(agents(3, false)); }},
      {"one agent by item", invoices, [this] { return agentRun(agents(3, true)); }},
      {"suppliers", purchases, [this] { return supplierRun(false); }},
      {"suppliers by item", purchases, [this] { return supplierRun(true); }},
      {"ABC list", purchases,
       [this] {
         AbcSelection s;
         s.company = 1;
         const AbcRun run = runAbcList(data, s);
         return EdgeRun{run.outcome == PurchaseOutcome::OutOfRange, run.outcome == PurchaseOutcome::Done,
                        count("stati03")};
       }},
  };
  for (const EdgeCase& c : cases) {
    for (const char* first : {kWithin, kPast}) {
      // Compares pointers, which works because the loop goes through these same two constants.
      const bool past = first == kPast;
      SCOPED_TRACE(std::string(c.run) + (past ? ": past the edge" : ": within the edge"));
      // Source and work tables are both emptied: the seeds reuse numbers 1 and 2, and rows left by
      // an earlier run would be counted as this one's.
      for (const char* table : {"fatte", "fatmo", "testaof", "ordinif", "stati01", "stati03", "stati04", "stafo01",
                                "stafo02"})
        ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table))));
      c.seed(first);
      const EdgeRun run = c.go();
      EXPECT_EQ(run.outOfRange, past);
      EXPECT_EQ(run.done, !past);
      // The run within the edge must leave rows, which shows that the empty result past it comes
      // from the refusal and not from a selection that finds nothing.
      if (past) EXPECT_EQ(run.rows, 0);
      else EXPECT_GT(run.rows, 0);
    }
  }
}

}  // namespace
}  // namespace orva::stats
