#include "sales/deliverynotes/NoteDeletion.h"

#include "documents/Numbering.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/FieldValues.h"
#include "documents/LineStock.h"
#include "platform/db/Database.h"
#include "sales/deliverynotes/NoteMessages.h"

namespace orva::sales {

using documents::DocumentStore;

QString noteChangeMessage(NoteChange change) {
  switch (change) {
    case NoteChange::Done:
    case NoteChange::Missing: return {};
    case NoteChange::NotEditable: return kMsgNoteNotEditable;
    case NoteChange::InvoicedStays: return kMsgNoteInvoicedStaysBlocked;
    case NoteChange::Failed: return kMsgNoteWriteFailed;
  }
  return {};
}

NoteChange deleteNoteLine(db::Database& data, const documents::DocumentKey& key, const QString& state,
                          const QString& stockSwitch, int lineNo) {
  if (!documents::isEditableNote(state)) return NoteChange::NotEditable;
  DocumentStore notes(data, documents::kDeliveryNotes);
  db::Transaction tx(data);
  {
    std::optional<db::Recordset> line = notes.line(key, lineNo);
    if (!line) return NoteChange::Missing;
    if (!documents::takeBackLineStock(data, documents::kDeliveryNoteVariants, *line, stockSwitch)) return NoteChange::Failed;
  }
  if (!notes.deleteLine(key, lineNo) || !tx.commit()) return NoteChange::Failed;
  return NoteChange::Done;
}

NoteChange deleteNote(db::Database& data, const documents::DocumentKey& key, const QString& state,
                      const QString& stockSwitch) {
  if (!documents::isEditableNote(state)) return NoteChange::NotEditable;
  DocumentStore notes(data, documents::kDeliveryNotes);
  db::Transaction tx(data);
  {
    auto lines = notes.lines(key);
    for (; !lines.eof(); lines.moveNext())
      if (!documents::takeBackLineStock(data, documents::kDeliveryNoteVariants, lines, stockSwitch)) return NoteChange::Failed;
  }
  if (!notes.deleteLines(key)) return NoteChange::Failed;
  if (notes.headerExists(key)) {
    if (!notes.deleteHeader(key)) return NoteChange::Failed;
    if (documents::Numbering(data).afterDelete(key.counter(), key.number) == documents::CounterChange::Failed)
      return NoteChange::Failed;
  }
  return tx.commit() ? NoteChange::Done : NoteChange::Failed;
}

NoteChange toggleNoteBlock(db::Database& data, const documents::DocumentKey& key) {
  DocumentStore notes(data, documents::kDeliveryNotes);
  QString next;
  {
    std::optional<db::Recordset> header = notes.header(key);
    if (!header) return NoteChange::Missing;
    const std::optional<QString> toggled = documents::toggledBlock(header->text(QStringLiteral("flagfa")));
    if (!toggled) return NoteChange::InvoicedStays;
    next = *toggled;
  }
  return notes.saveHeader(key, documents::FieldValues().set(QStringLiteral("flagfa"), next)) ? NoteChange::Done
                                                                                              : NoteChange::Failed;
}

}  // namespace orva::sales
