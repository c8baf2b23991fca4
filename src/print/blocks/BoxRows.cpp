#include "print/blocks/BoxRows.h"

#include <algorithm>

#include "platform/print/PrintSurface.h"
#include "print/blocks/LayoutNames.h"
#include "print/blocks/TextFit.h"

namespace orva::print {

namespace box_rows {

// The room a text leaves before the rule that closes its box.
constexpr double kBoxInside = 1;

}  // namespace box_rows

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
      case RowY::Kind::Clear: top = std::max(row.y.y, roundedY(s) + row.y.gap); break;
    }
    previous = top;
    for (const BoxCell& cell : row.cells) {
      if (cell.left != 0 || cell.right != 0) s.box(cell.left, top, cell.right, row.bottom.value_or(top + row.height));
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
        // Inside its box: a text too wide for what is left of the box is
        // set smaller.
        if (cell.right > cell.left) shrinkToWidth(s, text, cell.right - box_rows::kBoxInside - x);
        if (t.fitTo > 0) shrinkToWidth(s, text, t.fitTo - x);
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

void BoxRows::listNames(LayoutNames& names, const QString& where) const {
  for (qsizetype r = 0; r < rows_.size(); ++r) {
    const BoxRow& row = rows_.at(r);
    const QString rowPlace = where + QStringLiteral(", row %1").arg(r + 1);
    names.condition(row.when, rowPlace);
    for (qsizetype c = 0; c < row.cells.size(); ++c) {
      const QList<PlacedText>& texts = row.cells.at(c).texts;
      for (qsizetype t = 0; t < texts.size(); ++t) {
        const QString place = rowPlace + QStringLiteral(", cell %1, text %2").arg(c + 1).arg(t + 1);
        names.condition(texts.at(t).when, place);
        names.text(texts.at(t).text, place);
      }
    }
  }
}

}  // namespace orva::print
