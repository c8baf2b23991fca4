/*
 * Pins down how passwords are turned into keys, hashed and compared. loginKey cuts or pads a text
 * to ten characters, hashPassword turns a usable password into a salted Argon2id text, and
 * verifyPassword compares a typed password with such a text on the ten-character key. The tests
 * hash at the minimal cost through fastHash, except the last one, which uses the default and reads
 * its cost back from the hash.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/Passwords.h"

namespace orva {
namespace {

QString fastHash(const QString& plain) { return hashPassword(plain, PasswordCost::minimal()); }

TEST(PasswordsTest, LoginKeyIsTenCharactersPaddedOrCut) {
  EXPECT_EQ(loginKey(QStringLiteral("abc")), QStringLiteral("abc       "));
  EXPECT_EQ(loginKey(QStringLiteral("0123456789XYZ")), QStringLiteral("0123456789"));
  EXPECT_EQ(loginKey(QString()), QString(10, u' '));
}

struct VerifyCase {
  const char* stored;
  const char* typed;
  bool accepted;
};

class PasswordsVerifyTest : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(PasswordsVerifyTest, ComparesOnTheFirstTenCharacters) {
  const VerifyCase c = GetParam();
  const QString hash = fastHash(QString::fromUtf8(c.stored));
  ASSERT_FALSE(hash.isEmpty());
  EXPECT_EQ(verifyPassword(hash, QString::fromUtf8(c.typed)), c.accepted) << c.stored << " / " << c.typed;
}

// Padding explains several rows. segret and segreto1 differ from segreto within the ten
// characters, abc with three blanks pads to the same key as abc, and a leading blank shifts the
// text and so fails. The tenth character still counts: 012345678 has a blank there, 0123456789 a
// 9.
INSTANTIATE_TEST_SUITE_P(
    Passwords, PasswordsVerifyTest,
    ::testing::Values(VerifyCase{"segreto", "segreto", true},
                      VerifyCase{"segreto", "segreta", false},
                      VerifyCase{"segreto", "Segreto", false},          // letter case counts
                      VerifyCase{"segreto", "segret", false},
                      VerifyCase{"segreto", "segreto1", false},
                      VerifyCase{"0123456789", "0123456789EXTRA", true},  // longer, same first 10
                      VerifyCase{"0123456789abc", "0123456789", true},    // stored longer than 10
                      VerifyCase{"0123456789abc", "0123456789xyz", true},
                      VerifyCase{"012345678", "0123456789", false},
                      VerifyCase{"abc", "abc   ", true},                   // blank padding is the key's own
                      VerifyCase{"abc", " abc", false},
                      VerifyCase{"abc", "", false},                       // an empty box never logs in
                      VerifyCase{"perché€", "perché€", true},
                      VerifyCase{"perché€", "perche€", false}));

TEST(PasswordsTest, OperatorWithoutPasswordCannotLogIn) {
  for (const QString& typed : {QString(), QString(10, u' '), QStringLiteral(" "), QStringLiteral("x")}) {
    EXPECT_FALSE(verifyPassword(QString(), typed)) << qPrintable(typed);
  }
}

// A blank key gives an empty text instead of a hash, so a caller has to test the result before
// storing it.
TEST(PasswordsTest, BlankPasswordsAreNotHashed) {
  EXPECT_TRUE(fastHash(QString()).isEmpty());
  EXPECT_TRUE(fastHash(QStringLiteral("    ")).isEmpty());
  EXPECT_TRUE(fastHash(QString(10, u' ') + QStringLiteral("tail")).isEmpty());  // key is 10 blanks
  EXPECT_FALSE(isUsablePassword(QStringLiteral("   ")));
  EXPECT_TRUE(isUsablePassword(QStringLiteral(" a")));
}

// Two hashes of the same password differ, so comparing hash texts can't tell whether passwords are
// equal; verifyPassword has to do it.
TEST(PasswordsTest, HashIsSaltedAndHidesThePassword) {
  const QString plain = QStringLiteral("Segretissimo42");
  const QString a = fastHash(plain);
  const QString b = fastHash(plain);
  EXPECT_NE(a, b);
  EXPECT_TRUE(verifyPassword(a, plain));
  EXPECT_TRUE(verifyPassword(b, plain));
  for (const QString& h : {a, b}) {
    EXPECT_TRUE(h.startsWith(QStringLiteral("$argon2id$"))) << qPrintable(h);
    EXPECT_FALSE(h.contains(plain, Qt::CaseInsensitive));
    EXPECT_FALSE(h.contains(loginKey(plain).trimmed(), Qt::CaseInsensitive));
  }
}

TEST(PasswordsTest, TextThatIsNotAHashNeverMatches) {
  // A password stored in clear (as the old program did) is not accepted.
  EXPECT_FALSE(verifyPassword(QStringLiteral("segreto"), QStringLiteral("segreto")));
  // The three added blanks make this text exactly the login key of segreto, which still isn't a
  // hash.
  EXPECT_FALSE(verifyPassword(QStringLiteral("segreto   "), QStringLiteral("segreto")));
  EXPECT_FALSE(verifyPassword(QString(300, u'$'), QStringLiteral("segreto")));
}

TEST(PasswordsTest, ProgramStoresWithTheInteractiveCost) {
  const QString hash = hashPassword(QStringLiteral("segreto"));
  ASSERT_FALSE(hash.isEmpty());
  const auto m = QRegularExpression(QStringLiteral("\\$m=(\\d+),t=(\\d+)")).match(hash);
  ASSERT_TRUE(m.hasMatch()) << qPrintable(hash);
  const PasswordCost interactive = PasswordCost::interactive();
  // The hash text gives m in KiB while memLimit is in bytes, hence the factor 1024.
  EXPECT_EQ(m.captured(1).toULongLong() * 1024, interactive.memLimit);
  EXPECT_EQ(m.captured(2).toULongLong(), interactive.opsLimit);
  EXPECT_TRUE(verifyPassword(hash, QStringLiteral("segreto")));
}

}  // namespace
}  // namespace orva
