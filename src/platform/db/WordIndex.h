#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace orva::db {

// Word searches ("contains": the rows whose text holds what was typed,
// anywhere in it) run on a full-text index of their own rather than reading
// the whole table. A table declares the columns so searched
// (`TableDef::wordColumns`); each has its word index, an SQLite FTS5 table
// named "<table>_<column>_words" with the trigram tokenizer, its text read
// from the table itself (external content). One index per column keeps a
// search's work to that column's text. Triggers on the table keep it in
// step inside the transaction of every write; opening a file made before
// it creates and fills it.
//
// A word matches as the ORVA collation compares: letter case ignored,
// accented letters included ("àlfa" finds "ÀLFA SRL"), and every character
// literal (% _ \ and quotes too). The index keeps rowids only: it finds the
// rows holding the word's first and last trigrams, and orva_contains checks
// the word on them. The trigram index needs three characters: a shorter word is
// looked for by reading the rows (orva_contains), which is what a one- or
// two-letter word needs anyway.

// The table name of a column's word index.
QString wordIndexName(const QString& table, const QString& column);

// The statements that make a column's word index: `create` (as the file
// keeps it, to tell whether the index is as declared), the triggers, the
// first fill from the table, and the drops of an older one.
struct WordIndexSql {
  QString create;
  QStringList triggers;
  QString fill;
  QStringList drop;
};
WordIndexSql wordIndexSql(const QString& table, const QString& column);

// The characters the index needs in a word.
inline constexpr int kWordIndexMinimum = 3;

// "`column` of `table` holds `word`", as a condition for the WHERE of a
// query over `table` and its bound values: through the word index (on
// `rowid`, the expression of the table's rowid in the query) when the word
// is long enough, else read row by row. `column` must be one of the table's
// word columns. An empty word matches every row whose column is not Null.
struct WordCondition {
  QString sql;
  QVariantList params;
};
WordCondition containsWord(const QString& table, const QString& column, const QString& word,
                           const QString& rowid = QStringLiteral("rowid"));

}  // namespace orva::db
