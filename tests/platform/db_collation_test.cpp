/*
 * Checks orvaCompare directly, on chosen pairs, on triples for a consistent order and on
 * pseudo-random pairs against a slow reference, and then through SQLite. The direct tests look
 * only at the sign of the result. The database tests store names in an indexed table and rely on
 * the same order for equality, uniqueness, sorting and prefix ranges.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <utility>

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

// Reduces any result to -1, 0 or 1, so the tests do not depend on its size: 7 gives 1 - 0 = 1, and
// -7 gives 0 - 1 = -1.
int sign(int v) { return (v > 0) - (v < 0); }

// The texts are UTF-16 literals, the form QString holds, so accented letters do not pass through a
// narrow encoding.
struct CompareCase {
  const char16_t* a;
  const char16_t* b;
  int expected;  // -1, 0, 1
};

TEST(OrvaCollationTest, ComparesAsUsersRead) {
  const CompareCase cases[] = {
      {u"abc", u"ABC", 0},
      {u"Rossi", u"rOSSI", 0},
      {u"àèìòù", u"ÀÈÌÒÙ", 0},
      {u"società", u"SOCIETÀ", 0},
      {u"abc", u"abc     ", 0},
      {u"ABC", u"abc  ", 0},
      {u"", u"    ", 0},
      {u"abc", u"abd", -1},
      {u"ABD", u"abc", 1},
      {u"ab", u"abc", -1},
      {u"ab c", u"abc", -1},         // inner blanks count
      {u" abc", u"abc", -1},         // leading blanks count
      {u"a", u"à", -1},              // accents are not ignored for equality
      {u"Àrea", u"Zeta", -1},        // but an accented letter sorts with its base letter
      {u"area", u"Àrea", -1},
      {u"Àrea", u"arez", -1},
      {u"città", u"CITTA", 1},
      {u"città", u"cittb", -1},
      {u"Ω", u"ω", 0},               // beyond Latin: case still ignored
      {u"abc1", u"abc", 1},
  };
  for (const CompareCase& c : cases) {
    const QString a = QString::fromUtf16(c.a);
    const QString b = QString::fromUtf16(c.b);
    EXPECT_EQ(sign(orvaCompare(a, b)), c.expected) << a.toStdString() << " vs " << b.toStdString();
    // Each row is also tried swapped: abc against abd must give -1, and abd against abc 1.
    EXPECT_EQ(sign(orvaCompare(b, a)), -c.expected) << b.toStdString() << " vs " << a.toStdString();
  }
}

TEST(OrvaCollationTest, TrailingNulsAreIgnoredLikeBlanks) {
  const QString padded = QStringLiteral("ABC") + QString(5, QChar(u'\0'));
  EXPECT_EQ(orvaCompare(padded, QStringLiteral("abc")), 0);
  // The blank, NUL, blank tail must go as one run. Dropping all blanks first and then all NULs
  // would leave a blank before the NUL.
  EXPECT_EQ(orvaCompare(QStringLiteral("abc \0 "), QStringLiteral("ABC")), 0);
}

// An index is only sound if the order is total: antisymmetric and
// transitive, also across the ASCII fast path and the general path.
TEST(OrvaCollationTest, OrderIsTotalOnMixedTexts) {
  const QStringList texts = {
      QStringLiteral("abc"),  QStringLiteral("ABC "), QStringLiteral("abcà"), QStringLiteral("ABCÀ"),
      QStringLiteral("abca"), QStringLiteral("abcb"), QStringLiteral("abcá"), QStringLiteral("àbc"),
      QStringLiteral("Abd"),  QStringLiteral("ab"),   QStringLiteral("b"),    QStringLiteral("É"),
      QStringLiteral("e"),    QStringLiteral("f"),    QStringLiteral("Ωmega"), QStringLiteral("zz"),
      QStringLiteral(""),     QStringLiteral("a b"),  QStringLiteral("a"),    QStringLiteral("À"),
  };
  for (const QString& a : texts) {
    for (const QString& b : texts) {
      // The pairs include each text with itself, where the only sign equal to its own negative is
      // 0.
      ASSERT_EQ(sign(orvaCompare(a, b)), -sign(orvaCompare(b, a))) << a.toStdString() << " / " << b.toStdString();
      for (const QString& c : texts) {
        // Uses <= so that equal texts take part too: abc equals "ABC ", and "ABC " comes before
        // abca, so abc must not come after abca.
        if (orvaCompare(a, b) <= 0 && orvaCompare(b, c) <= 0) {
          ASSERT_LE(orvaCompare(a, c), 0) << a.toStdString() << " " << b.toStdString() << " " << c.toStdString();
        }
      }
    }
  }
}

// The order the collation promises, computed the slow and obvious way:
// trailing blanks and NULs dropped, then base letters (accents removed, case
// folded) first, then the case-folded characters.
std::pair<std::u32string, std::u32string> orderKey(QString s) {
  while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'\0')) s.chop(1);
  // The pair compares base first and folded only on a tie. città and cittb differ in base, citta
  // against cittb, so the accent plays no part. città and CITTA share the base citta, and à
  // against a in folded then puts città after.
  std::u32string base, folded;
  // Whole code points, so a character stored as two UTF-16 units is folded as one.
  for (char32_t c : s.toUcs4()) {
    const char32_t f = QChar::toCaseFolded(c);
    // The loop below keeps the first character of each canonical decomposition until none is left,
    // so à ends as a; a letter without one, such as ω, stays as it is.
    char32_t b = f;
    while (QChar::decompositionTag(b) == QChar::Canonical) b = QChar::decomposition(b).at(0).unicode();
    base += QChar::toCaseFolded(b);
    folded += f;
  }
  return {base, folded};
}

TEST(OrvaCollationTest, AgreesWithTheDefinedOrderOnRandomTexts) {
  const QString alphabet = QStringLiteral("aAbBzàÀáÁèÉìöÖçÇñ Ω");
  // A fixed seed gives the same texts on every run, so a failure can be repeated. The unsigned
  // arithmetic wraps by definition.
  uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // Takes 15 of the upper bits, 0 to 32767, because the low bits of such a generator repeat
    // after short cycles.
    return (seed >> 16) & 0x7fff;
  };
  const auto randomText = [&] {
    QString t;
    const int n = int(next() % 6);
    for (int i = 0; i < n; ++i) t += alphabet.at(int(next() % alphabet.size()));
    return t;
  };
  for (int i = 0; i < 20000; ++i) {
    const QString a = randomText();
    // Independent texts are seldom equal, so about a third of the time b is a in upper case with
    // two blanks added, which exercises case folding and trimming.
    QString b = next() % 3 == 0 ? a.toUpper() + QStringLiteral("  ") : randomText();
    // Replaces b about one time in four with the first 0 to a.size() characters of a and a random
    // tail. The + 1 allows the whole of a and avoids a division by zero when a is empty.
    if (next() % 4 == 0) b = a.left(int(next() % (a.size() + 1))) + randomText();  // shared prefixes
    const auto ka = orderKey(a);
    const auto kb = orderKey(b);
    const int expected = ka < kb ? -1 : (kb < ka ? 1 : 0);
    ASSERT_EQ(sign(orvaCompare(a, b)), expected) << a.toStdString() << " / " << b.toStdString();
  }
}

// The index on codice is unique and the one on nome is not, so names may repeat but codes may not.
// In SQL the first is called clienti__primary: table, two underscores, index name.
class CollationDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Schema schema;
    schema.add({QStringLiteral("clienti"),
                 {textCol(QStringLiteral("codice"), 6), textCol(QStringLiteral("nome"), 30)},
                 {{QStringLiteral("primary"), {QStringLiteral("codice")}, true},
                  {QStringLiteral("nome"), {QStringLiteral("nome")}, false}}});
    QString error;
    db = Database::open(dir.file(QStringLiteral("c.db")), schema, &error);
    ASSERT_TRUE(db) << error.toStdString();
  }

  // A failed insert is reported but returns only from this helper; the calling test goes on.
  void add(const QString& code, const QString& name) {
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO clienti (codice, nome) VALUES (?, ?)"), {code, name}))
        << db->lastError().toStdString();
  }

  QStringList names(const QString& sql, const QVariantList& params = {}) {
    QStringList out;
    // Reads only the column nome, so the SQL passed in has to select it. The list keeps the order
    // of the rows.
    for (auto rs = Recordset::query(*db, sql, params); !rs.eof(); rs.moveNext()) out << rs.text(QStringLiteral("nome"));
    return out;
  }

  test::TempDir dir;
  std::unique_ptr<Database> db;
};

// The last query uses INDEXED BY, with which SQLite refuses the statement if that index cannot
// serve it, instead of quietly scanning the table.
TEST_F(CollationDbTest, BlankPaddedUpperCaseKeyFindsItsRow) {
  add(QStringLiteral("c01"), QStringLiteral("Società Rossi"));
  EXPECT_EQ(names(QStringLiteral("SELECT nome FROM clienti WHERE codice = ?"), {QStringLiteral("C01   ")}),
            QStringList{QStringLiteral("Società Rossi")});
  EXPECT_EQ(names(QStringLiteral("SELECT nome FROM clienti WHERE nome = ?"), {QStringLiteral("SOCIETÀ ROSSI")}),
            QStringList{QStringLiteral("Società Rossi")});
  // The comparison goes through the index too.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM clienti INDEXED BY clienti__primary WHERE codice = ?"),
                       {QStringLiteral("C01")})
                .toInt(),
            1);
}

TEST_F(CollationDbTest, UniqueIndexRefusesACaseOrPaddingVariant) {
  add(QStringLiteral("c01"), QStringLiteral("Uno"));
  EXPECT_FALSE(db->exec(QStringLiteral("INSERT INTO clienti (codice, nome) VALUES (?, ?)"),
                        {QStringLiteral("C01  "), QStringLiteral("Due")}));
  // The refused row neither joined nor replaced the first one.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM clienti")).toInt(), 1);
}

TEST_F(CollationDbTest, OrderBySortsIgnoringCaseWithAccentedLettersBesideTheirBase) {
  add(QStringLiteral("1"), QStringLiteral("zeta"));
  add(QStringLiteral("2"), QStringLiteral("Beta"));
  add(QStringLiteral("3"), QStringLiteral("Àncora"));
  add(QStringLiteral("4"), QStringLiteral("alfa"));
  add(QStringLiteral("5"), QStringLiteral("BRAVO"));
  // An order by character code would put BRAVO before Beta and Àncora after zeta. By base letters
  // ancora falls between alfa and beta.
  EXPECT_EQ(names(QStringLiteral("SELECT nome FROM clienti ORDER BY nome")),
            (QStringList{QStringLiteral("alfa"), QStringLiteral("Àncora"), QStringLiteral("Beta"),
                         QStringLiteral("BRAVO"), QStringLiteral("zeta")}));
}

TEST_F(CollationDbTest, PrefixRangeFindsTextsStartingWithTheTypedText) {
  add(QStringLiteral("1"), QStringLiteral("Rossi Mario"));
  add(QStringLiteral("2"), QStringLiteral("ROSSINI"));
  add(QStringLiteral("3"), QStringLiteral("Rosso"));
  add(QStringLiteral("4"), QStringLiteral("Ros"));
  const QString typed = QStringLiteral("rossi");
  // The range includes its start and excludes its end. Ros sorts below rossi and Rosso has to lie
  // at or beyond the bound, so only the two names starting with the typed text remain, whatever
  // their case.
  EXPECT_EQ(names(QStringLiteral("SELECT nome FROM clienti WHERE nome >= ? AND nome < ? ORDER BY nome"),
                  {typed, orvaPrefixUpperBound(typed)}),
            (QStringList{QStringLiteral("Rossi Mario"), QStringLiteral("ROSSINI")}));
}

}  // namespace
}  // namespace orva::db
