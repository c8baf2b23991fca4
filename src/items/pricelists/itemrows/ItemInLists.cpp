/*
 * Prices an item from its cost and a markup, and writes the result into the sale lists.
 * tickAndPriceLists() prepares the working columns of `listini`, while addItemToLists() takes an
 * item shaped by listedItem() and writes its rows in `listi01`. Both use priceInList(), so the
 * price shown beside a list and the one worked out while writing follow the same rule. Each
 * commits only after its last row, so a refused row ends the call with the transaction
 * uncommitted.
 */
#include "items/pricelists/itemrows/ItemInLists.h"

#include "platform/types/FixedText.h"
#include "items/pricelists/SalePrice.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/TextWidth.h"

namespace orva::items {

std::optional<Decimal> priceForZeroCell(const QString& cellText, const Decimal& cost, const Decimal& markup) {
  const QString text = cellText.trimmed();
  // A text that does not parse falls back to 0 here, so it is replaced just as an empty cell is; a
  // cell reading "12,5" returns nothing and keeps its price.
  if (!text.isEmpty() && !parseDecimal(text).value_or(Decimal()).isZero()) return std::nullopt;
  return markedUp(cost, markup);
}

ListedItem listedItem(const QString& code, const QString& description, const QString& unit, int packaging,
                      const QString& vatCode, const QString& supplierCode, const QString& supplier,
                      const QString& group, const Currency& cost) {
  ListedItem item;
  // Trimmed first, then filled again with blanks: "A12" becomes A12 and twelve blanks.
  // addItemToLists() both seeks and stores the code in this form, so changing the padding would
  // stop it from finding the rows it wrote.
  item.code = FixedText<15>(code).trimmed().leftJustified(FixedText<15>::size(), u' ');
  item.description = FixedText<35>(description).trimmed();
  item.unit = FixedText<2>(unit).trimmed();
  item.packaging = static_cast<int16_t>(packaging);
  item.vatCode = FixedText<2>(vatCode).trimmed();
  item.supplierCode = FixedText<10>(supplierCode).trimmed();
  // The list rows keep 35 characters of the supplier's name.
  item.supplier = cutToWidth(FixedText<45>(supplier).trimmed(), 35);
  item.group = FixedText<45>(group).trimmed();
  item.cost = cost;
  return item;
}

Decimal priceInList(const Currency& cost, const QVariant& markup) {
  return markedUp(cost, Decimal::fromVariant(markup));
}

bool tickAndPriceLists(db::Database& data, const Currency& cost) {
  db::Transaction tx(data);
  auto lists = db::Recordset::query(data, QStringLiteral("SELECT sel, perce, prezzo FROM listini ORDER BY codlis"));
  for (; !lists.eof(); lists.moveNext()) {
    const Decimal price = priceInList(cost, lists.field(QStringLiteral("perce")));
    lists.edit();
    lists.setField(QStringLiteral("sel"), QStringLiteral("Si"));
    lists.setField(QStringLiteral("prezzo"), price);
    if (!lists.update()) return false;
  }
  return tx.commit();
}

std::optional<int> addItemToLists(db::Database& data, const ListedItem& item, const QList<ListChoice>& lists,
                                  QDate today, const std::function<void(const ListChoice&)>& onList) {
  db::Transaction tx(data);
  auto rows = db::Recordset::table(data, QStringLiteral("listi01"), QStringLiteral("codlis"));
  int written = 0;
  for (const ListChoice& list : lists) {
    // Called before the tick is looked at, so the callback also hears of lists that are then
    // skipped.
    if (onList) onList(list);
    if (!list.ticked) continue;
    const Decimal markup = Decimal::fromVariant(list.markup);
    // A price held by the choice wins, even when it is 0; only a null or invalid one is worked out
    // from the cost.
    const Decimal price = list.price.isValid() && !list.price.isNull()
                              ? Decimal::fromVariant(list.price)
                              : priceInList(item.cost, list.markup);
    // The key fields and `dessot` are set only on a new row, which is how an existing row keeps
    // its subgroup.
    const bool there = rows.seek({list.code, item.code});
    if (there) {
      rows.edit();
    } else {
      rows.addNew();
      rows.setField(QStringLiteral("codlis"), list.code);
      rows.setField(QStringLiteral("codart"), item.code);
      rows.setField(QStringLiteral("dessot"), QStringLiteral("."));
    }
    rows.setField(QStringLiteral("desart"), item.description);
    rows.setField(QStringLiteral("umart"), item.unit);
    rows.setField(QStringLiteral("imbart"), item.packaging);
    rows.setField(QStringLiteral("ivart"), item.vatCode);
    rows.setField(QStringLiteral("datreg"), today);
    // Without a valid date the field is emptied, which also clears the date an updated row had.
    rows.setField(QStringLiteral("datval"), list.validFrom.isValid() ? QVariant(list.validFrom) : QVariant());
    rows.setField(QStringLiteral("cofart"), item.cost);
    rows.setField(QStringLiteral("codafo"), item.supplierCode);
    rows.setField(QStringLiteral("desfor"), item.supplier);
    rows.setField(QStringLiteral("desgru"), item.group);
    rows.setField(QStringLiteral("przart"), price);
    // The markup is stored even when the price came from the choice, so `przart` need not equal
    // the cost marked up by `ricart`.
    rows.setField(QStringLiteral("ricart"), markup);
    rows.setField(QStringLiteral("dsclistino"), list.description);
    if (!rows.update()) return std::nullopt;
    ++written;
  }
  if (!tx.commit()) return std::nullopt;
  // With no list ticked this is 0, which is a success and differs from the empty result of a
  // failure.
  return written;
}

}  // namespace orva::items
