#include <gtest/gtest.h>

#include <cmath>

#include "documents/DocumentVariants.h"
#include "documents/VatBreakdown.h"
#include "support/Money.h"

namespace orva::documents {
namespace {

using test::money;

Currency noteAmount(const char* text) {
  return Currency::fromRaw(static_cast<int64_t>(std::llround(std::stod(text) * 10000)));
}

// A delivery-note line as its prints read it: the line total as stored,
// the state as stored (a Null state given as "V").
VatLine noteVatLine(const char* code, const char* total, const char* state = "V") {
  VatLine l;
  l.code = QString::fromLatin1(code);
  l.state = QString::fromLatin1(state);
  l.quantity = Currency::fromInt(1);
  l.price = noteAmount(total);
  l.total = noteAmount(total);
  return l;
}

// One slot a note's summary takes, in order: its code and amounts.
struct NoteSlotFigures {
  const char* code;
  const char* taxable;
  const char* tax;
};

// A note, the rule that totals it, and its figures worked out by hand.
struct NoteVatCase {
  const char* name;
  const VatSummaryRule* rule;
  std::vector<VatLine> lines;
  VatCharges charges;
  std::vector<NoteSlotFigures> sale;       // the sale slots taken
  std::vector<NoteSlotFigures> freeGoods;  // the free-goods slots taken
  const char* goodsTaxable;
  const char* expenses;
  const char* expensesVat;
  const char* tax;
  const char* total;
};

const VatSummaryRule* const kSheet = &kDeliveryNoteSheetVat;
const VatSummaryRule* const kContinuous = &kDeliveryNoteContinuousVat;

const std::vector<NoteVatCase>& noteVatCases() {
  static const std::vector<NoteVatCase> cases = {
      // 10% of 1.25 is 0.125 and 4% of 3.125 is 0.125: the sheet takes each
      // slot to the even cent (1.25 0.12, 3.12 0.12), so 4.37 + 0.24; the
      // forms sum first, 4.375 to 4.38 and 0.25.
      {"TwoCodesSheet", kSheet, {noteVatLine("10", "1.25"), noteVatLine("04", "3.125")}, {},
       {{"10", "1.2500", "0.1200"}, {"04", "3.1200", "0.1200"}}, {},
       "4.3700", "0.0000", "0.0000", "0.2400", "4.6100"},
      {"TwoCodesContinuous", kContinuous, {noteVatLine("10", "1.25"), noteVatLine("04", "3.125")}, {},
       {{"10", "1.2500", "0.1250"}, {"04", "3.1250", "0.1250"}}, {},
       "4.3800", "0.0000", "0.0000", "0.2500", "4.6300"},
      // The slots in the order their codes first appear; 22: 12.50 taxed
      // 2.20 + 0.55; 10: 5.05 taxed 0.50 + 0.005, to the even cent 0.50 on
      // the sheet; summed first on the forms, 3.255 to 3.26.
      {"CodesInTurnSheet", kSheet,
       {noteVatLine("22", "10"), noteVatLine("10", "5"), noteVatLine("22", "2.50"), noteVatLine("10", "0.05")}, {},
       {{"22", "12.5000", "2.7500"}, {"10", "5.0500", "0.5000"}}, {},
       "17.5500", "0.0000", "0.0000", "3.2500", "20.8000"},
      {"CodesInTurnContinuous", kContinuous,
       {noteVatLine("22", "10"), noteVatLine("10", "5"), noteVatLine("22", "2.50"), noteVatLine("10", "0.05")}, {},
       {{"22", "12.5000", "2.7500"}, {"10", "5.0500", "0.5050"}}, {},
       "17.5500", "0.0000", "0.0000", "3.2600", "20.8100"},
      // Free goods fill their own slots by code, the sold goods of their
      // code keep their 100; their tax (2.20 and 2.00) is charged, their
      // taxable is not.
      {"FreeGoodsSheet", kSheet,
       {noteVatLine("22", "100"), noteVatLine("22", "10", "O"), noteVatLine("10", "20", "OM")}, {},
       {{"22", "100.0000", "22.0000"}}, {{"22", "10.0000", "2.2000"}, {"10", "20.0000", "2.0000"}},
       "100.0000", "0.0000", "0.0000", "26.2000", "126.2000"},
      // The free-goods slots keep four decimals on the sheet too: 0.12 of
      // the sold goods + 0.005 + 0.005 is 0.13 (rounded each, 0.12).
      {"FreeGoodsTaxAtFourDecimalsSheet", kSheet,
       {noteVatLine("10", "1.25"), noteVatLine("10", "0.05", "O"), noteVatLine("04", "0.125", "O")}, {},
       {{"10", "1.2500", "0.1200"}}, {{"10", "0.0500", "0.0050"}, {"04", "0.1250", "0.0050"}},
       "1.2500", "0.0000", "0.0000", "0.1300", "1.3800"},
      // On the forms 0.125 + 0.005 + 0.005 = 0.135, to the even cent 0.14.
      {"FreeGoodsTaxAtFourDecimalsContinuous", kContinuous,
       {noteVatLine("10", "1.25"), noteVatLine("10", "0.05", "O"), noteVatLine("04", "0.125", "O")}, {},
       {{"10", "1.2500", "0.1250"}}, {{"10", "0.0500", "0.0050"}, {"04", "0.1250", "0.0050"}},
       "1.2500", "0.0000", "0.0000", "0.1400", "1.3900"},
      // A line at zero opens no slot, sold or given; a goods discount adds
      // nothing, nor does a state that is empty, blank, lower case or
      // starts with a blank; only the first character counts ("VX" sells).
      {"ZeroLinesAndOtherStatesAddNothing", kSheet,
       {noteVatLine("04", "0"), noteVatLine("10", "0", "O"), noteVatLine("22", "10", "S"),
        noteVatLine("22", "10", ""), noteVatLine("22", "10", " "), noteVatLine("22", "10", " V"),
        noteVatLine("22", "10", "v"), noteVatLine("22", "4", "VX")},
       {},
       {{"22", "4.0000", "0.8800"}}, {},
       "4.0000", "0.0000", "0.0000", "0.8800", "4.8800"},
      // Each line taxed at four decimals and summed: 22% of 0.0125 is
      // 0.00275, to the even 0.0028, three times 0.0084 (the slot taxed
      // whole would be 0.0082); the totals 0.0375 and 0.0084 to cents.
      {"LineTaxesAtFourDecimalsContinuous", kContinuous,
       {noteVatLine("22", "0.0125"), noteVatLine("22", "0.0125"), noteVatLine("22", "0.0125")}, {},
       {{"22", "0.0375", "0.0084"}}, {},
       "0.0400", "0.0000", "0.0000", "0.0100", "0.0500"},
      // The note's expenses and their VAT on the sheet: in the tax and the
      // total beside the goods' 100 and 22; stamp duty is no note's.
      {"ExpensesSheet", kSheet, {noteVatLine("22", "100")},
       {noteAmount("2"), QStringLiteral("22"), noteAmount("15"), noteAmount("3.30")},
       {{"22", "100.0000", "22.0000"}}, {},
       "100.0000", "15.0000", "3.3000", "25.3000", "140.3000"},
      {"NoExpensesContinuous", kContinuous, {noteVatLine("22", "100")},
       {noteAmount("2"), QStringLiteral("22"), noteAmount("15"), noteAmount("3.30")},
       {{"22", "100.0000", "22.0000"}}, {},
       "100.0000", "0.0000", "0.0000", "22.0000", "122.0000"},
      // Expenses with their VAT code: their VAT is the code's rate of them,
      // to the cent (22% of 10.05 is 2.211), whatever VAT was handed in; a
      // half cent goes to the even cent (10% of 0.25); a code that is not
      // in the rates gives none.
      {"ExpensesVatFromTheirCodeSheet", kSheet, {noteVatLine("22", "100")},
       {{}, {}, noteAmount("10.05"), noteAmount("9"), QStringLiteral("22")},
       {{"22", "100.0000", "22.0000"}}, {},
       "100.0000", "10.0500", "2.2100", "24.2100", "134.2600"},
      {"ExpensesVatHalfCentToEvenSheet", kSheet, {noteVatLine("22", "100")},
       {{}, {}, noteAmount("0.25"), {}, QStringLiteral("10")},
       {{"22", "100.0000", "22.0000"}}, {},
       "100.0000", "0.2500", "0.0200", "22.0200", "122.2700"},
      {"ExpensesOfAnUnknownCodeCarryNoVatSheet", kSheet, {noteVatLine("22", "100")},
       {{}, {}, noteAmount("10"), noteAmount("2.20"), QStringLiteral("99")},
       {{"22", "100.0000", "22.0000"}}, {},
       "100.0000", "10.0000", "0.0000", "22.0000", "132.0000"},
      // A return: halves to even on either side of zero, -1.25 taxed -0.125
      // to -0.12.
      {"ReturnSheet", kSheet, {noteVatLine("10", "-1.25")}, {},
       {{"10", "-1.2500", "-0.1200"}}, {},
       "-1.2500", "0.0000", "0.0000", "-0.1200", "-1.3700"},
  };
  return cases;
}

size_t takenSlots(const VatSlotRow& row) {
  size_t taken = 0;
  for (const VatSlot& slot : row) taken += slot.isFree() ? 0 : 1;
  return taken;
}

void expectSlots(const char* name, const char* what, const VatSlotRow& row,
                 const std::vector<NoteSlotFigures>& want) {
  ASSERT_EQ(takenSlots(row), want.size()) << name << " " << what;
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(row[k].code.toStdString(), want[k].code) << name << " " << what << " " << k;
    EXPECT_EQ(money(row[k].taxable), want[k].taxable) << name << " " << what << " " << k;
    EXPECT_EQ(money(row[k].tax), want[k].tax) << name << " " << what << " " << k;
  }
}

class DeliveryNoteVat : public ::testing::Test {
 protected:
  void SetUp() override {
    rates.add(QStringLiteral("22"), 22, QStringLiteral("IVA 22%"));
    rates.add(QStringLiteral("10"), 10, QStringLiteral("IVA 10%"));
    rates.add(QStringLiteral("04"), 4, QStringLiteral("IVA 4%"));
  }
  VatRates rates;
};

TEST_F(DeliveryNoteVat, EachNoteAsItsPrintsTotalIt) {
  for (const NoteVatCase& c : noteVatCases()) {
    const VatSummary s = summarizeVat(c.lines, rates, *c.rule, c.charges);
    expectSlots(c.name, "sale", s.table.sale, c.sale);
    expectSlots(c.name, "free goods", s.table.freeGoods, c.freeGoods);
    EXPECT_EQ(money(s.goodsTaxable), c.goodsTaxable) << c.name;
    EXPECT_EQ(money(s.expenses), c.expenses) << c.name;
    EXPECT_EQ(money(s.expensesVat), c.expensesVat) << c.name;
    EXPECT_EQ(money(s.taxable), money(s.goodsTaxable + s.expenses)) << c.name;
    EXPECT_EQ(money(s.tax), c.tax) << c.name;
    EXPECT_EQ(money(s.total), c.total) << c.name;
    EXPECT_TRUE(s.stampDuty.isZero()) << c.name;
    EXPECT_TRUE(s.stampDutyVat.isZero()) << c.name;
    EXPECT_TRUE(s.overflowCodes.isEmpty()) << c.name;
    EXPECT_TRUE(s.unknownCodes.isEmpty()) << c.name;
  }
}

}  // namespace
}  // namespace orva::documents

namespace orva::documents {
namespace {

// The entry finds a code in `aliquote` whatever its letter case, as the
// database compares text; the summary must find it too, or the line would
// drop out of the printed VAT.
TEST(NoteVatCodes, ACodeIsFoundWhateverItsLetterCase) {
  VatRates rates;
  rates.add(QStringLiteral("E1"), 0, QStringLiteral("Esente art. 10"));
  rates.add(QStringLiteral("22"), 22, QStringLiteral("IVA 22%"));
  const VatSummary s = summarizeVat({noteVatLine("e1", "10"), noteVatLine("22", "10")}, rates, kDeliveryNoteSheetVat, {});
  EXPECT_EQ(money(s.goodsTaxable), "20.0000");
  EXPECT_EQ(money(s.tax), "2.2000");
  ASSERT_TRUE(rates.find(QStringLiteral("e1 ")));
  EXPECT_EQ(rates.find(QStringLiteral("e1"))->description, QStringLiteral("Esente art. 10"));
}

}  // namespace
}  // namespace orva::documents
