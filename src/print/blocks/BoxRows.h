#pragma once

#include <QList>
#include <optional>

#include "print/blocks/TextBlock.h"

namespace orva::print {

// One boxed cell of a row: its outline from `left` to `right` (none when
// both are 0: the texts stand in a gap of the row), and its texts placed
// across at their Place and down at the row's top + their `dy`.
struct BoxCell {
  double left, right;
  QList<PlacedText> texts;
};

// A row of boxed cells sharing one top and height; a step of
// RowY::Kind::Next goes from the row before in the block.
struct BoxRow {
  RowY y;
  double height;
  QList<BoxCell> cells;
  const char* when = nullptr;  // a row whose condition fails is left out whole
  // Set: the row's boxes run from its top down to this Y, whatever
  // `height` says (a frame closing the rows above a fixed totals row).
  std::optional<double> bottom = std::nullopt;
};

// Rows of boxed cells, drawn in the block's line width: the title rows,
// customer boxes, column headings and totals of the portrait order prints
// and listings. Each box is drawn before its texts; a text of a box stays
// inside it, set smaller when it is too wide for what is left of the box. `leaveAt`, when set,
// leaves the print position that far below the last row's top (where the
// line rows then count from); otherwise it stays where the last text left it.
class BoxRows : public PageBlock {
 public:
  BoxRows(const char* face, int lineWidth, QList<BoxRow> rows, std::optional<double> leaveAt = std::nullopt)
      : face_(face), lineWidth_(lineWidth), rows_(std::move(rows)), leaveAt_(leaveAt) {}

  void draw(PageContext& page) const override;
  void listNames(LayoutNames& names, const QString& where) const override;
  const QList<BoxRow>& rows() const { return rows_; }

 private:
  const char* face_;
  int lineWidth_;
  QList<BoxRow> rows_;
  std::optional<double> leaveAt_;
};

}  // namespace orva::print
