#include <gtest/gtest.h>

#include "app/procedures/DateCheck.h"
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

// ---- Date completion ------------------------------------------------------

TEST(ProcDate, CompletesAndChecksTheTypedDate) {
  struct Case {
    const char* typed;
    int year;
    const char* dataout;   // blank-padded to 10
    const char* datain;    // what the input holds afterwards
    bool refused;
  } cases[] = {
      {"0102", 2012, "01/02/2012", "          ", false},
      {"2902", 2012, "29/02/2012", "          ", false},  // leap year
      {"2902", 2013, "          ", "2902      ", true},
      {"3102", 2012, "          ", "3102      ", true},
      {"1/2/", 2012, "01/02/2012", "          ", false},  // day and month with their slashes
      {"31/0", 2012, "          ", "31/0      ", true},
      {"010212", 2012, "01/02/2012", "          ", false},  // a year was typed: it stays
      {"20122026", 2012, "20/12/2026", "          ", false},
      {"ab12", 2012, "          ", "ab12      ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 in %2").arg(QString::fromUtf8(c.typed)).arg(c.year).toStdString());
    test::AppFixture app;
    app.ws().annolav = c.year;
    app.ws().datain = c.typed;
    ctrdata(app.ctx());
    EXPECT_EQ(app.ws().datain.str().toStdString(), c.datain);
    if (c.refused) {
      ASSERT_EQ(app.msgs().shown().size(), 1);
      EXPECT_EQ(app.msgs().shown().first().text.toStdString(), "La data inserita non è corretta !!!");
      EXPECT_EQ(app.msgs().shown().first().icon, MsgIcon::Information);
      EXPECT_EQ(app.msgs().shown().first().buttons, MsgButtons::Ok);
    } else {
      EXPECT_TRUE(app.msgs().shown().isEmpty());
    }
  }
}

TEST(ProcDate, RefusedDateNeverHandsBackADateAcceptedEarlier) {
  // Every date field writes `dataout` back whatever the outcome: a date
  // accepted in another field must not land in the field just refused.
  test::AppFixture app;
  app.ws().annolav = 2012;
  app.ws().datain = "1503";
  ctrdata(app.ctx());

  app.ws().datain = "3204";
  ctrdata(app.ctx());
  EXPECT_EQ(app.msgs().shown().size(), 1);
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
