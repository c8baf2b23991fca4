/*
 * Groups document lines by VAT code into a fixed table of slots, one row for sales and one for
 * free goods, and derives the document's taxable, tax and total. summarizeVat drives it: lines are
 * filed first, then free goods are settled, then each sale slot gets its discounts and tax, and
 * last come expenses and stamp duty. The VatSummaryRule passed in decides nearly every step, so
 * the same rule has to be used to compute, store and read back a summary. One CheckedMoney follows
 * the arithmetic and its verdict, inRange, stops an overflowing summary from being written.
 */
#include "documents/VatBreakdown.h"

#include "documents/DocumentHeader.h"

#include <algorithm>
#include <array>

#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Decimal.h"

namespace orva::documents {

namespace vat_breakdown {

// Nothing and Unknown are both left out of the amounts; they differ in that an Unknown state is
// also reported in the summary.
enum class LineKind { Sale, FreeGoods, Nothing, Unknown };

// The two readings of a state differ on blanks. Under FirstCharacter an empty state adds nothing
// and " V" is unknown, because the first character is tested before trimming; otherwise the state
// is trimmed first and both count as a sale.
LineKind kindOf(const QString& state, const VatSummaryRule& rule) {
  if (!rule.freeGoods) return LineKind::Sale;
  // Goods given as a discount add nothing; a state that is none of the
  // three adds nothing either, and is said.
  const auto leftOut = [](const QString& s) {
    return s.isEmpty() || s.startsWith(u'S') ? LineKind::Nothing : LineKind::Unknown;
  };
  if (rule.state == VatLineState::FirstCharacter) {
    if (state.startsWith(u'V')) return LineKind::Sale;
    if (state.startsWith(u'O')) return LineKind::FreeGoods;
    return leftOut(state.trimmed());
  }
  const QString s = state.trimmed();
  if (s.isEmpty() || s.startsWith(u'V')) return LineKind::Sale;
  if (s.startsWith(u'O')) return LineKind::FreeGoods;
  return leftOut(s);
}

// The leading digits of a code, as a number; a run of digits longer than
// any rate stops once it passes 1000, so it never overflows.
int leadingNumber(const QString& code) {
  int value = 0;
  for (QChar c : code) {
    if (!c.isDigit()) break;
    value = value * 10 + c.digitValue();
    if (value > 1000) break;
  }
  return value;
}

struct LineAmounts {
  Currency gross;     // what the line adds to its slot's taxable
  Currency discount;  // what the slot's discount takes off it
  Currency net;       // gross - discount
};

// The rule values a line from its quantity and price rather than taking
// its stored total.
bool valuedFromPrice(const VatSummaryRule& rule) { return rule.amount != VatLineAmount::LineTotal; }

// A promotion price of 0 stands for none; any other value replaces the line's price.
Currency unitPriceOf(const VatLine& line) { return line.promotionPrice.isZero() ? line.price : line.promotionPrice; }

// Gross and discount are what the slot collects, while net serves the tax summed line by line.
// With quantity 3, price 10 and a 10% discount, the first case gives 30, 3 and 27. The second
// takes the stored total as the net and treats the whole gap up to the gross as discount, so 30
// against a stored 25 gives 5.
LineAmounts amountsOf(const VatLine& line, const VatSummaryRule& rule, CheckedMoney& money) {
  switch (rule.amount) {
    case VatLineAmount::GrossLessFirstDiscount: {
      const Currency gross = money.times(line.quantity, unitPriceOf(line), 4);
      const Currency discount = money.percent(gross, line.discount, 4);
      return {gross, discount, money.difference(gross, discount)};
    }
    case VatLineAmount::LineTotalWithDiscounts: {
      const Currency gross = money.times(line.quantity, unitPriceOf(line), 2);
      return {gross, money.difference(gross, line.total), money.checked(line.total)};
    }
    case VatLineAmount::LineTotal: break;
  }
  return {money.checked(line.total), Currency(), money.checked(line.total)};
}

// A free-goods line valued from its price: quantity x price to four
// decimals, no discount; taxed on that amount when it opens its slot, on
// its exact amount when it joins one.
struct FreeGoodsAmounts {
  Currency amount, tax;
};
// Whether a line opens its slot depends on the order of the lines, so reordering them can change
// the last decimals of the tax.
FreeGoodsAmounts freeGoodsOf(const VatLine& line, int rate, bool opensSlot, CheckedMoney& money) {
  const Currency amount = money.times(line.quantity, unitPriceOf(line), 4);
  if (opensSlot) return {amount, money.percent(amount, Currency::fromInt(rate), 4)};
  const Decimal exactAmount = Decimal(line.quantity) * Decimal(unitPriceOf(line));
  return {amount, money.checked(exactAmount.percent(rate).toCurrency())};
}

// A sale slot's amount as the rule keeps it.
Currency roundedSale(Currency amount, const VatSummaryRule& rule) {
  // No default label is used, so a compiler can warn when a new rounding is added without being
  // handled here.
  switch (rule.rounding) {
    case VatRounding::SlotsAwayFromZero: return amount.round2AwayFromZero();
    case VatRounding::SaleSlotsHalfEven: return amount.round2();
    case VatRounding::TotalsHalfEven:
    case VatRounding::SlotTaxHalfEven:
    case VatRounding::SlotTaxAwayFromZero: break;
  }
  return amount;
}

// A slot's tax as the rule keeps it.
Currency roundedSlotTax(Currency tax, const VatSummaryRule& rule) {
  switch (rule.rounding) {
    case VatRounding::SlotTaxHalfEven: return tax.round2();
    case VatRounding::SlotTaxAwayFromZero: return tax.round2AwayFromZero();
    case VatRounding::SlotsAwayFromZero:
    case VatRounding::SaleSlotsHalfEven:
    case VatRounding::TotalsHalfEven: break;
  }
  // Rules that round whole slots treat the tax as they treat the taxable; under TotalsHalfEven it
  // passes through unrounded.
  return roundedSale(tax, rule);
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
  // The key is the slot form of the code in upper case, and find has to build it the same way. The
  // trimmed code is kept beside it as the spelling to store. Rates are whole numbers from here on:
  // 22.4 becomes 22.
  rates_.insert(vatSlotCode(code).toUpper(),
                VatRate{static_cast<int>(roundHalfEven(percent, 0)), description, code.trimmed()});
}

std::optional<VatRate> VatRates::find(const QString& code) const {
  const auto it = rates_.constFind(vatSlotCode(code).toUpper());
  if (it == rates_.constEnd()) return std::nullopt;
  return *it;
}

// A code without leading digits counts as 0 here, so asking for 0 also matches a code of letters;
// digitCodeWorth passes over such codes.
bool VatRates::hasCodeWorth(int value) const {
  for (auto it = rates_.constBegin(); it != rates_.constEnd(); ++it)
    if (vat_breakdown::leadingNumber(it.key().trimmed()) == value) return true;
  return false;
}

std::optional<QString> VatRates::digitCodeWorth(int value) const {
  std::optional<QString> found;
  for (const VatRate& rate : rates_) {
    const QString& code = rate.code;
    const bool digits = !code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); });
    if (!digits || vat_breakdown::leadingNumber(code) != value) continue;
    // Two codes with the same number, such as "4" and "04", leave no way to choose, so neither is
    // given.
    if (found) return std::nullopt;
    found = code;
  }
  return found;
}

// No result means that the line is not to be filed, which is not the same as a rate of 0. A rate
// that reaches leftOutFromRate drops the line; one that reaches untaxedFromRate keeps it in its
// slot with no tax. A limit of 0 switches its test off, and the first limit wins when both apply.
std::optional<VatRate> vatRateOf(const QString& code, const VatRates& rates, const VatSummaryRule& rule) {
  if (code.trimmed().isEmpty()) return std::nullopt;
  std::optional<VatRate> rate;
  if (rule.rate == VatRateSource::RateTable) {
    rate = rates.find(code);
  } else {
    // Letters have no leading digits, so a code such as "ES" gets rate 0 here instead of being
    // unknown.
    rate = VatRate{vat_breakdown::leadingNumber(code.trimmed()), QString()};
  }
  if (rate && rule.leftOutFromRate > 0 && rate->rate >= rule.leftOutFromRate) return std::nullopt;
  if (rate && rule.untaxedFromRate > 0 && rate->rate >= rule.untaxedFromRate) rate->rate = 0;
  return rate;
}

ExactVatTotals exactVatTotals(const std::vector<ExactVatLine>& lines, const VatRates& rates,
                              const VatSummaryRule& rule) {
  ExactVatTotals totals;
  for (const ExactVatLine& line : lines) {
    // The amount counts before the rate is looked up, so a line without a rate still adds to the
    // taxable; summarizeVat leaves such a line out.
    totals.taxable += line.amount;
    if (const std::optional<VatRate> rate = vatRateOf(line.code, rates, rule))
      totals.tax += line.amount.percent(rate->rate);
  }
  return totals;
}

// The table's rate is used as it stands, without the limits of vatRateOf, and a code the table
// lacks is taxed at 0.
Currency expensesRate(const QString& code, const VatRates& rates) {
  const std::optional<VatRate> rate = rates.find(code);
  return Currency::fromInt(rate ? rate->rate : 0);
}

Currency expensesVat(Currency expenses, const QString& code, const VatRates& rates) {
  if (code.trimmed().isEmpty()) return Currency();
  return expenses.percent(expensesRate(code, rates), 2);
}

// The order of the phases matters: slots are handed out to codes as lines come, so expenses that
// need a slot compete only for what the lines have left. Codes that find no slot and codes or
// states that are not known are collected in the summary instead of stopping the calculation.
VatSummary summarizeVat(const std::vector<VatLine>& lines, const VatRates& rates, const VatSummaryRule& rule,
                        const VatCharges& charges) {
  using namespace vat_breakdown;
  VatSummary s;
  CheckedMoney money;
  VatSlots filed;
  // Under RestOfGross, the gross each slot's lines were sold at.
  std::array<Currency, kVatSlotCount> saleGross{}, freeGross{};
  for (const VatLine& line : lines) {
    // The quantity is added before any test, so it also counts lines that the tests below leave
    // out of the amounts.
    money.add(s.quantity, line.quantity);
    if (!rule.zeroLinesCount && line.total.isZero()) continue;
    const LineKind kind = kindOf(line.state, rule);
    if (kind == LineKind::Unknown && !s.unknownStates.contains(line.state.trimmed()))
      s.unknownStates << line.state.trimmed();
    if (kind == LineKind::Nothing || kind == LineKind::Unknown) continue;
    const std::optional<VatRate> rate = vatRateOf(line.code, rates, rule);
    const QString code = vatSlotCode(line.code);
    if (!rate) {
      // A code dropped by leftOutFromRate is in the table and is passed over silently; only one
      // the table lacks is reported.
      if (rule.rate == VatRateSource::RateTable && !rates.find(code) && !s.unknownCodes.contains(code))
        s.unknownCodes << code;
      continue;
    }
    VatSlotRow& row = kind == LineKind::Sale ? filed.sale : filed.freeGoods;
    const VatSlotPick pick = pickVatSlot(row, code);
    // With the row full, the line adds to no amount, and its code is listed once however many
    // lines carry it.
    if (!pick.found()) {
      if (!s.overflowCodes.contains(code)) s.overflowCodes << code;
      continue;
    }
    const Currency percent = Currency::fromInt(rate->rate);
    if (rule.tax == VatSlotTax::RestOfGross)
      money.add((kind == LineKind::Sale ? saleGross : freeGross)[size_t(pick.index)], line.gross);
    if (kind == LineKind::Sale) {
      const LineAmounts amounts = amountsOf(line, rule, money);
      Currency tax;
      // Other tax methods file 0 here and work the tax out once the slot is complete.
      if (rule.tax == VatSlotTax::SumOfLines) tax = money.percent(amounts.net, percent, 4);
      fileVatLine(row, pick, code, rate->description, rate->rate, amounts.gross, tax, amounts.discount, money);
    } else if (valuedFromPrice(rule)) {
      const FreeGoodsAmounts free = freeGoodsOf(line, rate->rate, pick.opened, money);
      fileVatLine(row, pick, code, QStringLiteral(" Omaggio "), rate->rate, free.amount, free.tax, Currency(), money);
    } else {
      const Currency amount = money.checked(line.total);
      fileVatLine(row, pick, code, QStringLiteral(" Omaggio "), rate->rate, amount,
                  money.percent(amount, percent, 4), Currency(), money);
    }
  }

  // From here s.table is rounded and changed in place, while filed keeps the amounts as the lines
  // left them; the free goods taken off the sales below are read from filed.
  s.table = filed;
  for (int k = 0; k < kVatSlotCount; ++k) {
    VatSlot& free = s.table.freeGoods[size_t(k)];
    // The tax is what remains of the rounded gross: a gross of 12.20 over a taxable of 10 leaves
    // 2.20. It has to be taken before the next step rounds the taxable.
    if (rule.tax == VatSlotTax::RestOfGross && !free.isFree())
      free.tax = money.difference(freeGross[size_t(k)].round2AwayFromZero(), free.taxable);
    free.taxable = roundedFreeGoods(free.taxable, rule);
    // A rule that rounds only the slots' tax rounds the free goods' too.
    const bool taxToCents = rule.rounding == VatRounding::SlotTaxAwayFromZero;
    const Currency freeTax = taxToCents ? roundedSlotTax(free.tax, rule) : roundedFreeGoods(free.tax, rule);
    // Without freeGoodsTaxed the tax is dropped, but the value still shows in s.freeGoods. That
    // value does not enter goodsTaxable, whereas a tax that is kept does enter goodsTax.
    free.tax = rule.freeGoodsTaxed ? freeTax : Currency();
    money.add(s.freeGoods, free.taxable);
    money.add(s.goodsTax, free.tax);
  }
  // A document without lines carries no expenses and no stamp duty, whatever the charges say.
  const bool charged = !lines.empty();
  // The slot the expenses join before the discounts; -1 for none.
  int expensesSlot = -1;
  if (rule.expensesBeforeDiscounts && charged && !charges.expensesCode.trimmed().isEmpty()) {
    const QString code = vatSlotCode(charges.expensesCode);
    const VatSlotPick pick = pickVatSlot(s.table.sale, code);
    const std::optional<VatRate> rate = vatRateOf(code, rates, rule);
    if (pick.found() && rate) {
      // Only the index is noted here. The expenses are added to the slot's net inside the loop
      // below, ahead of the header discounts, so they are discounted with the goods.
      expensesSlot = pick.index;
      s.expenses = money.checked(charges.expenses);
      VatSlot& slot = s.table.sale[pick.index];
      // A slot opened here has had no line to fill it in, and the loop below reads its rate to
      // work out the tax.
      if (pick.opened) {
        slot.code = code;
        slot.rate = rate->rate;
        slot.description = rate->description.left(15);
      }
    } else if (!pick.found() && !s.overflowCodes.contains(code)) {
      s.overflowCodes << code;
    }
  }
  // Under RestOfGross: the sale slots' grosses summed so far, and in cents.
  Currency grossSoFar, grossCentsSoFar;
  for (int k = 0; k < kVatSlotCount; ++k) {
    VatSlot& slot = s.table.sale[k];
    // The gross is summed before discounts, free goods and expenses touch the slot.
    money.add(s.gross, slot.taxable);
    Currency net = money.difference(slot.taxable, slot.discount);
    if (rule.freeGoods && rule.freeGoodsOffSale && !slot.isFree()) {
      // Free goods come off the sold goods of their own VAT code.
      for (const VatSlot& free : filed.freeGoods)
        if (free.code == slot.code) net = money.difference(net, free.taxable);
    }
    if (k == expensesSlot) net = money.sum(net, s.expenses);
    if (rule.headerDiscounts && !slot.isFree()) {
      // The second discount applies to what the first leaves: 100 with 10 and 5 becomes 90, then
      // 85.50, and 14.50 is added to the slot's discount.
      for (const Currency percent : {charges.discount1, charges.discount2}) {
        if (percent.isZero()) continue;
        const Currency off = money.percent(net, percent, 4);
        net = money.difference(net, off);
        money.add(slot.discount, off);
      }
    }
    Currency tax = slot.tax;
    // The tax is taken on the net before it is rounded; rounding first could move the tax by a
    // cent.
    if (rule.tax == VatSlotTax::OnNetSlot) tax = money.percent(net, Currency::fromInt(slot.rate), 4);
    if (rule.tax == VatSlotTax::RestOfGross && !slot.isFree()) {
      money.add(grossSoFar, saleGross[size_t(k)]);
      // Rounding the running sum keeps the slots in step with the whole. Two slots of 10.004 give
      // 10.00 and then 20.01 - 10.00 = 10.01, together the rounded 20.008; rounded one by one they
      // would give 20.00.
      const Currency cents = money.difference(grossSoFar.round2AwayFromZero(), grossCentsSoFar);
      grossCentsSoFar = grossSoFar.round2AwayFromZero();
      tax = money.difference(cents, net);
    }
    slot.taxable = roundedSale(net, rule);
    slot.tax = roundedSlotTax(tax, rule);
    slot.discount = roundedSale(slot.discount, rule);
    // The totals add the slots as already rounded, so they agree with the amounts the slots show.
    money.add(s.goodsTaxable, slot.taxable);
    money.add(s.goodsTax, slot.tax);
    money.add(s.discount, slot.discount);
  }
  if (rule.expensesSlotCode && charged) {
    // The expenses join a slot after its discounts, so they are never
    // discounted: the slot of the charges' code (the company's transport
    // code), at its rate in the table, or of the rule's own code.
    const bool ownCode = !charges.expensesCode.trimmed().isEmpty();
    const QString code = vatSlotCode(ownCode ? charges.expensesCode : QString::fromLatin1(rule.expensesSlotCode));
    const VatSlotPick pick = pickVatSlot(s.table.sale, code);
    // A code given with the charges takes its table rate even where the rule's limits would leave
    // it out or untax it; vatRateOf is the fallback and also serves the rule's own code.
    const std::optional<VatRate> inTable = ownCode ? rates.find(code) : std::nullopt;
    const std::optional<VatRate> rate = inTable ? inTable : vatRateOf(code, rates, rule);
    if (pick.found() && rate) {
      s.expenses = money.checked(charges.expenses);
      s.expensesVat = money.percent(s.expenses, Currency::fromInt(rate->rate), 4);
      VatSlot& slot = s.table.sale[pick.index];
      if (pick.opened) {
        slot.code = code;
        slot.rate = rate->rate;
        slot.description = rate->description.left(15);
      }
      // Slot and goods totals are raised together, because the loop that summed the slots has
      // already run.
      money.add(slot.taxable, s.expenses);
      money.add(slot.tax, s.expensesVat);
      money.add(s.goodsTaxable, s.expenses);
      money.add(s.goodsTax, s.expensesVat);
    } else if (!pick.found() && !s.overflowCodes.contains(code)) {
      s.overflowCodes << code;
    }
  }
  // Under these roundings a slot may still hold four decimals, so the sums are brought to cents
  // here.
  if (rule.rounding != VatRounding::SlotsAwayFromZero) {
    s.goodsTaxable = s.goodsTaxable.round2();
    s.goodsTax = s.goodsTax.round2();
  }

  if (rule.stampDuty) {
    s.stampDutyCode = charges.stampDutyCode;
    if (charged) s.stampDuty = money.checked(charges.stampDuty);
    // The duty itself never joins the taxable. It is added to the total on its own, and just its
    // VAT goes into the tax; a code the table lacks gives no VAT.
    if (charged && rule.stampDutyTaxed && !charges.stampDutyCode.trimmed().isEmpty() &&
        !charges.stampDuty.isZero()) {
      const std::optional<VatRate> rate = rates.find(charges.stampDutyCode);
      s.stampDutyVat = money.percent(charges.stampDuty, Currency::fromInt(rate ? rate->rate : 0), 4);
    }
  }
  // Expenses filed into a slot are in the goods' figures already.
  const bool expensesBeside = !rule.expensesSlotCode && !rule.expensesBeforeDiscounts;
  if (rule.expenses && charged && expensesBeside) {
    s.expenses = money.checked(charges.expenses);
    s.expensesVat = money.checked(charges.expensesVat);
    // With a code given, the VAT worked out from it replaces the amount passed in the charges.
    if (!charges.expensesCode.trimmed().isEmpty())
      s.expensesVat = money.percent(charges.expenses, expensesRate(charges.expensesCode, rates), 2);
  }
  // s.expenses is set even when a slot has taken the expenses in, so adding it then would count
  // them twice. With expenses beside the goods, 100 of goods and 10 of expenses give a taxable of
  // 110.
  s.taxable = money.sum(s.goodsTaxable, expensesBeside ? s.expenses : Currency());
  s.tax = money.sum(money.sum(s.goodsTax, s.stampDutyVat), expensesBeside ? s.expensesVat : Currency());
  s.total = money.sum(money.sum(s.taxable, s.tax), s.stampDuty);
  if (rule.roundingAmount) s.total = money.sum(s.total, charges.rounding);
  // Read last, so that it covers the sums above too.
  s.inRange = money.inRange();
  return s;
}

// Tries the code out by summarizing the lines with one more. The trial line is worth 1, not 0, so
// that a rule which skips zero lines does not pass it over. A code or state that the rule leaves
// out needs no slot and so gives true.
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

// The line's gross is not read here, and that is what a RestOfGross rule taxes by.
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
    // Sale columns are numbered with two digits, "imp01", and free goods columns with one,
    // "impom1".
    const QString n = QStringLiteral("%1").arg(k + 1, 2, 10, QChar(u'0'));
    // Free slots are written as 0 too, so a summary with fewer codes clears what an earlier one
    // stored.
    f.set(QStringLiteral("imp") + n, slot.isFree() ? Currency() : slot.taxable)
        .set(QStringLiteral("ims") + n, slot.isFree() ? Currency() : slot.tax)
        .set(QStringLiteral("iva") + n, slot.code);
  }
  if (rule.freeGoods) {
    // The smaller count keeps the index inside the slot table even if a rule asks for more
    // columns.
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

// The amounts are taken as stored and not recalculated; only rates and descriptions come from the
// rates passed in, so these may differ from the ones the document was computed with.
VatSummary storedVatSummary(const db::Recordset& header, const VatRates& rates, const VatSummaryRule& rule) {
  VatSummary s;
  auto slotOf = [&header](const QString& code, const QString& taxable, const QString& tax) {
    VatSlot slot;
    slot.code = vatSlotCode(header.isNull(code) ? QString() : header.text(code));
    slot.taxable = header.money(taxable);
    slot.tax = header.money(tax);
    return slot;
  };
  for (int k = 0; k < kVatSlotCount; ++k) {
    const QString n = QStringLiteral("%1").arg(k + 1, 2, 10, QChar(u'0'));
    VatSlot slot = slotOf(QStringLiteral("iva") + n, QStringLiteral("imp") + n, QStringLiteral("ims") + n);
    // An empty column is skipped but the index moves on, so each slot keeps the position it was
    // stored in.
    if (slot.isFree()) continue;
    if (const std::optional<VatRate> rate = vatRateOf(slot.code, rates, rule)) {
      slot.rate = rate->rate;
      slot.description = rate->description.left(15);
    }
    s.table.sale[size_t(k)] = slot;
    s.goodsTaxable += slot.taxable;
  }
  if (rule.freeGoods) {
    for (int k = 0; k < std::min(rule.storedFreeGoodsSlots, kVatSlotCount); ++k) {
      const QString n = QString::number(k + 1);
      VatSlot slot = slotOf(QStringLiteral("ivam") + n, QStringLiteral("impom") + n, QStringLiteral("imsm") + n);
      if (slot.isFree()) continue;
      slot.description = QStringLiteral(" Omaggio ");
      s.table.freeGoods[size_t(k)] = slot;
      s.freeGoods += slot.taxable;
    }
  }
  const DocumentHeader stored = readDocumentHeader(header);
  if (rule.stampDuty) {
    s.stampDuty = stored.stampDuty.value_or(Currency());
    s.stampDutyCode = stored.stampDutyCode.value_or(QString());
    s.stampDutyVat = stored.stampDutyVat.value_or(Currency());
  }
  if (rule.expenses) {
    s.expenses = stored.expenses.value_or(Currency());
    s.expensesVat = stored.expensesVat.value_or(Currency());
  }
  s.taxable = stored.taxable.value_or(Currency());
  s.tax = stored.tax.value_or(Currency());
  s.total = stored.total.value_or(Currency());
  // The header holds one tax figure, so the goods' share is found by subtraction: a tax of 27 with
  // 5 on the expenses and none on the duty leaves 22.
  s.goodsTax = s.tax - s.stampDutyVat - s.expensesVat;
  return s;
}

bool writeVatSummary(DocumentStore& store, const DocumentKey& key, const VatSummary& summary,
                     const VatSummaryRule& rule) {
  // A summary that went out of range is never written, so the header keeps its earlier figures.
  // False covers this, a missing header and a failed save alike.
  if (!summary.inRange || !store.headerExists(key)) return false;
  return store.saveHeader(key, vatSummaryFields(summary, rule));
}

LinesSummaryWrite storeLinesSummary(DocumentStore& store, const DocumentKey& key, const VatRates& rates,
                                    const VatSummaryRule& rule) {
  LinesSummaryWrite w;
  w.summary = summarizeVat(readVatLines(store, key), rates, rule);
  // Kept apart from the outcome of the write, so that a caller can tell a missing header from a
  // summary that was refused. The summary is worked out in either case.
  w.headerFound = store.headerExists(key);
  if (w.headerFound) w.stored = writeVatSummary(store, key, w.summary, rule);
  return w;
}

// Sales come first, so when rows run short it is the free goods that are cut. showZeroSlots
// affects the sales alone; free goods worth 0 are left out in any case.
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
