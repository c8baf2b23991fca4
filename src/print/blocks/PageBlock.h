#pragma once

#include <QColor>
#include <QString>

#include "print/PrintValues.h"

namespace orva {
class PrintSurface;
}

namespace orva::print {

// What the blocks of one printed document share while it is drawn.
struct PageState {
  int page = 0;     // page of the document, from 1 (the page headers count it)
  int rows = 0;     // rows counted on the current page
  double riga = 0;  // Y of the last row printed, or where the page header left the rows
  double fieldShift = 0;  // the move of the last figure printed in a field (Content::field11)
  QString group;          // the last group a title box was printed for (LineRows::title)
};

struct VatFigures;
class LayoutNames;

// A block draws with the document's values on the current page.
struct PageContext {
  PrintSurface& surface;
  PrintScopes& values;
  PageState& state;
  const VatFigures& vat;
};

// A part of a layout drawn as a whole: a frame, a text block, a VAT table.
class PageBlock {
 public:
  virtual ~PageBlock() = default;
  virtual void draw(PageContext& page) const = 0;
  // Lists every value and scope the block's texts, conditions and keys
  // name, each with `where` and its own place in the block, drawing nothing.
  virtual void listNames(LayoutNames& names, const QString& where) const = 0;
};

// Where a text starts across the page.
struct Place {
  enum class Kind {
    At,       // at x
    After,    // the end of the text printed before, rounded, + x
    From,     // the start of the text printed before + x
    Advance,  // a line column: the column's running x + x (the running x then stays there)
    Fixed,    // a line column: at x, the columns' running x left where it was
    Cursor,   // where the print position stands
  };
  Kind kind = Kind::At;
  double x = 0;

  static constexpr Place at(double x) { return {Kind::At, x}; }
  static constexpr Place after(double dx) { return {Kind::After, dx}; }
  static constexpr Place from(double dx) { return {Kind::From, dx}; }
  static constexpr Place advance(double dx) { return {Kind::Advance, dx}; }
  static constexpr Place fixed(double x) { return {Kind::Fixed, x}; }
  static constexpr Place cursor() { return {Kind::Cursor, 0}; }
};

// Where a row of texts stands down the page.
struct RowY {
  enum class Kind {
    At,     // at y
    Below,  // the print position's Y, rounded, + y: below the last line end
    Next,   // the Y of the row printed before + y
    Step,   // the running Y (a text block's start, the page's `riga` for line rows) + y, which it keeps
    Clear,  // at y, or `gap` below the print position when that stands lower
  };
  Kind kind = Kind::At;
  double y = 0;
  double gap = 0;  // Clear

  static constexpr RowY at(double y) { return {Kind::At, y}; }
  // At `y`, or `gap` under the print position when a block before (a table
  // of as many rows as the document has) left it lower.
  static constexpr RowY clearOf(double y, double gap) { return {Kind::Clear, y, gap}; }
  static constexpr RowY below(double gap) { return {Kind::Below, gap}; }
  static constexpr RowY next(double dy) { return {Kind::Next, dy}; }
  static constexpr RowY step(double dy) { return {Kind::Step, dy}; }
};

enum class Style { Plain, Bold };

// The colour a box or a text is drawn in; kInkInForce (no colour at all,
// not even black) leaves the colour in force.
inline constexpr QRgb kInkInForce = 0;
inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kBlue = 0xff0000ff;
inline constexpr QRgb kNavy = 0xff000080;
inline constexpr QRgb kGreen = 0xff00c000;
enum class End { KeepLine, LineEnd };

// The position's Y rounded to a whole unit, halves to the even unit, as the
// layouts keep it between rows.
int roundedY(const PrintSurface& surface);

}  // namespace orva::print
