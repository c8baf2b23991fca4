/*
 * Draws a sheet's boxes and captions in list order, each box in its own colour or the frame's, and
 * puts back the colour found on entry.
 */
#include "print/blocks/PageFrame.h"

#include "platform/print/PrintSurface.h"
#include "print/blocks/TextFit.h"

namespace orva::print {

void PageFrame::draw(PageContext& page) const {
  PrintSurface& s = page.surface;
  s.setDrawWidth(lineWidth_);
  s.setFontName(QString::fromUtf8(face_));
  s.setFontBold(false);
  const QColor found = s.foreColor();
  const QColor ink = ink_ != kInkInForce ? QColor::fromRgba(ink_) : found;
  s.setForeColor(ink);
  for (const FramedBox& b : boxes_) {
    if (b.hasBox()) {
      s.setForeColor(b.tinted ? QColor(1, 0, 0) : b.ink != kInkInForce ? QColor::fromRgba(b.ink) : ink);
      s.box(b.x1, b.y1, b.x2, b.y2);
      s.setForeColor(ink);
    }
    if (b.caption) {
      const QString caption = QString::fromUtf8(b.caption);
      s.setFontSize(b.size);
      // The room stops one unit short of the box's right edge: a caption at 12 in a box ending at
      // 60 gets 47.
      if (const FramedBox* around = boxAround(b.cx, b.cy)) shrinkToWidth(s, caption, around->x2 - 1 - b.cx);
      s.moveTo(b.cx, b.cy);
      s.print(caption);
    }
  }
  s.setForeColor(found);
}

const FramedBox* PageFrame::boxAround(double x, double y) const {
  const FramedBox* narrowest = nullptr;
  for (const FramedBox& b : boxes_) {
    // Right and bottom edges are outside, so a point on a shared edge belongs to the next box.
    if (!b.hasBox() || x < b.x1 || x >= b.x2 || y < b.y1 || y >= b.y2) continue;
    if (!narrowest || b.x2 - b.x1 < narrowest->x2 - narrowest->x1) narrowest = &b;
  }
  return narrowest;
}

}  // namespace orva::print
