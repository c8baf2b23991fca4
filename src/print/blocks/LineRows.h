#pragma once

#include <QList>
#include <QString>
#include <array>
#include <limits>
#include <optional>

#include "print/blocks/PageBlock.h"

namespace orva::print {

class LayoutNames;

// How a number column lines its figures up: by blanks in front of the
// formatted value, or in a field of eleven characters moved by a table.
enum class Align {
  None,
  // `width` minus the characters of the value's integer part (taken
  // downward, a minus sign counted) blanks, one fewer when that part has
  // four or more characters (the thousands point): the figures end in the
  // same character column.
  Pad,
  // The formatted value right-aligned in eleven characters, printed at the
  // column's x moved by the offset its integer part's length gives (the
  // content's table of moves).
  Field11,
};

// The moves of an Align::Field11 column, by the characters of the value's
// integer part (0 to 10; longer parts are not moved, unless the last entry
// keeps the previous move). kKeepShift: the move of the numeric cell
// printed before in the document (0 for its first).
using FieldShifts = std::array<double, 11>;
inline constexpr double kKeepShift = std::numeric_limits<double>::quiet_NaN();
// The moves of the continuous-form invoice's columns.
inline constexpr FieldShifts kInvoiceFieldShifts{2, 2, 0, -3, -4, -5, -4, 0, 0, 0, 0};
// No move: the eleven characters alone line the figures up.
inline constexpr FieldShifts kNoFieldShifts{};

// The blanks Align::Pad puts before `value` (never fewer than none).
int padBlanks(double value, int width);
// The characters of the integer part of `value`, taken downward, with its sign.
int integerPartLength(double value);
// The move of an Align::Field11 column for that length; `previous` where
// the table keeps the previous cell's move.
double field11Offset(int integerLength, const FieldShifts& shifts = kInvoiceFieldShifts, double previous = 0);

// What a line column prints.
struct Content {
  enum class Kind {
    Text,       // a text with the line's values filled in ("{line.articoli}")
    Number,     // a field of the line in a number pattern
    Discounts,  // the line's discounts other than 0, joined by " + " (Content::discounts)
  };
  Kind kind = Kind::Text;
  const char* text = nullptr;     // Text: the text; Number: the field
  const char* pattern = nullptr;  // Number and Discounts
  Align align = Align::None;
  int width = 0;                  // Align::Pad; Align::Field11: the field's characters (0: eleven, never cut)
  const FieldShifts* shifts = &kInvoiceFieldShifts;  // Align::Field11
  const char* wholePattern = nullptr;  // Number: a whole value prints in this pattern instead

  static Content of(const char* text) { return {Kind::Text, text}; }
  static Content number(const char* field, const char* pattern, Align align = Align::None, int width = 0) {
    return {Kind::Number, field, pattern, align, width};
  }
  // A number in eleven characters moved by `shifts`.
  static Content field11(const char* field, const char* pattern, const FieldShifts& shifts) {
    return {Kind::Number, field, pattern, Align::Field11, 0, &shifts};
  }
  // The same in a field of `width` characters: a longer text keeps its
  // leftmost `width`.
  static Content field(const char* field, const char* pattern, const FieldShifts& shifts, int width) {
    return {Kind::Number, field, pattern, Align::Field11, width, &shifts};
  }
  // The line's discounts in `pattern`: one alone lined up as a number of
  // the same alignment, two joined by " + ".
  static Content discounts(const char* pattern, Align align = Align::None, int width = 0) {
    return {Kind::Discounts, nullptr, pattern, align, width};
  }
  // The same number printed in `pattern` when it is whole (a fraction keeps
  // the content's own pattern, with its decimals).
  Content wholeIn(const char* pattern) const {
    Content c = *this;
    c.wholePattern = pattern;
    return c;
  }
};

// Bold of a column: as the row left it, off, on, or on for a reference line only.
enum class Bold { Keep, Off, On, Reference };

// What becomes of a text too wide for its column: it is cut (a code), it
// goes on in lines below (a description), it is set smaller (a value in a
// listing's cell), it is set a little smaller and cut only when that is not
// enough (a listing's description), or it goes on in lines below inside the
// room its row keeps for it, moving the texts under it down (a name on a
// label).
enum class Fit { Cut, Wrap, Shrink, ShrinkThenCut, Flow };

// One column of the line rows. Its x is taken when `moveWhen` holds (a
// running x advances only then; empty: always), its content printed when
// `when` holds. Conditions and texts read the line as the scope "line" and
// the print's choices as "opt" (PrintScopes).
struct Column {
  Column(Place x, Content content, double size, Bold bold, const char* when = nullptr, End end = End::KeepLine,
         const char* moveWhen = nullptr, bool onRow = true)
      : x(x), content(content), size(size), bold(bold), when(when), end(end), moveWhen(moveWhen), onRow(onRow) {}

  // The same column with a width: its text never passes `right`, nor the
  // ink of a text on its line that begins right of its own (a figure's
  // leading blanks are room, its digits are not). A text too wide is cut
  // there (a code); a figure is never cut but set smaller; discounts too
  // wide in their pattern print short ("10+5"), further left, and smaller
  // only then: figures keep their one line.
  Column within(double right) const {
    Column c = *this;
    c.right = right;
    return c;
  }
  // The same column whose text wraps within it instead of being cut (a
  // description: never cut, never over another column), its further lines
  // from `left` (0: the column's own x) one line of its font apart, each a
  // row towards the page break.
  Column wrapping(double right, double left = 0) const {
    Column c = within(right);
    c.fit = Fit::Wrap;
    c.wrapLeft = left;
    return c;
  }
  // The same column whose text, too wide for the room left of `right`, is
  // set smaller until it fits: never cut, never on a further line.
  Column shrinking(double right) const {
    Column c = within(right);
    c.fit = Fit::Shrink;
    return c;
  }
  // The same column whose text, too wide for the room left of `right`, is
  // first set smaller, down to smallestBeforeCut() of its size, and cut
  // (a blank short of the edge) only when even that does not hold it: a
  // text a little too long prints whole, one far too long keeps its start.
  Column shrinkingThenCut(double right) const {
    Column c = within(right);
    c.fit = Fit::ShrinkThenCut;
    return c;
  }
  // The same column whose text, too wide for the room left of `right`, goes
  // on in further lines `step` apart (from `left`; 0: its own x), in its
  // own size, never cut; the flowing texts after it of the same `group`
  // (one label of a row of labels) stand as many lines lower. The row keeps
  // its height and its place in the page's count: the room is the row's
  // own (a label's).
  Column flowing(double right, int group, double step, double left = 0) const {
    Column c = within(right);
    c.fit = Fit::Flow;
    c.flowGroup = group;
    c.flowStep = step;
    c.wrapLeft = left;
    return c;
  }
  // The same column kept inside a box from `left` to `right`: a figure its
  // field's move would start left of `left` starts there, and a text too
  // wide is set smaller.
  Column inside(double left, double right) const {
    Column c = shrinking(right);
    c.left = left;
    return c;
  }
  // The same column in the font `name` rather than the rows' own.
  Column inFace(const char* name) const {
    Column c = *this;
    c.face = name;
    return c;
  }

  // The same column on a further line of its row, `dy` below the row's texts.
  Column below(double dy) const {
    Column c = *this;
    c.dy = dy;
    return c;
  }
  Place x;
  Content content;
  double size;
  Bold bold;
  const char* when;
  End end;
  const char* moveWhen;
  bool onRow;  // false: printed where the position stands (below the row after a line end)
  double right = 0;  // the edge its text does not pass; 0: none, the text prints whole
  double left = 0;   // the edge its ink does not start before (inside); 0: none
  Fit fit = Fit::Cut;
  double wrapLeft = 0;
  int flowGroup = 0;     // Fit::Flow: the texts moved down together
  double flowStep = 0;   // Fit::Flow: from one of its lines to the next
  const char* face = nullptr;  // none: the rows' font
  double dy = 0;  // below the row's text line (a row of two lines)
};

// A box of a boxed row, from its left to its right edge (a rule down the
// row when both are one x), drawn only on the lines for which `when` holds
// (none: on every line): rows of several kinds share one list of boxes.
struct CellSpan {
  double left, right;
  const char* when = nullptr;
};

// The boxes of boxed rows (the portrait orders, listings and delivery
// sheets): each row first draws its cells' outlines (line width 1), `height` high from the
// row's top, prints its texts `textDy` below the top, and leaves the print
// position at the bottom of its last cell, as a box drawn last would.
struct RowBoxes {
  QList<CellSpan> cells;
  double height = 0;
  double textDy = 0;
  // The first row of a page stands this far below where the page header
  // left the rows (the later ones step by the rows' own Y).
  double firstStep = 0;
  // Instead of a count: the page breaks after a row whose bottom reaches
  // this Y.
  std::optional<double> pageBottom;

  // Boxes side by side, one from each edge to the next.
  static RowBoxes between(const QList<double>& edges, double height, double textDy, double firstStep) {
    RowBoxes b{{}, height, textDy, firstStep, std::nullopt};
    for (qsizetype i = 0; i + 1 < edges.size(); ++i) b.cells << CellSpan{edges.at(i), edges.at(i + 1)};
    return b;
  }
};

// How far down a row reaches: the lines it takes and the bottom of its
// lowest text; where it begins, and whether a group's title box comes first.
struct RowExtent {
  int lines = 1;
  double bottom = 0;
  double top = 0;
  bool titled = false;
};

// A title box before the first boxed row of each group: across the rows'
// boxes, `height` high, the group's name (the line's `field`) in `size`
// points bold 5 in and 2 down; the row follows under it. A row without a
// group leaves the group as it was. A title due at `limit` or lower goes to
// the next page, under its header.
struct GroupTitle {
  const char* field;
  double height;
  double size;
  double limit;
};

// The rows of a document's lines: one row per line at its Y, its columns in
// order, and the count of rows a page holds.
struct LineRows {
  const char* face;
  RowY y;           // Below: under the print position; Step: the page's `riga` + y
  int rowsPerPage;  // the page breaks when the count reaches it; 0: never
  QList<Column> columns;
  std::optional<RowBoxes> boxes = std::nullopt;
  // The bottom of the frame the rows stand in: the page also breaks, before
  // the count, when the next row would pass it (a row as deep as the last).
  std::optional<double> bottom = std::nullopt;
  // A line for which this holds continues the row before it (a further
  // barcode of an item): a row and its continuations that fit on one page
  // are never parted by a page break, the page breaks before the row.
  const char* continues = nullptr;
  // Set: boxed rows grouped under a title box each group (GroupTitle).
  std::optional<GroupTitle> title = std::nullopt;

  // Prints the row of the line in the scope "line" and answers the lines
  // it took (more than one when a text wrapped). The page's `riga` becomes
  // the Y of its last line, and the print position stands as far under
  // that line as the row's last text left it under its own.
  int draw(PageContext& page) const;
  // How far the row of the line in the scope "line" would reach if drawn
  // now, drawing nothing and leaving the surface's font and the page's
  // state as they were: a row of several lines is measured before it is
  // drawn, so that it goes whole to a new page when the page cannot hold it.
  RowExtent measure(PageContext& page) const;
  // Whether a row can take more than one line (a column that wraps).
  bool mayTakeLines() const;
  // Lists what its columns name (PageBlock::listNames).
  void listNames(LayoutNames& names, const QString& where) const;

 private:
  RowExtent run(PageContext& page, bool drawing) const;
};

}  // namespace orva::print
