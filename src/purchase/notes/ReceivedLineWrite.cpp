/*
 * Writes and deletes lines of received goods, each in a transaction that also covers the stock and
 * item cost changes. Both operations first read the document's state from its header and refuse
 * when it is missing or locked, then pass its stock switch and receipt terms to the document core.
 * The commit comes last, so an earlier return leaves the store as it was.
 */
#include "purchase/notes/ReceivedLineWrite.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/orders/SupplierOrderState.h"

namespace orva::purchase {

namespace received_line_write {

// What a write takes from the document's header.
struct ReceivedState {
  // These defaults stand for a document not on file: absent and not locked, so callers must test
  // exists before locked.
  bool exists = false;
  bool locked = false;
  QString stockSwitch;
  documents::ReceiptTerms receipt;
};

// Orders and notes share tables and variants; what sets them apart is the lock and cost flag in
// readState and the cost step in writeReceivedLine.
const documents::DocumentVariants& kindOf(ReceivedDocument d) {
  return d == ReceivedDocument::CounterInvoice ? documents::kCounterInvoiceVariants : documents::kSupplierOrderVariants;
}

ReceivedState readState(db::Database& data, ReceivedDocument d, const documents::DocumentKey& key,
                        const QDate& today) {
  ReceivedState s;
  if (d != ReceivedDocument::CounterInvoice) {
    const SupplierOrderState order = readSupplierOrderState(data, key, today);
    s.exists = order.exists;
    // An order's own line is refused only once the order is fulfilled; a note's line follows the
    // order's locked() state.
    s.locked = d == ReceivedDocument::Order ? order.fulfilled() : order.locked();
    s.stockSwitch = order.stockSwitch;
    s.receipt = order.receipt;
    if (d == ReceivedDocument::Order) s.receipt.updatesCosts = true;
    return s;
  }
  std::optional<db::Recordset> header = documents::DocumentStore(data, documents::kCounterInvoices).header(key);
  if (!header) return s;
  s.exists = true;
  s.locked = header->text(QStringLiteral("fl1ts")).trimmed() == documents::invoice_lock::kLocked;
  const QString type = header->text(QStringLiteral("tipodoc")).trimmed();
  const int64_t supplier = header->number(QStringLiteral("codfor"));
  // The type and supplier are copied out beforehand, since the header can't be read after this; it
  // is released before the next queries run.
  header.reset();
  const std::optional<documents::DocumentType> t = documents::readDocumentType(data, type);
  // A type that is not found leaves the stock switch empty instead of failing the read.
  s.stockSwitch = t ? t->stock.toString() : QString();
  s.receipt.day = today;
  // Only "S", blanks around it ignored, turns cost updates on.
  s.receipt.updatesCosts =
      data.scalar(QStringLiteral("SELECT aggcosti FROM fornitori WHERE codfornitore = ?"), {qlonglong(supplier)})
          .toString()
          .trimmed() == QStringLiteral("S");
  return s;
}

}  // namespace received_line_write

bool receivedDocumentLocked(db::Database& data, ReceivedDocument document, const documents::DocumentKey& key,
                            const QDate& today) {
  // Uses the same reading that the write and the deletion refuse on, so all three agree on what
  // locked means.
  return received_line_write::readState(data, document, key, today).locked;
}

ReceivedLineResult writeReceivedLine(db::Database& data, const ReceivedLineWrite& w, const QDate& today) {
  using namespace received_line_write;
  using namespace documents;
  using Outcome = ReceivedLineOutcome;
  const DocumentVariants& kind = kindOf(w.document);
  db::Transaction tx(data);
  const ReceivedState state = readState(data, w.document, w.key, today);
  if (!state.exists) return {Outcome::NoDocument};
  if (state.locked) return {Outcome::Locked};

  // Both stay 0 for a new line, or when the line loaded has since gone: any final cost other than
  // 0 then counts as changed, with no earlier quantity to revalue.
  Currency receivedBefore;
  Decimal costBefore;
  if (w.lineNo > 0) {
    if (std::optional<db::Recordset> stored = DocumentStore(data, *kind.tables).line(w.key, w.lineNo)) {
      const QString item = stored->text(QStringLiteral("articoli"));
      // A stored line without an item may take any item. Otherwise both codes are padded to 15
      // before comparing, so a difference in padding alone is not refused.
      if (!item.startsWith(u' ') && !item.trimmed().isEmpty() &&
          paddedCode(item, 15) != paddedCode(w.line.item, 15))
        return {Outcome::ItemsDiffer};
      // Has to be read before writeDocumentLine replaces the stored values.
      receivedBefore = stored->money(QStringLiteral("quanci"));
      costBefore = stored->decimal(QStringLiteral("costof"));
    }
  }
  LineWrite write;
  write.key = w.key;
  write.held = w.key;
  write.takenBack = w.lineNo;
  write.newLineNumber = w.newLineNumber;
  write.purchase = w.line;
  // Set after the copy above, which would overwrite it; counter-invoice lines go without the
  // second unit.
  write.purchase->secondUnit = w.document != ReceivedDocument::CounterInvoice;
  write.stockSwitch = state.stockSwitch;
  write.receipt = state.receipt;
  const LineWriteResult written = writeDocumentLine(data, kind, write);
  if (written.outcome == LineWriteOutcome::OutOfRange) return {Outcome::OutOfRange};
  if (written.outcome == LineWriteOutcome::DocumentGone) return {Outcome::NoDocument};
  if (written.outcome != LineWriteOutcome::Written) return {Outcome::Failed};
  // A changed cost revalues what had come in before at the new cost. An
  // order's line hands its costs to the item at every write and revalues
  // nothing: its goods came in at the cost they were written with.
  const bool order = w.document == ReceivedDocument::Order;
  // For a note with 10 pieces stored at 2.00 and now costing 2.50, the 10 are revalued by 0.50
  // each, 5.00 in all; at an unchanged 2.00 the step is skipped. An order passes quantity 0 and
  // its new cost as the old one, so the difference is nil. Text lines have no item to update.
  if (!w.line.textLine() && (order || costBefore != w.line.finishedCost)) {
    const StockWrite costs = updateItemCost(data, itemCostUpdateOf(w.line, state.stockSwitch,
                                                                   state.receipt.updatesCosts,
                                                                   order ? Currency() : receivedBefore,
                                                                   (order ? w.line.finishedCost : costBefore).toCurrency(),
                                                                   DiscountOrder::AsLine));
    // A failure here also abandons the line already written above, as nothing is committed yet.
    if (!costs) return {costs.outOfRange ? Outcome::OutOfRange : Outcome::Failed};
  }
  if (!tx.commit()) return {Outcome::Failed};
  return {Outcome::Written, written.lineNo};
}

ReceivedLineOutcome deleteReceivedLine(db::Database& data, ReceivedDocument document,
                                       const documents::DocumentKey& key, int lineNo, const QDate& today) {
  using namespace received_line_write;
  using namespace documents;
  const DocumentVariants& kind = kindOf(document);
  db::Transaction tx(data);
  const ReceivedState state = readState(data, document, key, today);
  if (!state.exists) return ReceivedLineOutcome::NoDocument;
  if (state.locked) return ReceivedLineOutcome::Locked;
  DocumentStore store(data, *kind.tables);
  // When the line is already gone, stock is left alone and the empty transaction is committed as a
  // success.
  if (std::optional<db::Recordset> line = store.line(key, lineNo)) {
    // The receipt's own rule with the quantity negated: an item the
    // receipt left alone stays alone, and the stock comes back to where the
    // receipt found it.
    const bool movedBack = takeBackLineStock(data, kind, *line, state.stockSwitch, state.receipt);
    // The stock step needs the stored line, so it runs first; the recordset is then released
    // before its row is deleted.
    line.reset();
    if (!movedBack || !store.deleteLine(key, lineNo)) return ReceivedLineOutcome::Failed;
  }
  return tx.commit() ? ReceivedLineOutcome::Written : ReceivedLineOutcome::Failed;
}

}  // namespace orva::purchase
