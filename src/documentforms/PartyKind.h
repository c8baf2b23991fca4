#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/types/FixedText.h"

namespace orva {

namespace db {
class Database;
}
struct WorkingState;

// Whom a document form works for, a customer or a supplier: one form serves
// both where only its party differs.
enum class PartyKind { Customer, Supplier };

// Where the working state keeps the party being worked on: `clisel` and
// `dclisel`, or `forsel` and `dforsel`.
int32_t& partyCodeOf(WorkingState& ws, PartyKind kind);
FixedText<45>& partyNameOf(WorkingState& ws, PartyKind kind);

// A party's name and address as a search shows them.
struct PartyAddress {
  QString name, address, postCode, town, province;
};
std::optional<PartyAddress> readPartyAddress(db::Database& data, PartyKind kind, int32_t code);

}  // namespace orva
