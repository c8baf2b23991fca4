/*
 * Deletes a credit note or one of its lines, and registers its repayment as a collection. Each
 * command opens its own transaction, checks the stored note inside it, does its steps and commits
 * last, so an early return leaves without a commit. The stock is taken back from the stored lines,
 * which is why they are read before they are deleted. Results that start as Failed change only at
 * a recognised refusal or after the commit.
 */
#include "sales/creditnotes/CreditNoteCommands.h"

#include "documents/Numbering.h"
#include "documents/DocumentStore.h"
#include "documents/HeldDocument.h"
#include "documents/FieldValues.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/invoices/InvoiceSources.h"

namespace orva::sales {

using documents::DocumentStore;

namespace credit_note_commands {

// Shared by both deletions; on false the caller gives up before its commit, so stock and lines
// stay in step.
bool takeBack(db::Database& data, const db::Recordset& line) {
  return documents::takeBackLineStock(data, documents::kCreditNoteVariants, line, QString());
}

}  // namespace credit_note_commands

CreditNoteLineDeletion deleteCreditNoteLine(db::Database& data, const documents::HeldDocument& note, int lineNo) {
  const documents::DocumentKey& key = note.key;
  DocumentStore notes(data, documents::kInvoices);
  CreditNoteLineDeletion result;
  db::Transaction tx(data);
  if (documents::documentGone(notes, note)) {
    result.change = CreditNoteChange::DocumentGone;
    return result;
  }
  bool found = false;
  {
    // The inner block ends the recordset's life before the same line is deleted.
    std::optional<db::Recordset> line = notes.line(key, lineNo);
    if (line) {
      found = true;
      if (!credit_note_commands::takeBack(data, *line)) return result;
    }
  }
  // A line that is not there is no failure: the totals are still stored and committed, and the
  // result is Missing.
  if (found && !notes.deleteLine(key, lineNo)) return result;
  result.totals = storeCreditNoteTotals(data, key);
  // Without a header there is nowhere to store totals, so stored being false counts as a failure
  // only when a header was found.
  if (result.totals.headerFound && !result.totals.stored) return result;
  if (!tx.commit()) return result;
  result.change = found ? CreditNoteChange::Done : CreditNoteChange::Missing;
  return result;
}

CreditNoteChange deleteCreditNote(db::Database& data, const documents::HeldDocument& note) {
  const documents::DocumentKey& key = note.key;
  DocumentStore notes(data, documents::kInvoices);
  db::Transaction tx(data);
  if (documents::documentGone(notes, note)) return CreditNoteChange::DocumentGone;
  const bool exists = notes.headerExists(key);
  // The sources come from the note's own lines, so they must be reopened before deleteLines
  // removes those lines.
  if (!reopenInvoiceSources(data, key.company, invoiceSources(notes, key))) return CreditNoteChange::Failed;
  {
    auto lines = notes.lines(key);
    for (; !lines.eof(); lines.moveNext())
      if (!credit_note_commands::takeBack(data, lines)) return CreditNoteChange::Failed;
  }
  if (!notes.deleteLines(key)) return CreditNoteChange::Failed;
  // Lines under no header (a new note's number) go alone.
  if (exists) {
    if (!notes.deleteHeader(key)) return CreditNoteChange::Failed;
    // The counter is touched only when a header existed, since lines alone do not show that the
    // number was issued.
    if (documents::Numbering(data).afterDelete(key.counter(), key.number) == documents::CounterChange::Failed)
      return CreditNoteChange::Failed;
  }
  if (!tx.commit()) return CreditNoteChange::Failed;
  return exists ? CreditNoteChange::Done : CreditNoteChange::Missing;
}

CreditNoteCollection registerCreditNoteCollection(db::Database& data, const documents::HeldDocument& note,
                                                  int32_t payment, int clerk, const QDate& today) {
  const documents::DocumentKey& key = note.key;
  DocumentStore notes(data, documents::kInvoices);
  CreditNoteCollection result;
  documents::Collection c;
  db::Transaction tx(data);
  {
    const std::optional<db::Recordset> header = notes.header(key);
    if (!header) {
      // With no header found, a note the form holds as stored has been deleted since; one it never
      // held stored is simply Missing.
      result.change = note.stored ? CreditNoteChange::DocumentGone : CreditNoteChange::Missing;
      return result;
    }
    // A mark that holds anything, a Null among them, is a registration.
    if (header->isNull(QStringLiteral("regis")) || !header->text(QStringLiteral("regis")).isEmpty()) {
      result.change = CreditNoteChange::AlreadyRegistered;
      return result;
    }
    // Customer, date and amount come from the stored header, not from the form, so the collection
    // matches what is on file.
    c.customer = static_cast<int32_t>(header->number(QStringLiteral("cliente")));
    c.documentDate = header->date(QStringLiteral("dataor"));
    c.amount = header->money(QStringLiteral("totale"));
  }
  c.company = key.company;
  c.clerk = clerk;
  c.payment = payment;
  c.category = 1;
  c.method = QStringLiteral("ASSEGNO");
  c.today = today;
  c.documentNumber = key.number;
  c.moneyOut = true;
  // The mark and the collection rows share the transaction: if writeCollection fails, the mark is
  // not committed and the note can be registered later.
  if (!notes.saveHeader(key, documents::FieldValues().set(QStringLiteral("regis"), QStringLiteral("R"))))
    return result;
  const std::optional<documents::CollectionCodes> codes = documents::writeCollection(data, c);
  if (!codes || !tx.commit()) return result;
  result.change = CreditNoteChange::Done;
  result.codes = *codes;
  return result;
}

}  // namespace orva::sales
