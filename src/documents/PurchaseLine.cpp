/*
 * Turns one purchase line into what the rest of the program stores or moves: its amount, its table
 * fields, the goods it brings in and the cost update for its item. purchaseLineAmount prices the
 * quantity that amountQuantity picks, and its result is the total purchaseLineFields expects. The
 * goods and the cost update can each start from a line in memory or from a stored row, and both
 * routes must give the same values. Nothing here writes to the database.
 */
#include "documents/PurchaseLine.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentVariants.h"
#include "documents/LineTotal.h"
#include "documents/SoldItem.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

// In the two other modes a received quantity that is not zero wins, a negative one included. With
// 10 ordered and 0 received, Received prices 0 and ReceivedElseOrdered prices 10; once 3 have
// come, both price 3.
Currency PurchaseLine::amountQuantity() const {
  if (amountOn == AmountQuantity::Received || !received.isZero()) return received;
  return ordered;
}

// In this state amountQuantity() gives zero, so a computed amount would be zero and would wipe out
// the stored one.
bool PurchaseLine::keepsStoredAmount() const {
  return amountOn == AmountQuantity::ReceivedElseOrderedKept && received.isZero() && ordered.isZero();
}

Currency purchaseLineAmount(const PurchaseLine& line, const DocumentVariants& rules) {
  // The cost keeps five decimals: the product is taken exactly and rounded once.
  const LineTotalRule& rule = line.textLine() ? rules.textLine : rules.itemLine;
  // The cost must not pass through Currency first, which holds four decimals: 3 x 1.23456 is
  // 3.70368, while 3 x 1.2346 would already be 3.7038.
  const Decimal amount = Decimal(line.amountQuantity()) * line.finishedCost;
  // The same 3.70368 becomes 3.70 under a rule that rounds the amount and 3.7037 under one that
  // does not.
  return amount.rounded(rule.roundAmount ? 2 : 4).toCurrency();
}

FieldValues purchaseLineFields(const PurchaseLine& line, Currency total) {
  FieldValues f;
  f.set(QStringLiteral("articoli"), paddedCode(line.item, 15))
      .set(QStringLiteral("bdator"), QVariant(line.date))
      .set(QStringLiteral("unitam"), line.unit);
  // Only a null text falls back to the first unit; a text that is empty but not null is stored as
  // it is.
  if (line.secondUnit)
    f.set(QStringLiteral("unitamod"), line.secondUnitTyped.isNull() ? line.unit : line.secondUnitTyped);
  // Both costs go in as doubles because a Currency would lose their fifth decimal. For the
  // packages, 4 ordered with a pack of 6 store 24 in `colli`.
  f.set(QStringLiteral("imballo"), line.pack)
      .set(QStringLiteral("costob"), QVariant(line.baseCost.toDouble()))
      .set(QStringLiteral("sc1ord"), line.discount1)
      .set(QStringLiteral("sc2ord"), line.discount2)
      .set(QStringLiteral("sc3ord"), line.discount3)
      .set(QStringLiteral("bflag2"), line.goodsDiscount)
      .set(QStringLiteral("costof"), QVariant(line.finishedCost.toDouble()))
      .set(QStringLiteral("conai"), line.levy)
      .set(QStringLiteral("quantita"), line.ordered)
      .set(QStringLiteral("colli"), line.ordered * Currency::fromInt(line.pack))
      .set(QStringLiteral("quanci"), line.received)
      .set(QStringLiteral("collic"), line.received)
      .set(QStringLiteral("lotto"), line.lot)
      .set(QStringLiteral("descrizione"), line.description)
      .set(QStringLiteral("iva"), line.vat)
      .set(QStringLiteral("codafo"), line.supplierCode)
      .set(QStringLiteral("bflag1"), QStringLiteral(""))
      .set(QStringLiteral("bflag3"), line.itemType)
      .set(QStringLiteral("desgru"), line.group.leftJustified(45, u' ', true))
      .set(QStringLiteral("eanrig"), line.ean);
  // Leaving the field out, rather than setting it to zero, is what lets the stored amount survive
  // the write.
  if (!line.keepsStoredAmount()) f.set(QStringLiteral("totrig"), total);
  return f.set(QStringLiteral("dscfornitore"), line.supplierName.left(35))
      .set(QStringLiteral("tipmov"), line.textLine() ? line_kind::kText : line_kind::kItem);
}

std::optional<LineStock> receivedGoodsOf(const PurchaseLine& line) {
  // Only a text line is turned away: an item line with an empty code or nothing received still
  // gives an entry.
  if (line.textLine()) return std::nullopt;
  return LineStock{line.item, line.ean, line.received, line.finishedCost.toCurrency()};
}

std::optional<LineStock> storedReceivedStock(const db::Recordset& line) {
  // A stored row is judged by its line kind, not by a leading blank in the code, since an item
  // line without an item is stored with an all-blank code.
  if (line.text(QStringLiteral("tipmov")).trimmed() != line_kind::kItem) return std::nullopt;
  return LineStock{line.text(QStringLiteral("articoli")), line.text(QStringLiteral("eanrig")),
                   line.money(QStringLiteral("quanci")), line.money(QStringLiteral("costof"))};
}

ItemCostUpdate itemCostUpdateOf(const PurchaseLine& line, const QString& stockSwitch, bool updatesCosts,
                                Currency quantity, Currency previousCost, DiscountOrder order) {
  const bool crossed = order == DiscountOrder::Crossed;
  ItemCostUpdate u;
  u.stockSwitch = stockSwitch;
  u.item = line.item;
  u.quantity = quantity;
  u.cost = line.finishedCost.toCurrency();
  u.previousCost = previousCost;
  u.baseCost = line.baseCost.toCurrency();
  // Crossed discounts of 10, 5 and 2 reach the item as 5, 10 and 2.
  u.discount1 = crossed ? line.discount2 : line.discount1;
  u.discount2 = crossed ? line.discount1 : line.discount2;
  u.discount3 = line.discount3;
  u.conai = line.levy;
  u.discountText = line.goodsDiscount;
  u.updatesCosts = updatesCosts;
  return u;
}

ItemCostUpdate storedItemCostUpdate(const db::Recordset& line, const QString& stockSwitch, bool updatesCosts,
                                    Currency quantity, Currency previousCost, DiscountOrder order) {
  // Only the fields itemCostUpdateOf reads are filled. If it starts to read another one, load it
  // here too, or stored lines will hand the item that field's default.
  PurchaseLine l;
  l.item = line.text(QStringLiteral("articoli"));
  l.finishedCost = line.decimal(QStringLiteral("costof"));
  l.baseCost = line.decimal(QStringLiteral("costob"));
  l.discount1 = line.money(QStringLiteral("sc1ord"));
  l.discount2 = line.money(QStringLiteral("sc2ord"));
  l.discount3 = line.money(QStringLiteral("sc3ord"));
  l.levy = line.money(QStringLiteral("conai"));
  l.goodsDiscount = line.text(QStringLiteral("bflag2"));
  return itemCostUpdateOf(l, stockSwitch, updatesCosts, quantity, previousCost, order);
}

}  // namespace orva::documents
