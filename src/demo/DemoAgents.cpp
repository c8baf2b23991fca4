/*
 * Hands a fixed table of agent, price list and percentage to the shared addDemoCommissions, with
 * the names of the three tables involved.
 */
#include "demo/DemoAgents.h"

#include "demo/DemoRows.h"

namespace orva::admin {

namespace demo_agents {

constexpr DemoCommission kCommissions[] = {
    {1, "01", 3.5},
    {1, "02", 4.0},
    {2, "01", 3.0},
    {2, "02", 5.0},
};

}  // namespace demo_agents

bool addDemoAgentCommissions(db::Database& data) {
  return addDemoCommissions(data, {"provvigioni", "agenti", "listini"}, demo_agents::kCommissions);
}

}  // namespace orva::admin
