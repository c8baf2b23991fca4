#include "platform/db/WordIndex.h"

#include "platform/db/Collation.h"
#include "platform/db/SqlText.h"

namespace orva::db {

namespace word_index_detail {

// An FTS5 string holding `text` literally: inside double quotes every
// character is text, a quote written twice.
QString quoted(const QString& text) {
  QString inner = text;
  inner.replace(u'"', QStringLiteral("\"\""));
  return u'"' + inner + u'"';
}

// The index query for a word of three characters or more: the rows holding
// its first and its last trigram. Each trigram more would make the index
// merge one more list of rows, often a long one; the rows found are checked
// for the whole word anyway, and rows holding both ends but not the word
// are few.
QString endTrigrams(const QString& word) {
  const QList<uint> chars = word.toUcs4();
  const int n = int(chars.size());
  QStringList terms;
  for (int start : {0, n - 3}) {
    const char32_t three[3] = {chars[start], chars[start + 1], chars[start + 2]};
    const QString term = quoted(QString::fromUcs4(three, 3));
    if (!terms.contains(term)) terms << term;
  }
  return terms.join(QStringLiteral(" AND "));
}

}  // namespace word_index_detail

QString wordIndexName(const QString& table, const QString& column) {
  return table + u'_' + column + QStringLiteral("_words");
}

WordIndexSql wordIndexSql(const QString& table, const QString& column) {
  WordIndexSql out;
  const QString name = wordIndexName(table, column);
  const QString index = sqltext::quoteIdentifier(name);
  const QString source = sqltext::quoteIdentifier(table);
  const QString field = sqltext::quoteIdentifier(column);
  const QString inserted = sqltext::quoteIdentifier(name + QStringLiteral("_ai"));
  const QString deleted = sqltext::quoteIdentifier(name + QStringLiteral("_ad"));
  const QString updated = sqltext::quoteIdentifier(name + QStringLiteral("_au"));
  out.drop = {QStringLiteral("DROP TRIGGER IF EXISTS ") + inserted, QStringLiteral("DROP TRIGGER IF EXISTS ") + deleted,
              QStringLiteral("DROP TRIGGER IF EXISTS ") + updated, QStringLiteral("DROP TABLE IF EXISTS ") + index};
  // Rowids only (detail=none): the index finds the rows holding a word's
  // trigrams, and the word itself is checked on them.
  out.create = QStringLiteral(
                   "CREATE VIRTUAL TABLE %1 USING fts5(%2, content='%3', detail=none, "
                   "tokenize='trigram case_sensitive 0')")
                   .arg(index, field, table);
  const QString addNew = QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (new.rowid, new.%2);").arg(index, field);
  const QString dropOld =
      QStringLiteral("INSERT INTO %1 (%1, rowid, %2) VALUES ('delete', old.rowid, old.%2);").arg(index, field);
  out.triggers = {
      QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN %3 END").arg(inserted, source, addNew),
      QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN %3 END").arg(deleted, source, dropOld),
      QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 BEGIN %4 %5 END")
          .arg(updated, field, source, dropOld, addNew),
  };
  out.fill = QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(index);
  return out;
}

WordCondition containsWord(const QString& table, const QString& column, const QString& word, const QString& rowid) {
  const QString holds = QStringLiteral("%1(%2, ?)").arg(QString::fromLatin1(kOrvaContains), sqltext::quoteIdentifier(column));
  const QString text = word.isNull() ? QStringLiteral("") : word;
  if (word.toUcs4().size() < kWordIndexMinimum) return {holds, {text}};
  const QString index = sqltext::quoteIdentifier(wordIndexName(table, column));
  return {QStringLiteral("%1 IN (SELECT rowid FROM %2 WHERE %2 MATCH ?) AND %3").arg(rowid, index, holds),
          {word_index_detail::endTrigrams(word), text}};
}

}  // namespace orva::db
