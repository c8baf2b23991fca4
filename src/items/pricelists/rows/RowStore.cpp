/*
 * Reads an item for the entry line and stores a priced row in `listi01`. storeRow looks the item
 * up again instead of relying on an earlier entryItem, so the row takes the item's data as it is
 * at the time of writing. The item and the VAT code are checked before the row is touched, and
 * each early return leaves the transaction uncommitted.
 */
#include "items/pricelists/rows/RowStore.h"

#include "documents/TypedVatCode.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items::pricerows {

std::optional<EntryItem> entryItem(db::Database& data, const QString& code) {
  if (code.trimmed().isEmpty()) return std::nullopt;
  auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (!item.seek(code)) return std::nullopt;
  EntryItem out;
  // The code comes from the record found, not from the typed text, as storeRow also does for its
  // key.
  out.code = item.text(QStringLiteral("codart"));
  out.description = item.text(QStringLiteral("desart"));
  out.unit = item.text(QStringLiteral("umart"));
  out.vatCode = item.text(QStringLiteral("ivart"));
  out.cost = item.money(QStringLiteral("cofart"));
  return out;
}

RowStored storeRow(db::Database& data, const RowEntry& entry) {
  if (entry.item.trimmed().isEmpty()) return RowStored::UnknownItem;
  db::Transaction tx(data);
  auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (!item.seek(entry.item)) return RowStored::UnknownItem;
  const QString code = item.text(QStringLiteral("codart"));
  // Checked where it is written: a rate deleted meanwhile is not taken.
  const std::optional<QString> vat = documents::typedVatCode(data, entry.vatCode);
  if (!vat) return RowStored::UnknownVat;

  auto row = db::Recordset::table(data, QStringLiteral("listi01"), QStringLiteral("codlis"));
  // Kept in a variable because it decides two things: whether to edit or add now, and whether to
  // answer Updated or Added after the commit. The key is the list followed by the item's own code.
  const bool there = row.seek({entry.list, code});
  if (there) {
    row.edit();
  } else {
    row.addNew();
    row.setField(QStringLiteral("codlis"), entry.list);
    row.setField(QStringLiteral("codart"), code);
  }
  // The item's own data, as the items hold it.
  for (const char* field : {"cofart", "desart", "desfor", "codafo", "umart"}) {
    const QString name = QString::fromLatin1(field);
    row.setField(name, item.field(name));
  }
  // The entry's checked VAT code goes in, not the item's `ivart`, which is why that field is
  // missing from the copied ones.
  row.setField(QStringLiteral("ivart"), *vat);
  for (const char* field : {"tipges", "desgru", "imbart"}) {
    const QString name = QString::fromLatin1(field);
    row.setField(name, item.field(name));
  }
  row.setField(QStringLiteral("przart"), entry.price);
  row.setField(QStringLiteral("ricart"), entry.markup);
  // An invalid date is written as a null value, which also clears a date the row had before.
  row.setField(QStringLiteral("datval"), entry.validFrom.isValid() ? QVariant(entry.validFrom) : QVariant());
  row.setField(QStringLiteral("przpub"), entry.publicPrice);
  row.setField(QStringLiteral("scopro"), entry.discount);
  row.setField(QStringLiteral("przpro"), entry.discounted);
  if (!row.update() || !tx.commit()) return RowStored::Refused;
  return there ? RowStored::Updated : RowStored::Added;
}

}  // namespace orva::items::pricerows
