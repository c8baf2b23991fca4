#include "purchase/orders/SupplierOrderCopy.h"

#include "data/Schemas.h"
#include "documents/DocumentBatch.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/Numbering.h"
#include "platform/db/Database.h"
#include "platform/db/FileCheck.h"
#include "platform/db/Schema.h"
#include "purchase/orders/SupplierOrderFromCustomer.h"

namespace orva::purchase {

namespace supplier_order_copy {

// The first of the tables the copy writes that the archive lacks; empty
// when it has them all. The archive is looked at without declaring
// anything, so a missing table is not made.
std::optional<QString> missingTable(const QString& path) {
  db::FileCheck problem;
  std::unique_ptr<db::Database> bare = db::Database::openExisting(path, db::Schema{}, &problem);
  if (!bare) return std::nullopt;
  for (const char* table : {"testao", "ordini", "numeri"}) {
    const QVariant found = bare->scalar(
        QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        {QString::fromLatin1(table)});
    if (found.toInt() == 0) return QString::fromLatin1(table);
  }
  return QString();
}

}  // namespace supplier_order_copy

SupplierOrderCopyResult copySupplierOrder(const QString& path, const CustomerOrderSupplyPlan& plan) {
  using Outcome = SupplierOrderCopyOutcome;
  SupplierOrderCopyResult result;
  const std::optional<QString> missing = supplier_order_copy::missingTable(path);
  if (!missing) return {Outcome::NoArchive};
  if (!missing->isEmpty()) return {Outcome::MissingTable, 0, 0, *missing};
  db::FileCheck problem;
  std::unique_ptr<db::Database> second = db::Database::openExisting(path, data::dataSchema(), &problem);
  if (!second) return {Outcome::NoArchive};

  documents::DocumentKey copy = plan.request.order;
  const documents::CounterKey counter{copy.company, copy.series, plan.request.customerOrder.year};
  documents::Numbering numbering(*second);
  if (const std::optional<int32_t> next = numbering.proposeNext(counter)) {
    copy.number = *next;
    copy.year = counter.year;
  }
  result.number = copy.number;
  result.year = copy.year;

  db::Transaction tx(*second);
  documents::DocumentStore orders(*second, documents::kSupplierOrders);
  if (orders.headerExists(copy)) {
    result.outcome = Outcome::NumberUsed;
    return result;
  }
  QStringList lineFields;
  for (const PlannedSupplyLine& l : plan.lines)
    for (const QString& name : l.fields.names())
      if (!lineFields.contains(name)) lineFields << name;
  documents::DocumentBatch batch(*second, documents::kSupplierOrders, plan.header.names(), lineFields);
  if (!batch.valid() || !batch.addHeader(copy, plan.header)) return result;
  for (const PlannedSupplyLine& l : plan.lines) {
    documents::RunLine line;
    line.key = copy;
    line.lineNo = l.lineNo;
    line.fields = l.fields;
    // The second firm sells at the price its customer was quoted.
    for (const auto& [lineNo, amount] : plan.customerAmounts)
      if (lineNo == l.lineNo) line.fields.set(QStringLiteral("totrig"), amount);
    if (!documents::writeRunLine(*second, documents::kSupplierOrderVariants, batch, line)) return result;
  }
  if (numbering.afterSave({copy.company, copy.series, counter.year}, copy.number) == documents::CounterChange::Failed)
    return result;
  if (!tx.commit()) return result;
  result.outcome = Outcome::Copied;
  return result;
}

QString supplierOrderCopyMessage(const SupplierOrderCopyResult& r) {
  using Outcome = SupplierOrderCopyOutcome;
  const QString notCopied = QStringLiteral(" L'ordine non è stato copiato.");
  switch (r.outcome) {
    case Outcome::Copied: return {};
    case Outcome::NoArchive:
      return QStringLiteral("ATTENZIONE !!! Archivio ") + kSecondFirmArchive + QStringLiteral(" non disponibile.") +
             notCopied;
    case Outcome::MissingTable:
      return QStringLiteral("ATTENZIONE !!! Nell'archivio ") + kSecondFirmArchive + QStringLiteral(" manca la tabella ") +
             r.table + QStringLiteral(".") + notCopied;
    case Outcome::NumberUsed:
      return QStringLiteral("ATTENZIONE !!! Nell'archivio ") + kSecondFirmArchive +
             QStringLiteral(" esiste già l'ordine numero %1 del %2.").arg(r.number).arg(r.year) + notCopied;
    case Outcome::Refused: break;
  }
  return QStringLiteral("ATTENZIONE !!! L'archivio ") + kSecondFirmArchive +
         QStringLiteral(" non ha accettato l'ordine.") + notCopied;
}

}  // namespace orva::purchase
