#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::master {

// The agent's commission rows per sale price list, as the commission grid
// shows them: list code, its description and the percentage, by list.
// One parameter: the agent.
inline const QString kAgentCommissionsGrid = QStringLiteral(
    "SELECT codlis AS Listino, dsclistino AS Descrizione, provvi AS Perc, codage FROM provvigioni "
    "WHERE codage = ? ORDER BY codlis");

// The description of a sale price list, or nothing when no list has the
// code.
std::optional<QString> saleListDescription(db::Database& data, const QString& code);

enum class CommissionSave {
  Saved,
  NoList,      // no list code given
  NotNumeric,  // the percentage is not a number: nothing written
  Failed,
};

// Writes the agent's percentage for one list: the row there is changed,
// otherwise one is added, so an agent keeps one row per list. The
// percentage is read as typed, with the decimal comma.
CommissionSave saveListCommission(db::Database& data, int32_t agent, const QString& list,
                                  const QString& description, const QString& percent);

enum class CommissionDeletion { Deleted, Missing, Failed };

// Deletes the agent's row of one list. Its per-item commissions of that
// list stay.
CommissionDeletion deleteListCommission(db::Database& data, int32_t agent, const QString& list);

}  // namespace orva::master
