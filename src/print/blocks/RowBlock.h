#pragma once

#include "print/blocks/LineRows.h"

namespace orva::print {

// One row of a layout drawn once where its Y says, with its boxed cells and
// its texts, reading any scope: the totals row under the lines of a sheet
// or a list, the note under it. Its Y becomes the page's `riga`, so a row
// after it can stand below it.
class RowBlock : public PageBlock {
 public:
  explicit RowBlock(LineRows row) : row_(std::move(row)) {}
  void draw(PageContext& page) const override { row_.draw(page); }
  void listNames(LayoutNames& names, const QString& where) const override { row_.listNames(names, where); }

 private:
  LineRows row_;
};

}  // namespace orva::print
