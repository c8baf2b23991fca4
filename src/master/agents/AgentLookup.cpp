/*
 * Opens the agent look-up for a calling form, hands the chosen agent back and builds the query
 * behind the list. Opening marks the caller's entry and passes a set of marks along with the
 * opener's name; handAgentToCallers later uses both to decide which forms receive the code and
 * name.
 */
#include "master/agents/AgentLookup.h"

#include "app/Context.h"
#include "master/agents/AgentStore.h"
#include "master/agents/age04.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "platform/db/Database.h"
#include "platform/types/Val.h"

namespace orva {

const QList<AgentLookupCaller>& agentLookupCallers() {
  namespace e = agentCallerEntry;
  static const QList<AgentLookupCaller> callers{
      {e::ven02, QStringLiteral("ven02")},
      {e::bol04, QStringLiteral("bol04")},
      {e::inv02, QStringLiteral("inv02")},
      {e::inv02, QStringLiteral("inv02a")},
      {e::bol05, QStringLiteral("bol05")},
  };
  return callers;
}

Form* openAgentLookup(Context& ctx, int entry, const QString& opener) {
  const WorkingState& ws = ctx.ws();
  return openAgentLookup(ctx, entry, opener, PartyLookupOpening{ws.ageatt, ws.dageatt});
}

Form* openAgentLookup(Context& ctx, int entry, const QString& opener, const PartyLookupOpening& start) {
  if (!ctx.forms().has(QStringLiteral("age04"))) return nullptr;
  // Marked before the register is read below, so that the marks passed on include this entry.
  markCaller(ctx.ws(), entry);
  PartyLookupOpening answering = start;
  answering.callers = callerMarksOf(ctx.ws());
  // Opened for the window open under that name, it goes with it.
  Form* window = ctx.forms().find(opener);
  if (!window) return ctx.forms().show<age04>(QStringLiteral("age04"), AgentLookupOpening{opener, answering});
  // With the opener's window found, the marks for that window replace those taken from the
  // register.
  answering.callers = callerMarksFor(ctx.ws(), *window);
  return ctx.forms().showFor<age04>(*window, QStringLiteral("age04"), AgentLookupOpening{opener, answering});
}

Form* openAgentCard(Context& ctx, const QString& typedCode) {
  const double typed = val(typedCode);
  bool known = false;
  // The range is tested before the cast because a double beyond int32_t has no defined conversion;
  // 3000000000 therefore counts as unknown. A fraction is cut, so 12.7 looks for agent 12.
  if (db::Database* data = ctx.dataDb(); data && typed >= 1 && typed <= INT32_MAX) {
    known = master::readAgent(*data, int32_t(typed)).has_value();
  }
  return ctx.forms().show(known ? QStringLiteral("ute02") : QStringLiteral("ute02a"));
}

namespace agent_lookup {

// Among forms that share an entry, the one that opened the look-up.
bool serves(const AgentLookupCaller& caller, const QString& opener) {
  if (opener.isEmpty() || caller.form == opener) return true;
  for (const AgentLookupCaller& other : agentLookupCallers()) {
    if (other.entry == caller.entry && other.form == opener) return false;
  }
  return true;
}

}  // namespace agent_lookup

// True means the agent was found, even when no caller was marked. Callers get the full name,
// whereas dageatt keeps only its first kAgentShortNameWidth characters.
bool handAgentToCallers(Context& ctx, int32_t code, const QString& opener, const CallerMarks& callers) {
  db::Database* data = ctx.dataDb();
  if (!data) return false;
  const auto agent = master::readAgent(*data, code);
  if (!agent) return false;
  WorkingState& ws = ctx.ws();
  const QString digits = QString::number(agent->codage);
  for (const AgentLookupCaller& caller : agentLookupCallers()) {
    if (!callerMarked(callers, caller.entry) || !agent_lookup::serves(caller, opener)) continue;
    handToCaller(ctx.forms(), caller.form, QStringLiteral("codtraw"), digits);
    handToCaller(ctx.forms(), caller.form, QStringLiteral("destraw"), agent->dscagente);
  }
  ws.dageatt = agent->dscagente.left(master::kAgentShortNameWidth);
  return true;
}

namespace agent_search {

// The two extra columns come last, so the first three keep their positions in both column sets.
const QString kFive = QStringLiteral(
    "SELECT codage AS Codice, dscagente AS Descrizione, indirizzo AS Indirizzo, citta, cap FROM agenti");
const QString kThree =
    QStringLiteral("SELECT codage AS Codice, dscagente AS Descrizione, indirizzo AS Indirizzo FROM agenti");
const QString kByCode = QStringLiteral(" WHERE codage >= ? ORDER BY codage");
const QString kByName = QStringLiteral(" WHERE dscagente >= ? ORDER BY dscagente");

}  // namespace agent_search

void AgentSearch::start(int32_t code, const QString& name) {
  five_ = true;
  if (code != 0) {
    whereOrder_ = agent_search::kByCode;
    params_ = {code};
  } else {
    whereOrder_ = agent_search::kByName;
    params_ = {name};
  }
}

void AgentSearch::fromCode(int64_t code) {
  five_ = false;
  whereOrder_ = agent_search::kByCode;
  params_ = {qlonglong(code)};
}

// Leaves five_ alone: after start the list still has five columns, but after fromCode or none it
// stays at three.
void AgentSearch::fromName(const QString& name) {
  whereOrder_ = agent_search::kByName;
  params_ = {name};
}

void AgentSearch::none() {
  five_ = false;
  // This condition has no placeholder, so the parameters must be emptied with it.
  whereOrder_ = QStringLiteral(" WHERE 0");
  params_ = {};
}

// Pair this with params() from the same search, since each search replaces the condition and its
// values together. Before the first search there is no condition, and the whole table is selected
// unordered.
QString AgentSearch::sql() const {
  return (five_ ? agent_search::kFive : agent_search::kThree) + whereOrder_;
}

}  // namespace orva
