/*
 * Checks first whether other records use the customer, then removes its row and the rows kept for
 * it, with the commit as the last step that can still fail.
 */
#include "master/customers/cli03Deletion.h"

#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"

namespace orva::master {

ListedCustomerDeletion deleteListedCustomer(db::Database& data, int32_t code, QString* heldBy) {
  db::Transaction tx(data);
  const db::Reference* by = nullptr;
  switch (db::recordUse(data, QStringLiteral("clienti"), {code}, &by)) {
    case db::RecordUse::Used:
      if (heldBy && by) *heldBy = by->table;
      return ListedCustomerDeletion::InUse;
    // An undecided check counts as a failure, not as a free customer, so nothing is removed on
    // doubt.
    case db::RecordUse::Unknown: return ListedCustomerDeletion::Failed;
    case db::RecordUse::Unused: break;
  }
  auto rs = db::Recordset::table(data, QStringLiteral("clienti"), QStringLiteral("primary"));
  if (!rs.seek(code)) return ListedCustomerDeletion::Missing;
  // The chain stops at the first step that fails, so the commit is reached only when all four
  // removals succeeded.
  if (!rs.remove() ||
      !data.exec(QStringLiteral("DELETE FROM sedi WHERE codcliente = ?"), {code}) ||
      !data.exec(QStringLiteral("DELETE FROM ddctabcli WHERE codcli = ?"), {code}) ||
      !data.exec(QStringLiteral("DELETE FROM pconti WHERE stato = 'S' AND clifo = 'C' AND sottoco = ?"),
                 {double(code)}) ||
      !tx.commit()) {
    return ListedCustomerDeletion::Failed;
  }
  return ListedCustomerDeletion::Deleted;
}

}  // namespace orva::master
