/*
 * Places rows of texts on the surface, working out each row's Y and each text's X from fixed
 * places or from what was printed before. Values are filled in first, then the text is moved
 * clear, fitted, raised and printed, because each step measures the result of the one before. The
 * same rows can be walked without printing to list the names they use.
 */
#include "print/blocks/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/print/PrintSurface.h"
#include "print/blocks/LayoutNames.h"
#include "print/blocks/TextFit.h"

namespace orva::print {

int roundedY(const PrintSurface& surface) { return int(std::nearbyint(surface.currentY())); }

void TextBlock::draw(PageContext& page) const {
  PrintSurface& s = page.surface;
  const PrintScopes& values = page.values;
  double running = start_;
  double previousRow = start_;
  double lastStart = s.currentX();
  double lastEnd = s.currentX();
  const QColor ink = s.foreColor();
  for (const TextRow& row : rows_) {
    if (row.when && !values.holds(QString::fromUtf8(row.when))) continue;
    double y = 0;
    switch (row.y.kind) {
      case RowY::Kind::At: y = row.y.y; break;
      case RowY::Kind::Below: y = roundedY(s) + row.y.y; break;
      case RowY::Kind::Next: y = previousRow + row.y.y; break;
      // Only step rows move the running Y: from a start of 100, a step of 5 gives 105; after a row
      // at 300, another gives 110, where Next with 5 would give 305.
      case RowY::Kind::Step: y = running += row.y.y; break;
      case RowY::Kind::Clear: y = std::max(row.y.y, roundedY(s) + row.y.gap); break;
    }
    previousRow = y;
    // Where the ink of each text of the row ends (none for one not printed).
    QList<std::optional<double>> inkEnds(row.texts.size());
    for (qsizetype n = 0; n < row.texts.size(); ++n) {
      const PlacedText& t = row.texts.at(n);
      if (t.when && !values.holds(QString::fromUtf8(t.when))) continue;
      double x = 0;
      switch (t.x.kind) {
        case Place::Kind::At:
        case Place::Kind::Fixed: x = t.x.x; break;
        case Place::Kind::After: x = std::nearbyint(lastEnd) + t.x.x; break;
        case Place::Kind::From: x = lastStart + t.x.x; break;
        case Place::Kind::Advance: x = lastStart + t.x.x; break;
        case Place::Kind::Cursor: x = s.currentX(); break;
      }
      // Font and size come before any measuring, since the widths below depend on them.
      s.setFontName(QString::fromUtf8(t.face ? t.face : face_));
      s.setFontSize(t.size);
      s.setFontBold(t.style == Style::Bold);
      s.setForeColor(t.ink != kInkInForce ? QColor::fromRgba(t.ink) : ink);
      QString text = values.fill(QString::fromUtf8(t.text));
      if (t.clear >= 0 && t.clear < n && inkEnds.at(t.clear)) {
        // With the earlier ink ending at 50, a blank 2 wide and this ink due at 47, x moves right
        // by 5; it never moves left.
        const double inkStart = x + s.textWidth(text.left(leadingBlanks(text)));
        x += std::max(0.0, *inkEnds.at(t.clear) + s.textWidth(QStringLiteral(" ")) - inkStart);
      }
      // A text that is also cut is set no smaller than still reads as its row's.
      if (t.fitTo > 0 && t.cutAt > 0) text = shrinkThenCut(s, text, t.cutAt - x);
      else if (t.fitTo > 0) shrinkToWidth(s, text, t.fitTo - x);
      else if (t.cutAt > 0) text = cutToWidth(s, text, t.cutAt - x);
      double top = y + t.dy;
      // Measured after fitting, since the type may have been set smaller; the text is only ever
      // raised.
      if (t.bottom > 0) top = std::min(top, t.bottom - s.textHeight(text));
      s.moveTo(x, top);
      lastStart = x;
      // Trailing blanks count here, so a following After text starts beyond them, while inkEnds
      // leaves them out.
      lastEnd = x + s.textWidth(text);
      inkEnds[n] = x + inkWidth(s, text);
      if (t.end == End::LineEnd) s.print(text);
      else s.printInline(text);
    }
  }
  s.setFontBold(false);
  s.setFontName(QString::fromUtf8(face_));
  s.setForeColor(ink);
}

void TextBlock::listNames(LayoutNames& names, const QString& where) const {
  // Conditions are listed, not evaluated, so rows and texts that would not print are covered too.
  for (qsizetype r = 0; r < rows_.size(); ++r) {
    const TextRow& row = rows_.at(r);
    const QString rowPlace = where + QStringLiteral(", row %1").arg(r + 1);
    names.condition(row.when, rowPlace);
    for (qsizetype t = 0; t < row.texts.size(); ++t) {
      const QString place = rowPlace + QStringLiteral(", text %1").arg(t + 1);
      names.condition(row.texts.at(t).when, place);
      names.text(row.texts.at(t).text, place);
    }
  }
}

}  // namespace orva::print
