#include "items/pricelists/SalePrice.h"

#include <QHash>
#include <cmath>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Val.h"

namespace orva::items {

namespace sale_price_detail {

// The second decimal digit of a price's fraction rounded to 2 decimals.
int centsDigit(double price) {
  const double fraction = roundHalfEven(price - std::floor(price), 2);
  return static_cast<int>(std::llround(fraction * 100)) % 10;
}

double number(const QString& text) {
  if (text.trimmed().isEmpty()) return 0;
  return parseTypedNumber(text).value_or(0);
}

}  // namespace sale_price_detail

double markedUp(double cost, double markupPercent) { return cost + markupPercent * cost / 100; }

Currency markedUp(Currency cost, double typedMarkupPercent) {
  const double whole = static_cast<double>(Currency::fromDouble(typedMarkupPercent).roundToInt());
  return cost + Currency::fromDouble(cost.toDouble() * whole / 100);
}

double withVat(double amount, double vatPercent) { return amount + vatPercent * amount / 100; }

double lessDiscount(double price, double discountPercent) { return price - price * discountPercent / 100; }

CentStep centStepOf(int cents) {
  if (cents == 5) return CentStep::Five;
  if (cents == 10) return CentStep::Ten;
  return CentStep::None;
}

double raiseToCentStep(double price, CentStep step) {
  if (step == CentStep::None) return price;
  const int d = sale_price_detail::centsDigit(price);
  if (d == 0 || (step == CentStep::Five && d == 5)) return price;
  const int cents = step == CentStep::Five && d < 5 ? 5 - d : 10 - d;
  // Rounded far below the cents only to drop the binary noise of the sum.
  return roundHalfEven(price + cents / 100.0, 9);
}

int vatTableRate(db::Database& data, const QString& code) {
  auto rs = db::Recordset::table(data, QStringLiteral("aliquote"), QStringLiteral("codali"));
  if (!rs.seek(code)) return 0;
  return static_cast<int>(Currency::fromDouble(rs.real(QStringLiteral("perce"))).roundToInt());
}

double codeVatRate(const QString& code, CodeRate rule) {
  const double v = val(code);
  if (rule == CodeRate::NoRateFrom50 && v >= 50) return 0;
  return v;
}

RowPrices rowPrices(const RowPriceInputs& in) {
  // The discount is taken as a fixed-point amount.
  const double discount = Currency::fromDouble(in.discount).toDouble();
  RowPrices out;
  const bool keepPrice = in.manualList && in.price != 0;
  out.price = keepPrice ? in.price : roundHalfEven(markedUp(in.cost, in.markup), 3);
  out.discounted = roundHalfEven(lessDiscount(out.price, discount), 3);
  if (in.manualList && in.publicPrice != 0) {
    out.publicPrice = in.publicPrice;
    return out;
  }
  // A discount of 100 leaves nothing to tax: the public price then follows
  // from the sale price.
  const double base = out.discounted != 0 ? out.discounted : out.price;
  out.publicPrice = roundHalfEven(withVat(base, in.vatRate), 3);
  if (!in.manualList) out.publicPrice = raiseToCentStep(out.publicPrice, CentStep::Five);
  return out;
}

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

RaisedPrices raisedPrices(double price, double amount, int vatRate) {
  RaisedPrices out;
  out.price = price + amount;
  out.publicPrice = roundHalfEven(withVat(out.price, vatRate), 3);
  return out;
}

std::optional<int> raiseListPrices(db::Database& data, const QString& rowSetSql, const QVariantList& params,
                                   double amount) {
  db::Transaction tx(data);
  QHash<QString, int> rates;
  int changed = 0;
  auto rows = db::Recordset::query(data, rowSetSql, params);
  for (; !rows.eof(); rows.moveNext()) {
    if (rows.isNull(QStringLiteral("przart"))) continue;
    const QString code = rows.text(QStringLiteral("ivart"));
    const QString key = code.trimmed().toUpper();
    if (!rates.contains(key)) rates.insert(key, vatTableRate(data, code));
    const RaisedPrices raised = raisedPrices(rows.real(QStringLiteral("przart")), amount, rates.value(key));
    rows.edit();
    rows.setField(QStringLiteral("przpub"), raised.publicPrice);
    rows.setField(QStringLiteral("przart"), raised.price);
    if (!rows.update()) return std::nullopt;
    ++changed;
  }
  if (!tx.commit()) return std::nullopt;
  return changed;
}

GeneratedPrices generatedPrices(double cost, double markup, const QString& vatCode, int decimals, CentStep step) {
  GeneratedPrices out;
  out.price = roundHalfEven(markedUp(cost, markup), decimals);
  const double rate = codeVatRate(vatCode, CodeRate::NoRateFrom50);
  out.publicPrice = raiseToCentStep(roundHalfEven(withVat(out.price, rate), 2), step);
  return out;
}

double copiedPrice(double sourcePrice, double markup, int decimals) {
  return roundHalfEven(markedUp(sourcePrice, markup), decimals);
}

double subgroupPublicPrice(double cost, double markup, const QString& vatCode) {
  return roundHalfEven(withVat(markedUp(cost, markup), codeVatRate(vatCode, CodeRate::AsWritten)), 2);
}

}  // namespace orva::items
