#pragma once

#include <QVariant>
#include <string>
#include <vector>

#include "platform/db/Schema.h"

namespace orva::db {

// A copy of a recordset's current row as the file gave it, each field turned
// into a QVariant only when it is asked for, then kept: value(i) is what
// Recordset::field(i) gave on that row. How a print holds every row of a
// document, most of whose fields it never reads, without a QVariant made of
// every column. Made by Recordset::copyRow().
class RowCopy {
 public:
  int size() const { return int(cells_.size()); }
  QVariant value(int i) const;

 private:
  friend class Recordset;
  enum class Kind : unsigned char { Null, Whole, Real, Text, Blob, Held };
  struct Cell {
    Kind kind = Kind::Null;
    ColumnType type = ColumnType::Text;
    bool typed = false;
    qint64 whole = 0;
    double real = 0;
    size_t at = 0, length = 0;  // Text, Blob: in bytes_; Held: at is the place in held_
  };
  std::vector<Cell> cells_;
  std::string bytes_;
  // Values taken as they stood (a field set or already read) and values
  // turned into QVariants, by the cell's place.
  std::vector<QVariant> held_;
  mutable std::vector<QVariant> made_;
  mutable std::vector<unsigned char> madeYet_;
};

}  // namespace orva::db
