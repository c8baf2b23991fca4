#pragma once

namespace orva::print {

struct DocumentLayout;

// " FATTURATO AGENTE ", the turnover of one agent with its commissions
// (450 x 650, 50 rows to a page): number, date, customer (cut to 30) and
// site (cut to 25), the taxable amount, the price list, the agent's
// percentage on it (`perc`, already written, empty without one) and the
// document's commission (`provvig`), the type; the period and the agent's
// name (`agente`) under the title; one totals row with the taxable total,
// the margin and the total commission (`totimp`, `margine`, `totprovv`).
const DocumentLayout& agentTurnoverLayout();
// The same for a supplier agent: the supplier in place of the customer and
// the counter-invoice's delivery date (`datacon`) in place of the site.
const DocumentLayout& supplierAgentTurnoverLayout();

inline constexpr const char* kAgentTurnoverFigures[] = {"agente", "totimp", "margine", "totprovv"};
// What each row holds besides the list's columns.
inline constexpr const char* kAgentTurnoverRowFields[] = {"perc", "provvig"};

}  // namespace orva::print
