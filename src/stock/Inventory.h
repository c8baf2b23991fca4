#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "documents/DocumentTables.h"
#include "documents/DocumentStates.h"
#include "documents/TypedAmounts.h"
#include "documents/VatBreakdown.h"
#include "stock/InventoryKinds.h"
#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::stock {

// The header of an inventory as its entry form writes it.
struct InventoryHeaderWrite {
  documents::DocumentKey key;  // company, year, the number typed; `series` the counter's (`numsel`)
  int32_t heldNumber = 0;      // the number the form holds a header under; 0 for none
  const InventoryKindRules* kind = &kSingleItemsInventory;
  QDate date;                  // the header's date: typed (single items) or today
  QString documentType;        // `docsel`, stored blank-padded to 13
  int32_t carrier = 0;         // `trasel`
  int32_t agent = 0;           // `agesel`
  int clerk = 0;               // `comatt`
};

// DocumentGone: the inventory the form holds was deleted by another user;
// it is not made again.
enum class InventorySave { Created, Rewritten, ZeroNumber, ZeroYear, NumberUsed, BadDate, DocumentGone, Failed };
inline bool saved(InventorySave s) { return s == InventorySave::Created || s == InventorySave::Rewritten; }
// The refusal the form says; empty for a save.
QString inventorySaveMessage(InventorySave outcome);

// Adds the header under a number no other inventory of the company and
// year has, raising the counter to it when greater, or rewrites the one
// the form holds. A rewrite never touches the registration mark. A typed
// date (single items) must lie in the inventory's year, as the sales
// documents' dates do.
InventorySave saveInventoryHeader(db::Database& data, const InventoryHeaderWrite& write);

// One line of the entry row, as typed.
struct InventoryLineEntry {
  QString item, ean, description, quantity, cost, vat, unit;
};

struct InventoryLineRequest {
  InventoryHeaderWrite header;
  QString dateText;       // the header's date box: a text that is no date refuses the line
  int takenBack = 0;      // the line taken back from the grid; 0 for a new one
  bool noteLine = false;  // "Note" pressed
  QString state = documents::inventory::kLineEntered;  // a line taken back keeps its own
  InventoryLineEntry entry;
};

enum class InventoryLineOutcome {
  Written,
  ZeroQuantity,    // an item line without a quantity
  BadDate,         // the header's date is no date, or one outside the inventory's year
  BadQuantity,     // a quantity that is no number
  BadCost,         // a cost that is no number
  BadAmount,       // a quantity or a cost of more digits than an amount holds (`amount`)
  NegativeQuantity,  // a count below nought
  NegativeCost,      // a cost below nought
  UnknownItem,     // an item line whose item code is not in `articoli`
  UnknownVat,      // a costed line whose VAT code is not in `aliquote`
  UnknownBarcode,  // the barcode is not in `codean`
  BarcodeOfOtherItem,  // the barcode belongs to another item than the one typed
  EighthVat,       // the line would bring an eighth VAT code
  HeaderRefused,   // the header's save said why (`header`)
  TooManyLines,
  OutOfRange,
  DocumentGone,    // the inventory the form holds was deleted by another user since it was read
  Failed,
};

struct InventoryLineResult {
  InventoryLineOutcome outcome = InventoryLineOutcome::Failed;
  std::optional<documents::AmountRefusal> amount;  // BadAmount: the box
  InventorySave header = InventorySave::Failed;
  int32_t number = 0;
  int lineNo = 0;
};
// The sentence and the box a refusal puts the focus in.
struct InventoryRefusal {
  QString message;
  QString focus;
};
InventoryRefusal inventoryLineRefusal(const InventoryLineResult& result);

// Writes one line with its header (added or rewritten) and the totals, in
// one transaction. An item line stores the item's costs whether or not it
// has a barcode; the colour and size come from its barcode. Writing moves no
// stock. Nothing is written for a line refused: no quantity, a number that
// is none or below nought, an item or barcode not on file, a costed line's
// unknown VAT code, a header date that is none or outside the year.
InventoryLineResult writeInventoryLine(db::Database& data, const InventoryLineRequest& request);

// The value of an inventory, written into its header: the kind's line
// amounts (a whole inventory's rewritten as quantity x cost to cents), the
// kind's VAT rule. `uncounted` names the codes whose lines are in no total
// (not in `aliquote`, or beyond the seventh), which the form says.
struct InventoryTotals {
  documents::VatSummary summary;
  QStringList uncounted;
  bool stored = false;
};
// In the caller's transaction, or its own.
InventoryTotals storeInventoryTotals(db::Database& data, const InventoryKindRules& kind,
                                     const documents::DocumentKey& key);

// A count or a cost typed in the whole inventory's grid: the line's
// quantity (and packages), cost and amount, then the totals. Keys and line
// numbers never change.
enum class GridChange {
  Written,
  BadQuantity,       // no number
  BadCost,
  QuantityTooLarge,  // more digits than an amount holds
  CostTooLarge,
  NegativeQuantity,
  NegativeCost,
  OutOfRange,
  NoLine,
  EighthVat,
  DocumentGone,  // the inventory was deleted by another user since the form read it
  Failed
};
GridChange changeCountedLine(db::Database& data, const documents::DocumentKey& key, int lineNo,
                             const QString& quantity, const QString& cost);
// A grid change refused says so as the entry row's refusal of the same
// fault does, and waits in the same box.
InventoryRefusal gridChangeRefusal(GridChange change);

// Deleting: a registered item line takes back what its registration moved,
// with or without barcode, and from the barcode even when its item is gone. The whole inventory goes with its lines and its
// header, the counter lowered when it was the series' last number. An
// inventory whose header another user deleted is NoHeader, nothing written.
enum class InventoryDeletion { Deleted, NoLine, NoHeader, Stopped, Failed };
InventoryDeletion deleteInventoryLine(db::Database& data, const InventoryKindRules& kind,
                                      const documents::DocumentKey& key, int lineNo);
InventoryDeletion deleteInventory(db::Database& data, const documents::DocumentKey& key,
                                  const RunStepReport& progress = {});

}  // namespace orva::stock
