#pragma once

#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "platform/forms/OpenedOn.h"

namespace orva::purchase {

// What the customer-order entry hands the window that turns its order into
// a supplier order (`vindo05`): the customer order, and its customer (code
// and name) and delivery site, whom the supplier order is bought for.
struct CustomerOrderSupplyOpening {
  documents::DocumentKey customerOrder;
  int32_t customer = 0;
  QString customerName;
  int site = 0;
  bool operator==(const CustomerOrderSupplyOpening&) const = default;
};

// The window as the customer-order entry shows it.
using CustomerOrderSupplyTarget = OpenedOn<CustomerOrderSupplyOpening>;

}  // namespace orva::purchase
