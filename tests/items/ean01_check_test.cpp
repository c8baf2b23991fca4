#include <gtest/gtest.h>

#include "app/procedures/Ean.h"
#include "items/barcodes/BarcodeRecord.h"
#include "items/barcodes/EanBars.h"
#include "logistic_fixture.h"

namespace orva::items {
namespace {

TEST(BarcodeCheckTest, TypedCodesAreCheckedAsEan13) {
  struct Case {
    const char* typed;
    bool wrong;
    bool notDigits;
    const char* completed;
  };
  const std::vector<Case> cases = {
      // Twelve digits have no check digit: always completed.
      {"800123456789", true, false, "8001234567897"},
      {"999999999999", true, false, "9999999999994"},
      {"400638133393", true, false, "4006381333931"},
      // Thirteen digits: right and wrong check digits.
      {"4006381333931", false, false, "4006381333931"},
      {"4006381333932", true, false, "4006381333931"},
      {"2000000000015", false, false, "2000000000015"},
      // EAN-8 codes, tested with five zeros in front.
      {"12345670", false, false, "0000012345670"},
      {"96385074", false, false, "0000096385074"},
      {"96385075", true, false, "0000096385074"},
      // Anything but digits is told apart.
      {"12AB", false, true, ""},
  };
  for (const Case& c : cases) {
    const EanCheck check = checkTypedEan(QString::fromLatin1(c.typed));
    EXPECT_EQ(check.notDigits, c.notDigits) << c.typed;
    if (c.notDigits) continue;
    EXPECT_EQ(check.wrong, c.wrong) << c.typed;
    EXPECT_EQ(check.completed, QString::fromLatin1(c.completed)) << c.typed;
  }
}

TEST(BarcodeCheckTest, Ean8CodesPassWithTheirOwnCheckDigit) {
  // The EAN-13 test of the zero-filled code agrees with the EAN-8 rule for
  // every check digit: only the right one passes.
  for (const QString body : {"1234567", "9638507", "5512345", "0000001", "7777777"}) {
    const QString right = body + ean8CheckDigit(body);
    EXPECT_FALSE(checkTypedEan(right).wrong) << right.toStdString();
    EXPECT_TRUE(isValidEan8(right));
    for (int d = 0; d <= 9; ++d) {
      const QString other = body + QString::number(d);
      EXPECT_EQ(checkTypedEan(other).wrong, other != right) << other.toStdString();
    }
  }
}

TEST(BarcodeCheckTest, ExpiryFollowsTheTypedDays) {
  const QDate today(2012, 4, 30);
  EXPECT_EQ(expiryAfterDays(today, "10"), QDate(2012, 5, 10));
  EXPECT_EQ(expiryAfterDays(today, "45 gg"), QDate(2012, 6, 14));
  EXPECT_EQ(expiryAfterDays(today, ""), today);
  EXPECT_EQ(expiryAfterDays(today, "abc"), today);
  EXPECT_EQ(leadingNumber(" 7x"), 7);
}

class BarcodeProposalTest : public test::ItemsFormTest {
 protected:
  QString proposal() { return caleanCode(barcodeProposalSeed(*data)); }
};

TEST_F(BarcodeProposalTest, ProposalFollowsTheItemOfTheLastCode) {
  EXPECT_EQ(proposal(), "2000000000015");
  addBarcode("2000000000015", "1235");
  EXPECT_EQ(proposal(), "9000000012363");
  // The last code in code order decides, whatever its item.
  addBarcode("8001234567897", "77");
  EXPECT_EQ(proposal(), "9000000000780");
  addBarcode("9000000000000", "AB12");
  EXPECT_EQ(proposal(), "9000000000018");
  // "Crea Ean" builds the code from the item code itself.
  EXPECT_EQ(caleanCode(QString("1234").leftJustified(15).left(13)), "9000000012349");
}

}  // namespace
}  // namespace orva::items
