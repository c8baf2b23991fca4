#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>

#include "stats/PurchaseStatsRun.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// What the ABC purchase list counts: the lines of a company's
// counter-invoices registered (`dataor`) in a period (day numbers, 0 = no
// bound at that end), of the items in a range (a code that is empty or
// starts with a blank sets no bound at its end).
struct AbcSelection {
  int company = 0;
  int32_t from = 0, to = 0;
  QString firstItem, lastItem;
};

struct AbcRun {
  PurchaseOutcome outcome = PurchaseOutcome::Failed;
  int items = 0;
};

// The ABC run, one transaction. Empties `stati03` (every company's rows,
// and those of the other statistics that share it), then writes one row per
// item code of the selected lines: the quantity received (`quanci`: a line
// of a part-received order covers less than was ordered), purchase value as
// invoiced (`valven`, the line totals each rounded to the cent) and at final
// cost (`valcos`, quantity received x final cost each rounded to the cent);
// description,
// unit, group and final cost (`cofart`) of the item's first line (by
// counter-invoice number, then line). A line whose quantity and VAT code
// are 0 or empty is passed over (a text line), and so is a reference line
// to a supplier document (`annobo` not 0) without a final cost. Then each
// row's average price `przven` = valven / qua and average cost `cosmp` =
// valcos / qua (3 decimals, only when qua is not 0), and `ricarica` =
// (valven - valcos) / valven x 100 (2 decimals, only when valven is not
// 0); halves to even. No counter-invoice in the period: NoMovements, the
// table emptied. A stop or a refused write leaves the table as it was.
AbcRun runAbcList(db::Database& data, const AbcSelection& selection, const RunStepReport& progress = {});

// One row of the list as the average-cost update takes it.
struct AbcCost {
  QString code;
  QVariant quantity;  // Null when the row has none
  QVariant averageCost;
};

// Writes each row's average cost into its item's `articoli.cosmp`, as it
// stands, in one transaction. A row whose quantity is 0 or empty carries no
// average cost of the period and is passed over, as is a code without an
// item. Done; Stopped or Failed leave every item as it was.
PurchaseOutcome updateAverageCosts(db::Database& data, const QList<AbcCost>& rows,
                                   const RunStepReport& progress = {});

}  // namespace orva::stats
