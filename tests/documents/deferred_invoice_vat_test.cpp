#include <gtest/gtest.h>

#include <cmath>

#include "documents/DocumentVariants.h"
#include "documents/VatBreakdown.h"
#include "support/Money.h"

namespace orva::documents {
namespace {

using test::money;

Currency amount(const char* text) {
  return Currency::fromRaw(static_cast<int64_t>(std::llround(std::stod(text) * 10000)));
}

// A line of an invoice made from delivery notes: its total as the note priced it.
VatLine deferredLine(const char* code, const char* total, const char* state = "V") {
  VatLine l;
  l.code = QString::fromLatin1(code);
  l.state = QString::fromLatin1(state);
  l.quantity = Currency::fromInt(1);
  l.total = amount(total);
  return l;
}

class DeferredInvoiceVat : public ::testing::Test {
 protected:
  void SetUp() override {
    rates.add(QStringLiteral("22"), 22, QStringLiteral("IVA 22%"));
    rates.add(QStringLiteral("10"), 10, QStringLiteral("IVA 10%"));
    rates.add(QStringLiteral("04"), 4, QStringLiteral("IVA 4%"));
    rates.add(QStringLiteral("15"), 0, QStringLiteral("Esente art.15"));
  }
  VatSummary sum(const std::vector<VatLine>& lines, const VatCharges& charges = {}) {
    return summarizeVat(lines, rates, kDeferredInvoiceVat, charges);
  }
  VatRates rates;
};

TEST_F(DeferredInvoiceVat, FreeGoodsComeOffTheirCodeAndKeepTheirTax) {
  const VatSummary s = sum({deferredLine("22", "100"), deferredLine("22", "10", "O")});
  EXPECT_EQ(money(s.table.sale[0].taxable), "90.0000");
  EXPECT_EQ(money(s.table.sale[0].tax), "19.8000");
  EXPECT_EQ(money(s.table.freeGoods[0].taxable), "10.0000");
  EXPECT_EQ(money(s.table.freeGoods[0].tax), "2.2000");
  EXPECT_EQ(money(s.taxable), "90.0000");
  EXPECT_EQ(money(s.tax), "22.0000");
  EXPECT_EQ(money(s.total), "112.0000");
}

// A note of goods at 4% (12,16) and wine at 22% (28,92) with a bottle of
// 4,82 given free, and the invoice made from it. The note, valued, charges
// the goods it lists with the free bottle's VAT: 41,08 + 7,91 = 48,99. The
// invoice takes the free bottle off the wine's taxable (24,10) and charges
// its VAT in a free-goods row of its own: its rows, sale and free goods,
// add to its VAT of 6,85, and with the stamp duty it comes to 45,11.
TEST_F(DeferredInvoiceVat, ANoteWithFreeGoodsAndItsInvoiceEachAddUpByTheirOwnRule) {
  const std::vector<VatLine> lines{deferredLine("04", "12.16"), deferredLine("22", "28.92"),
                                   deferredLine("22", "4.82", "O")};
  const VatSummary note = summarizeVat(lines, rates, kDeliveryNoteSheetVat);
  EXPECT_EQ(money(note.taxable), "41.0800");
  EXPECT_EQ(money(note.tax), "7.9100");
  EXPECT_EQ(money(note.total), "48.9900");

  VatCharges charges;
  charges.stampDuty = Currency::fromInt(2);
  const VatSummary invoice = sum(lines, charges);
  EXPECT_EQ(money(invoice.table.sale[1].taxable), "24.1000");
  EXPECT_EQ(money(invoice.taxable), "36.2600");
  EXPECT_EQ(money(invoice.tax), "6.8500");
  EXPECT_EQ(money(invoice.total), "45.1100");
  // The rows an invoice prints: every VAT it counts is in one of them.
  Currency rowsTax;
  for (const VatSummaryRow& row : vatSummaryRows(invoice, 14, false)) rowsTax += row.tax.round2();
  EXPECT_EQ(money(rowsTax), money(invoice.tax));
  ASSERT_EQ(vatSummaryRows(invoice, 14, false).size(), 3u);
  EXPECT_EQ(money(vatSummaryRows(invoice, 14, false)[2].tax.round2()), "1.0600");
}

TEST_F(DeferredInvoiceVat, FreeGoodsOfTheSecondCodeLeaveTheFirstSlotWhole) {
  const VatSummary s =
      sum({deferredLine("04", "100"), deferredLine("22", "50"), deferredLine("22", "10", "O")});
  EXPECT_EQ(s.table.freeGoods[0].code.toStdString(), "22");
  EXPECT_EQ(money(s.table.sale[0].taxable), "100.0000");
  EXPECT_EQ(money(s.table.sale[1].taxable), "40.0000");
  EXPECT_EQ(money(s.table.sale[1].tax), "8.8000");
}

TEST_F(DeferredInvoiceVat, FreeGoodsAloneAddTheirTaxAndNoNegativeTaxable) {
  const VatSummary s = sum({deferredLine("22", "10", "OM")});
  EXPECT_TRUE(s.table.sale[0].isFree());
  EXPECT_EQ(money(s.taxable), "0.0000");
  EXPECT_EQ(money(s.tax), "2.2000");
  EXPECT_EQ(money(s.total), "2.2000");
}

TEST_F(DeferredInvoiceVat, SlotsKeepFourDecimalsAndTotalsRoundHalvesToEven) {
  // 10.125 at 22%: the slot keeps 10.125 and its tax 2.2275; the totals
  // round to the even cent.
  const VatSummary s = sum({deferredLine("22", "10.125")});
  const FieldValues f = vatSummaryFields(s, kDeferredInvoiceVat);
  EXPECT_EQ(money(f.money(QStringLiteral("imp01"))), "10.1250");
  EXPECT_EQ(money(f.money(QStringLiteral("ims01"))), "2.2275");
  EXPECT_EQ(money(f.money(QStringLiteral("totimp"))), "10.1200");
  EXPECT_EQ(money(f.money(QStringLiteral("totiva"))), "2.2300");
  EXPECT_EQ(money(f.money(QStringLiteral("totale"))), "12.3500");
  const VatSummary t = sum({deferredLine("22", "10.13")});
  EXPECT_EQ(money(t.table.sale[0].tax), "2.2286");
  EXPECT_EQ(money(t.tax), "2.2300");
}

TEST_F(DeferredInvoiceVat, ASlotIsTaxedOnceOnItsWholeAmount) {
  // Three lines of 0.15 at 22%: each line's tax would be 0.033, the slot's is 0.099.
  const VatSummary s = sum({deferredLine("22", "0.15"), deferredLine("22", "0.15"), deferredLine("22", "0.15")});
  EXPECT_EQ(money(s.table.sale[0].tax), "0.0990");
  EXPECT_EQ(money(s.tax), "0.1000");
}

TEST_F(DeferredInvoiceVat, RatesAreWholeNumbersHalvesToEven) {
  rates.add(QStringLiteral("45"), 4.5, QStringLiteral("IVA 4,5"));
  rates.add(QStringLiteral("55"), 5.5, QStringLiteral("IVA 5,5"));
  EXPECT_EQ(money(sum({deferredLine("45", "100")}).tax), "4.0000");
  EXPECT_EQ(money(sum({deferredLine("55", "100")}).tax), "6.0000");
}

TEST_F(DeferredInvoiceVat, StampDutyIsInTheTotalWithItsCode) {
  const VatSummary s = sum({deferredLine("22", "100")}, {amount("2"), QStringLiteral("15"), {}, {}});
  const FieldValues f = vatSummaryFields(s, kDeferredInvoiceVat);
  EXPECT_EQ(money(f.money(QStringLiteral("bolli"))), "2.0000");
  EXPECT_EQ(f.text(QStringLiteral("ivabol")).toStdString(), "15");
  EXPECT_EQ(money(f.money(QStringLiteral("imsbol"))), "0.0000");
  EXPECT_EQ(money(s.total), "124.0000");
}

TEST_F(DeferredInvoiceVat, StampDutyCarriesNoVatAndTheTaxIsStoredToTheCent) {
  // A slot of 10,13 at 22% taxed 2,2286: the total tax is 2,23 whatever the
  // stamp duty's code, and the total the taxable, the tax and the stamp duty.
  const VatSummary s = sum({deferredLine("22", "10.13")}, {amount("1.81"), QStringLiteral("22"), {}, {}});
  const FieldValues f = vatSummaryFields(s, kDeferredInvoiceVat);
  EXPECT_EQ(money(f.money(QStringLiteral("ims01"))), "2.2286");
  EXPECT_EQ(money(f.money(QStringLiteral("imsbol"))), "0.0000");
  EXPECT_EQ(f.text(QStringLiteral("ivabol")).toStdString(), "22");
  EXPECT_EQ(money(f.money(QStringLiteral("bolli"))), "1.8100");
  EXPECT_EQ(money(f.money(QStringLiteral("totiva"))), "2.2300");
  EXPECT_EQ(money(f.money(QStringLiteral("totimp"))), "10.1300");
  EXPECT_EQ(money(f.money(QStringLiteral("totale"))), "14.1700");
}

TEST_F(DeferredInvoiceVat, ExpensesEnterTaxTotalAndTaxableOnce) {
  const VatSummary s = sum({deferredLine("22", "100")}, {{}, {}, amount("15"), amount("3.30")});
  EXPECT_EQ(money(s.tax), "25.3000");
  EXPECT_EQ(money(s.total), "140.3000");
  EXPECT_EQ(money(s.taxable), "115.0000");
}

TEST_F(DeferredInvoiceVat, EveryFreeGoodsSlotIsStored) {
  const VatSummary s = sum({deferredLine("22", "100"), deferredLine("22", "1", "O"), deferredLine("10", "2", "O"),
                            deferredLine("04", "3", "O"), deferredLine("15", "4", "O")});
  const FieldValues f = vatSummaryFields(s, kDeferredInvoiceVat);
  EXPECT_EQ(f.text(QStringLiteral("ivam4")).toStdString(), "15");
  EXPECT_EQ(money(f.money(QStringLiteral("impom4"))), "4.0000");
  EXPECT_EQ(money(f.money(QStringLiteral("impom3"))), "3.0000");
  EXPECT_EQ(money(f.money(QStringLiteral("imsm2"))), "0.2000");
  EXPECT_EQ(f.text(QStringLiteral("ivam7")).toStdString(), "  ");
  // 22% of the 99 sold net of the free goods at 22%, and each free-goods
  // slot's own tax: 0.22 + 0.20 + 0.12 + 0.
  EXPECT_EQ(money(s.tax), "22.3200");
}

TEST_F(DeferredInvoiceVat, TextLinesAndUnpricedLinesAddNothing) {
  const VatSummary s = sum({deferredLine("  ", "0"), deferredLine("22", "0"), deferredLine("22", "5", "S")});
  EXPECT_TRUE(s.table.sale[0].isFree());
  EXPECT_TRUE(s.total.isZero());
  const FieldValues f = vatSummaryFields(s, kDeferredInvoiceVat);
  EXPECT_EQ(f.text(QStringLiteral("iva01")).toStdString(), "  ");
  EXPECT_TRUE(f.money(QStringLiteral("imp01")).isZero());
}

TEST_F(DeferredInvoiceVat, ACodeMissingFromTheTableIsReportedAndLeftOut) {
  const VatSummary s = sum({deferredLine("99", "10"), deferredLine("", "5"), deferredLine("98", "0"),
                            deferredLine("97", "3", "S"), deferredLine("22", "100")});
  // Only lines that would count: priced, sold or given.
  EXPECT_EQ(s.unknownCodes, (QStringList{QStringLiteral("99"), QStringLiteral("  ")}));
  EXPECT_EQ(money(s.taxable), "100.0000");
}

TEST_F(DeferredInvoiceVat, AnEighthCodeIsReported) {
  std::vector<VatLine> lines;
  for (int k = 1; k <= 8; ++k) {
    const QString code = QStringLiteral("%1").arg(k + 60);
    rates.add(code, 1, QStringLiteral("Codice"));
    lines.push_back(deferredLine(code.toLatin1().constData(), "10"));
  }
  EXPECT_EQ(sum(lines).overflowCodes, QStringList{QStringLiteral("68")});
}

}  // namespace
}  // namespace orva::documents
