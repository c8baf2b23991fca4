#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

#include "platform/db/StatementCache.h"
#include "platform/types/Decimal.h"

namespace orva::db {

class Database;

// Reads the rows of a SELECT once, forward, straight from a prepared
// statement kept for its SQL: for batch runs that add up thousands of rows
// and want their numbers, without a Qt value made for every field. The
// parameters are bound positionally to '?', as Recordset::query binds them.
// The statement is given back when the reader goes away, so a run may stop
// at any row.
class RowReader {
 public:
  RowReader(Database& db, const QString& sql, const QVariantList& params = {});
  RowReader(const RowReader&) = delete;
  RowReader& operator=(const RowReader&) = delete;

  // Steps to the next row; false at the end and when the statement fails.
  bool next();
  // True when the statement could not be prepared or bound, or a step
  // failed: the rows read are not all there are.
  bool failed() const { return failed_; }
  QString lastError() const { return lastError_; }

  // Result column `col` (from 0) of the current row.
  bool isNull(int col) const;
  // A whole number (a real's whole part); Null reads as 0.
  int64_t number(int col) const;
  // A stored number as the decimal it was written from, as
  // Decimal::fromVariant reads the field: Null reads as 0.
  Decimal decimal(int col) const;

 private:
  Database& db_;
  PooledStatement stmt_;
  bool failed_ = false;
  QString lastError_;
};

}  // namespace orva::db
