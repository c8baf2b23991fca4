#pragma once

#include <QString>
#include <cstdint>

namespace orva {
struct ContiSoc;
}

namespace orva::db {
class Database;
}

namespace orva::master {

// The parties that keep their own sub-account in each company's chart of
// accounts: customers (`clifo` "C", under the company's customers group and
// account) and suppliers (`clifo` "F", under its suppliers group and
// account). The sub-account number is the party's code.
enum class PartyKind { Customer, Supplier };

// Where a party's own sub-account goes: the company's chart of accounts,
// under the group and account of its kind of party.
struct SubAccountPlace {
  int company = 0;  // codutente
  int group = 0;    // grcli / grfor
  int account = 0;  // cocli / cofor
};

// Where `company` keeps the sub-accounts of its customers, or of its
// suppliers: its group and account of that kind of party among its account
// links.
SubAccountPlace customerSubAccounts(int company, const ContiSoc& links);
SubAccountPlace supplierSubAccounts(int company, const ContiSoc& links);

enum class SubAccountResult {
  Written,
  // The row with the party's numbers is a general sub-account or another
  // kind of party's: it is left as it is and the party gets none.
  TakenByOther,
  // A supplier's sub-account needs the group row ("G") and the account
  // row ("C") of the company's suppliers: without them none is written.
  GroupMissing,
  AccountMissing,
  Failed,
};

// The description a customer's sub-account carries.
inline constexpr int kSubAccountNameWidth = 35;

// Creates the party's sub-account, copying the descriptions of the group
// and account rows, or renews the one there: its description and kind
// markers (its copies of the group and account descriptions stay). A
// customer's is written also without group and account rows (their
// descriptions are then empty); a supplier's is not. `description` is
// written as given. The caller holds the transaction.
SubAccountResult writePartySubAccount(db::Database& data, const SubAccountPlace& place, PartyKind kind,
                                      int32_t code, const QString& description);

// The customer's sub-account, named after the first 35 characters of its name.
SubAccountResult writeCustomerSubAccount(db::Database& data, const SubAccountPlace& place, int32_t customer,
                                         const QString& name);

// After the party itself was deleted: removes its sub-accounts, in every
// company's chart, that nothing refers to any more (no first-note row, no
// party's counter-account, no company's bank, cash or rounding account).
// The caller holds the transaction. False when the store failed.
bool removeUnusedPartySubAccounts(db::Database& data, PartyKind kind, int32_t code);

// The description of the company's sub-account group/account/sub-account,
// or an empty text when there is none.
QString subAccountDescription(db::Database& data, int company, int group, int account, double subAccount);

// What the card says when the party's sub-account numbers belong to
// another account of the chart (TakenByOther).
QString subAccountTakenMessage(const SubAccountPlace& place, PartyKind kind, int32_t code);

}  // namespace orva::master
