#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva {

namespace db {
class Database;
}

// The commissions of the supplier agents, without the window: one
// percentage per agent and supplier list (`provvigionif`), and per agent,
// list and item a minimum price with three percentage and price pairs
// (`provviartf`; the sales agents keep theirs the same way in `provviart`). The save keeps one row per key: it changes the row that is
// there and adds one only when there is none.

// Writes the agent's percentage for the list, with the list's description as
// the form shows it. One transaction; false when the archive refused.
bool saveListCommission(db::Database& db, int32_t agent, const QString& list, const QString& description,
                        double percent);
// Deletes the agent's row of the list; its per-item rows stay. False when
// there is no such row or the archive refused.
bool deleteListCommission(db::Database& db, int32_t agent, const QString& list);

// The per-item commission tables: the sales agents' within a sale list and
// the supplier agents' within a supplier list, with the same fields.
inline const QString kSalesItemCommissions = QStringLiteral("provviart");
inline const QString kSupplierItemCommissions = QStringLiteral("provviartf");

struct ItemCommission {
  QString desart;
  double premi = 0;
  double pro1 = 0, pre1 = 0;
  double pro2 = 0, pre2 = 0;
  double pro3 = 0, pre3 = 0;
};

// `table` is one of the two per-item commission tables above. `item` is
// written blank-padded to 15 characters, as item codes are.
bool saveItemCommission(db::Database& db, const QString& table, int32_t agent, const QString& list,
                        const QString& listDescription, const QString& item, const ItemCommission& amounts);
bool deleteItemCommission(db::Database& db, const QString& table, int32_t agent, const QString& list,
                          const QString& item);

// The description of a supplier price list (`fistini`), or nothing when no
// header has that code.
std::optional<QString> supplierListDescription(db::Database& db, const QString& list);
// The description of an item (`articoli`), or nothing when there is no such
// item.
std::optional<QString> commissionItemDescription(db::Database& db, const QString& item);

// The amount boxes' reading: blank is 0, a number in the Italian form is
// taken, anything else is no number (nothing).
std::optional<double> commissionAmount(const QString& typed);
// The amount as the boxes show it: decimal comma, no trailing zeros
// (3.5 -> "3,5", 10 -> "10").
QString commissionText(double value);

}  // namespace orva
