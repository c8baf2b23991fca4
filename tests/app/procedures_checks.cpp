#include <gtest/gtest.h>

#include "app/procedures/Ean.h"
#include "app/procedures/Virgola.h"
#include "support/AppFixture.h"

namespace orva {
namespace {

// ---- EAN-13 proposal ------------------------------------------------------

TEST(ProcEan, ProposesNineZerosAndTheItemCodeWithItsCheckDigit) {
  // `taken`: the barcode form builds a proposal from the code only when
  // what goes into the body is digits.
  struct Case {
    const char* itemCode;
    const char* ean;
    bool taken;
  } cases[] = {
      {"1234", "9000000012349", true},           // weighted sum 31
      {"99999999", "9000999999997", true},       // weighted sum 153
      {"", "9000000000001", true},               // weighted sum 9
      {"123456789012", "1234567890128", true},   // twelve characters are the body itself
      {"1234567890123", "9000000000001", true},  // no blank in 13 characters: the code is ignored
      {"ABCDEFGHIJKLM", "9000000000001", true},  // and so are its letters
      {" 1234", "9000000000001", true},          // a leading blank ends the code at once
      {"12 34", "9000000000124", true},          // only what precedes the first blank counts
      {"12 AB", "9000000000124", true},
      {"AB1", "900000000AB18", false},           // letters are kept and weigh 0
      {"OL5", "900000000OL56", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemCode);
    EXPECT_EQ(caleanCode(QString::fromLatin1(c.itemCode)).toStdString(), c.ean);
    EXPECT_EQ(caleanTakesItemCode(QString::fromLatin1(c.itemCode)), c.taken);
  }
}

TEST(ProcEan, CheckDigitAgreesWithPrintedBarcodes) {
  // Codes as found on real packaging.
  EXPECT_EQ(ean13CheckDigit(QStringLiteral("400638133393")).toStdString(), "1");
  EXPECT_EQ(ean13CheckDigit(QStringLiteral("501234567890")).toStdString(), "0");
  EXPECT_EQ(ean13CheckDigit(QStringLiteral("978030640615")).toStdString(), "7");
}

// ---- Decimal comma ----------------------------------------------------------

TEST(ProcVirgola, TurnsPointsIntoCommasAndDropsBlanks) {
  struct Case {
    const char* typed;
    const char* result;
  } cases[] = {
      {" 12 . 50 ", "12,50"},
      {"1.234.567,89", "1,234,567,89"},
      {"12345678901234567890", "12345678901234567890"},  // never cut: the box's reader refuses it
      {"1 2 3 4 5 6 7 8 9", "123456789"},
      {"", ""},
      {"abc", "abc"},                                // not a number: left for the caller
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    test::AppFixture app;
    app.ws().numtxt = QString::fromUtf8(c.typed);
    virgola(app.ctx());
    EXPECT_EQ(app.ws().numtxt.toStdString(), c.result);
  }
}

}  // namespace
}  // namespace orva
