/*
 * Checks the numbers typed into a purchase line and looks up the item the line names. A box's text
 * is read first, and numberRefusal explains a failed reading; the cost limits and the line total
 * are then tested on the numbers. An empty CostRefusal means the check passed.
 */
#include "documents/PurchaseNumbers.h"

#include <utility>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::documents {

std::optional<Decimal> purchaseBoxNumber(const QString& text) {
  // The value comes back unrounded: the range is tested here, but decimals beyond those of an
  // amount are kept.
  const std::optional<Decimal> value = parseDecimal(text);
  if (!value || !value->fitsCurrency()) return std::nullopt;
  return value;
}

CostRefusal numberRefusal(PurchaseBox box, const QString& text) {
  // Call this only after purchaseBoxNumber gave nothing, because any text that parses is reported
  // as too large.
  return {box, parseDecimal(text) ? CostFault::TooLarge : CostFault::NotNumeric};
}

CostRefusal checkCostLimits(const CostNumbers& n) {
  using F = CostFault;
  const Decimal wholeDiscount(100);
  const std::pair<PurchaseBox, const Decimal*> costs[] = {
      {PurchaseBox::Base, &n.base}, {PurchaseBox::Levy, &n.levy}, {PurchaseBox::Finished, &n.finished}};
  const std::pair<PurchaseBox, const Decimal*> discounts[] = {{PurchaseBox::Discount1, &n.discount1},
                                                              {PurchaseBox::Discount2, &n.discount2},
                                                              {PurchaseBox::Discount3, &n.discount3}};
  // The order decides which box gets the focus: a second discount of 120 with a levy of -1 reports
  // the discount. A discount of exactly 100 passes.
  if (n.base.isNegative()) return {PurchaseBox::Base, F::Negative};
  for (const auto& [box, value] : discounts)
    if (*value > wholeDiscount) return {box, F::DiscountAbove100};
  for (const auto& [box, value] : costs)
    if (value->isNegative()) return {box, F::Negative};
  return {};
}

CostRefusal checkLineTotal(const Decimal& finished, const Decimal& quantity, PurchaseBox quantityBox) {
  if ((finished * quantity).fitsCurrency()) return {};
  // The factors are compared without their signs, so a huge negative quantity is still the one
  // named. When they are equal, the final cost is named.
  const Decimal absFinished = finished.isNegative() ? -finished : finished;
  const Decimal absQuantity = quantity.isNegative() ? -quantity : quantity;
  return {absQuantity > absFinished ? quantityBox : PurchaseBox::Finished, CostFault::TotalTooLarge};
}

std::optional<PurchaseItem> purchaseItemOf(db::Database& data, const QString& code) {
  PurchaseItem item;
  // An empty or text code is a success with the defaults and an empty `code`, so a caller must not
  // copy that over a text line's own code. Nothing at all means the code was looked for and not
  // found.
  if (code.isEmpty() || code.startsWith(u' ')) return item;
  auto rs = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (!rs.seek(code)) return std::nullopt;
  item.code = rs.text(QStringLiteral("codart"));
  item.pack = int(rs.number(QStringLiteral("imbart")));
  item.type = rs.text(QStringLiteral("tipart"));
  item.group = rs.text(QStringLiteral("desgru"));
  return item;
}

}  // namespace orva::documents
