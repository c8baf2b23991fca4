#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva {

namespace db {
class Database;
}

// The suppliers' agents (`agentif`), without the window. Supplier agents are
// numbered on their own: code 3 here and sales agent 3 are unrelated.
struct SupplierAgentRecord {
  QString dscagente;
  QString codfis, piva;
  QString indirizzo, cap, citta, provincia;
  QString note;
  QString banca, abi, cab, cc, cin;
};

// The code a new supplier agent gets: the highest code + 1, 1 when there is
// none (gaps are not reused).
int32_t nextSupplierAgentCode(db::Database& db);

// The agent, or nothing when no agent has that code. Null fields read as
// empty texts.
std::optional<SupplierAgentRecord> readSupplierAgent(db::Database& db, int32_t code);

// Adds the agent under the next free code, taken inside the transaction so
// two insert forms never write the same code. Returns the code, or 0 when
// the archive refused.
int32_t addSupplierAgent(db::Database& db, const SupplierAgentRecord& agent);

enum class SupplierAgentWrite { Written, NoSuchAgent, Refused };

// Rewrites every field of the agent `code`; nothing is added when it is not
// there.
SupplierAgentWrite updateSupplierAgent(db::Database& db, int32_t code, const SupplierAgentRecord& agent);

enum class SupplierAgentDeletion {
  Deleted,
  NoSuchAgent,
  NamedBySupplier,  // a supplier still names the agent: nothing deleted
  Refused,          // the archive refused: nothing deleted
};

// Deletes the agent together with its commission rows (per list and per
// item), which mean nothing without it and would otherwise pass to the next
// agent given the same code. One transaction.
SupplierAgentDeletion deleteSupplierAgent(db::Database& db, int32_t code);

}  // namespace orva
