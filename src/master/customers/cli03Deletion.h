#pragma once

#include <QString>
#include <cstdint>

namespace orva::db {
class Database;
}

namespace orva::master {

enum class ListedCustomerDeletion { Deleted, Missing, InUse, Failed };

// Deletes a customer chosen in the customer list, together with its
// delivery sites and its own sub-accounts in the companies' charts of
// accounts, in one transaction. Refused (InUse), and nothing deleted, while
// documents or due dates name the customer or other customers are invoiced
// to it; `heldBy`, when given, then names the table of the rows that do.
ListedCustomerDeletion deleteListedCustomer(db::Database& data, int32_t code, QString* heldBy = nullptr);

}  // namespace orva::master
