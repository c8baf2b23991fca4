#pragma once

#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "documents/HeldDocument.h"
#include "sales/invoices/InvoiceTotals.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// Each command works on the invoice as the form holds it, reading its state
// inside the transaction that writes: one the form holds stored that
// another user deleted since is refused (DocumentGone), never made again.
enum class InvoiceChange {
  Done,
  Missing,          // no header the form holds (or no such line): nothing written
  DocumentGone,     // the invoice the form holds stored was deleted by another user: nothing written
  AlreadyAnnulled,  // the annulment was made before: stock is not given back twice
  Locked,           // locked for accounting: the line cannot change
  Annulled,         // annulled: its lines cannot change
  Failed,           // the store refused: nothing changed
};

// Annuls the invoice: marks it "A" and gives back the stock of its item
// lines, once. The lines, totals, lock and number stay.
InvoiceChange annulInvoice(db::Database& data, const documents::HeldDocument& invoice, const QString& stockSwitch);

// The lock for accounting, both ways. An annulled invoice stays annulled.
struct LockToggle {
  InvoiceChange change = InvoiceChange::Failed;
  bool locked = false;  // the state after the toggle
};
LockToggle toggleInvoiceLock(db::Database& data, const documents::HeldDocument& invoice);

// Deletes the invoice with its lines: gives back the stock of its item lines
// (unless an annulment already did), puts the documents its reference lines
// name back to open, and lowers the counter when it was the last number.
struct InvoiceDeletion {
  InvoiceChange change = InvoiceChange::Failed;
  int32_t nextNumber = 0;  // the invoice the form shows next: the previous one after the last, else the next
};
InvoiceDeletion deleteInvoice(db::Database& data, const documents::HeldDocument& invoice, const QString& stockSwitch);

// Deletes line `lineNo`, giving its stock back, and writes the VAT summary
// again, in one transaction.
struct InvoiceLineDeletion {
  InvoiceChange change = InvoiceChange::Failed;
  InvoiceTotals totals;
};
InvoiceLineDeletion deleteInvoiceLine(db::Database& data, const documents::HeldDocument& invoice, int lineNo,
                                      const QString& stockSwitch, const StampDuty& stamp);

}  // namespace orva::sales
