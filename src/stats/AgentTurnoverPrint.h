#pragma once

#include <QDateTime>
#include <QString>

#include "print/PrintedDocument.h"
#include "stats/AgentTurnover.h"

namespace orva::stats {

// The turnover print of one agent: the listed documents in the list's
// order, each with the agent's percentage on its price list ("###,##0.00",
// empty without one) and its commission rounded to cents; in the header
// the selection's period (a bound not chosen prints nothing), the agent's
// name as the heading shows it (35 characters), the taxable total and the
// margin as their boxes show them and the total commission
// ("###,###,##0.00"), which is the sum of the documents' printed
// commissions.
struct AgentTurnoverPrint {
  print::PrintedDocument document;
  int rows = 0;
  bool inRange = true;  // false: a commission lay beyond what an amount holds
};
AgentTurnoverPrint agentTurnoverPrint(db::Database& data, const AgentTurnoverSelection& s, const QString& agentName,
                            const QString& taxableText, const QString& marginText, const QDateTime& now);

// The commission of every listed document and their total, without the
// print: what the print shows, for the benchmark and the checks.
struct AgentTurnoverCommissions {
  int documents = 0;
  Currency total;
  bool inRange = true;
};
AgentTurnoverCommissions agentTurnoverCommissions(db::Database& data, const AgentTurnoverSelection& s);

}  // namespace orva::stats
