#pragma once

#include <QList>

#include "print/blocks/PageBlock.h"

namespace orva::print {

// A box of a page frame and its caption: the outline between two corners,
// then the caption at its own place (a caption may stand in another box).
// A box without caption, or a caption without box, leaves the other out.
struct FramedBox {
  double x1, y1, x2, y2;
  double cx, cy;
  const char* caption;
  double size;         // of the caption
  bool tinted = false; // drawn in the colour value 1 (red 1, green 0, blue 0), as the heading cells were
  QRgb ink = kInkInForce;  // the box's colour; the caption stays in the frame's

  bool hasBox() const { return x1 != x2 || y1 != y2; }
};

// The fixed frame of an A4 sheet: boxes and their captions, in the order
// drawn, with the line width the page keeps, in `ink` (none: the colour in
// force), leaving the colour in force as it found it. A caption stays
// inside the narrowest box it stands in, set smaller when too wide for it.
class PageFrame : public PageBlock {
 public:
  PageFrame(const char* face, int lineWidth, QList<FramedBox> boxes, QRgb ink = kInkInForce)
      : face_(face), lineWidth_(lineWidth), boxes_(std::move(boxes)), ink_(ink) {}

  void draw(PageContext& page) const override;
  // None: the captions print as written.
  void listNames(LayoutNames&, const QString&) const override {}
  const QList<FramedBox>& boxes() const { return boxes_; }

 private:
  // The narrowest box of the frame that (x, y) stands in; none outside all.
  const FramedBox* boxAround(double x, double y) const;

  const char* face_;
  int lineWidth_;
  QList<FramedBox> boxes_;
  QRgb ink_;
};

// A box alone, in `ink`.
inline FramedBox box(double x1, double y1, double x2, double y2, QRgb ink = kInkInForce) {
  return {x1, y1, x2, y2, 0, 0, nullptr, 0, false, ink};
}

// A caption alone, with no box.
inline FramedBox caption(double x, double y, const char* text, double size) {
  return {0, 0, 0, 0, x, y, text, size};
}

}  // namespace orva::print
