#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <cstdint>

#include "master/lookup/LookupCaller.h"

namespace orva {

class Context;
class Form;
struct WorkingState;

// The forms that pick an agent (as carrier or driver) with the agent look-up
// `age04`, each under its entry of the caller register `chiama`. Each has a
// code box `codtraw` and a name box `destraw`, which receive the chosen
// agent's code (plain digits) and name. A form built later plugs in by
// having those two boxes (or a LookupCaller) and by marking its entry before
// it opens the look-up (openAgentLookup()).
namespace agentCallerEntry {
inline constexpr int ven02 = 1;   // customer order (marked from its load)
inline constexpr int bol04 = 2;   // delivery note (marked from its load)
inline constexpr int inv02 = 48;  // inventory entry; the inventory by group `inv02a` shares it
inline constexpr int bol05 = 47;  // delivery-note selection
}  // namespace agentCallerEntry

struct AgentLookupCaller {
  int entry = 0;
  QString form;
};

// In the order the hand-off serves them: every caller whose mark holds
// receives the agent, so two forms can receive one choice. Forms that share
// an entry receive only when they opened the look-up (or when the opener is
// not one of them).
const QList<AgentLookupCaller>& agentLookupCallers();

// What F3 in a caller's agent box does: marks the caller's entry (leaving
// the others as they are) and shows the look-up, which hands its choice to
// `opener` among the forms that share that entry. The look-up starts from
// `start` or, without one, from the agent being worked on
// (`ageatt`/`dageatt`). Null when the look-up is not there.
Form* openAgentLookup(Context& ctx, int entry, const QString& opener);
Form* openAgentLookup(Context& ctx, int entry, const QString& opener, const PartyLookupOpening& start);

// What the agent look-up is opened on: the form it hands its choice to and
// where its search starts.
struct AgentLookupOpening {
  QString opener;
  PartyLookupOpening start;
  bool operator==(const AgentLookupOpening&) const = default;
};

// What F4 in a caller's agent box does: the agents form when an agent has
// the typed code, the new-agent form otherwise (which proposes its own
// code). Null when the form is not there.
Form* openAgentCard(Context& ctx, const QString& typedCode);

// The look-up's hand-off: reads the agent again and writes its code and
// name into every caller marked in `callers` (those of the window that
// opened it); `dageatt` then takes its name. False, and nothing written, when
// the agent is not in the table (any more).
bool handAgentToCallers(Context& ctx, int32_t code, const QString& opener, const CallerMarks& callers);

// The look-up's list: by code from a number, or by name from a text.
// Searching by code narrows the columns to code, name and address; the
// first search of an opening shows town and postcode as well.
class AgentSearch {
 public:
  // The opening search: from `code` in code order when it is not 0, else
  // from `name` in name order; five columns.
  void start(int32_t code, const QString& name);
  // Agents with a code >= `code`, by code; three columns from now on.
  void fromCode(int64_t code);
  // Agents whose name is >= `name`, by name; the columns stay as they are.
  void fromName(const QString& name);
  // No agent at all (a code no agent can have).
  void none();

  bool fiveColumns() const { return five_; }
  QString sql() const;
  QVariantList params() const { return params_; }

 private:
  bool five_ = true;
  QString whereOrder_;
  QVariantList params_;
};

}  // namespace orva
