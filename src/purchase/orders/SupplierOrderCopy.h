#pragma once

#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "platform/db/WriteFailure.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// Where the second firm keeps its archive, in the old program's path form:
// the drive map turns it into a local path.
inline const QString kSecondFirmArchive = QStringLiteral("C:\\quervan\\dati.mdb");

// A supplier order made for a customer of agent 1 owes its copy to the
// second firm's archive from the transaction that writes it (`dacopiare`
// "S" on its header) until the copy is made, so a failure or a kill between
// the order and its copy leaves the copy owed, and made again on request.

enum class SupplierOrderCopyOutcome {
  Copied,
  NotOwed,       // the order owes no copy (made already, or never owed)
  NoOrder,       // the order is not in the main archive
  NoArchive,     // the file is missing or is no archive that can be opened
  MissingTable,  // the archive has no `table`
  NumberUsed,    // without a counter there, it already holds an order of the copy's number
  Refused,       // it refused a row: nothing of the copy stays there
  Failed,        // the main archive refused to note the copy: it stays owed
};

struct SupplierOrderCopyResult {
  SupplierOrderCopyOutcome outcome = SupplierOrderCopyOutcome::Refused;
  int32_t number = 0;  // the number the copy has, or would have had
  int year = 0;
  QString table = {};  // the table a MissingTable names
  // Why an archive did not take a write (the second archive for Refused,
  // the main one for Failed), as the database said it; None otherwise.
  db::WriteFailure failure = {};
};

// Does the order `order` of the main archive still owe its copy?
bool supplierOrderCopyOwed(db::Database& data, const documents::DocumentKey& order);

// Makes the copy the order `order` owes in the second firm's archive at
// local path `path`, which must already be an archive of this program with
// its supplier orders and counters: the order's header and lines as they
// stand, an open order again, each item line carrying its customer order
// line's own amount; numbered from that archive's counter of the series and
// year (its next free number, which the counter then holds), or under the
// order's own number when it has no such counter. The number is noted on
// the order before the copy is written in the second archive's own
// transaction, and the debt cleared after: a copy already standing under
// the noted number is never made twice, also by two users retrying it at
// once: the second archive stays locked from the look for the copy to its
// commit. On any failure the second archive is left as it was and the copy
// stays owed. NotOwed carries the number noted for a copy made already.
SupplierOrderCopyResult makeOwedSupplierOrderCopy(db::Database& data, const documents::DocumentKey& order,
                                                  const QString& path);

// The sentence of a failed copy, saying the copy stays owed; empty when
// copied. A write the archive did not take for its state (full, read-only,
// in use, damaged) names that archive: the second firm's, or `mainArchive`
// for a copy the main archive did not note.
QString supplierOrderCopyMessage(const SupplierOrderCopyResult& result, const QString& mainArchive);

}  // namespace orva::purchase
