#pragma once

#include <QString>
#include <cstdint>

#include "master/blocks/PartySubAccount.h"
#include "master/customers/CustomerRecord.h"

namespace orva::db {
class Database;
}

namespace orva::master {

enum class CustomerSaveStatus {
  Saved,
  // Another customer already has the code: nothing was written.
  CodeTaken,
  // The store refused: nothing was written.
  Failed,
};

struct CustomerSaveResult {
  CustomerSaveStatus status = CustomerSaveStatus::Failed;
  QString takenBy;                 // CodeTaken: the name of the customer that has the code
  SubAccountResult subAccount = SubAccountResult::Failed;
  QString error;                   // Failed: the store's reason, for the log
};

// Saves a customer from its card and creates or renews its sub-account in
// the company's chart, as one action: both are written or neither.
// `ownCode` is the customer the card was opened on (0 for a new one): the
// card may rewrite that row, never another customer's.
CustomerSaveResult saveCustomer(db::Database& data, const CustomerRecord& record, int32_t ownCode,
                                const SubAccountPlace& place);

}  // namespace orva::master
