/*
 * Writes an item and the copies of its data that other tables hold, in one transaction. saveItem()
 * settles the VAT code, decides between adding and rewriting the row, and lets setItemFields()
 * fill it; the barcode rows, the price-list rows and the counter follow in that order. The commit
 * is the last step on both paths that keep anything, the complete save and the item without
 * barcodes. A return before it leaves the transaction uncommitted, and the status tells the caller
 * why.
 */
#include "items/card/ItemSave.h"

#include "documents/TypedVatCode.h"
#include "items/card/NewItemCode.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/TextWidth.h"

namespace orva::items {

namespace item_save_detail {

constexpr int kItemSupplierWidth = 35;
// Used for the supplier in both `codean` and `listi01`; a name of 40 characters is whole there but
// cut to 35 in `articoli`.
constexpr int kSupplierWidth = 45;
constexpr int kBarcodeDescriptionWidth = 35;

// An empty optional becomes an invalid QVariant, which is stored as Null and not as 0.
QVariant optionalInt(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant optionalMoney(const std::optional<Currency>& v) { return v ? v->toVariant() : QVariant(); }
// Not sold from the vans is stored as a blank, not as the "N" that `dep` uses.
QString vanSale(const ItemEntry& item) { return item.tv ? QStringLiteral("S") : QStringLiteral(" "); }

// The fields of the item row, in the order the card has always written them.
void setItemFields(db::Recordset& rs, const ItemEntry& item, bool added) {
  const auto set = [&rs](const char* name, const QVariant& value) { rs.setField(QString::fromLatin1(name), value); };
  // Only a new row gets its code and zeroed counters. A rewrite leaves both alone, so the stock
  // history survives and the code keeps its stored spelling.
  if (added) {
    set("codart", item.codart);
    for (const char* counter : {"qinv", "qven", "qacq", "qgia", "qres"}) set(counter, 0.0);
  }
  set("qtario", item.qtario.toVariant());
  set("desart", item.desart);
  set("umart", item.umart);
  set("umvrt", item.umvrt);
  set("imbart", optionalInt(item.imbart));
  set("ivart", item.ivart);
  if (item.datreg.isValid()) {
    set("datreg", item.datreg);
    set("datval", item.datreg);
  }
  set("cobart", item.cobart.toVariant());
  set("sc1art", item.sc1art.toVariant());
  set("sc2art", item.sc2art.toVariant());
  set("sc3art", item.sc3art.toVariant());
  set("cofart", item.cofart.toVariant());
  set("conai", optionalMoney(item.conai));
  set("scomag", item.scomag);
  // The average cost is never left at zero or below: the finished cost
  // stands for it.
  set("cosmp", (item.cosmp > Currency() ? item.cosmp : item.cofart).toVariant());
  set("tipart", item.tipart);
  // On a rewrite `qgia` has not been set above, so this reads the stored stock: 3 keeps `valgia`,
  // while 0 or -2 resets it.
  const bool noStock = added || rs.money(QStringLiteral("qgia")) <= Currency();
  if (noStock) set("valgia", 0.0);
  set("desfor", cutToWidth(item.desfor, kItemSupplierWidth));
  set("desgru", item.desgru);
  set("colore", item.colore);
  set("codafo", item.codafo);
  set("fl2art", item.fl2art);
  set("tipges", item.tipges);
  set("codartcli", item.codartcli);
  set("codartcl2", item.codartcl2);
  set("slott", item.slott);
  set("scomin", item.scomin.toVariant());
  set("codfor", item.codfor);
  set("codgru", item.codgru);
  set("tv", vanSale(item));
  set("fl3art", item.fl3art ? QStringLiteral("N") : QStringLiteral("S"));
  set("dep", item.dep ? QStringLiteral("S") : QStringLiteral("N"));
}

// Equality is by orvaCompare() and not by ==, so a code can match the card's own without being
// spelled identically.
bool sameCode(const QString& a, const QString& b) { return db::orvaCompare(a, b) == 0; }

}  // namespace item_save_detail

ItemSaveResult saveItem(db::Database& data, const ItemSaveRequest& request) {
  using namespace item_save_detail;
  ItemEntry item = request.item;
  ItemSaveResult result;
  // Only the status and the error are set here: `added` may already be true in a failed result, so
  // callers must look at the status first.
  const auto failed = [&data, &result](const QString& why) {
    result.status = ItemSaveStatus::Failed;
    result.error = why.isEmpty() ? data.lastError() : why;
    return result;
  };

  db::Transaction tx(data);
  // Checked where it is written: a rate deleted meanwhile is not taken.
  const std::optional<QString> vat = documents::typedVatCode(data, item.ivart);
  if (!vat) {
    result.status = ItemSaveStatus::UnknownVat;
    return result;
  }
  item.ivart = *vat;  // as the table writes it
  {
    auto rs = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
    const bool found = rs.seek(item.codart);
    // A search error must not pass for a missing item, or the code below would go on to add a row.
    if (!found && !rs.lastError().isEmpty()) return failed(rs.lastError());
    // With own code A1 and B2 typed, an existing B2 is refused, and a free B2 is added while A1
    // stays. A blank own code makes every row found a refusal.
    const bool own = !request.ownCode.trimmed().isEmpty() && sameCode(item.codart, request.ownCode);
    if (found && !own) {
      result.status = ItemSaveStatus::CodeTaken;
      return result;
    }
    // Decided by the search and not by the own code: an item deleted since the card opened it is
    // added again.
    result.added = !found;
    if (result.added) rs.addNew();
    else rs.edit();
    setItemFields(rs, item, result.added);
    if (!rs.update()) return failed(rs.lastError());
  }

  const QVariant barcodes =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM codean WHERE codare = ?"), {item.codart});
  // An invalid result means the count could not be read, which is different from a count of 0.
  if (!barcodes.isValid()) return failed({});
  if (barcodes.toInt() == 0) {
    // The item row is kept although the copies are skipped. A requested counter is not moved here;
    // the card stays in mode "N", so its next save asks for it again.
    if (!tx.commit()) return failed({});
    result.status = ItemSaveStatus::NoBarcode;
    return result;
  }
  if (!data.exec(QStringLiteral("UPDATE codean SET desart = ?, codafo = ?, desfor = ? WHERE codare = ?"),
                 {cutToWidth(item.desart, kBarcodeDescriptionWidth), item.codafo,
                  cutToWidth(item.barcodeSupplier, kSupplierWidth), item.codart})) {
    return failed({});
  }

  // The list's `umart` takes the sale unit `umvrt`, not the item's purchase unit. The values must
  // stay in the order of the placeholders.
  if (!data.exec(QStringLiteral("UPDATE listi01 SET desart = ?, desfor = ?, codafo = ?, umart = ?, tipges = ?, "
                                "desgru = ?, imbart = ?, ivart = ?, tv = ? WHERE codart = ?"),
                 {item.desart, cutToWidth(item.desfor, kSupplierWidth), item.codafo, item.umvrt, item.tipges, item.desgru,
                  optionalInt(item.imbart), item.ivart, vanSale(item), item.codart})) {
    return failed({});
  }
  // Lists whose header asks for it follow the item's finished cost.
  if (!data.exec(QStringLiteral("UPDATE listi01 SET cofart = ? WHERE codart = ? AND codlis IN "
                                "(SELECT codlis FROM listini WHERE agcos = 'S')"),
                 {item.cofart.toVariant(), item.codart})) {
    return failed({});
  }
  const QVariant lastList = data.scalar(
      QStringLiteral("SELECT codlis FROM listi01 WHERE codart = ? ORDER BY rowid DESC LIMIT 1"), {item.codart});
  if (lastList.isValid() && !lastList.isNull()) result.lastPriceList = lastList.toString();

  if (request.counter) {
    // Code "00042" gives the counter 42, while "A12" gives no number and leaves it unchanged. A
    // counter failure returns before the commit, so the item is not kept either.
    if (const auto number = counterNumberOfCode(item.codart)) {
      result.counter = documents::Numbering(data).afterSave(*request.counter, *number);
      if (result.counter == documents::CounterChange::Failed) return failed({});
    } else {
      result.counter = documents::CounterChange::Unchanged;
    }
  }
  if (!tx.commit()) return failed({});
  result.status = ItemSaveStatus::Saved;
  return result;
}

}  // namespace orva::items
