#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

#include "platform/db/Database.h"

namespace orva::test {

// The plan SQLite makes for a query, its steps joined by " | ".
inline QString queryPlan(db::Database& data, const QString& sql, const QVariantList& params = {}) {
  QSqlQuery query(data.connection());
  EXPECT_TRUE(query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) << sql.toStdString();
  for (int i = 0; i < params.size(); ++i) query.bindValue(i, params[i]);
  EXPECT_TRUE(query.exec()) << sql.toStdString();
  QStringList steps;
  while (query.next()) steps << query.value(3).toString();
  return steps.join(QStringLiteral(" | "));
}

// A search typed at every keystroke must walk an index: no reading of the
// whole table, no sorting of it.
inline void expectIndexWalk(db::Database& data, const QString& sql, const QVariantList& params, const QString& what) {
  const QString steps = queryPlan(data, sql, params);
  EXPECT_TRUE(steps.contains(QStringLiteral("USING INDEX")) || steps.contains(QStringLiteral("USING COVERING INDEX")) ||
              steps.contains(QStringLiteral("PRIMARY KEY")))
      << what.toStdString() << ": " << steps.toStdString();
  EXPECT_FALSE(steps.contains(QStringLiteral("TEMP B-TREE"))) << what.toStdString() << ": " << steps.toStdString();
}

}  // namespace orva::test
