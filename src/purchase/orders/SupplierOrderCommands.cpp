/*
 * Runs the whole-order commands of a supplier order, one transaction apiece, with the commit as
 * the last step so that an earlier return leaves nothing written. Confirming quantities and
 * creating lots share one path: the stored lines are read to the end into a list of LineChange,
 * then writeChanges hands that list to the document core's line writer. Deletion skips that path
 * and removes rows through the store, then settles the number counter.
 */
#include "purchase/orders/SupplierOrderCommands.h"

#include <QList>

#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/Numbering.h"
#include "documents/PurchaseLine.h"
#include "items/barcodes/OrderSplit.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/orders/SupplierOrderState.h"

namespace orva::purchase {

using documents::DocumentKey;
using documents::DocumentStore;
using documents::kSupplierOrderVariants;

SupplierOrderDeletion deleteSupplierOrder(db::Database& data, const documents::HeldDocument& held) {
  const DocumentKey& key = held.key;
  db::Transaction tx(data);
  DocumentStore orders(data, documents::kSupplierOrders);
  // A missing header gets past this check when the form held none as stored; the deletes below
  // then still clear lines and splits left under the key.
  if (documents::documentGone(orders, held)) return SupplierOrderDeletion::DocumentGone;
  if (std::optional<db::Recordset> header = orders.header(key)) {
    if (documents::isFulfilledOrder(header->text(QStringLiteral("fl1ts")))) return SupplierOrderDeletion::Fulfilled;
  }
  if (!items::deleteOrderSplits(data, key.company, key.year, key.number) || !orders.deleteLines(key) ||
      !orders.deleteHeader(key))
    return SupplierOrderDeletion::Failed;
  // A counter that can't be updated fails the command before the commit, so the order stays too.
  if (documents::Numbering(data).afterDelete(key.counter(), key.number) == documents::CounterChange::Failed)
    return SupplierOrderDeletion::Failed;
  return tx.commit() ? SupplierOrderDeletion::Deleted : SupplierOrderDeletion::Failed;
}

namespace supplier_order_commands {

// One stored line as a command rewrites it: its number, the fields it
// changes and the goods it held.
struct LineChange {
  int lineNo = 0;
  documents::FieldValues fields;
  // Left empty when the change concerns no goods, as in createOrderLots.
  std::optional<documents::LineStock> before, after;
};

// Writes every change through the core's line writer, in the caller's
// transaction.
bool writeChanges(db::Database& data, const DocumentKey& key, const QList<LineChange>& changes,
                  const SupplierOrderState& order) {
  DocumentStore orders(data, documents::kSupplierOrders);
  for (const LineChange& c : changes) {
    documents::RunLine line{key, c.lineNo, c.fields, c.after, c.before, order.stockSwitch, std::nullopt,
                            order.receipt};
    // Stops at the first refused line; the caller must then return without committing, or the
    // lines before it would stay changed.
    if (!documents::writeRunLine(data, kSupplierOrderVariants, orders, line)) return false;
  }
  return true;
}

}  // namespace supplier_order_commands

SupplierOrderChange confirmAllQuantities(db::Database& data, const DocumentKey& key, const QDate& today,
                                         SplitConfirmation splits) {
  using supplier_order_commands::LineChange;
  using enum SupplierOrderChange;
  db::Transaction tx(data);
  const SupplierOrderState order = readSupplierOrderState(data, key, today);
  if (!order.exists) return DocumentGone;
  const documents::LineTotalRule& rule = kSupplierOrderVariants.itemLine;
  QList<LineChange> changes;
  {
    // This block ends the reading, and the recordset's life, before the first line is written.
    DocumentStore orders(data, documents::kSupplierOrders);
    auto lines = orders.lines(key);
    for (; !lines.eof(); lines.moveNext()) {
      LineChange c;
      c.lineNo = int(lines.number(QStringLiteral("bns")));
      c.before = documents::storedReceivedStock(lines);
      // Null and 0 are told apart: a received 0 is filled from the ordered quantity, a Null is
      // not.
      const bool receivedNull = lines.isNull(QStringLiteral("quanci"));
      const bool orderedNull = lines.isNull(QStringLiteral("quantita"));
      const Currency ordered = lines.money(QStringLiteral("quantita"));
      const Currency cost = lines.money(QStringLiteral("costof"));
      Currency received = lines.money(QStringLiteral("quanci"));
      if (!receivedNull && received.isZero()) {
        received = ordered;
        c.fields.set(QStringLiteral("collic"), lines.field(QStringLiteral("colli")))
            .set(QStringLiteral("quanci"), lines.field(QStringLiteral("quantita")));
      }
      // The received amount below replaces this one when there is any: ordered 10, received 4 at
      // cost 2.50 is first 25, then 10. With both quantities 0 or Null the stored amount stays.
      if (!orderedNull && !ordered.isZero())
        c.fields.set(QStringLiteral("totrig"), documents::lineTotal(ordered, cost, Currency(), rule));
      if (!receivedNull && !received.isZero())
        c.fields.set(QStringLiteral("totrig"), documents::lineTotal(received, cost, Currency(), rule));
      if (c.before) {
        // The copy keeps what the stored line says of its goods and differs in quantity alone:
        // with 10 ordered and 0 received, before holds 0 and after 10.
        c.after = c.before;
        c.after->quantity = received;
      }
      changes << c;
    }
    // A read error can also end the loop, and a partial list must not be written as if it were the
    // whole order.
    if (!lines.lastError().isEmpty()) return Failed;
  }
  if (!supplier_order_commands::writeChanges(data, key, changes, order)) return Failed;
  if (splits == SplitConfirmation::Confirmed && !changes.isEmpty() &&
      !items::confirmOrderSplits(data, key.company, key.year, key.number))
    return Failed;
  return tx.commit() ? Done : Failed;
}

QString orderLineLot(int32_t number, int line) {
  return QStringLiteral("%1%2").arg(number, 5, 10, QChar(u'0')).arg(line, 3, 10, QChar(u'0'));
}

SupplierOrderChange createOrderLots(db::Database& data, const DocumentKey& key) {
  using supplier_order_commands::LineChange;
  using enum SupplierOrderChange;
  db::Transaction tx(data);
  QList<LineChange> changes;
  {
    DocumentStore orders(data, documents::kSupplierOrders);
    if (documents::documentGone(orders, key)) return DocumentGone;
    auto lines = orders.lines(key);
    for (; !lines.eof(); lines.moveNext()) {
      if (lines.isNull(QStringLiteral("lotto")) || !lines.text(QStringLiteral("lotto")).isEmpty()) continue;
      LineChange c;
      c.lineNo = int(lines.number(QStringLiteral("bns")));
      c.fields.set(QStringLiteral("lotto"), orderLineLot(key.number, c.lineNo));
      changes << c;
    }
    if (!lines.lastError().isEmpty()) return Failed;
  }
  // The default state serves here because these changes carry no goods to move. The commit is
  // reached only when the writes succeeded.
  return supplier_order_commands::writeChanges(data, key, changes, SupplierOrderState{}) && tx.commit() ? Done
                                                                                                       : Failed;
}

}  // namespace orva::purchase
