/*
 * Looks up items, barcodes and price list rows for document lines, and shapes codes the way the
 * line tables keep them. resolveSoldItem checks a typed barcode before the item, because a barcode
 * alone can supply the item code. The other lookups only read and report a missing row through an
 * empty result.
 */
#include "documents/SoldItem.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

std::optional<SoldItemRefusal> resolveSoldItem(db::Database& data, const QString& item, const QString& ean,
                                               SoldItem* sold) {
  // `sold` is filled step by step, so it can hold barcode data even when the item is then refused;
  // use it only when no refusal comes back. Without a barcode its barcode fields are not touched,
  // so pass a fresh one.
  QString code = item.trimmed();
  const QString barcodeText = ean.trimmed();
  if (!barcodeText.isEmpty()) {
    auto barcode = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
    if (!barcode.seek(barcodeText)) return SoldItemRefusal::UnknownBarcode;
    const QString owner = barcode.text(QStringLiteral("codare")).trimmed();
    // With no item typed, the barcode's owner becomes the code and the comparison below passes by
    // itself.
    if (code.isEmpty()) code = owner;
    // Case does not matter: a typed "ab1" matches an owner "AB1".
    if (owner.compare(code, Qt::CaseInsensitive) != 0) return SoldItemRefusal::BarcodeOfOtherItem;
    sold->ean = barcodeText;
    sold->colour = barcode.text(QStringLiteral("colare"));
    sold->size = barcode.text(QStringLiteral("tagliare"));
  }
  if (code.isEmpty()) return SoldItemRefusal::UnknownItem;
  auto card = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (!card.seek(code)) return SoldItemRefusal::UnknownItem;
  // The code is taken from the card, so the line carries the archive's spelling and not the typed
  // one.
  sold->item = card.text(QStringLiteral("codart"));
  sold->finishedCost = card.money(QStringLiteral("cofart"));
  sold->averageCost = card.money(QStringLiteral("cosmp"));
  return std::nullopt;
}

QString firstBarcode(db::Database& data, const QString& item) {
  // Ordering by rowid makes the choice repeatable when an item has several barcodes.
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT eanare FROM codean WHERE codare = ? ORDER BY rowid LIMIT 1"),
                                 {item.trimmed()});
  return rs.eof() ? QString() : rs.text(QStringLiteral("eanare")).trimmed();
}

namespace sold_item {

// `key` must be a value of the column `index` is built on: a barcode for `keyean`, an item code
// for `codare`.
std::optional<BarcodeVariant> seekBarcode(db::Database& data, const QString& index, const QString& key) {
  auto barcode = db::Recordset::table(data, QStringLiteral("codean"), index);
  if (!barcode.seek(key)) return std::nullopt;
  return BarcodeVariant{barcode.text(QStringLiteral("eanare")), barcode.text(QStringLiteral("colare")),
                        barcode.text(QStringLiteral("tagliare"))};
}

}  // namespace sold_item

std::optional<BarcodeVariant> findBarcodeVariant(db::Database& data, const QString& ean) {
  return sold_item::seekBarcode(data, QStringLiteral("keyean"), ean.trimmed());
}

std::optional<BarcodeVariant> firstBarcodeVariant(db::Database& data, const QString& item) {
  // The item code goes to the index as given, without the trimming firstBarcode does.
  return sold_item::seekBarcode(data, QStringLiteral("codare"), item);
}

db::Recordset saleListRow(db::Database& data, const QString& item, const QString& list) {
  return db::Recordset::query(data, QStringLiteral("SELECT * FROM listi01 WHERE codart = ? AND codlis = ?"),
                              {item, list});
}

// At width 4, "AB" gains two blanks and "ABCDE" becomes "ABCD".
QString paddedCode(const QString& code, int width) { return code.leftJustified(width, u' ', true); }

QVariant invoiceLineSupplierCode(const QVariant& text) {
  bool ok = false;
  // The text becomes a true number, so " 0042" is stored as 42. "12A", a blank text and a number
  // too long for 64 bits all give Null.
  const qlonglong code = text.toString().trimmed().toLongLong(&ok);
  return ok ? QVariant(code) : QVariant();
}

}  // namespace orva::documents
