#include "stock/InventoryStock.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Decimal.h"

namespace orva::stock {

using documents::DocumentKey;
namespace inv = documents::inventory;

// Named, not anonymous: the library is built in unity batches.
namespace inventory_stock {

// What one registration moved, as the line keeps it.
struct Moved {
  Currency inventory, stock, value;  // the item's `qinv`, `qgia`, `valgia`
  Currency eanInventory, eanStock;   // the barcode's `einv`, `egia`
};

bool applyToItem(db::Recordset& item, const QString& mode, const std::optional<Currency>& counted, Currency cost,
                 const QDate& today, Moved& moved) {
  item.edit();
  item.setField(QStringLiteral("datainv"), today);
  if (counted) {
    const Currency q = *counted;
    const Currency value = q.times(cost, 2);
    const Currency qinv = item.money(QStringLiteral("qinv"));
    const Currency qgia = item.money(QStringLiteral("qgia"));
    const Currency valgia = item.money(QStringLiteral("valgia"));
    Currency newInv, newGia, newVal;
    if (mode == u"Z") {
      // Returns left the stock as sales did: counted + sold + returned -
      // received, so that the recount finds the count again.
      newInv = q + item.money(QStringLiteral("qven")) + item.money(QStringLiteral("qres")) -
               item.money(QStringLiteral("qacq"));
      newGia = q;
      newVal = value;
    } else {
      newInv = qinv + q;
      newGia = qgia + q;
      newVal = valgia + value;
    }
    moved.inventory = newInv - qinv;
    moved.stock = newGia - qgia;
    moved.value = newVal - valgia;
    item.setField(QStringLiteral("qinv"), newInv);
    item.setField(QStringLiteral("qgia"), newGia);
    item.setField(QStringLiteral("valgia"), newVal);
  }
  return item.update();
}

bool applyToBarcode(db::Recordset& code, const QString& mode, Currency q, Moved& moved) {
  const Currency einv = code.money(QStringLiteral("einv"));
  const Currency egia = code.money(QStringLiteral("egia"));
  const Currency newInv = mode == u"Z" ? q + code.money(QStringLiteral("even")) + code.money(QStringLiteral("eres")) -
                                             code.money(QStringLiteral("eacq"))
                                       : einv + q;
  const Currency newGia = mode == u"Z" ? q : egia + q;
  moved.eanInventory = newInv - einv;
  moved.eanStock = newGia - egia;
  code.edit();
  code.setField(QStringLiteral("einv"), newInv);
  code.setField(QStringLiteral("egia"), newGia);
  return code.update();
}

}  // namespace inventory_stock

Confirmation confirmInventory(db::Database& data, const DocumentKey& key, const QString& mode, const QDate& today,
                              const RunStepReport& progress, QList<LeftOutLine>* leftOut) {
  using namespace inventory_stock;
  db::Transaction tx(data);
  documents::DocumentStore store(data, documents::kInventories);
  {
    const std::optional<db::Recordset> header = store.header(key);
    if (!header) return Confirmation::NoHeader;
    if (header->text(QStringLiteral("regis")).trimmed() == inv::kRegistered) return Confirmation::AlreadyRegistered;
  }
  const int total = data.scalar(QStringLiteral("SELECT COUNT(*) FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
                                {key.company, key.year, key.number})
                        .toInt();
  if (total == 0) return Confirmation::NoLines;

  auto items = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  auto codes = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  QList<LeftOutLine> left;
  int done = 0;
  for (auto line = store.lines(key); !line.eof(); line.moveNext(), ++done) {
    if (progress && !progress(done, total, line.text(QStringLiteral("descrizione")))) return Confirmation::Stopped;
    // A line registered once is never registered again.
    if (line.text(QStringLiteral("bflag1")).trimmed() == inv::kLineRegistered) continue;
    const QString item = line.text(QStringLiteral("articoli"));
    const bool itemOnFile = !item.trimmed().isEmpty() && items.seek(documents::paddedCode(item, 15));
    // An item deleted since the count: nothing of it is moved, its barcode
    // neither, and the line waits unregistered.
    if (!item.trimmed().isEmpty() && !itemOnFile) {
      if (!items.lastError().isEmpty()) return Confirmation::Failed;
      left.append({int(line.number(QStringLiteral("bns"))), item.trimmed()});
      continue;
    }
    const std::optional<Currency> counted =
        line.isNull(QStringLiteral("quantita")) ? std::nullopt
                                                : std::optional<Currency>(line.money(QStringLiteral("quantita")));
    // "A" adds every line, an uncounted one as nought; "Z" sets only what
    // was counted.
    const std::optional<Currency> applied = mode == u"Z" ? counted : std::optional<Currency>(counted.value_or(Currency()));
    Moved moved;
    if (itemOnFile && !applyToItem(items, mode, applied, line.money(QStringLiteral("prezzo")), today, moved))
      return Confirmation::Failed;
    const QString ean = line.text(QStringLiteral("eanrig")).trimmed();
    if (applied && !ean.isEmpty() && codes.seek(documents::paddedCode(ean, 13)) &&
        !applyToBarcode(codes, mode, *applied, moved))
      return Confirmation::Failed;
    line.edit();
    line.setField(QStringLiteral("bflag1"), inv::kLineRegistered);
    line.setField(QStringLiteral("regqinv"), moved.inventory);
    line.setField(QStringLiteral("regqgia"), moved.stock);
    line.setField(QStringLiteral("regvalgia"), moved.value);
    line.setField(QStringLiteral("regeinv"), moved.eanInventory);
    line.setField(QStringLiteral("regegia"), moved.eanStock);
    if (!line.update()) return Confirmation::Failed;
  }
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
  if (leftOut) *leftOut = left;
  return left.isEmpty() ? Confirmation::Registered : Confirmation::LinesLeftOut;
}

bool takeBackRegisteredLine(db::Database& data, const db::Recordset& line) {
  using namespace inventory_stock;
  const QString item = line.text(QStringLiteral("articoli"));
  if (item.trimmed().isEmpty()) return true;
  Moved moved;
  if (line.isNull(QStringLiteral("regqgia"))) {
    // Registered without a record of its moves: its count and its value at
    // the finished cost it was written with.
    const Currency q = line.money(QStringLiteral("quantita"));
    moved = {q, q, q.times(line.money(QStringLiteral("costof")), 4), q, q};
  } else {
    moved = {line.money(QStringLiteral("regqinv")), line.money(QStringLiteral("regqgia")),
             line.money(QStringLiteral("regvalgia")), line.money(QStringLiteral("regeinv")),
             line.money(QStringLiteral("regegia"))};
  }
  auto items = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (items.seek(documents::paddedCode(item, 15))) {
    const Currency stock = items.money(QStringLiteral("qgia")) - moved.stock;
    const Currency value = items.money(QStringLiteral("valgia")) - moved.value;
    items.edit();
    items.setField(QStringLiteral("qinv"), items.money(QStringLiteral("qinv")) - moved.inventory);
    items.setField(QStringLiteral("qgia"), stock);
    items.setField(QStringLiteral("valgia"), value);
    // The average cost follows the value only while there is stock to share
    // it: none, or less than none, leaves it as it was.
    if (stock > Currency())
      items.setField(QStringLiteral("cosmp"), Decimal::quotient(Decimal(value), Decimal(stock), 4).toCurrency());
    if (!items.update()) return false;
  } else if (!items.lastError().isEmpty()) {
    return false;
  }
  // The barcode gives back what it took, whether or not its item is still there.
  const QString ean = line.text(QStringLiteral("eanrig")).trimmed();
  if (ean.isEmpty()) return true;
  auto codes = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!codes.seek(documents::paddedCode(ean, 13))) return true;
  codes.edit();
  codes.setField(QStringLiteral("einv"), codes.money(QStringLiteral("einv")) - moved.eanInventory);
  codes.setField(QStringLiteral("egia"), codes.money(QStringLiteral("egia")) - moved.eanStock);
  codes.setField(QStringLiteral("flagean"), QStringLiteral("S"));
  return codes.update();
}

}  // namespace orva::stock
