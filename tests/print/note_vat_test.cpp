/*
 * Checks the VAT figures of a delivery note without printing it. Each test stores lines, reads the
 * note back and hands it to the same calculation under one of two rules, which differ in when they
 * round and in whether the expenses count. The results are compared as Currency values, so a
 * difference of one cent fails.
 */
#include "print_fixture.h"

namespace orva::test {
namespace {

// What the delivery-note prints total: the valued sheet's rule and the
// continuous forms' rule.
class NoteVatTest : public PrintFixture {
 protected:
  // The note is read again from the data at each call, so two calls share no figures.
  print::VatFigures figures(int32_t number, const print::NoteVatRule& rule) {
    return print::noteVatFigures(app.ctx(), readNote(number), rule);
  }
  // The state is a QVariant so that a test can store a missing value, which counts as a sale,
  // apart from an empty text, which does not.
  void amount(int32_t note, int bns, double total, const char* code, const QVariant& state = "V") {
    addLine(note, bns, {{"totrig", total}, {"iva", code}, {"bflag1", state}});
  }
};

TEST_F(NoteVatTest, SlotTaxesRoundedFirstOrOnlyTheirSum) {
  // A second code with the same 10 % rate puts the two equal amounts in separate slots, which is
  // what makes the rounding order visible.
  addRow("aliquote", {{"codali", "11"}, {"perce", 10.0}, {"dscaliquo", "IVA 10% B"}, {"dscbreve", "IVA 10% B"}});
  addNote(45);
  amount(45, 1, 1.25, "10");
  amount(45, 2, 1.25, "11");
  const print::VatFigures sheet = figures(45, print::kValuedSheetNoteVat);
  EXPECT_EQ(sheet.rows.size(), 2);
  EXPECT_EQ(sheet.rows[0].tax, Currency::fromDouble(0.12));  // 0,125 to the even cent
  EXPECT_EQ(sheet.tax, Currency::fromDouble(0.24));
  EXPECT_EQ(sheet.total, Currency::fromDouble(2.74));
  const print::VatFigures continuous = figures(45, print::kContinuousNoteVat);
  // 0,125 + 0,125 is 0,25 before any rounding, while two slots rounded first give 0,12 + 0,12 =
  // 0,24.
  EXPECT_EQ(continuous.tax, Currency::fromDouble(0.25));
  EXPECT_EQ(continuous.total, Currency::fromDouble(2.75));
}

TEST_F(NoteVatTest, LineStatesAndTheirSlots) {
  addNote(45);
  amount(45, 1, 10.0, "22", QVariant());  // no state: a sale
  amount(45, 2, 10.0, "22", "S");          // goods discount: nothing
  amount(45, 3, 10.0, "10", "OM");         // free goods, by its first letter
  amount(45, 4, 10.0, "10", "");           // an empty state: in no slot
  amount(45, 5, 0.0, "04");                // no amount: nowhere
  amount(45, 6, 10.0, "99");               // a code not in the rates: nowhere
  const print::VatFigures vat = figures(45, print::kValuedSheetNoteVat);
  // Of six lines two reach a slot, the sale first and then the free goods.
  ASSERT_EQ(vat.rows.size(), 2);
  EXPECT_EQ(vat.rows[0].kind, print::VatRow::Kind::Sale);
  EXPECT_EQ(vat.rows[0].code, "22");
  EXPECT_EQ(vat.rows[0].description, "IVA 22%");
  EXPECT_EQ(vat.rows[1].kind, print::VatRow::Kind::FreeGoods);
  EXPECT_EQ(vat.rows[1].taxable, Currency::fromInt(10));
  EXPECT_EQ(vat.taxable, Currency::fromInt(10));
  // 2,20 on the sale and 1,00 on the free goods, whose 10,00 is missing from the taxable total:
  // 10,00 + 3,20 = 13,20.
  EXPECT_EQ(vat.tax, Currency::fromDouble(3.2));  // the free goods' tax is charged
  EXPECT_EQ(vat.total, Currency::fromDouble(13.2));
}

TEST_F(NoteVatTest, TheContinuousRuleLeavesTheExpensesOut) {
  addNote(45, {{"spese", 10.0}, {"imspes", 2.2}});
  amount(45, 1, 10.0, "22");
  // 10,00 + 2,20 for the line and as much again for the expenses; the other rule stops at 12,20.
  EXPECT_EQ(figures(45, print::kValuedSheetNoteVat).total, Currency::fromDouble(24.4));
  EXPECT_EQ(figures(45, print::kContinuousNoteVat).total, Currency::fromDouble(12.2));
}

TEST_F(NoteVatTest, ComputedTwiceTheSameAndANoteWithoutAmountsIsZero) {
  addNote(45);
  amount(45, 1, 10.05, "22");
  addNote(46);
  // The line exists but has no amount, so the note is readable and still yields no slot.
  amount(46, 1, 0.0, "22");
  const print::VatFigures once = figures(45, print::kValuedSheetNoteVat);
  const print::VatFigures twice = figures(45, print::kValuedSheetNoteVat);
  EXPECT_EQ(once.total, twice.total);
  EXPECT_EQ(once.rows.size(), twice.rows.size());
  const print::VatFigures none = figures(46, print::kValuedSheetNoteVat);
  EXPECT_TRUE(none.rows.isEmpty());
  EXPECT_TRUE(none.total.isZero());
}

}  // namespace
}  // namespace orva::test
