#pragma once

#include <cstdint>

#include "exchange/chains/CodedChainFile.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// The check before a retail-chain export: the work table `ctrbolle`
// emptied and filled with one "O.K." row per invoice of the range whose
// customer the chain's export takes, in one transaction. The number of
// invoices listed; nothing (the table as it was) when the database
// refused a write.
std::optional<int> fillChainCheck(db::Database& data, CodedChain chain, int company, int32_t from, int32_t to);

}  // namespace orva::exchange
