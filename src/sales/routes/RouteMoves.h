#pragma once

#include <cstdint>

namespace orva::db {
class Database;
}

namespace orva::sales {

// Moves a customer from the route `from` to the route `to` (`gir01`): the
// customer's card, its delivery sites that were served on `from`, and every
// row of the customer on `from` (each stop with its item rows, sequences
// and quantities as they are) go to `to`, so the next build of either
// route agrees with the move. The customer's sites on other routes stay
// there. One transaction; false when the store refused (nothing written).
// `moved` gets the number of route rows moved.
bool moveCustomerToRoute(db::Database& data, int32_t customer, int32_t from, int32_t to, int* moved = nullptr);

}  // namespace orva::sales
