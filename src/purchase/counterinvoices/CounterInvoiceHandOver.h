#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"

namespace orva::purchase {

// What the counter-invoice entry hands the forms it opens on the
// counter-invoice it shows (the delivery-note import, the confirmation):
// the counter-invoice, its type, its supplier as the entry shows it and the
// date in its box.
struct CounterInvoiceHandOver {
  documents::DocumentKey invoice;
  QString type;
  int32_t supplier = 0;
  QString supplierName;
  QDate date;
  bool operator==(const CounterInvoiceHandOver&) const = default;
};

}  // namespace orva::purchase
