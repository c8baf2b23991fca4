/*
 * Reads one invoice header and turns its lock, mark and collection fields into plain flags; a
 * number without a header comes back with `exists` false.
 */
#include "sales/invoices/InvoiceState.h"

#include "documents/DocumentStore.h"

namespace orva::sales {

InvoiceState invoiceState(const documents::DocumentStore& store, const documents::DocumentKey& key) {
  InvoiceState s;
  const std::optional<db::Recordset> header = store.header(key);
  if (!header) return s;
  s.exists = true;
  s.locked = header->text(QStringLiteral("fl1ts")).trimmed() == invoice_state::kLocked;
  const QString mark = header->text(QStringLiteral("trxbloc")).trimmed();
  s.annulled = mark == invoice_state::kAnnulled;
  s.imported = mark == invoice_state::kImported;
  // A Null `regis` becomes one blank, while a missing header leaves the string empty.
  s.collected = header->isNull(QStringLiteral("regis")) ? QStringLiteral(" ") : header->text(QStringLiteral("regis"));
  return s;
}

}  // namespace orva::sales
