#pragma once

#include <QString>
#include <optional>

#include "items/labels/LabelPrograms.h"

namespace orva {
class Context;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::items {

// The barcode labels of the barcode form, sent to the printers. Each call
// prints the labels of one barcode: it reads the item first (no item, no
// labels), then sends `count` copies of the label program as one job.

// What a label routine read of the item: the barcode form keeps its
// description as the working description (`dartlis`).
struct LabelItem {
  QString description;  // `desart`
  QString unit;         // `umart`
};

// The item `itemCode` of `articoli`; nothing when there is none.
std::optional<LabelItem> readLabelItem(db::Database& data, const QString& itemCode);

struct LabelPrintOutcome {
  std::optional<LabelItem> item;  // nothing: the item was not found and nothing was printed
  bool printed = false;           // the labels went to the printer
  bool failed = false;            // the printer could not take them: the message was shown
};

// The large labels: company `dessoc`, today's date, the barcode, the item's
// unit, the item code and its description, on the label printer of the
// installation (Settings::labelPrinter).
LabelPrintOutcome printLargeLabels(Context& ctx, const QString& itemCode, const QString& barcode, int count);

// The small labels (barcode and description) on the label printer.
LabelPrintOutcome printSmallLabels(Context& ctx, const QString& itemCode, const QString& barcode, int count);

// The traceability labels, from the form's composition fields in `label`
// (its barcode included), sent raw to the receipt printer: the printer at
// position `nstpscon` of the printer list. The printer in use for ordinary
// prints stays as it was.
LabelPrintOutcome printTraceabilityLabels(Context& ctx, const QString& itemCode, const TraceabilityLabel& label,
                                          int count);

}  // namespace orva::items
