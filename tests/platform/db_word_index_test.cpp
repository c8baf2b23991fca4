/*
 * Runs containsWord's conditions against a real SQLite file and compares the rowids they pick with
 * those of a plain case-folding search done in Qt. The fixture opens the file under a schema with
 * or without word columns, fill() loads the sample names, and found() and expected() return
 * ordered rowid lists that must be equal. Since open() goes back to the same file, rows written
 * under one schema can be searched under the other.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/WordIndex.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

// Texts with accented letters in both cases, blanks, apostrophes, quotes
// and the characters LIKE would take for wildcards or escapes.
const char16_t* const kNames[] = {
    u"ÀLFA SRL",           u"àlfa snc",          u"ALFA",                u"NICOLÒ ROSSI",
    u"nicolò rossi & c.",  u"Nicolo Rossi",      u"D'ANGELO SNC",        u"d'angelo  fratelli",
    u"SCONTO 50% EXTRA",   u"sconto 50 extra",   u"PASTA_FRESCA",        u"PASTA FRESCA",
    u"C:\\DATI\\ARCHIVIO", u"c:\\dati",          u"\"IL GUSTO\" DI PINO", u"CAFFÈ ÉLITE",
    u"caffè élite",        u"CITTÀ DI CASTELLO", u"  SPAZI  ",           u"ÇA VA ÖL ÆON",
    u"ça va öl æon",       u"",                  u"Ω OMEGA ω",           u"a",
};

// What each search is checked with.
const char16_t* const kWords[] = {
    u"àlfa",  u"ÀLFA",   u"alfa",  u"nicolò", u"NICOLÒ", u"nicolo", u"d'angelo", u"D'A", u"'",
    u"50%",   u"0% e",   u"%",     u"_",      u"a_f",    u"TA_F",   u"\\",       u"c:\\d", u"\\DATI\\",
    u"\"",    u"\"il g", u"caffè", u"ÉLITE",  u"é",      u"È",      u"  ",       u" ",  u"SPAZI  ",
    u"ò r",   u"ça va",  u"ÖL",    u"æon",    u"ω",      u"Ω OMEGA Ω", u"rossi & c", u"a",  u"la",
    u"zzz",   u"%%",     u"ALF%",  u"a*",     u"?",      u"",
};

// The reference: a plain case-folding "contains" over the text.
bool referenceHolds(const QString& text, const QString& word) {
  // Folding evens out case but not accents: "NICOLÒ" holds "nicolò" but not "nicolo". An empty
  // word is held by any text, even an empty one.
  return text.toCaseFolded().contains(word.toCaseFolded());
}

// The table is the same either way and the flag adds just the word columns, so one file can be
// opened with either schema.
Schema namesSchema(bool withWords) {
  Schema schema;
  schema.add({QStringLiteral("nomi"), {textCol(QStringLiteral("nome"), 40), longCol(QStringLiteral("numero"))}, {}});
  if (withWords) schema.setWordColumns(QStringLiteral("nomi"), {QStringLiteral("nome"), QStringLiteral("numero")});
  return schema;
}

class WordIndexTest : public ::testing::Test {
 protected:
  void SetUp() override { open(true); }

  // The old connection is dropped before the same file is opened again. A failed assertion here
  // leaves this helper, not the test that called it.
  void open(bool withWords) {
    db.reset();
    QString error;
    db = Database::open(dir.file(QStringLiteral("w.db")), namesSchema(withWords), &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
  }

  // Numbers run 1000, 2357, 3714 and on in steps of 1357. The last row is NULL in both columns and
  // must not turn up in a search.
  void fill() {
    Transaction tx(*db);
    qint64 n = 1000;
    for (const char16_t* name : kNames) {
      ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO nomi (nome, numero) VALUES (?, ?)"),
                           {QString::fromUtf16(name), n}));
      n += 1357;
    }
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO nomi (nome, numero) VALUES (NULL, NULL)")));
    ASSERT_TRUE(tx.commit());
  }

  // The rowids the word search finds, in order.
  QList<qint64> found(const QString& column, const QString& word) {
    const WordCondition holds = containsWord(QStringLiteral("nomi"), column, word);
    QList<qint64> out;
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = (QStringLiteral("SELECT rowid FROM nomi WHERE ") + holds.sql + QStringLiteral(" ORDER BY rowid")).toUtf8();
    // If this fails, s stays null: stepping it gives no row, finalizing it does nothing, and an
    // empty list is returned.
    EXPECT_EQ(sqlite3_prepare_v2(db->handle(), sql.constData(), -1, &s, nullptr), SQLITE_OK) << sql.constData();
    for (int i = 0; i < holds.params.size(); ++i) {
      const QByteArray p = holds.params.at(i).toString().toUtf8();
      // SQLite counts parameters from 1. The bytes in p are gone after this pass of the loop, so
      // SQLITE_TRANSIENT has SQLite keep its own copy.
      sqlite3_bind_text(s, i + 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
    }
    while (sqlite3_step(s) == SQLITE_ROW) out << sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return out;
  }

  // The rowids whose column holds the word, by the reference, in order.
  QList<qint64> expected(const QString& column, const QString& word) {
    QList<qint64> out;
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = QStringLiteral("SELECT rowid, %1 FROM nomi ORDER BY rowid").arg(column).toUtf8();
    sqlite3_prepare_v2(db->handle(), sql.constData(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
      // Without this a NULL would read as an empty text and hold the empty word. The type is asked
      // before the text because sqlite3_column_text may convert the value.
      if (sqlite3_column_type(s, 1) == SQLITE_NULL) continue;
      const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
      if (referenceHolds(text, word)) out << sqlite3_column_int64(s, 0);
    }
    sqlite3_finalize(s);
    return out;
  }

  void expectSameAsReference(const QString& column) {
    for (const char16_t* w : kWords) {
      const QString word = QString::fromUtf16(w);
      EXPECT_EQ(found(column, word), expected(column, word)) << column.toStdString() << " holding [" << word.toStdString() << "]";
    }
  }

  test::TempDir dir;
  std::unique_ptr<Database> db;
};

TEST_F(WordIndexTest, FindsWhatACaseFoldingContainsFinds) {
  fill();
  expectSameAsReference(QStringLiteral("nome"));
  // A number column is searched in the digits it reads as.
  for (const char* digits : {"1", "35", "135", "2357", "99999"}) {
    // "35" is in both 2357 and 21355, "135" in 21355 alone and "99999" in no number, so an empty
    // result is compared too.
    const QString word = QString::fromLatin1(digits);
    EXPECT_EQ(found(QStringLiteral("numero"), word), expected(QStringLiteral("numero"), word)) << digits;
  }
}

TEST_F(WordIndexTest, AccentedCapitalsAreFoundFromSmallLetters) {
  fill();
  EXPECT_EQ(found(QStringLiteral("nome"), QStringLiteral("àlfa")).size(), 2);          // ÀLFA SRL, àlfa snc
  EXPECT_EQ(found(QStringLiteral("nome"), QStringLiteral("nicolò")).size(), 2);        // not "Nicolo"
  EXPECT_EQ(found(QStringLiteral("nome"), QStringLiteral("CITTÀ DI")).size(), 1);
}

TEST_F(WordIndexTest, StaysInStepWithEveryWriteAndRollback) {
  fill();
  const QString row = QStringLiteral("SELECT rowid FROM nomi WHERE nome = ?");
  // Taken before the update, as the row can't be found by this name afterwards.
  const qint64 alfa = db->scalar(row, {QStringLiteral("ALFA")}).toLongLong();
  ASSERT_TRUE(db->exec(QStringLiteral("UPDATE nomi SET nome = ? WHERE rowid = ?"), {QStringLiteral("BETA ÜBER"), alfa}));
  ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM nomi WHERE nome = ?"), {QStringLiteral("àlfa snc")}));
  {
    Transaction tx(*db);  // never committed
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO nomi (nome) VALUES (?)"), {QStringLiteral("ALFA ROLLBACK")}));
    ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM nomi WHERE nome = ?"), {QStringLiteral("ÀLFA SRL")}));
    // The search already sees the uncommitted row. Leaving the block then undoes both the insert
    // and the delete.
    EXPECT_EQ(found(QStringLiteral("nome"), QStringLiteral("alfa rollback")).size(), 1);
  }
  expectSameAsReference(QStringLiteral("nome"));
  EXPECT_EQ(found(QStringLiteral("nome"), QStringLiteral("über")), QList<qint64>{alfa});
  // SQLite's full-text tables take commands as inserts into a column named like the table, so %1
  // fills both places. The statement fails if the index finds itself inconsistent.
  for (const char* index : {"nomi_nome_words", "nomi_numero_words"})
    EXPECT_TRUE(db->exec(QStringLiteral("INSERT INTO %1 (%1) VALUES ('integrity-check')").arg(QLatin1String(index))))
        << index;
}

TEST_F(WordIndexTest, AFileMadeWithoutTheIndexGetsItFilledAtOpen) {
  // SetUp has already opened this file with word columns. Here it is opened under the plain
  // schema, filled, and opened once more, after which the rows written in between must be found.
  open(false);
  fill();
  open(true);
  expectSameAsReference(QStringLiteral("nome"));
  EXPECT_EQ(found(QStringLiteral("nome"), QStringLiteral("d'angelo")).size(), 2);
}

// The limit counts characters, not UTF-8 bytes: "àl" takes three bytes but is two characters, so
// it must not use MATCH, while "àlf" must.
TEST_F(WordIndexTest, LongWordsGoThroughTheIndex) {
  const WordCondition longWord = containsWord(QStringLiteral("nomi"), QStringLiteral("nome"), QStringLiteral("àlf"));
  EXPECT_TRUE(longWord.sql.contains(QStringLiteral("MATCH"))) << longWord.sql.toStdString();
  const WordCondition shortWord = containsWord(QStringLiteral("nomi"), QStringLiteral("nome"), QStringLiteral("àl"));
  EXPECT_FALSE(shortWord.sql.contains(QStringLiteral("MATCH"))) << shortWord.sql.toStdString();
}

}  // namespace
}  // namespace orva::db
