#pragma once

#include <QList>

#include "print/blocks/PageBlock.h"

namespace orva::print {

// One text of a text block: where across, its font, its text with the
// document's values filled in ("{party.dsccliente}"), whether it ends the
// line, and the condition under which it prints (PrintScopes::holds).
struct PlacedText {
  PlacedText(Place x, double size, Style style, const char* text, End end = End::KeepLine,
             const char* when = nullptr, double dy = 0)
      : x(x), size(size), style(style), text(text), end(end), when(when), dy(dy) {}
  // The same text kept left of `right`: a text whose ink would pass it
  // prints in a smaller type, never cut.
  PlacedText fitting(double right) const {
    PlacedText t = *this;
    t.fitTo = right;
    return t;
  }
  // The same text kept left of `right` as a line rows' column is that
  // shrinks then cuts: too wide, it is first set smaller, down to
  // smallestBeforeCut() of its size, and cut (a blank short of the edge)
  // only when even that does not hold it. A text a little too long prints
  // whole, one far too long keeps its start, and neither passes the edge.
  PlacedText shrinkingThenCut(double right) const {
    PlacedText t = fitting(right);
    t.cutAt = right;
    return t;
  }
  // The same text kept inside a box whose right edge is `right` and whose
  // bottom is `bottom`: cut where its ink would pass the edge, as the
  // surface measures it, and raised when its line would reach below the
  // bottom (0: no such edge).
  PlacedText inBox(double right, double bottom) const {
    PlacedText t = *this;
    t.cutAt = right;
    t.bottom = bottom;
    return t;
  }
  // The same text standing at least a blank clear of the ink of the row's
  // earlier text `index`: where its own leading blanks would start its ink
  // sooner (a value spaced by blanks after a label, in a wider type), it
  // starts further right.
  PlacedText clearOf(int index) const {
    PlacedText t = *this;
    t.clear = index;
    return t;
  }
  // The same text in `colour`, or in another font than the block's.
  PlacedText inked(QRgb colour) const {
    PlacedText t = *this;
    t.ink = colour;
    return t;
  }
  PlacedText inFace(const char* name) const {
    PlacedText t = *this;
    t.face = name;
    return t;
  }

  Place x;
  double size;
  Style style;
  const char* text;
  End end;
  const char* when;
  double dy;  // below the row's Y
  double fitTo = 0;  // the X the text must not pass, set smaller; 0: none
  double cutAt = 0;  // the X where the text is cut (with fitTo: once set as small as it reads); 0: none
  double bottom = 0;  // the Y its line must not pass; 0: none
  int clear = -1;  // the row's text whose ink it stands clear of; -1: none
  QRgb ink = kInkInForce;    // the text's colour; none: the colour in force
  const char* face = nullptr;  // the text's font; none: the block's
};

// A row of texts sharing one Y; a row whose condition fails is left out and
// moves nothing (its step is not taken, the next row follows the one before).
struct TextRow {
  TextRow(RowY y, QList<PlacedText> texts, const char* when = nullptr)
      : y(y), texts(std::move(texts)), when(when) {}

  RowY y;
  QList<PlacedText> texts;
  const char* when;
};

// Texts at their places: the letterhead, the addressee and destination, the
// document data rows, the payment and bank row, the transport data, the
// carrier, the totals. Each layout states its own rows; the block only
// places them, and leaves the colour as it found it.
class TextBlock : public PageBlock {
 public:
  TextBlock(const char* face, double start, QList<TextRow> rows)
      : face_(face), start_(start), rows_(std::move(rows)) {}

  void draw(PageContext& page) const override;
  void listNames(LayoutNames& names, const QString& where) const override;
  const QList<TextRow>& rows() const { return rows_; }

 private:
  const char* face_;
  double start_;  // the running Y of step rows before the first
  QList<TextRow> rows_;
};

}  // namespace orva::print
