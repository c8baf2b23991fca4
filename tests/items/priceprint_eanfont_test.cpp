#include <gtest/gtest.h>

#include "items/barcodes/EanBars.h"
#include "items/pricelists/printing/EanFontText.h"

namespace orva::items {
namespace {

TEST(EanFontTextTest, Ean13StringsWithTheirCheckDigits) {
  struct Case {
    const char* code;
    const char* text;
  };
  const Case cases[] = {
      {"000000000000", "0AAAAAA*aaaaaa+"},
      // The leading 1 puts the 4th, 6th and 7th digits in set B; check digit 9.
      {"100000000000", "1AAKAKK*aaaaaj+"},
      // 400638133393 + check 1: leading 4 is LGLLGG.
      {"400638133393", "4AKGDSL*dddjdb+"},
      // 800123456789 + check 7: leading 8 is LGLGGL.
      {"800123456789", "8AKBMNE*fghijh+"},
  };
  for (const Case& c : cases) EXPECT_EQ(ean13(c.code), QString::fromLatin1(c.text)) << c.code;
}

TEST(EanFontTextTest, Ean8StringsWithTheirCheckDigits) {
  EXPECT_EQ(EAN8("0000000"), ":AAAA*aaaa+");
  EXPECT_EQ(EAN8("1000000"), ":BAAA*aaah+");
  // 9638507 + check 4.
  EXPECT_EQ(EAN8("9638507"), ":JGDI*fahe+");
}

TEST(EanFontTextTest, CodesThatAreNotAcceptedGiveNothing) {
  const char* rejected[] = {
      "",                // empty
      "4006381333931",   // 13 digits: the check digit is already there
      "12345670",        // 8 digits
      "1234567890 ",     // 11 digits and a blank
      "12345678901 ",    // a short code held in a fixed-width field
      " 12345678901",    // a leading blank
      "12345678901A",    // a letter
      "1234567890.1",    // punctuation
      "-12345678901",    // a sign
  };
  for (const char* code : rejected) EXPECT_EQ(ean13(code), QString()) << '"' << code << '"';
  const char* rejected8[] = {"", "12345670", "123456", "123456 ", "123456789012", "12345A6"};
  for (const char* code : rejected8) EXPECT_EQ(EAN8(code), QString()) << '"' << code << '"';
  // Digits of other scripts are not the digits 0 to 9.
  EXPECT_EQ(ean13(QStringLiteral("٠١٢٣٤٥٦٧٨٩٠١")), QString());
}

TEST(EanFontTextTest, StringsReadBackAsTheirFullCodes) {
  for (const QString code : {"000000000000", "100000000000", "400638133393", "978020137962", "590123412345"}) {
    const QString digits = eanFontDigits(ean13(code));
    ASSERT_EQ(digits.size(), 13) << code.toStdString();
    EXPECT_TRUE(digits.startsWith(code));
    EXPECT_TRUE(isValidEan13(digits)) << digits.toStdString();
  }
  for (const QString code : {"0000000", "1000000", "9638507", "5512345"}) {
    const QString digits = eanFontDigits(EAN8(code));
    ASSERT_EQ(digits.size(), 8) << code.toStdString();
    EXPECT_TRUE(isValidEan8(digits)) << digits.toStdString();
  }
  // A text the labels never make is no barcode: wrong parity for its
  // leading digit, a wrong check digit, a missing guard, plain text.
  EXPECT_EQ(eanFontDigits("1AAAAAA*aaaaaj+"), QString());
  EXPECT_EQ(eanFontDigits("0AAAAAA*aaaaab+"), QString());
  EXPECT_EQ(eanFontDigits("0AAAAAA*aaaaaa*"), QString());
  EXPECT_EQ(eanFontDigits(":AAAA*aaab+"), QString());
  EXPECT_EQ(eanFontDigits("CODICE 1234"), QString());
}

TEST(EanFontTextTest, StoredBarcodesOnALabel) {
  // An EAN-13 prints from its first 12 digits with the check digit worked
  // out again; an EAN-8 held blank-padded prints as EAN-8.
  EXPECT_EQ(shelfLabelBarcodeText("4006381333931"), ean13("400638133393"));
  EXPECT_EQ(shelfLabelBarcodeText("4006381333930"), ean13("400638133393"));
  EXPECT_EQ(shelfLabelBarcodeText("96385074     "), EAN8("9638507"));
  EXPECT_EQ(shelfLabelBarcodeText("96385074"), EAN8("9638507"));
  EXPECT_EQ(shelfLabelBarcodeText("123456       "), QString());
  EXPECT_EQ(shelfLabelBarcodeText("ART-0001     "), QString());
  EXPECT_EQ(shelfLabelBarcodeText(""), QString());
}

}  // namespace
}  // namespace orva::items
