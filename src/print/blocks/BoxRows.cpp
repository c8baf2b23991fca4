#include "print/blocks/BoxRows.h"

#include "platform/print/PrintSurface.h"

namespace orva::print {

void BoxRows::draw(PageContext& page) const {
  PrintSurface& s = page.surface;
  const PrintScopes& values = page.values;
  s.setDrawWidth(lineWidth_);
  if (face_) s.setFontName(QString::fromUtf8(face_));
  double previous = 0;
  for (const BoxRow& row : rows_) {
    if (row.when && !values.holds(QString::fromUtf8(row.when))) continue;
    double top = 0;
    switch (row.y.kind) {
      case RowY::Kind::At: top = row.y.y; break;
      case RowY::Kind::Below: top = roundedY(s) + row.y.y; break;
      case RowY::Kind::Next: top = previous + row.y.y; break;
      case RowY::Kind::Step: top = page.state.riga + row.y.y; break;
    }
    previous = top;
    for (const BoxCell& cell : row.cells) {
      if (cell.left != 0 || cell.right != 0) s.box(cell.left, top, cell.right, top + row.height);
      double lastStart = cell.left, lastEnd = cell.left;
      for (const PlacedText& t : cell.texts) {
        if (t.when && !values.holds(QString::fromUtf8(t.when))) continue;
        double x = t.x.x;
        if (t.x.kind == Place::Kind::After) x = lastEnd + t.x.x;
        else if (t.x.kind == Place::Kind::From) x = lastStart + t.x.x;
        else if (t.x.kind == Place::Kind::Cursor) x = s.currentX();
        s.setFontSize(t.size);
        s.setFontBold(t.style == Style::Bold);
        const QString text = values.fill(QString::fromUtf8(t.text));
        s.moveTo(x, top + t.dy);
        lastStart = x;
        lastEnd = x + s.textWidth(text);
        if (t.end == End::LineEnd) s.print(text);
        else s.printInline(text);
      }
    }
  }
  if (leaveAt_ && !rows_.isEmpty()) s.moveTo(s.currentX(), previous + *leaveAt_);
  s.setFontBold(false);
}

}  // namespace orva::print
