#include "print/blocks/PageFrame.h"

#include "platform/print/PrintSurface.h"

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
      s.setFontSize(b.size);
      s.moveTo(b.cx, b.cy);
      s.print(QString::fromUtf8(b.caption));
    }
  }
  s.setForeColor(found);
}

}  // namespace orva::print
