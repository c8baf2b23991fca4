#pragma once

#include <QString>
#include <cstdint>

namespace orva::purchase {

struct CustomerOrderSupplyPlan;

// Where the second firm keeps its archive, in the old program's path form:
// the drive map turns it into a local path.
inline const QString kSecondFirmArchive = QStringLiteral("C:\\quervan\\dati.mdb");

enum class SupplierOrderCopyOutcome {
  Copied,
  NoArchive,     // the file is missing or is no archive that can be opened
  MissingTable,  // the archive has no `table`
  NumberUsed,    // it already holds an order of the copy's number
  Refused,       // it refused a row: nothing of the copy stays
};

struct SupplierOrderCopyResult {
  SupplierOrderCopyOutcome outcome = SupplierOrderCopyOutcome::Refused;
  int32_t number = 0;  // the number the copy has, or would have had
  int year = 0;
  QString table = {};  // the table a MissingTable names
};

// Copies the supplier order just written from `plan` into the second
// firm's archive at local path `path`, which must already be an archive of
// this program with its supplier orders and counters: numbered from that
// archive's own counter of the series and year (its next number, which
// the counter then holds), or under the order's own number when it has no
// such counter; each item line carries the customer order's own amount.
// One transaction in that archive: on any failure it is left as it was.
SupplierOrderCopyResult copySupplierOrder(const QString& path, const CustomerOrderSupplyPlan& plan);

// The sentence of a failed copy; empty when copied.
QString supplierOrderCopyMessage(const SupplierOrderCopyResult& result);

}  // namespace orva::purchase
