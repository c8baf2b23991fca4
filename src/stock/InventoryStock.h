#pragma once

#include <QDate>
#include <QString>

#include "documents/DocumentTables.h"
#include "stock/Inventory.h"

namespace orva::db {
class Database;
class Recordset;
}

namespace orva::stock {

// The confirmation: registers every entered line of an inventory into the
// items and barcodes, by mode "A" (the counts added to the inventory
// quantities and the stock) or "Z" (the stock set to the counts, the
// inventory quantity worked back from the movements; a line not counted
// moves nothing). Each line keeps what it moved, and is marked registered
// with its header, in one transaction.
enum class Confirmation { Registered, NoHeader, AlreadyRegistered, NoLines, Stopped, Failed };
Confirmation confirmInventory(db::Database& data, const documents::DocumentKey& key, const QString& mode,
                              const QDate& today, const RunStepReport& progress = {});

// Takes back what the registered line the recordset stands on moved: the
// item's inventory quantity, stock and value and the barcode's counters; the
// average cost recomputed while the stock stays above zero. A line
// registered without a record of its moves takes back its quantity and its
// quantity x finished cost. False when the store refused.
bool takeBackRegisteredLine(db::Database& data, const db::Recordset& line);

}  // namespace orva::stock
