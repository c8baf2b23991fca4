#include "print/blocks/BoxRows.h"

#include <algorithm>

#include "platform/print/PrintSurface.h"
#include "print/blocks/LayoutNames.h"
#include "print/blocks/TextFit.h"

namespace orva::print {

namespace box_rows {

// The room a text leaves before the rule that closes its box.
constexpr double kBoxInside = 1;

// A text of a box as it will print: its words, where it starts, its size.
struct CellText {
  const PlacedText* placed = nullptr;
  QString text;
  double x = 0;
  double size = 0;
  double end = 0;  // where its ink ends
};

// The texts of one line of a box (those sharing a `dy`), placed at their
// sizes less `less` points. Set smaller, a text placed at an X of its own
// that follows another on the line stands as far after it as it did at its
// size (a blank at least), never right of its own X: the line closes up as
// its type gets smaller.
QList<CellText> layLine(PrintSurface& s, const QList<CellText>& line, double less, const QList<double>& gaps,
                        double cellLeft, double cursorX) {
  QList<CellText> out;
  double lastStart = cellLeft, lastEnd = cellLeft;
  bool lineEnded = false;
  for (qsizetype k = 0; k < line.size(); ++k) {
    CellText t = line.at(k);
    const PlacedText& p = *t.placed;
    t.size = std::max(1.0, p.size - less);
    s.setFontSize(t.size);
    s.setFontBold(p.style == Style::Bold);
    double x = p.x.x;
    if (p.x.kind == Place::Kind::After) x = lastEnd + p.x.x;
    else if (p.x.kind == Place::Kind::From) x = lastStart + p.x.x;
    else if (p.x.kind == Place::Kind::Cursor) x = k == 0 ? cursorX : (lineEnded ? s.scaleLeft() : lastEnd);
    else if (less > 0 && k > 0) x = std::min(p.x.x, lastEnd + std::max(gaps.at(k), s.textWidth(QStringLiteral(" "))));
    t.x = x;
    t.end = x + inkWidth(s, t.text);
    lastStart = x;
    lastEnd = x + s.textWidth(t.text);
    lineEnded = p.end == End::LineEnd;
    out << t;
  }
  return out;
}

bool lineFits(const QList<CellText>& line, double right) {
  for (const CellText& t : line) {
    if (right > 0 && t.end > right + 0.01) return false;
    if (t.placed->fitTo > 0 && t.end > t.placed->fitTo + 0.01) return false;
  }
  return true;
}

}  // namespace box_rows

void BoxRows::draw(PageContext& page) const {
  using namespace box_rows;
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
      // Its texts line by line (those of one `dy`), in their order.
      QList<QList<CellText>> lines;
      QList<double> dys;
      for (const PlacedText& t : cell.texts) {
        if (t.when && !values.holds(QString::fromUtf8(t.when))) continue;
        qsizetype at = dys.indexOf(t.dy);
        if (at < 0) {
          at = dys.size();
          dys << t.dy;
          lines << QList<CellText>{};
        }
        lines[at] << CellText{&t, values.fill(QString::fromUtf8(t.text))};
      }
      // Inside its box: a line too wide for what is left of the box is set
      // smaller, its texts in one size, half a point at a time.
      const double right = cell.right > cell.left ? cell.right - kBoxInside : 0;
      for (const QList<CellText>& texts : std::as_const(lines)) {
        const double cursorX = s.currentX();
        QList<double> gaps(texts.size(), 0);
        QList<CellText> laid = layLine(s, texts, 0, gaps, cell.left, cursorX);
        // How far each text stands after the one before it, at their sizes.
        for (qsizetype k = 1; k < laid.size(); ++k) {
          s.setFontSize(laid.at(k - 1).size);
          s.setFontBold(laid.at(k - 1).placed->style == Style::Bold);
          gaps[k] = laid.at(k).x - (laid.at(k - 1).x + s.textWidth(laid.at(k - 1).text));
        }
        double biggest = 0;
        for (const CellText& t : texts) biggest = std::max(biggest, t.placed->size);
        for (double less = 0.5; !lineFits(laid, right) && biggest - less >= 1; less += 0.5)
          laid = layLine(s, texts, less, gaps, cell.left, cursorX);
        for (const CellText& t : std::as_const(laid)) {
          s.setFontSize(t.size);
          s.setFontBold(t.placed->style == Style::Bold);
          // Set smaller, it stands on the line's baseline; what follows
          // goes on from the line's own top.
          const double drop = baselineDrop(s, t.placed->size);
          s.moveTo(t.x, top + t.placed->dy + drop);
          if (t.placed->end == End::LineEnd) s.print(t.text);
          else s.printInline(t.text);
          s.setCurrentY(s.currentY() - drop);
        }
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
