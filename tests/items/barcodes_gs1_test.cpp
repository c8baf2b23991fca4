#include <gtest/gtest.h>

#include "app/procedures/Ean.h"
#include "items/barcodes/Code128.h"
#include "items/barcodes/Gs1.h"

namespace orva::items {
namespace {

std::vector<int> gs1Values(const QList<Gs1Element>& elements) {
  const QList<int> v = gs1_128Values(elements);
  return {v.begin(), v.end()};
}

TEST(Gs1Test, CheckDigitOfSsccAndGtins) {
  // An SSCC: extension 1, prefix 0614141, serial 123456789.
  EXPECT_EQ(gs1CheckDigit("10614141123456789"), 7);
  EXPECT_TRUE(hasValidGs1CheckDigit("106141411234567897"));
  EXPECT_FALSE(hasValidGs1CheckDigit("106141411234567898"));
  // On 12 digits the rule is the EAN-13 one.
  for (const QString body : {"800123456789", "999999999999", "400638133393", "000001234567"})
    EXPECT_EQ(QString::number(*gs1CheckDigit(body)), ean13CheckDigit(body)) << body.toStdString();
  EXPECT_FALSE(gs1CheckDigit("12a4").has_value());
  EXPECT_FALSE(gs1CheckDigit("").has_value());
}

TEST(Gs1Test, SsccIsExtensionPrefixZeroFilledSerialAndCheckDigit) {
  const Sscc sscc = makeSscc(1, "800123456", 42);
  ASSERT_TRUE(sscc.ok());
  EXPECT_EQ(sscc.digits, QStringLiteral("180012345600000420"));
  // A shorter company prefix leaves more digits to the serial.
  const Sscc shortPrefix = makeSscc(3, "8001234", 42);
  ASSERT_TRUE(shortPrefix.ok());
  EXPECT_EQ(shortPrefix.digits.size(), 18);
  EXPECT_TRUE(shortPrefix.digits.startsWith(QStringLiteral("38001234000000042")));
  EXPECT_TRUE(hasValidGs1CheckDigit(shortPrefix.digits));
}

TEST(Gs1Test, SsccRefusesWhatWouldNotBeAUniqueNumber) {
  EXPECT_EQ(ssccMaxSerial("800123456"), 9999999);
  EXPECT_TRUE(makeSscc(1, "800123456", 9999999).ok());
  // Past the last serial the number would have to wrap and repeat.
  EXPECT_EQ(makeSscc(1, "800123456", 10000000).error, SsccError::SerialOutOfRange);
  EXPECT_EQ(makeSscc(1, "800123456", -1).error, SsccError::SerialOutOfRange);
  EXPECT_EQ(makeSscc(1, "80012A456", 1).error, SsccError::BadCompanyPrefix);
  EXPECT_EQ(makeSscc(1, "", 1).error, SsccError::BadCompanyPrefix);
  EXPECT_EQ(makeSscc(10, "800123456", 1).error, SsccError::BadExtension);
  EXPECT_TRUE(makeSscc(1, "80012A456", 1).digits.isEmpty());
}

TEST(Gs1Test, PalletContentElements) {
  const QList<Gs1Element> elements =
      palletContentElements(contentGtin14("0", "8001234567897"), QDate(2012, 12, 31), "  L01 ", 12);
  EXPECT_EQ(gs1HumanReadable(elements), QStringLiteral("(02)08001234567897(15)121231(10)L01(37)0012"));
  EXPECT_EQ(gs1Concatenated(elements), QStringLiteral("02080012345678971512123110L0137" "0012"));
  // A count of five digits keeps them all.
  EXPECT_EQ(palletContentElements("08001234567897", QDate(2012, 12, 31), "L01", 12345).last().data,
            QStringLiteral("12345"));
  // No date and no batch: their elements are left out, not encoded empty.
  EXPECT_EQ(gs1HumanReadable(palletContentElements("08001234567897", QDate(), " ", 40)),
            QStringLiteral("(02)08001234567897(37)0040"));
  // An EAN-8 content is zero-filled to 14 digits.
  EXPECT_EQ(contentGtin14("0", "96385074"), QStringLiteral("00000096385074"));
}

TEST(Gs1Test, Fnc1FollowsTheStartAndEndsAVariableLengthElement) {
  // Start C, FNC1, 13 digit pairs, Code B, "L", Code C, "01", FNC1 after the
  // batch, then 37 00 12 in set C; check 7 and the stop.
  const QList<Gs1Element> pallet = {{"02", "08001234567897"}, {"15", "121231"}, {"10", "L01"}, {"37", "0012"}};
  EXPECT_EQ(gs1Values(pallet), (std::vector<int>{105, 102, 2, 8, 0, 12, 34, 56, 78, 97, 15, 12, 12, 31, 10, 100, 44,
                                                 99, 1, 102, 37, 0, 12, 7, 106}));
  // The last element gets no FNC1 even when its length varies.
  const QList<Gs1Element> trade = {{"01", "09501101530003"}, {"17", "140704"}, {"10", "AB-123"}};
  EXPECT_EQ(gs1Values(trade), (std::vector<int>{105, 102, 1, 9, 50, 11, 1, 53, 0, 3, 17, 14, 7, 4, 10, 100, 33, 34,
                                                13, 17, 18, 19, 61, 106}));
  // The SSCC alone: FNC1 only after the start.
  EXPECT_EQ(gs1Values({ssccElement("180012345600000420")}),
            (std::vector<int>{105, 102, 0, 18, 0, 12, 34, 56, 0, 0, 4, 20, 44, 106}));
}

TEST(Gs1Test, PlainEncoderStillWritesNoFnc1) {
  // The same digits through the plain encoder: no FNC1 at all.
  const QList<int> plain = code128Values(QStringLiteral("02080012345678971512123110L0137" "0012"));
  EXPECT_FALSE(plain.mid(0, plain.size() - 2).contains(code128::kFnc1));
}

TEST(Gs1Test, PredefinedLengthAisNeedNoSeparator) {
  for (const char* ai : {"00", "01", "02", "11", "15", "17", "20", "3103", "410"})
    EXPECT_TRUE(gs1HasPredefinedLength(ai)) << ai;
  for (const char* ai : {"10", "21", "37", "240", "3922", "400", "90"}) EXPECT_FALSE(gs1HasPredefinedLength(ai)) << ai;
}

TEST(Gs1Test, ElementsThatCannotBeEncodedAreRefused) {
  struct Case {
    Gs1Element element;
    bool ok;
  };
  const std::vector<Case> cases = {
      {{"02", "08001234567897"}, true},
      {{"02", "08001234567890"}, false},   // wrong check digit
      {{"02", "8001234567897"}, false},    // 13 digits
      {{"15", "1212"}, false},             // not YYMMDD
      {{"10", "ab-12/3"}, true},
      {{"10", QStringLiteral("LOT") + QChar(0xE8)}, false},  // outside the GS1 character set
      {{"10", "LOT 1"}, false},            // blanks are not allowed
      {{"10", "123456789012345678901"}, false},  // more than 20
      {{"37", "12a"}, false},
      {{"37", ""}, false},
      {{"0x", "1"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gs1ElementProblem(c.element).isEmpty(), c.ok) << c.element.ai.toStdString() << " "
                                                            << c.element.data.toStdString();
    EXPECT_EQ(gs1_128Values({c.element}).isEmpty(), !c.ok) << c.element.data.toStdString();
  }
  EXPECT_TRUE(gs1_128Values({}).isEmpty());
}

TEST(Gs1Test, HumanReadableReadsBackIntoItsElements) {
  const auto read = parseGs1HumanReadable("(02)08001234567897(15)121231(10)L01(37)0012");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->size(), 4);
  EXPECT_EQ(read->at(2), (Gs1Element{"10", "L01"}));
  EXPECT_FALSE(parseGs1HumanReadable("0208001234567897").has_value());
  EXPECT_FALSE(parseGs1HumanReadable("x(02)08001234567897").has_value());
  EXPECT_FALSE(parseGs1HumanReadable("").has_value());
}

}  // namespace
}  // namespace orva::items
