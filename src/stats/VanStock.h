#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// The carrier code that stands for every carrier.
inline constexpr int32_t kAllCarriers = 700;

// What a van stock run works on: one company and year, one carrier (or
// every carrier), a period as day numbers (0 = no bound at that end) and an
// item range (a bound that is empty or starts with a blank sets none).
struct VanSelection {
  int company = 0;
  int year = 0;
  int32_t carrier = kAllCarriers;
  int32_t from = 0, to = 0;
  QString firstItem, lastItem;
  // "Controllo Giacenze": the documents are counted from the inventory's
  // date instead of the first day typed.
  bool stockControl = false;
};

// The inventory a van starts from: its carrier's last one dated inside the
// period, else its last one dated on or before the first day.
struct VanInventory {
  int32_t carrier = 0;
  int32_t number = 0;
  QDate date;
  bool insidePeriod = true;
};

// The inventory of `carrier` that a run of `selection` starts from; none
// when the carrier has none in the year that fits.
std::optional<VanInventory> findVanInventory(db::Database& data, const VanSelection& selection, int32_t carrier);

// The notice of stock-control mode: where the counting of documents now
// starts, and whether the inventory lies inside the period or before it.
QString vanInventoryNotice(const VanInventory& inventory);

// OutOfRange: a line's figure passed what an amount holds; nothing written.
enum class VanOutcome { Done, NoInventory, Stopped, OutOfRange, Failed };

struct VanRun {
  VanOutcome outcome = VanOutcome::Failed;
  // The inventories the run started from, by carrier.
  QList<VanInventory> inventories;
  // The first day the documents were counted from: in stock-control mode
  // for one carrier its inventory's date, otherwise the first day chosen.
  int32_t from = 0;
};

// The van stock run: empties the work tables `stati03` and `stati03a`,
// then writes one `stati03` row per line of the van's inventory, of its
// invoices, of its delivery notes still to invoice (sales) and of its load
// notes (series "B4"), each row carrying its signed share of the stock
// (inventoried + loaded - sold), quantities and line totals rounded to two
// decimals. For every carrier, each carrier that has an inventory starts
// from its own. One transaction: a stop or a refused write leaves both
// tables as they were; a run that finds no inventory leaves them empty.
VanRun runVanStock(db::Database& data, const VanSelection& selection, const RunStepReport& progress = {});

}  // namespace orva::stats
