#include "sales/creditnotes/CreditNoteStock.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

namespace credit_note_stock {

bool sameCode(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

}  // namespace credit_note_stock

bool returnGoods(db::Database& data, const ReturnedGoods& goods) {
  if (goods.ean.trimmed().isEmpty() || goods.quantity.isZero()) return true;
  auto barcode = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!barcode.seek(goods.ean.trimmed())) return true;
  db::Transaction tx(data);
  auto card = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  const QString item = goods.item.trimmed().isEmpty() ? barcode.text(QStringLiteral("codare")) : goods.item;
  if (card.seek(item.trimmed())) {
    const Currency q = goods.quantity;
    card.edit();
    card.setField(QStringLiteral("qven"), card.money(QStringLiteral("qven")) - q);
    card.setField(QStringLiteral("qgia"), card.money(QStringLiteral("qgia")) + q);
    card.setField(QStringLiteral("valgia"), card.money(QStringLiteral("valgia")) + q * card.money(QStringLiteral("cosmp")));
    if (!card.update()) return false;
  }
  barcode.edit();
  barcode.setField(QStringLiteral("even"), barcode.money(QStringLiteral("even")) - goods.quantity);
  barcode.setField(QStringLiteral("egia"), barcode.money(QStringLiteral("egia")) + goods.quantity);
  if (!barcode.update()) return false;
  return tx.commit();
}

std::vector<ReturnedGoods> returnMovesForLine(const std::optional<ReturnedGoods>& before,
                                              const std::optional<ReturnedGoods>& after) {
  using credit_note_stock::sameCode;
  std::vector<ReturnedGoods> moves;
  if (before && after && sameCode(before->item, after->item) && sameCode(before->ean, after->ean)) {
    const Currency difference = after->quantity - before->quantity;
    if (!difference.isZero()) moves.push_back({after->item, after->ean, difference});
    return moves;
  }
  if (before && !before->quantity.isZero()) moves.push_back({before->item, before->ean, -before->quantity});
  if (after && !after->quantity.isZero()) moves.push_back(*after);
  return moves;
}

std::optional<ReturnedGoods> returnedByLine(const db::Recordset& line) {
  if (line.text(QStringLiteral("tipmov")).trimmed() != QStringLiteral("AR")) return std::nullopt;
  return ReturnedGoods{line.text(QStringLiteral("articoli")), line.text(QStringLiteral("eanrig")),
                       line.money(QStringLiteral("quantita"))};
}

}  // namespace orva::sales
