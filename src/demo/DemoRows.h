#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <span>

namespace orva::db {
class Database;
}

namespace orva::admin {

// Adds `row` to `table` unless the index `index` already has `key`; the
// demo data only ever adds what is missing.
bool addRowUnlessThere(db::Database& data, const QString& table, const QString& index, const QVariantList& key,
                       const QVariantMap& row);
inline QString demoText(const char16_t* s) { return QString::fromUtf16(s); }

// One row of the chart of accounts the demo company gets.
struct DemoChartRow {
  int group, account, subAccount;
  const char* level;  // "G", "C", "S"
  const char* kind;   // clifo of sub-accounts
  const char16_t* description;
};

// Adds the missing rows of `rows` to the company's `pconti`.
bool addDemoChartRows(db::Database& data, int company, std::span<const DemoChartRow> rows);

}  // namespace orva::admin
