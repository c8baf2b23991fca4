/*
 * Handles a counter-invoice as a whole: reads its state, saves its header, locks and unlocks it,
 * totals its lines and deletes it. readCounterInvoiceState is the common first step of locking and
 * deletion, and the confirmation uses it too. The three writing functions each open one
 * transaction and commit as their last step, so a return before that leaves the work uncommitted.
 * Deletion is the widest of them: it undoes stock and reopens the supplier documents from what the
 * lines say, so the lines must be read before they are removed.
 */
#include "purchase/counterinvoices/CounterInvoiceEntry.h"

#include <optional>
#include <vector>

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/NumberedHeader.h"
#include "documents/Numbering.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::purchase {

using documents::DocumentKey;

namespace counter_invoice_entry {

// A supplier document a reference line names.
struct NamedDocument {
  int year = 0;
  int32_t number = 0;
};

// The state a supplier document takes back when the counter-invoice that
// took it is deleted.
bool reopenSupplierDocument(db::Database& data, int company, const NamedDocument& named) {
  namespace st = documents::supplier_order;
  // A reference line gives just a year and a number; the company comes from the counter-invoice
  // and the series is left empty.
  const DocumentKey key{company, named.year, named.number, QString()};
  documents::DocumentStore orders(data, documents::kSupplierOrders);
  std::optional<db::Recordset> header = orders.header(key);
  // A supplier document no longer on file counts as done, so its absence does not block the
  // deletion.
  if (!header) return true;
  const QString delivery = header->text(QStringLiteral("fl2ts")).trimmed();
  header.reset();
  documents::FieldValues reopened;
  // The delivery state decides what is undone: an order loses its fl1ts mark, a note taken into a
  // counter-invoice goes back to recorded. In any other state the two flags stay as they are and
  // just the invoice data below is cleared.
  if (delivery == st::kOrdered) reopened.set(QStringLiteral("fl1ts"), QString());
  if (delivery == st::kNoteInvoiced) reopened.set(QStringLiteral("fl2ts"), st::kNoteRecorded);
  reopened.set(QStringLiteral("fl3ts"), st::kNotInvoiced)
      .set(QStringLiteral("annofa"), 0)
      .set(QStringLiteral("numfa"), 0)
      .set(QStringLiteral("datafa"), QVariant());
  return orders.saveHeader(key, reopened);
}

// The VAT line of a stored item line at `quantity`: its final cost times
// that, untaxed without a code.
documents::VatLine entryVatLine(const db::Recordset& line, Currency quantity, CheckedMoney& money) {
  documents::VatLine v;
  v.code = line.text(QStringLiteral("iva"));
  // A blank code is replaced by "0", so the line still has a code to be summed under.
  if (v.code.trimmed().isEmpty()) v.code = QStringLiteral("0");
  v.quantity = quantity;
  v.price = line.money(QStringLiteral("costof"));
  // The product goes through the caller's `money`, so an overflow here shows in the caller's
  // single range test.
  v.total = money.times(quantity, v.price, 4);
  return v;
}

}  // namespace counter_invoice_entry

QVariant counterInvoiceAgent(const master::SupplierRecord& supplier) {
  // A missing agent and a stored 0 both end as Null.
  return supplier.agefor.value_or(0) != 0 ? QVariant(*supplier.agefor) : QVariant();
}

// `today` does nothing but fill the receipt's day, so callers that need the flags alone pass an
// empty date. Without a header the defaults come back, with `exists` false.
CounterInvoiceState readCounterInvoiceState(db::Database& data, const DocumentKey& key, const QDate& today) {
  CounterInvoiceState s;
  std::optional<db::Recordset> header = documents::DocumentStore(data, documents::kCounterInvoices).header(key);
  if (!header) return s;
  s.exists = true;
  s.locked = header->text(QStringLiteral("fl1ts")).trimmed() == documents::invoice_lock::kLocked;
  // Taken from the supplier's invoice date and not from fl1ts, because locking overwrites fl1ts;
  // this is what lets an unlock tell which state to restore.
  s.confirmed = !header->isNull(QStringLiteral("datafa"));
  s.supplier = int32_t(header->number(QStringLiteral("codfor")));
  const QString type = header->text(QStringLiteral("tipodoc")).trimmed();
  header.reset();
  const std::optional<documents::DocumentType> t = documents::readDocumentType(data, type);
  // A type that is not found leaves the switch empty instead of failing the read.
  s.stockSwitch = t ? t->stock.toString() : QString();
  s.receipt.day = today;
  s.receipt.updatesCosts =
      data.scalar(QStringLiteral("SELECT aggcosti FROM fornitori WHERE codfornitore = ?"), {qlonglong(s.supplier)})
          .toString()
          .trimmed() == QStringLiteral("S");
  return s;
}

CounterInvoiceHeaderOutcome saveCounterInvoiceHeader(db::Database& data, const CounterInvoiceHeaderRequest& r) {
  using Outcome = CounterInvoiceHeaderOutcome;
  if (r.supplier == 0) return Outcome::NoSupplier;
  db::Transaction tx(data);
  const std::optional<master::SupplierRecord> supplier = master::readSupplier(data, r.supplier);
  if (!supplier) return Outcome::UnknownSupplier;
  documents::NumberedHeaderWrite write;
  write.key = r.key;
  // Passed along with the key so that saveNumberedHeader can tell a header the form already holds
  // from a new one.
  write.heldNumber = r.heldNumber;
  write.fields.set(QStringLiteral("dscfornitore"), r.supplierName.left(45))
      .set(QStringLiteral("codfor"), QVariant(r.supplier))
      .set(QStringLiteral("agente"), counterInvoiceAgent(*supplier))
      .set(QStringLiteral("rifor"), QString())
      .set(QStringLiteral("dataco"), QVariant())
      .set(QStringLiteral("tipodoc"), r.type.trimmed().leftJustified(13));
  // Kept apart from the other fields: a rewritten header must not lose its original registration
  // date.
  write.onCreate.set(QStringLiteral("dataor"), QVariant(r.today));
  using N = documents::NumberedHeaderOutcome;
  // Created and Rewritten are the two results that commit; the others return with the transaction
  // still open and so leave nothing behind.
  switch (documents::saveNumberedHeader(data, documents::kCounterInvoices, write)) {
    case N::Created: return tx.commit() ? Outcome::Created : Outcome::Failed;
    case N::Rewritten: return tx.commit() ? Outcome::Rewritten : Outcome::Failed;
    case N::ZeroNumber: return Outcome::ZeroNumber;
    case N::ZeroYear: return Outcome::ZeroYear;
    case N::NumberUsed: return Outcome::NumberUsed;
    case N::DocumentGone: return Outcome::DocumentGone;
    case N::Failed: break;
  }
  return Outcome::Failed;
}

BlockChange toggleCounterInvoiceBlock(db::Database& data, const DocumentKey& key) {
  db::Transaction tx(data);
  const CounterInvoiceState state = readCounterInvoiceState(data, key, QDate());
  if (!state.exists) return BlockChange::NoHeader;
  documents::FieldValues change;
  BlockChange done = BlockChange::Blocked;
  if (state.locked) {
    done = BlockChange::Unblocked;
    // A counter-invoice confirmed and then locked has "T" in fl1ts but still its invoice date, so
    // it returns to "E"; one without that date returns to Null.
    change.set(QStringLiteral("fl1ts"), state.confirmed ? QVariant(documents::counter_invoice::kConfirmed) : QVariant());
  } else {
    change.set(QStringLiteral("fl1ts"), documents::invoice_lock::kLocked);
  }
  if (!documents::DocumentStore(data, documents::kCounterInvoices).saveHeader(key, change)) return BlockChange::Failed;
  return tx.commit() ? done : BlockChange::Failed;
}

CounterInvoiceEntryTotals counterInvoiceEntryTotals(db::Database& data, const DocumentKey& key) {
  using counter_invoice_entry::entryVatLine;
  CounterInvoiceEntryTotals t;
  std::vector<documents::VatLine> ordered, received;
  auto lines = documents::DocumentStore(data, documents::kCounterInvoices).lines(key);
  CheckedMoney money;
  for (; !lines.eof(); lines.moveNext()) {
    // Counted before the kind is tested, so text lines are included here and nowhere below.
    ++t.lines;
    if (lines.text(QStringLiteral("tipmov")).trimmed() != documents::line_kind::kItem) continue;
    const Currency q = lines.money(QStringLiteral("quantita"));
    const Currency r = lines.money(QStringLiteral("quanci"));
    money.add(t.ordered, q);
    money.add(t.received, r);
    // The same line is priced twice: 10 ordered and 8 received at a final cost of 2.00 add 20.00
    // to one set and 16.00 to the other.
    ordered.push_back(entryVatLine(lines, q, money));
    received.push_back(entryVatLine(lines, r, money));
  }
  // The rule of the supplier order's totals: the same figures, the code's own rate.
  t.orderedVat = documents::summarizeVat(ordered, documents::VatRates(), documents::kSupplierOrderVat);
  t.receivedVat = documents::summarizeVat(received, documents::VatRates(), documents::kSupplierOrderVat);
  // One CheckedMoney serves both sets, so an overflow in either marks both as out of range.
  if (!money.inRange()) t.orderedVat.inRange = t.receivedVat.inRange = false;
  return t;
}

namespace counter_invoice_entry {
// Neither confirmed ("E") nor handed to accounting ("T").
bool notConfirmed(const db::Recordset& header) { return header.text(QStringLiteral("fl1ts")).trimmed().isEmpty(); }
}  // namespace counter_invoice_entry

documents::EmptyDocumentRule emptyCounterInvoiceRule() {
  return {.holds = nullptr, .begun = &counter_invoice_entry::notConfirmed};
}

CounterInvoiceDeletion deleteCounterInvoice(db::Database& data, const DocumentKey& key, const QDate& today) {
  using namespace counter_invoice_entry;
  db::Transaction tx(data);
  // Here the day matters: the receipt terms go on to takeBackLineStock.
  const CounterInvoiceState state = readCounterInvoiceState(data, key, today);
  if (!state.exists) return CounterInvoiceDeletion::NoHeader;
  documents::DocumentStore store(data, documents::kCounterInvoices);
  std::vector<NamedDocument> named;
  for (auto line = store.lines(key); !line.eof(); line.moveNext()) {
    const QString kind = line.text(QStringLiteral("tipmov")).trimmed();
    // The note number has two meanings by kind of line. On a text line it names a document to
    // reopen; on an item line it says the goods came in with a note, so their stock is left alone.
    const bool fromNote = !line.isNull(QStringLiteral("numbol")) && line.number(QStringLiteral("numbol")) != 0;
    if (kind == documents::line_kind::kText && fromNote) {
      named.push_back({int(line.number(QStringLiteral("annobo"))), int32_t(line.number(QStringLiteral("numbol")))});
    } else if (kind == documents::line_kind::kItem && !fromNote &&
               !documents::takeBackLineStock(data, documents::kCounterInvoiceVariants, line, state.stockSwitch,
                                             state.receipt)) {
      return CounterInvoiceDeletion::Failed;
    }
  }
  // A document named by two lines is reopened twice without harm: the second pass finds a note
  // already recorded and writes the same cleared fields.
  for (const NamedDocument& d : named)
    if (!reopenSupplierDocument(data, key.company, d)) return CounterInvoiceDeletion::Failed;
  if (!store.deleteLines(key) || !store.deleteHeader(key)) return CounterInvoiceDeletion::Failed;
  // Just a failure stops the deletion; a counter that did not need lowering is no error.
  if (documents::Numbering(data).afterDelete(key.counter(), key.number) == documents::CounterChange::Failed)
    return CounterInvoiceDeletion::Failed;
  return tx.commit() ? CounterInvoiceDeletion::Deleted : CounterInvoiceDeletion::Failed;
}

}  // namespace orva::purchase
