#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::master {

// The commission percentages of one kind of agent on its price lists: one
// row per agent and list. The sales agents keep theirs on the sale lists,
// the suppliers' agents on the supplier lists.
struct ListCommissions {
  QString table;        // the commission rows
  QString listHeaders;  // where a list code is looked up, for its description
  // How the typed percentage reads; nothing when it is no number. The sales
  // agents' percentage must be typed, the supplier agents' reads 0 when the
  // box is left blank.
  std::optional<double> (*percent)(const QString& typed);
};

// `provvigioni` on the sale lists (`listini`).
const ListCommissions& saleListCommissions();
// `provvigionif` on the supplier lists (`fistini`).
const ListCommissions& supplierListCommissions();

// The description of a list, or nothing when no list has the code.
std::optional<QString> listDescription(db::Database& data, const ListCommissions& kind, const QString& code);

enum class CommissionSave {
  Saved,
  NoList,      // no list code given
  NotNumeric,  // the percentage is not a number: nothing written
  Failed,
};

// Writes the agent's percentage for one list, with the list's description
// as the form shows it: the row there is changed, otherwise one is added,
// so an agent keeps one row per list. One transaction.
CommissionSave saveListCommission(db::Database& data, const ListCommissions& kind, int32_t agent,
                                  const QString& list, const QString& description, const QString& percent);

enum class CommissionDeletion { Deleted, Missing, Failed };

// Deletes the agent's row of one list. Its per-item commissions of that
// list stay.
CommissionDeletion deleteListCommission(db::Database& data, const ListCommissions& kind, int32_t agent,
                                        const QString& list);

}  // namespace orva::master
