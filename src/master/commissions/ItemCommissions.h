#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva {

namespace db {
class Database;
}

// The commissions of both kinds of agent item by item within a price list,
// without the window: per agent, list and item a minimum price with three
// percentage and price pairs (`provviart` for the sales agents within a sale
// list, `provviartf` for the supplier agents within a supplier list). The
// save keeps one row per key: it changes the row that is there and adds one
// only when there is none.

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
// A row added in the grid: the agent's row of the item within the list,
// with the item's description and the table's own amounts until they are
// typed into the grid. Taken: the agent has a row for the item already,
// which stays as it is.
enum class ItemCommissionAdd { Added, Taken, Failed };
ItemCommissionAdd addItemCommission(db::Database& db, const QString& table, int32_t agent, const QString& list,
                                    const QString& listDescription, const QString& item,
                                    const QString& description);
bool deleteItemCommission(db::Database& db, const QString& table, int32_t agent, const QString& list,
                          const QString& item);
// One of the six pair fields (`pro1` ... `pre3`) of the agent's row of the
// item, as typed into the grid in place: the value as given, none stored as
// no value. False when there is no such row or the write was refused.
bool setItemCommissionField(db::Database& db, const QString& table, int32_t agent, const QString& list,
                            const QString& item, const QString& field, std::optional<double> value);

// The description of an item (`articoli`), or nothing when there is no such
// item.
std::optional<QString> commissionItemDescription(db::Database& db, const QString& item);

}  // namespace orva
