#include <gtest/gtest.h>

#include "documents/VatBreakdown.h"
#include "documents/VatSlots.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/Money.h"

namespace orva::documents::vat_slots_test {

using test::money;

Currency amount(const char* text) { return Currency::fromVariant(QString::fromLatin1(text)); }

// The rates of `aliquote` as every summary reads them: a rate stored with
// decimals is applied as a whole number, halves to the even one; a code of
// one character is found blank-padded, as a line stores it.
TEST(VatRatesTest, RatesAreWholeNumbersReadFromTheTable) {
  test::AppFixture app;
  db::Database& data = app.withDataDb();
  const struct {
    const char* code;
    double perce;
  } stored[] = {{"45", 4.5}, {"55", 5.5}, {"46", 4.6}, {"21", 21}, {"4", 4}};
  for (const auto& s : stored) {
    auto rs = db::Recordset::table(data, QStringLiteral("aliquote"), QStringLiteral("codali"));
    rs.addNew();
    rs.setField(QStringLiteral("codali"), QString::fromLatin1(s.code));
    rs.setField(QStringLiteral("perce"), s.perce);
    rs.setField(QStringLiteral("dscaliquo"), QStringLiteral("IVA ") + QString::fromLatin1(s.code));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
  }
  const VatRates rates = VatRates::fromTable(data);
  const struct {
    const char* code;
    int rate;
  } cases[] = {{"45", 4}, {"55", 6}, {"46", 5}, {"21", 21}, {"4 ", 4}, {"4", 4}};
  for (const auto& c : cases) {
    const std::optional<VatRate> rate = rates.find(QString::fromLatin1(c.code));
    ASSERT_TRUE(rate) << c.code;
    EXPECT_EQ(rate->rate, c.rate) << c.code;
  }
  EXPECT_EQ(rates.find(QStringLiteral("21"))->description, QStringLiteral("IVA 21"));
  EXPECT_FALSE(rates.find(QStringLiteral("99")));
}

// Filing lines into the seven slots: a code keeps the slot it opened, where
// its lines' amounts, taxes and discounts add up; an eighth code finds no
// slot while the seven held ones still find theirs.
TEST(VatSlotFilingTest, ACodeKeepsItsSlotAndAnEighthFindsNone) {
  VatSlotRow row;
  CheckedMoney sums;
  const auto file = [&](const char* code, const char* amt, const char* tax, const char* discount = "0") {
    const QString c = vatSlotCode(QString::fromLatin1(code));
    const VatSlotPick pick = pickVatSlot(row, c);
    fileVatLine(row, pick, c, QStringLiteral("Aliquota ordinaria venti"), 20, amount(amt), amount(tax),
                amount(discount), sums);
    return pick;
  };
  EXPECT_TRUE(file("20", "100", "20", "5").opened);
  EXPECT_TRUE(file("4", "0", "0").opened);  // a line at zero takes its slot
  const VatSlotPick again = file("20", "30.5", "6.1", "1.5");
  EXPECT_EQ(again.index, 0);
  EXPECT_FALSE(again.opened);
  file("20", "-20", "-4");  // a negative line lowers its slot
  EXPECT_EQ(row[0].code, QStringLiteral("20"));
  EXPECT_EQ(row[0].description, QStringLiteral("Aliquota ordina"));
  EXPECT_EQ(money(row[0].taxable), "110.5000");
  EXPECT_EQ(money(row[0].tax), "22.1000");
  EXPECT_EQ(money(row[0].discount), "6.5000");
  EXPECT_EQ(row[1].code, QStringLiteral("4 "));
  EXPECT_TRUE(row[1].taxable.isZero());

  for (const char* code : {"01", "02", "03", "05", "06"}) EXPECT_TRUE(file(code, "1", "0").found());
  const VatSlotRow full = row;
  EXPECT_FALSE(file("08", "50", "10").found());
  for (int i = 0; i < kVatSlotCount; ++i) {
    EXPECT_EQ(row[i].code, full[i].code) << i;
    EXPECT_EQ(row[i].taxable, full[i].taxable) << i;
  }
  EXPECT_EQ(file("06", "1", "0").index, 6);
  EXPECT_TRUE(sums.inRange());
}

}  // namespace orva::documents::vat_slots_test
