#pragma once

#include <gtest/gtest.h>

#include <QVariantMap>

#include "documents/DocumentTables.h"
#include "platform/db/Database.h"

namespace orva::test {

// Copies document `number` of `tables` (of `series`, where its kind has
// one) of company `company` and year `from`, header and lines, into year
// `to`, with the header's fields `header` and every line's `lines` set in
// the copy: the same document of another year, as an archive holds one.
inline void copyDocumentToYear(db::Database& data, const documents::DocumentTables& t, int company, int from,
                               int32_t number, const QString& series, int to, const QVariantMap& header,
                               const QVariantMap& lines = {}) {
  const auto copy = [&](const char* table, const char* companyColumn, const char* yearColumn,
                        const char* numberColumn, const char* seriesColumn, const QVariantMap& changes) {
    const QString name = QString::fromLatin1(table);
    QString where = QStringLiteral(" WHERE %1 = ? AND %2 = ? AND %3 = ?")
                        .arg(QString::fromLatin1(companyColumn), QString::fromLatin1(yearColumn),
                             QString::fromLatin1(numberColumn));
    QVariantList params{company, from, number};
    if (seriesColumn) {
      where += QStringLiteral(" AND %1 = ?").arg(QString::fromLatin1(seriesColumn));
      params << series;
    }
    ASSERT_TRUE(data.exec(QStringLiteral("CREATE TEMP TABLE copied AS SELECT * FROM %1 WHERE 0").arg(name)));
    ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO copied SELECT * FROM %1").arg(name) + where, params));
    ASSERT_GT(data.scalar(QStringLiteral("SELECT COUNT(*) FROM copied")).toInt(), 0) << table << " " << number;
    QVariantMap set = changes;
    set.insert(QString::fromLatin1(yearColumn), to);
    for (auto it = set.cbegin(); it != set.cend(); ++it)
      ASSERT_TRUE(data.exec(QStringLiteral("UPDATE copied SET %1 = ?").arg(it.key()), {it.value()}))
          << it.key().toStdString();
    ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM copied").arg(name)));
    ASSERT_TRUE(data.exec(QStringLiteral("DROP TABLE copied")));
  };
  copy(t.header, t.company, t.year, t.number, t.series, header);
  copy(t.lines, t.lineCompany, t.lineYear, t.lineNumber, t.lineSeries, lines);
}

}  // namespace orva::test
