/*
 * Moves an inventory's lines into the stock counters, and moves a registered line back out.
 * confirmInventory checks header and lines, hands each line not yet registered to
 * InventoryCountWriter and stores on the line what was moved; the header is marked only when no
 * line was left out. takeBackRegisteredLine reads those stored amounts to reverse the move.
 * Refusals, stops and failed writes in the confirmation return before its commit.
 */
#include "stock/InventoryStock.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/InventoryCount.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::stock {

using documents::DocumentKey;
namespace inv = documents::inventory;

// Named, not anonymous: the library is built in unity batches.
namespace inventory_stock {

// The count a line registers by `rule`: adding counts an uncounted line as
// nought; setting sets only what was counted.
documents::InventoryCount countOfLine(const db::Recordset& line, documents::InventoryCountRule rule,
                                     const QDate& today) {
  // Null stays apart from zero because the two rules treat it differently. A quantity never typed
  // stays empty under SetStock but becomes 0 under AddToStock; a quantity typed as 0 is 0 under
  // both.
  const std::optional<Currency> counted =
      line.isNull(QStringLiteral("quantita")) ? std::nullopt
                                              : std::optional<Currency>(line.money(QStringLiteral("quantita")));
  return {.rule = rule,
          .item = line.text(QStringLiteral("articoli")),
          .ean = line.text(QStringLiteral("eanrig")),
          .counted = rule == documents::InventoryCountRule::SetStock
                         ? counted
                         : std::optional<Currency>(counted.value_or(Currency())),
          .cost = line.money(QStringLiteral("prezzo")),
          .day = today};
}

// The line marked registered with what its count moved, so that deleting
// it takes exactly that back.
bool markRegistered(db::Recordset& line, const documents::InventoryCountMoved& moved) {
  line.edit();
  line.setField(QStringLiteral("bflag1"), inv::kLineRegistered);
  // These amounts go in with the mark: a filled regqgia is what tells takeBackRegisteredLine to
  // use them instead of working the move out from the quantity.
  line.setField(QStringLiteral("regqinv"), moved.inventory);
  line.setField(QStringLiteral("regqgia"), moved.stock);
  line.setField(QStringLiteral("regvalgia"), moved.value);
  line.setField(QStringLiteral("regeinv"), moved.eanInventory);
  line.setField(QStringLiteral("regegia"), moved.eanStock);
  return line.update();
}

// Counts note lines and registered lines too, so it serves as the progress total for a loop that
// also steps over registered ones.
int lineCount(db::Database& data, const DocumentKey& key) {
  return data
      .scalar(QStringLiteral("SELECT COUNT(*) FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
              {key.company, key.year, key.number})
      .toInt();
}

}  // namespace inventory_stock

// An inventory confirmed in part passes again: its header is still unmarked, and its registered
// lines still count as lines.
std::optional<Confirmation> confirmationRefusal(db::Database& data, const DocumentKey& key) {
  const std::optional<db::Recordset> header = documents::DocumentStore(data, documents::kInventories).header(key);
  if (!header) return Confirmation::NoHeader;
  if (header->text(QStringLiteral("regis")).trimmed() == inv::kRegistered) return Confirmation::AlreadyRegistered;
  if (inventory_stock::lineCount(data, key) == 0) return Confirmation::NoLines;
  return std::nullopt;
}

// An item on two open lines counts once, a negative stock counts as held, and the join drops lines
// whose item is gone. The COALESCE on bflag1 is needed because NULL <> ? is not true in SQL, so an
// unflagged line would otherwise be missed.
int itemsHoldingStock(db::Database& data, const DocumentKey& key) {
  return data
      .scalar(QStringLiteral("SELECT COUNT(DISTINCT a.codart) FROM invmo m JOIN articoli a ON a.codart = m.articoli "
                             "WHERE m.codute = ? AND m.bannoc = ? AND m.bnumer = ? "
                             "AND COALESCE(trim(m.bflag1), '') <> ? AND COALESCE(a.qgia, 0) <> 0"),
              {key.company, key.year, key.number, inv::kLineRegistered})
      .toInt();
}

Confirmation confirmInventory(db::Database& data, const DocumentKey& key, documents::InventoryCountRule rule,
                              const QDate& today, const RunStepReport& progress, QList<LeftOutLine>* leftOut) {
  // Opened before the check, so the state checked and the writes that rely on it belong to one
  // transaction.
  db::Transaction tx(data);
  if (const std::optional<Confirmation> refused = confirmationRefusal(data, key)) return *refused;
  documents::DocumentStore store(data, documents::kInventories);
  const int total = inventory_stock::lineCount(data, key);

  documents::InventoryCountWriter counts(data);
  QList<LeftOutLine> left;
  int done = 0;
  for (auto line = store.lines(key); !line.eof(); line.moveNext(), ++done) {
    // Asked before the line is touched, with the lines already passed: for ten lines the first
    // call gets 0 of 10, the last 9 of 10.
    if (progress && !progress(done, total, line.text(QStringLiteral("descrizione")))) return Confirmation::Stopped;
    // A line registered once is never registered again.
    if (line.text(QStringLiteral("bflag1")).trimmed() == inv::kLineRegistered) continue;
    const documents::InventoryCount count = inventory_stock::countOfLine(line, rule, today);
    documents::InventoryCountMoved moved;
    switch (counts.registerCount(count, moved)) {
      case documents::InventoryCountWrite::Written: break;
      case documents::InventoryCountWrite::OutOfRange: return Confirmation::OutOfRange;
      case documents::InventoryCountWrite::Failed: return Confirmation::Failed;
      case documents::InventoryCountWrite::ItemMissing:
        // An item deleted since the count: nothing of it is moved, its
        // barcode neither, and the line waits unregistered.
        left.append({int(line.number(QStringLiteral("bns"))), count.item.trimmed()});
        // This continues the for loop, not the switch: markRegistered is skipped, while moveNext
        // and ++done still run.
        continue;
    }
    if (!inventory_stock::markRegistered(line, moved)) return Confirmation::Failed;
  }
  // The last point where the run can be stopped; after it come only the header's mark and the
  // commit.
  if (progress && !progress(total, total, QString())) return Confirmation::Stopped;
  // Registered once every line is: a line left out keeps the inventory open.
  if (left.isEmpty()) {
    std::optional<db::Recordset> header = store.header(key);
    if (!header) return Confirmation::Failed;
    header->edit();
    header->setField(QStringLiteral("regis"), inv::kRegistered);
    if (!header->update()) return Confirmation::Failed;
  }
  if (!tx.commit()) return Confirmation::Failed;
  // Filled only after the commit, so with any other result the caller's list is left as it was.
  if (leftOut) *leftOut = left;
  // With ten lines and one item gone, nine are committed and the result is LinesLeftOut; a second
  // run skips those nine and tries only the tenth.
  return left.isEmpty() ? Confirmation::Registered : Confirmation::LinesLeftOut;
}

// Opens no transaction of its own, and leaves the line itself unchanged: only the counters are
// moved back.
bool takeBackRegisteredLine(db::Database& data, const db::Recordset& line) {
  const QString item = line.text(QStringLiteral("articoli"));
  if (item.trimmed().isEmpty()) return true;
  documents::InventoryCountMoved moved;
  if (line.isNull(QStringLiteral("regqgia"))) {
    // Registered without a record of its moves: its count and its value at
    // the finished cost it was written with.
    const Currency q = line.money(QStringLiteral("quantita"));
    // A quantity of 3 at a finished cost of 2.50 takes back 3 from each quantity counter and 7.50
    // from the value.
    moved = {q, q, q.times(line.money(QStringLiteral("costof")), 4), q, q};
  } else {
    // The values are positional and must keep the order of the struct's fields: inventory, stock,
    // value, barcode inventory, barcode stock.
    moved = {line.money(QStringLiteral("regqinv")), line.money(QStringLiteral("regqgia")),
             line.money(QStringLiteral("regvalgia")), line.money(QStringLiteral("regeinv")),
             line.money(QStringLiteral("regegia"))};
  }
  return documents::InventoryCountWriter(data).takeBack(item, line.text(QStringLiteral("eanrig")), moved);
}

}  // namespace orva::stock
