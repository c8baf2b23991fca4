#pragma once

#include "platform/db/Schema.h"

namespace orva::master {

// The layouts the sales agents and the suppliers' agents share: each of the
// two keeps its own tables of these shapes.

// An agents table (`agenti`, `agentif`): code, name, registry and bank
// fields; the key "primary" on the code, an index on the name.
db::TableDef agentTable(const QString& name);

// One commission percentage per agent and price list (`provvigioni`,
// `provvigionif`); the list's description is copied in when the row is
// written.
db::TableDef listCommissionTable(const QString& name);

// Within one list, an agent's commission item by item (`provviart`,
// `provviartf`): a minimum price and three pairs of percentage and price.
db::TableDef itemCommissionTable(const QString& name, int listDescriptionWidth, int itemDescriptionWidth);

}  // namespace orva::master
