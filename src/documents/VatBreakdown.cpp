#include "documents/VatBreakdown.h"

#include <algorithm>

#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

namespace vat_breakdown {

enum class LineKind { Sale, FreeGoods, Nothing };

LineKind kindOf(const QString& state, const VatSummaryRule& rule) {
  if (!rule.freeGoods) return LineKind::Sale;
  if (rule.state == VatLineState::FirstCharacter) {
    if (state.startsWith(u'V')) return LineKind::Sale;
    if (state.startsWith(u'O')) return LineKind::FreeGoods;
    return LineKind::Nothing;
  }
  const QString s = state.trimmed();
  if (s.isEmpty() || s.startsWith(u'V')) return LineKind::Sale;
  if (s.startsWith(u'O')) return LineKind::FreeGoods;
  return LineKind::Nothing;
}

// The leading digits of a code, as a number.
int leadingNumber(const QString& code) {
  int value = 0;
  for (QChar c : code) {
    if (!c.isDigit()) break;
    value = value * 10 + c.digitValue();
  }
  return value;
}

struct LineAmounts {
  Currency gross;     // what the line adds to its slot's taxable
  Currency discount;  // what the slot's discount takes off it
  Currency net() const { return gross - discount; }
};

LineAmounts amountsOf(const VatLine& line, const VatSummaryRule& rule) {
  const Currency price = line.promotionPrice.isZero() ? line.price : line.promotionPrice;
  switch (rule.amount) {
    case VatLineAmount::GrossLessFirstDiscount: {
      const Currency gross = line.quantity * price;
      return {gross, gross.percent(line.discount, 4)};
    }
    case VatLineAmount::LineTotalWithDiscounts: {
      const Currency gross = line.quantity.times(price, 2);
      return {gross, gross - line.total};
    }
    case VatLineAmount::LineTotal: break;
  }
  return {line.total, Currency()};
}

// A sale slot's amount as the rule keeps it.
Currency roundedSale(Currency amount, const VatSummaryRule& rule) {
  switch (rule.rounding) {
    case VatRounding::SlotsAwayFromZero: return amount.round2AwayFromZero();
    case VatRounding::SaleSlotsHalfEven: return amount.round2();
    case VatRounding::TotalsHalfEven: break;
  }
  return amount;
}

// A free-goods slot's amount as the rule keeps it.
Currency roundedFreeGoods(Currency amount, const VatSummaryRule& rule) {
  return rule.rounding == VatRounding::SlotsAwayFromZero ? amount.round2AwayFromZero() : amount;
}

}  // namespace vat_breakdown

VatRates VatRates::fromTable(db::Database& data) {
  VatRates rates;
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT codali, perce, dscaliquo FROM aliquote"), {});
  for (; !rs.eof(); rs.moveNext())
    rates.add(rs.text(QStringLiteral("codali")), rs.real(QStringLiteral("perce")),
              rs.text(QStringLiteral("dscaliquo")));
  return rates;
}

// Codes are found as the database compares them, whatever their letter
// case: a line whose code the entry accepted is never left out of the summary.
void VatRates::add(const QString& code, double percent, const QString& description) {
  rates_.insert(vatSlotCode(code).toUpper(), VatRate{static_cast<int>(roundHalfEven(percent, 0)), description});
}

std::optional<VatRate> VatRates::find(const QString& code) const {
  const auto it = rates_.constFind(vatSlotCode(code).toUpper());
  if (it == rates_.constEnd()) return std::nullopt;
  return *it;
}

std::optional<VatRate> vatRateOf(const QString& code, const VatRates& rates, const VatSummaryRule& rule) {
  if (code.trimmed().isEmpty()) return std::nullopt;
  std::optional<VatRate> rate;
  if (rule.rate == VatRateSource::RateTable) {
    rate = rates.find(code);
  } else {
    rate = VatRate{vat_breakdown::leadingNumber(code.trimmed()), QString()};
  }
  if (rate && rule.leftOutFromRate > 0 && rate->rate >= rule.leftOutFromRate) return std::nullopt;
  if (rate && rule.untaxedFromRate > 0 && rate->rate >= rule.untaxedFromRate) rate->rate = 0;
  return rate;
}

VatSummary summarizeVat(const std::vector<VatLine>& lines, const VatRates& rates, const VatSummaryRule& rule,
                        const VatCharges& charges) {
  using namespace vat_breakdown;
  VatSummary s;
  VatSlots filed;
  for (const VatLine& line : lines) {
    s.quantity += line.quantity;
    if (!rule.zeroLinesCount && line.total.isZero()) continue;
    const LineKind kind = kindOf(line.state, rule);
    if (kind == LineKind::Nothing) continue;
    const std::optional<VatRate> rate = vatRateOf(line.code, rates, rule);
    const QString code = vatSlotCode(line.code);
    if (!rate) {
      if (rule.rate == VatRateSource::RateTable && !rates.find(code) && !s.unknownCodes.contains(code))
        s.unknownCodes << code;
      continue;
    }
    const LineAmounts amounts = amountsOf(line, rule);
    VatSlotRow& row = kind == LineKind::Sale ? filed.sale : filed.freeGoods;
    const VatSlotPick pick = pickVatSlot(row, code);
    if (!pick.found()) {
      if (!s.overflowCodes.contains(code)) s.overflowCodes << code;
      continue;
    }
    if (kind == LineKind::Sale) {
      const Currency tax =
          rule.tax == VatSlotTax::SumOfLines ? amounts.net().percent(Currency::fromInt(rate->rate), 4) : Currency();
      fileVatLine(row, pick, code, rate->description, rate->rate, amounts.gross, tax, amounts.discount);
    } else {
      fileVatLine(row, pick, code, QStringLiteral(" Omaggio "), rate->rate, amounts.net(),
                  amounts.net().percent(Currency::fromInt(rate->rate), 4), Currency());
    }
  }

  s.table = filed;
  for (VatSlot& free : s.table.freeGoods) {
    free.taxable = roundedFreeGoods(free.taxable, rule);
    free.tax = roundedFreeGoods(free.tax, rule);
    s.freeGoods += free.taxable;
    s.goodsTax += free.tax;
  }
  for (int k = 0; k < kVatSlotCount; ++k) {
    VatSlot& slot = s.table.sale[k];
    s.gross += slot.taxable;
    Currency net = slot.taxable - slot.discount;
    if (rule.freeGoods && rule.freeGoodsOffSale && !slot.isFree()) {
      // Free goods come off the sold goods of their own VAT code.
      for (const VatSlot& free : filed.freeGoods)
        if (free.code == slot.code) net -= free.taxable;
    }
    const Currency tax =
        rule.tax == VatSlotTax::OnNetSlot ? net.percent(Currency::fromInt(slot.rate), 4) : slot.tax;
    slot.taxable = roundedSale(net, rule);
    slot.tax = roundedSale(tax, rule);
    slot.discount = roundedSale(slot.discount, rule);
    s.goodsTaxable += slot.taxable;
    s.goodsTax += slot.tax;
    s.discount += slot.discount;
  }
  if (rule.rounding != VatRounding::SlotsAwayFromZero) {
    s.goodsTaxable = s.goodsTaxable.round2();
    s.goodsTax = s.goodsTax.round2();
  }

  if (rule.stampDuty) {
    s.stampDuty = charges.stampDuty;
    s.stampDutyCode = charges.stampDutyCode;
    if (!charges.stampDutyCode.trimmed().isEmpty() && !charges.stampDuty.isZero()) {
      const std::optional<VatRate> rate = rates.find(charges.stampDutyCode);
      s.stampDutyVat = charges.stampDuty.percent(Currency::fromInt(rate ? rate->rate : 0), 4);
    }
  }
  if (rule.expenses) {
    s.expenses = charges.expenses;
    s.expensesVat = charges.expensesVat;
  }
  s.taxable = s.goodsTaxable + s.expenses;
  s.tax = s.goodsTax + s.stampDutyVat + s.expensesVat;
  s.total = s.taxable + s.tax + s.stampDuty;
  return s;
}

bool vatSlotFree(const std::vector<VatLine>& lines, const QString& code, const QString& state,
                 const VatRates& rates, const VatSummaryRule& rule) {
  std::vector<VatLine> with = lines;
  VatLine candidate;
  candidate.code = code;
  candidate.state = state;
  candidate.quantity = Currency::fromInt(1);
  candidate.price = Currency::fromInt(1);
  candidate.total = Currency::fromInt(1);
  with.push_back(candidate);
  return !summarizeVat(with, rates, rule).overflowCodes.contains(vatSlotCode(code));
}

std::vector<VatLine> readVatLines(const DocumentStore& store, const DocumentKey& key) {
  std::vector<VatLine> lines;
  auto rs = store.lines(key);
  for (; !rs.eof(); rs.moveNext()) {
    VatLine line;
    line.code = rs.isNull(QStringLiteral("iva")) ? QString() : rs.text(QStringLiteral("iva"));
    line.state = rs.isNull(QStringLiteral("bflag1")) ? QString() : rs.text(QStringLiteral("bflag1"));
    line.quantity = rs.money(QStringLiteral("quantita"));
    line.price = rs.money(QStringLiteral("prezzo"));
    line.promotionPrice = rs.money(QStringLiteral("przpro"));
    line.discount = rs.money(QStringLiteral("sconto"));
    line.total = rs.money(QStringLiteral("totrig"));
    lines.push_back(line);
  }
  return lines;
}

FieldValues vatSummaryFields(const VatSummary& summary, const VatSummaryRule& rule) {
  FieldValues f;
  for (int k = 0; k < kVatSlotCount; ++k) {
    const VatSlot& slot = summary.table.sale[k];
    const QString n = QStringLiteral("%1").arg(k + 1, 2, 10, QChar(u'0'));
    f.set(QStringLiteral("imp") + n, slot.isFree() ? Currency() : slot.taxable)
        .set(QStringLiteral("ims") + n, slot.isFree() ? Currency() : slot.tax)
        .set(QStringLiteral("iva") + n, slot.code);
  }
  if (rule.freeGoods) {
    for (int k = 0; k < std::min(rule.storedFreeGoodsSlots, kVatSlotCount); ++k) {
      const VatSlot& slot = summary.table.freeGoods[k];
      const QString n = QString::number(k + 1);
      f.set(QStringLiteral("impom") + n, slot.isFree() ? Currency() : slot.taxable)
          .set(QStringLiteral("imsm") + n, slot.isFree() ? Currency() : slot.tax)
          .set(QStringLiteral("ivam") + n, slot.code);
    }
  }
  if (rule.stampDuty) {
    f.set(QStringLiteral("bolli"), summary.stampDuty)
        .set(QStringLiteral("ivabol"), summary.stampDutyCode)
        .set(QStringLiteral("imsbol"), summary.stampDutyVat);
  }
  f.set(QStringLiteral("totimp"), summary.taxable)
      .set(QStringLiteral("totiva"), summary.tax)
      .set(QStringLiteral("totale"), summary.total);
  return f;
}

bool writeVatSummary(DocumentStore& store, const DocumentKey& key, const VatSummary& summary,
                     const VatSummaryRule& rule) {
  if (!store.headerExists(key)) return false;
  return store.saveHeader(key, vatSummaryFields(summary, rule));
}

std::vector<VatSummaryRow> vatSummaryRows(const VatSummary& summary, int rows, bool showZeroSlots) {
  std::vector<VatSummaryRow> out;
  for (const VatSlot& slot : summary.table.sale) {
    if (static_cast<int>(out.size()) >= rows) return out;
    if (slot.isFree() || (!showZeroSlots && slot.taxable.isZero())) continue;
    out.push_back({slot.code, slot.description, slot.taxable, slot.tax});
  }
  for (const VatSlot& slot : summary.table.freeGoods) {
    if (static_cast<int>(out.size()) >= rows) return out;
    if (slot.isFree() || slot.taxable.isZero()) continue;
    out.push_back({slot.code, slot.description, slot.taxable, slot.tax});
  }
  return out;
}

}  // namespace orva::documents
