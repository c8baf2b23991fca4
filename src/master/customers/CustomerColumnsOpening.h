#pragma once

#include <QString>
#include <cstdint>

#include "platform/forms/OpenedOn.h"

namespace orva::master {

// What the customer card opens the customer's delivery-sheet columns on:
// the customer whose columns they are and the name shown above the grid.
struct CustomerColumnsOpening {
  int32_t customer = 0;
  QString customerName;
  bool operator==(const CustomerColumnsOpening&) const = default;
};

// The columns form as the card opens it (`show<CustomerColumnsTarget>`):
// it lies among the delivery sheets, above the master files.
using CustomerColumnsTarget = OpenedOn<CustomerColumnsOpening>;

}  // namespace orva::master
