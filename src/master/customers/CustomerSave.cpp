/*
 * Saves the customer row and then its sub-account inside one transaction, whose commit is the last
 * step that can fail. A sub-account taken by another party does not stop the save: the customer is
 * stored and the result says so.
 */
#include "master/customers/CustomerSave.h"

#include "platform/db/Database.h"

namespace orva::master {

CustomerSaveResult saveCustomer(db::Database& data, const CustomerRecord& record, int32_t ownCode,
                                const SubAccountPlace& place) {
  CustomerSaveResult result;
  db::Transaction tx(data);
  // A card opened on 12 and saved as 12 skips the check; saved as 15, it needs 15 to be free.
  if (record.codcliente != ownCode || ownCode == 0) {
    if (const auto other = customerName(data, record.codcliente)) {
      result.status = CustomerSaveStatus::CodeTaken;
      result.takenBy = *other;
      return result;
    }
  }
  if (!writeCustomer(data, record, &result.error)) return result;
  result.subAccount = writeCustomerSubAccount(data, place, record.codcliente, record.dsccliente);
  if (result.subAccount == SubAccountResult::Failed || !tx.commit()) {
    result.error = data.lastError();
    result.subAccount = SubAccountResult::Failed;
    return result;
  }
  result.status = CustomerSaveStatus::Saved;
  return result;
}

}  // namespace orva::master
