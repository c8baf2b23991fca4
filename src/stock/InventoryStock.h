#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/InventoryCount.h"
#include "stock/Inventory.h"

namespace orva::db {
class Database;
class Recordset;
}

namespace orva::stock {

// The confirmation: registers every entered line of an inventory into the
// items and barcodes by the rule of its kind, AddToStock (the counts added
// to the inventory quantities and the stock) or SetStock (the stock set to
// the counts, the inventory quantity worked back from the receipts, sales
// and returns so that the counters agree; a line not counted moves
// nothing), through the document core's InventoryCountWriter
// (documents/InventoryCount.h). Each line
// keeps what it moved, and is marked registered with its header, in one
// transaction. A line whose item is no longer on file moves nothing and
// stays unregistered, named in `leftOut`; the header then stays open for
// the confirmation, which registers only what was left
// (`LinesLeftOut`). A count that would carry a counter or value of its item
// or barcode past what an amount holds refuses the whole confirmation
// (`OutOfRange`): nothing is registered.
enum class Confirmation { Registered, LinesLeftOut, NoHeader, AlreadyRegistered, NoLines, Stopped, OutOfRange, Failed };
struct LeftOutLine {
  int lineNo = 0;
  QString item;
};
Confirmation confirmInventory(db::Database& data, const documents::DocumentKey& key,
                              documents::InventoryCountRule rule, const QDate& today,
                              const RunStepReport& progress = {}, QList<LeftOutLine>* leftOut = nullptr);

// Why the inventory cannot be confirmed (NoHeader, AlreadyRegistered,
// NoLines), or nothing when it can: the confirmation asks it again inside
// its transaction, and a form asks it before it asks the clerk anything.
std::optional<Confirmation> confirmationRefusal(db::Database& data, const documents::DocumentKey& key);

// How many items of the inventory's lines still to register hold stock
// (on hand not nought): counts added to them add to that stock, as they do
// when the quantities were not reset before the count.
int itemsHoldingStock(db::Database& data, const documents::DocumentKey& key);

// Takes back what the registered line the recordset stands on moved: the
// item's inventory quantity, stock and value and the barcode's counters
// (the barcode's also when the item is gone); the average cost recomputed
// while the stock stays above zero (InventoryCountWriter::takeBack). A line registered without a record of
// its moves takes back its quantity and its quantity x finished cost. False
// when the store refused.
bool takeBackRegisteredLine(db::Database& data, const db::Recordset& line);

}  // namespace orva::stock
