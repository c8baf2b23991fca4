/*
 * Checks how VAT codes are looked up and how document lines add up by code, against a test
 * database whose aliquote rows each test writes. Data passes through the WorkingState: a test sets
 * ivasel, imprig, tiprig and scorig, calls ctriva or caliva, then reads the flag ivaerr, the text
 * desiva or the numbered slots. Slots are counted from 1 and keep their sums between calls, so
 * clearVatSlots has to run before the first line of a summary. Expected sums are written to four
 * decimals, the precision at which each line's tax is rounded.
 */
#include <gtest/gtest.h>

#include "app/procedures/VatCheck.h"
#include "app/procedures/VatSummary.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/Money.h"

namespace orva {
namespace {

// Adds one row to the VAT table. A failed ASSERT_TRUE here leaves only this helper: the calling
// test is marked failed but runs on.
void makeVat(db::Database& data, const QString& code, double perce, const QString& desc) {
  auto rs = db::Recordset::table(data, QStringLiteral("aliquote"), QStringLiteral("codali"));
  rs.addNew();
  rs.setField(QStringLiteral("codali"), code);
  rs.setField(QStringLiteral("perce"), perce);
  rs.setField(QStringLiteral("dscaliquo"), desc);
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
}

using test::dec;
using test::money;

class ProcVatBase : public ::testing::Test {
 protected:
  // Adds one line into the summary, as a document total does.
  void line(const char* code, Decimal amount, const char* kind = "V", Currency discount = {}) {
    // All four inputs are set at each call, so a discount or kind from the line before can't carry
    // over into this one.
    ws().ivasel = code;
    ws().imprig = amount;
    ws().tiprig = kind;
    ws().scorig = discount;
    caliva(app.ctx());
  }
  WorkingState& ws() { return app.ws(); }

  test::AppFixture app;
  // Must stay declared after app: members are initialised in declaration order, and this one is
  // obtained from app.
  db::Database& data = app.withDataDb();
};

// ---- VAT check --------------------------------------------------------------

class ProcVatCheck : public ProcVatBase {};

TEST_F(ProcVatCheck, MissingCodeRaisesTheFlag) {
  makeVat(data, QStringLiteral("20"), 20, QStringLiteral("Iva 20%"));
  ws().ivaerr = " ";
  ws().ivasel = "21";
  ctriva(app.ctx());
  EXPECT_EQ(ws().ivaerr.str().toStdString(), "S");
}

TEST_F(ProcVatCheck, ExistingCodeLeavesTheFlagAsTheCallerLeftIt) {
  makeVat(data, QStringLiteral("20"), 20, QStringLiteral("Iva 20%"));
  ws().ivasel = "20";
  ws().ivaerr = " ";
  ctriva(app.ctx());
  EXPECT_EQ(ws().ivaerr.str().toStdString(), " ");
  // A flag not cleared before the call still reads as an error.
  ws().ivaerr = "S";
  ctriva(app.ctx());
  EXPECT_EQ(ws().ivaerr.str().toStdString(), "S");
}

TEST_F(ProcVatCheck, OneCharacterCodeFindsItsRow) {
  makeVat(data, QStringLiteral("4"), 4, QStringLiteral("Iva 4%"));
  ws().ivaerr = " ";
  ws().ivasel = "4";  // held blank-padded: "4 "
  ctriva(app.ctx());
  EXPECT_EQ(ws().ivaerr.str().toStdString(), " ");
}

// A plain TEST with its own AppFixture, because ProcVatBase would open the data database.
TEST(ProcVatNoArchive, WithoutTheDataDatabaseEveryCodeIsMissingAndNothingIsSummed) {
  test::AppFixture app;
  app.ws().pathdati = "C:\\DATI\\nessuno.mdb";
  app.ws().ivaerr = " ";
  app.ws().ivasel = "20";
  ctriva(app.ctx());
  EXPECT_EQ(app.ws().ivaerr.str().toStdString(), "S");

  clearVatSlots(app.ws());
  app.ws().imprig = 100;
  app.ws().tiprig = "V";
  caliva(app.ctx());
  EXPECT_TRUE(app.ws().viva[1].isBlank());
  EXPECT_TRUE(app.ws().vimp[1].isZero());
}

// ---- VAT summary ------------------------------------------------------------

class ProcVatSummary : public ProcVatBase {
 protected:
  // Blank codes are what mark a slot as free, so without the clearing no line would find a slot to
  // open.
  void SetUp() override {
    makeVat(data, QStringLiteral("20"), 20, QStringLiteral("Aliquota ordinaria venti per cento"));
    makeVat(data, QStringLiteral("10"), 10, QStringLiteral("Aliquota ridotta"));
    clearVatSlots(ws());
  }
};

TEST_F(ProcVatSummary, LinesOfOneCodeShareASlot) {
  line("20", 100, "V", Currency::fromDouble(5));
  line("10", 50);
  line("20", dec("30.5"), "V", Currency::fromDouble(1.5));
  EXPECT_EQ(ws().viva[1].str().toStdString(), "20");
  EXPECT_EQ(ws().vdes[1].str().toStdString(), "Aliquota ordina");  // 15 characters
  EXPECT_EQ(money(ws().vimp[1]), "130.5000");
  EXPECT_EQ(money(ws().vims[1]), "26.1000");
  EXPECT_EQ(money(ws().vsco[1]), "6.5000");
  EXPECT_EQ(ws().viva[2].str().toStdString(), "10");
  EXPECT_EQ(money(ws().vimp[2]), "50.0000");
  EXPECT_EQ(money(ws().vims[2]), "5.0000");
  EXPECT_TRUE(ws().viva[3].isBlank());
  // desiva holds the description for the last line's code, padded with blanks to 45 characters,
  // while the slot keeps only the first 15.
  EXPECT_EQ(ws().desiva.str().toStdString(),
            QStringLiteral("Aliquota ordinaria venti per cento").leftJustified(45).toStdString());
}

// Each line's tax is 0.06666, rounded to 0.0667 before it is added; 20% of 0.9999 would give
// 0.2000 instead.
TEST_F(ProcVatSummary, SlotTaxIsTheSumOfTheLineTaxes) {
  for (int i = 0; i < 3; ++i) line("20", dec("0.3333"));
  EXPECT_EQ(money(ws().vimp[1]), "0.9999");
  EXPECT_EQ(money(ws().vims[1]), "0.2001");  // 3 x 0.0667, not 20% of 0.9999
}

TEST_F(ProcVatSummary, OpeningLineIsTaxedOnItsAmountInCurrencyLaterLinesOnTheAmountAsGiven) {
  // 12.34549 is 12.3455 in currency: 10% of it is 1.23455, to even 1.2346;
  // 10% of 12.34549 itself is 1.2345.
  line("10", dec("12.34549"));
  EXPECT_EQ(money(ws().vimp[1]), "12.3455");
  EXPECT_EQ(money(ws().vims[1]), "1.2346");
  line("10", dec("12.34549"));
  EXPECT_EQ(money(ws().vimp[1]), "24.6910");
  // 1.2346 from the opening line plus 1.2345 from this one.
  EXPECT_EQ(money(ws().vims[1]), "2.4691");
}

// The rate of each code equals its number. Codes 01 to 07 fill the seven slots, and both lines of
// 08 are dropped, yet 03 still joins its own slot: 100 + 10 = 110, tax 3 + 0.3 = 3.3. The total is
// therefore 7 x 100 + 10 = 710.
TEST_F(ProcVatSummary, AnEighthCodeIsLeftOut) {
  for (int k = 1; k <= 8; ++k) makeVat(data, QStringLiteral("%1").arg(k, 2, 10, QChar(u'0')), k, QStringLiteral("Codice %1").arg(k));
  // The temporary byte array behind constData() lives until the end of this statement, so the
  // pointer is valid throughout the call to line().
  for (int k = 1; k <= 8; ++k) line(QStringLiteral("%1").arg(k, 2, 10, QChar(u'0')).toUtf8().constData(), 100);
  line("08", 50);
  line("03", 10);
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ws().viva[i].str().toStdString(), QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')).toStdString());
  }
  EXPECT_EQ(money(ws().vimp[3]), "110.0000");
  EXPECT_EQ(money(ws().vims[3]), "3.3000");
  Currency total;
  for (int i = 1; i <= 7; ++i) total += ws().vimp[i];
  EXPECT_EQ(money(total), "710.0000");
}

// Free goods add 40 + 10 = 50 with tax 8 + 2 = 10 in the separate slots; the discount of 4 doesn't
// reach vsco, which stays at 10.
TEST_F(ProcVatSummary, FreeGoodsOpenTheirOwnSlotAndSumNoDiscount) {
  line("20", 100, "V", Currency::fromDouble(10));
  line("20", 40, "O", Currency::fromDouble(4));
  line("20", 10, "OM");  // a two-letter kind counts by its first letter
  EXPECT_EQ(money(ws().vimp[1]), "100.0000");
  EXPECT_EQ(money(ws().vims[1]), "20.0000");
  EXPECT_EQ(money(ws().vsco[1]), "10.0000");
  EXPECT_EQ(ws().vivam[1].str().toStdString(), "20");
  EXPECT_EQ(ws().vdesm[1].str().toStdString(), " Omaggio       ");
  EXPECT_EQ(money(ws().vimpom[1]), "50.0000");
  EXPECT_EQ(money(ws().vimsm[1]), "10.0000");
  EXPECT_TRUE(ws().vivam[2].isBlank());
}

TEST_F(ProcVatSummary, OtherKindsSumNothingButRefreshTheDescription) {
  line("10", 100);
  for (const char* kind : {"S", "SM", " "}) {
    SCOPED_TRACE(kind);
    // Emptied for each kind, so the text found below can only come from this call.
    ws().desiva = "";
    line("20", 100, kind);
    EXPECT_EQ(ws().desiva.trimmed().toStdString(), "Aliquota ordinaria venti per cento");
    EXPECT_TRUE(ws().viva[2].isBlank());
    EXPECT_TRUE(ws().vivam[1].isBlank());
    EXPECT_EQ(money(ws().vimp[1]), "100.0000");
  }
}

// The description stays that of code 10, the last one found in the table.
TEST_F(ProcVatSummary, UnknownCodeChangesNothing) {
  line("10", 100);
  line("99", 100);
  line("99", 100, "O");
  EXPECT_EQ(ws().desiva.trimmed().toStdString(), "Aliquota ridotta");
  EXPECT_TRUE(ws().viva[2].isBlank());
  EXPECT_TRUE(ws().vivam[1].isBlank());
  EXPECT_EQ(money(ws().vimp[1]), "100.0000");
}

// A zero amount still opens a slot for its code. The negative line takes tax back: 10 - 4 = 6.
TEST_F(ProcVatSummary, ZeroAndNegativeAmounts) {
  line("20", 0);
  EXPECT_EQ(ws().viva[1].str().toStdString(), "20");
  EXPECT_TRUE(ws().vimp[1].isZero());
  EXPECT_TRUE(ws().vims[1].isZero());
  line("20", 50);
  line("20", -20);
  EXPECT_EQ(money(ws().vimp[1]), "30.0000");
  EXPECT_EQ(money(ws().vims[1]), "6.0000");
}

// Halves go to the even neighbour, so 4.5 counts as 4 and 5.5 as 6, while 4.6 is simply nearer to
// 5.
TEST_F(ProcVatSummary, RateIsAppliedAsAWholeNumberRoundedToEven) {
  struct Case {
    const char* code;
    double rate;
    const char* tax;
  } cases[] = {{"45", 4.5, "4.0000"}, {"55", 5.5, "6.0000"}, {"46", 4.6, "5.0000"}, {"21", 21, "21.0000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    makeVat(data, QString::fromUtf8(c.code), c.rate, QStringLiteral("Iva"));
    // Puts every case back in slot 1, the one read below.
    clearVatSlots(ws());
    line(c.code, 100);
    EXPECT_EQ(money(ws().vims[1]), c.tax);
  }
}

TEST_F(ProcVatSummary, SlotsAddUpUntilCleared) {
  line("20", 100);
  line("20", 100);  // a second document, slots not cleared
  EXPECT_EQ(money(ws().vimp[1]), "200.0000");
  clearVatSlots(ws());
  line("20", 100);
  EXPECT_EQ(money(ws().vimp[1]), "100.0000");
  EXPECT_EQ(money(ws().vims[1]), "20.0000");
  EXPECT_TRUE(ws().vsco[1].isZero());
}

TEST_F(ProcVatSummary, SlotsNeverClearedAreNeverTakenAsFree) {
  WorkingState fresh;
  ws().viva = fresh.viva;  // codes as at start: NUL characters, not blanks
  line("20", 100);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(ws().vimp[i].isZero());
  EXPECT_EQ(ws().desiva.trimmed().toStdString(), "Aliquota ordinaria venti per cento");
}

}  // namespace
}  // namespace orva
