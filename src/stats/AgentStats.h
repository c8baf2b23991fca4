#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "platform/types/Decimal.h"
#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// The agent code that stands for every agent.
inline constexpr int32_t kAllAgents = 700;

// What an agent statistics run works on: one company and year, one agent
// (or every agent), a period as day numbers (0 = no bound at that end),
// the documents to count, the detail and the cost a line is valued at.
struct AgentSelection {
  int company = 0;
  int year = 0;
  int32_t agent = kAllAgents;
  int32_t from = 0, to = 0;
  bool invoices = true;
  bool notes = false;
  // "Per Articoli": one row per item instead of one per customer.
  bool byItem = false;
  // "Costo M.P.": lines valued at their average cost (`cosmp`) instead of
  // their last cost (`costof`).
  bool averageCost = false;
};

// The passes a run makes, in their order, and the kind of rows they leave:
// for one agent "F" invoices by customer, "B" notes (or both)
// by customer, "G" invoices (or both) by item, "D" notes by item; for all
// agents "T" both, "F" invoices, "B" notes. With neither box ticked one
// agent's run counts the notes; every agent's counts nothing and leaves
// the kind empty.
enum class AgentPass { Customers, Items, General };
struct AgentPlan {
  QChar kind;  // null when the run counts nothing
  AgentPass pass = AgentPass::Customers;
  bool invoices = false;
  bool notes = false;
};
AgentPlan agentPlan(const AgentSelection& selection);

// OutOfRange: a sum passed what an amount holds; nothing was written.
enum class AgentOutcome { Done, Stopped, OutOfRange, Failed };
struct AgentRun {
  AgentOutcome outcome = AgentOutcome::Failed;
  AgentPlan plan;
  // The invoices of the selection were asked for and there was none.
  bool noInvoices = false;
};

// The agent statistics run: empties `stati03` and `stati04`, then makes
// the plan's passes into `stati03`. One transaction: a stop or a refused
// write leaves both tables as they were.
//
// Every figure is exact: a line's cost is its quantity times its cost,
// its sale its amount as the statistics count sales (free goods come off,
// goods discounts add nothing), a text line (or an empty amount, quantity
// or cost) adds nothing, and a credit note takes its lines off; a
// document that carries no agent counts for its customer's. Costs are summed
// unrounded and stored rounded to cents, halves to even; the margin is
// taken on the unrounded cost. A line counts in its own document only
// (company, year, number and series).
AgentRun runAgentStats(db::Database& data, const AgentSelection& selection, const RunStepReport& progress = {});

// The passes, each adding to `stati03` inside the caller's transaction;
// false when a write was refused or a figure left the range of amounts,
// or when the progress asked to stop (then `stopped` is set).
struct AgentPassState {
  const RunStepReport* progress = nullptr;
  bool stopped = false;
  bool outOfRange = false;  // a sum passed what an amount holds
  int documents = 0;  // headers the pass selected
};
// By customer (`fatture` for invoices, `bolle` for notes still to
// invoice): one row per customer whose sold value is not 0, with the
// commission percentage of the list of its last document.
bool agentCustomerPass(db::Database& data, const AgentSelection& s, bool invoices, AgentPassState& state);
// By item, first step (`artfat`, `artbol`): the lines of the agent's
// documents into `stati04`, a credit note's with their signs turned.
bool agentItemLines(db::Database& data, const AgentSelection& s, bool invoices, AgentPassState& state);
// By item, second step: one `stati03` row per item of `stati04`, so a run
// over invoices and notes counts each line once.
bool agentItemRows(db::Database& data, const AgentSelection& s, AgentPassState& state);
// General (`genefat`, `genebol`): one row per agent whose sales are not 0.
bool agentGeneralPass(db::Database& data, const AgentSelection& s, bool invoices, AgentPassState& state);

// The margin on `sold` of a cost, in percent, rounded to 2 decimals
// halves to even; 0 when nothing was sold.
Decimal agentMargin(const Decimal& sold, const Decimal& cost);

}  // namespace orva::stats
