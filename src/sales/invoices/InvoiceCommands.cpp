/*
 * Annuls, locks or unlocks, and deletes stored invoices, whole or by the line. Each command opens
 * its transaction before reading the invoice's state, so the checks and the writes belong
 * together, and it commits last; an early return leaves without committing. Stock goes back once
 * in an invoice's life: at the annulment, or at the deletion if it was not annulled.
 */
#include "sales/invoices/InvoiceCommands.h"

#include "documents/Numbering.h"
#include "documents/DocumentStore.h"
#include "documents/HeldDocument.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/FieldValues.h"
#include "documents/LineStock.h"
#include "platform/db/Database.h"
#include "sales/invoices/InvoiceSources.h"
#include "sales/invoices/InvoiceState.h"

namespace orva::sales {

using documents::DocumentStore;
using documents::FieldValues;

namespace invoice_commands {

// Stops at the first line that fails, when earlier lines may already have been given back; the
// caller must then not commit. An invoice without lines succeeds.
bool giveBackAllStock(db::Database& data, const DocumentStore& invoices, const documents::DocumentKey& key,
                      const QString& stockSwitch) {
  auto lines = invoices.lines(key);
  for (; !lines.eof(); lines.moveNext())
    if (!documents::takeBackLineStock(data, documents::kInvoiceVariants, lines, stockSwitch)) return false;
  return true;
}

// A command's invoice without a header: gone when the form holds it
// stored, else none yet.
InvoiceChange missing(const documents::HeldDocument& invoice) {
  return invoice.stored ? InvoiceChange::DocumentGone : InvoiceChange::Missing;
}

}  // namespace invoice_commands
using invoice_commands::missing;

// The header and lines stay stored; only the mark in trxbloc and the stock change. An invoice
// already annulled is turned away before the stock step, so repeating the command cannot give the
// goods back twice.
InvoiceChange annulInvoice(db::Database& data, const documents::HeldDocument& invoice, const QString& stockSwitch) {
  const documents::DocumentKey& key = invoice.key;
  DocumentStore invoices(data, documents::kInvoices);
  db::Transaction tx(data);
  const InvoiceState state = invoiceState(invoices, key);
  if (!state.exists) return missing(invoice);
  if (state.annulled) return InvoiceChange::AlreadyAnnulled;
  if (!invoices.saveHeader(key, FieldValues().set(QStringLiteral("trxbloc"), invoice_state::kAnnulled)) ||
      !invoice_commands::giveBackAllStock(data, invoices, key, stockSwitch) || !tx.commit())
    return InvoiceChange::Failed;
  return InvoiceChange::Done;
}

// The flag returned is the lock in force after the call: the new one on success, the old one when
// the save or commit fails, and false when there is no header.
LockToggle toggleInvoiceLock(db::Database& data, const documents::HeldDocument& invoice) {
  const documents::DocumentKey& key = invoice.key;
  DocumentStore invoices(data, documents::kInvoices);
  db::Transaction tx(data);
  const InvoiceState state = invoiceState(invoices, key);
  if (!state.exists) return {missing(invoice), false};
  const bool lock = !state.locked;
  FieldValues f;
  f.set(QStringLiteral("fl1ts"), lock ? invoice_state::kLocked : invoice_state::kUnlocked);
  // The toggle clears the import mark but never the annulment: an annulled
  // invoice has given its stock back and must stay known as such.
  if (!state.annulled) f.set(QStringLiteral("trxbloc"), QStringLiteral(" "));
  if (!invoices.saveHeader(key, f) || !tx.commit()) return {InvoiceChange::Failed, state.locked};
  return {InvoiceChange::Done, lock};
}

// Sources are reopened and stock given back while the invoice's rows are still stored, since the
// stock step walks the lines that deleteLines then removes.
InvoiceDeletion deleteInvoice(db::Database& data, const documents::HeldDocument& invoice, const QString& stockSwitch) {
  const documents::DocumentKey& key = invoice.key;
  DocumentStore invoices(data, documents::kInvoices);
  InvoiceDeletion result;
  result.nextNumber = key.number;
  db::Transaction tx(data);
  const InvoiceState state = invoiceState(invoices, key);
  if (documents::documentGone(invoices, invoice)) {
    result.change = InvoiceChange::DocumentGone;
    return result;
  }
  if (!reopenInvoiceSources(data, key.company, invoiceSources(invoices, key))) return result;
  // An annulled invoice gave its stock back in annulInvoice, so it is skipped here.
  if (!state.annulled && !invoice_commands::giveBackAllStock(data, invoices, key, stockSwitch)) return result;
  if (!invoices.deleteLines(key)) return result;
  // Lines under no header (a new invoice's number) go alone.
  if (state.exists) {
    if (!invoices.deleteHeader(key)) return result;
    // Deleting number 120 gives 119 when the counter was lowered, 120 when there is no counter,
    // and 121 otherwise. A counter failure returns before the commit.
    switch (documents::Numbering(data).afterDelete(key.counter(), key.number)) {
      case documents::CounterChange::Lowered: result.nextNumber = key.number - 1; break;
      case documents::CounterChange::Failed: return result;
      case documents::CounterChange::NoCounter: break;
      default: result.nextNumber = key.number + 1; break;
    }
  }
  if (!tx.commit()) {
    // The switch may already have moved nextNumber; with the commit refused the invoice is still
    // stored, so its own number is put back.
    result.nextNumber = key.number;
    return result;
  }
  // Missing still means that headerless lines were deleted and committed.
  result.change = state.exists ? InvoiceChange::Done : InvoiceChange::Missing;
  return result;
}

InvoiceLineDeletion deleteInvoiceLine(db::Database& data, const documents::HeldDocument& invoice, int lineNo,
                                      const QString& stockSwitch, const StampDuty& stamp) {
  const documents::DocumentKey& key = invoice.key;
  DocumentStore invoices(data, documents::kInvoices);
  InvoiceLineDeletion result;
  db::Transaction tx(data);
  const InvoiceState state = invoiceState(invoices, key);
  if (documents::documentGone(invoices, invoice)) {
    result.change = InvoiceChange::DocumentGone;
    return result;
  }
  // The lock is tested first, so an invoice both locked and annulled reports Locked.
  if (state.locked) {
    result.change = InvoiceChange::Locked;
    return result;
  }
  if (state.annulled) {
    result.change = InvoiceChange::Annulled;
    return result;
  }
  bool found = false;
  {
    // The inner block ends the recordset's life before deleteLine removes the row it read.
    std::optional<db::Recordset> line = invoices.line(key, lineNo);
    if (line) {
      found = true;
      if (!documents::takeBackLineStock(data, documents::kInvoiceVariants, *line, stockSwitch)) return result;
    }
  }
  if (found && !invoices.deleteLine(key, lineNo)) return result;
  // Totals are computed after the deletion so that they leave the line out, and also when no such
  // line was found.
  result.totals = storeInvoiceTotals(data, key, stamp);
  // No header is acceptable, as with the lines of a new invoice; only a header whose totals could
  // not be stored stops the deletion.
  if (result.totals.headerFound && !result.totals.stored) return result;
  if (!tx.commit()) return result;
  result.change = found ? InvoiceChange::Done : InvoiceChange::Missing;
  return result;
}

}  // namespace orva::sales
