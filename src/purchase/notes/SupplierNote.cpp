/*
 * Finds the order that carries a supplier's note, strips a note from its order, and writes the
 * header fields confirmed on the note's form. The search only reads. The two writers each open a
 * transaction first, check the order's state inside it and commit as their last step, so a return
 * on any earlier line leaves nothing written.
 */
#include "purchase/notes/SupplierNote.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/Numbering.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/orders/SupplierOrderState.h"

namespace orva::purchase {

std::optional<documents::DocumentKey> findSupplierNote(db::Database& data, int company, const QString& number,
                                                       const QDate& date, const QString& series) {
  // The series plays no part in the search and is only copied into the key. If several orders of
  // the company carry the same note number and date, the lowest year and then the lowest order
  // number wins.
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT anno, numero FROM testao WHERE codutente = ? AND RTRIM(numbol) = ? AND datbol = ? "
                     "ORDER BY anno, numero"),
      {company, number.trimmed(), date.toString(Qt::ISODate)});
  if (rs.eof()) return std::nullopt;
  return documents::DocumentKey{company, int(rs.number(QStringLiteral("anno"))),
                                int32_t(rs.number(QStringLiteral("numero"))), series};
}

NoteCancellation cancelSupplierNote(db::Database& data, const documents::DocumentKey& key, const QDate& today) {
  using namespace documents;
  db::Transaction tx(data);
  const SupplierOrderState order = readSupplierOrderState(data, key, today);
  if (!order.exists) return NoteCancellation::NoNote;
  if (order.locked()) return NoteCancellation::Invoiced;
  DocumentStore orders(data, kSupplierOrders);
  // Stock goes back line by line before the header is touched, using the stock switch and receipt
  // terms read above while the note was still recorded. One refused line ends the whole
  // cancellation.
  for (auto line = orders.lines(key); !line.eof(); line.moveNext())
    if (!takeBackLineStock(data, kSupplierOrderVariants, line, order.stockSwitch, order.receipt))
      return NoteCancellation::Failed;
  FieldValues header;
  header.set(QStringLiteral("datbol"), QVariant())
      .set(QStringLiteral("numbol"), QString())
      .set(QStringLiteral("fl1ts"), QString())
      .set(QStringLiteral("fl2ts"), supplier_order::kOrdered);
  if (!orders.saveHeader(key, header)) return NoteCancellation::Failed;
  return tx.commit() ? NoteCancellation::Cancelled : NoteCancellation::Failed;
}

SupplierNoteSave saveSupplierNoteHeader(db::Database& data, const documents::HeldDocument& held,
                                        const SupplierNoteHeader& h, const QDate& today) {
  using namespace documents;
  using enum SupplierNoteSave;
  const DocumentKey& key = held.key;
  db::Transaction tx(data);
  DocumentStore orders(data, kSupplierOrders);
  // Must come before the test for adding: an order deleted by another user has no header either,
  // and would otherwise be created anew.
  if (documentGone(orders, held)) return DocumentGone;
  FieldValues f;
  const bool adding = !orders.headerExists(key);
  Numbering numbering(data);
  if (adding) {
    if (numbering.checkNew(key.counter(), key.number, kSupplierOrders.numbering()) != NumberCheck::Accepted)
      return Failed;
    f.set(QStringLiteral("dataor"), QVariant(today))
        .set(QStringLiteral("fl2ts"), supplier_order::kOrdered)
        .set(QStringLiteral("fl1ts"), supplier_order::kOpen);
  }
  f.set(QStringLiteral("dscfornitore"), h.supplierName.left(45))
      .set(QStringLiteral("codfor"), h.supplier)
      .set(QStringLiteral("rifor"), h.reference)
      .set(QStringLiteral("dataco"), h.delivery.isValid() ? QVariant(h.delivery) : QVariant())
      .set(QStringLiteral("tipodoc"), h.type.leftJustified(13));
  // The type is padded, not cut: a 3-character type is stored with 10 trailing blanks, so readers
  // trim it before a look-up.
  if (!(adding ? orders.createHeader(key, f) : orders.saveHeader(key, f))) return Failed;
  if (adding && numbering.afterSave(key.counter(), key.number) == CounterChange::Failed) return Failed;
  return tx.commit() ? Saved : Failed;
}

}  // namespace orva::purchase
