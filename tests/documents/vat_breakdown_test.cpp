/*
 * Checks the VAT summary of a document, from single lines to the totals and the named fields
 * stored for it. Small builders make VatLine values, summarizeVat gathers them by code into sale
 * and free-goods slots under a rule, and vatSummaryRows and vatSummaryFields read the result.
 * Invoices take their rates from a table, while credit notes read the rate from the code itself.
 * The last tests cover the line total that feeds the summary and the exact, unrounded sums.
 * Amounts are compared as text with four decimals, so each expected figure also shows where
 * rounding took place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "documents/DocumentVariants.h"
#include "documents/VatBreakdown.h"
#include "support/Money.h"

namespace orva::documents {
namespace {

using test::money;

// Turns dotted text into the raw count of ten-thousandths: "1.50" becomes 15000. Rounding, not
// truncating, matters because a product such as 0.333 x 10000 may fall just short of its whole
// number in binary. The text must start with a number, or std::stod throws.
Currency amt(const char* text) {
  return Currency::fromRaw(static_cast<int64_t>(std::llround(std::stod(text) * 10000)));
}

// An invoice line as the entry form writes it: the line total from the
// invoice's own rule.
VatLine invoiceLine(const char* code, const char* quantity, const char* price, const char* state = "V",
                    const char* discount = "0", const char* discount2 = "0") {
  VatLine l;
  l.code = QString::fromLatin1(code);
  l.state = QString::fromLatin1(state);
  l.quantity = amt(quantity);
  l.price = amt(price);
  l.discount = amt(discount);
  // The second discount goes into the total alone and is not set on the line, so the summary can
  // learn of it only from there.
  l.total = lineTotal(l.quantity, l.price, l.discount, amt(discount2), kInvoiceVariants.itemLine);
  return l;
}

// A credit-note line: its total as stored.
VatLine noteLine(const char* code, const char* total, const char* quantity = "1") {
  VatLine l;
  // State, price and discount keep their defaults, as the credit-note tests work from code,
  // quantity and total.
  l.code = QString::fromLatin1(code);
  l.quantity = amt(quantity);
  l.total = amt(total);
  return l;
}

// Holds the rate table that sum passes to summarizeVat with the invoice rule. GoogleTest builds a
// new fixture for each test, so a test may add rates without touching the others.
class InvoiceVat : public ::testing::Test {
 protected:
  void SetUp() override {
    // Longer than a summary row shows, so that OneDiscountedSaleLine can see it cut to its first
    // 15 characters.
    rates.add(QStringLiteral("22"), 22, QStringLiteral("Aliquota ventidue per cento"));
    rates.add(QStringLiteral("10"), 10, QStringLiteral("IVA 10%"));
    rates.add(QStringLiteral("04"), 4, QStringLiteral("IVA 4%"));
  }
  VatSummary sum(const std::vector<VatLine>& lines, const VatCharges& charges = {}) {
    return summarizeVat(lines, rates, kInvoiceVat, charges);
  }
  VatRates rates;
};

// 10 x 1.50 is 15.00, less 10% is 13.50; 22% of that is 2.97, and the two make 16.47.
TEST_F(InvoiceVat, OneDiscountedSaleLine) {
  const VatSummary s = sum({invoiceLine("22", "10", "1.50", "V", "10")});
  EXPECT_EQ(money(s.gross), "15.0000");
  EXPECT_EQ(money(s.discount), "1.5000");
  EXPECT_EQ(money(s.goodsTaxable), "13.5000");
  EXPECT_EQ(money(s.tax), "2.9700");
  EXPECT_EQ(money(s.total), "16.4700");
  const auto rows = vatSummaryRows(s, 5, false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].code.toStdString(), "22");
  EXPECT_EQ(money(rows[0].taxable), "13.5000");
  EXPECT_EQ(money(rows[0].tax), "2.9700");
  EXPECT_EQ(rows[0].description.toStdString(), "Aliquota ventid");
}

// The third line joins the slot the first one opened, 5 + 3 = 8, instead of taking a new one, so
// the third slot stays free.
TEST_F(InvoiceVat, SlotsFollowTheOrderOfFirstAppearance) {
  const VatSummary s = sum({invoiceLine("10", "1", "5"), invoiceLine("22", "1", "7"), invoiceLine("10", "1", "3")});
  EXPECT_EQ(s.table.sale[0].code.toStdString(), "10");
  EXPECT_EQ(money(s.table.sale[0].taxable), "8.0000");
  EXPECT_EQ(s.table.sale[1].code.toStdString(), "22");
  EXPECT_TRUE(s.table.sale[2].isFree());
}

// 10% of 10.25 is 1.025, which goes up to 1.03; rounding halves to even would give 1.02.
TEST_F(InvoiceVat, SlotTaxRoundsItsHalfCentAwayFromZero) {
  const VatSummary s = sum({invoiceLine("10", "1", "10.25")});
  EXPECT_EQ(money(s.table.sale[0].tax), "1.0300");
  EXPECT_EQ(money(s.total), "11.2800");
}

// The free item's 2.00 leaves the 20.00 sold, so 18.00 is charged, but its own 0.44 of VAT is
// still due: 18.00 + 3.96 + 0.44 = 22.40. The gross keeps the 20.00 sold, without the free goods.
TEST_F(InvoiceVat, FreeGoodsComeOffTheSaleSlotAndAreTaxed) {
  const VatSummary s = sum({invoiceLine("22", "10", "2"), invoiceLine("22", "1", "2", "O")});
  EXPECT_EQ(money(s.gross), "20.0000");
  EXPECT_EQ(money(s.freeGoods), "2.0000");
  EXPECT_EQ(money(s.goodsTaxable), "18.0000");
  EXPECT_EQ(money(s.table.sale[0].tax), "3.9600");
  EXPECT_EQ(money(s.table.freeGoods[0].tax), "0.4400");
  EXPECT_EQ(money(s.tax), "4.4000");
  EXPECT_EQ(money(s.total), "22.4000");
  const auto rows = vatSummaryRows(s, 5, false);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].description.toStdString(), " Omaggio ");
}

// 2.00 sold less 2.00 free leaves nothing to charge but the VAT on the free goods, and the empty
// sale slot must not print a row.
TEST_F(InvoiceVat, ASaleSlotNettedToZeroLeavesItsRowToTheFreeGoods) {
  const VatSummary s = sum({invoiceLine("22", "1", "2"), invoiceLine("22", "1", "2", "O")});
  EXPECT_EQ(money(s.tax), "0.4400");
  EXPECT_EQ(money(s.total), "0.4400");
  const auto rows = vatSummaryRows(s, 5, false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].description.toStdString(), " Omaggio ");
}

TEST_F(InvoiceVat, FreeGoodsAreNettedByCodeNeverByPosition) {
  // Sold goods at 10% then 22%; free goods at 22% only: they come off the
  // 22% slot, the second one, and leave the 10% slot whole.
  const VatSummary s =
      sum({invoiceLine("10", "1", "100"), invoiceLine("22", "1", "50"), invoiceLine("22", "1", "5", "O")});
  EXPECT_EQ(money(s.table.sale[0].taxable), "100.0000");
  EXPECT_EQ(money(s.table.sale[1].taxable), "45.0000");
  EXPECT_EQ(money(s.table.sale[1].tax), "9.9000");
  // Free goods of a code no sold line has come off nothing.
  const VatSummary t = sum({invoiceLine("10", "1", "100"), invoiceLine("04", "1", "5", "O")});
  EXPECT_EQ(money(t.table.sale[0].taxable), "100.0000");
  EXPECT_EQ(money(t.goodsTaxable), "100.0000");
  EXPECT_EQ(money(t.freeGoods), "5.0000");
  // 10.00 on the sold goods and 4% of 5.00, or 0.20, on the free ones: they are taxed even with no
  // sale slot to come off.
  EXPECT_EQ(money(t.tax), "10.2000");
}

TEST_F(InvoiceVat, FreeGoodsEnterAtQuantityTimesPriceWhateverTheirDiscounts) {
  struct Case {
    const char* name;
    VatLine free;
    const char *freeGoods, *freeTax, *netTaxable, *total;
  };
  VatLine promoted = invoiceLine("22", "1", "2.00", "O");
  // Set after the line was built, so its total still says 2.00; the expected 1.50 shows that free
  // goods are valued by quantity and promotion price, not by the total.
  promoted.promotionPrice = amt("1.50");
  const Case cases[] = {
      // The discounts of a free-goods line come off nothing: its slot takes
      // 1 x 2,00, not the line's 1,71.
      {"both discounts", invoiceLine("22", "1", "2.00", "O", "10", "5"), "2.0000", "0.4400", "18.0000", "22.4000"},
      {"no discount", invoiceLine("22", "1", "2.00", "O"), "2.0000", "0.4400", "18.0000", "22.4000"},
      {"promotion price", promoted, "1.5000", "0.3300", "18.5000", "22.9000"},
  };
  for (const Case& c : cases) {
    const VatSummary s = sum({invoiceLine("22", "10", "2.00"), c.free});
    EXPECT_EQ(money(s.freeGoods), c.freeGoods) << c.name;
    EXPECT_EQ(money(s.table.freeGoods[0].tax), c.freeTax) << c.name;
    // Netted off the sale slot of its code, as before.
    EXPECT_EQ(money(s.goodsTaxable), c.netTaxable) << c.name;
    EXPECT_EQ(money(s.total), c.total) << c.name;
    // The free line's 10% and 5% must not appear as a discount granted either.
    EXPECT_EQ(money(s.discount), "0.0000") << c.name;
  }
}

TEST_F(InvoiceVat, AFreeGoodsLineJoiningItsSlotIsTaxedOnItsExactAmount) {
  // Amounts kept to four decimals to show the rule: 0,5 x 0,0041 is an exact
  // 0,00205, taken as 0,0020.
  VatSummaryRule rule = kInvoiceVat;
  // The invoice's own rounding to cents would hide the ten-thousandths this test is about.
  rule.rounding = VatRounding::TotalsHalfEven;
  VatLine free = invoiceLine("22", "0.5", "0.0041", "O");
  // The builder's rule brings 0.00205 to cents, which is zero, so the total has to be set by hand.
  free.total = amt("0.0020");  // a line at zero takes no part
  // The same line twice: the first opens the slot and the second joins it, which are the two paths
  // compared.
  const VatSummary s = summarizeVat({free, free}, rates, rule);
  EXPECT_EQ(money(s.table.freeGoods[0].taxable), "0.0040");
  // The line opening the slot is taxed on 0,0020 (0,0004), the next one on
  // 0,00205 (0,000451, so 0,0005).
  EXPECT_EQ(money(s.table.freeGoods[0].tax), "0.0009");
}

// The three pieces of the S line raise the quantity to 5, while their 30.00 stays out of taxable
// and total: 20.00 + 4.40 = 24.40.
TEST_F(InvoiceVat, GoodsDiscountLinesCountOnlyTheirQuantity) {
  const VatSummary s = sum({invoiceLine("22", "2", "10"), invoiceLine("22", "3", "10", "S")});
  EXPECT_EQ(money(s.quantity), "5.0000");
  EXPECT_EQ(money(s.goodsTaxable), "20.0000");
  EXPECT_EQ(money(s.total), "24.4000");
}

TEST_F(InvoiceVat, APromotionPriceValuesTheLine) {
  VatLine l = invoiceLine("22", "2", "10");
  l.promotionPrice = amt("8");
  // Without this the line would keep the 20.00 worked out from its list price, at odds with the
  // 16.00 that the promotion price gives.
  l.total = amt("16");  // as the builders write it: the promotion price is the price sold at
  const VatSummary s = sum({l});
  EXPECT_EQ(money(s.gross), "16.0000");
  EXPECT_EQ(money(s.goodsTaxable), "16.0000");
}

TEST_F(InvoiceVat, BothDiscountsComeOffSoTheTaxableIsTheSumOfTheLineTotals) {
  const std::vector<VatLine> lines{invoiceLine("22", "10", "10", "V", "10", "5"), invoiceLine("22", "3", "0.333")};
  const VatSummary s = sum(lines);
  EXPECT_EQ(money(lines[0].total), "85.5000");
  EXPECT_EQ(money(s.goodsTaxable), money(lines[0].total + lines[1].total));
  EXPECT_EQ(money(s.gross), "101.0000");
  EXPECT_EQ(money(s.discount), "14.5000");
}

TEST_F(InvoiceVat, StampDutyWithoutACodeAddsOnlyItsAmount) {
  // The charges stand in the order stamp duty, its VAT code, expenses, VAT on the expenses. A code
  // of blanks taxes nothing, so the total is 10.00 + 2.20 + 1.81.
  const VatSummary s = sum({invoiceLine("22", "1", "10")}, {amt("1.81"), QStringLiteral("  "), {}, {}});
  EXPECT_EQ(money(s.stampDutyVat), "0.0000");
  EXPECT_EQ(money(s.total), "14.0100");
  const FieldValues f = vatSummaryFields(s, kInvoiceVat);
  EXPECT_EQ(f.text(QStringLiteral("ivabol")).toStdString(), "  ");
  EXPECT_EQ(money(f.money(QStringLiteral("bolli"))), "1.8100");
}

// 22% of 1.81 is 0.3982 and is added as it is to the goods' 2.20; unlike a slot's tax, it is not
// brought to cents.
TEST_F(InvoiceVat, StampDutyVatKeepsFourDecimals) {
  const VatSummary s = sum({invoiceLine("22", "1", "10")}, {amt("1.81"), QStringLiteral("22"), {}, {}});
  EXPECT_EQ(money(s.stampDutyVat), "0.3982");
  EXPECT_EQ(money(s.tax), "2.5982");
  EXPECT_EQ(money(s.total), "14.4082");
}

// The VAT on the expenses is handed in, not worked out from a rate: 22.00 + 2.20 = 24.20. Only
// taxable includes the expenses; goodsTaxable stays at the lines' 100.00.
TEST_F(InvoiceVat, ExpensesEnterTheTaxableTheTaxAndTheTotalOnce) {
  const VatSummary s = sum({invoiceLine("22", "1", "100")}, {{}, {}, amt("10"), amt("2.20")});
  EXPECT_EQ(money(s.goodsTaxable), "100.0000");
  EXPECT_EQ(money(s.taxable), "110.0000");
  EXPECT_EQ(money(s.tax), "24.2000");
  EXPECT_EQ(money(s.total), "134.2000");
}

TEST_F(InvoiceVat, AnEighthCodeIsReportedAndLeftOut) {
  std::vector<VatLine> lines;
  for (int k = 1; k <= 8; ++k) {
    // Pads the number to two digits, "01" to "08", so that each line has a code of its own.
    const QString code = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
    rates.add(code, k, QStringLiteral("Codice"));
    lines.push_back(invoiceLine(code.toLatin1().constData(), "1", "100"));
  }
  const VatSummary s = sum(lines);
  EXPECT_EQ(s.overflowCodes, QStringList{QStringLiteral("08")});
  // Seven lines of 100 are counted; the eighth is missing from the amounts as well as named in
  // overflowCodes.
  EXPECT_EQ(money(s.goodsTaxable), "700.0000");
  // Leaves seven lines that fill the sale slots exactly. A code already among them still fits,
  // since it joins its own slot, while an eighth code does not.
  lines.pop_back();
  EXPECT_TRUE(vatSlotFree(lines, QStringLiteral("01"), QStringLiteral("V"), rates, kInvoiceVat));
  EXPECT_FALSE(vatSlotFree(lines, QStringLiteral("08"), QStringLiteral("V"), rates, kInvoiceVat));
  // Free goods have slots of their own.
  EXPECT_TRUE(vatSlotFree(lines, QStringLiteral("08"), QStringLiteral("O"), rates, kInvoiceVat));
}

TEST_F(InvoiceVat, NoLinesGiveZeroTotalsAndFreeSlots) {
  // The stamp duty and the expenses of the header charge nothing without lines.
  const VatSummary s = sum({}, {amt("1.81"), QStringLiteral("22"), amt("10"), amt("2.20")});
  EXPECT_TRUE(s.total.isZero());
  EXPECT_TRUE(s.tax.isZero());
  EXPECT_TRUE(s.taxable.isZero());
  const FieldValues f = vatSummaryFields(s, kInvoiceVat);
  for (const char* slot : {"01", "04", "07"}) {
    EXPECT_EQ(f.text(QStringLiteral("iva") + QLatin1String(slot)).toStdString(), "  ");
    EXPECT_TRUE(f.money(QStringLiteral("imp") + QLatin1String(slot)).isZero());
  }
  EXPECT_EQ(f.text(QStringLiteral("ivam3")).toStdString(), "  ");
  EXPECT_TRUE(f.money(QStringLiteral("totale")).isZero());
  EXPECT_TRUE(f.money(QStringLiteral("bolli")).isZero());
  EXPECT_TRUE(f.money(QStringLiteral("imsbol")).isZero());
  // The code is written even though the duty it belongs to is zero here.
  EXPECT_EQ(f.text(QStringLiteral("ivabol")).toStdString(), "22");
}

TEST_F(InvoiceVat, ASummaryBeyondTheMoneyRangeIsMarkedAndNeverWritten) {
  // Just over half the range: one such amount fits with 4% on top, but two of them add up to more
  // than the largest.
  const Currency half = Currency::fromInt(Currency::kMaxUnits / 2 + 1);
  struct Case {
    const char* name;
    std::vector<VatLine> lines;
    VatCharges charges;
    bool inRange;
  };
  // Gives the line its total directly, without lineTotal, so that whatever leaves the range does
  // so in the summary's own sums.
  auto line = [](const char* code, Currency total, const char* state = "V") {
    VatLine l;
    l.code = QString::fromLatin1(code);
    l.state = QString::fromLatin1(state);
    l.quantity = Currency::fromInt(1);
    l.price = total;
    l.total = total;
    return l;
  };
  const Case cases[] = {
      {"one large line", {line("04", half)}, {}, true},
      {"its tax on top", {line("22", half), line("22", half - Currency::fromInt(100000000000000))}, {}, false},
      {"a slot's sum", {line("04", half), line("04", half)}, {}, false},
      {"free goods off a negative slot", {line("04", -half), line("04", half, "O")}, {}, false},
      {"the stamp duty on top", {line("04", half)}, {half, QStringLiteral("  "), {}, {}}, false},
  };
  for (const Case& c : cases) {
    // The second case stays in range as a sum, just under twice half, and leaves it only when 22%
    // is added. The fourth goes out at the negative end, as -half less half.
    const VatSummary s = sum(c.lines, c.charges);
    EXPECT_EQ(s.inRange, c.inRange) << c.name;
  }
}

// The quantity is 2 + 1 + 1 = 4, counting the line at zero and the one whose code 99 is not in the
// table; only the last line's 10.00 is taxable.
TEST_F(InvoiceVat, LinesWithoutATotalOrAKnownCodeAreLeftOutButCountTheirQuantity) {
  VatLine text = noteLine("22", "0", "2");
  const VatSummary s = sum({text, invoiceLine("99", "1", "50"), invoiceLine("22", "1", "10")});
  EXPECT_EQ(money(s.quantity), "4.0000");
  EXPECT_EQ(money(s.goodsTaxable), "10.0000");
}

// ---- Credit notes --------------------------------------------------------

VatSummary creditNote(const std::vector<VatLine>& lines) { return summarizeVat(lines, VatRates(), kCreditNoteVat); }

// The rate table passed is empty, so the 20% and 10% can come only from the codes: 100 gives
// 20.00, and 50 + 30 gives 8.00.
TEST(CreditNoteVat, RateIsTheCodeItselfAndSlotsSumTheLines) {
  const VatSummary s = creditNote({noteLine("20", "100"), noteLine("10", "50"), noteLine("10", "30")});
  EXPECT_EQ(s.table.sale[0].code.toStdString(), "20");
  EXPECT_EQ(money(s.table.sale[0].taxable), "100.0000");
  EXPECT_EQ(money(s.table.sale[0].tax), "20.0000");
  EXPECT_EQ(s.table.sale[1].code.toStdString(), "10");
  EXPECT_EQ(money(s.table.sale[1].taxable), "80.0000");
  EXPECT_EQ(money(s.table.sale[1].tax), "8.0000");
  EXPECT_TRUE(s.table.sale[2].isFree());
  EXPECT_EQ(money(s.taxable), "180.0000");
  EXPECT_EQ(money(s.tax), "28.0000");
  EXPECT_EQ(money(s.total), "208.0000");
}

// The 40 under code 55 enters no amount, leaving 100 + 20, but its quantity of 3 still counts.
TEST(CreditNoteVat, CodesOfFiftyOrMoreCountOnlyTheirQuantity) {
  const VatSummary s = creditNote({noteLine("55", "40", "3"), noteLine("20", "100")});
  EXPECT_EQ(money(s.total), "120.0000");
  EXPECT_EQ(money(s.quantity), "4.0000");
}

TEST(CreditNoteVat, ATextLineAtZeroOpensASlotOfItsOwn) {
  const VatSummary s = creditNote({noteLine("0", "0", "0"), noteLine("20", "100")});
  // The one-character code is kept padded to two, so a comparison with a bare "0" would fail.
  EXPECT_EQ(s.table.sale[0].code.toStdString(), "0 ");
  EXPECT_EQ(s.table.sale[1].code.toStdString(), "20");
  EXPECT_EQ(vatSummaryRows(s, 5, true).size(), 2u);
}

// A credit note rounds each slot as an invoice does, so one that repeats an
// invoice's lines cancels its VAT to the cent, and the slots it stores are
// the cents its totals add.
TEST(CreditNoteVat, SlotsAreRoundedToCentsAsAnInvoicesAndStoredSo) {
  const VatSummary s = creditNote({noteLine("22", "10.01"), noteLine("22", "10.01"), noteLine("22", "10.01")});
  // The slot's 30.03 is taxed as a whole: 6.6066 gives 6.61. Rounding each line's 2.2022 first
  // would give 6.60.
  EXPECT_EQ(money(s.table.sale[0].tax), "6.6100");
  EXPECT_EQ(money(s.tax), "6.6100");
  EXPECT_EQ(money(s.taxable), "30.0300");
  const FieldValues f = vatSummaryFields(s, kCreditNoteVat);
  EXPECT_EQ(money(f.money(QStringLiteral("ims01"))), "6.6100");
  // A credit note's fields leave these names out altogether, rather than writing them as zero.
  EXPECT_FALSE(f.has(QStringLiteral("impom1")));
  EXPECT_FALSE(f.has(QStringLiteral("bolli")));
  // Lines of more than cents: a slot of 1,035 is stored 1,04, its tax
  // 0,2277 as 0,23, the totals they make.
  const VatSummary odd = creditNote({noteLine("22", "0.5175"), noteLine("22", "0.5175")});
  const FieldValues g = vatSummaryFields(odd, kCreditNoteVat);
  EXPECT_EQ(money(g.money(QStringLiteral("imp01"))), "1.0400");
  EXPECT_EQ(money(g.money(QStringLiteral("ims01"))), "0.2300");
  EXPECT_EQ(money(g.money(QStringLiteral("totimp"))), "1.0400");
  EXPECT_EQ(money(g.money(QStringLiteral("totiva"))), "0.2300");
  EXPECT_EQ(money(g.money(QStringLiteral("totale"))), "1.2700");
}

TEST(CreditNoteVat, ASlotsTaxIsTakenOnItsWholeAmount) {
  // Each line's tax is an exact 0,00495: the slot's 0,0675 is taxed 0,01485,
  // 0,01 to the cent; each line's tax rounded first (0,0050) made 0,02.
  const VatSummary s = creditNote({noteLine("22", "0.0225"), noteLine("22", "0.0225"), noteLine("22", "0.0225")});
  EXPECT_EQ(money(s.table.sale[0].tax), "0.0100");
  EXPECT_EQ(money(s.tax), "0.0100");
  // The taxable 0.0675 is itself brought to 0.07 before the 0.01 of tax is added.
  EXPECT_EQ(money(s.total), "0.0800");
}

// Code "0" taxes nothing, so only the rounding of the amount shows. 12.345 tells the two ways
// apart, since halves to even would give 12.34, and -1.005 moves away from zero to -1.01.
TEST(CreditNoteVat, SlotsRoundHalvesAwayFromZeroAsAnInvoices) {
  EXPECT_EQ(money(creditNote({noteLine("0", "12.345")}).taxable), "12.3500");
  EXPECT_EQ(money(creditNote({noteLine("0", "12.345")}).total), "12.3500");
  EXPECT_EQ(money(creditNote({noteLine("0", "10.015")}).taxable), "10.0200");
  EXPECT_EQ(money(creditNote({noteLine("0", "-1.005")}).taxable), "-1.0100");
}

// Blanks are not the same as "0", which opens a slot even at zero: here code 20 gets the first
// slot.
TEST(CreditNoteVat, ABlankCodeIsLeftOutAndTakesNoSlot) {
  const VatSummary s = creditNote({noteLine("  ", "10"), noteLine("20", "100")});
  EXPECT_EQ(s.table.sale[0].code.toStdString(), "20");
  EXPECT_EQ(money(s.taxable), "100.0000");
}

TEST(InvoiceLineTotal, BothDiscountsAtFullPrecision) {
  const LineTotalRule& rule = kInvoiceVariants.itemLine;
  EXPECT_EQ(money(lineTotal(amt("10"), amt("10"), amt("10"), amt("5"), rule)), "85.5000");
  // The product is brought to cents with its half going to the even digit, 0.12, whereas a slot of
  // the summary would round the same half up.
  EXPECT_EQ(money(lineTotal(amt("1"), amt("0.125"), {}, {}, rule)), "0.1200");
  // 3 x 3.33 = 9.99, less 12.5% is 8.74125: the discount is not cut to
  // cents, so the line keeps four decimals.
  EXPECT_EQ(money(lineTotal(amt("3"), amt("3.33"), amt("12.5"), {}, rule)), "8.7412");
}

TEST(ExactVat, EveryLineCountsUnroundedWhateverItsCodeAndNoSlotIsEverShort) {
  // Nine codes, one more than the slots hold: all count. The rate is the
  // number the code begins with; "ES" and a blank code tax nothing; a code
  // longer than any rate never overflows.
  std::vector<ExactVatLine> lines;
  for (const char* code : {"01", "02", "03", "04", "05", "06", "07", "08", "ES", "  "})
    lines.push_back({QString::fromLatin1(code), *Decimal::fromText("0.00005")});
  // At zero it adds nothing to either sum; it is there for its length alone.
  lines.push_back({QStringLiteral("99999999999999"), Decimal(0)});
  const ExactVatTotals t = exactVatTotals(lines, VatRates(), kSupplierOrderPrintVat);
  EXPECT_EQ(t.taxable.toString(), "0.0005");
  // 0.00005 x 36 % (1 + 2 + ... + 8), nothing rounded.
  EXPECT_EQ(t.tax.toString(), "0.000018");
  EXPECT_EQ(t.total().toString(), "0.000518");
}

// 3 x 0.3333 is 0.9999, taxed at 22% to 0.219978. The line of code XX adds its 10 to the taxable
// and nothing to the tax.
TEST(ExactVat, ARateFromTheTableAndNoneForACodeNotThere) {
  VatRates rates;
  rates.add(QStringLiteral("22"), 22, QStringLiteral("IVA 22%"));
  const ExactVatTotals t =
      exactVatTotals({{QStringLiteral("22"), exactLineTotal(amt("3"), amt("0.3333"), {}, {}, kRouteGoodsLine)},
                      {QStringLiteral("XX"), Decimal(10)}},
                     rates, kRouteGoodsVat);
  EXPECT_EQ(t.taxable.toString(), "10.9999");
  EXPECT_EQ(t.tax.toString(), "0.219978");
}

TEST(ExactLineTotal, RoundsOnlyWhereTheRuleRoundsAndTakesACostOfFiveDecimals) {
  // 3 x 1.00005: exactly 3.00015, which the stored amount keeps as 3.0002.
  const Decimal cost = *Decimal::fromText("1.00005");
  EXPECT_EQ(exactLineTotal(amt("3"), cost, {}, {}, kSupplierOrderPrintLine).toString(), "3.00015");
  EXPECT_EQ(money(lineTotal(amt("3"), amt("1.0001"), {}, kUnroundedLine)), "3.0003");
  // The same steps as the stored amount before its rounding.
  EXPECT_EQ(exactLineTotal(amt("3"), amt("3.33"), amt("12.5"), {}, kRoundedLine).toString(), "8.74125");
}

}  // namespace
}  // namespace orva::documents
