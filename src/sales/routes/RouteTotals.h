#pragma once

#include <cstdint>
#include <optional>

#include "platform/types/Decimal.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The money figures under the route grid (`caltot`), VAT included: the
// value of the quantities to deliver ("Fatturato"), of the quantities sold
// ("Venduto") and their difference ("Differenza"). Every item row of the
// route counts, from its first stop to its last, at the rate of its item's
// VAT code (0 when the item or the code is missing).
struct RouteTotals {
  Decimal delivered;
  Decimal sold;
  Decimal difference() const { return delivered - sold; }
};

// Computes the totals; on the way an item row whose sold quantity was
// never recorded takes its quantity to deliver as sold quantity and keeps
// it. A sold quantity recorded as 0 stays 0. One transaction; none when
// the store refused (nothing written).
std::optional<RouteTotals> computeRouteTotals(db::Database& data, int32_t route);

}  // namespace orva::sales
