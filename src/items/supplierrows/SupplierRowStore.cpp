/*
 * Writes and deletes single rows of listi02. A write looks up the item, the VAT code and the list
 * header first, then finds or adds the row and fills it, all inside one transaction. The refusals
 * return before the row is touched, so refused input leaves the table as it was.
 */
#include "items/supplierrows/SupplierRowStore.h"

#include "documents/TypedVatCode.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace supplier_row_store {

const QString kRows = QStringLiteral("listi02");

// The fields a row copies from the item card as they are there.
constexpr const char* kItemFields[] = {"desart", "desfor", "codafo", "umart", "tipges", "desgru", "imbart", "tv"};

}  // namespace supplier_row_store

// Longer codes are cut to 15 characters; "AB12" gets eleven trailing blanks.
QString paddedItemCode(const QString& code) { return code.left(15).leftJustified(15, u' '); }

SupplierRowWrite writeSupplierRow(db::Database& data, const SupplierRowValues& v) {
  using namespace supplier_row_store;
  if (!v.cost.ok()) return SupplierRowWrite::Failed;
  const QString code = paddedItemCode(v.item);
  db::Transaction tx(data);
  auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (!item.seek(code)) return SupplierRowWrite::NoItem;
  // Checked where it is written: a rate deleted meanwhile is not taken.
  const std::optional<QString> vat = documents::typedVatCode(data, v.vat.left(2));
  if (!vat) return SupplierRowWrite::UnknownVat;
  auto header = db::Recordset::table(data, QStringLiteral("fistini"), QStringLiteral("codlis"));
  // A list without a header row stores a Null description instead of stopping the write.
  const QVariant listName = header.seek(v.list) ? header.field(QStringLiteral("dsclistino")) : QVariant();

  auto row = db::Recordset::table(data, kRows, QStringLiteral("codlis"));
  // The key follows the unique index of list and item, so a second write of the same item changes
  // its row instead of adding another.
  const bool added = !row.seek({v.list, code});
  if (added) {
    row.addNew();
    row.setField(QStringLiteral("codlis"), v.list);
    row.setField(QStringLiteral("codart"), code);
  } else {
    row.edit();
  }
  const SupplierRowCost& c = v.cost;
  row.setField(QStringLiteral("cobart"), c.base);
  row.setField(QStringLiteral("sc1art"), c.discount1);
  row.setField(QStringLiteral("sc2art"), c.discount2);
  row.setField(QStringLiteral("sc3art"), c.discount3);
  row.setField(QStringLiteral("scomag"), v.goods.left(5));
  row.setField(QStringLiteral("Conan"), c.levy);
  row.setField(QStringLiteral("cofart"), c.finished);
  // Copied on every write, not just the first, so rewriting a row also takes up later changes to
  // the item card.
  for (const char* f : kItemFields) {
    const QString name = QString::fromLatin1(f);
    row.setField(name, item.field(name));
  }
  row.setField(QStringLiteral("ivart"), *vat);
  row.setField(QStringLiteral("datval"), v.valid);
  row.setField(QStringLiteral("dsclistino"), listName);
  if (!row.update() || !tx.commit()) return SupplierRowWrite::Failed;
  return added ? SupplierRowWrite::Added : SupplierRowWrite::Changed;
}

bool deleteSupplierRow(db::Database& data, const QString& list, const QString& item) {
  db::Transaction tx(data);
  // The row counts as deleted only once the commit succeeds too.
  return data.exec(QStringLiteral("DELETE FROM listi02 WHERE codlis = ? AND codart = ?"), {list, item}) && tx.commit();
}

}  // namespace orva::items
