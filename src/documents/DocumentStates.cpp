/*
 * Builds the SQL test for invoices that count and switches a delivery note's block.
 */
#include "documents/DocumentStates.h"

namespace orva::documents {

QString countedInvoiceCondition(const QString& head) {
  // Without COALESCE a Null `trxbloc` would fail the comparison and drop the invoice.
  return QStringLiteral("COALESCE(trim(%1trxbloc), '') <> ?").arg(head);
}

std::optional<QString> toggledBlock(const QString& flagfa) {
  const QString s = flagfa.trimmed();
  if (s == state::kInvoiced) return std::nullopt;
  if (s == state::kToInvoice) return state::kBlocked;
  if (s == state::kBlocked) return state::kToInvoice;
  return flagfa;
}

}  // namespace orva::documents
