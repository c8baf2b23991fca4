/*
 * Holds the price arithmetic of the sale lists: markup on cost, discount, VAT and raising to a
 * cent step. Small functions on Decimal do one step each, and rowPrices, generatedPrices and
 * subgroupPublicPrice chain them with different rounding. calco wraps rowPrices for prices held as
 * text, and raiseListPrices applies raisedPrices to stored rows in one transaction. VAT rates come
 * either from the `aliquote` table or from the VAT code read as a number, so the two sources must
 * not be swapped.
 */
#include "items/pricelists/SalePrice.h"

#include <QHash>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Val.h"

namespace orva::items {

namespace sale_price_detail {

// The second decimal digit of a price's fraction rounded to 2 decimals.
int centsDigit(const Decimal& price) {
  // Rounded to cents first, so a third decimal can change the digit: 12.348 counts as .35 and
  // gives 5.
  const Decimal fraction = (price - price.floor()).rounded(2);
  return static_cast<int>((fraction * 100).units() % 10);
}

// Blank text and text that does not parse both count as 0.
Decimal number(const QString& text) {
  if (text.trimmed().isEmpty()) return {};
  return parseDecimal(text).value_or(Decimal());
}

}  // namespace sale_price_detail

Decimal markedUp(const Decimal& cost, const Decimal& markupPercent) { return cost + cost.percent(markupPercent); }

// The percent is rounded to a whole number before use: 12.4 typed on a cost of 10 adds 12 percent
// and gives 11.20.
Currency markedUpByWholePercent(Currency cost, const Decimal& typedMarkupPercent) {
  const Decimal whole = typedMarkupPercent.rounded(0);
  return cost + Decimal(cost).percent(whole).toCurrency();
}

Decimal withVat(const Decimal& amount, const Decimal& vatPercent) { return amount + amount.percent(vatPercent); }

Decimal lessDiscount(const Decimal& price, const Decimal& discountPercent) {
  return price - price.percent(discountPercent);
}

// Numbers other than 5 and 10 mean no step.
CentStep centStepOf(int cents) {
  if (cents == 5) return CentStep::Five;
  if (cents == 10) return CentStep::Ten;
  return CentStep::None;
}

// Raises and never lowers. With step Five 1.42 becomes 1.45 and 1.47 becomes 1.50; with step Ten
// 1.45 becomes 1.50. Whole cents are added, so a third decimal in the price is carried through.
Decimal raiseToCentStep(const Decimal& price, CentStep step) {
  if (step == CentStep::None) return price;
  const int d = sale_price_detail::centsDigit(price);
  if (d == 0 || (step == CentStep::Five && d == 5)) return price;
  const int cents = step == CentStep::Five && d < 5 ? 5 - d : 10 - d;
  return price + Decimal::fromUnits(cents, 2);
}

// The rate is rounded to a whole percent; a code the table does not hold gives 0.
int vatTableRate(db::Database& data, const QString& code) {
  auto rs = db::Recordset::table(data, QStringLiteral("aliquote"), QStringLiteral("codali"));
  if (!rs.seek(code)) return 0;
  return static_cast<int>(rs.decimal(QStringLiteral("perce")).rounded(0).units());
}

// Takes the rate from the code itself, "22" meaning 22 percent. Under NoRateFrom50 a code of 50 or
// more is taxed at 0, under AsWritten its number is used as it stands.
Decimal codeVatRate(const QString& code, CodeRate rule) {
  const Decimal v = valDecimal(code);
  if (rule == CodeRate::NoRateFrom50 && v >= 50) return {};
  return v;
}

RowPrices rowPrices(const RowPriceInputs& in) {
  // The discount is taken as a fixed-point amount.
  const Decimal discount = in.discount.toCurrency();
  RowPrices out;
  // A typed price counts only in a manual list and only when it is not zero; otherwise cost and
  // markup decide.
  const bool keepPrice = in.manualList && !in.price.isZero();
  out.price = keepPrice ? in.price : markedUp(in.cost, in.markup).rounded(3);
  out.discounted = lessDiscount(out.price, discount).rounded(3);
  if (in.manualList && !in.publicPrice.isZero()) {
    out.publicPrice = in.publicPrice;
    return out;
  }
  // A discount of 100 leaves nothing to tax: the public price then follows
  // from the sale price.
  const Decimal& base = !out.discounted.isZero() ? out.discounted : out.price;
  // Cost 10, markup 30, discount 10 and VAT 22 give price 13, discounted 11.7 and public price
  // 14.274, which outside a manual list is raised by three cents to 14.304.
  out.publicPrice = withVat(base, in.vatRate).rounded(3);
  if (!in.manualList) out.publicPrice = raiseToCentStep(out.publicPrice, CentStep::Five);
  return out;
}

// Takes the texts by value and returns them recomputed. Markup and discount come back as typed, or
// "0" when they were empty; the cost is only reformatted.
RowPriceTexts calco(RowPriceTexts f, int vatRate, bool manualList) {
  using sale_price_detail::number;
  for (QString* text : {&f.markup, &f.cost, &f.price, &f.publicPrice, &f.discounted, &f.discount})
    if (text->isEmpty()) *text = QStringLiteral("0");
  RowPriceInputs in;
  in.cost = number(f.cost);
  in.markup = number(f.markup);
  in.price = number(f.price);
  in.discount = number(f.discount);
  in.publicPrice = number(f.publicPrice);
  in.vatRate = vatRate;
  in.manualList = manualList;
  const RowPrices out = rowPrices(in);
  const QString three = QString::fromLatin1(kQuantityPattern);
  f.price = formatNumber(out.price, three);
  f.cost = formatNumber(in.cost, three);
  f.discounted = formatNumber(out.discounted, three);
  f.publicPrice = formatNumber(out.publicPrice, QString::fromLatin1(kAmountPattern));
  return f;
}

// Adds an amount, not a percent: 10 raised by 0.50 at VAT 22 gives 10.50 and a public price of
// 12.81.
RaisedPrices raisedPrices(const Decimal& price, const Decimal& amount, int vatRate) {
  RaisedPrices out;
  out.price = price + amount;
  out.publicPrice = withVat(out.price, vatRate).rounded(3);
  return out;
}

// `rowSetSql` must select rows that can be edited, with `przart`, `przpub` and `ivart`. Returns
// how many rows were changed, or nothing when an update or the commit was refused.
std::optional<int> raiseListPrices(db::Database& data, const QString& rowSetSql, const QVariantList& params,
                                   const Decimal& amount) {
  db::Transaction tx(data);
  QHash<QString, int> rates;
  int changed = 0;
  auto rows = db::Recordset::query(data, rowSetSql, params);
  for (; !rows.eof(); rows.moveNext()) {
    // A row without a sale price is left as it is and not counted.
    if (rows.isNull(QStringLiteral("przart"))) continue;
    const QString code = rows.text(QStringLiteral("ivart"));
    // Trimmed and in capitals, so spellings of one code share a single lookup in `aliquote`.
    const QString key = code.trimmed().toUpper();
    if (!rates.contains(key)) rates.insert(key, vatTableRate(data, code));
    const RaisedPrices raised = raisedPrices(rows.decimal(QStringLiteral("przart")), amount, rates.value(key));
    rows.edit();
    rows.setField(QStringLiteral("przpub"), raised.publicPrice);
    rows.setField(QStringLiteral("przart"), raised.price);
    if (!rows.update()) return std::nullopt;
    ++changed;
  }
  if (!tx.commit()) return std::nullopt;
  return changed;
}

GeneratedPrices generatedPrices(const Decimal& cost, const Decimal& markup, const QString& vatCode, int decimals,
                                CentStep step) {
  GeneratedPrices out;
  out.price = markedUp(cost, markup).rounded(decimals);
  // VAT goes on the price already rounded, so the public price agrees with the sale price stored
  // beside it.
  const Decimal rate = codeVatRate(vatCode, CodeRate::NoRateFrom50);
  out.publicPrice = raiseToCentStep(withVat(out.price, rate).rounded(2), step);
  return out;
}

Decimal copiedPrice(const Decimal& sourcePrice, const Decimal& markup, int decimals) {
  return markedUp(sourcePrice, markup).rounded(decimals);
}

// Rounds once, at the end: cost 1.04, markup 10 and code "22" give 1.144, then 1.39568, so 1.40.
// Rounding the price to 1.14 first, as generatedPrices does with 2 decimals, would give 1.39.
Decimal subgroupPublicPrice(const Decimal& cost, const Decimal& markup, const QString& vatCode) {
  return withVat(markedUp(cost, markup), codeVatRate(vatCode, CodeRate::AsWritten)).rounded(2);
}

}  // namespace orva::items
