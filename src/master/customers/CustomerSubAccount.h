#pragma once

#include <QString>
#include <cstdint>

namespace orva::db {
class Database;
}

namespace orva::master {

// Where a customer's own sub-account goes: the company's chart of accounts,
// under its customers group and account; the sub-account number is the
// customer code.
struct SubAccountPlace {
  int company = 0;  // codutente
  int group = 0;    // grcli
  int account = 0;  // cocli
};

enum class SubAccountResult {
  Written,
  // The row with the customer's numbers is a general or a supplier's
  // sub-account: it is left as it is and the customer gets none.
  TakenByOther,
  Failed,
};

// The description a customer's sub-account carries.
inline constexpr int kSubAccountNameWidth = 35;

// Creates the customer's sub-account, copying the descriptions of the group
// and account rows (empty when missing), or renews the one there: its
// description and kind markers. The caller holds the transaction.
SubAccountResult writeCustomerSubAccount(db::Database& data, const SubAccountPlace& place, int32_t customer,
                                         const QString& name);

// The description of the company's sub-account group/account/sub-account,
// or an empty text when there is none.
QString subAccountDescription(db::Database& data, int company, int group, int account, double subAccount);

}  // namespace orva::master
