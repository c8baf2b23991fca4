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
  // Small, as a document's rows hold a cell for each of their many columns.
  struct Cell {
    Kind kind = Kind::Null;
    ColumnType type = ColumnType::Text;
    bool typed = false;
    // One past the place in made_ of the QVariant made of it; 0: none yet.
    mutable quint32 made = 0;
    union {
      qint64 whole = 0;
      double real;
      struct {
        quint32 at, length;  // Text, Blob: in bytes_; Held: at is the place in held_
      } span;
    };
  };
  std::vector<Cell> cells_;
  std::string bytes_;
  // Values taken as they stood (a field set or already read), and the
  // values turned into QVariants when first read.
  std::vector<QVariant> held_;
  mutable std::vector<QVariant> made_;
};

}  // namespace orva::db
