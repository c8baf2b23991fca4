#include <gtest/gtest.h>

#include <vector>

#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/VatBreakdown.h"
#include "support/Money.h"

namespace orva::documents {
namespace {

using test::money;

// The same lines typed as an invoice, a credit note, a return to a
// supplier, a customer order and the invoice made from that order: each
// kind values the lines by its own line rule and totals them by its own
// VAT rule, and every one carries the VAT the invoice gives them, slot by
// slot, so a credit note or a return of an invoice's lines cancels its VAT.
struct SameLine {
  const char *code, *quantity, *price, *discount;
};
struct SameLinesCase {
  const char* name;
  std::vector<SameLine> lines;
  std::vector<const char*> slotTax;  // the invoice's tax, slot by slot
  const char* tax;                   // `totiva`
};

Currency sameLinesAmount(const char* text) { return test::dec(text).toCurrency(); }

std::vector<VatLine> linesAs(const std::vector<SameLine>& typed, const DocumentVariants& kind) {
  std::vector<VatLine> out;
  for (const SameLine& t : typed) {
    VatLine l;
    l.code = QString::fromLatin1(t.code);
    l.state = QStringLiteral("V");
    l.quantity = sameLinesAmount(t.quantity);
    l.price = sameLinesAmount(t.price);
    l.discount = sameLinesAmount(t.discount);
    l.total = lineAmount(pricedLine(l.quantity, l.price, l.discount), kind);
    out.push_back(l);
  }
  return out;
}

TEST(SameLinesVat, EveryKindCarriesTheInvoicesVatSlotBySlot) {
  VatRates rates;
  rates.add(QStringLiteral("22"), 22, QStringLiteral("IVA 22%"));
  rates.add(QStringLiteral("10"), 10, QStringLiteral("IVA 10%"));
  rates.add(QStringLiteral("04"), 4, QStringLiteral("IVA 4%"));
  const SameLinesCase cases[] = {
      {"0,75 at 22%: a tax of 0,165", {{"22", "1", "0.75", "0"}}, {"0.1700"}, "0.1700"},
      {"0,45 at 10%: a tax of 0,045", {{"10", "1", "0.45", "0"}}, {"0.0500"}, "0.0500"},
      {"two slots, each half a cent up",
       {{"22", "1", "0.75", "0"}, {"10", "1", "0.45", "0"}, {"22", "2", "0.75", "0"}},
       {"0.5000", "0.0500"},
       "0.5500"},
      {"three lines at 10,01: the slot's tax 6,6066", {{"22", "3", "10.01", "0"}}, {"6.6100"}, "6.6100"},
      {"a discount leaving more than cents", {{"22", "1", "1.01", "12.5"}, {"04", "3", "0.125", "10"}},
       {"0.1900", "0.0100"},
       "0.2000"},
      {"whole cents of tax", {{"22", "1", "100", "0"}, {"04", "2", "5", "0"}}, {"22.0000", "0.4000"}, "22.4000"},
  };
  struct Kind {
    const char* name;
    const DocumentVariants& variants;
  } kinds[] = {
      {"invoice", kInvoiceVariants},
      {"credit note", kCreditNoteVariants},
      {"return to a supplier", kSupplierReturnVariants},
      {"customer order", kCustomerOrderVariants},
      {"invoice from an order", kOrderInvoiceVariants},
  };
  for (const SameLinesCase& c : cases) {
    for (const Kind& k : kinds) {
      SCOPED_TRACE(std::string(c.name) + " / " + k.name);
      const VatSummary s = summarizeVat(linesAs(c.lines, k.variants), rates, *k.variants.vat);
      ASSERT_TRUE(s.inRange);
      for (size_t slot = 0; slot < c.slotTax.size(); ++slot)
        EXPECT_EQ(money(s.table.sale[slot].tax), c.slotTax[slot]) << "slot " << slot + 1;
      EXPECT_TRUE(s.table.sale[c.slotTax.size()].isFree());
      EXPECT_EQ(money(s.tax), c.tax);
      // The tax the header keeps is the slots' to the cent.
      Currency slotTaxes;
      for (const VatSlot& slot : s.table.sale) slotTaxes += slot.tax;
      EXPECT_EQ(money(slotTaxes), c.tax);
      EXPECT_EQ(money(s.total), money(s.taxable + s.tax));
    }
  }
}

}  // namespace
}  // namespace orva::documents
